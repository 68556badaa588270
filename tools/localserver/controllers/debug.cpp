// The "debug" controller. Its developer actions answer only on a server started for development.
// The crediting of a stand-in purchase is no developer action: it stands in for the store telling
// the game server what it sold, and answers on every server.
#include <sstream>

#include "accounts.h"
#include "adventure.h"
#include "engine/base/json.h"
#include "engine/reflect/record.h"
#include "router.h"
#include "server/actions/tool_actions.h"
#include "server/purchase_actions.h"
#include "server/user_actions.h"

namespace Braxo::Local {
namespace {

namespace A = Network::Actions;
using Network::cErrorCode;

// "category:id:count" entries separated by spaces.
void giveItems(Call& call, int64_t user, const std::string& list) {
    std::istringstream entries(list);
    std::string entry;
    while (entries >> entry) {
        int64_t category = 0, id = 0, count = 0;
        char colon1 = 0, colon2 = 0;
        std::istringstream fields(entry);
        if (!(fields >> category >> colon1 >> id >> colon2 >> count) || colon1 != ':' || colon2 != ':')
            throw TableError("store: the item entry '" + entry + "' is not category:id:count");
        addItem(call, user, category, id, count);
    }
}

}  // namespace

void addDebugActions(Router& router) {
    router.on(
        A::creditPurchase, Access::Session, [](Call& call, const Network::cCreditPurchaseParam& request) {
            int64_t user = call.user(request.user_id);
            // Only a registration this server issued, to this account, can be credited.
            Statement row = call.store.prepare(
                "SELECT store_id, credited, reply FROM purchases WHERE handle = ?1 AND user_id = ?2");
            row.bind({request.handle, user});
            if (!row.step()) refuse(cErrorCode::Error_PurchaseFailed);
            int64_t storeId = row.integer(0);
            auto entry = call.tables.table("store").find("store_id", storeId);
            if (!entry || entry->text("product_id") != request.product_id)
                refuse(cErrorCode::Error_PurchaseValidateFailed);
            Network::cGemShopBuyInfo info;
            info.store_id = static_cast<int32_t>(storeId);
            // A resend after a lost answer gets the answer kept with the credit, and nothing
            // is credited twice.
            if (!row.isNull(1)) {
                if (!row.isNull(2))
                    if (auto kept = Json::parse(row.text(2)); kept.ok()) fromJson(kept.value, info);
                return info;
            }
            // The first purchase of a product gives its gems once more, as the gem shop says.
            bool first = call.store
                             .integer(
                                 "SELECT count(*) FROM purchases WHERE user_id = ?1 AND store_id = ?2 AND "
                                 "credited IS NOT NULL",
                                 {user, storeId})
                             .value_or(0) == 0;
            addGems(call, user, entry->integer("bonus_gems") + (first ? entry->integer("gems") : 0),
                    entry->integer("gems"));
            giveItems(call, user, entry->text("items"));
            call.store.run("UPDATE purchases SET credited = ?1, reply = ?2 WHERE handle = ?3",
                           {call.now, toJson(info).dump(), request.handle});
            return info;
        });

    // Every difficulty released and open to its last adventure stage.
    router.on(A::Debug::releaseAllAdventureStage, Access::Developer,
              [](Call& call, const Network::cUserIdParam& request) {
                  openWholeAdventure(call, call.user(request.user_id));
              });

    router.on(A::debugRecoverStamina, Access::Developer,
              [](Call& call, const Network::cRecoverStaminaInfo& request) {
                  int64_t user = call.user(request.user_id);
                  Network::cStaminaInfo now = staminaInfo(call, user);
                  int64_t target = request.recover_half ? now.stamina + now.stamina_max / 2 : now.stamina_max;
                  if (target > now.stamina)
                      changeStamina(call, user, target - now.stamina, cErrorCode::Error_StaminaNotWorth);
                  return staminaInfo(call, user);
              });
}

}  // namespace Braxo::Local
