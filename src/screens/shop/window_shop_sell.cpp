/*
 * Runs the selling window from opening to close. An opener clears m_instance, opens the window,
 * waits until onEnable has set it, and then awaits Execute, which loads the accessories, builds
 * the rows with SetUp and waits for m_IsOver. A tap on a row starts ExecSell, which takes one
 * entry through confirmation, sale and announcement by way of the shared shop model and then
 * rebuilds the rows. Meanwhile onUpdate polls the total and the chosen tab, so the tab buttons
 * only set state.
 */
#include "screens/shop/window_shop_sell.h"

#include "content/icon_classes.h"
#include "content/localize.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/common_dialog.h"
#include "framework/generic_shortcut.h"
#include "framework/view_base.h"
#include "framework/window_controller.h"
#include "screens/shop/modal_steps.h"
#include "screens/shop/shop_manager.h"
#include "screens/shop/ui_shop_item.h"
#include "screens/shop/window_shop_confirm.h"
#include "screens/shop/window_shop_result.h"
#include "server/global_value.h"
#include "server/user_records.h"

namespace Braxo::View {

namespace {

using GM::eItemCategory;
using GM::eShop;
using Network::cShopInfo;

}  // namespace

void mbWindow_ShopSell::describe(Type<mbWindow_ShopSell>& type) {
    type.field("m_Mode", &mbWindow_ShopSell::m_Mode);
    type.link("m_Accessory", &mbWindow_ShopSell::m_Accessory);
    type.link("m_Material", &mbWindow_ShopSell::m_Material);
    type.link("m_Cost", &mbWindow_ShopSell::m_Cost);
    type.link("m_ItemParent", &mbWindow_ShopSell::m_ItemParent).required();
    type.link("m_Scroll", &mbWindow_ShopSell::m_Scroll);
    type.link("m_NoItem", &mbWindow_ShopSell::m_NoItem);
    type.method("OnClickAcc", &mbWindow_ShopSell::OnClickAcc);
    type.method("OnClickMate", &mbWindow_ShopSell::OnClickMate);
    type.method("OnClickCancel", &mbWindow_ShopSell::OnClickCancel);
}

// ---- openers

void mbWindow_ShopSell::PawnShopAtView(Ref<mbView_Base> parent) {
    if (auto* view = parent.get()) view->startRoutine(CoPawinShopAtView(parent));
}

void mbWindow_ShopSell::PawnShopAtWin(Ref<mbWindow_Base> parent) {
    if (auto* window = parent.get()) window->startRoutine(CoPawnShopAtWin(parent));
}

Routine mbWindow_ShopSell::CoPawnShopAtWin(Ref<mbWindow_Base> parent) {
    // Cleared before the window is opened: cleared later, it could wipe what onEnable has just
    // set, and left alone, it could hand over the window of an earlier opening.
    m_instance = {};
    if (!parent) co_return;
    parent->OpenWindow(WINDOW_SELL_ITEM, {});
    while (parent && !m_instance) co_await nextFrame();
    if (!parent) co_return;
    // Execute passes this to the closing step, so it has to be in place before then. The view
    // opener leaves it empty.
    m_instance->m_ReturnTo = Ref<GameObject>(&parent->gameObject());
    co_await parent->startRoutine(m_instance->Execute());
    if (!parent) co_return;
    if (auto* windows = mbWindowController::instance()) windows->setWindowObj(parent->object());
}

Routine mbWindow_ShopSell::CoPawinShopAtView(Ref<mbView_Base> parent) {
    if (!parent) co_return;
    m_instance = {};
    parent->OpenWin(WINDOW_SELL_ITEM, {});
    while (parent && !m_instance) co_await nextFrame();
    if (!parent) co_return;
    co_await parent->startRoutine(m_instance->Execute());
}

// ---- life of the window

void mbWindow_ShopSell::onEnable() {
    m_instance = Ref<mbWindow_ShopSell>(this);
}

void mbWindow_ShopSell::onStart() {
    // An authored tab is kept. With m_Old still None, the first onUpdate sees a change either way
    // and applies the tab.
    if (m_Mode == eMode::None) m_Mode = eMode::Accessory;
    Common::cMaterialIcon::Download();
    Common::cAccessoryIcon::Download();
    // The accessory confirmation shows the cards of the units that wear one.
    Common::cUnitIcon::Download();
    Init();
}

void mbWindow_ShopSell::onUpdate() {
    // m_CostVal starts at -1, so even a total of 0 is written on the first frame; afterwards the
    // text is set only when the total changes.
    int64_t total = cShopManager::instance()->sellListedCost();
    if (total != m_CostVal) {
        m_CostVal = total;
        if (auto* t = m_Cost.get()) t->setText(std::to_string(total));
    }
    if (m_Mode != m_Old) {
        m_Old = m_Mode;
        updateMode();
    }
}

Routine mbWindow_ShopSell::Execute() {
    Ref<mbWindow_ShopSell> self(this);
    m_Closing = false;
    co_await cShopManager::GetAccessoryList();
    if (!self) co_return;
    SetUp();
    // The flag is static and stays true after a close, so without this reset the wait of the next
    // opening would end at once.
    m_IsOver = false;
    while (self && !m_IsOver) co_await nextFrame();
    if (!self) co_return;
    cShopManager::instance()->setAccessoryList(nullptr);
    co_await closeAndDestroy(Ref<mbWindow_Base>(self.get()), true, self->m_ReturnTo);
}

void mbWindow_ShopSell::SetUp() {
    m_shortcut = findShortcut(GENERIC_SHORTCUT, m_ParentViewBase.get());
    auto model = cShopManager::instance();
    const cShopManager::ShopList* pawn = model->PawunShop();
    int64_t total = 0;
    if (pawn) {
        for (auto& row : m_Items)
            if (auto* r = row.get()) {
                r->gameObject().setActive(false);
                destroy(r->object());
            }
        m_Items.clear();
        Ref<mbWindow_ShopSell> window(this);
        // The rows hold a Ref rather than a bare pointer, so a tap that arrives after the window
        // has gone does nothing.
        auto onclick = [window](Ref<GameObject> obj) {
            if (auto* w = window.get()) w->OnClickItem(std::move(obj));
        };
        for (const cShopInfo& entry : *pawn) {
            if (auto row = UI::mbUI_ShopItem::SetupItem(m_ItemParent ? &m_ItemParent->transform() : nullptr,
                                                        &entry, Ref<Component>(this), onclick, false))
                m_Items.push_back(row);
            // Counts both categories, so the m_NoItem marker is for having nothing to sell at all:
            // with 0 accessories and 5 materials the accessory tab is empty but the marker stays
            // hidden.
            total += entry.item_count;
        }
        if (auto* scroll = m_Scroll.get()) scroll->setVerticalNormalizedPosition(1);
        // The new rows need the tab filter now, since onUpdate applies it only when the mode
        // changes.
        updateMode();
    }
    if (auto* marker = m_NoItem.get()) marker->setActive(total == 0);
    updatePossessionCost();
}

void mbWindow_ShopSell::updatePossessionCost() {
    auto& session = Sys::cGlobalValue::instance();
    int64_t coins = session.userInfo() ? session.userInfo()->coin : 0;
    if (coins == m_CoinOld) return;
    m_CoinOld = coins;
    if (auto* bar = m_shortcut.get()) bar->UpdateCGvUserInfo();
}

void mbWindow_ShopSell::updateMode() {
    eItemCategory shown;
    switch (m_Mode) {
        case eMode::Accessory:
            shown = eItemCategory::Accessory;
            if (auto* b = m_Accessory.get()) b->setInteractable(false);
            if (auto* b = m_Material.get()) b->setInteractable(true);
            break;
        case eMode::Material:
            shown = eItemCategory::Material;
            if (auto* b = m_Material.get()) b->setInteractable(false);
            if (auto* b = m_Accessory.get()) b->setInteractable(true);
            break;
        default:
            return;
    }
    // Rows of both tabs exist at once, and a tab change only shows or hides them. A row with no
    // entry, or with nothing remaining, is hidden under both tabs.
    for (auto& row : m_Items) {
        auto* r = row.get();
        if (!r) continue;
        const cShopInfo* entry = r->Info();
        r->gameObject().setActive(entry && entry->item_category == shown && entry->item_remain > 0);
    }
}

// ---- selling

void mbWindow_ShopSell::SellItems(const cShopInfo* inf) {
    auto* window = m_instance.get();
    // A tap during a running sale is dropped, not queued, so a second flow cannot replace the
    // target the first has set in the model.
    if (!window || !inf || window->m_Selling) return;
    window->startRoutine(window->ExecSell(*inf));
}

void mbWindow_ShopSell::OnClickItem(Ref<GameObject> obj) {
    auto* object = obj.get();
    if (!object) return;
    if (auto row = object->getComponent<UI::mbUI_ShopItem>()) SellItems(row->Info());
}

Routine mbWindow_ShopSell::ExecSell(cShopInfo inf) {
    Ref<mbWindow_ShopSell> self(this);
    FlowFlag<mbWindow_ShopSell> selling(self, &mbWindow_ShopSell::m_Selling);
    auto model = cShopManager::instance();
    if (!model->AccessoryList()) co_await cShopManager::GetAccessoryList();
    if (!self) co_return;
    // The model gets the address of the routine's own copy, which lasts until the routine ends,
    // whatever becomes of the tapped row meanwhile.
    model->setTarget(&inf, 0);
    // Stays false unless the confirmation answers OK, so any other end of it means no sale.
    auto ok = std::make_shared<bool>(false);
    co_await startRoutine(mbWindow_ShopConfirm::execConfirm(
        Ref<mbWindow_Base>(this),
        [ok](mbWindow_ShopConfirm::eResult r) { *ok = r == mbWindow_ShopConfirm::eResult::OK; }));
    if (!self) co_return;
    auto* windows = mbWindowController::instance();
    // Made current again before the answer is looked at, so that a cancelled sale also gets its
    // window back.
    if (windows) windows->setWindowObj(object());
    if (!*ok || !model->sell()) co_return;
    OpenLoading();
    while (model->IsBusy()) co_await nextFrame();
    if (!self) co_return;
    CloseLoading();
    if (model->SellResult()) {
        OpenWindow(WINDOW_ANNOUNCE, object());
        // The announcement shows no result until m_Shop is set. It is looked up as the current
        // window, so this relies on OpenWindow having made it current by the time it returns.
        if (windows)
            if (auto current = windows->windowObj())
                if (auto result = current->getComponent<mbWindow_ShopResult>()) result->m_Shop = eShop::Pawn;
    } else {
        // A refused sale took nothing: say so rather than announce coins that never came. One given
        // up in the retry window may have been made: only the connection is known to have failed.
        openRefusalNotice(
            *this, GM::cLocalize::Get("ShopUIConfirmTitleSell"),
            GM::cLocalize::Get(model->SellDropped() ? "Error_NetworkConnectionFailed" : "ShopUISellFailed"));
    }
    co_await waitUntilCurrent(Ref<mbWindow_Base>(this));
    if (!self) co_return;
    SetUp();
}

// Only marks the end; Execute sees the flag and does the closing. A second tap finds it set and
// leaves the listed entries alone.
void mbWindow_ShopSell::OnClickCancel() {
    if (m_IsOver) return;
    cShopManager::instance()->resetListed();
    m_IsOver = true;
}

void mbWindow_ShopSell::OpenLoading() {
    if (auto* w = mbWindowController::instance()) w->OpenLoading(&gameObject(), {});
}

void mbWindow_ShopSell::CloseLoading() {
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
}

}  // namespace Braxo::View
