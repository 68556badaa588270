// The pre-registration reward of the "manage" controller: the build's pre-registration key names
// a coupon, whose item the signed-in account gets once. Only a server started for development
// answers it.
#include "accounts.h"
#include "engine/base/datetime.h"
#include "router.h"
#include "server/account_records.h"
#include "server/records/record_dates.h"
#include "server/user_actions.h"

namespace Braxo::Local {

void addManageActions(Router& router) {
    router.on(Network::Actions::preRegist, Access::Developer,
              [](Call& call, const Network::cPreRegistrationInfo& request) {
                  const int64_t user = call.user(request.user_id);
                  Network::ResponsePreRegistrationReward reply;
                  // The lookup gives an optional row, and the test below has to come before any
                  // read through it. An empty key is turned down even if the table had a row for
                  // it.
                  auto row = call.tables.table("coupons").find("code", request.coupon_key);
                  if (request.coupon_key.empty() || !row) {
                      reply.message = "unknown key";
                      return reply;
                  }
                  // The end time itself still counts: a call in the same second as "until" passes,
                  // and one a second later is told the coupon has expired.
                  if (call.now > Network::readRecordDate(row->text("until")).toUnixSeconds()) {
                      reply.message = "expired";
                      return reply;
                  }
                  // The query selects a constant, so what counts is whether a row came back, not
                  // its value. A use is looked up by user and code together, so one account's use
                  // does not block another's.
                  if (call.store.integer("SELECT 1 FROM coupon_uses WHERE user_id = ?1 AND code = ?2",
                                         {user, request.coupon_key})) {
                      reply.message = "already received";
                      return reply;
                  }
                  // This row is what the check above finds on the next call; without it the same
                  // key would give the item again.
                  call.store.run("INSERT INTO coupon_uses (user_id, code, used) VALUES (?1, ?2, ?3)",
                                 {user, request.coupon_key, call.now});
                  addItem(call, user, row->integer("category"), row->integer("item_id"),
                          row->integer("count"));
                  // On success the message stays as the reply was created; only the three early
                  // returns above set one.
                  return reply;
              });
}

}  // namespace Braxo::Local
