/*
 * Keeps a status bar and a menu in step with the session's user record. SetUserInfo takes the
 * record, from the server when a refresh is due, and fill writes it out; after that onUpdate
 * counts the stamina recovery down and fills again when the session's record, gems or coins
 * change. The record is shared with the session, so stamina corrected here is seen there too. Menu
 * taps go through FadeOut to SwicthView, window buttons through SwicthWin. Badges compare the
 * server's dates with locally stored ones, one slot for each menu target.
 */
#include "framework/generic_shortcut.h"

#include <algorithm>

#include "content/icon_manager.h"
#include "content/localize.h"
#include "content/resources.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "core/local_value.h"
#include "core/misc.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/scene/engine.h"
#include "engine/ui/picture.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/digit_row.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/user_records.h"

namespace Braxo::UI {

using View::eView;

void mbUI_GenericShortcutEntry::describe(Type<mbUI_GenericShortcutEntry>& type) {
    type.field("m_UpdateObj", &mbUI_GenericShortcutEntry::m_UpdateObj);
    type.field("m_UpdateAnimator", &mbUI_GenericShortcutEntry::m_UpdateAnimator);
    type.field("m_NextView", &mbUI_GenericShortcutEntry::m_NextView);
}

// The slot indexes the server's shortcut_update_date and both locally stored lists, so these
// numbers must keep their order. Unit's 2 is also written out in onUpdate and LookUnitList and has
// to change with it.
int mbUI_GenericShortcutEntry::slotOf(eView view) {
    switch (view) {
        case eView::Home:
            return 0;
        case eView::Quest:
            return 1;
        case eView::Unit:
            return 2;
        case eView::Shop:
            return 3;
        case eView::NormalGacha:
            return 4;
        case eView::Other:
            return 5;
        default:
            return -1;
    }
}

void mbUI_GenericShortcutEntry::SetUpdateObj() {
    auto* views = View::mbViewController::instance();
    if (!views || !m_UpdateAnimator) return;
    auto& user = Sys::cGlobalValue::instance().userInfo();
    if (user && !user->shortcut_update_date.empty()) {
        m_IsUpdate = false;
        int slot = slotOf(m_NextView);
        if (slot >= 0) m_IsUpdate = CheckUpdateFlag(slot);
        if (m_IsUpdate) {
            if (m_UpdateObj) m_UpdateObj->setActive(true);
            m_UpdateAnimator->setTrigger(views->GetBackView(1) == eView::Title ? "On" : "Loop");
            return;
        }
    }
    PlayOff();
}

// Tells whether slot `num` has news the player has not looked at. A server date later than the
// stored one replaces it and marks the slot unseen; an equal date changes nothing, so a badge once
// seen stays off until a later date arrives. A slot outside either stored list has no news.
bool mbUI_GenericShortcutEntry::CheckUpdateFlag(int num) {
    auto& user = Sys::cGlobalValue::instance().userInfo();
    std::vector<std::string> stored = Sys::cLocalValue::shortcutUpdateTime();
    std::vector<bool> seen = Sys::cLocalValue::isLookShortcut();
    if (num < 0 || static_cast<size_t>(num) >= seen.size() || static_cast<size_t>(num) >= stored.size())
        return false;
    if (user && static_cast<size_t>(num) < user->shortcut_update_date.size()) {
        const std::string& serverText = user->shortcut_update_date[static_cast<size_t>(num)];
        DateTime server = Sys::cMisc::DateTimeParse(serverText, DateTime());
        DateTime device = Sys::cMisc::DateTimeParse(stored[static_cast<size_t>(num)], DateTime());
        if (server > device) {
            stored[static_cast<size_t>(num)] = serverText;
            Sys::cLocalValue::setShortcutUpdateTime(stored);
            seen[static_cast<size_t>(num)] = false;
            Sys::cLocalValue::setIsLookShortcut(seen);
        }
    }
    auto* views = View::mbViewController::instance();
    // Checked after the dates, so news that arrives while the player is already on the target view
    // counts as seen at once.
    if (!seen[static_cast<size_t>(num)] && views && views->GetCurrentView() == m_NextView) {
        seen[static_cast<size_t>(num)] = true;
        Sys::cLocalValue::setIsLookShortcut(seen);
    }
    return !seen[static_cast<size_t>(num)];
}

void mbUI_GenericShortcutEntry::UpdateShortcutUpdateFlag() {
    // Runs every frame from onUpdate, so it looks for news only while the badge is off; a badge
    // already on would otherwise have its animation triggered again each frame.
    if (m_UpdateObj && !m_IsUpdate) SetUpdateObj();
}

void mbUI_GenericShortcutEntry::FadeUpdateObj(bool isIn) {
    if (!m_UpdateObj || !m_IsUpdate) return;
    if (isIn) {
        if (m_UpdateAnimator) m_UpdateAnimator->setTrigger("On");
    } else {
        PlayOff();
    }
}

void mbUI_GenericShortcutEntry::PlayOff() {
    if (!m_IsUpdate) return;
    // The off animation needs a running routine, which an inactive entry cannot give it; there the
    // badge is hidden at once.
    if (isActiveAndEnabled())
        startRoutine(offAction());
    else if (m_UpdateObj)
        m_UpdateObj->setActive(false);
}

Routine mbUI_GenericShortcutEntry::offAction() {
    if (m_UpdateAnimator) {
        m_UpdateAnimator->setTrigger("Push");
        // Leaves the animator a frame to take up the trigger. The time read before that could
        // still be that of the previous state, and a finished one would end the wait before "Push"
        // has played.
        co_await nextFrame();
        while (m_UpdateAnimator && m_UpdateAnimator->normalizedTime() < 1) co_await nextFrame();
    }
    if (m_UpdateObj) m_UpdateObj->setActive(false);
}

}  // namespace Braxo::UI

namespace Braxo::View {

bool mbGenericShortcut::m_EnbableViewChange = true;
bool mbGenericShortcut::m_IsLookUnitList = false;

namespace {

std::function<void(const Ref<GameObject>&)>& gemShopRun() {
    // Built on first use, so setGemShopRun may be called at any point of start-up, even from
    // another file's static initialisation. It stays empty until then, and hasGemShopRun returns
    // false.
    static std::function<void(const Ref<GameObject>&)> run;
    return run;
}

}  // namespace

void mbGenericShortcut::describe(Type<mbGenericShortcut>& type) {
    type.field("m_WindowsObj", &mbGenericShortcut::m_WindowsObj);
    type.field("m_LevelObj", &mbGenericShortcut::m_LevelObj);
    type.field("m_TopObj", &mbGenericShortcut::m_TopObj);
    type.field("m_BottomObj", &mbGenericShortcut::m_BottomObj);
    type.field("m_ExpGauge", &mbGenericShortcut::m_ExpGauge);
    type.field("m_StaminaGauge", &mbGenericShortcut::m_StaminaGauge);
    type.field("m_UserLevel", &mbGenericShortcut::m_UserLevel);
    type.field("m_BottomFilter", &mbGenericShortcut::m_BottomFilter);
    type.field("m_BottomButtons", &mbGenericShortcut::m_BottomButtons);
    type.method("OnClick_Home", &mbGenericShortcut::OnClick_Home);
    type.method("OnClick_Unit", &mbGenericShortcut::OnClick_Unit);
    type.method("OnClick_Quest", &mbGenericShortcut::OnClick_Quest);
    type.method("OnClick_Shop", &mbGenericShortcut::OnClick_Shop);
    type.method("OnClick_Gacha", &mbGenericShortcut::OnClick_Gacha);
    type.method("OnClick_Other", &mbGenericShortcut::OnClick_Other);
    type.method("OnClick_RecoveryStamina", &mbGenericShortcut::OnClick_RecoveryStamina);
    type.method("OnClick_PurchaseGem", &mbGenericShortcut::OnClick_PurchaseGem);
}

void mbGenericShortcut::onStart() {
    m_userInfoRoutine = startRoutine(SetUserInfo());
    // The names of the view's own children are kept so that SwicthWin can tell a panel belonging
    // to the view from a window opened over it.
    m_Objs.clear();
    if (auto* views = mbViewController::instance())
        if (auto view = views->GetCurrentViewBase()) {
            auto& t = view->transform();
            for (size_t i = 0; i < t.childCount(); ++i) m_Objs.push_back(t.child(i).gameObject().name());
        }
    transform().setAsLastSibling();
    m_Update = false;
    m_isGetUserInfo = false;
    m_started = true;
}

void mbGenericShortcut::onEnable() {
    if (!m_started) return;
    if (m_BottomObj && m_BottomObj->activeSelf())
        for (auto& button : m_BottomButtons)
            if (auto* b = button.get()) b->SetUpdateObj();
}

// Waits for a logged-in user, then fills the bar from the session's record. The server is asked
// first only when m_Update is set, as onUpdate does after a result screen.
Routine mbGenericShortcut::SetUserInfo() {
    auto& session = Sys::cGlobalValue::instance();
    while (session.userId() == 0) co_await nextFrame();
    if (m_Update) {
        // Cleared before the request, since a reply to an earlier one, such as the countdown's,
        // may have left it set and would end the wait below too early.
        m_isGetUserInfo = false;
        Network::cNetworkListenerManager::getUserInfo(this);
        while (!m_isGetUserInfo) co_await nextFrame();
    }
    m_UserInfo = session.userInfo();
    fill();
}

void mbGenericShortcut::UpdateUserInfo(bool isUpdate) {
    if (!gameObject().activeInHierarchy()) return;
    if (isUpdate) {
        // While the record is null, fill, countdown and followSession all return early, so the bar
        // keeps its last texts until the new load ends. The old routine is stopped first so that
        // two never wait on the same reply. Whether the server is asked depends on m_Update, not
        // on `isUpdate`.
        m_UserInfo = nullptr;
        m_userInfoRoutine.stop();
        m_userInfoRoutine = startRoutine(SetUserInfo());
        return;
    }
    m_UserInfo = Sys::cGlobalValue::instance().userInfo();
}

void mbGenericShortcut::UpdateCGvUserInfo() {
    m_UserInfo = Sys::cGlobalValue::instance().userInfo();
    fill();
}

void mbGenericShortcut::onSuccessGetUserInfo(Network::cReply<Network::cUserInfo> response) {
    // An empty reply leaves the session's record as it was, but the flag below is still set, so a
    // waiting SetUserInfo goes on with the old record.
    if (response) Sys::cGlobalValue::instance().setUserInfo(response);
    m_UserInfo = Sys::cGlobalValue::instance().userInfo();
    m_isGetUserInfo = true;
    // The countdown asks the server whenever a point is due: what the server counted (by its own
    // clock, with what was spent or drunk meanwhile) is shown, not the bar's own guess.
    if (m_started) fill();
}

void mbGenericShortcut::onFailedGetUserInfo(int errorCode) {
    Sys::cDebug::LogError("faield getUserInfo\n" + Network::cErrorCode::GetErrorInfo(errorCode));
}

int64_t mbGenericShortcut::expectedStamina(int64_t staminaMax, int64_t recoverTime) {
    // Every started 180 seconds stands for one missing point. With a maximum of 50 and 400 seconds
    // left, 400 / 180 is 2, so 50 - 2 - 1 gives 47. At exact multiples the result is one point low
    // (360 also gives 47), and at 0 it is the maximum less one, so callers use it only to raise
    // the stamina.
    return staminaMax - recoverTime / User_Stamina_Recover_Time - 1;
}

std::string mbGenericShortcut::recoveryText(int64_t recoverTime, bool padded) {
    // Nothing left to recover: the stamina is full, and a countdown of zeros would read as stuck.
    if (recoverTime < 1) return GM::cLocalize::Get("RecoveryStaminaFull");
    int64_t t = recoverTime;
    // 3725 seconds leave 125 to the next point, shown as 2 minutes and 5 seconds, while the time
    // to full is 1 hour, 2 minutes and 5 seconds.
    int64_t toNext = t % User_Stamina_Recover_Time;
    int64_t h = t / 3600, m = (t / 60) % 60, s = t % 60;
    std::string fmt = GM::cLocalize::Get("RecoveryStaminaTime");
    if (padded)
        return format(fmt, toNext / 60, toNext % 60, format("{0:D2}", h), format("{0:D2}", m),
                      format("{0:D2}", s));
    return format(fmt, toNext / 60, toNext % 60, h, m, s);
}

void mbGenericShortcut::fillStamina() {
    if (!m_UserInfo) return;
    auto& stamina = m_UserInfo->stamina_info;
    if (m_Stamina) {
        m_Stamina->setText(std::to_string(stamina.stamina));
        m_Stamina->setColor(stamina.stamina > stamina.stamina_max ? STAMINA_OVER_COLOR : Color::white());
    }
    // The maximum is tested first so that the gauge is not set from a rate with nothing to divide
    // by; it then keeps its last value.
    if (m_StaminaGauge && stamina.stamina_max > 0) m_StaminaGauge->setValue(stamina.getStaminaRate());
}

void mbGenericShortcut::fill() {
    if (!m_UserInfo) return;
    // countdown measures elapsed time from here, so the recovery time of the record just taken is
    // not shortened by seconds that passed before it.
    m_UpdateTime = DateTime::now();
    auto& user = *m_UserInfo;
    auto& stamina = user.stamina_info;
    // followSession compares these two with the session each frame; without them it could not tell
    // that gems or coins have changed.
    m_FilledGem = Sys::cGlobalValue::instance().gem();
    m_FilledCoin = user.coin;
    // Hidden texts too: a top bar hidden while a screen spends (the gacha's pages) shows the new
    // values when it comes back.
    if (m_TopObj) {
        for (auto& text : m_TopObj->getComponentsInChildren<Text>(true)) {
            const std::string& full = text->gameObject().name();
            if (full.size() <= 5) continue;
            // The texts are found by object name: the first five characters are skipped and the
            // rest selects the value. Renaming such an object stops its text from being filled.
            std::string_view name = std::string_view(full).substr(5);
            if (name == "UserName") {
                text->setText(user.name);
            } else if (name == "Coin") {
                text->setText(std::to_string(user.coin));
            } else if (name == "Gem") {
                text->setText(std::to_string(Sys::cGlobalValue::instance().gem()));
            } else if (name == "Exp") {
                text->setText(user.next_level_exp < 0 ? std::string("---")
                                                      : format("{0}", user.next_level_exp - user.exp));
            } else if (name == "Stamina") {
                int64_t e = expectedStamina(stamina.stamina_max, stamina.recover_time);
                // Only ever raises the stamina, and never for a player at or over the maximum. The
                // number itself is written by fillStamina at the end, through the reference kept
                // here.
                if (stamina.stamina < stamina.stamina_max && stamina.stamina < e) stamina.stamina = e;
                m_Stamina = text;
            } else if (name == "StaminaMax") {
                text->setText(std::to_string(stamina.stamina_max));
            } else if (name == "RecoveryTime") {
                if (stamina.recover_time < 1) stamina.recover_time = 0;
                text->setText(recoveryText(stamina.recover_time, true));
                m_StaminaHealTime = text;
            }
        }
    }
    // The level without leading zeros: units in the last image, hundreds in the first.
    std::vector<int> digits = cDigitRow::Places(std::clamp(user.level, 0, 999), 3);
    for (size_t i = 0; i < m_UserLevel.size() && i < digits.size(); ++i) {
        auto* image = m_UserLevel[i].get();
        if (!image) continue;
        image->gameObject().setActive(digits[i] >= 0);
        if (digits[i] >= 0) Common::cIconManager::GetUserLevelIcon(image, digits[i]);
    }
    if (m_ExpGauge) {
        int64_t span = user.next_level_exp - user.current_level_exp;
        // With the level starting at 100, the next at 300 and 150 earned, the gauge stands at 50 /
        // 200 = 0.25. A negative next_level_exp, shown as "---" above, makes the span negative and
        // the gauge full.
        m_ExpGauge->setValue(span > 0 ? static_cast<float>(user.exp - user.current_level_exp) /
                                            static_cast<float>(span)
                                      : 1.0f);
    }
    fillStamina();
}

// Takes the whole seconds since the last step off the recovery time and raises the stamina when a
// point falls due. Nothing runs at or over the maximum.
void mbGenericShortcut::countdown() {
    if (!m_UserInfo || m_UserInfo->stamina_info.stamina >= m_UserInfo->stamina_info.stamina_max) return;
    m_UserInfo = Sys::cGlobalValue::instance().userInfo();
    if (!m_UserInfo) return;
    auto& stamina = m_UserInfo->stamina_info;
    DateTime now = DateTime::now();
    TimeSpan elapsed = now - m_UpdateTime;
    if (elapsed.totalSeconds() < 1) return;
    auto s = static_cast<int64_t>(elapsed.totalSeconds());
    if (stamina.recover_time > s) {
        stamina.recover_time -= s;
    } else {
        // The time is up, so the stamina goes to the maximum. That ends the countdown from the
        // next frame on, and because the expected value below is then one less, no second request
        // is sent in this step.
        stamina.recover_time = 0;
        Network::cNetworkListenerManager::getUserInfo(this);
        stamina.stamina = stamina.stamina_max;
        fillStamina();
    }
    m_UpdateTime = now;
    if (m_StaminaHealTime) m_StaminaHealTime->setText(recoveryText(stamina.recover_time, false));
    // With a maximum of 50 and a stamina of 46, 540 seconds left still give 46, and 539 give 47:
    // the point is shown and the server asked. After a long pause several points can be added in
    // one step.
    int64_t e = expectedStamina(stamina.stamina_max, stamina.recover_time);
    if (stamina.stamina < e) {
        Network::cNetworkListenerManager::getUserInfo(this);
        stamina.stamina = e;
        fillStamina();
    }
}

// Gems and coins spent or earned, or a user record arrived since the last fill, whoever asked for
// it: the bar shows what the session holds now.
void mbGenericShortcut::followSession() {
    if (!m_started || !m_UserInfo) return;
    auto& session = Sys::cGlobalValue::instance();
    const auto& user = session.userInfo();
    // Records are compared by identity, so a new one triggers a fill even with equal values. Gems
    // are compared apart because they are read from the session, not from the record.
    if (!user || (user == m_UserInfo && session.gem() == m_FilledGem && user->coin == m_FilledCoin)) return;
    m_UserInfo = user;
    fill();
}

void mbGenericShortcut::onUpdate() {
    countdown();
    followSession();
    if (m_BottomObj && m_BottomObj->activeSelf())
        for (auto& button : m_BottomButtons)
            if (auto* b = button.get()) b->UpdateShortcutUpdateFlag();
    // The flag is static because LookUnitList has no bar at hand; the running bar picks it up
    // here, has the Unit button check its badge again, and clears it.
    if (m_IsLookUnitList) {
        if (m_BottomButtons.size() > 2)
            if (auto* b = m_BottomButtons[2].get()) b->SetUpdateObj();
        m_IsLookUnitList = false;
    }
    auto* views = mbViewController::instance();
    // m_Update also keeps this to one refresh for each onStart, as the previous view stays the
    // result for as long as this one is shown.
    if (views && views->GetBackView(1) == eView::Result && !m_Update) {
        m_Update = true;
        m_userInfoRoutine.stop();
        m_userInfoRoutine = startRoutine(SetUserInfo());
    }
}

void mbGenericShortcut::OnClick_Home() {
    startRoutine(FadeOut(eView::Home));
}
void mbGenericShortcut::OnClick_Unit() {
    startRoutine(FadeOut(eView::Unit));
}
void mbGenericShortcut::OnClick_Quest() {
    startRoutine(FadeOut(eView::Quest));
}
void mbGenericShortcut::OnClick_Shop() {
    startRoutine(FadeOut(eView::Shop));
}
void mbGenericShortcut::OnClick_Other() {
    startRoutine(FadeOut(eView::Other));
}
void mbGenericShortcut::OnClick_Gacha() {
    auto* views = mbViewController::instance();
    // FadeOut ignores a tap on the view already shown, so the gacha view is sent a message
    // instead.
    if (views && views->GetCurrentView() == eView::NormalGacha) {
        // The gacha view goes back to its start from its result.
        if (auto view = views->GetCurrentViewBase()) view->gameObject().sendMessage("BackFromShortCut");
        return;
    }
    startRoutine(FadeOut(eView::NormalGacha));
}

Routine mbGenericShortcut::FadeOut(eView nextView) {
    auto* views = mbViewController::instance();
    if (!views || !m_EnbableViewChange || nextView == views->GetCurrentView() || views->isRunDirection())
        co_return;
    // Input is turned off before the waits, so that no second tap can start another change while
    // this one is pending. The loop then lets loading, unloading and any frame longer than 0.3
    // seconds pass, so that the closing animation does not begin during a stall.
    Sys::cEventSystemManager::Instance().setEnableEventSystem(false);
    while (Sys::cResources::IsLoading() || Sys::cResources::IsUnloadingAssets() ||
           gameTime().unscaledDeltaTime() > 0.3f)
        co_await nextFrame();
    // Fetched again because the controller may have gone during the wait.
    views = mbViewController::instance();
    if (!views) co_return;
    views->startCloseDirection();
    while (views->isRunDirection()) co_await nextFrame();
    SwicthView(nextView);
}

void mbGenericShortcut::SwicthView(eView view) {
    auto* views = mbViewController::instance();
    auto* windows = mbWindowController::instance();
    if (!views) return;
    // The view already shown is changed to again only while a window is open.
    if (view == views->GetCurrentView() && !(windows && windows->windowObj())) return;
    if (windows) windows->ClearBackWin();
    if (auto current = views->GetCurrentViewBase()) current->setEnableView(true);
    views->Change(view, true, std::string());
}

void mbGenericShortcut::SwicthWin(std::string_view windowName) {
    auto* windows = mbWindowController::instance();
    if (!windows) return;
    if (Ref<GameObject> open = windows->windowObj()) {
        // The open window may be nested, so this climbs through parents whose names start with
        // "WINDOW" to the outermost one. If that is already the wanted window, it stays as it is.
        GameObject* outer = open.get();
        while (Transform* parent = outer->transform().parent()) {
            if (!parent->gameObject().name().starts_with("WINDOW")) break;
            outer = &parent->gameObject();
        }
        if (mbWindowController::windowName(*outer) == windowName) return;
        bool panel = false;
        // A window that is one of the view's own children is left in place; any other is put away
        // before the new one opens.
        for (auto& name : m_Objs) panel = panel || name == outer->name();
        if (!panel) mbWindowController::putAway(Ref<GameObject>(outer));
    }
    windows->OpenWindow(std::string(windowName), m_WindowsObj, &gameObject(), {});
    windows->ClearBackWin();
}

void mbGenericShortcut::OnClick_RecoveryStamina() {
    SwicthWin(WINDOW_RECOVERY_STAMINA);
}

void mbGenericShortcut::OnClick_PurchaseGem() {
    SwicthWin(WINDOW_PURCHASE_GEM);
    // The gem shop's whole life runs, as from its other entries: its set-up alone would leave a
    // window whose buttons do nothing and that cannot be closed.
    auto* windows = mbWindowController::instance();
    Ref<GameObject> window = windows ? windows->windowObj() : Ref<GameObject>();
    const auto& run = gemShopRun();
    if (window && run) run(window);
}

void mbGenericShortcut::setGemShopRun(std::function<void(const Ref<GameObject>& window)> run) {
    gemShopRun() = std::move(run);
}

bool mbGenericShortcut::hasGemShopRun() {
    return static_cast<bool>(gemShopRun());
}

void mbGenericShortcut::ActiveShortcut(bool) {
    // Flips the current state whatever the argument, so two calls cancel each other out.
    gameObject().setActive(!gameObject().activeSelf());
}

void mbGenericShortcut::SetTopItemEnable(bool enable) {
    if (m_TopObj) m_TopObj->setActive(enable);
}

void mbGenericShortcut::SetBottomItemEnable(bool enable) {
    if (m_BottomObj) m_BottomObj->setActive(enable);
}

void mbGenericShortcut::UpdateBottomButton() {
    for (auto& button : m_BottomButtons)
        if (auto* b = button.get()) b->SetUpdateObj();
}

void mbGenericShortcut::SetBottomFilterEnable(bool enable) {
    // Made active before its animation starts. When turning off, only the animation is started and
    // the object is not deactivated here.
    if (enable && m_BottomFilter) m_BottomFilter->setActive(true);
    // Badges go the opposite way to the filter: they fade out as it comes in.
    for (auto& button : m_BottomButtons)
        if (auto* b = button.get()) b->FadeUpdateObj(!enable);
    StartDirectionBottomFilter(enable);
}

void mbGenericShortcut::StartDirectionBottomFilter(bool isIn) {
    if (!m_BottomFilter) return;
    if (auto direction = m_BottomFilter->getComponent<mbViewDirection>())
        direction->startDirection(isIn, true, false);
}

void mbGenericShortcut::LookUnitList() {
    std::vector<bool> seen = Sys::cLocalValue::isLookShortcut();
    // Acts once for each piece of news: after the slot is marked seen, further calls do nothing
    // until CheckUpdateFlag finds a later server date and clears the mark.
    if (seen.size() > 2 && !seen[2]) {
        seen[2] = true;
        Sys::cLocalValue::setIsLookShortcut(seen);
        m_IsLookUnitList = true;
    }
}

}  // namespace Braxo::View
