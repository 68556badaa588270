/*
 * Lets the player choose how many of one item to use, stepping m_UseCount with the plus and minus
 * buttons. SetDisplay stores the item and draws it; Add and Sub then change the count, write it
 * and call SwitchSubMarkOnOff, which brings the minus button and the count's background in line
 * with it. The limit for Add is the count in the stored item, so SetDisplay must come first:
 * without an item the limit is 0.
 */
#include "screens/units/item_count_btn.h"

#include <string>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "engine/base/format.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Braxo::UI {

using GM::eItemCategory;

namespace {

// The UI atlas sprites "Unit{0:D3}" of the minus button and of the chosen count's background.
constexpr int kMinusOff = 53;
constexpr int kCountBgOff = 52;
// The On pair is drawn while there is something to take back, the Off pair otherwise.
constexpr int kMinusOn = 48;
constexpr int kCountBgOn = 50;

// Pads the number to three digits, so 48 names "Unit048"; a missing picture is passed over.
void putUnitSprite(Picture* image, int number) {
    if (image) Common::cIconManager::PutUIAtlasSprite(image, format("Unit{0:D3}", number));
}

}  // namespace

void mbUI_ItemCountBtn::describe(Type<mbUI_ItemCountBtn>& type) {
    type.link("m_Icon", &mbUI_ItemCountBtn::m_Icon);
    type.link("m_UseNum", &mbUI_ItemCountBtn::m_UseNum);
    type.link("m_PossessNum", &mbUI_ItemCountBtn::m_PossessNum);
    type.link("m_PlusBtn", &mbUI_ItemCountBtn::m_PlusBtn);
    type.link("m_MinusBtn", &mbUI_ItemCountBtn::m_MinusBtn);
    type.method("Add", &mbUI_ItemCountBtn::Add);
    type.method("Sub", &mbUI_ItemCountBtn::Sub);
}

void mbUI_ItemCountBtn::SetDisplay(const Network::cItemInfo& item) {
    m_ItemInfo = item;
    // Materials, consumables and accessories show their icon; a consumable the atlas lacks shows
    // no material either.
    const eItemCategory category = item.item_category;
    // An item of any other category leaves the icon as it was.
    if (auto* icon = m_Icon.get())
        if (category == eItemCategory::Material || category == eItemCategory::ConsumerGoods ||
            category == eItemCategory::Accessory) {
            Ref<Sprite> sprite = Common::cItemIcon::GetSprite(category, item.item_id);
            icon->setMaterial(sprite || category != eItemCategory::ConsumerGoods
                                  ? Common::cItemIcon::GetMaterial(category, item.item_id)
                                  : Ref<Material>());
            icon->setSprite(sprite);
        }
    // Writes the count already chosen, which SetDisplay does not reset; Init is what sets it to 0.
    showUseCount();
    if (auto* text = m_PossessNum.get()) text->setText(std::to_string(item.item_count));
    for (const Ref<Button>& button : {m_PlusBtn, m_MinusBtn})
        if (auto* b = button.get()) b->setEnabled(true);
    // With none owned the plus button stays enabled but takes no press.
    if (auto* plus = m_PlusBtn.get()) plus->setInteractable(item.item_count > 0);
    SwitchSubMarkOnOff();
}

void mbUI_ItemCountBtn::showUseCount() {
    if (auto* text = m_UseNum.get()) text->setText(std::to_string(m_UseCount));
}

void mbUI_ItemCountBtn::Add() {
    // With 3 owned, a fourth press leaves the count at 3.
    if (m_UseCount < owned()) ++m_UseCount;
    showUseCount();
    SwitchSubMarkOnOff();
}

void mbUI_ItemCountBtn::Sub() {
    // Stops at 0, so the count never goes negative here.
    if (m_UseCount > 0) --m_UseCount;
    showUseCount();
    SwitchSubMarkOnOff();
}

bool mbUI_ItemCountBtn::SwitchSubMarkOnOff() {
    // Both parts are needed: a count left from before does not show the minus button when the item
    // now shown has none owned.
    const bool on = m_UseCount >= 1 && owned() >= 1;
    auto* minus = m_MinusBtn.get();
    Picture* minusImage = minus ? minus->getComponent<Picture>().get() : nullptr;
    // The chosen count's background is the picture on the count's own object.
    Picture* countBg = nullptr;
    // The lookup depends on the layout: the count text must sit directly under the object with the
    // background picture, or no background is changed.
    if (auto* use = m_UseNum.get())
        if (Transform* parent = use->transform().parent())
            countBg = parent->gameObject().getComponent<Picture>().get();
    putUnitSprite(minusImage, on ? kMinusOn : kMinusOff);
    putUnitSprite(countBg, on ? kCountBgOn : kCountBgOff);
    if (minus) minus->gameObject().setActive(on);
    return on;
}

}  // namespace Braxo::UI
