// The "debug" controller. Its developer actions answer only on a server started for development.
// The crediting of a stand-in purchase is no developer action: it stands in for the store telling
// the game server what it sold, and answers on every server.
#include <algorithm>
#include <sstream>

#include "accounts.h"
#include "adventure.h"
#include "engine/base/json.h"
#include "engine/reflect/record.h"
#include "router.h"
#include "sales.h"
#include "server/actions/tool_actions.h"
#include "server/purchase_actions.h"
#include "server/records/sprite_records.h"
#include "server/user_actions.h"
#include "units.h"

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
    router.on(A::Debug::addCoin, Access::Developer, [](Call& call, const Network::cCoinInfo& request) {
        int64_t user = call.user(request.user_id);
        if (request.coin < 1) refuse(cErrorCode::Error_InvalidParams);
        call.store.run("UPDATE users SET coin = min(coin + ?1, ?2) WHERE user_id = ?3",
                       {request.coin, userInfo(call, user).coin_limit, user});
    });

    // Every entry is checked before any is given, so that a bad list gives nothing.
    router.on(A::Debug::addItem, Access::Developer, [](Call& call, const Network::cDebugAddItem& request) {
        int64_t user = call.user(request.user_id);
        if (request.item_list.empty()) refuse(cErrorCode::Error_InvalidParams);
        for (const auto& item : request.item_list)
            if (item.item_count < 1 || item.item_id < 0) refuse(cErrorCode::Error_InvalidParams);
        for (const auto& item : request.item_list)
            addItem(call, user, static_cast<int64_t>(item.item_category), item.item_id, item.item_count);
    });

    // An owned unit's over-limit count and level, as the record gives them and within what the unit
    // can reach: the count up to those of its rarity, then the level up to the cap that count gives,
    // through the experience that level begins at. Neither goes down.
    router.on(A::Debug::setUnitParam, Access::Developer,
              [](Call& call, const Network::cDebugSetUnitParam& request) {
                  int64_t user = call.user(request.user_id);
                  const Network::cUnitData& asked = request.unit_info;
                  Network::cUnitData unit = unitData(call, user, asked.unit_id);
                  const int64_t overLimit =
                      std::clamp<int64_t>(asked.overlimit_count, unit.overlimit_count, unit.max_over_limit);
                  call.store.run("UPDATE units SET overlimit_count = ?1 WHERE user_id = ?2 AND unit_id = ?3",
                                 {overLimit, user, unit.unit_id});
                  unit = unitData(call, user, unit.unit_id);
                  const int64_t level = std::clamp<int64_t>(asked.level, unit.level, unit.max_level);
                  const auto table = unitLevelTable(call.master, unit);
                  if (level > unit.level && level <= static_cast<int64_t>(table.size()))
                      addExperience(call, user, unit.unit_id, table[level - 1].exp - unit.exp);
              });

    router.on(A::creditPurchase, Access::Session,
              [](Call& call, const Network::cCreditPurchaseParam& request) {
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
                  // What was allowed at the registration may be used up since: a limited pack credited
                  // meanwhile, or gems that have come nearer the cap. Refused, nothing is credited.
                  checkSale(call, user, *entry);
                  SaleGems gems = saleGems(call, user, *entry);
                  addGems(call, user, gems.freeGems, gems.chargedGems);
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
