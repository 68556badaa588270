/*
 * Carries an event screen from the choice of a stage to a battle and back, and turns the player
 * out once the event's term is over. Derived screens supply isEventEnd and selectStage; the term
 * checks here end in one dialog, whose closing leads to the quest view. m_returnFromGame is the
 * state that ties the steps together: it is set when the player heads for a battle, and
 * waitStartStage reads it to find the sortie window or reopen the selection. The background fade
 * is switched off and on around the windows, so code that opens or closes one must keep the two in
 * step.
 */
#include "screens/quests/view_select_event_common.h"

#include <array>
#include <string_view>

#include "content/icon_classes.h"
#include "content/localize.h"
#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"
#include "framework/back_button_manager.h"
#include "framework/common_dialog.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/quests/window_quest_sortie.h"
#include "screens/quests/window_rule.h"
#include "screens/quests/window_select_difficulty.h"
#include "server/global_value.h"
#include "server/stage_id_converter.h"

namespace Braxo::View {

namespace {

// The windows on the road from a stage choice to a battle: the sortie window, the server retry, the
// unit detail and the stamina recovery windows. The test is on the start of the name.
constexpr std::array<std::string_view, 4> kSortieRoadWindows = {
    "WINDOW_QuestSortiePreparations", "WINDOW_Retry", "WINDOW_UnitDetail2", "WINDOW_Recover"};

}  // namespace

void mbView_SelectEventCommon::describe(Type<mbView_SelectEventCommon>& type) {
    type.link("m_bgFadeScript", &mbView_SelectEventCommon::m_bgFadeScript);
    type.field("m_eventTypeId", &mbView_SelectEventCommon::m_eventTypeId);
    type.method("OnClick_Back", &mbView_SelectEventCommon::OnClick_Back);
    type.method("OnClick_Rule", &mbView_SelectEventCommon::OnClick_Rule);
}

// lastPage is a zero-based index: 0 means a single page and disables both arrows, while 2 means
// three pages and enables them. A panel without one of the arrows, or an arrow without a Button,
// is passed over.
void mbView_SelectEventCommon::dimArrowsOfOnePage(GameObject* panel, int lastPage) {
    if (!panel) return;
    for (std::string_view side : {"Left", "Right"})
        if (Transform* arrow = panel->transform().find(side))
            if (auto button = arrow->gameObject().getComponent<Button>())
                button->setInteractable(lastPage > 0);
}

// ---------------------------------------------------------------- the term

bool mbView_SelectEventCommon::isEventState() {
    // The test has a side effect: a false result means the dialog has been asked for, so callers
    // should simply stop. checkTerm gives the same answer inverted.
    if (!isEventEnd()) return true;
    openTimeLimitOverDialog();
    return false;
}

bool mbView_SelectEventCommon::checkTerm() {
    return !isEventState();
}

void mbView_SelectEventCommon::openTimeLimitOverDialog() {
    auto* w = windows();
    Ref<GameObject> dialog = GetTargetWin(WINDOW_DIALOG);
    // Several checks can find the event over while the dialog is already up. When it is the
    // current window the call does nothing, so it is not opened twice.
    if (w && dialog && w->windowObj() == dialog) return;
    OpenDialog(GM::cLocalize::Get("Window_TimeLimitOverTitle"),
               GM::cLocalize::Get("Window_TimeLimitOverText"));
}

void mbView_SelectEventCommon::OpenDialog(const std::string& title, const std::string& text) {
    // The back button stays off for as long as the dialog is open, so the dialog's own callback is
    // the way out. The callback turns it on again before it looks at the view, so it is restored
    // even if the view is gone by then.
    Sys::mbBackButtonManager::enableBackButton(false);
    OpenWin(WINDOW_DIALOG, nullptr);
    Ref<mbView_SelectEventCommon> self(this);
    mbWindow_CommonDialog::SetTimeLimitOver(windowObj(), title, text, [self] {
        Sys::mbBackButtonManager::enableBackButton(true);
        if (auto* view = self.get()) view->changeViewFunction();
    });
}

void mbView_SelectEventCommon::changeViewFunction() {
    changeView(eView::Quest, nullptr, false);
    auto* views = mbViewController::instance();
    if (!views) return;
    // Steps back through the views above Home. With Home, Quest and an event view on the stack,
    // from bottom to top, BackView runs for the event view and for Quest, then the loop stops;
    // Home is never stepped back from. The loop relies on BackView to shorten the stack.
    while (!views->viewStack().empty()) {
        const eView top = views->viewStack().back();
        if (top == eView::Home) break;
        views->BackView(false, false, {});
        if (top == eView::Quest) break;
    }
}

void mbView_SelectEventCommon::failedServerAccess() {
    if (auto* w = windows()) w->CloseLoading();
    openTimeLimitOverDialog();
}

// ---------------------------------------------------------------- navigation and rules

void mbView_SelectEventCommon::OnClick_Back() {
    // Backing out ends the road to a battle. A flag left set would make waitStartStage bring the
    // selection back.
    m_returnFromGame = false;
    Ref<mbView_SelectEventCommon> self(this);
    changeView(
        eView::Quest,
        [self] {
            if (auto* view = self.get()) view->activeGenericShortcutDelegate();
        },
        true);
}

void mbView_SelectEventCommon::OnClick_Rule() {
    m_returnFromGame = false;
    openEventDetail(std::string());
}

void mbView_SelectEventCommon::openEventDetail(const std::string& endDate) {
    if (isEventEnd()) {
        openTimeLimitOverDialog();
        return;
    }
    setBgFade(false);
    OpenWin(WINDOW_RULE, nullptr);
    Ref<GameObject> window = windowObj();
    if (auto rule = window ? window->getComponent<mbWindow_Rule>() : Ref<mbWindow_Rule>()) {
        rule->SetEventDetailText(m_eventTypeId);
        // An empty date, as OnClick_Rule passes, leaves the window's end date untouched.
        if (!endDate.empty()) rule->SetEndData(endDate);
    }
    // Both arguments false mean a direction out that is not automatic. Screens that treat such a
    // direction as their own hide their content behind the rule window here.
    startCurrentViewDirection(false, false);
}

// ---------------------------------------------------------------- the hand-over with the windows

void mbView_SelectEventCommon::doneSelectStage() {
    // The term is tested again because the event can end while the difficulty window stands open.
    if (isEventEnd()) {
        openTimeLimitOverDialog();
        return;
    }
    m_returnFromGame = true;
    const GM::eDifficulty difficulty = mbWindow_SelectDifficulty::Difficulty();
    const int64_t stageId = mbWindow_SelectDifficulty::StageID();
    if (difficulty == GM::eDifficulty::None) return;
    auto& session = Sys::cGlobalValue::instance();
    // The category is derived from the stage id rather than passed in, so the session's category
    // and stage cannot disagree.
    session.setPlayCategory(
        static_cast<GM::eStageCategory>(Network::cStageIdConverter::getStageCategory(stageId)));
    session.setStageId(stageId);
    session.setPlayDifficulty(difficulty);
}

void mbView_SelectEventCommon::backEventTop() {
    if (isEventEnd()) openTimeLimitOverDialog();
}

void mbView_SelectEventCommon::openQuestSortie() {
    OpenWin(WINDOW_QUEST_SORTIE_PREPARATIONS, nullptr);
    m_returnFromGame = true;
}

bool mbView_SelectEventCommon::checkOpenQuestSortiePreparationWindow() {
    auto* w = windows();
    Ref<GameObject> current = w ? w->windowObj() : Ref<GameObject>();
    if (!current) return false;
    for (std::string_view prefix : kSortieRoadWindows)
        if (current->name().starts_with(prefix)) return true;
    return false;
}

bool mbView_SelectEventCommon::isDifficultyWindow(const Ref<GameObject>& window) {
    // The whole name must match, unlike the sortie road's test, which accepts longer names with
    // the same start.
    return window && window->name() == std::string("WINDOW_") + WINDOW_SELECT_DIFFICULTY;
}

void mbView_SelectEventCommon::selectStageWithDifficulty(bool needCheckTerm,
                                                         const std::function<void()>& giveEventInfo) {
    // Cleared first because waitStartStage calls this while the flag is set; otherwise it would
    // ask for the selection again on the next frame. It is set again only when a window of the
    // sortie road is current.
    m_returnFromGame = false;
    if (needCheckTerm && isEventEnd()) {
        openTimeLimitOverDialog();
        return;
    }
    if (checkOpenQuestSortiePreparationWindow()) {
        m_returnFromGame = true;
    } else {
        // A difficulty window that is already current is left as it is: no new data, no second
        // window.
        if (isDifficultyWindow(windowObj())) return;
        giveEventInfo();
        OpenWin(WINDOW_SELECT_DIFFICULTY, {});
        if (Ref<GameObject> opened = windowObj())
            if (auto difficulty = opened->getComponent<mbWindow_SelectDifficulty>()) difficulty->updateinfo();
    }
    setEnableView(false);
}

void mbView_SelectEventCommon::waitStartStage() {
    // Runs each frame but acts only on the road to a battle, and stops once a sortie window has
    // been found and remembered. With none found, the selection is reopened with false, which
    // skips the term test; doneSelectStage still makes that test before a stage is accepted.
    if (!m_returnFromGame || m_questSortieWindow) return;
    if (auto found = gameObject().getComponentInChildren<mbWindow_QuestSortiePreparations>(true)) {
        m_questSortieWindow = found;
        return;
    }
    selectStage(false);
}

// ---------------------------------------------------------------- the background fade

void mbView_SelectEventCommon::setBgFade(bool enable) {
    if (auto* fade = m_bgFadeScript.get()) fade->setEnabled(enable);
}

bool mbView_SelectEventCommon::bgFadeEnabled() const {
    auto* fade = m_bgFadeScript.get();
    // A screen without a fade counts as having it disabled, and setBgFade does nothing there.
    return fade && fade->enabled();
}

void mbView_SelectEventCommon::updateEventClearInfo(const Network::cStageResultInfo& resultInfo) {
    mbWindow_SelectDifficulty::ApplyClear(resultInfo);
}

void mbView_SelectEventCommon::getEventStageList() {
    if (auto* fade = m_bgFadeScript.get()) fade->delayRunDirection(true, false, BG_FADE_DELAY, true);
}

void mbView_SelectEventCommon::checkUpdateWindowObj() {
    auto* w = windows();
    Ref<GameObject> current = w ? w->windowObj() : Ref<GameObject>();
    if (!current) {
        setBgFade(true);
        return;
    }
    // The fade goes off only after the difficulty window's direction has finished. Under other
    // windows it keeps its present state, and it comes back when no window is current.
    if (mbWindowController::windowName(*current) == WINDOW_SELECT_DIFFICULTY && !isRunDirection() &&
        bgFadeEnabled())
        setBgFade(false);
}

Routine mbView_SelectEventCommon::waitEnableFadeScript() {
    co_await nextFrame();
    setBgFade(true);
}

void mbView_SelectEventCommon::startCurrentViewDirection(bool isInDirection, bool isAuto) {
    auto* w = windows();
    Ref<GameObject> current = w ? w->windowObj() : Ref<GameObject>();
    if (isAuto && !isInDirection && current) {
        if (auto direction = current->getComponent<mbViewDirection>()) {
            m_runningDirection = direction;
            direction->startDirection(false, true, true);
        }
        // The fade may have been disabled while the window was open, as openEventDetail does, so
        // it is enabled before its own direction starts.
        setBgFade(true);
        if (auto* fade = m_bgFadeScript.get()) fade->startDirection(false, false, false);
        return;
    }
    mbView_SelectStageBase::startCurrentViewDirection(isInDirection, isAuto);
}

void mbView_SelectEventCommon::startDirectionOverWindows(bool isInDirection, bool isAuto) {
    // The screen's windows lie under the view, so a direction of the view's own (not a window's)
    // shows or hides the screen's content rather than fading the view that holds them.
    if (!isAuto) {
        setEnableView(isInDirection);
        return;
    }
    // Closing a window here runs the window's direction alone; unlike startCurrentViewDirection,
    // it does not touch the background fade.
    Ref<GameObject> current = windowObj();
    if (isAuto && !isInDirection && current) {
        if (auto direction = current->getComponent<mbViewDirection>()) {
            m_runningDirection = direction;
            direction->startDirection(false, true, true);
        }
        return;
    }
    // The class is named so that the call is not virtual. An override that uses this helper would
    // otherwise be called again from here without end.
    mbView_SelectEventCommon::startCurrentViewDirection(isInDirection, isAuto);
}

// ---------------------------------------------------------------- entering and leaving

void mbView_SelectEventCommon::OnEnter(OnEnterHandler handler) {
    mbView_SelectStageBase::OnEnter(std::move(handler));
    CreateGenericShortcut(nullptr);
    ActiveGenericShortcut(false);
    setEnableView(true);
}

void mbView_SelectEventCommon::OnLeave(OnLeaveHandler handler) {
    Common::cQuestAtlas::Unload();
    mbView_SelectStageBase::OnLeave(std::move(handler));
}

}  // namespace Braxo::View
