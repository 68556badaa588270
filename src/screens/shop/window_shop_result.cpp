/*
 * Shows the result of a finished shop action until the player closes it. onStart launches Execute,
 * which awaits Setup and then polls m_Condition until the close button sets it to Over. Setup
 * waits until the opener has set m_Shop, reads the matching result from the shop or equip model
 * and shows one of three content groups. The setters fill texts and pictures for a purchase; a
 * workshop result uses only the icon one.
 */
#include "screens/shop/window_shop_result.h"

#include "content/localize.h"
#include "core/game_manager.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "screens/shop/equip_manager.h"
#include "screens/shop/shop_manager.h"

namespace Braxo::View {

using GM::cLocalize;
using GM::eShop;

void mbWindow_ShopResult::describe(Type<mbWindow_ShopResult>& type) {
    type.field("m_Icon", &mbWindow_ShopResult::m_Icon);
    type.link("m_Information", &mbWindow_ShopResult::m_Information);
    type.link("m_InformationPawn", &mbWindow_ShopResult::m_InformationPawn);
    type.link("m_InformationEquip", &mbWindow_ShopResult::m_InformationEquip);
    type.field("m_CostIconSprites", &mbWindow_ShopResult::m_CostIconSprites);
    type.link("m_CostIcon", &mbWindow_ShopResult::m_CostIcon);
    type.link("m_CostText", &mbWindow_ShopResult::m_CostText);
    type.link("m_ContentsNormal", &mbWindow_ShopResult::m_ContentsNormal).required();
    type.link("m_ContentsPawn", &mbWindow_ShopResult::m_ContentsPawn).required();
    type.link("m_ContentsEquip", &mbWindow_ShopResult::m_ContentsEquip).required();
    type.field("m_ItemColor", &mbWindow_ShopResult::m_ItemColor);
    type.method("OnClickClose", &mbWindow_ShopResult::OnClickClose);
}

void mbWindow_ShopResult::onStart() {
    Init();
    // On the game manager the routine can outlive this window, which is why Execute and Setup hold
    // a Ref to it and test that after their waits.
    if (auto* manager = Sys::mbGameManager::instance())
        manager->startRoutine(Execute());
    else
        startRoutine(Execute());
}

Routine mbWindow_ShopResult::Execute() {
    Ref<mbWindow_ShopResult> self(this);
    co_await Setup();
    while (self && self->m_Condition == eCondition::Execute) co_await nextFrame();
    if (!self) co_return;
    auto closed = std::make_shared<bool>(false);
    // The callback shares ownership of the flag, so it can still write to it if this routine has
    // ended early because the window went.
    self->Return([closed] { *closed = true; });
    while (self && !*closed) co_await nextFrame();
    // Once the window is gone the window manager takes the window to return to as current.
    if (self) destroy(self->object());
}

Routine mbWindow_ShopResult::Setup() {
    Ref<mbWindow_ShopResult> self(this);
    // Set before the wait, so that a close tap made while m_Shop is still None is kept: Execute
    // then closes the window as soon as Setup is done.
    m_Condition = eCondition::Execute;
    while (self && self->m_Shop == eShop::None) co_await nextFrame();
    if (!self) co_return;
    for (auto* group : {m_ContentsNormal.get(), m_ContentsPawn.get(), m_ContentsEquip.get()})
        if (group) group->setActive(false);
    auto model = cShopManager::instance();
    switch (m_Shop) {
        case eShop::Equip:
            if (auto made = Network::cEquipManager::Result()) {
                setIcon(*made);
                if (auto* text = m_InformationEquip.get())
                    text->setText(format(cLocalize::Get("ShopUIEquipResult"),
                                         cLocalize::GetAccessoryName(static_cast<int>(made->item_id))));
            }
            if (auto* group = m_ContentsEquip.get()) group->setActive(true);
            break;
        case eShop::Pawn:
            // m_resultSell starts at -1, so a sale that brought 0 coins still gets its text.
            if (const auto* sale = model->SellResult(); sale && sale->coin != m_resultSell) {
                m_resultSell = sale->coin;
                if (auto* text = m_InformationPawn.get())
                    text->setText(format(cLocalize::Get("ShopUIResultPawn2"), sale->coin));
            }
            if (auto* group = m_ContentsPawn.get()) group->setActive(true);
            break;
        // Any other kind counts as a purchase. None does not get here, because the wait above ends
        // only on another value.
        default:
            if (const auto* bought = model->BuyResult()) {
                setCount(*bought);
                setIcon(*bought);
                setCost(*bought);
            }
            if (auto* group = m_ContentsNormal.get()) group->setActive(true);
            break;
    }
}

void mbWindow_ShopResult::setCount(const Network::cShopInfo& inf) {
    std::string text = format(cLocalize::Get("ShopUIResult2"),
                              cShopManager::getItemName(inf.item_category, inf.item_id), inf.item_count);
    if (!m_ItemColor.empty()) text = format("<color={0}>{1}</color>", m_ItemColor, text);
    if (auto* t = m_Information.get()) t->setText(text);
}

void mbWindow_ShopResult::setIcon(const Network::cShopInfo& inf) {
    for (auto& image : m_Icon)
        if (image) startRoutine(cShopManager::setItemIcon(image, inf.item_category, inf.item_id));
}

void mbWindow_ShopResult::setCost(const Network::cShopInfo& inf) {
    // A gem price above 0 wins over a coin price, and an entry with neither shows as 0 coins.
    bool gem = inf.gem > 0;
    int32_t price = gem ? inf.gem : inf.coin;
    size_t at = gem ? 0 : 1;
    if (auto* icon = m_CostIcon.get(); icon && at < m_CostIconSprites.size())
        icon->setSprite(m_CostIconSprites[at]);
    // The discount is the percentage still paid, not the part taken off: 3 items at 250 with
    // discount 80 give 250 * 80 / 100 = 200 each and 600 in all.
    int64_t paid = static_cast<int64_t>(inf.item_count) * (price * inf.discount / 100);
    if (auto* text = m_CostText.get())
        text->setText(format(cLocalize::Get(gem ? "ShopUIResult1G" : "ShopUIResult1C"), paid));
}

}  // namespace Braxo::View
