// The "accessory" controller: the accessories a user owns. Accessories are kept as items of their
// category; none is worn until the workshop and the growth screens come, so each stands alone.
#include "router.h"
#include "server/actions/unit_actions.h"
#include "server/records/accessory_records.h"

namespace Braxo::Local {

void addAccessoryActions(Router& router) {
    router.on(Network::Actions::Accessory::getAccessory, Access::Session,
              [](Call& call, const Network::cUserIdParam& request) {
                  int64_t user = call.user(request.user_id);
                  Statement rows = call.store.prepare(
                      "SELECT item_id, count FROM items WHERE user_id = ?1 AND category = ?2 AND count > 0 "
                      "ORDER BY item_id");
                  rows.bind({user, static_cast<int64_t>(GM::eItemCategory::Accessory)});
                  std::vector<Network::cAccessoryStatus> list;
                  while (rows.step()) {
                      Network::cAccessoryStatus accessory;
                      accessory.accessory_id = rows.integer(0);
                      accessory.accessory_count = static_cast<uint32_t>(rows.integer(1));
                      accessory.level = 1;
                      accessory.level_max = 1;
                      list.push_back(std::move(accessory));
                  }
                  return list;
              });
}

}  // namespace Braxo::Local
