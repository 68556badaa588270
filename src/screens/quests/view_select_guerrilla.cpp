/*
 * Lists the open hourly stages, one row for each group, and leads from a tapped row to the sortie
 * window. Entering or reloading clears the rows and sends a request; the reply builds the rows or
 * opens the time-limit-over dialog, then fills the description. m_isStageGetFlag lets one request
 * through until a reload or a leave clears it. The chosen event, stage and category pass through
 * the session's global values, which are read on entry and written before a sortie.
 */
#include "screens/quests/view_select_guerrilla.h"

#include "content/localize.h"
#include "core/debug.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/common_dialog.h"
#include "framework/window_controller.h"
#include "screens/quests/daily_stage_info.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/stage_records.h"
#include "server/stage_id_converter.h"
#include "story/ui_tutorial.h"

namespace Braxo::View {

using Network::cStageIdConverter;
using Sys::cGlobalValue;

namespace {
constexpr size_t kShortestDescription = 2;  // a text this short (in characters) is no description
constexpr float kGuerrillaSettledScrollSpeed = 0.1f;

// Get is taken to return the key itself when there is no text for it, so an equal result means
// none. The length counts UTF-16 units: "--" has 2 and is refused, "abc" has 3 and passes.
bool hasDescription(const std::string& key) {
    const std::string text = GM::cLocalize::Get(key);
    return text != key && utf16Length(text) > kShortestDescription;
}
}  // namespace

void mbView_SelectGuerrilla::describe(Type<mbView_SelectGuerrilla>& type) {
    type.link("m_questListParent", &mbView_SelectGuerrilla::m_questListParent);
    type.link("m_questPrefab", &mbView_SelectGuerrilla::m_questPrefab);
    type.link("m_limitOverWindow", &mbView_SelectGuerrilla::m_limitOverWindow);
    type.link("m_descriptionObj", &mbView_SelectGuerrilla::m_descriptionObj);
    type.link("m_descriptionText", &mbView_SelectGuerrilla::m_descriptionText);
    type.link("m_descriptionScrollRect", &mbView_SelectGuerrilla::m_descriptionScrollRect);
    type.field("m_descriptionScrollThreshold", &mbView_SelectGuerrilla::m_descriptionScrollThreshold);
    type.method("OnClick_ReloadGuerrilla", &mbView_SelectGuerrilla::OnClick_ReloadGuerrilla);
    type.method("OnClick_Back", &mbView_SelectGuerrilla::OnClick_Back);
    type.method("OnClick_ReturnSelectQuest", &mbView_SelectGuerrilla::OnClick_ReturnSelectQuest);
}

// The event's own text wins over the general one. For event 12, "GuerrillaDescription_12" is tried
// first, then "GuerrillaDescription"; an empty key tells descriptionRoutine to hide the panel.
std::string mbView_SelectGuerrilla::descriptionKey(int64_t eventId) {
    const std::string own = format("{0}_{1}", "GuerrillaDescription", eventId);
    if (hasDescription(own)) return own;
    if (hasDescription("GuerrillaDescription")) return "GuerrillaDescription";
    return "";
}

void mbView_SelectGuerrilla::OnEnter(OnEnterHandler handler) {
    mbView_SelectStageBase::OnEnter(std::move(handler));
    CreateGenericShortcut(nullptr);
    const int64_t stageId = cGlobalValue::instance().getStageId();
    // Reset on each entry so that an earlier event is not carried over. The event id is taken from
    // the session's stage only if that stage is of the Hours category; otherwise the list is
    // requested with -1.
    m_eventId = -1;
    if (cStageIdConverter::getStageCategory(stageId) == static_cast<int64_t>(GM::eStageCategory::Hours))
        m_eventId = cStageIdConverter::getEventId(stageId);
    getGuerrillaStageList();
    startRoutine(Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::GuerrillaQuestFirst, 1.0f, "", -1, false));
}

void mbView_SelectGuerrilla::destroyRows() {
    auto* parent = m_questListParent.get();
    if (!parent) return;
    // Counts down from the end, so the remaining indices stay valid even if a child leaves the
    // parent as soon as it is destroyed.
    for (size_t i = parent->transform().childCount(); i-- > 0;)
        destroy(&parent->transform().child(i).gameObject());
}

void mbView_SelectGuerrilla::getGuerrillaStageList() {
    // One request per visit. A failed reply does not clear the flag, so asking again takes a
    // reload or a new entry.
    if (m_isStageGetFlag) return;
    destroyRows();
    if (auto* over = m_limitOverWindow.get()) over->setActive(false);
    if (auto* w = windows()) w->OpenLoading(&gameObject(), nullptr);
    Network::cNetworkListenerManager::GetGuerrillaStageList(this, m_eventId);
    if (auto* description = m_descriptionObj.get()) description->setActive(false);
    m_isStageGetFlag = true;
    // The category is set here for the whole screen; OnClick_SelectStage later adds only the stage
    // id.
    cGlobalValue::instance().setPlayCategory(GM::eStageCategory::Hours);
}

void mbView_SelectGuerrilla::onSuccessGetGuerrillaStageList(
    Network::cReply<Network::cDailyStageList> stageList) {
    // A null reply and a list without hourly stages are treated alike: the dialog opens and no
    // rows are built.
    if (stageList && !stageList->hour_stage_list.empty()) {
        m_stageList = std::move(stageList);
        StageSet();
    } else {
        openLimitOverDialog();
    }
    startRoutine(descriptionRoutine());
    if (auto* w = windows()) w->CloseLoading();
}

void mbView_SelectGuerrilla::onFailedGetGuerrillaStageList(int) {
    Sys::cDebug::LogError("ゲリラクエストリスト取得に失敗.");
    // The old rows went when the request was sent, so after a failure the list stays empty until a
    // reload.
    if (auto* w = windows()) w->CloseLoading();
}

void mbView_SelectGuerrilla::StageSet() {
    auto* parent = m_questListParent.get();
    auto* prefab = m_questPrefab.get();
    if (!parent || !prefab || !m_stageList) return;
    Ref<mbView_SelectGuerrilla> self(this);
    // Rows are only added here. getGuerrillaStageList must have cleared the old ones, or the
    // groups would appear twice.
    for (int64_t group : m_stageList->getOpenGuerrillaStageList()) {
        Ref<GameObject> row = instantiate(*prefab, &parent->transform());
        row->transform().setLocalPosition({0, 0, 0});
        row->transform().setLocalScale({1, 1, 1});
        if (auto info = row->getComponent<UI::mbUI_DailyStageInfo>())
            info->setParameter(group, *m_stageList, [self](int day, int64_t stageId) {
                // The row's callback can outlive the view, so the view is looked up again at the
                // tap.
                if (auto* view = self.get()) view->OnClick_SelectStage(day, stageId);
            });
    }
}

void mbView_SelectGuerrilla::openLimitOverDialog() {
    OpenWin(WINDOW_LIMIT_OVER_QUEST, nullptr);
    Ref<mbView_SelectGuerrilla> self(this);
    mbWindow_CommonDialog::SetTimeLimitOver(windowObj(), GM::cLocalize::Get("Window_TimeLimitOverTitle"),
                                            GM::cLocalize::Get("Window_TimeLimitOverText"), [self] {
                                                if (auto* view = self.get())
                                                    view->OnClick_ReturnSelectQuest();
                                            });
}

Routine mbView_SelectGuerrilla::descriptionRoutine() {
    auto* description = m_descriptionObj.get();
    if (description) description->setActive(true);
    const std::string key = descriptionKey(m_eventId);
    if (key.empty()) {
        if (description) description->setActive(false);
        co_return;
    }
    if (auto* text = m_descriptionText.get()) text->setText(GM::cLocalize::Get(key));
    auto* scroll = m_descriptionScrollRect.get();
    if (!scroll) co_return;
    // The text starts at its top, with scrolling enabled while the content settles; whether the
    // player may scroll is decided at the end.
    scroll->setVerticalNormalizedPosition(1);
    scroll->setVertical(true);
    co_await nextFrame();
    // The scroll area is looked up again after each frame because it may be destroyed during the
    // wait. The absolute value makes movement up and down count alike, and the wait ends at a
    // speed of 0.1 or less.
    while ((scroll = m_descriptionScrollRect.get()) &&
           std::abs(scroll->velocity().y) > kGuerrillaSettledScrollSpeed)
        co_await nextFrame();
    if (!(scroll = m_descriptionScrollRect.get())) co_return;
    auto* text = m_descriptionText.get();
    // Scrolling stays on only for a text taller than the threshold: with a threshold of 200, a
    // height of 200 stays fixed and 201 scrolls.
    scroll->setVertical(text && text->preferredHeight() > m_descriptionScrollThreshold);
}

void mbView_SelectGuerrilla::OnClick_SelectStage(int, int64_t stageId) {
    // The stage is checked at the tap, not just when the rows were built, since its hours can end
    // while the list is on screen.
    if (!m_stageList || !m_stageList->checkEnableHourStage(stageId)) {
        openLimitOverDialog();
        return;
    }
    cGlobalValue::instance().setStageId(stageId);
    OpenWin(WINDOW_QUEST_SORITE_PREPARATIONS, nullptr);
}

void mbView_SelectGuerrilla::OnClick_ReloadGuerrilla() {
    // Without this reset the call below would return at once.
    m_isStageGetFlag = false;
    getGuerrillaStageList();
}

void mbView_SelectGuerrilla::OnClick_Back() {
    Ref<mbView_SelectGuerrilla> self(this);
    changeView(
        eView::Quest,
        [self] {
            if (auto* view = self.get()) view->activeGenericShortcutDelegate();
        },
        true);
}

void mbView_SelectGuerrilla::OnClick_ReturnSelectQuest() {
    if (auto* w = windows()) {
        // The dialog is destroyed and the controller's reference emptied together, so that no
        // later code takes the destroyed window for the current one.
        if (Ref<GameObject> current = w->windowObj()) destroy(current.get());
        w->setWindowObj({});
    }
    // Enabled before the change of view, so the quest view does not begin with a disabled back
    // button.
    Sys::mbBackButtonManager::enableBackButton(true);
    OnClick_Back();
}

void mbView_SelectGuerrilla::updateClearInfo(const Network::cStageResultInfo& resultInfo) {
    auto* parent = m_questListParent.get();
    if (!parent) return;
    // The result goes to each row without a search for the matching stage; the stage list is not
    // requested again.
    for (auto& row : parent->getComponentsInChildren<UI::mbUI_DailyStageInfo>(true))
        row->updateParameter(resultInfo);
}

void mbView_SelectGuerrilla::OnLeave(OnLeaveHandler handler) {
    mbView_SelectStageBase::OnLeave(std::move(handler));
    // With the rows destroyed below, a flag left set would make the next entry skip its request
    // and show an empty list.
    m_isStageGetFlag = false;
    destroyRows();
}

}  // namespace Braxo::View
