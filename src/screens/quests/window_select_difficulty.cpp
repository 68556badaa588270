/*
 * Builds a list of event stages as rows and turns a tap on one into a static choice that the
 * sortie preparation starts from. An event must be handed to setInitialData first; initUI then
 * sorts its stages into groups, copies a row for each and fills it through the row's own
 * component. updateinfo rebuilds the list by running TermUI before initUI. Both ways of choosing
 * end in Term, which tells the event screen before the next window opens. The groups hold plain
 * pointers into the event's stage list, so the listed event has to live as long as the rows.
 */
#include "screens/quests/window_select_difficulty.h"

#include <algorithm>

#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/view_base.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "screens/quests/daily_stage_info.h"
#include "screens/quests/view_select_event_common.h"
#include "server/records/event_records.h"
#include "server/records/stage_play_records.h"
#include "server/stage_id_converter.h"

namespace Braxo::View {

using GM::eDifficulty;
using GM::eStageCategory;
using Network::cStageIdConverter;
using Network::cStageSimpleInfo;

namespace {

// Splits a stage id into group and difficulty: 12003 / 1000 gives group 12, and 12003 % 1000 gives
// difficulty 3.
constexpr int64_t kGroupDivisor = 1000;
constexpr float kRowsDestroyDelay = 2.0f;
constexpr size_t kShortestTips = 3;
constexpr float kListYWithTips = 90;
constexpr float kListHeightWithTips = 500;
constexpr float kListYAlone = -25;
constexpr float kListHeightAlone = 750;

// The pointers lead into the caller's vector, so it must outlive them and must not grow meanwhile.
// A temporary list would leave them dangling.
template <class Stage>
std::vector<const cStageSimpleInfo*> simple(const std::vector<Stage>& stages) {
    std::vector<const cStageSimpleInfo*> out;
    out.reserve(stages.size());
    for (const Stage& stage : stages) out.push_back(&stage);
    return out;
}

// A group's stages as the row's form takes them; every stage of a group came from one list.
template <class Stage>
std::vector<const Stage*> asStages(const mbWindow_SelectDifficulty::StageGroup& group) {
    // Empty slots stay null and keep their place, so the result has kGroupSize entries and its
    // index is still the difficulty less one. The downcast holds only if Stage is the type the
    // group was listed from.
    std::vector<const Stage*> out;
    out.reserve(group.size());
    for (const cStageSimpleInfo* stage : group) out.push_back(static_cast<const Stage*>(stage));
    return out;
}

ScrollRect* scrollOf(GameObject* object) {
    if (!object) return nullptr;
    if (auto own = object->getComponent<ScrollRect>()) return own.get();
    auto found = object->getComponentInChildren<ScrollRect>(true);
    return found ? found.get() : nullptr;
}

}  // namespace

void mbWindow_SelectDifficulty::describe(Type<mbWindow_SelectDifficulty>& type) {
    type.field("m_buttonList", &mbWindow_SelectDifficulty::m_buttonList);
    type.link("m_stageNameText", &mbWindow_SelectDifficulty::m_stageNameText);
    type.link("m_SelectionTemplate", &mbWindow_SelectDifficulty::m_SelectionTemplate);
    type.link("m_SelectionParent", &mbWindow_SelectDifficulty::m_SelectionParent);
    type.link("m_LeftTopText", &mbWindow_SelectDifficulty::m_LeftTopText);
    type.link("m_TipsTextObj", &mbWindow_SelectDifficulty::m_TipsTextObj);
    type.link("m_TipsText", &mbWindow_SelectDifficulty::m_TipsText);
    type.link("m_scrollRect", &mbWindow_SelectDifficulty::m_scrollRect);
    type.method("OnClick_Close", &mbWindow_SelectDifficulty::OnClick_Close);
    type.method("OnClick_CloseOutSideTerm", &mbWindow_SelectDifficulty::OnClick_CloseOutSideTerm);
}

// ---------------------------------------------------------------- the event held

void mbWindow_SelectDifficulty::setInitialData(const Network::cDefeatBossEventInfo& eventInfo) {
    // A fresh copy is made instead of writing into the old one, because listed rows may still
    // point into the old event. Clearing the other kind keeps initUI from listing two events in
    // one window.
    m_EventInfo = std::make_shared<Network::cDefeatBossEventInfo>(eventInfo);
    m_GetPointEventInfo.reset();
}

void mbWindow_SelectDifficulty::setInitialData(const Network::cGetPointEventInfo& eventInfo) {
    m_EventInfo.reset();
    m_GetPointEventInfo = std::make_shared<Network::cGetPointEventInfo>(eventInfo);
}

void mbWindow_SelectDifficulty::ApplyClear(const Network::cStageResultInfo& resultInfo) {
    // The instance is registered by initUI, so a result that arrives with no listed window is
    // dropped quietly.
    if (auto* window = instance.get()) window->_ApplyClear(resultInfo);
}

void mbWindow_SelectDifficulty::_ApplyClear(const Network::cStageResultInfo& resultInfo) {
    // The result goes to each row that is still alive, with no matching by stage here; telling
    // whether it concerns the row is left to updateParameter.
    for (const auto& [row, group] : m_DictEvent)
        if (row)
            if (auto info = row->getComponent<UI::mbUI_DailyStageInfo>()) info->updateParameter(resultInfo);
}

// ---------------------------------------------------------------- the rows

std::vector<mbWindow_SelectDifficulty::StageGroup> mbWindow_SelectDifficulty::groups(
    const std::vector<const cStageSimpleInfo*>& stages) {
    // The two vectors run in parallel: keys[i] is the key of found[i]. Both must grow together.
    std::vector<int64_t> keys;
    std::vector<StageGroup> found;
    for (const cStageSimpleInfo* stage : stages) {
        if (!stage) continue;
        const int64_t difficulty = cStageIdConverter::getStageDifficulty(stage->stage_id);
        // The test protects the index below: a difficulty of 0 would become -1 and wrap to a huge
        // size_t.
        if (difficulty < 1 || difficulty > static_cast<int64_t>(kGroupSize)) continue;
        const int64_t key = stage->stage_id / kGroupDivisor;
        auto at = std::find(keys.begin(), keys.end(), key);
        if (at == keys.end()) {
            keys.push_back(key);
            found.emplace_back().fill(nullptr);
            // push_back may have moved the keys, and the iterator from the search is stale in any
            // case, so it is taken again before its offset is used as the index into found.
            at = keys.end() - 1;
        }
        // Stage 12003 with difficulty 3 lands in slot 2 of the group with key 12.
        found[static_cast<size_t>(at - keys.begin())][static_cast<size_t>(difficulty - 1)] = stage;
    }
    return found;
}

void mbWindow_SelectDifficulty::updateinfo() {
    // The old rows must go first: initUI appends to m_DictEvent and would otherwise list the new
    // rows beside the old ones.
    TermUI();
    initUI();
}

// Returns an empty reference when the template or the parent is not set. The row is recorded
// before its content is filled in, so TermUI removes it even if it has no info component.
Ref<GameObject> mbWindow_SelectDifficulty::makeRow(const StageGroup& group) {
    auto* base = m_SelectionTemplate.get();
    auto* parent = m_SelectionParent.get();
    if (!base || !parent) return {};
    Ref<GameObject> row = instantiate(*base, &parent->transform(), false);
    row->setActive(true);
    m_DictEvent.emplace_back(row, group);
    return row;
}

void mbWindow_SelectDifficulty::initUI() {
    instance = Ref<mbWindow_SelectDifficulty>(this);
    // The earlier choice is saved before it is cleared; the other way round LastPlayStageID would
    // lose it.
    m_LastPlayStage = m_SelectedStage;
    m_SelectedStage = -1;
    m_SelectedDifficulty = eDifficulty::None;

    // The rows keep this callback, so it holds a reference that it tests at the tap rather than a
    // bare this.
    Ref<mbWindow_SelectDifficulty> self(this);
    auto onTap = [self](int dayOfWeek, int64_t stageId) {
        if (auto* window = self.get()) window->OnClick_SelectDifficulty(dayOfWeek, stageId);
    };
    m_listedEvent = m_EventInfo;
    m_listedPointEvent = m_GetPointEventInfo;
    if (const auto event = m_EventInfo) {
        if (auto* t = m_LeftTopText.get())
            t->setText(GM::cLocalize::Get(
                format("StageCategoryName_{0:D4}", static_cast<int>(eStageCategory::Punitive))));
        for (const StageGroup& group : groups(simple(event->stage_list))) {
            Ref<GameObject> row = makeRow(group);
            // A missing row means the template or parent is missing, which would fail for the next
            // group as well, so the listing stops.
            if (!row) break;
            if (auto info = row->getComponent<UI::mbUI_DailyStageInfo>())
                info->setParameter(event->defeat_target_unit_data.unit_id,
                                   asStages<Network::cDefeatBossStageInfo>(group), onTap);
        }
        // An empty stage list falls back to chapter 0, since front() on an empty vector is
        // undefined. Chapter 12 gives the key EventDifficultyTips_Punitive012.
        const int64_t chapter = event->stage_list.empty()
                                    ? 0
                                    : cStageIdConverter::getStageChapter(event->stage_list.front().stage_id);
        setTipsText(format("EventDifficultyTips_Punitive{0:D3}", chapter));
    }
    if (const auto event = m_GetPointEventInfo) {
        if (auto* t = m_LeftTopText.get())
            t->setText(GM::cLocalize::Get(
                format("StageCategoryName_{0:D4}", static_cast<int>(eStageCategory::GetPoint))));
        for (const StageGroup& group : groups(simple(event->stage_list))) {
            Ref<GameObject> row = makeRow(group);
            if (!row) break;
            if (auto info = row->getComponent<UI::mbUI_DailyStageInfo>())
                info->setParameter(asStages<Network::cGetPointStageInfo>(group), onTap);
        }
        setTipsText("EventDifficultyTips_GetPoint");
    }
}

void mbWindow_SelectDifficulty::TermUI() {
    for (const auto& [row, group] : m_DictEvent) {
        if (!row) continue;
        // The row disappears at once although its object lives on for the delay, so a list rebuilt
        // straight away does not show old and new rows together.
        row->setActive(false);
        destroy(row, kRowsDestroyDelay);
    }
    // The groups are dropped before the events they point into are released.
    m_DictEvent.clear();
    m_listedEvent.reset();
    m_listedPointEvent.reset();
}

void mbWindow_SelectDifficulty::onDestroy() {
    // A newer window may have registered itself already; its entry must survive the destruction of
    // this one.
    if (instance.get() == this) instance = {};
}

// ---------------------------------------------------------------- tips and layout

void mbWindow_SelectDifficulty::setTipsText(const std::string& key) {
    const std::string text = GM::cLocalize::Get(key);
    if (auto* t = m_TipsText.get()) t->setText(text);
    // A text equal to its key counts as no entry in the table. The size is in bytes, so a lone
    // three-byte UTF-8 character is still too short to be shown.
    const bool shown = text != key && text.size() > kShortestTips;
    if (auto* box = m_TipsTextObj.get()) box->setActive(shown);
    if (shown) {
        setScrollRectTransformParam(kListYWithTips, kListHeightWithTips);
        if (auto* scroll = scrollOf(m_TipsTextObj.get())) scroll->setVerticalNormalizedPosition(1);
    } else {
        setScrollRectTransformParam(kListYAlone, kListHeightAlone);
    }
}

void mbWindow_SelectDifficulty::setScrollRectTransformParam(float y, float height) {
    auto* rect = m_scrollRect.get();
    if (!rect) return;
    rect->transform().setLocalPosition({0, y, 0});
    // Just the height changes; the width is read back and kept. The scroll position is set
    // afterwards, so the resized list starts at its top.
    rect->setSizeDelta({rect->sizeDelta().x, height});
    if (auto* scroll = scrollOf(&rect->gameObject())) scroll->setVerticalNormalizedPosition(1);
}

// ---------------------------------------------------------------- choosing

mbView_SelectEventCommon* mbWindow_SelectDifficulty::eventScreen() const {
    // Found through the parents at each call; null when the window does not sit under an event
    // screen, which callers have to test.
    auto found = gameObject().getComponentInParent<mbView_SelectEventCommon>();
    return found ? found.get() : nullptr;
}

void mbWindow_SelectDifficulty::OnClick_SelectDifficulty(int /*dayOfWeek*/, int64_t stageId) {
    m_SelectedStage = stageId;
    // The difficulty is taken from the id itself: 12003 gives the enum value 3.
    m_SelectedDifficulty = static_cast<eDifficulty>(stageId % kGroupDivisor);
    Term();
}

void mbWindow_SelectDifficulty::OnClick_SelectDifficultyEasy(const Ref<GameObject>& row) {
    SetSelected(row, eDifficulty::Easy);
}

void mbWindow_SelectDifficulty::OnClick_SelectDifficultyNormal(const Ref<GameObject>& row) {
    SetSelected(row, eDifficulty::Normal);
}

void mbWindow_SelectDifficulty::OnClick_SelectDifficultyHard(const Ref<GameObject>& row) {
    SetSelected(row, eDifficulty::Hard);
}

// A row the window did not list, or a difficulty its group lacks, chooses nothing: the choice is
// cleared and no sortie window opens for a stage that does not exist.
void mbWindow_SelectDifficulty::SetSelected(const Ref<GameObject>& row, eDifficulty difficulty) {
    m_SelectedDifficulty = difficulty;
    const int index = static_cast<int>(difficulty) - 1;
    // An empty row reference is ruled out explicitly, as it could otherwise compare equal to a
    // listed row that has been destroyed.
    auto found = std::find_if(m_DictEvent.begin(), m_DictEvent.end(),
                              [&row](const auto& entry) { return row && entry.first == row; });
    const cStageSimpleInfo* stage =
        found != m_DictEvent.end() && index >= 0 && index < static_cast<int>(kGroupSize)
            ? found->second[static_cast<size_t>(index)]
            : nullptr;
    if (!stage) {
        m_SelectedStage = -1;
        m_SelectedDifficulty = eDifficulty::None;
        return;
    }
    m_SelectedStage = stage->stage_id;
    m_LastPlayStage = stage->stage_id;
    Term();
}

void mbWindow_SelectDifficulty::Term() {
    // The screen takes over the choice before the sortie window opens, so the order of these steps
    // matters.
    if (auto* screen = eventScreen()) screen->doneSelectStage();
    auto* w = mbWindowController::instance();
    // The window is recorded as the current one only where none is, so an existing entry is not
    // overwritten.
    if (w && !w->windowObj()) w->setWindowObj(Ref<GameObject>(&gameObject()));
    auto* views = mbViewController::instance();
    auto current = views ? views->GetCurrentViewBase() : Ref<mbView_Base>();
    OpenWindow(WINDOW_QUEST_SORITE_PREPARATIONS, Ref<GameObject>(&gameObject()),
               current ? &current->gameObject() : nullptr);
}

// ---------------------------------------------------------------- closing

void mbWindow_SelectDifficulty::OnClick_Close() {
    // From here ApplyClear no longer reaches this window, even while it is still closing.
    instance = {};
    if (auto* screen = eventScreen()) screen->backEventTop();
    // Copied to a local because the callback may run when this window is gone; it captures no
    // this.
    Ref<mbView_Base> parent = m_ParentViewBase;
    Return([parent] {
        if (auto* view = parent.get()) view->setEnableView(true);
        if (auto* views = mbViewController::instance()) views->startOpenDirection();
        if (auto* w = mbWindowController::instance()) w->setWindowObj(nullptr);
    });
}

void mbWindow_SelectDifficulty::OnClick_CloseOutSideTerm() {
    // Hidden before the controller is looked up, so the window disappears even when there is no
    // view to go back to.
    gameObject().setActive(false);
    auto* views = mbViewController::instance();
    if (!views) return;
    if (auto current = views->GetCurrentViewBase()) {
        Ref<mbView_Base> view = current;
        current->OnEnter([view] {
            if (auto* v = view.get()) v->setEnableView(true);
        });
    }
    views->BackView(true, true, {});
}

void mbWindow_SelectDifficulty::returnDelegate() {
    mbWindow_Base::returnDelegate();
    if (auto* screen = eventScreen()) screen->openQuestSortie();
}

}  // namespace Braxo::View
