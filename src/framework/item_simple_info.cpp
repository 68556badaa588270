/*
 * Stores an item's category, id and rarity first and draws them later: one of the parameter
 * setters must run before setIcon, which reads only the stored values. What setIcon cannot show at
 * once is left to onUpdate, which polls two separate flags, one for the item's own icon bundle and
 * one for a slate's unit picture. Each flag stops its polling once the picture is in place or
 * there is nothing to wait for.
 */
#include "framework/item_simple_info.h"

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "server/records/item_records.h"
#include "server/records/stage_records.h"

namespace Braxo::UI {

using GM::eItemCategory;

namespace {

constexpr Color kAcquiredTint{0.5f, 0.5f, 0.5f, 1};

// A picture with neither a sprite nor a material would draw a blank square: it shows nothing.
void put(Picture* image, Ref<Material> material, Ref<Sprite> sprite) {
    if (!image) return;
    // Has to come before the two moves below, which hand the references over and would leave
    // nothing to test.
    image->setEnabled(material || sprite);
    image->setMaterial(std::move(material));
    image->setSprite(std::move(sprite));
}

// Switches the whole object, while put switches only the picture on it; a picture is visible only
// when both are on.
void show(const Ref<Picture>& image, bool on) {
    if (auto* p = image.get()) p->gameObject().setActive(on);
}

}  // namespace

void mbUI_ItemSimpleInfo::describe(Type<mbUI_ItemSimpleInfo>& type) {
    type.link("m_itemImage", &mbUI_ItemSimpleInfo::m_itemImage);
    type.link("m_itemCountText", &mbUI_ItemSimpleInfo::m_itemCountText);
    type.link("m_slateUnitImage", &mbUI_ItemSimpleInfo::m_slateUnitImage);
    type.link("m_slateImage", &mbUI_ItemSimpleInfo::m_slateImage);
}

void mbUI_ItemSimpleInfo::setItemParameter(const Network::cItemInfo& item) {
    setItemParameter(item.item_id, item.item_count, item.item_category, item.rarity);
}

void mbUI_ItemSimpleInfo::setItemParameter(const Network::cStageDropInfo& item) {
    m_itemCategory = item.item_category;
    m_itemId = item.item_id;
    m_itemRarity = item.rarity;
    // A drop sets no count here, so the text is cleared and a reused icon does not keep the number
    // of its previous item.
    if (auto* text = m_itemCountText.get()) text->setText("");
}

void mbUI_ItemSimpleInfo::setItemParameter(int64_t itemId, int count, eItemCategory category,
                                           GM::eRarity rare) {
    m_itemCategory = category;
    m_itemId = itemId;
    m_itemRarity = rare;
    if (auto* text = m_itemCountText.get())
        text->setText(format(GM::cLocalize::Get("ItemInfo_Count"), count));
}

void mbUI_ItemSimpleInfo::setRewardItemParameter(const Network::cStageRewardItemInfo& item) {
    // Passes on the plain item part, so rewards get their count text the same way as other items.
    setItemParameter(static_cast<const Network::cItemInfo&>(item));
    // White is written for rewards not yet taken as well; otherwise a reused icon would stay grey.
    const Color tint = item.is_acquired ? kAcquiredTint : Color{1, 1, 1, 1};
    for (const Ref<Picture>& image : {m_itemImage, m_slateImage, m_slateUnitImage})
        if (auto* p = image.get()) p->setColor(tint);
}

void mbUI_ItemSimpleInfo::setIcon() {
    const bool slate = m_itemCategory == eItemCategory::Slate;
    show(m_slateImage, slate);
    show(m_slateUnitImage, slate);
    Picture* image = m_itemImage.get();
    switch (m_itemCategory) {
        case eItemCategory::Gem:
        case eItemCategory::Coin:
        case eItemCategory::Material:
        case eItemCategory::ConsumerGoods:
        case eItemCategory::Accessory:
        case eItemCategory::Sprite:
        case eItemCategory::CustomSkill:
            // Stands in until putOwnIcon, called at the end, finds the item's own material and
            // replaces this one.
            put(image, Common::cItemIcon::GetMaterial(m_itemCategory, m_itemId),
                Common::cItemIcon::GetSprite(m_itemCategory, m_itemId));
            break;
        case eItemCategory::Slate:
            Common::cSlateIcon::SetSlateIcons(m_itemId, m_itemRarity, nullptr, image, m_slateImage.get());
            // The unit picture was switched on above with the slate's; it goes off again until the
            // unit icons are there, and the cleared flag makes onUpdate look for them.
            show(m_slateUnitImage, false);
            m_isSettedUnitIcon = false;
            Common::cUnitIcon::Download();
            break;
        case eItemCategory::Unit:
        case eItemCategory::Follower:
        case eItemCategory::Treasure:
        case eItemCategory::EventItem:
            // The picture keeps what the template gives it; one that holds nothing would draw a
            // blank square, so it stays off until the item's own icon comes.
            if (image && !image->material() && !image->sprite()) image->setEnabled(false);
            break;
        default:
            return;
    }
    // Tries at once, so an icon that is already loaded appears without waiting for the next
    // update.
    m_isWaitingOwnIcon = !putOwnIcon();
}

// The icon of the item's own bundle replaces the picture's material; false while the item has
// such an icon whose bundle has not come yet.
bool mbUI_ItemSimpleInfo::putOwnIcon() {
    if (auto material = Common::cIconManager::GetItemIcon(m_itemCategory, m_itemId)) {
        if (auto* image = m_itemImage.get()) {
            image->setMaterial(material);
            // Needed for the categories whose empty picture setIcon switched off.
            image->setEnabled(true);
        }
        // Returned even when there is no picture to fill, so the polling ends.
        return true;
    }
    const Common::eIconCategory own = Common::cIconManager::getIconCategory(m_itemCategory);
    // True here means there is nothing to wait for: the category has no icon of its own kind,
    // slates are drawn by setIcon, or the id is not a real one. Anything else is asked for again
    // on the next update.
    return own == Common::eIconCategory::None || own == Common::eIconCategory::Slate || m_itemId <= 0;
}

void mbUI_ItemSimpleInfo::onUpdate() {
    if (m_isWaitingOwnIcon) m_isWaitingOwnIcon = !putOwnIcon();
    // The flag starts out true, so an icon that never showed a slate leaves here. The own-icon
    // check stands above this return because it must run for every category.
    if (m_isSettedUnitIcon || !Common::cUnitIcon::IsDownloaded()) return;
    // Integer division drops the last three digits: slate 101003 belongs to unit 101.
    const int64_t unit = m_itemId / SLATE_UNIT_DIVISOR;
    show(m_slateUnitImage, true);
    put(m_slateUnitImage.get(), Common::cItemIcon::GetMaterial(eItemCategory::Unit, unit),
        Common::cItemIcon::GetSprite(eItemCategory::Unit, unit));
    m_isSettedUnitIcon = true;
}

}  // namespace Braxo::UI
