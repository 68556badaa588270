// The "item" controller: the item list, with each item's rarity and selling price from the
// game's item master data. Accessories and their workshop come with their own issue.
#include "accounts.h"
#include "router.h"
#include "server/actions/unit_actions.h"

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
        default:
            break;
    }
    item.is_sellable = item.price > 0;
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
}

}  // namespace Braxo::Local
