// The "rune" controller: the rune recipes of the master data and composing runes by them. A
// composition takes the recipe's source runes and coins for each rune made, or refuses whole.
#include "accounts.h"
#include "router.h"
#include "server/actions/tool_actions.h"
#include "server/records/sprite_records.h"

namespace Braxo::Local {
namespace {

namespace RuneActions = Network::Actions::Rune;
using Network::cErrorCode;

// The stock check, the deduction and the added result must all use this one category, or runes
// would be counted in one place and taken from another.
constexpr int64_t kConsumable = static_cast<int64_t>(GM::eItemCategory::ConsumerGoods);

// Describes the making of a single rune; composeRune multiplies the counts itself.
Network::cRuneComposeInfo recipe(const Master& master, const GM::cRuneComposeData& row) {
    Network::cRuneComposeInfo info;
    info.source_item = static_cast<int64_t>(row.sourceItem);
    info.source_count = row.sourceCount;
    info.result_item = static_cast<int64_t>(row.resultItem);
    info.coin = row.coin;
    // The element is not part of the recipe row, so it is taken from the item that the recipe
    // makes. If no consumable has that id, the element keeps its default.
    for (const auto& item : master.items.consumeItem)
        if (item.id == row.resultItem) info.element = item.element;
    return info;
}

// A user without a row for the item holds 0, so never having had the rune and having used it up
// are treated alike.
int64_t owned(Call& call, int64_t user, int64_t itemId) {
    return call.store
        .integer("SELECT count FROM items WHERE user_id = ?1 AND category = ?2 AND item_id = ?3",
                 {user, kConsumable, itemId})
        .value_or(0);
}

}  // namespace

void addRuneActions(Router& router) {
    router.on(RuneActions::getRuneComposeList, Access::Session,
              [](Call& call, const Network::cUserIdParam& request) {
                  // The returned id is not needed: the recipes come from the master data alone and
                  // are the same for every account.
                  call.user(request.user_id);
                  Network::cRuneComposeList list;
                  for (const auto& row : call.master.runes.comp)
                      list.compose_list.push_back(recipe(call.master, row));
                  return list;
              });

    router.on(RuneActions::composeRune, Access::Session,
              [](Call& call, const Network::cItemInfoLightness& request) {
                  int64_t user = call.user(request.user_id);
                  // The lower bound matters for the sums below: a negative count would give
                  // negative costs, which pass both stock checks and would turn the deductions
                  // into additions.
                  if (request.item_count < 1 || request.item_count > 999)
                      refuse(cErrorCode::Error_InvalidParams);
                  // The first recipe that makes the requested item is used, and the loop never
                  // goes past it, as its body ends in a refusal or a return.
                  for (const auto& row : call.master.runes.comp) {
                      if (static_cast<int64_t>(row.resultItem) != request.item_id) continue;
                      Network::cRuneComposeInfo info = recipe(call.master, row);
                      // For a recipe of 3 source runes and 200 coins, a request for 5 costs 15
                      // runes and 1000 coins.
                      int64_t runes = info.source_count * request.item_count;
                      int64_t coins = info.coin * request.item_count;
                      // Runes and coins are both checked before the first update, so a refusal for
                      // either leaves the account unchanged.
                      if (owned(call, user, info.source_item) < runes)
                          refuse(cErrorCode::Error_ItemNotEnough);
                      int64_t coin =
                          call.store.integer("SELECT coin FROM users WHERE user_id = ?1", {user}).value_or(0);
                      if (coin < coins) refuse(cErrorCode::Error_CoinNotWorth);
                      call.store.run(
                          "UPDATE items SET count = count - ?1 WHERE user_id = ?2 AND category = ?3 AND "
                          "item_id = ?4",
                          {runes, user, kConsumable, info.source_item});
                      call.store.run("UPDATE users SET coin = coin - ?1 WHERE user_id = ?2", {coins, user});
                      // Each composition yields one rune, so the requested count is added as it
                      // is.
                      addItem(call, user, kConsumable, info.result_item, request.item_count);
                      // The reply is the recipe for one rune, not the totals that were spent.
                      return info;
                  }
                  // Reached only when no recipe makes the requested item.
                  refuse(cErrorCode::Error_InvalidParams);
              });
}

}  // namespace Braxo::Local
