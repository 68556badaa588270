/*
 * Runs the two windows that ask before a draw, one paying with coins or gems and one with tickets.
 * The input waits in static fields, because the window object does not exist until Execute opens
 * it; onStart then copies those fields and fills the banner and texts. Execute stays suspended
 * until the window is gone. The buttons therefore leave the answer in a static too, where
 * Confirm() can still read it afterwards. For the coin and gem window Setup must run before
 * Execute, which itself sets only the single or multi flag.
 */
#include "screens/gacha/gacha_windows.h"

#include <algorithm>

#include "battle/effects/material_color.h"
#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "core/sound/se.h"
#include "core/sound/voice.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/view_base.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/gacha/gacha_detail_link.h"
#include "screens/gacha/gacha_manager.h"
#include "screens/gacha/gacha_widgets.h"
#include "screens/gacha/gacha_window_kit.h"
#include "screens/title_home/home_unit_image.h"
#include "server/global_value.h"
#include "server/user_records.h"

namespace Braxo::View {

using GM::cLocalize;
using GM::eGachaType;

// ---- draw confirmation

void mbWindow_GachaConfirm::describe(Type<mbWindow_GachaConfirm>& type) {
    type.link("m_ConfirmText", &mbWindow_GachaConfirm::m_ConfirmText).required();
    type.link("m_ConfirmText2", &mbWindow_GachaConfirm::m_ConfirmText2).required();
    type.link("m_ConfirmCost", &mbWindow_GachaConfirm::m_ConfirmCost).required();
    type.link("m_ConfirmCostTitle", &mbWindow_GachaConfirm::m_ConfirmCostTitle);
    type.link("m_ConfirmGemIcon", &mbWindow_GachaConfirm::m_ConfirmGemIcon);
    type.link("m_ConfirmCoinIcon", &mbWindow_GachaConfirm::m_ConfirmCoinIcon);
    type.field("m_CostIcon", &mbWindow_GachaConfirm::m_CostIcon);
    type.method("OnClick_ConfirmOK", &mbWindow_GachaConfirm::OnClick_ConfirmOK);
    type.method("OnClick_ConfirmCancel", &mbWindow_GachaConfirm::OnClick_ConfirmCancel);
}

// Keeps its own copy of the record, so the caller's may change or go away while the window is
// open. A null record clears the one left by an earlier call.
void mbWindow_GachaConfirm::Setup(const Network::cGachaInfo* info, eGachaType mode) {
    m_InitialGacha = info ? std::make_shared<Network::cGachaInfo>(*info) : nullptr;
    m_InitialMode = mode;
}

Routine mbWindow_GachaConfirm::Execute(Ref<mbView_Base> view, bool multi) {
    // Has to be stored before the window opens, since onStart reads it from the static.
    m_InitialMulti = multi;
    if (!view) co_return;
    view->OpenWin(WINDOW_CONFIRM, {});
    Ref<GameObject> window = GachaWindowKit::currentWindow();
    // The reference turns empty when the window is destroyed, which ends the wait. If no window
    // came up, it is empty from the start and the routine finishes at once.
    Ref<mbWindow_GachaConfirm> self = window ? window->getComponent<mbWindow_GachaConfirm>() : nullptr;
    while (self) co_await nextFrame();
}

void mbWindow_GachaConfirm::onStart() {
    mbWindow_Base::onStart();
    m_Mode = m_InitialMode;
    m_GachaInfo = m_InitialGacha;
    m_multi = m_InitialMulti;
    m_confirmbanner = gameObject().getComponentInChildren<mbUI_GachaBanner>(true);
    if (auto* banner = m_confirmbanner.get())
        banner->SetInfo(m_GachaInfo ? m_GachaInfo->gacha_id : 0, nullptr);
    // Without a record the banner has been given id 0 and the price texts are left as they are.
    if (!m_GachaInfo) return;
    const Network::cGachaInfo& info = *m_GachaInfo;
    auto manager = cGachaManager::instance();
    // Only the Normal mode pays with coins; any other mode is priced and counted in gems.
    bool coins = m_Mode == eGachaType::Normal;
    int64_t price = 0, count = 1, holding = 0;
    const char* line1 = coins ? CONFTXTINFCOIN1 : CONFTXTINFGEM1;
    const char* line2 = m_multi ? CONFTXTINF2 : CONFTXTINFONE2;
    if (coins) {
        holding = GachaWindowKit::session().coin();
        if (m_multi) {
            // A coin multi draw takes as many draws as the held coins pay for, at most 10. With
            // 2500 coins at 300 a draw, the integer division gives 8 draws and a price of 2400. A
            // coin price below 1 goes straight to 10, which also keeps the division away from
            // zero.
            count = info.coin < 1 ? 10 : std::min<int64_t>(holding / info.coin, 10);
            price = static_cast<int64_t>(info.coin) * count;
        } else {
            price = info.coin;
        }
    } else {
        holding = GachaWindowKit::session().gem();
        if (m_multi) {
            // The gem multi draw has one price for all 11 units, so it is not multiplied by the
            // count. The first-draw price replaces it while the manager reports that discount for
            // this gacha.
            price = manager->checkDiscount11(info.gacha_id) ? info.first_discount_11 : info.gacha_price_11;
            count = 11;
        } else {
            price = manager->checkDiscountOne(info.gacha_id) ? info.first_discount_1 : info.gacha_price_1;
        }
    }
    for (auto& icon : m_CostIcon)
        if (auto* image = icon.get()) image->setSprite(coins ? m_ConfirmCoinIcon : m_ConfirmGemIcon);
    GachaWindowKit::setText(m_ConfirmCostTitle, cLocalize::Get(coins ? CONFTXTTOTALCOIN : CONFTXTTOTALGEM));
    GachaWindowKit::setText(m_ConfirmText, format(cLocalize::Get(line1), static_cast<int32_t>(price)));
    GachaWindowKit::setText(m_ConfirmText2, m_multi
                                                ? format(cLocalize::Get(line2), static_cast<int32_t>(count))
                                                : format(cLocalize::Get(line2)));
    GachaWindowKit::setText(m_ConfirmCost,
                            format(cLocalize::Get(CONFTXTCOST), static_cast<int32_t>(holding)));
}

void mbWindow_GachaConfirm::onUpdate() {
    if (Input::backDown()) OnClick_ConfirmCancel();
}

void mbWindow_GachaConfirm::OnClick_ConfirmOK() {
    if (m_Closing) return;
    // The answer must be written before the close, because whoever awaits Execute goes on once the
    // window is gone. The m_Closing test above keeps a later tap from overwriting it.
    m_Confirm = true;
    termConfirm();
}

void mbWindow_GachaConfirm::OnClick_ConfirmCancel() {
    if (m_Closing) return;
    m_Confirm = false;
    termConfirm();
}

void mbWindow_GachaConfirm::termConfirm() {
    GachaWindowKit::closeWindow(*this, m_Closing);
}

// ---- ticket confirmation

void mbWindow_GachaConfirmTicket::describe(Type<mbWindow_GachaConfirmTicket>& type) {
    type.link("m_ConfirmText", &mbWindow_GachaConfirmTicket::m_ConfirmText).required();
    type.link("m_ConfirmTicketCount", &mbWindow_GachaConfirmTicket::m_ConfirmTicketCount).required();
    type.field("m_CostIcon", &mbWindow_GachaConfirmTicket::m_CostIcon);
    type.method("OnChangeDrop", &mbWindow_GachaConfirmTicket::OnChangeDrop);
    type.method("OnClick_ConfirmOK", &mbWindow_GachaConfirmTicket::OnClick_ConfirmOK);
    type.method("OnClick_ConfirmCancel", &mbWindow_GachaConfirmTicket::OnClick_ConfirmCancel);
}

Routine mbWindow_GachaConfirmTicket::Execute(Ref<mbView_Base> view, uint32_t gachaid) {
    m_InitialGacha = gachaid;
    if (!view) co_return;
    view->OpenWin(WINDOW_CONFIRM, {});
    Ref<GameObject> window = GachaWindowKit::currentWindow();
    Ref<mbWindow_GachaConfirmTicket> self =
        window ? window->getComponent<mbWindow_GachaConfirmTicket>() : nullptr;
    while (self) co_await nextFrame();
}

void mbWindow_GachaConfirmTicket::onStart() {
    mbWindow_Base::onStart();
    auto manager = cGachaManager::instance();
    m_Drop = gameObject().getComponentInChildren<Dropdown>(true);
    // For an unknown id m_GachaInfo stays null. setTicketCount then changes nothing, the count
    // remains 0, and OK gives the same answer as cancel.
    if (auto* info = manager->getGachaInfo(m_InitialGacha))
        m_GachaInfo = std::make_shared<Network::cGachaInfo>(*info);
    m_confirmbanner = gameObject().getComponentInChildren<mbUI_GachaBanner>(true);
    if (auto* banner = m_confirmbanner.get()) banner->SetInfo(cGachaManager::GetTicketGachaID(), nullptr);
    if (m_CostIcon.empty()) return;
    int ticket = m_GachaInfo ? static_cast<int>(m_GachaInfo->ticket_id) : 0;
    for (auto& icon : m_CostIcon)
        if (auto* image = icon.get()) {
            image->setSprite(Common::cNfConsumeItemIcon::GetSprite(ticket));
            image->setMaterial(Common::cNfConsumeItemIcon::GetMaterial(ticket));
        }
    auto* drop = m_Drop.get();
    // Cleared before the count is looked at, so that with no tickets held the list offers nothing.
    if (drop) drop->options().clear();
    int held = manager->getTicket(m_InitialGacha);
    GachaWindowKit::setText(m_ConfirmTicketCount, std::to_string(held));
    int n = std::min(held, 10);
    // No tickets leave nothing to choose: the dropdown gets no options and the count stays at 0.
    if (n < 1) {
        if (drop) drop->setValueWithoutNotify(n);
        setTicketCount(n);
        return;
    }
    if (drop) {
        std::vector<std::string> options;
        for (int i = 1; i <= n; ++i) options.push_back(std::to_string(i));
        drop->addOptions(options);
        // Row i stands for i + 1 tickets. With 4 held the rows read 1 to 4 and row 3 is
        // preselected, so the window starts at the largest allowed use; with 25 held it starts at
        // 10. The value is set without notifying, and the count is set directly below instead.
        drop->setValueWithoutNotify(n - 1);
        drop->refreshShownValue();
    }
    setTicketCount(n);
}

void mbWindow_GachaConfirmTicket::setTicketCount(int value) {
    // The text needs the ticket's item name from the record, and an unchanged count needs no new
    // text.
    if (!m_GachaInfo || value == m_TicketCount) return;
    m_TicketCount = value;
    std::string name = cLocalize::GetConsumeItemName(static_cast<int>(m_GachaInfo->ticket_id));
    GachaWindowKit::setText(m_ConfirmText, format(cLocalize::Get(CONFTXTINFO), name, value, value));
}

void mbWindow_GachaConfirmTicket::OnChangeDrop(int) {
    // Reads the row from the dropdown instead of the argument; row 0 means one ticket, hence the
    // added 1.
    if (auto* drop = m_Drop.get()) setTicketCount(drop->value() + 1);
}

void mbWindow_GachaConfirmTicket::onUpdate() {
    if (Input::backDown()) OnClick_ConfirmCancel();
}

void mbWindow_GachaConfirmTicket::OnClick_ConfirmOK() {
    if (m_Closing) return;
    // The answer is the number of tickets to use, so 0 stands for a refusal.
    m_Confirm = m_TicketCount;
    termConfirm();
}

void mbWindow_GachaConfirmTicket::OnClick_ConfirmCancel() {
    if (m_Closing) return;
    m_Confirm = 0;
    termConfirm();
}

void mbWindow_GachaConfirmTicket::termConfirm() {
    GachaWindowKit::closeWindow(*this, m_Closing);
}

}  // namespace Braxo::View
