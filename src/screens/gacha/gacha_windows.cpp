/*
 * Runs the windows around a gacha draw: the confirmations for gems, coins and tickets, the reveal
 * of a unit, the result cards of a multi-draw and the list of prizes with their rates. The
 * confirmations store their input first, open through the view, read that input in onStart and
 * leave the answer in m_Confirm when they close. The reveal and result windows are driven by
 * routines that can outlast the window, so these hold a Ref to it and test that Ref after a wait.
 * The result window hands each unit to a card, and a tap on a card comes back to the window to
 * open the unit's detail. The prize list makes one panel per gacha id, and each panel sorts its
 * prizes into rarity groups before it works out their rates.
 */
#include "screens/gacha/gacha_windows.h"

#include <algorithm>

#include "battle/effects/material_color.h"
#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "core/global_value.h"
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
#include "screens/framework/view_base.h"
#include "screens/framework/view_direction.h"
#include "screens/framework/window_controller.h"
#include "screens/gacha/gacha_detail_link.h"
#include "screens/gacha/gacha_manager.h"
#include "screens/gacha/gacha_widgets.h"
#include "screens/title_home/home_unit_image.h"
#include "server/user_records.h"

namespace Braxo::View {

using GM::cLocalize;
using GM::eGachaType;

namespace {

void gacha_setText(const Ref<Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

Sys::cGlobalValue& gacha_session() {
    return Sys::cGlobalValue::instance();
}

float gacha_frameTime() {
    return Engine::current().time().deltaTime();
}

// The window a view just opened, as the window manager now holds it.
Ref<GameObject> gacha_currentWindow() {
    // Without a window manager the result is an empty Ref, which the callers test before they ask
    // for a component.
    auto* windows = mbWindowController::instance();
    return windows ? windows->windowObj() : Ref<GameObject>();
}

// Closes a window with its own transition; the default completion destroys it.
void gacha_closeWindow(mbWindow_Base& window, bool& closing) {
    // The flag belongs to the window and is not reset here, so a second tap or back press during
    // the closing transition does not start Return again.
    if (closing) return;
    closing = true;
    // The manager is pointed at this window before Return, in case another window has become its
    // current one since this one opened.
    if (auto* windows = mbWindowController::instance()) windows->setWindowObj(window.object());
    window.Return();
}

}  // namespace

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

// Takes a copy of the record, so the window does not depend on how long the caller keeps its own.
// A null info is kept as null, and onStart then stops after giving the banner id 0.
void mbWindow_GachaConfirm::Setup(const Network::cGachaInfo* info, eGachaType mode) {
    m_InitialGacha = info ? std::make_shared<Network::cGachaInfo>(*info) : nullptr;
    m_InitialMode = mode;
}

// Opens the window and finishes only when it is gone, so a caller that awaits this can read the
// answer afterwards. The multi flag is stored ahead of OpenWin because onStart picks it up from
// there.
Routine mbWindow_GachaConfirm::Execute(Ref<mbView_Base> view, bool multi) {
    m_InitialMulti = multi;
    if (!view) co_return;
    view->OpenWin(WINDOW_CONFIRM, {});
    Ref<GameObject> window = gacha_currentWindow();
    // The Ref turns empty when the window is destroyed, and that ends the wait below. If the
    // window or its component was not found, the routine ends at once.
    Ref<mbWindow_GachaConfirm> self = window ? window->getComponent<mbWindow_GachaConfirm>() : nullptr;
    while (self) co_await nextFrame();
}

// Takes over the stored input, then works out price, number of draws and holding in one pass, so
// that the texts at the end are the same code for coins and gems.
void mbWindow_GachaConfirm::onStart() {
    mbWindow_Base::onStart();
    m_Mode = m_InitialMode;
    m_GachaInfo = m_InitialGacha;
    m_multi = m_InitialMulti;
    m_confirmbanner = gameObject().getComponentInChildren<mbUI_GachaBanner>(true);
    if (auto* banner = m_confirmbanner.get())
        banner->SetInfo(m_GachaInfo ? m_GachaInfo->gacha_id : 0, nullptr);
    if (!m_GachaInfo) return;
    const Network::cGachaInfo& info = *m_GachaInfo;
    auto manager = cGachaManager::instance();
    // The Normal type is paid in coins; the other types that reach this window are priced in gems.
    bool coins = m_Mode == eGachaType::Normal;
    int64_t price = 0, count = 1, holding = 0;
    const char* line1 = coins ? CONFTXTINFCOIN1 : CONFTXTINFGEM1;
    const char* line2 = m_multi ? CONFTXTINF2 : CONFTXTINFONE2;
    if (coins) {
        holding = gacha_session().coin();
        if (m_multi) {
            // A coin multi-draw shrinks to what the player can pay, with 10 as the ceiling. At 300
            // coins a draw and 1700 held, 1700 / 300 gives 5 draws for 1500 coins. A price below 1
            // takes the ceiling directly, which also keeps the division away from zero.
            count = info.coin < 1 ? 10 : std::min<int64_t>(holding / info.coin, 10);
            price = static_cast<int64_t>(info.coin) * count;
        } else {
            price = info.coin;
        }
    } else {
        holding = gacha_session().gem();
        if (m_multi) {
            // The gem price for a multi-draw already covers all 11 units, so it is not multiplied
            // by the count as the coin price is. The first-time discount replaces the whole price
            // and is looked up separately for 11 draws and for one.
            price = manager->checkDiscount11(info.gacha_id) ? info.first_discount_11 : info.gacha_price_11;
            count = 11;
        } else {
            price = manager->checkDiscountOne(info.gacha_id) ? info.first_discount_1 : info.gacha_price_1;
        }
    }
    for (auto& icon : m_CostIcon)
        if (auto* image = icon.get()) image->setSprite(coins ? m_ConfirmCoinIcon : m_ConfirmGemIcon);
    gacha_setText(m_ConfirmCostTitle, cLocalize::Get(coins ? CONFTXTTOTALCOIN : CONFTXTTOTALGEM));
    gacha_setText(m_ConfirmText, format(cLocalize::Get(line1), static_cast<int32_t>(price)));
    // Only the multi-draw text takes a number; the single-draw text is formatted without
    // arguments.
    gacha_setText(m_ConfirmText2, m_multi ? format(cLocalize::Get(line2), static_cast<int32_t>(count))
                                          : format(cLocalize::Get(line2)));
    gacha_setText(m_ConfirmCost, format(cLocalize::Get(CONFTXTCOST), static_cast<int32_t>(holding)));
}

void mbWindow_GachaConfirm::onUpdate() {
    if (Input::backDown()) OnClick_ConfirmCancel();
}

// The closing test comes before m_Confirm is written. Otherwise a tap on the other button during
// the transition could still turn round an answer already given.
void mbWindow_GachaConfirm::OnClick_ConfirmOK() {
    if (m_Closing) return;
    m_Confirm = true;
    termConfirm();
}

void mbWindow_GachaConfirm::OnClick_ConfirmCancel() {
    if (m_Closing) return;
    m_Confirm = false;
    termConfirm();
}

void mbWindow_GachaConfirm::termConfirm() {
    gacha_closeWindow(*this, m_Closing);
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

// Works like the draw confirmation: the id is stored before the window opens, and the routine ends
// when the window has been destroyed. The answer is a number of tickets instead of yes or no.
Routine mbWindow_GachaConfirmTicket::Execute(Ref<mbView_Base> view, uint32_t gachaid) {
    m_InitialGacha = gachaid;
    if (!view) co_return;
    view->OpenWin(WINDOW_CONFIRM, {});
    Ref<GameObject> window = gacha_currentWindow();
    Ref<mbWindow_GachaConfirmTicket> self =
        window ? window->getComponent<mbWindow_GachaConfirmTicket>() : nullptr;
    while (self) co_await nextFrame();
}

void mbWindow_GachaConfirmTicket::onStart() {
    mbWindow_Base::onStart();
    auto manager = cGachaManager::instance();
    m_Drop = gameObject().getComponentInChildren<Dropdown>(true);
    // The record is copied out of the manager's list. If the id is unknown, m_GachaInfo stays
    // empty, the icons use ticket 0 and setTicketCount does nothing.
    if (auto* info = manager->getGachaInfo(m_InitialGacha))
        m_GachaInfo = std::make_shared<Network::cGachaInfo>(*info);
    m_confirmbanner = gameObject().getComponentInChildren<mbUI_GachaBanner>(true);
    // The banner shows the gacha that the manager names for tickets, which need not be the id this
    // window was opened with.
    if (auto* banner = m_confirmbanner.get()) banner->SetInfo(cGachaManager::GetTicketGachaID(), nullptr);
    if (m_CostIcon.empty()) return;
    int ticket = m_GachaInfo ? static_cast<int>(m_GachaInfo->ticket_id) : 0;
    for (auto& icon : m_CostIcon)
        if (auto* image = icon.get()) {
            image->setSprite(Common::cNfConsumeItemIcon::GetSprite(ticket));
            image->setMaterial(Common::cNfConsumeItemIcon::GetMaterial(ticket));
        }
    auto* drop = m_Drop.get();
    // The authored options are dropped first, so that the list holds nothing but the counts added
    // below.
    if (drop) drop->options().clear();
    int held = manager->getTicket(m_InitialGacha);
    gacha_setText(m_ConfirmTicketCount, std::to_string(held));
    // One draw takes at most 10 tickets. With 14 held the count text still says 14, while the
    // dropdown offers 1 to 10.
    int n = std::min(held, 10);
    // With no ticket held the dropdown stays empty and the count passed on is 0, the same value
    // that a cancel returns.
    if (n < 1) {
        if (drop) drop->setValueWithoutNotify(n);
        setTicketCount(n);
        return;
    }
    if (drop) {
        std::vector<std::string> options;
        for (int i = 1; i <= n; ++i) options.push_back(std::to_string(i));
        drop->addOptions(options);
        // Options start at 1 but the dropdown's value starts at 0, so the entry for n tickets sits
        // at n - 1: for 10 tickets the value is 9. The value is set without notifying, and the
        // text is brought up to date by the direct call to setTicketCount below.
        drop->setValueWithoutNotify(n - 1);
        drop->refreshShownValue();
    }
    setTicketCount(n);
}

// Keeps the chosen count and the sentence in step; OnClick_ConfirmOK later returns exactly this
// count. An unchanged value is skipped, so the text is not built again for nothing.
void mbWindow_GachaConfirmTicket::setTicketCount(int value) {
    if (!m_GachaInfo || value == m_TicketCount) return;
    m_TicketCount = value;
    std::string name = cLocalize::GetConsumeItemName(static_cast<int>(m_GachaInfo->ticket_id));
    gacha_setText(m_ConfirmText, format(cLocalize::Get(CONFTXTINFO), name, value, value));
}

// Ignores the argument and reads the dropdown itself. Picking the fourth entry gives value 3 and
// so 4 tickets.
void mbWindow_GachaConfirmTicket::OnChangeDrop(int) {
    if (auto* drop = m_Drop.get()) setTicketCount(drop->value() + 1);
}

void mbWindow_GachaConfirmTicket::onUpdate() {
    if (Input::backDown()) OnClick_ConfirmCancel();
}

void mbWindow_GachaConfirmTicket::OnClick_ConfirmOK() {
    if (m_Closing) return;
    // The answer is the number of tickets to spend, so 0 stands for no draw.
    m_Confirm = m_TicketCount;
    termConfirm();
}

void mbWindow_GachaConfirmTicket::OnClick_ConfirmCancel() {
    if (m_Closing) return;
    m_Confirm = 0;
    termConfirm();
}

void mbWindow_GachaConfirmTicket::termConfirm() {
    gacha_closeWindow(*this, m_Closing);
}

// ---- reveal panel

void mbWindow_GachaGetUnit::describe(Type<mbWindow_GachaGetUnit>& type) {
    type.link("m_DirectEff", &mbWindow_GachaGetUnit::m_DirectEff);
    type.field("m_ElementEff", &mbWindow_GachaGetUnit::m_ElementEff);
    type.field("m_RareEff", &mbWindow_GachaGetUnit::m_RareEff);
    type.link("m_DirectBody", &mbWindow_GachaGetUnit::m_DirectBody);
    type.field("m_RareTitle", &mbWindow_GachaGetUnit::m_RareTitle);
    type.field("m_RareStar", &mbWindow_GachaGetUnit::m_RareStar);
    type.link("m_Info", &mbWindow_GachaGetUnit::m_Info);
    type.link("m_InfoText", &mbWindow_GachaGetUnit::m_InfoText);
    type.link("m_Image", &mbWindow_GachaGetUnit::m_Image);
    type.link("m_AlphaTarget", &mbWindow_GachaGetUnit::m_AlphaTarget);
    type.field("m_AlphaAnimeTime", &mbWindow_GachaGetUnit::m_AlphaAnimeTime);
    type.link("m_MaterialCol", &mbWindow_GachaGetUnit::m_MaterialCol);
    type.method("OnClick", &mbWindow_GachaGetUnit::OnClick);
}

// Looks up a panel that already exists under root instead of opening a window, and remembers it in
// instance so that closeWindow can find it. The trigger is chosen here but fired in Execute, after
// the unit is on screen. An empty root leaves the remembered panel as it was.
Ref<mbWindow_GachaGetUnit> mbWindow_GachaGetUnit::openWindow(const Ref<GameObject>& root, bool multi) {
    if (!root) return {};
    Ref<mbWindow_GachaGetUnit> panel = root->getComponentInChildren<mbWindow_GachaGetUnit>(false);
    instance = panel;
    if (auto* p = panel.get()) p->m_trigger = multi ? ANIME_11 : ANIME_ONE;
    return panel;
}

// Destroys the panel's object and forgets it, which makes a second call harmless. CloseWindow,
// with a capital C, only hides the body between two reveals.
void mbWindow_GachaGetUnit::closeWindow() {
    if (auto* panel = instance.get()) destroy(panel->object());
    instance = {};
}

// Shows one unit and finishes when the player has tapped it away, so a multi-draw can await it
// once per unit on the same panel. The unit comes by value because the routine goes on after the
// caller's expression has ended.
Routine mbWindow_GachaGetUnit::SetUnitParam(Network::cUnitData unitparam, bool isnew) {
    // A tap left from the previous unit would otherwise end the next wait straight away.
    IsTapped = false;
    m_UnitParam = std::move(unitparam);
    m_isNew = isnew;
    co_await Execute(false);
}

// Goes through one reveal in a fixed order: load, sound, show, voice, animator trigger, tap, hide.
// The panel may be destroyed during a wait, so members are reached through self once it has been
// tested again.
Routine mbWindow_GachaGetUnit::Execute(bool VoiceCheck) {
    Ref<mbWindow_GachaGetUnit> self(this);
    if (m_Image) {
        co_await Setup(VoiceCheck);
        if (!self) co_return;
        self->PlaySe();
        self->ShowUnit();
        // Returns at once when Setup chose no voice. With a voice, the animator trigger below is
        // held back until the greeting has started.
        co_await self->PlayVoice(self->m_VoiceID);
        if (!self) co_return;
        if (!self->m_trigger.empty())
            if (auto animator = self->gameObject().getComponentInChildren<Animator>(true))
                animator->setTrigger(self->m_trigger);
        co_await self->WaitTap();
        if (self) self->CloseWindow();
        co_return;
    }
    // A panel with no picture linked has nothing to load or show, so it only waits for the tap and
    // hides.
    co_await WaitTap();
    if (self) self->CloseWindow();
}

// Prepares picture, voice and decorations while the body is still hidden, and returns when they
// are ready to be shown.
Routine mbWindow_GachaGetUnit::Setup(bool VoiceCheck) {
    Ref<mbWindow_GachaGetUnit> self(this);
    // Blocks OnClick until WaitTap allows it again, so taps made during loading are not counted.
    m_okTap = false;
    m_VoiceID = -1;
    auto* image = m_Image.get();
    // The picture lets its unit go while the body is hidden between two reveals: the same unit
    // revealed again is loaded again, though it is no new arrival and gets no voice.
    if (image && m_ShownUnit == m_UnitParam.unit_id && !image->IsLoadOK()) image->setUnit(m_ShownUnit, true);
    // The same unit drawn twice in a row skips this block, so m_VoiceID stays -1 and the second
    // reveal has no greeting. A different unit is greeted only if it is new or the caller asked
    // for the voice.
    if (image && m_ShownUnit != m_UnitParam.unit_id) {
        m_ShownUnit = m_UnitParam.unit_id;
        image->setUnit(m_UnitParam.unit_id, true);
        if (m_isNew || VoiceCheck) {
            m_VoiceID = static_cast<int>(m_UnitParam.unit_id);
            Sys::cVoice::Preload(m_VoiceID, Sys::eVoiceKind::Gacha);
            // Used up here, so that running Execute again without SetUnitParam does not treat the
            // unit as new.
            m_isNew = false;
        }
    }
    // The wait holds its own Ref to the picture and not the panel's this pointer, which may be
    // gone by then. It also ends when the picture itself is destroyed, so the routine cannot hang
    // on it.
    Ref<::mbUI_HomeUnitImage> picture = m_Image;
    co_await until([picture] { return !picture || picture->IsLoadOK(); });
    if (!self) co_return;
    // The preload is awaited only if one was requested above; PlayVoice can then start the voice
    // without a loading gap.
    if (self->m_VoiceID > 0) co_await until([] { return Sys::cVoice::IsDonePreload(); });
    if (!self) co_return;
    if (auto* tint = self->m_MaterialCol.get()) tint->_attributeID = self->m_UnitParam.element;
    int rarity = static_cast<int>(self->m_UnitParam.rarity);
    int element = static_cast<int>(self->m_UnitParam.element);
    // A rarity above the number of authored titles falls back to the last one. With rarity 7 and 6
    // titles, t is 6 and the object at index 5 is lit. The rarity effects are limited in the same
    // way by their own count.
    int t = std::min(rarity, static_cast<int>(self->m_RareTitle.size()));
    int e = std::min(rarity, static_cast<int>(self->m_RareEff.size()));
    for (size_t i = 0; i < self->m_RareTitle.size(); ++i)
        if (auto* o = self->m_RareTitle[i].get()) o->setActive(static_cast<int>(i) + 1 == t);
    // Stars add up, unlike titles and effects, where one object stands for the rarity: rarity 3
    // lights indices 0, 1 and 2.
    for (size_t i = 0; i < self->m_RareStar.size(); ++i)
        if (auto* o = self->m_RareStar[i].get()) o->setActive(rarity >= static_cast<int>(i) + 1);
    for (size_t i = 0; i < self->m_RareEff.size(); ++i)
        if (auto* o = self->m_RareEff[i].get()) o->setActive(static_cast<int>(i) + 1 == e);
    // Elements count from 1 and are not limited to the list, so an element with no object of its
    // own leaves all of them off.
    for (size_t i = 0; i < self->m_ElementEff.size(); ++i)
        if (auto* o = self->m_ElementEff[i].get()) o->setActive(static_cast<int>(i) + 1 == element);
}

// Maps a rarity to its reveal sound. Rarities 6 and 7 share one, and a value outside 1 to 7 gives
// -1, which PlaySe treats as silence.
int mbWindow_GachaGetUnit::seOfRarity(int rarity) {
    switch (rarity) {
        case 1:
            return static_cast<int>(Sys::eSeId::UI_GACHA_rare_01);
        case 2:
            return static_cast<int>(Sys::eSeId::UI_GACHA_rare_02);
        case 3:
            return static_cast<int>(Sys::eSeId::UI_GACHA_rare_03);
        case 4:
            return static_cast<int>(Sys::eSeId::UI_GACHA_rare_04);
        case 5:
            return static_cast<int>(Sys::eSeId::UI_GACHA_rare_05);
        case 6:
        case 7:
            return static_cast<int>(Sys::eSeId::UI_GACHA_rare_06);
        default:
            return -1;
    }
}

void mbWindow_GachaGetUnit::PlaySe() {
    int se = seOfRarity(static_cast<int>(m_UnitParam.rarity));
    if (se > 0) Sys::cSe::Play(static_cast<Sys::eSeId>(se), false);
}

void mbWindow_GachaGetUnit::ShowUnit() {
    if (auto* body = m_DirectBody.get()) body->setActive(true);
    if (auto* effect = m_DirectEff.get()) effect->setActive(true);
}

// Hides the unit but keeps the panel and m_ShownUnit for the next reveal.
void mbWindow_GachaGetUnit::CloseWindow() {
    if (auto* body = m_DirectBody.get()) body->setActive(false);
    if (auto* effect = m_DirectEff.get()) effect->setActive(false);
}

// A negative id means no voice and returns without the delay. Other voices are stopped only after
// the wait, directly before the new one, so they are cut off no earlier than needed. No member is
// read after the wait, so no self reference is held.
Routine mbWindow_GachaGetUnit::PlayVoice(int VoiceID) {
    if (VoiceID < 0) co_return;
    co_await seconds(HELLO_WAIT);
    Sys::cVoice::StopAll();
    Sys::cVoice::Play(VoiceID, Sys::eVoiceKind::Gacha);
}

// Starts the fade from zero, opens the panel for taps and then advances the fade once a frame
// until OnClick sets IsTapped. The timer keeps running after the fade is complete, because OnClick
// reads it too.
Routine mbWindow_GachaGetUnit::WaitTap() {
    Ref<mbWindow_GachaGetUnit> self(this);
    m_fadeTime = 0;
    setalpha();
    m_okTap = true;
    while (self && !self->IsTapped) {
        co_await nextFrame();
        if (!self) co_return;
        self->m_fadeTime += gacha_frameTime();
        self->setalpha();
    }
}

void mbWindow_GachaGetUnit::setalpha() {
    float fraction = 0;
    if (m_AlphaAnimeTime <= 0)
        fraction = 1;
    else if (m_fadeTime > 0)
        fraction = std::min(m_fadeTime / m_AlphaAnimeTime, 1.0f);
    if (auto* group = m_AlphaTarget.get()) group->setAlpha(0.5f * fraction);
}

// Accepts a tap only after WaitTap has run for a full second, whatever the length of the fade, so
// a quick series of taps does not skip past a unit before it is seen.
void mbWindow_GachaGetUnit::OnClick() {
    if (m_okTap && m_fadeTime >= 1.0f) IsTapped = true;
}

}  // namespace Braxo::View

namespace Braxo::UI {

// ---- result card

void mbUI_GachaUnit::describe(Type<mbUI_GachaUnit>& type) {
    type.field("MaxRare", &mbUI_GachaUnit::MaxRare);
    type.link("m_unitImage", &mbUI_GachaUnit::m_unitImage);
    type.field("m_unitLevel", &mbUI_GachaUnit::m_unitLevel);
    type.link("m_unitLevelText", &mbUI_GachaUnit::m_unitLevelText);
    type.field("m_unitLevelMax", &mbUI_GachaUnit::m_unitLevelMax);
    type.link("m_unitLevelMaxText", &mbUI_GachaUnit::m_unitLevelMaxText);
    type.link("m_unitClass", &mbUI_GachaUnit::m_unitClass);
    type.link("m_unitElement", &mbUI_GachaUnit::m_unitElement);
    type.field("m_unitRarity", &mbUI_GachaUnit::m_unitRarity);
    type.link("m_OverRare", &mbUI_GachaUnit::m_OverRare);
    type.link("m_TxtRare", &mbUI_GachaUnit::m_TxtRare);
    type.link("m_IsNew", &mbUI_GachaUnit::m_IsNew);
    type.method("OnClick", &mbUI_GachaUnit::OnClick);
}

// Keeps its own copy of the unit for the click and the icon retry, both of which come after this
// call has returned.
void mbUI_GachaUnit::SetParam(Ref<View::mbWindow_GachaResult> parent, const Network::cUnitData& unit,
                              bool isNew) {
    m_parentwindow = std::move(parent);
    m_unitdata = std::make_shared<Network::cUnitData>(unit);
    apply(isNew);
}

// The card is made inactive by the result window, so it is switched on here, just before its parts
// are filled.
void mbUI_GachaUnit::apply(bool isNew) {
    if (!m_unitdata) return;
    gameObject().setActive(true);
    SetImage(m_unitdata->unit_id);
    SetLevel(m_unitdata->level);
    SetLevelMax(m_unitdata->level);
    SetClass();
    SetElement();
    SetRarity(static_cast<int>(m_unitdata->rarity));
    SetIsNew(isNew);
}

// A negative id stands for the unit the card already holds, which is how onUpdate repeats the
// call.
void mbUI_GachaUnit::SetImage(int64_t unitId) {
    int64_t id = unitId < 0 && m_unitdata ? m_unitdata->unit_id : unitId;
    auto* image = m_unitImage.get();
    if (!image) return;
    if (Common::cUnitIcon::IsDownloaded()) {
        image->setMaterial(Common::cUnitIcon::GetMaterial(static_cast<int>(id)));
        image->setSprite(Common::cUnitIcon::GetSprite(static_cast<int>(id)));
        m_retry = false;
    } else if (!m_retry) {
        // The icons are requested once. From then on m_retry makes onUpdate call SetImage every
        // frame, which does nothing until the download is complete and then sets the picture and
        // clears the flag.
        Common::cUnitIcon::Download();
        m_retry = true;
    }
}

void mbUI_GachaUnit::onUpdate() {
    if (m_retry) SetImage(-1);
}

// Spreads the decimal digits over the pictures from the first one on and hides the rest. Level 45
// on three pictures shows 4 and 5 and switches the third off.
void mbUI_GachaUnit::_SetLevel(const std::vector<Ref<Picture>>& digits, int level) {
    std::string d = std::to_string(level);
    for (size_t k = 0; k < digits.size(); ++k) {
        auto* image = digits[k].get();
        if (!image) continue;
        if (k < d.size()) {
            Common::cIconManager::GetUnitLevelIcon(image, d[k] - '0');
            image->gameObject().setActive(true);
        } else {
            image->gameObject().setActive(false);
        }
    }
}

void mbUI_GachaUnit::SetLevel(int level) {
    if (auto* t = m_unitLevelText.get()) t->setText(std::to_string(level));
    _SetLevel(m_unitLevel, level);
}

void mbUI_GachaUnit::SetLevelMax(int level) {
    if (auto* t = m_unitLevelMaxText.get()) t->setText(std::to_string(level));
    _SetLevel(m_unitLevelMax, level);
}

void mbUI_GachaUnit::SetClass() {
    if (auto* image = m_unitClass.get(); image && m_unitdata)
        Common::cIconManager::GetUnitClassIcon(image, m_unitdata->class_);
}

void mbUI_GachaUnit::SetElement() {
    if (auto* image = m_unitElement.get(); image && m_unitdata)
        Common::cIconManager::GetElementIcon(image, m_unitdata->element);
}

// Shows stars below MaxRare and a number from MaxRare upwards, never both. If MaxRare is 6, rarity
// 4 lights the first four stars, while rarity 6 hides the stars and shows the text 6 with the
// marker. A card without star pictures returns early and leaves the number and the marker
// untouched.
void mbUI_GachaUnit::SetRarity(int r) {
    if (m_unitRarity.empty()) return;
    bool number = r >= static_cast<int>(MaxRare);
    for (size_t i = 0; i < m_unitRarity.size(); ++i)
        if (auto* star = m_unitRarity[i].get())
            star->gameObject().setActive(!number && static_cast<int>(i) < r);
    if (auto* t = m_TxtRare.get()) {
        if (number) t->setText(std::to_string(r));
        t->gameObject().setActive(number);
    }
    if (auto* marker = m_OverRare.get()) marker->gameObject().setActive(number);
}

void mbUI_GachaUnit::SetIsNew(bool isNew) {
    if (auto* mark = m_IsNew.get()) mark->setActive(isNew);
}

// The card learns its position from the name of the slot it was placed under, so slot names must
// begin with a number. stoi throws on other names, and the tap is then ignored.
void mbUI_GachaUnit::OnClick() {
    auto* parent = m_parentwindow.get();
    if (!parent || !m_unitdata) return;
    auto* slot = gameObject().transform().parent();
    if (!slot) return;
    int number = 0;
    try {
        number = std::stoi(slot->gameObject().name());
    } catch (...) {
        return;
    }
    // The number is handed over first, because OnClickDetail starts the routine that passes a
    // selected number on to the detail page.
    parent->SetClickNumber(number);
    parent->OnClickDetail(*m_unitdata);
}

}  // namespace Braxo::UI

namespace Braxo::View {

// ---- multi-draw result

void mbWindow_GachaResult::describe(Type<mbWindow_GachaResult>& type) {
    type.link("m_Body", &mbWindow_GachaResult::m_Body);
    type.field("m_ResultM", &mbWindow_GachaResult::m_ResultM);
    type.link("m_CardTemplate", &mbWindow_GachaResult::m_CardTemplate).required();
    type.method("OnClick_Close", &mbWindow_GachaResult::OnClick_Close);
}

// Opens the result window and finishes when Execute has run to its end. If the view or the window
// is absent it returns early, and onOver is not called.
Routine mbWindow_GachaResult::OpenResult(Ref<mbView_Base> view, Ref<GameObject>, int count, dGetUnit getUnit,
                                         dGetNew getNew, dOnOver onOver) {
    if (!view) co_return;
    view->OpenWin("GachaResult", {});
    Ref<mbWindow_GachaResult> window = view->gameObject().getComponentInChildren<mbWindow_GachaResult>(false);
    if (!window) co_return;
    // Execute destroys the window and still has work to do after that, so it runs on the game
    // manager where there is one. The window serves as the runner only without a manager.
    RoutineHandle task;
    if (auto* manager = Sys::mbGameManager::instance())
        task = manager->startRoutine(
            window->Execute(count, std::move(getUnit), std::move(getNew), std::move(onOver)));
    else
        task = window->startRoutine(
            window->Execute(count, std::move(getUnit), std::move(getNew), std::move(onOver)));
    co_await task;
}

// Fills the window, waits for the close button, plays the closing transition, destroys the window
// and then reports through onOver. The callbacks are taken by value because they are needed across
// the waits.
Routine mbWindow_GachaResult::Execute(int count, dGetUnit getUnit, dGetNew getNew, dOnOver onOver) {
    Ref<mbWindow_GachaResult> self(this);
    auto list = std::make_shared<std::vector<Network::cUnitData>>();
    for (int i = 0; i < count; ++i) list->push_back(getUnit(i));
    // The drawn units stay in the session while the window is open, and the list is emptied again
    // at the end.
    gacha_session().gachaResultList = list;
    initUI(count);
    initResult(count, getUnit, getNew);
    m_Result = eResult::None;
    while (self && self->m_Result != eResult::Close) co_await nextFrame();
    if (self) {
        co_await self->termResult();
        if (self) destroy(self->object());
    }
    // Runs even if the window was destroyed from outside, so whoever waits for the end of the draw
    // is told in either case. From here on nothing belonging to the window is touched.
    if (onOver) onOver();
    // Puts in a new empty list, not a null pointer, so the session still holds a list that can be
    // read.
    gacha_session().gachaResultList = std::make_shared<std::vector<Network::cUnitData>>();
}

// Makes one card per slot, as many as the smaller of count and the number of slots. It works once
// per window, since an m_ResultUnit that is already filled ends it at the start.
void mbWindow_GachaResult::initUI(int count) {
    if (!m_ResultUnit.empty() || !m_CardTemplate) return;
    for (int i = 0; i < count && static_cast<size_t>(i) < m_ResultM.size(); ++i) {
        auto* slot = m_ResultM[static_cast<size_t>(i)].get();
        if (!slot) {
            m_ResultUnit.emplace_back();  // keeps card i beside slot i
            continue;
        }
        Ref<GameObject> card = instantiate(*m_CardTemplate, &slot->transform());
        card->setName(m_CardTemplate->name());
        // The local transform is reset so that the card sits exactly on its slot, whatever offset
        // the template was authored with.
        card->transform().setLocalPosition({0, 0, 0});
        card->transform().setLocalScale({1, 1, 1});
        card->transform().setLocalRotation(Quaternion::identity());
        // Stays hidden until SetParam has a unit for it.
        card->setActive(false);
        m_ResultUnit.push_back(card->getComponent<UI::mbUI_GachaUnit>());
    }
}

// Turns on the first count slots and turns off the others. Card and slot share an index, which
// holds because initUI adds an empty entry for a missing slot.
void mbWindow_GachaResult::initResult(int count, const dGetUnit& getUnit, const dGetNew& getNew) {
    Ref<mbWindow_GachaResult> self(this);
    for (size_t i = 0; i < m_ResultM.size(); ++i) {
        auto* slot = m_ResultM[i].get();
        if (!slot) continue;
        bool used = static_cast<int>(i) < count;
        slot->setActive(used);
        if (!used || i >= m_ResultUnit.size()) continue;
        Network::cUnitData unit = getUnit(static_cast<int>(i));
        bool isNew = getNew(static_cast<int>(i));
        if (auto* card = m_ResultUnit[i].get()) card->SetParam(self, unit, isNew);
    }
}

// Clears the cards away, plays the closing transition and returns when it is over.
Routine mbWindow_GachaResult::termResult() {
    Ref<mbWindow_GachaResult> self(this);
    if (!m_ResultUnit.empty())
        for (auto& slot : m_ResultM)
            if (auto* s = slot.get()) s->setActive(false);
    // The flag is shared with the callback so that it exists for as long as either side needs it.
    // Giving Return a completion of its own replaces the default one that destroys the window;
    // Execute does that after this routine.
    auto closed = std::make_shared<bool>(false);
    if (auto* windows = mbWindowController::instance()) windows->setWindowObj(object());
    Return([closed] { *closed = true; });
    while (!*closed) co_await nextFrame();
}

// Only marks the result; the loop in Execute sees it on a later frame and does the closing.
void mbWindow_GachaResult::OnClick_Close() {
    m_Result = eResult::Close;
}

// Without a detail page a tap on a card has no effect. Otherwise the routine is started on the
// game manager if possible, as in OpenResult.
void mbWindow_GachaResult::OnClickDetail(const Network::cUnitData& unit) {
    if (!GachaDetail::available()) return;
    if (auto* manager = Sys::mbGameManager::instance())
        manager->startRoutine(ExecDetail(unit));
    else
        startRoutine(ExecDetail(unit));
}

// Enabling is subject to the detail page being available, so the buttons stay off without it even
// when enable is true.
void mbWindow_GachaResult::ButtonEnable(bool enable) {
    for (auto& slot : m_ResultM)
        if (auto* s = slot.get())
            for (auto& button : s->getComponentsInChildren<Button>(true))
                if (auto* b = button.get()) b->setInteractable(enable && GachaDetail::available());
}

// Plays the body's direction, shows the unit's detail, plays the direction back and hands control
// to the window again. The unit is a copy, since the reference given to OnClickDetail points into
// the card, which may be destroyed during the waits.
Routine mbWindow_GachaResult::ExecDetail(Network::cUnitData unit) {
    Ref<mbWindow_GachaResult> self(this);
    // The buttons go off before the first wait, so that a second card cannot open another detail
    // in the meantime.
    ButtonEnable(false);
    Ref<mbViewDirection> direction = m_Body ? m_Body->getComponent<mbViewDirection>() : nullptr;
    if (direction) {
        direction->startDirection(false, false, true);
        co_await until([direction] { return !direction || !direction->isRunDirection(); });
    }
    if (!self) co_return;
    // Shared with the callback, which may be called after this window is gone. The routine goes on
    // only after the callback has set the flag, not merely when openFromWindow returns.
    auto done = std::make_shared<bool>(false);
    co_await GachaDetail::openFromWindow(self, unit, self->m_SelectNum, [done] { *done = true; });
    co_await until([done] { return *done; });
    if (!self) co_return;
    if (direction) {
        direction->startDirection(true, false, true);
        co_await until([direction] { return !direction || !direction->isRunDirection(); });
    }
    if (!self) co_return;
    self->ButtonEnable(true);
    // The window manager is pointed back at this window, as the detail page may have set another
    // one.
    if (auto* windows = mbWindowController::instance()) windows->setWindowObj(self->object());
}

// An index outside the last draw's result gives a default parameter instead of reading past the
// end.
Network::cGetUnitDirectionParameter mbWindow_GachaResult::getDirectParam(int idx) {
    const auto& result = cGachaManager::instance()->Result();
    if (idx < 0 || static_cast<size_t>(idx) >= result.size()) return {};
    return static_cast<Network::cGetUnitDirectionParameter>(result[static_cast<size_t>(idx)]);
}

// ---- prize list

void mbWindow_GachaUnitList::describe(Type<mbWindow_GachaUnitList>& type) {
    type.link("Title", &mbWindow_GachaUnitList::Title).required();
    type.link("SubTitle", &mbWindow_GachaUnitList::SubTitle);
    type.link("TextUpdate", &mbWindow_GachaUnitList::TextUpdate).required();
    type.link("Template", &mbWindow_GachaUnitList::Template).required();
    type.link("Parent", &mbWindow_GachaUnitList::Parent).required();
    type.method("OnClose", &mbWindow_GachaUnitList::OnClose);
}

// Fills the list right after opening, so the caller gets a window that already has its panels, or
// an empty Ref if it was not found.
Ref<mbWindow_GachaUnitList> mbWindow_GachaUnitList::Open(Ref<mbView_Base> view, int id) {
    if (!view) return {};
    view->OpenWin("GachaUnitList", {});
    Ref<GameObject> window = gacha_currentWindow();
    Ref<mbWindow_GachaUnitList> list = window ? window->getComponent<mbWindow_GachaUnitList>() : nullptr;
    if (auto* l = list.get()) l->Init(id);
    return list;
}

void mbWindow_GachaUnitList::Init(int baseid) {
    auto manager = cGachaManager::instance();
    // Negative ids become 0, and ids above the ticket base are folded onto it. Any such ticket
    // gacha therefore shows the same list, made of the four ticket panels.
    uint32_t base = baseid < 0 ? 0u : static_cast<uint32_t>(baseid);
    if (base > cGachaManager::TICKETGACHABASE) base = cGachaManager::TICKETGACHABASE;
    // Starts at the smallest date, so the first prize date replaces it; what remains is the newest
    // date over all the panels.
    DateTime latest = DateTime::minValue();
    std::vector<uint32_t> ids;
    if (base == cGachaManager::TICKETGACHABASE)
        ids = {4001, 4002, 4003, 4004};
    else
        ids = {base};
    const auto& prizes = manager->GachaListbyID();
    for (uint32_t id : ids) {
        auto found = prizes.find(id);
        // A gacha without prizes ends the list before its panel is made; the title and the date
        // then keep what the template shows.
        if (found == prizes.end()) return;
        // Without a template or parent the panels are left out, but the date and the title below
        // are still written.
        if (!Template || !Parent) break;
        Ref<GameObject> copy = instantiate(*Template, &Parent->transform());
        copy->setActive(true);
        // Setting the id also builds the panel's contents, so no further call is needed.
        if (auto panel = copy->getComponentInChildren<mbUI_GachaUnitList>(true)) panel->setGachaID(id);
        for (const auto& item : found->second)
            if (item.gacha_id == id) latest = std::max(latest, item.ModifyDate());
    }
    gacha_setText(TextUpdate,
                  format(cLocalize::Get("GachaUnitListDate"), latest.year(), latest.month(), latest.day()));
    gacha_setText(Title, format(cLocalize::Get("GachaUnitListTitle"), Network::cGachaInfo::GetName(base)));
}

void mbWindow_GachaUnitList::onUpdate() {
    if (Input::backDown()) OnClose();
}

void mbWindow_GachaUnitList::OnClose() {
    gacha_closeWindow(*this, m_Closing);
}

void mbUI_GachaUnitList::describe(Type<mbUI_GachaUnitList>& type) {
    type.link("SubTitle", &mbUI_GachaUnitList::SubTitle);
    type.link("RarityStar", &mbUI_GachaUnitList::RarityStar).required();
    type.link("RarityRate", &mbUI_GachaUnitList::RarityRate).required();
    type.field("RarityStars", &mbUI_GachaUnitList::RarityStars);
    type.field("RarityStarParents", &mbUI_GachaUnitList::RarityStarParents);
    type.link("NameBase", &mbUI_GachaUnitList::NameBase).required();
    type.link("ExplanationTitle", &mbUI_GachaUnitList::ExplanationTitle);
    type.link("Explanation", &mbUI_GachaUnitList::Explanation);
}

void mbUI_GachaUnitList::setGachaID(uint32_t id) {
    m_GachaID = id;
    setup();
}

std::array<float, mbUI_GachaUnitList::TYPECOUNT> mbUI_GachaUnitList::Rates(
    const Network::cGachaInfo& info, const std::array<bool, TYPECOUNT>& filled) {
    std::array<float, TYPECOUNT> rates{};
    const float probability[RARECOUNT] = {info.rarity_probability_1, info.rarity_probability_2,
                                          info.rarity_probability_3, info.rarity_probability_4,
                                          info.rarity_probability_5, info.rarity_probability_6,
                                          info.rarity_probability_7};
    float total = 0;
    for (int r = 0; r < RARECOUNT; ++r)
        if (probability[r] > 0 && filled[static_cast<size_t>(r)]) {
            rates[static_cast<size_t>(r)] = probability[r];
            total += probability[r];
        }
    // Ticket gachas give no remainder to the items, so their item group keeps a rate of 0.
    if (info.gacha_type != eGachaType::Ticket) {
        float p = 100 - total;
        if (p > 0 && filled[ITMIDX]) {
            rates[ITMIDX] = p;
            total += p;
        }
    }
    // If no group has a rate, the total is 0 and the zeros are returned without dividing.
    if (total > 0)
        for (float& rate : rates) rate = rate / total * 100;
    return rates;
}

// Rebuilds the panel for m_GachaID. The texts are blanked first, so an unknown gacha, or one
// without prizes, leaves them empty instead of showing those of the previous id.
void mbUI_GachaUnitList::setup() {
    for (auto& group : m_List) group.clear();
    gacha_setText(RarityStar, "");
    gacha_setText(RarityRate, "");
    auto manager = cGachaManager::instance();
    const auto* catalogue = manager->GachaInfoList();
    if (!catalogue) return;
    const Network::cGachaInfo* info = nullptr;
    for (const auto& entry : *catalogue)
        if (entry.gacha_id == m_GachaID) {
            info = &entry;
            break;
        }
    if (!info || info->gacha_type == eGachaType::None) return;
    auto found = manager->GachaListbyID().find(m_GachaID);
    if (found == manager->GachaListbyID().end()) return;
    // The old lines are destroyed before new ones are made; otherwise a second setGachaID would
    // add to them.
    Clean();
    for (const auto& prize : found->second) {
        const auto& level1 = prize.unit_param.unit_level1_param;
        int rarity = level1 ? static_cast<int>(level1->rarity) : 0;
        // Rarity r goes to group r - 1. Items, units without level 1 data and units with a rarity
        // out of range share the group at ITMIDX, so the index stays within the array.
        if (prize.category == GM::eItemCategory::Unit && level1 && rarity >= 1 && rarity <= RARECOUNT)
            m_List[static_cast<size_t>(rarity - 1)].push_back(prize);
        else
            m_List[ITMIDX].push_back(prize);
    }
    std::array<bool, TYPECOUNT> filled{};
    for (size_t j = 0; j < TYPECOUNT; ++j) filled[j] = !m_List[j].empty();
    std::array<float, TYPECOUNT> rates = Rates(*info, filled);
    std::vector<std::string> stars, rateLines;
    // Goes from the highest rarity down, which is the order of the text. Stars and rates are added
    // in pairs so that their lines stay level: group 2 at 30 percent adds ★★★ to one and 30.0％ to
    // the other.
    for (int j = RARECOUNT - 1; j >= 0; --j) {
        size_t g = static_cast<size_t>(j);
        if (!m_List[g].empty()) {
            makeLines(j);
            std::string line;
            for (int k = 0; k <= j; ++k) line += "★";
            stars.push_back(line);
            rateLines.push_back(format("{0:F1}", rates[g]) + "％");
        }
        // Looks at the lines that were made, not at the prizes, so it must follow makeLines. A
        // group whose lines had no parent to go under stays hidden.
        if (g < RarityStars.size())
            if (auto* block = RarityStars[g].get()) block->setActive(!m_Unit[g].empty());
    }
    if (!m_List[ITMIDX].empty()) {
        makeLines(ITMIDX);
        stars.push_back("アイテム");
        rateLines.push_back(format("{0:F1}", rates[ITMIDX]) + "％");
    }
    if (static_cast<size_t>(ITMIDX) < RarityStars.size())
        if (auto* block = RarityStars[ITMIDX].get()) block->setActive(!m_Unit[ITMIDX].empty());
    gacha_setText(RarityStar, join(stars, "\n"));
    gacha_setText(RarityRate, join(rateLines, "\n"));
    const char* subKey =
        cGachaManager::IsTicket(m_GachaID) ? "GachaUnitListSubTitleTicket" : "GachaUnitListSubTitle";
    gacha_setText(SubTitle, format(cLocalize::Get(subKey), info->Name()));
    if (ExplanationTitle && Explanation) {
        // The id is padded to four digits, so gacha 12 looks up
        // GachaUnitListExplanationTitle_0012.
        std::string titleKey = format("GachaUnitListExplanationTitle_{0:D4}", m_GachaID);
        std::string textKey = format("GachaUnitListExplanation_{0:D4}", m_GachaID);
        std::string title = cLocalize::Get(titleKey), text = cLocalize::Get(textKey);
        // A text equal to its own key counts as absent. Title and body are shown only together; if
        // either is absent, both are hidden.
        bool both = title != titleKey && text != textKey;
        if (both) {
            ExplanationTitle->setText(title);
            Explanation->setText(text);
        }
        ExplanationTitle->gameObject().setActive(both);
        Explanation->gameObject().setActive(both);
    }
}

// Adds one line per prize under the group's parent. If the template or the parent is absent it
// adds none, and setup then hides the group's block.
void mbUI_GachaUnitList::makeLines(int group) {
    size_t g = static_cast<size_t>(group);
    if (!NameBase || g >= RarityStarParents.size() || !RarityStarParents[g]) return;
    for (const auto& prize : m_List[g]) {
        Ref<GameObject> line = instantiate(*NameBase, &RarityStarParents[g]->transform());
        line->setActive(true);
        if (auto text = line->getComponentInChildren<Text>(true)) {
            if (prize.category == GM::eItemCategory::Unit)
                text->setText(cLocalize::GetLongName(static_cast<GM::eUnitId>(prize.item_id)));
            else
                text->setText(cLocalize::GetItemName(prize.category, prize.item_id));
        }
        // Kept so that Clean can destroy the line and setup can tell that the group has something
        // to show.
        m_Unit[g].push_back(line);
    }
}

// Empties the prizes and the lines together, so that the two never describe different gachas.
void mbUI_GachaUnitList::Clean() {
    for (size_t g = 0; g < TYPECOUNT; ++g) {
        m_List[g].clear();
        for (auto& line : m_Unit[g]) destroy(line);
        m_Unit[g].clear();
    }
}

}  // namespace Braxo::View
