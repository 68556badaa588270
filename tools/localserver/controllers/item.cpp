// The "item" controller: the item list, with each item's rarity and selling price from the
// game's item master data, and the accessory workshop: what can be made, with the materials held
// against those needed, and the making itself, which spends the recipe's materials and its coins
// whole or not at all.
#include "accounts.h"
#include "router.h"
#include "server/actions/unit_actions.h"
#include "server/records/accessory_records.h"
#include "server/records/growth_records.h"
#include "units.h"

namespace Braxo::Local {
namespace {

using GM::eItemCategory;

// Fills rarity, price and what may be done with an item from the master data of its category.
void describeItem(const Master& master, Network::cItemInfo& item) {
    auto id = item.item_id;
    switch (item.item_category) {
        case eItemCategory::ConsumerGoods:
            for (const auto& row : master.items.consumeItem)
                if (static_cast<int64_t>(row.id) == id) {
                    item.rarity = row.rarity;
                    item.price = row.price;
                    item.limit_date = row._limitDate;
                }
            item.is_usable = true;
            break;
        case eItemCategory::Material:
            for (const auto& row : master.items.materialItem)
                if (static_cast<int64_t>(row.id) == id) {
                    item.rarity = row.rarity;
                    item.price = row.price;
                }
            break;
        case eItemCategory::Slate:
            for (const auto& row : master.items.slateItem)
                if (row.id == id) {
                    item.rarity = row.rarity;
                    item.limit_date = row._limitDate;
                }
            break;
        case eItemCategory::Sprite:
            for (const auto& row : master.sprites.data)
                if (static_cast<int64_t>(row.spriteId) == id) item.limit_date = row._limitDate;
            break;
        default:
            break;
    }
    // The list speaks of "no limit" by its far date, as the sprite lists do: an empty one reads as a
    // date long past, and the item list would call a sprite that never expires expired.
    if (item.limit_date.empty()) item.limit_date = Network::cExpSpriteInfo::kNoLimit;
    item.is_sellable = item.price > 0;
}

constexpr int64_t kAccessoryCategory = static_cast<int64_t>(eItemCategory::Accessory);

// Every accessory kind the master data gives a recipe, owned or not, with its recipe.
Network::cAbleEquipAccessoryList composeList(Call& call, int64_t user) {
    Network::cAbleEquipAccessoryList list;
    for (const auto& row : call.master.accessories.data) {
        if (row.materials.empty()) continue;
        Network::cAbleEquipAccessory piece = accessoryPiece(call, user, row, 0);
        for (const auto& material : row.materials) {
            Network::cAccessoryMaterialItemInfo need;
            need.item_category = material.category;
            need.item_id = material.id;
            need.item_count = material.count;
            need.has_count = itemCount(call, user, static_cast<int64_t>(material.category), material.id);
            describeItem(call.master, need);
            piece.create_materials.push_back(std::move(need));
        }
        list.accessory_list.push_back(std::move(piece));
    }
    return list;
}

// Makes one accessory: every material of the recipe must be held in the number needed, and the
// coins its master row asks for the making.
void compose(Call& call, int64_t user, int64_t accessoryId) {
    const GM::cAccessoryBaseData* row = call.master.accessory(accessoryId);
    if (!row || row->materials.empty()) refuse(Network::cErrorCode::Error_InvalidParams);
    const int64_t coins = std::max<int64_t>(0, row->creatingCoin);
    if (userInfo(call, user).coin < coins) refuse(Network::cErrorCode::Error_CoinNotWorth);
    for (const auto& material : row->materials) {
        if (material.count < 1) continue;
        auto category = static_cast<int64_t>(material.category);
        if (itemCount(call, user, category, material.id) < material.count)
            refuse(Network::cErrorCode::Error_ItemNotEnough);
        call.store.run(
            "UPDATE items SET count = count - ?1 WHERE user_id = ?2 AND category = ?3 AND item_id = ?4",
            {static_cast<int64_t>(material.count), user, category, material.id});
    }
    call.store.run("UPDATE users SET coin = coin - ?1 WHERE user_id = ?2", {coins, user});
    addItem(call, user, kAccessoryCategory, accessoryId, 1);
}

}  // namespace

void addItemActions(Router& router) {
    router.on(
        Network::Actions::Item::getUserItemList, Access::Session,
        [](Call& call, const Network::cUserIdParam& request) {
            int64_t user = call.user(request.user_id);
            Statement rows = call.store.prepare(
                "SELECT id, category, item_id, count, is_new FROM items WHERE user_id = ?1 AND count > 0 "
                "ORDER BY category, item_id");
            rows.bind({user});
            Network::cItemInfoList list;
            while (rows.step()) {
                Network::cItemInfo item;
                item.id = rows.integer(0);
                item.item_category = static_cast<eItemCategory>(rows.integer(1));
                item.item_id = rows.integer(2);
                item.item_count = static_cast<int32_t>(rows.integer(3));
                item.is_new = rows.integer(4) != 0;
                describeItem(call.master, item);
                list.item_list.push_back(std::move(item));
            }
            return list;
        });

    router.on(Network::Actions::Item::getUnitComposeAccessoryList, Access::Session,
              [](Call& call, const Network::cUserIdParam& request) {
                  return composeList(call, call.user(request.user_id));
              });
    router.on(Network::Actions::Item::composeUnitAccessory, Access::Session,
              [](Call& call, const Network::cChangeUnitAccessoryParam& request) {
                  compose(call, call.user(request.user_id), request.accessory_id);
              });
}

}  // namespace Braxo::Local
