/*
 * Opens the shortage warning, fills it and acts on the player's choice. Both WarnShortage entries
 * open the gem or coin window and hand over to runOpened, which finds it as the current window,
 * fills it through SetShorage and awaits Execute. The buttons and the back key only write
 * m_Result; Execute polls it, opens the gem shop if that was chosen, and closes the warning
 * afterwards.
 */
#include "screens/shop/window_shop_shortage.h"

#include <memory>
#include <string>

#include "content/localize.h"
#include "core/debug_setting.h"
#include "core/game_manager.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "framework/view_base.h"
#include "framework/window_controller.h"
#include "screens/shop/window_shop_gem_shop.h"
#include "server/global_value.h"
#include "server/user_records.h"

namespace Braxo::View {

using GM::cLocalize;
using GM::eShopCost;

void mbWindow_ShopShortage::describe(Type<mbWindow_ShopShortage>& type) {
    type.link("m_Shortage", &mbWindow_ShopShortage::m_Shortage);
    type.link("m_Information", &mbWindow_ShopShortage::m_Information).required();
    type.link("m_PossessionCost", &mbWindow_ShopShortage::m_PossessionCost);
    type.link("m_NeedCost", &mbWindow_ShopShortage::m_NeedCost);
    type.link("m_ButtonGem", &mbWindow_ShopShortage::m_ButtonGem);
    type.method("OnClickGo", &mbWindow_ShopShortage::OnClickGo);
    type.method("OnClickCancel", &mbWindow_ShopShortage::OnClickCancel);
}

void mbWindow_ShopShortage::onStart() {
    Init();
    if (auto* button = m_ButtonGem.get()) button->setActive(!Sys::cDebugSetting::isNoGemShop());
}

void mbWindow_ShopShortage::onUpdate() {
    // Once Execute has picked its branch a later back key changes nothing, since it does not read
    // m_Result again.
    if (Input::backDown()) m_Result = eShortageResult::Cancel;
}

Routine mbWindow_ShopShortage::WarnShortage(Ref<mbWindow_Base> bas, eShopCost cost, int64_t shortage) {
    auto* windows = mbWindowController::instance();
    auto* from = bas.get();
    // With nothing to open from, the warning is skipped and the caller's flow goes on at once.
    if (!windows || !from) co_return;
    bool gem = cost == eShopCost::Gem;
    Ref<GameObject> back = gem ? windows->windowObj() : Ref<GameObject>();
    from->OpenWindow(gem ? WINDOW_GEM : WINDOW_COIN, back);
    co_await runOpened(cost, shortage);
}

Routine mbWindow_ShopShortage::WarnShortage(Ref<mbView_Base> bas, eShopCost cost, int64_t shortage) {
    auto* from = bas.get();
    if (!from) co_return;
    from->OpenWin(cost == eShopCost::Gem ? WINDOW_GEM : WINDOW_COIN, {});
    co_await runOpened(cost, shortage);
}

Routine mbWindow_ShopShortage::runOpened(eShopCost cost, int64_t shortage) {
    auto* windows = mbWindowController::instance();
    // Relies on the opening having made the new window current already. If the current window is
    // of another kind, the routine ends without waiting for an answer.
    Ref<GameObject> current = windows ? windows->windowObj() : Ref<GameObject>();
    if (!current) co_return;
    auto window = current->getComponent<mbWindow_ShopShortage>();
    if (!window) co_return;
    window->SetShorage(static_cast<int>(shortage),
                       cost == eShopCost::Gem ? eShortageType::Gem : eShortageType::Coin);
    // The warning runs on the game manager, so that it outlives whoever asked for it.
    RoutineHandle task;
    if (auto* manager = Sys::mbGameManager::instance())
        task = manager->startRoutine(window->Execute());
    else
        task = window->startRoutine(window->Execute());
    co_await task;
}

void mbWindow_ShopShortage::SetShorage(int val, eShortageType type) {
    // Every type but Coin counts as gems, so a LineUpGem warning also leads to the gem shop from
    // OnClickGo.
    m_Cost = type == eShortageType::Coin ? eShopCost::Coin : eShopCost::Gem;
    auto& session = Sys::cGlobalValue::instance();
    if (auto* t = m_Shortage.get()) t->setText(format(cLocalize::Get("ShopUIShortagePossession"), val));
    // The value is the whole price, not the gap: at a price of 300 with 120 held, this field shows
    // 300 and the possession field 120; the missing 180 is not worked out.
    if (auto* t = m_NeedCost.get()) t->setText(std::to_string(val));
    // What the player holds of the currency that falls short.
    int64_t held =
        m_Cost == eShopCost::Coin ? (session.userInfo() ? session.userInfo()->coin : 0) : session.gem();
    // Coins count as 0 while the session has no user record.
    if (auto* t = m_PossessionCost.get()) t->setText(std::to_string(held));
    // Stands for a type of None, and for Gem while the session's gem shop is not open.
    const char* key = "ShopUIShortageGemWarningOnly";
    switch (type) {
        case eShortageType::Gem:
            key = session.isOpenGemShop ? "ShopUIShortageGem" : "ShopUIShortageGemWarningOnly";
            break;
        case eShortageType::Coin:
            key = "ShopUIShortageCoin";
            break;
        case eShortageType::LineUpGem:
            key = "ShopUIShortageLineUp";
            break;
        default:
            break;
    }
    if (auto* t = m_Information.get()) t->setText(cLocalize::Get(key));
}

Routine mbWindow_ShopShortage::Execute() {
    m_Result = eShortageResult::None;
    Ref<mbWindow_ShopShortage> self(this);
    // The routine runs on the game manager, which outlives every screen: each wait ends once the
    // window has gone, whichever way it went.
    while (Stands(self.get()) && self->m_Result == eShortageResult::None) co_await nextFrame();
    if (!Stands(self.get())) co_return;
    // ItemSell and Cancel go straight to closing, as does GemShop when its window is not in the
    // list.
    if (self->m_Result == eShortageResult::GemShop && self->CheckWindowList(WINDOW_GEM_SHOP)) {
        // The gem shop opens over this window; the warning closes once it is gone.
        mbWindow_ShopGemShop::GemShop(Ref<mbWindow_Base>(self.get()), {});
        // The shop is known here only as the window current after the call; it counts as closed
        // once it is destroyed or no longer active in the hierarchy.
        auto* windows = mbWindowController::instance();
        Ref<GameObject> shop = windows ? windows->windowObj() : Ref<GameObject>();
        while (shop && shop->activeInHierarchy() && self) co_await nextFrame();
        if (!self) co_return;
    }
    auto* windows = mbWindowController::instance();
    if (!windows) co_return;
    // The gem shop may have left another window current, so this one is put back before Return
    // closes it.
    windows->setWindowObj(self->object());
    auto closed = std::make_shared<bool>(false);
    self->Return([closed] { *closed = true; });
    while (self && !*closed) co_await nextFrame();
    if (self) destroy(self->object());
}

void mbWindow_ShopShortage::OnClickGo() {
    m_Result = m_Cost == eShopCost::Gem ? eShortageResult::GemShop : eShortageResult::ItemSell;
}

void mbWindow_ShopShortage::OnClickCancel() {
    m_Result = eShortageResult::Cancel;
}

}  // namespace Braxo::View
