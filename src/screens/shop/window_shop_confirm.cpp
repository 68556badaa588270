/*
 * Runs the confirmation window for one purchase, pawn sale or lineup update, from opening to the
 * reported answer. execConfirm opens the window and awaits Execute, which fills the screen, polls
 * m_Answer each frame and asks again after a shortage warning. Meanwhile onUpdate pulls the entry
 * from the shop manager's target into m_Info and keeps the held amounts current, and the click
 * handlers write m_Answer. For an entry, checkPossession sets unit price and holdings, checkBuy
 * multiplies by the count and SetCostText shows the total. m_Answer belongs to one window, while
 * m_instance and m_Result are static and shared.
 */
#include "screens/shop/window_shop_confirm.h"

#include "content/localize.h"
#include "content/resources.h"
#include "core/game_manager.h"
#include "core/sound/se.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/window_controller.h"
#include "screens/shop/modal_steps.h"
#include "screens/shop/shop_manager.h"
#include "screens/shop/window_shop_sell.h"
#include "screens/shop/window_shop_shortage.h"
#include "screens/units/unit_info.h"
#include "server/global_value.h"
#include "server/records/accessory_records.h"
#include "server/user_records.h"

namespace Braxo::View {

namespace {

using GM::cLocalize;
using GM::eShopCost;
using Network::cShopInfo;

// Upper bound on the star objects SetInfo switches; entries past the ninth keep the state they
// have.
constexpr size_t kRarityStars = 9;

void setConfirmText(const Ref<Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

void showConfirmPart(const Ref<GameObject>& object, bool on) {
    if (auto* o = object.get()) o->setActive(on);
}

Sys::cGlobalValue& confirmSession() {
    return Sys::cGlobalValue::instance();
}

// Counts as 0 while there is no user record, so a coin price then reads as a shortage.
int64_t heldCoins() {
    const auto& user = confirmSession().userInfo();
    return user ? user->coin : 0;
}

}  // namespace

// OnClickOK, SellItem and the two arrow handlers have no caller in this class; they are reached
// through the names registered here, so a string has to stay the same even if its member is
// renamed.
void mbWindow_ShopConfirm::describe(Type<mbWindow_ShopConfirm>& type) {
    type.field("Mode", &mbWindow_ShopConfirm::Mode);
    type.link("DialogTitle", &mbWindow_ShopConfirm::DialogTitle);
    type.link("PossessionCost", &mbWindow_ShopConfirm::PossessionCost);
    type.link("PossessionGem", &mbWindow_ShopConfirm::PossessionGem);
    type.link("PossessionCoin", &mbWindow_ShopConfirm::PossessionCoin);
    type.link("Title", &mbWindow_ShopConfirm::Title);
    type.link("Information", &mbWindow_ShopConfirm::Information);
    type.link("Information2", &mbWindow_ShopConfirm::Information2);
    type.link("UnitCost", &mbWindow_ShopConfirm::UnitCost);
    type.link("CountTitle", &mbWindow_ShopConfirm::CountTitle);
    type.link("Count", &mbWindow_ShopConfirm::Count);
    type.link("CostTitle", &mbWindow_ShopConfirm::CostTitle);
    type.link("Cost", &mbWindow_ShopConfirm::Cost);
    type.link("PossessionItem", &mbWindow_ShopConfirm::PossessionItem);
    type.link("PossessionItem2", &mbWindow_ShopConfirm::PossessionItem2);
    type.link("PossessionItemNew", &mbWindow_ShopConfirm::PossessionItemNew);
    type.link("Remain", &mbWindow_ShopConfirm::Remain);
    type.field("Bonus", &mbWindow_ShopConfirm::Bonus);
    type.link("DisCount", &mbWindow_ShopConfirm::DisCount);
    type.link("DisCountText", &mbWindow_ShopConfirm::DisCountText);
    type.link("Icon", &mbWindow_ShopConfirm::Icon);
    type.link("UnitList", &mbWindow_ShopConfirm::UnitList);
    type.link("DropMenu", &mbWindow_ShopConfirm::DropMenu);
    type.link("UnitScroll", &mbWindow_ShopConfirm::UnitScroll);
    type.field("SLIDEDIR", &mbWindow_ShopConfirm::SLIDEDIR);
    type.link("UnitLButton", &mbWindow_ShopConfirm::UnitLButton);
    type.link("UnitRButton", &mbWindow_ShopConfirm::UnitRButton);
    type.link("UnitTemp", &mbWindow_ShopConfirm::UnitTemp);
    type.field("CostIconTemp", &mbWindow_ShopConfirm::CostIconTemp);
    type.field("CostIcon", &mbWindow_ShopConfirm::CostIcon);
    type.link("ButtonTitle", &mbWindow_ShopConfirm::ButtonTitle);
    type.link("LifeEffect", &mbWindow_ShopConfirm::LifeEffect);
    type.link("AttacEffect", &mbWindow_ShopConfirm::AttacEffect);
    type.link("PointEffect", &mbWindow_ShopConfirm::PointEffect);
    type.link("LimitInfo", &mbWindow_ShopConfirm::LimitInfo);
    type.field("Rarity", &mbWindow_ShopConfirm::Rarity);
    type.link("SellButton", &mbWindow_ShopConfirm::SellButton);
    type.method("OnClickOK", &mbWindow_ShopConfirm::OnClickOK);
    type.method("OnClickCancel", &mbWindow_ShopConfirm::OnClickCancel);
    type.method("OnChangeCount", &mbWindow_ShopConfirm::OnChangeCount);
    type.method("OnPressLButton", &mbWindow_ShopConfirm::OnPressLButton);
    type.method("OnPressRButton", &mbWindow_ShopConfirm::OnPressRButton);
    type.method("SellItem", &mbWindow_ShopConfirm::SellItem);
}

// execConfirm waits for this assignment after opening the window; without it that wait would not
// end.
void mbWindow_ShopConfirm::onEnable() {
    m_instance = Ref<mbWindow_ShopConfirm>(this);
}

// The listener holds a Ref and tests it on each call, so a scroll event that arrives after the
// window is gone does nothing.
void mbWindow_ShopConfirm::onStart() {
    Init();
    if (auto* strip = UnitScroll.get()) {
        Ref<mbWindow_ShopConfirm> self(this);
        strip->onValueChanged().addListener([self](Vector2 at) {
            if (auto* w = self.get()) w->OnChangeUnitView(at.x, at.y);
        });
    }
}

// ---- the run

Routine mbWindow_ShopConfirm::execConfirm(Ref<mbWindow_Base> parent, dResult func) {
    auto* from = parent.get();
    // A parent that is already gone ends the run without calling func.
    if (!from) co_return;
    // Cleared before opening, so that the wait below ends on the instance onEnable sets and not on
    // one left from an earlier run.
    m_instance = {};
    bool accessory = cShopManager::instance()->IsAccessory();
    from->OpenWindow(accessory ? WINDOW_CONFIRM_PURCHASE_ACC : WINDOW_CONFIRM_PURCHASE, {});
    while (!m_instance) co_await nextFrame();
    // Kept in a local Ref because m_instance is static and may change while this routine waits.
    Ref<mbWindow_ShopConfirm> window = m_instance;
    window->m_ReturnTo = Ref<GameObject>(&from->gameObject());
    co_await startOnGameManager(window->Execute(std::move(func)), window.get());
    m_instance = {};
}

// Cancel and OK leave the loop and are reported; Shortage goes round again. The window can be
// destroyed during a wait, so self is tested afterwards, and in that case funcResult is not
// called.
Routine mbWindow_ShopConfirm::Execute(dResult funcResult) {
    Ref<mbWindow_ShopConfirm> self(this);
    while (!m_instance) co_await nextFrame();
    while (self) {
        // Reset on each pass: the click handlers ignore input and onUpdate does not reload the
        // entry unless m_Answer is None, so after a shortage the window would stay unresponsive
        // without this.
        m_Answer = eResult::None;
        m_Result = eResult::None;
        setUI();
        checkBuy();
        showSellButton();
        while (self && m_Answer == eResult::None) co_await nextFrame();
        if (!self) co_return;
        m_Result = m_Answer;
        if (m_Answer != eResult::Shortage) break;
        Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_tap_general);
        co_await mbWindow_ShopShortage::WarnShortage(Ref<mbWindow_Base>(this), m_ShopCost, m_TotalCost);
    }
    if (!self) co_return;
    m_Result = m_Answer;
    // Runs before closeAndDestroy, so the callback still finds the window in place.
    if (funcResult) funcResult(m_Answer);
    co_await closeAndDestroy(Ref<mbWindow_Base>(self.get()), true, self->m_ReturnTo);
}

// ---- every frame

void mbWindow_ShopConfirm::onUpdate() {
    // The click handlers empty m_Info as they answer. This test keeps it from being refilled from
    // the target until Execute resets m_Answer.
    if (m_Answer == eResult::None) {
        if (!m_Info)
            if (const auto& target = cShopManager::instance()->getTarget()) SetInfo(*target);
        updatePossession();
    }
    // A window opened over this one (the pawn shop) takes the back key for itself.
    if (Input::backDown() && isCurrent()) OnClickCancel();
}

// Without a window controller there is nothing to compare with, and this window counts as current.
bool mbWindow_ShopConfirm::isCurrent() const {
    auto* windows = mbWindowController::instance();
    return !windows || windows->windowObj().get() == &gameObject();
}

// m_GemOld and m_CoinOld start at -1, so the first pass writes even a balance of 0. Later passes
// touch the balance texts only on a change, while the item counts are written on each pass.
void mbWindow_ShopConfirm::updatePossession() {
    int64_t g = confirmSession().gem();
    int64_t c = heldCoins();
    bool gemChanged = g != m_GemOld;
    bool coinChanged = c != m_CoinOld;
    m_GemOld = g;
    m_CoinOld = c;
    if (isPawn() && coinChanged)
        setConfirmText(PossessionCost, std::to_string(c));
    else if (gemChanged)
        setConfirmText(PossessionCost, std::to_string(g));
    if (gemChanged) {
        if (Mode == eMode::UpdateLineup)
            setConfirmText(PossessionGem, format(cLocalize::Get("ShopUILineupConfirmPossession"), g));
        else
            setConfirmText(PossessionGem, std::to_string(g));
    }
    if (coinChanged) setConfirmText(PossessionCoin, std::to_string(c));
    // Coins raised in the pawn shop opened from here count for the purchase at once.
    if ((gemChanged || coinChanged) && m_Info && Mode != eMode::UpdateLineup) {
        // checkPossession goes first because it refreshes m_Possession, which SetCostText compares
        // with the total. The total itself stays, since a new balance changes neither price nor
        // count.
        checkPossession();
        SetCostText();
    }
    // A sale counts down from item_remain, a purchase up from item_possession: with 12 owned and a
    // count of 3, the preview is 9 when selling and 15 when buying. isPawn is true only with
    // m_Info set, so this branch can read it directly.
    if (isPawn()) {
        std::string owned = std::to_string(m_Info->item_remain);
        setConfirmText(PossessionItem, owned);
        setConfirmText(PossessionItem2, owned);
        setConfirmText(PossessionItemNew,
                       format(cLocalize::Get("ShopUIShortagePossession"), m_Info->item_remain - m_Count));
    } else {
        int held = m_Info ? m_Info->item_possession : 0;
        setConfirmText(PossessionItem, std::to_string(held));
        setConfirmText(PossessionItem2, std::to_string(held));
        setConfirmText(PossessionItemNew, format(cLocalize::Get("ShopUIIncreasePossession"), held + m_Count));
    }
}

// ---- filling

void mbWindow_ShopConfirm::SetInfo(const cShopInfo& inf) {
    // Stored first because isPawn, setUI and setIcon read m_Info and not the parameter.
    m_Info = inf;
    bool pawn = isPawn();
    // Star k is lit when the rarity is at least k + 1: rarity 3 lights entries 0, 1 and 2 and
    // turns the later ones off.
    for (size_t k = 0; k < Rarity.size() && k < kRarityStars; ++k)
        showConfirmPart(Rarity[k], static_cast<int>(inf.rarity) >= static_cast<int>(k + 1));
    // A lineup update has no item name, count or limit to show; its lines and total come from
    // setUI.
    if (Mode == eMode::UpdateLineup) {
        m_ShopCost = eShopCost::Gem;
        setIcon();
        return;
    }
    setConfirmText(DialogTitle, cLocalize::Get(pawn ? "ShopUIConfirmTitleSell" : "ShopUIConfirmTitle"));
    setConfirmText(Title, cShopManager::getItemName(inf.item_category, inf.item_id));
    // A gem price of 1 or more makes this a gem purchase, anything lower a coin one. It must be
    // set before setUI, because checkPossession picks price, icon and balance by it.
    m_ShopCost = inf.gem < 1 ? eShopCost::Coin : eShopCost::Gem;
    setUI();
    // setUI has just put the menu on its first choice, so the count starts again at 1 and the
    // total uses the fresh unit cost.
    OnChangeCount(DropMenu ? DropMenu->value() : 0);
    setConfirmText(Information, cShopManager::getItemFlavor(inf.item_category, inf.item_id));
    setConfirmText(UnitCost, std::to_string(m_UnitCost));
    SetCostText();
    // A negative item_remain means no limit and hides the line. In a sale the line is blanked,
    // since item_remain is then the owned amount.
    if (auto* remain = Remain.get()) {
        remain->gameObject().setActive(inf.item_remain >= 0);
        if (inf.item_remain >= 0)
            remain->setText(pawn ? std::string() : format(cLocalize::Get("ShopUIBuyLimit"), inf.item_remain));
    }
    setConfirmText(CountTitle, cLocalize::Get(pawn ? "ShopUISellCount" : "ShopUIBuyCount"));
    setConfirmText(CostTitle, cLocalize::Get(pawn ? "ShopUISellTotal" : "ShopUIBuyTotal"));
    setConfirmText(ButtonTitle, cLocalize::Get(pawn ? "ShopUISellConfirm" : "ShopUIBuyConfirm"));
    // The search runs to the end of the list, so the last entry with this item_id supplies the
    // values. A value of 0 is shown as a dash, and without a match the three texts stay as they
    // were.
    if (pawn)
        if (const auto& list = cShopManager::instance()->AccessoryList()) {
            const Network::cAbleEquipAccessory* found = nullptr;
            for (const auto& accessory : list->accessory_list)
                if (accessory.item_id == inf.item_id) found = &accessory;
            if (found) {
                auto shown = [](int64_t v) { return v == 0 ? std::string("-") : std::to_string(v); };
                setConfirmText(LifeEffect, shown(found->life));
                setConfirmText(AttacEffect, shown(found->attack));
                setConfirmText(PointEffect, shown(static_cast<int64_t>(found->score_point)));
            }
        }
    setIcon();
    showSellButton();
}

void mbWindow_ShopConfirm::setIcon() {
    if (!Icon || !m_Info) return;
    startRoutine(cShopManager::setItemIcon(Icon, m_Info->item_category, m_Info->item_id));
}

// SellItem asks this again when pressed, because the button only reflects the moment
// showSellButton last ran.
bool mbWindow_ShopConfirm::canOpenPawnShop() const {
    return Mode != eMode::UpdateLineup && m_Info && !isPawn() && !mbWindow_ShopSell::m_instance;
}

void mbWindow_ShopConfirm::showSellButton() {
    showConfirmPart(SellButton, canOpenPawnShop());
}

void mbWindow_ShopConfirm::checkPossession() {
    // setUI can run before onUpdate has fetched the entry; in this mode the target is then taken
    // here.
    if (Mode == eMode::Consumpation && !m_Info)
        if (const auto& target = cShopManager::instance()->getTarget()) {
            m_Info = *target;
            m_UnitCost = target->gem;
        }
    if (m_Info) {
        bool gem = m_ShopCost == eShopCost::Gem;
        int32_t price = gem ? m_Info->gem : m_Info->coin;
        size_t at = gem ? 0 : 1;
        for (auto& image : CostIcon)
            if (auto* picture = image.get(); picture && at < CostIconTemp.size())
                picture->setSprite(CostIconTemp[at]);
        // discount is the percentage still to be paid, and the division drops fractions: 300 at 80
        // costs 240, pct is 80 and the badge shows 20. pct comes from the truncated cost, and a
        // price of 0 skips the division by it.
        m_UnitCost = price * m_Info->discount / 100;
        int64_t pct = price == 0 ? 0 : m_UnitCost * 100 / price;
        bool badge = pct != 100 && !isPawn();
        showConfirmPart(DisCount, badge);
        if (badge) setConfirmText(DisCountText, std::to_string(100 - pct));
        m_Possession = gem ? confirmSession().gem() : heldCoins();
    }
    if (Mode == eMode::UpdateLineup) m_Possession = confirmSession().gem();
}

// The first option at or above the limit is replaced by the limit and ends the list: 25 gives 1 to
// 10 and then 25, 7 gives 1 to 7, and 200 gives the options unchanged. The result is never empty,
// which SetCount needs for size() - 1.
std::vector<int> mbWindow_ShopConfirm::countChoices(int limit) {
    std::vector<int> shown;
    for (int v : options) {
        int value = limit > 0 && v >= limit ? limit : v;
        shown.push_back(value);
        if (value == limit) break;
    }
    return shown;
}

void mbWindow_ShopConfirm::setUI() {
    checkPossession();
    if (Mode == eMode::UpdateLineup) {
        m_TotalCost = cShopManager::instance()->lineupCost();
        // A negative cost leaves both lines as they are.
        if (m_TotalCost >= 0) {
            setConfirmText(Information, format(cLocalize::Get("ShopUIConfirmLineup1"), m_TotalCost));
            setConfirmText(Information2, cLocalize::Get("ShopUIConfirmLineup2"));
        }
        setUnitCards();
        return;
    }
    // Taken before the menu is built, since countChoices cuts the list by it. Without an entry the
    // previous limit stays.
    if (m_Info) m_max = m_Info->item_remain;
    if (auto* menu = DropMenu.get()) {
        menu->options().clear();
        std::vector<std::string> texts;
        for (int v : countChoices(m_max)) texts.push_back(std::to_string(v));
        menu->addOptions(texts);
        // Set without notifying, so that refilling the menu does not count as a choice by the
        // player.
        menu->setValueWithoutNotify(0);
        menu->refreshShownValue();
    }
    setUnitCards();
}

void mbWindow_ShopConfirm::setUnitCards() {
    auto* list = UnitList.get();
    if (!list) return;
    // Cards are rebuilt only when there is an entry; while m_Info is empty, as just after a
    // shortage, the old ones stay.
    if (m_Info) {
        Transform& t = list->transform();
        for (size_t i = 0; i < t.childCount(); ++i) destroy(Ref<GameObject>(&t.child(i).gameObject()));
        const auto& units = confirmSession().unitList;
        for (int64_t id : m_Info->units) {
            auto* source = UnitTemp.get();
            if (!source) break;
            Ref<GameObject> card = instantiate(*source, &t, false);
            if (!card) continue;
            for (auto& graphic : card->getComponentsInChildren<Graphic>(true))
                graphic->setRaycastTarget(false);
            // Filled while inactive, so the card appears only once its unit data is in place.
            card->setActive(false);
            if (auto info = card->getComponent<UI::mbUI_UnitInfo>()) {
                info->setUnitParameter(units ? units->getUnitInfo(id) : nullptr);
                info->SetMark(nullptr);
                info->SwitchSortIcon(1);
            }
            card->setActive(true);
        }
    }
    // Up to five cards need no sliding, so the arrows appear from the sixth on.
    bool strip = unitCount() > MAX_VIEWUNIT;
    showConfirmPart(UnitLButton, strip);
    showConfirmPart(UnitRButton, strip);
}

// ---- the count and the total

void mbWindow_ShopConfirm::OnChangeCount(int index) {
    // 0 is read again from the menu, so passing 0 means the current choice. SetCount therefore
    // moves the menu before it calls this.
    if (index == 0 && DropMenu) index = DropMenu->value();
    if (index < 0 || static_cast<size_t>(index) >= options.size()) index = 0;
    // A menu index fits options because countChoices keeps their order and alters only its last
    // entry. With a limit of 25, index 10 gives 30, which the next line cuts to 25.
    m_Count = options[static_cast<size_t>(index)];
    if (m_max > 0 && m_max < m_Count) m_Count = m_max;
    checkBuy();
}

// A lineup update keeps the total that setUI took from lineupCost; otherwise 240 each with a count
// of 3 gives 720.
void mbWindow_ShopConfirm::checkBuy() {
    if (Mode != eMode::UpdateLineup) m_TotalCost = m_UnitCost * m_Count;
    SetCostText();
}

// With a limit of 25, a count of 20 is not among the choices, so the last one, 25, is selected.
// The menu is moved silently and OnChangeCount called once by hand.
void mbWindow_ShopConfirm::SetCount(int count) {
    std::vector<int> shown = countChoices(m_max);
    size_t at = shown.size() - 1;
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == count) {
            at = i;
            break;
        }
    if (auto* menu = DropMenu.get()) {
        menu->setValueWithoutNotify(static_cast<int>(at));
        menu->refreshShownValue();
    }
    OnChangeCount(static_cast<int>(at));
}

void mbWindow_ShopConfirm::SellItem() {
    if (m_Answer != eResult::None || !canOpenPawnShop()) return;
    const std::string listed = std::string("WINDOW_") + WINDOW_SELL_ITEM;
    bool held = false;
    // The template is looked up by name so that it joins the list once. A failed load adds
    // nothing, and the next press tries again.
    for (const auto& entry : m_WindowsObj) held = held || (entry && entry->name() == listed);
    if (!held)
        if (auto prefab = Sys::cResources::Load<GameObject>(SELL_ITEM_TEMPLATE))
            m_WindowsObj.push_back(prefab);
    mbWindow_ShopSell::PawnShopAtWin(Ref<mbWindow_Base>(this));
}

Routine mbWindow_ShopConfirm::CoMove() {
    co_await nextFrame();
}

// ---- the strip of unit cards

void mbWindow_ShopConfirm::OnChangeUnitView(float vec_x, float) {
    const int n = unitCount();
    // Also keeps the divisor below at 1 or more.
    if (n <= MAX_VIEWUNIT) return;
    // a is the scroll distance of one card: 9 units leave 4 hidden, so a is 0.25, and the strip is
    // at Left below 0.25 and at Right above 0.75. Right is tested first, which matters with 6
    // units: a is 1, so any position above 0 is Right.
    const float a = 1.0f / static_cast<float>(n - MAX_VIEWUNIT);
    eUnitView view = vec_x > 1 - a ? eUnitView::Right : vec_x < a ? eUnitView::Left : eUnitView::Center;
    if (view == m_UnitView) return;
    m_UnitView = view;
    // The arrow pointing past the end is hidden. With SLIDEDIR at -1, Left hides the L button and
    // Right hides the R button; a positive SLIDEDIR swaps them.
    const bool forward = SLIDEDIR > 0;
    if (view == eUnitView::Left) {
        showConfirmPart(UnitLButton, forward);
        showConfirmPart(UnitRButton, !forward);
        return;
    }
    const bool center = view == eUnitView::Center;
    showConfirmPart(UnitLButton, !forward || center);
    showConfirmPart(UnitRButton, forward || center);
}

void mbWindow_ShopConfirm::OnPressLButton() {
    if (unitCount() <= MAX_VIEWUNIT) return;
    // With SLIDEDIR at -1 this is -2500 * -1, so +2500, and the R button gives -2500.
    if (auto* strip = UnitScroll.get()) strip->setVelocity({VELOCITY * SLIDEDIR, 0});
}

void mbWindow_ShopConfirm::OnPressRButton() {
    if (unitCount() <= MAX_VIEWUNIT) return;
    if (auto* strip = UnitScroll.get()) strip->setVelocity({-VELOCITY * SLIDEDIR, 0});
}

// Holding exactly the total is enough, the same limit OnClickOK uses, so the text and the answer
// agree. A sale is never short.
void mbWindow_ShopConfirm::SetCostText() {
    bool short_ = !isPawn() && m_Possession < m_TotalCost;
    setConfirmText(
        Cost,
        format(cLocalize::Get(short_ ? "ShopUIShortagePossession" : "ShopUINormalPossession"), m_TotalCost));
}

// ---- answers

void mbWindow_ShopConfirm::OnClickOK() {
    // Only the first answer counts; further taps are ignored until Execute asks again.
    if (m_Answer != eResult::None) return;
    // The pointer leads into m_Info, and isPawn reads it too, so the reset has to come last.
    cShopManager::instance()->setTarget(m_Info ? &*m_Info : nullptr, m_Count);
    m_Answer = isPawn() || m_TotalCost <= m_Possession ? eResult::OK : eResult::Shortage;
    m_Result = m_Answer;
    m_Info.reset();
}

// Unlike OK, this leaves the model's target as it was.
void mbWindow_ShopConfirm::OnClickCancel() {
    if (m_Answer != eResult::None) return;
    m_Answer = eResult::Cancel;
    m_Result = m_Answer;
    m_Info.reset();
}

}  // namespace Braxo::View
