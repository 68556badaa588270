/*
 * Fetches the point event's record on entry and fills two panels from it, one for the whole event
 * and one for a single day. OnEnter sends the request and starts Init, which waits until the reply
 * has set m_RankingInfo and then draws through CreateRankingAction. Picking a day asks for that
 * day's board, whose reply overwrites the daily part of the same record and draws both boards
 * again. The panels' own active flags tell which page is showing, and the day text on screen
 * serves as the day window's memory of the selected day.
 */
#include "screens/rankings/view_point_ranking.h"

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/game_enums.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "screens/quests/view_select_event3.h"
#include "screens/rankings/ranker_list.h"
#include "screens/rankings/ranking_term_widgets.h"
#include "screens/rankings/score_ranking.h"
#include "screens/screen_kit.h"
#include "screens/units/unit_simple_info.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/event_records.h"
#include "server/records/ranking_records.h"
#include "server/server_time.h"
#include "server/user_records.h"

namespace Braxo::View {

namespace {

constexpr int kPageIconsBeforeShift = 5;  // the page icons start moving once the page passes this

std::string signedInUserName() {
    const auto& user = Sys::cGlobalValue::instance().userInfo();
    return user ? user->name : std::string();
}

// SetSelectDaily finds the chosen day by comparing these labels as text, and OnClick_SelectDaily
// parses the shown one back into a date, so the format must stay readable for parseLenient.
std::string dayLabel(const DateTime& d) {
    return format(GM::cLocalize::Get("Year_Month_Day"), d.year(), d.month(), d.day());
}

// Seconds from the server's clock to the time; below 0 once it has passed.
int64_t remainSeconds(const DateTime& d) {
    return static_cast<int64_t>((d - Sys::mbServerTimeManager::getCurrentDateTime()).totalSeconds());
}

// Strict on whole seconds: with 0 seconds left a day still counts as not begun, and it begins one
// full second after its time.
bool begun(const DateTime& d) {
    return remainSeconds(d) < 0;
}

bool shown(const Ref<GameObject>& object) {
    return object && object->activeSelf();
}

using ScreenKit::show;

// Scrolls a board to its top and lets it scroll only above fixedCount entries. With 7, seven
// entries stay fixed and an eighth turns scrolling on; a missing record or list counts as 0.
void topAndFix(const Ref<ScrollRect>& scroll, const Network::cPointRankingInfo* ranking, size_t fixedCount) {
    auto* s = scroll.get();
    if (!s) return;
    s->setVerticalNormalizedPosition(1);
    const size_t count = ranking && ranking->ranking ? ranking->ranking->size() : 0;
    s->setVertical(count > fixedCount);
}

}  // namespace

void mbView_PointRanking::describe(Type<mbView_PointRanking>& type) {
    type.link("m_TotalRankingObj", &mbView_PointRanking::m_TotalRankingObj);
    type.link("m_DailyRankingObj", &mbView_PointRanking::m_DailyRankingObj);
    type.link("m_TotalRankingPeriod", &mbView_PointRanking::m_TotalRankingPeriod);
    type.link("m_Daily", &mbView_PointRanking::m_Daily);
    type.link("m_ParentObj", &mbView_PointRanking::m_ParentObj);
    type.link("m_PageParentObj", &mbView_PointRanking::m_PageParentObj);
    type.link("m_SelectDailyTxt", &mbView_PointRanking::m_SelectDailyTxt);
    type.link("m_TotalScroll", &mbView_PointRanking::m_TotalScroll);
    type.link("m_DailyScroll", &mbView_PointRanking::m_DailyScroll);
    type.link("m_UserInfoT", &mbView_PointRanking::m_UserInfoT);
    type.link("m_UserInfoD", &mbView_PointRanking::m_UserInfoD);
    type.field("m_UserNameText", &mbView_PointRanking::m_UserNameText);
    type.link("m_MyRankPrefab", &mbView_PointRanking::m_MyRankPrefab);
    type.link("m_ScrollTotal", &mbView_PointRanking::m_ScrollTotal).required();
    type.link("m_ScrollDaily", &mbView_PointRanking::m_ScrollDaily).required();
    type.method("OnClick_Arrow", &mbView_PointRanking::OnClick_Arrow);
    type.method("OnClick_SelectDaily", &mbView_PointRanking::OnClick_SelectDaily);
    type.method("OnClick_SelectItemArrow", &mbView_PointRanking::OnClick_SelectItemArrow);
    type.method("OnClick_DicideSelectItem", &mbView_PointRanking::OnClick_DicideSelectItem);
    type.method("OnClick_Close", &mbView_PointRanking::OnClick_Close);
    type.method("OnClick_Back", &mbView_PointRanking::OnClick_Back);
    type.method("SetRankerParam", &mbView_PointRanking::SetRankerParam);
}

DateTime mbView_PointRanking::startDate() const {
    if (!m_RankingInfo) return {};
    return DateTime::parseLenient(m_RankingInfo->start_date).value_or(DateTime());
}

// Reads the panel itself, since m_IsTotal holds the page to open on and does not follow
// OnClick_Arrow.
bool mbView_PointRanking::totalShown() const {
    return shown(m_TotalRankingObj);
}

// Index of the day window's last page, counted from 0. After the days begun comes one more entry,
// the total ranking, at index elapsed + 1, and its page is the last. After 6 full days 7 / 8 gives
// page 0; after 7 full days the total entry has index 8 and opens page 1.
int mbView_PointRanking::lastPage() const {
    const int64_t elapsed = -remainSeconds(startDate()) / TIME_SEC;
    return static_cast<int>((elapsed + 1) / SELECT_ITEM_MAX);
}

// ---------------------------------------------------------------- entering and leaving

void mbView_PointRanking::OnEnter(OnEnterHandler handler) {
    CreateGenericShortcut(nullptr);
    mbView_Base::OnEnter(std::move(handler));
    Common::cUnitIcon::Download();
    // Both panels stay hidden until Init has a record to draw. A failed request leaves
    // m_RankingInfo null, and Init then shows neither.
    show(m_TotalRankingObj, false);
    show(m_DailyRankingObj, false);
    m_SelectItemPage = 0;
    Network::cNetworkListenerManager::getPointRankingEventInfo(this, kEventId);
    if (auto* w = windows()) w->OpenLoading(&gameObject(), {});
    startRoutine(Init());
}

// Draws once both the unit icons and the record are there. The reply handler just stores the
// record, so it does not matter which of the two comes last.
Routine mbView_PointRanking::Init() {
    co_await until([] { return Common::cUnitIcon::Arrived(); });
    co_await until([this] { return m_RankingInfo != nullptr; });
    show(m_TotalRankingObj, m_IsTotal);
    show(m_DailyRankingObj, !m_IsTotal);
    CreateRankingAction();
    const auto start = DateTime::parseLenient(m_RankingInfo->start_date);
    const auto end = DateTime::parseLenient(m_RankingInfo->end_date);
    if (auto* period = m_TotalRankingPeriod.get(); period && start && end)
        period->setText(format(GM::cLocalize::Get("Event_Period"), start->year(), start->month(),
                               start->day(), end->year(), end->month(), end->day()));
    if (auto today = DateTime::parseLenient(Sys::mbServerTimeManager::getCurrentDay()))
        if (auto* daily = m_Daily.get()) daily->setText(dayLabel(*today));
    for (auto& text : m_UserNameText)
        if (auto* t = text.get())
            t->setText(format(GM::cLocalize::Get("Ranking_UserPlace"), signedInUserName()));
}

void mbView_PointRanking::OnLeave(OnLeaveHandler handler) {
    const bool total = totalShown();
    // A board that never came showed neither panel: the event screen keeps the one it had.
    const bool boardShown = total || shown(m_DailyRankingObj);
    mbView_Base::OnLeave(std::move(handler));
    if (auto* views = mbViewController::instance(); views && boardShown)
        if (auto current = views->GetCurrentViewBase())
            if (auto event = current->gameObject().getComponent<mbView_SelectEvent3>())
                event->SetRanking(total);
    // Init waits for this pointer, so a record kept here would let the next entry draw old boards
    // at once. A day's reply that comes later finds no record, and CreateRankingAction returns.
    m_RankingInfo.reset();
    if (auto* list = m_ScrollTotal.get()) list->ScrollEnd();
    if (auto* list = m_ScrollDaily.get()) list->ScrollEnd();
}

void mbView_PointRanking::onSuccessGetPointRankingEventInfo(
    Network::cReply<Network::cPointRankingEventInfo> info) {
    // Setting the pointer releases Init. The record stays open to change: a day's reply is written
    // into its daily part.
    m_RankingInfo = info;
    if (auto* w = windows()) w->CloseLoading();
}

void mbView_PointRanking::onFailedGetPointRankingEventInfo(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
    if (auto* w = windows()) w->CloseLoading();
}

// ---------------------------------------------------------------- the boards

void mbView_PointRanking::CreateRankingAction() {
    if (!m_RankingInfo) return;
    CreateRanking(&m_RankingInfo->daily_ranking_info, m_ScrollDaily.get());
    SetUserRank(m_RankingInfo->daily_ranking_info.user_info, m_UserInfoD.get());
    CreateRanking(&m_RankingInfo->total_ranking_info, m_ScrollTotal.get());
    SetUserRank(m_RankingInfo->total_ranking_info.user_info, m_UserInfoT.get());
    topAndFix(m_TotalScroll, &m_RankingInfo->total_ranking_info, RANKING_FIXED_COUNT);
    topAndFix(m_DailyScroll, &m_RankingInfo->daily_ranking_info, RANKING_FIXED_COUNT);
}

// Ends and resets the list first, so that rows of an earlier board do not remain. If the record or
// its list is null, the content shrinks to size 0 on axis 1 and the no-ranker text comes up. An
// empty list still goes through SetRankingData.
void mbView_PointRanking::CreateRanking(Network::cPointRankingInfo* ranking, ::mbRankerScrollControl* list) {
    if (!list) return;
    list->ScrollEnd();
    list->ScrollReset();
    if (ranking && ranking->ranking) {
        list->SetRankingData(*ranking);
        return;
    }
    if (auto* content = list->m_Transform.get()) content->setSizeWithCurrentAnchors(1, 0);
    list->IsNoneRankerText(true, GM::eStageCategory::Ranking);
}

// Takes the record by value, so a name filled in from the signed-in user does not reach
// m_RankingInfo.
void mbView_PointRanking::SetUserRank(Network::cRankingUserInfo info, UI::mbUI_ScoreRanking* row) {
    if (!row) return;
    if (info.Name().empty()) info.name = signedInUserName();
    row->gameObject().setActive(true);
    row->setRankingInfo(GM::eStageCategory::Ranking, &info, false);
    row->SetMyRankName();
    row->IsPtstext(true);
    // A record without an avatar borrows the total ranking's.
    if (auto icon = row->getComponentInChildren<UI::mbUI_UnitSimpleInfo>(true); icon && m_RankingInfo)
        if (!icon->gameObject().activeSelf()) {
            icon->setUnitParameter(&m_RankingInfo->total_ranking_info.user_info);
            icon->gameObject().setActive(true);
        }
}

// The row's parent tells which board it is for: directly under the total list's transform it takes
// the total ranking, anywhere else the daily one. number is the entry counted from 0, and a number
// outside the board hides the row.
void mbView_PointRanking::SetRankerParam(Ref<GameObject> row, int number, int) {
    if (!row || !m_RankingInfo) return;
    Transform* parent = row->transform().parent();
    const bool total =
        m_ScrollTotal && m_ScrollTotal->m_Transform && parent == &m_ScrollTotal->m_Transform->transform();
    const auto& board = total ? m_RankingInfo->total_ranking_info : m_RankingInfo->daily_ranking_info;
    if (!board.ranking || number < 0 || static_cast<size_t>(number) >= board.ranking->size()) {
        row->setActive(false);
        return;
    }
    std::vector<int64_t> points;
    for (const auto& e : *board.ranking) points.push_back(e.point);
    // The rank is worked out from the points of the whole board, not from number + 1, so the list
    // is collected for each row bound.
    const int64_t rank = ::mbRankerScrollControl::CompetitionRanks(points)[static_cast<size_t>(number)];
    const auto& entry = (*board.ranking)[static_cast<size_t>(number)];
    row->setActive(true);
    if (auto widget = row->getComponent<UI::mbUI_ScoreRanking>()) {
        widget->setRankingInfo(rank, entry.Name(), entry.point);
        widget->setPointRankingScore(rank, entry.point);
    }
}

void mbView_PointRanking::OnClick_Arrow() {
    show(m_TotalRankingObj, !shown(m_TotalRankingObj));
    show(m_DailyRankingObj, !shown(m_DailyRankingObj));
}

// ---------------------------------------------------------------- the day window

void mbView_PointRanking::OnClick_SelectDaily() {
    if (!m_RankingInfo) return;
    OpenWin(WINDOW_SELECT, {});
    const DateTime start = startDate();
    if (totalShown()) {
        const int64_t days =
            static_cast<int64_t>((Sys::mbServerTimeManager::getCurrentDateTime() - start).totalDays());
        // Opens on the page of the total entry, which follows the days begun. Ten full days give
        // (10 + 1) / 8 = page 1.
        m_SelectItemPage = static_cast<int>((days + 1) / SELECT_ITEM_MAX);
    } else {
        const auto shownDay =
            m_SelectDailyTxt ? DateTime::parseLenient(m_SelectDailyTxt->text()) : std::nullopt;
        // Opens on the page of the day now shown, read back from its text. Day 9 after the start
        // gives 9 / 8 = page 1; an unreadable text gives page 0.
        const int64_t days = shownDay ? static_cast<int64_t>((*shownDay - start).totalDays()) : 0;
        m_SelectItemPage = static_cast<int>(days / SELECT_ITEM_MAX);
    }
    SetSelectDaily();
}

// isRight is a step added to the page, negative for left. Past either end the pages wrap round.
void mbView_PointRanking::OnClick_SelectItemArrow(int isRight) {
    m_SelectItemPage += isRight;
    const int last = lastPage();
    if (m_SelectItemPage < 0)
        m_SelectItemPage = last;
    else if (m_SelectItemPage > last)
        m_SelectItemPage = 0;
    SetSelectDaily();
}

// Fills the slots of one page. A slot whose day has begun gets that day's label; the first one
// whose day has not begun stands for the total ranking and shows the period text; those after it
// are hidden. With 3 days begun on page 0, slots 0 to 2 are days, slot 3 is the total and the rest
// disappear.
void mbView_PointRanking::SetSelectDaily() {
    UpdatePageNum(lastPage());
    if (!m_ParentObj) return;
    if (Transform* panel = m_ParentObj->transform().parent())
        UI::dimPageArrows(&panel->gameObject(), {"Left", "Right"}, lastPage() + 1);
    const std::string selected = m_SelectDailyTxt ? m_SelectDailyTxt->text() : std::string();
    const bool dailyShown = shown(m_DailyRankingObj);
    DateTime date = startDate();
    bool pastUnbegun = false;
    int k = 0;
    for (Transform* slot : m_ParentObj->transform().children()) {
        // The first slot jumps to the page's first day and the others add a day each: page 2
        // starts 16 days after the event's start. Pages join without gaps while m_ParentObj has
        // SELECT_ITEM_MAX slots.
        date = k == 0 ? date.addDays(m_SelectItemPage * SELECT_ITEM_MAX) : date.addDays(1);
        auto image = slot->gameObject().getComponent<Picture>();
        auto button = slot->gameObject().getComponentInChildren<UI::mbUI_RankingTermButton>(true);
        if (pastUnbegun || begun(date)) {
            const std::string label = dayLabel(date);
            Common::cIconManager::GetButtonBg(image.get(), label == selected && dailyShown);
            if (button) button->setParameter(k, false, label);
            slot->gameObject().setActive(begun(date));
        } else {
            Common::cIconManager::GetButtonBg(image.get(), totalShown());
            if (button)
                button->setParameter(k, false, m_TotalRankingPeriod ? m_TotalRankingPeriod->text() : "");
            slot->gameObject().setActive(true);
            pastUnbegun = true;
        }
        ++k;
    }
}

void mbView_PointRanking::UpdatePageNum(int enableCondition) {
    if (!m_PageParentObj) return;
    // Up to page 4 the icons start at 0 and the mark moves along them. From page 5 they shift and
    // keep the mark on the fifth icon: on page 6 the first five read 3 to 7.
    int i = m_SelectItemPage < kPageIconsBeforeShift ? 0 : m_SelectItemPage - (kPageIconsBeforeShift - 1);
    for (Transform* child : m_PageParentObj->transform().children()) {
        if (auto icon = child->gameObject().getComponent<UI::mbUI_ChallengePageIcon>()) {
            icon->setEnable(i == m_SelectItemPage);
            icon->setPageNumber(i + 1);
        }
        child->gameObject().setActive(enableCondition >= i);
        ++i;
    }
}

void mbView_PointRanking::OnClick_DicideSelectItem(int num) {
    if (auto* w = windows()) w->ActiveWindow(false);
    if (!m_RankingInfo) return;
    // num counts from 1: num 3 on page 1 is 3 + 8 - 1 = 10 days after the start.
    const DateTime date = startDate().addDays(num + m_SelectItemPage * SELECT_ITEM_MAX - 1);
    // A day still ahead is the slot that SetSelectDaily gave to the total ranking, so no request
    // goes out and that panel opens.
    if (remainSeconds(date) <= 0) {
        Network::cNetworkListenerManager::getDailyPointRankingInfo(
            this, format("{0}-{1:D2}-{2:D2}", date.year(), date.month(), date.day()));
        if (auto* daily = m_Daily.get()) daily->setText(dayLabel(date));
        show(m_DailyRankingObj, true);
        show(m_TotalRankingObj, false);
    } else {
        show(m_TotalRankingObj, true);
        show(m_DailyRankingObj, false);
    }
}

void mbView_PointRanking::OnClick_Close() {
    if (auto* w = windows()) w->ActiveWindow(false);
}

void mbView_PointRanking::onSuccessGetDailyPointRankingInfo(
    Network::cReply<Network::cPointRankingInfo> info) {
    m_IsTotal = false;
    show(m_TotalRankingObj, false);
    show(m_DailyRankingObj, true);
    if (m_RankingInfo && info) m_RankingInfo->daily_ranking_info = *info;
    CreateRankingAction();
}

void mbView_PointRanking::onFailedGetDailyPointRankingInfo(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
    // The picked day's name is already on screen, so the rows of the day before must not stay
    // under it.
    showDailyUnranked();
}

// A day's board given up in the retry window shows as one that did not come, empty with the player
// unranked, where the day shown before it stayed under the new day's name.
void mbView_PointRanking::onRequestDropped(Network::eListenerType type) {
    if (type == Network::eListenerType::GetDailyPointRankingInfo) showDailyUnranked();
}

// Empties the daily list and shows the player's own row without a result. Avatar, level and
// similar traits come from the total ranking; fields not set here keep the defaults of
// cRankingUserInfo.
void mbView_PointRanking::showDailyUnranked() {
    CreateRanking(nullptr, m_ScrollDaily.get());
    if (!m_RankingInfo) return;
    const auto& total = m_RankingInfo->total_ranking_info.user_info;
    Network::cRankingUserInfo unranked;
    unranked.avatar_id = total.avatar_id;
    unranked.level = total.level;
    unranked.element = total.element;
    unranked.rarity = total.rarity;
    unranked.class_ = total.class_;
    unranked.over_limit = total.over_limit;
    unranked.name = total.Name();
    unranked.is_current_user = true;
    SetUserRank(unranked, m_UserInfoD.get());
}

void mbView_PointRanking::OnClick_Back() {
    Ref<mbView_PointRanking> self(this);
    changeView(
        eView::SelectEvent3,
        [self] {
            if (auto* v = self.get()) v->activeGenericShortcutDelegate();
        },
        true);
}

}  // namespace Braxo::View
