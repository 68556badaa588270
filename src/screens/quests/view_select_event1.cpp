/*
 * Runs the infinite event, where the player climbs from a chosen start floor or picks a set of
 * floors from a list. Entering sends two requests, for the event and for its rewards, and
 * setUpRoutine waits for both before it fills the screen. The top panel and the set list take
 * turns on screen, and m_selectMenuShown says which of them the back key acts on. Floors turn into
 * stage ids before the sortie window opens, and both paged lists count with the same
 * m_SelectItemPage. The per-frame update keeps the time left, the back key and the reward balloon
 * in step with all this.
 */
#include "screens/quests/view_select_event1.h"

#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/local_value.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/quests/reward_item.h"
#include "screens/quests/window_quest_sortie.h"
#include "screens/rankings/ranking_term_widgets.h"
#include "screens/screen_kit.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/event_records.h"
#include "server/records/ranking_records.h"
#include "server/server_time.h"
#include "story/ui_tutorial.h"

namespace Braxo::UI {

namespace {
// Drops the last three digits of the id and keeps the three before them: 7012000 becomes 7012 and
// then 12.
int64_t floorOfStage(int64_t stageId) {
    return stageId / 1000 % 1000;
}
}  // namespace

void mbUI_InfiniteTryQuestButton::describe(Type<mbUI_InfiniteTryQuestButton>& type) {
    type.link("m_disableButtonObj", &mbUI_InfiniteTryQuestButton::m_disableButtonObj);
    type.link("m_timeLimitText", &mbUI_InfiniteTryQuestButton::m_timeLimitText);
    type.link("m_stageTitleText", &mbUI_InfiniteTryQuestButton::m_stageTitleText);
    type.link("m_stageNameText", &mbUI_InfiniteTryQuestButton::m_stageNameText);
    type.link("m_icon", &mbUI_InfiniteTryQuestButton::m_icon);
    type.link("m_clearRank", &mbUI_InfiniteTryQuestButton::m_clearRank);
    type.method("OnClick_QuestButton", &mbUI_InfiniteTryQuestButton::OnClick_QuestButton);
}

// Fills a button for one set of battles that starts on the floor held in the stage id. The id is
// kept, because the tap hands it back to the view.
void mbUI_InfiniteTryQuestButton::setParameter(int64_t stageId, const std::string& limitTimeStamp,
                                               int battleCount, GM::eResultRank rank, bool enable) {
    m_startStageId = stageId;
    if (auto* title = m_stageTitleText.get()) title->setText(GM::cLocalize::Get("EventDetail001_Title"));
    const int64_t floor = floorOfStage(stageId);
    // The start floor counts as one of the battles, hence the minus one: floor 11 with 5 battles
    // reads 11 to 15.
    if (auto* name = m_stageNameText.get())
        name->setText(format(GM::cLocalize::Get("InfiniteTry_FloorText"), floor, floor + battleCount - 1));
    if (auto* image = m_clearRank.get()) {
        // None and D have no icon here, so the picture is hidden rather than left with that of an
        // earlier set.
        const bool shown = rank != GM::eResultRank::None && rank != GM::eResultRank::D;
        image->gameObject().setActive(shown);
        if (shown) Common::cIconManager::GetClearRankIcon(image, rank);
    }
    setEnableButton(enable);
    m_limitTimeStamp = limitTimeStamp;
    // Writes the time now, so a button that was filled again does not show the old one until the
    // next update.
    onUpdate();
}

void mbUI_InfiniteTryQuestButton::setEnableButton(bool enable) {
    if (auto* overlay = m_disableButtonObj.get()) overlay->setActive(!enable);
}

void mbUI_InfiniteTryQuestButton::OnClick_QuestButton() {
    // Until QuestButtonTapFunction has given the button a callback, a tap does nothing.
    if (m_questButtonFunction) m_questButtonFunction(m_startStageId);
}

// Only rewrites the time left. The button does not lock itself when the event ends;
// OnClick_SelectStage asks isEventState before it starts anything.
void mbUI_InfiniteTryQuestButton::onUpdate() {
    if (auto* text = m_timeLimitText.get())
        text->setText(Sys::mbServerTimeManager::getRemainTermText(m_limitTimeStamp));
}

}  // namespace Braxo::UI

namespace Braxo::View {

using Sys::cGlobalValue;

namespace {
using ScreenKit::show;

}  // namespace

void mbView_SelectEvent1::describe(Type<mbView_SelectEvent1>& type) {
    type.link("m_PeriodTxt", &mbView_SelectEvent1::m_PeriodTxt);
    type.link("m_MostCheckPointHierarchyTxt", &mbView_SelectEvent1::m_MostCheckPointHierarchyTxt);
    type.link("m_SelectHierarchyTxt", &mbView_SelectEvent1::m_SelectHierarchyTxt);
    type.link("m_EndTimeTxt", &mbView_SelectEvent1::m_EndTimeTxt);
    type.link("m_HierarchyParent", &mbView_SelectEvent1::m_HierarchyParent);
    type.link("m_RewardInfoWin", &mbView_SelectEvent1::m_RewardInfoWin);
    type.link("m_RewardScrollParent", &mbView_SelectEvent1::m_RewardScrollParent);
    type.link("m_RewardItemPrefab", &mbView_SelectEvent1::m_RewardItemPrefab);
    type.link("m_NewRecodeObj", &mbView_SelectEvent1::m_NewRecodeObj);
    type.link("m_NotPointObj", &mbView_SelectEvent1::m_NotPointObj);
    type.link("m_PageParentObj", &mbView_SelectEvent1::m_PageParentObj);
    type.link("m_itemWindowController", &mbView_SelectEvent1::m_itemWindowController);
    type.link("m_QuestButtonBase", &mbView_SelectEvent1::m_QuestButtonBase);
    type.link("m_QuestButtonParent", &mbView_SelectEvent1::m_QuestButtonParent);
    type.link("m_TopMenu", &mbView_SelectEvent1::m_TopMenu);
    type.link("m_SelectMenu", &mbView_SelectEvent1::m_SelectMenu);
    type.link("m_AllClearObj", &mbView_SelectEvent1::m_AllClearObj);
    type.method("OnClick_Start", &mbView_SelectEvent1::OnClick_Start);
    type.method("OnClick_SelectHierarchy", &mbView_SelectEvent1::OnClick_SelectHierarchy);
    type.method("OnClick_SelectItemArrow", &mbView_SelectEvent1::OnClick_SelectItemArrow);
    type.method("OnClick_DicideSelectItem", &mbView_SelectEvent1::OnClick_DicideSelectItem);
    type.method("OnClick_Reward", &mbView_SelectEvent1::OnClick_Reward);
    type.method("OnClick_CloseWin", &mbView_SelectEvent1::OnClick_CloseWin);
    type.method("OnClick_Close", &mbView_SelectEvent1::OnClick_Close);
    type.method("OnClick_ItemInfoWindow", &mbView_SelectEvent1::OnClick_ItemInfoWindow);
    type.method("OnClick_EventDetail", &mbView_SelectEvent1::OnClick_EventDetail);
    type.method("OnClick_SeleceMenu", &mbView_SelectEvent1::OnClick_SeleceMenu);
    type.method("OnClick_BackEndless", &mbView_SelectEvent1::OnClick_BackEndless);
    type.method("OnClick_SelectArrow", &mbView_SelectEvent1::OnClick_SelectArrow);
}

// Accepts null, so callers can pass a reference's pointer without testing it.
void mbView_SelectEvent1::SetText(Text* text, const std::string& content) {
    if (text) text->setText(content);
}

// Floors of one lap times the number of laps: 50 floors and 3 laps make 150. Without event info it
// is 0.
int64_t mbView_SelectEvent1::totalFloors() const {
    if (!m_InfiniteEventInfo) return 0;
    return m_InfiniteEventInfo->loop_floor_count * m_InfiniteEventInfo->max_lap_count;
}

// Goes back by one set from the floor reached, but not below floor 1: floor 20 with 5 battles
// gives 15, floor 3 gives 1.
int64_t mbView_SelectEvent1::defaultStartFloor(int64_t currentFloor, int battleCount) {
    return std::max<int64_t>(1, currentFloor - battleCount);
}

// Pages count from 0: with 5 to a page, 10 entries end on page 1 and 11 on page 2. No entries give
// -1, which wrapPage can take.
int mbView_SelectEvent1::lastPageOf(int count, int perPage) {
    if (count <= 0) return -1;
    return count % perPage == 0 ? count / perPage - 1 : count / perPage;
}

// The floor after the last check point, unless that one is the very top, where no floor follows
// and the one before it is used. With 100 floors, {80, 90} gives 91 and {90, 100} gives 91 too;
// fewer than two check points give 1.
int64_t mbView_SelectEvent1::checkPointBeforeLast(const Network::cInfiniteEventInfo& info,
                                                  int64_t totalFloors) {
    const auto& list = info.check_point_list;
    const size_t n = list.size();
    int64_t at = n < 2 ? 1 : list.back() + 1;
    if (n >= 2 && at == totalFloors + 1) at = list[n - 2] + 1;
    return at;
}

// ---------------------------------------------------------------- entering and the replies

void mbView_SelectEvent1::OnEnter(OnEnterHandler handler) {
    mbView_SelectEventCommon::OnEnter(std::move(handler));
    startRoutine(Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::LayerQuestFirst, 1.0f, "", -1, false));
    // Both paged lists share this number, so each visit starts on the first page.
    m_SelectItemPage = 0;
    // OnLeave drops the info, so each new visit asks again; the test avoids a second request when
    // info is already here or came in with the common entering code.
    if (!m_InfiniteEventInfo) getEventStageList();
}

void mbView_SelectEvent1::getEventStageList() {
    // Both are emptied before setUpRoutine starts, since it takes a filled pointer as a reply that
    // has come. Old data would let it run on too early.
    m_InfiniteEventInfo.reset();
    m_RewardList.reset();
    Network::cNetworkListenerManager::getInfiniteEventInfo(this, 0);
    Network::cNetworkListenerManager::getInfiniteTryAllRewards(this);
    // Hidden until setUpRoutine has read the stored flag.
    show(m_NewRecodeObj, false);
    startRoutine(setUpRoutine());
    // Stays open until setUpRoutine has filled the screen.
    if (auto* w = windows()) w->OpenLoading(&gameObject(), nullptr);
    if (auto* fade = m_bgFadeScript.get()) fade->delayRunDirection(true, false, BG_FADE_DELAY, true);
}

void mbView_SelectEvent1::onSuccessGetInfiniteEventInfo(Network::cReply<Network::cInfiniteEventInfo> info) {
    if (!info) {
        onFailedGetInfiniteEventInfo(Network::cErrorCode::Error_Unknown);
        return;
    }
    // This is what setUpRoutine waits for. It also has to come before totalFloors below, which
    // reads the member.
    m_InfiniteEventInfo = std::move(info);
    auto& s = cGlobalValue::instance();
    // Passes the size of the event and the check point on through the shared values, without
    // waiting for the rewards.
    s.infiniteTryMaxLoopFloor = m_InfiniteEventInfo->loop_floor_count;
    s.infiniteTryMaxLap = m_InfiniteEventInfo->max_lap_count;
    s.infiniteTryOneBefourCheckPoint = checkPointBeforeLast(*m_InfiniteEventInfo, totalFloors());
}

void mbView_SelectEvent1::onFailedGetInfiniteEventInfo(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
    failedServerAccess();
}

void mbView_SelectEvent1::onSuccessGetInfiniteAllRewardList(
    Network::cReply<Network::cInfiniteEventRewardList> list) {
    // An empty reply becomes an empty list and not null, because null means to setUpRoutine that
    // the reply is still on its way.
    m_RewardList = list ? std::move(list) : std::make_shared<Network::cInfiniteEventRewardList>();
}

void mbView_SelectEvent1::onFailedGetInfiniteAllRewardList(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
    if (auto* w = windows()) w->CloseLoading();
}

// Missing info counts as ended, as does less than one full second left.
bool mbView_SelectEvent1::isEventEnd() {
    return !m_InfiniteEventInfo ||
           Sys::mbServerTimeManager::getRemainSeconds(m_InfiniteEventInfo->end_date) < 1;
}

// Fills the screen once both replies are in, whichever comes first.
Routine mbView_SelectEvent1::setUpRoutine() {
    while (!m_InfiniteEventInfo) co_await nextFrame();
    while (!m_RewardList) co_await nextFrame();
    // The reference is good to the end, since nothing below waits for a frame and the info cannot
    // be replaced in between.
    const auto& info = *m_InfiniteEventInfo;
    const auto start = Sys::parseServerDateTime(info.start_date);
    const auto end = Sys::parseServerDateTime(info.end_date);
    // The period needs both dates; if one cannot be read, the text stays as it is.
    if (start && end)
        SetText(m_PeriodTxt.get(), format(GM::cLocalize::Get("Event_Period"), start->year(), start->month(),
                                          start->day(), end->year(), end->month(), end->day()));
    SetText(m_EndTimeTxt.get(), Sys::mbServerTimeManager::getRemainTermText(info.end_date));
    // The default start, replaced when the player picks a check point.
    m_SelectHierarchy = static_cast<int>(defaultStartFloor(info.current_floor, info.battle_count));
    // The start floor shows from the first, not only once one is picked.
    SetText(m_SelectHierarchyTxt.get(), format(GM::cLocalize::Get("Endless_Floor"), m_SelectHierarchy));
    // Floor 0 means that nothing has been climbed yet and shows as two dashes.
    const std::string best = GM::cLocalize::Get("Endless_BestFloorValue");
    SetText(m_MostCheckPointHierarchyTxt.get(),
            info.current_floor == 0 ? format(best, "--") : format(best, info.current_floor));
    // Shown from the top floor on, for instance at 150 with 3 laps of 50 floors.
    show(m_AllClearObj, info.current_floor >= info.max_lap_count * info.loop_floor_count);
    show(m_NewRecodeObj, Sys::cLocalValue::infiniteNewRecodeFlag());
    // Buttons are made only under an empty parent. A repeated set-up in the same visit therefore
    // adds no second row of them; OnLeave clears them away.
    if (auto* parent = m_QuestButtonParent.get();
        parent && parent->transform().childCount() == 0 && m_QuestButtonBase)
        for (int k = 0; k < SELECT_BUTTON_MAX_COUNT; ++k) {
            Ref<GameObject> button = instantiate(*m_QuestButtonBase, &parent->transform());
            button->transform().setLocalScale({1, 1, 1});
            button->transform().setLocalPosition({0, 0, 0});
        }
    auto* views = mbViewController::instance();
    const eView before = views ? views->beforeView() : eView::None;
    // After a battle the player returns straight to the set list.
    const bool fromBattle = before == eView::Result || before == eView::Play;
    // Must follow the making of the buttons above, because it fills the ones it finds under the
    // parent.
    if (fromBattle) OnClick_SeleceMenu();
    show(m_TopMenu, !fromBattle);
    show(m_SelectMenu, fromBattle);
    if (auto* w = windows()) w->CloseLoading();
}

// ---------------------------------------------------------------- the start floor and the climb

int mbView_SelectEvent1::GetCheckPointCount() const {
    if (!m_InfiniteEventInfo) return 0;
    const auto& list = m_InfiniteEventInfo->check_point_list;
    int count = static_cast<int>(list.size());
    // A check point on the top floor is left out, as there is no floor above it to start from:
    // with 100 floors, {80, 90, 100} counts 2.
    if (!list.empty() && list.back() >= totalFloors()) --count;
    return count;
}

int64_t mbView_SelectEvent1::GetLoopFloorCount() const {
    return m_InfiniteEventInfo ? m_InfiniteEventInfo->loop_floor_count : 0;
}

int mbView_SelectEvent1::GetMaxPage() const {
    return lastPageOf(GetCheckPointCount(), SELECT_ITEM_MAX);
}

void mbView_SelectEvent1::OnClick_Start() {
    // Nothing is set or opened unless isEventState agrees; the other entries to play and to
    // windows ask the same.
    if (!isEventState()) return;
    auto& s = cGlobalValue::instance();
    s.setPlayDifficulty(GM::eDifficulty::Easy);
    s.setPlayCategory(GM::eStageCategory::InfiniteTry);
    // The id lies as many steps above the base as the floor number says, so floor 11 is the base
    // plus 11 steps.
    s.setStageId(kFirstFloorStage + static_cast<int64_t>(m_SelectHierarchy) * kFloorStep);
    OpenWin(WINDOW_QUEST_SORTIE_PREPARATIONS, nullptr);
}

void mbView_SelectEvent1::OnClick_SelectHierarchy() {
    if (!isEventState()) return;
    OpenWin(WINDOW_SELECT, nullptr);
    fillCheckPoints();
}

// Goes round at both ends: with last page 2, a step on from 2 gives 0 and a step back from 0 gives
// 2. With no pages (-1) the result is 0, so the entry index never turns negative.
void mbView_SelectEvent1::wrapPage(int step, int lastPage) {
    m_SelectItemPage += step;
    if (m_SelectItemPage < 0) m_SelectItemPage = std::max(lastPage, 0);
    if (m_SelectItemPage > lastPage) m_SelectItemPage = 0;
}

void mbView_SelectEvent1::OnClick_SelectItemArrow(int step) {
    wrapPage(step, GetMaxPage());
    fillCheckPoints();
}

// Draws the page icons for whichever list is open; the caller gives the last page, since the two
// lists differ in length.
void mbView_SelectEvent1::UpdatePageNumber(int lastPage) {
    auto* parent = m_PageParentObj.get();
    if (!parent) return;
    if (Transform* panel = parent->transform().parent()) dimArrowsOfOnePage(&panel->gameObject(), lastPage);
    // The icons stand still until the page passes the last of them, then slide so that the current
    // page sits on that last one. Were there 5, page 6 would give first = 2 and light the fifth
    // icon, numbered 7.
    const int first = m_SelectItemPage < kPageIconsFixed ? 0 : m_SelectItemPage - (kPageIconsFixed - 1);
    int j = 0;
    for (auto& icon : parent->getComponentsInChildren<UI::mbUI_ChallengePageIcon>(true)) {
        const int page = first + j++;
        icon->setPageNumber(page + 1);
        icon->setEnable(page == m_SelectItemPage);
        // Icons beyond the last page are hidden but still numbered, ready for a longer list.
        icon->gameObject().setActive(page <= lastPage);
    }
}

// Fills the buttons that already stand under the parent with the check points of the current page,
// newest first. It makes no buttons, so the rest are hidden.
void mbView_SelectEvent1::fillCheckPoints() {
    UpdatePageNumber(GetMaxPage());
    auto* parent = m_HierarchyParent.get();
    if (parent && parent->transform().parent())
        dimArrowsOfOnePage(&parent->transform().parent()->gameObject(), GetMaxPage());
    if (!parent || !m_InfiniteEventInfo) return;
    const int count = GetCheckPointCount();
    const auto& list = m_InfiniteEventInfo->check_point_list;
    bool anyShown = false;
    const size_t buttons = parent->transform().childCount();
    for (size_t k = 0; k < buttons; ++k) {
        GameObject& button = parent->transform().child(k).gameObject();
        const int entry = static_cast<int>(k) + SELECT_ITEM_MAX * m_SelectItemPage;
        if (entry >= count) {
            button.setActive(false);
            continue;
        }
        button.setActive(true);
        anyShown = true;
        // The list runs from old to new and is read backwards: of 7 check points, entry 0 takes
        // index 6 and entry 6 takes index 0. As count leaves out one on the top floor, it is not
        // reached.
        const int64_t floor = startFloorOf(list[static_cast<size_t>(count - 1 - entry)]);
        // The button gets its place on the page, not its entry, because OnClick_DicideSelectItem
        // adds the page offset itself.
        if (auto term = button.getComponentInChildren<UI::mbUI_RankingTermButton>(true))
            term->setParameter(static_cast<int>(k), false,
                               format(GM::cLocalize::Get("Endless_Floor"), floor));
        // The background depends on whether this is the start floor now chosen.
        if (auto bg = button.getComponent<Picture>())
            Common::cIconManager::GetButtonBg(bg.get(), floor == m_SelectHierarchy);
    }
    show(m_NotPointObj, !anyShown);
}

void mbView_SelectEvent1::OnClick_DicideSelectItem(int position) {
    if (!isEventState()) return;
    // Closes the window before the position is looked at, so a tap that picks nothing still closes
    // it.
    OnClick_CloseWin(false);
    if (!m_InfiniteEventInfo) return;
    const int count = GetCheckPointCount();
    // Page offset and backward reading must match fillCheckPoints, or the tap would choose another
    // floor than the one shown.
    const int entry = position + SELECT_ITEM_MAX * m_SelectItemPage;
    // Refuses places past the last check point, which would index outside the list.
    if (position < 0 || entry >= count) return;
    const int64_t floor =
        startFloorOf(m_InfiniteEventInfo->check_point_list[static_cast<size_t>(count - 1 - entry)]);
    m_SelectHierarchy = static_cast<int>(floor);
    SetText(m_SelectHierarchyTxt.get(), format(GM::cLocalize::Get("Endless_Floor"), floor));
}

// ---------------------------------------------------------------- rewards and windows

void mbView_SelectEvent1::OnClick_Reward() {
    if (!isEventState()) return;
    OpenWin(WINDOW_REWARD, nullptr);
    // The panel beneath goes out here and has to be brought back on each way out of the window.
    fadeEventPanel(false);
    fillRewards();
}

// Builds the reward rows anew at each opening. If the parent, the prefab or the reward list is
// missing, nothing is touched.
void mbView_SelectEvent1::fillRewards() {
    auto* parent = m_RewardScrollParent.get();
    auto* prefab = m_RewardItemPrefab.get();
    if (!parent || !prefab || !m_RewardList) return;
    // Backwards, so that removing a child does not shift the ones still to come.
    for (size_t i = parent->transform().childCount(); i-- > 0;)
        destroy(&parent->transform().child(i).gameObject());
    auto add = [&]() -> Ref<UI::mbUI_RewardItem> {
        Ref<GameObject> row = instantiate(*prefab, &parent->transform());
        row->transform().setLocalPosition({0, 0, 0});
        row->transform().setLocalScale({1, 1, 1});
        return row->getComponent<UI::mbUI_RewardItem>();
    };
    for (const auto& entry : m_RewardList->reward_list) {
        // The floor is in the last three digits of type, so 2030 stands for floor 30.
        const int64_t floor = entry.type % 1000;
        // From floor 100 on a single secret row stands for all that follows and the loop ends.
        // Entries that are to be listed must come before it.
        if (floor > 99) {
            if (auto row = add())
                row->SetSecretReward(format(GM::cLocalize::Get("Endless_FloorOrAbove"), floor));
            break;
        }
        // A floor without items gets no row.
        if (entry.check_point_rewards.empty()) continue;
        // The row takes a ranking reward record, so the items are put into one. It lives for this
        // pass of the loop only, and its pointer is good just for the call.
        Network::cWeeklyRankingRewardInfo reward;
        reward.item_list = entry.check_point_rewards;
        if (auto row = add())
            row->SetDisplay2(format(GM::cLocalize::Get("Endless_FloorReached"), floor), &reward,
                             m_itemWindowController);
    }
}

void mbView_SelectEvent1::OnClick_CloseWin(bool) {
    if (!isEventState()) return;
    auto* w = windows();
    if (!w) return;
    // Taken before the window is hidden and cleared, because its name decides below whether the
    // panel must come back.
    Ref<GameObject> current = w->windowObj();
    w->ActiveWindow(false);
    show(m_RewardInfoWin, false);
    // Only the reward window has faded the panel out, so only its closing fades the panel in.
    if (current && current->name() == "WINDOW_Reward") fadeEventPanel(true);
    w->setWindowObj({});
}

void mbView_SelectEvent1::OnClick_Close() {
    if (auto* w = windows()) w->ActiveWindow(false);
}

void mbView_SelectEvent1::OnClick_ItemInfoWindow() {
    show(m_RewardInfoWin, false);
    // Zero means that no position has been noted, so onUpdate starts afresh with the next balloon.
    m_RewardScrollPos = {};
}

void mbView_SelectEvent1::OnClick_EventDetail() {
    openEventDetail(m_InfiniteEventInfo ? m_InfiniteEventInfo->end_date : std::string());
}

bool mbView_SelectEvent1::onTapBackButton() {
    auto* w = windows();
    Ref<GameObject> current = w ? w->windowObj() : Ref<GameObject>();
    // The back key is another way out of the reward window, so the faded panel has to return here
    // as well.
    if (current && current->name() == "WINDOW_Reward") fadeEventPanel(true);
    return false;
}

// The screen under the reward window fades out while the window is open: the event panel, so that
// the window itself, which the screen holds, stays in sight.
void mbView_SelectEvent1::fadeEventPanel(bool in) {
    if (auto* panel = m_TopMenu.get())
        if (auto direction = panel->getComponent<mbViewDirection>())
            direction->startDirection(in, false, false);
}

// ---------------------------------------------------------------- the set list

int64_t mbView_SelectEvent1::getFloorId() const {
    // The floor on which the latest cleared set began, read from the last entry. With no cleared
    // set it is 0, which the callers take as a first climb.
    if (!m_InfiniteEventInfo || m_InfiniteEventInfo->clear_info.empty()) return 0;
    return m_InfiniteEventInfo->clear_info.back().stage_id / 1000 % 1000;
}

// Counts the cleared sets and, while floors remain, the set to be played next. Before any clear
// that is the first set alone.
int mbView_SelectEvent1::GetSelectStageCount() const {
    if (!m_InfiniteEventInfo) return 0;
    const int64_t a = getFloorId();
    if (a == 0) return 1;
    // Tests the last floor of the latest set: with 100 floors and 5 battles, a set from 91 ends on
    // 95 and leaves one more, while a set from 96 ends on 100 and leaves none.
    const bool next = a + m_InfiniteEventInfo->battle_count - 1 < totalFloors();
    return static_cast<int>(m_InfiniteEventInfo->clear_info.size()) + (next ? 1 : 0);
}

int mbView_SelectEvent1::GetMaxSelectPage() const {
    return lastPageOf(GetSelectStageCount(), SELECT_BUTTON_MAX_COUNT);
}

void mbView_SelectEvent1::OnClick_SeleceMenu() {
    // Reset before filling, since the page may still be one from the check point window.
    m_SelectItemPage = 0;
    SetSelectMenu();
    startRoutine(StartSelectMenuDirection(true));
}

void mbView_SelectEvent1::SetSelectMenu() {
    UpdateSelectMenu();
}

// Fills one page of sets, the next one to play first and then the cleared ones from the newest
// back. Buttons without an entry stay hidden.
void mbView_SelectEvent1::UpdateSelectMenu() {
    UpdatePageNumber(GetMaxSelectPage());
    auto* parent = m_QuestButtonParent.get();
    if (!parent || !m_InfiniteEventInfo) return;
    const auto& info = *m_InfiniteEventInfo;
    const int count = GetSelectStageCount();
    const int64_t a = getFloorId();
    // Must agree with GetSelectStageCount; otherwise the entries would shift against the count.
    const bool next = a == 0 || a + info.battle_count - 1 < totalFloors();
    Ref<mbView_SelectEvent1> self(this);
    const size_t buttons = parent->transform().childCount();
    for (size_t k = 0; k < buttons; ++k) {
        GameObject& object = parent->transform().child(k).gameObject();
        // Hidden first, so each of the early continues below leaves the button out of sight.
        object.setActive(false);
        const int e = static_cast<int>(k) + SELECT_BUTTON_MAX_COUNT * m_SelectItemPage;
        if (e >= count) continue;
        auto button = object.getComponent<UI::mbUI_InfiniteTryQuestButton>();
        if (!button) continue;
        int64_t stageId = 0;
        GM::eResultRank rank = GM::eResultRank::None;
        // The next set starts one full set above the latest: after floor 11 with 5 battles comes
        // floor 16. Without a clear it is floor 1.
        if (next && e == 0) {
            stageId = info.clear_info.empty()
                          ? kFirstFloorStage + kFloorStep
                          : info.clear_info.back().stage_id + info.battle_count * kFloorStep;
        } else {
            // When the next set takes entry 0, the cleared ones move down by one, so entry 1 is
            // the newest clear and entry 2 the one before.
            const size_t back = static_cast<size_t>(e - (next ? 1 : 0));
            if (back >= info.clear_info.size()) continue;
            const auto& cleared = info.clear_info[info.clear_info.size() - 1 - back];
            stageId = cleared.stage_id;
            rank = cleared.result_rank;
        }
        button->setParameter(stageId, info.end_date, info.battle_count, rank, false);
        object.setActive(true);
        // The callback is given again with each filling and holds the view by Ref, so a late tap
        // finds either the view or nothing.
        button->QuestButtonTapFunction([self](int64_t id) {
            if (auto* view = self.get()) view->OnClick_SelectStage(id);
        });
    }
}

void mbView_SelectEvent1::OnClick_SelectArrow(int step) {
    // Same page number as for the check points, but bounded by the pages of the set list.
    wrapPage(step, GetMaxSelectPage());
    UpdateSelectMenu();
}

// Prepares play as OnClick_Start does, but with the id of the tapped set in place of the chosen
// start floor.
void mbView_SelectEvent1::OnClick_SelectStage(int64_t stageId) {
    if (!isEventState()) return;
    auto& s = cGlobalValue::instance();
    s.setPlayDifficulty(GM::eDifficulty::Easy);
    s.setPlayCategory(GM::eStageCategory::InfiniteTry);
    s.setStageId(stageId);
    OpenWin(WINDOW_QUEST_SORTIE_PREPARATIONS, nullptr);
    // Read after OpenWin to reach the sortie window, which gets the number of battles for its
    // stage name.
    Ref<GameObject> window = windowObj();
    if (auto sortie = window ? window->getComponent<mbWindow_QuestSortiePreparations>()
                             : Ref<mbWindow_QuestSortiePreparations>())
        if (m_InfiniteEventInfo) sortie->SetInfiniteStageName(m_InfiniteEventInfo->battle_count);
}

void mbView_SelectEvent1::OnClick_BackEndless() {
    // From the set list, back returns to the top panel; from there it leaves for the quest screen.
    if (m_selectMenuShown) {
        startRoutine(StartSelectMenuDirection(false));
        return;
    }
    Ref<mbView_SelectEvent1> self(this);
    changeView(
        eView::Quest,
        [self] {
            if (auto* view = self.get()) view->activeGenericShortcutDelegate();
        },
        true);
}

// Moves the set list in, or moves it out and the top panel in after it. The part that is moving
// has to stay active until its movement ends.
Routine mbView_SelectEvent1::StartSelectMenuDirection(bool open) {
    GameObject* list = m_SelectMenu.get();
    GameObject* panel = m_TopMenu.get();
    // Set at the start and not at the end, so the back key already follows the new state while the
    // parts are moving.
    m_selectMenuShown = open;
    show(list, true);
    show(panel, false);
    mbViewDirection* direction = list ? list->getComponent<mbViewDirection>().get() : nullptr;
    if (direction) direction->startDirection(open, !open, false);
    // Lets a frame pass before isRunDirection is asked for the first time.
    co_await nextFrame();
    // Both parts are looked up anew each frame, since they may disappear during the wait; the loop
    // then ends.
    while ((direction = m_SelectMenu ? m_SelectMenu->getComponent<mbViewDirection>().get() : nullptr) &&
           direction->isRunDirection())
        co_await nextFrame();
    // Opening is complete here and the top panel stays hidden; the rest belongs to closing.
    if (open) co_return;
    show(m_TopMenu, true);
    mbViewDirection* in = m_TopMenu ? m_TopMenu->getComponent<mbViewDirection>().get() : nullptr;
    if (in) in->startDirection(true, false, false);
    while ((in = m_TopMenu ? m_TopMenu->getComponent<mbViewDirection>().get() : nullptr) &&
           in->isRunDirection())
        co_await nextFrame();
    // The set list is switched off only after the top panel has finished coming in.
    show(m_SelectMenu, false);
    show(m_TopMenu, true);
}

// ---------------------------------------------------------------- every frame and leaving

void mbView_SelectEvent1::takeBackKey() {
    auto* w = windows();
    Ref<GameObject> current = w ? w->windowObj() : Ref<GameObject>();
    // The screen takes the key only for the open set list, with no window in sight and no loading.
    // A window that is current but hidden, as OnClick_Close leaves it, does not count.
    const bool own =
        m_selectMenuShown && w && !(current && current->activeInHierarchy()) && !w->IsOpenLoading();
    // The manager is told only when this changes, so a setting made elsewhere is not overwritten
    // each frame.
    if (own != m_backKeyTaken) {
        Sys::mbBackButtonManager::enableBackButton(!own);
        m_backKeyTaken = own;
    }
    // Even with the key in hand it is not read while the event system is off or a tutorial is
    // running.
    if (own && Sys::mbBackButtonManager::isEnableEventSystem() && !Story::mbUI_Tutorial::IsEnableTutorial() &&
        Input::backDown())
        OnClick_BackEndless();
}

void mbView_SelectEvent1::onUpdate() {
    takeBackKey();
    if (m_InfiniteEventInfo)
        SetText(m_EndTimeTxt.get(),
                Sys::mbServerTimeManager::getRemainTermText(m_InfiniteEventInfo->end_date));
    auto* w = windows();
    // The background comes back whenever no window is current.
    if (w && !w->windowObj()) setBgFade(true);
    // Closes the reward balloon as soon as the reward list is scrolled, since its row then moves
    // away from it.
    if (auto* balloon = m_RewardInfoWin.get(); balloon && balloon->activeSelf() && m_RewardScrollParent) {
        // The scroll is sought two levels above the rows' parent; if either level is missing, the
        // balloon is left as it is.
        Transform* up = m_RewardScrollParent->transform().parent();
        up = up ? up->parent() : nullptr;
        if (auto scroll = up ? up->gameObject().getComponent<ScrollRect>() : Ref<ScrollRect>()) {
            const Vector2 now = scroll->normalizedPosition();
            // The first update after opening only notes the position, and a later change closes
            // the balloon. A list that really stands at (0, 0) is noted again each time until it
            // moves.
            if (m_RewardScrollPos.x == 0 && m_RewardScrollPos.y == 0)
                m_RewardScrollPos = now;
            else if (now.x != m_RewardScrollPos.x || now.y != m_RewardScrollPos.y)
                OnClick_ItemInfoWindow();
        }
    }
}

void mbView_SelectEvent1::OnLeave(OnLeaveHandler handler) {
    // The key goes back to the manager before the next screen is entered, which may take it itself.
    if (m_backKeyTaken) Sys::mbBackButtonManager::enableBackButton(true);
    m_backKeyTaken = false;
    mbView_SelectEventCommon::OnLeave(std::move(handler));
    // Dropping the info makes the next OnEnter ask again; onUpdate and the floor counts cope
    // without it.
    m_InfiniteEventInfo.reset();
    show(m_RewardInfoWin, false);
    if (auto* w = windows()) {
        if (Ref<GameObject> current = w->windowObj()) DeleteWin();
        w->setWindowObj({});
    }
    setBgFade(true);
    // Cleared so that setUpRoutine finds an empty parent next time and makes new buttons.
    if (auto* parent = m_QuestButtonParent.get())
        for (size_t i = parent->transform().childCount(); i-- > 0;)
            destroy(&parent->transform().child(i).gameObject());
    auto* views = mbViewController::instance();
    // When play is the current view the panels stay as they are; otherwise the top panel and its
    // flag are put back for the next visit.
    if (!views || views->GetCurrentView() != eView::Play) {
        show(m_SelectMenu, false);
        show(m_TopMenu, true);
        m_selectMenuShown = false;
    }
}

}  // namespace Braxo::View
