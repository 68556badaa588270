/*
 * Converts a gift to the common reward form and registers its fields by name for reflection. The
 * conversion takes only category, id, count and option; message, dates, state, rarity, element and
 * class stay with the gift.
 */
#include "server/records/gift_records.h"

namespace Braxo::Network {

cGiftItem::operator GM::cRewardItem() const {
    GM::cRewardItem reward;
    reward.category = item_category;
    reward.id = item_id;
    reward.count = item_count;
    reward.option = item_option;
    return reward;
}

void cGiftItem::describe(Type<cGiftItem>& type) {
    type.field("id", &cGiftItem::id);
    type.field("item_category", &cGiftItem::item_category);
    type.field("item_id", &cGiftItem::item_id);
    type.field("rarity", &cGiftItem::rarity);
    type.field("item_count", &cGiftItem::item_count);
    type.field("item_option", &cGiftItem::item_option);
    type.field("message", &cGiftItem::message);
    type.field("limit_date", &cGiftItem::limit_date);
    type.field("create_date", &cGiftItem::create_date);
    type.field("gift_state", &cGiftItem::gift_state);
    type.field("is_card", &cGiftItem::is_card);
    type.field("element", &cGiftItem::element);
    // A plain class is a C++ keyword, so the member and its key both carry the underscore.
    type.field("class_", &cGiftItem::class_);
}

}  // namespace Braxo::Network
