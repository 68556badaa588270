/*
 * Fetches and draws a ranking board for time-attack and score events. The static methods file an
 * event reply's stages by difficulty and keep its dates; the instance methods read that store, so
 * it, Mode and StartDate have to be set before the view is entered. Entering, a daily/total switch
 * and a pick in the day picker all lead to InitUI, which starts SetDifficulty; a difficulty button
 * starts that routine directly. It sends one request, waits on m_listwait until a listener
 * callback clears it, fills the panel at NextRanking and slides it in.
 */
#include "screens/rankings/view_ranking.h"

#include "content/icon_classes.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/game_enums.h"
#include "core/game_manager.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/rankings/ranker_list.h"
#include "screens/rankings/ranking_term_widgets.h"
#include "screens/rankings/score_ranking.h"
#include "screens/rankings/window_score_ranking.h"
#include "screens/rankings/window_select_ranking_term_daily.h"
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

constexpr int64_t kDifficultyDigits = 100;

// The difficulty a stage stands for (its stage id modulo 100), or -1 where the tables have no slot.
int difficultyOf(int64_t stageId) {
    // Stage id 1203 gives 3. A negative id leaves a negative remainder in C++, so the lower bound
    // below is needed as well as the upper one.
    const int64_t d = stageId % kDifficultyDigits;
    return d >= 0 && d < mbView_Ranking::kDifficulties ? static_cast<int>(d) : -1;
}

// Works on either event type, as both replies carry a stage_list. Where two stages map to the same
// difficulty, the later one in the list replaces the earlier.
template <class Info, class Table>
void fileStages(const std::shared_ptr<const Info>& info, Table& table) {
    for (const auto& stage : info->stage_list) {
        const int d = difficultyOf(stage.stage_id);
        // Each entry shares the reply's ownership, so that it outlives the reply being dropped.
        if (d >= 0) table[static_cast<size_t>(d)] = {info, &stage};
    }
}

template <class Info>
void storeTerm(const Info& info) {
    mbView_Ranking::m_StartDate = DateTime::parseLenient(info.start_date);
    mbView_Ranking::m_EndDate = DateTime::parseLenient(info.end_date);
}

// Returns a borrowed pointer: it stays valid only while the table holds that entry, so it must not
// be kept across a SetInfo or SetRankingInfo call. An index outside 0 to 4 and an empty slot both
// give null.
template <class Table>
auto entryAt(const Table& table, int difficulty) {
    return difficulty >= 0 && difficulty < mbView_Ranking::kDifficulties
               ? table[static_cast<size_t>(difficulty)].get()
               : nullptr;
}

void storeTitles(const std::vector<std::string> (&titles)[mbView_Ranking::kDifficulties]) {
    for (int i = 0; i < mbView_Ranking::kDifficulties; ++i) mbView_Ranking::m_ListDailyTitle[i] = titles[i];
}

}  // namespace

// IsOK is false after this, since both replies and both lists are gone. Mode, StartDate and the
// parsed term are left as they were.
void mbView_Ranking::ClearRankingInfo() {
    m_InfoTime.reset();
    m_InfoScore.reset();
    m_ListTime.reset();
    m_ListScore.reset();
    m_ListDailyTitle = {};
}

void mbView_Ranking::SetRankingInfo(std::shared_ptr<const Network::cTimeAttackEventInfo> info) {
    // A daily time mode already chosen survives the new reply; any other mode, a score mode
    // included, becomes the time total.
    if (Mode != eMode::TimeDaily) Mode = eMode::TimeTotal;
    // An earlier event's stages go at once, so that none of them is listed or started for this one.
    m_dictTime = {};
    m_InfoTime = info;
    // A null reply leaves the stage table empty, so GetInfoTime answers null for each difficulty.
    if (!info) return;
    fileStages(info, m_dictTime);
    storeTerm(*info);
}

void mbView_Ranking::SetInfo(std::shared_ptr<const Network::cScoreRankingEventInfo> info,
                             GM::eDifficulty max) {
    // Same rule as for time attack: ScoreDaily is kept, and everything else becomes ScoreTotal.
    if (Mode != eMode::ScoreDaily) Mode = eMode::ScoreTotal;
    m_dictScore = {};
    m_InfoScore = info;
    // This limit decides how many difficulty buttons InitUI shows and how many day lists
    // BuildDailyLists fills.
    m_maxDifficulty = max;
    if (info) {
        fileStages(info, m_dictScore);
        storeTerm(*info);
    }
    Common::cQuestAtlas::Download(false);
}

const Network::cTimeAttackStageInfo* mbView_Ranking::GetInfoTime(int difficulty) {
    return entryAt(m_dictTime, difficulty);
}

const Network::cScoreRankingStageInfo* mbView_Ranking::GetInfoScore(int difficulty) {
    return entryAt(m_dictScore, difficulty);
}

void mbView_Ranking::SetDailyList(std::shared_ptr<const cTimeRankingList> list,
                                  const std::vector<std::string> (&titles)[kDifficulties]) {
    // Only the list for this kind of event is replaced, while the day titles are one shared set
    // that both overloads overwrite.
    m_ListTime = std::move(list);
    storeTitles(titles);
}

void mbView_Ranking::SetDailyList(std::shared_ptr<const cScoreRankingList> list,
                                  const std::vector<std::string> (&titles)[kDifficulties]) {
    m_ListScore = std::move(list);
    storeTitles(titles);
}

bool mbView_Ranking::IsOK() {
    // The two pairs are tested independently: any stored event reply together with any stored list
    // is enough, whichever kind each belongs to.
    return (m_InfoTime || m_InfoScore) && (m_ListTime || m_ListScore);
}

}  // namespace Braxo::View

// ---------------------------------------------------------------- the board

namespace Braxo::View {

namespace {

constexpr float kSlide = 250;

using ScreenKit::show;

void setLabel(const Ref<Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

std::string signedInUser() {
    const auto& user = Sys::cGlobalValue::instance().userInfo();
    return user ? user->name : std::string();
}

template <class Board>
std::vector<int64_t> boardRanks(const Board& board, bool byTime) {
    // One key per ranker in board order, so the result can be indexed by row number. A board
    // without a ranking list passes an empty set of keys.
    std::vector<double> keys;
    if (board.ranking)
        for (const auto& e : *board.ranking)
            keys.push_back(byTime ? static_cast<double>(e.clear_time) : static_cast<double>(e.score));
    return ::mbRankerScrollControl::CompetitionRanks(keys);
}

}  // namespace

void mbView_Ranking::cRankingInfo::describe(Type<cRankingInfo>& type) {
    type.link("m_RankingListParent", &cRankingInfo::m_RankingListParent);
    type.link("m_ScrollRect", &cRankingInfo::m_ScrollRect);
    type.link("m_Direction", &cRankingInfo::m_Direction);
    type.link("m_Scroll", &cRankingInfo::m_Scroll);
}

void mbView_Ranking::cDifficultyButton::describe(Type<cDifficultyButton>& type) {
    type.link("Base", &cDifficultyButton::Base);
    type.link("Off", &cDifficultyButton::Off);
}

// The strings repeat the member and method names exactly, so a renamed member needs its string
// looked at too. m_selectTerm is absent here because setTermText looks it up from
// m_selectRankingTerm.
void mbView_Ranking::describe(Type<mbView_Ranking>& type) {
    type.link("m_title", &mbView_Ranking::m_title);
    type.link("m_TitleText", &mbView_Ranking::m_TitleText);
    type.link("m_TermText", &mbView_Ranking::m_TermText);
    type.field("m_TitleImage", &mbView_Ranking::m_TitleImage);
    type.link("m_NoRecord", &mbView_Ranking::m_NoRecord);
    type.link("m_PtsObject", &mbView_Ranking::m_PtsObject);
    type.link("m_highRankerPrefab", &mbView_Ranking::m_highRankerPrefab);
    type.link("m_normalRankerPrefab", &mbView_Ranking::m_normalRankerPrefab);
    type.link("m_highRankerPrefabPts", &mbView_Ranking::m_highRankerPrefabPts);
    type.link("m_normalRankerPrefabPts", &mbView_Ranking::m_normalRankerPrefabPts);
    type.field("m_rankingUIList", &mbView_Ranking::m_rankingUIList);
    type.field("m_DifficultyButton", &mbView_Ranking::m_DifficultyButton);
    type.link("m_userNameText", &mbView_Ranking::m_userNameText);
    type.link("m_userRankText", &mbView_Ranking::m_userRankText);
    type.link("m_userPointText", &mbView_Ranking::m_userPointText);
    type.link("m_rankNoneObj", &mbView_Ranking::m_rankNoneObj);
    type.link("m_userAvatarInfo", &mbView_Ranking::m_userAvatarInfo);
    type.field("BtnTotal", &mbView_Ranking::BtnTotal);
    type.field("BtnDaily", &mbView_Ranking::BtnDaily);
    type.link("m_selectRankingTerm", &mbView_Ranking::m_selectRankingTerm);
    type.method("OnClickDifficulty", &mbView_Ranking::OnClickDifficulty);
    type.method("OnClick_DailyTotal", &mbView_Ranking::OnClick_DailyTotal);
    type.method("Onclick_OpenSelectDaily", &mbView_Ranking::Onclick_OpenSelectDaily);
    type.method("Onclick_CloseSelectDaily", &mbView_Ranking::Onclick_CloseSelectDaily);
    type.method("Onclick_SlectDaily", &mbView_Ranking::Onclick_SlectDaily);
    type.method("OnClick_SelectStage", &mbView_Ranking::OnClick_SelectStage);
    type.method("OnClick_Reward", &mbView_Ranking::OnClick_Reward);
    type.method("OnClick_DecideStage", &mbView_Ranking::OnClick_DecideStage);
    type.method("OnClick_Close", &mbView_Ranking::OnClick_Close);
    type.method("OnClick_Back", &mbView_Ranking::OnClick_Back);
    type.method("SetRankingRankerParam", &mbView_Ranking::SetRankingRankerParam);
}

// The first stage's daily board has no rewards: the score board then has no daily ranking.
bool mbView_Ranking::scoreDailyLocked() const {
    const auto* first = GetInfoScore(static_cast<int>(GM::eDifficulty::Easy));
    // A missing Easy stage counts as locked too, which also keeps the reward test from reading
    // through null.
    return !first || first->daily_ranking_info.ranking_reward.empty();
}

// Fills the titles and the dates side by side, so one index means the same day in both: 0 is
// today, 1 is yesterday, and so on. If today is the 12th and the event began on the 10th, each
// list holds the 12th, 11th and 10th.
void mbView_Ranking::BuildDailyLists() {
    // The event's first day counts from its date alone, so that an event starting after midnight
    // lists its first day too.
    const auto start = DateTime::parseLenient(StartDate);
    const auto today = DateTime::parseLenient(Sys::mbServerTimeManager::getCurrentDay());
    for (int i = 0; i < kDifficulties; ++i) {
        m_DailyTitleList[i].clear();
        m_DailyParamList[i].clear();
    }
    // The lists were emptied first, so an unreadable date leaves no days at all rather than those
    // of an earlier visit.
    if (!start || !today) return;
    const DateTime first = DateTime::make(start->year(), start->month(), start->day()).value_or(*start);
    const std::string dayPattern = GM::cLocalize::Get("Ranking_DayTitle");
    // Slot 0 stays empty because difficulties count from 1. A maximum of 3 fills slots 1, 2 and 3,
    // and the second bound keeps a larger maximum inside the arrays. An event that starts after
    // today yields no days.
    for (int i = 1; i <= static_cast<int>(m_maxDifficulty) && i < kDifficulties; ++i)
        for (DateTime d = *today; d >= first; d = d.addDays(-1)) {
            m_DailyTitleList[i].push_back(d.format(dayPattern));
            m_DailyParamList[i].push_back(d);
        }
}

void mbView_Ranking::OnEnter(OnEnterHandler handler) {
    BuildDailyLists();
    // Zero means that no difficulty has been chosen yet; InitUI then falls back to Easy.
    m_Difficulty = 0;
    mbView_Base::OnEnter(std::move(handler));
    Common::cUnitIcon::Download();
    m_DailyIndex = 0;
    if (m_NoRecord) m_NoRecord->gameObject().setActive(false);
    CreateGenericShortcut(nullptr);
    // Started last, since Execute goes on to InitUI, which reads the difficulty and day index
    // reset above. It runs on the game manager, and without one the board isn't loaded.
    if (auto* manager = Sys::mbGameManager::instance()) manager->startRoutine(Execute());
}

void mbView_Ranking::OnLeave(OnLeaveHandler handler) {
    if (m_NoRecord) m_NoRecord->gameObject().setActive(false);
    mbView_Base::OnLeave(std::move(handler));
    for (auto& panel : m_rankingUIList)
        if (auto* list = panel.m_Scroll.get()) list->ScrollEnd();
}

Routine mbView_Ranking::Execute() {
    Ref<mbView_Ranking> self(this);
    // Everything that belongs to one event is hidden first, so nothing of an earlier visit shows
    // while the new board is being fetched.
    for (auto& button : m_DifficultyButton) show(button.Base, false);
    for (auto& panel : m_rankingUIList) {
        if (!panel.m_RankingListParent) continue;
        if (auto* list = panel.m_Scroll.get()) list->ScrollEnd();
        if (auto* scroll = panel.m_ScrollRect.get()) scroll->gameObject().setActive(false);
    }
    if (auto* avatar = m_userAvatarInfo.get()) avatar->gameObject().setActive(false);
    // Doubles as the index into m_TitleImage: 0 for time, 1 for score. Mode None also lands on 1,
    // because IsTimeAttack is false for it.
    const size_t k = IsTimeAttack() ? 0 : 1;
    setLabel(m_title, GM::cLocalize::Get(k == 1 ? "EventDetail005_Title" : "EventDetail004_Title"));
    setLabel(m_NoRecord, GM::cLocalize::Get(k == 1 ? "RankingScoreNotFound" : "RankingTimeNotFound"));
    for (size_t i = 0; i < m_TitleImage.size(); ++i) {
        auto* image = m_TitleImage[i].get();
        if (!image) continue;
        image->setActive(i == k);
        if (auto banner = image->getComponent<UI::mbUI_QuestBanner>()) banner->setBannerImage();
    }
    InitUI();
    co_await nextFrame();
}

// Brings the controls in line with Mode and then reloads the board. Whatever changes Mode has to
// call this afterwards, since both the ranker prefabs and the request depend on it.
void mbView_Ranking::InitUI() {
    show(m_PtsObject, !IsTimeAttack());
    int shownButtons = 0;
    for (size_t i = 0; i < m_DifficultyButton.size(); ++i) {
        // Button i stands for difficulty i + 1, so a maximum of 3 shows buttons 0, 1 and 2.
        // SetDifficulty relies on the visible buttons being this unbroken run from the start.
        const bool on = static_cast<int>(m_maxDifficulty) >= static_cast<int>(i) + 1;
        show(m_DifficultyButton[i].Base, on);
        if (on) ++shownButtons;
    }
    int diff = m_Difficulty;
    // A difficulty picked earlier is kept across a mode change. With no button shown, the value
    // stays 0, for which dateToSend returns an empty string.
    if (diff == 0 && shownButtons > 0) diff = static_cast<int>(GM::eDifficulty::Easy);
    for (auto& panel : m_rankingUIList) {
        if (!panel.m_RankingListParent || !panel.m_Scroll) continue;
        // The rows must get the prefab of the current kind before SetRankingParameter hands data
        // to the list, which happens later in the routine started below.
        if (IsTimeAttack())
            panel.m_Scroll->SetRankerPrefab(m_highRankerPrefab, m_normalRankerPrefab);
        else
            panel.m_Scroll->SetRankerPrefab(m_highRankerPrefabPts, m_normalRankerPrefabPts);
    }
    startRoutine(SetDifficulty(diff));
}

// Does one whole reload: fetch under the loading window, mark the chosen button, fill and slide
// the panel, then write the titles. The titles come last because getDailyTitle needs the
// m_Difficulty and day titles that the fetch stores.
Routine mbView_Ranking::SetDifficulty(int diff) {
    auto* w = windows();
    if (w) w->OpenLoading(&gameObject(), {});
    if (IsTimeAttack())
        co_await startRoutine(getTimeRankingList(diff, m_DailyIndex));
    else
        co_await startRoutine(getScoreRankingList(diff, m_DailyIndex));
    // The window controller is looked up again instead of reusing w, as it may have gone during
    // the wait.
    if (auto* ww = windows()) ww->CloseLoading();
    int number = 0;
    for (auto& button : m_DifficultyButton) {
        if (!button.Base || !button.Base->activeSelf()) continue;
        // Counts visible buttons from 1 to match difficulty values. With diff 2, the second
        // visible button has its Off object hidden and the others have theirs shown.
        ++number;
        show(button.Off, number != diff);
    }
    co_await startRoutine(SetRankingParameter());
    setTermText(diff);
}

std::string mbView_Ranking::dateToSend(int diff, int idx) const {
    if (diff < 0 || diff >= kDifficulties) return {};
    const auto& days = m_DailyParamList[diff];
    // Gives an empty string for a day that isn't listed, as happens when BuildDailyLists found no
    // readable date.
    if (idx < 0 || static_cast<size_t>(idx) >= days.size()) return {};
    return days[static_cast<size_t>(idx)].format("yyyy-MM-dd");
}

Routine mbView_Ranking::getTimeRankingList(int diff, int idx) {
    m_Difficulty = diff;
    // Has to be set before the request goes out: a callback that ran during the call would
    // otherwise have its false overwritten, and the wait below would not end.
    m_listwait = true;
    // The daily request is sent in the total mode too. There GetRankTime ignores its reply and
    // takes the total ranking from the stored stage record.
    Network::cNetworkListenerManager::getDailyTimeAttackRankingInfo(this, dateToSend(diff, idx),
                                                                    static_cast<GM::eDifficulty>(diff));
    co_await until([this] { return !m_listwait; });
    // The list itself holds no rankings. Storing it makes m_ListTime non-null, which IsOK tests,
    // and publishes the day titles for the picker.
    SetDailyList(m_DailyTimeList, m_DailyTitleList);
}

Routine mbView_Ranking::getScoreRankingList(int diff, int idx) {
    m_Difficulty = diff;
    m_listwait = true;
    // Unlike time attack, each score mode has its own request: a daily board is asked for by date
    // and difficulty, the total by stage id, with 0 where no stage is stored.
    if (IsDaily()) {
        Network::cNetworkListenerManager::getDailyScoreRankingInfo(this, dateToSend(diff, idx),
                                                                   static_cast<GM::eDifficulty>(diff));
    } else {
        const auto* stage = GetInfoScore(diff);
        Network::cNetworkListenerManager::getScoreRankingInfo(this, stage ? stage->stage_id : 0);
    }
    co_await until([this] { return !m_listwait; });
    SetDailyList(m_DailyList, m_DailyTitleList);
}

const Network::cTimeAttackRankingInfo* mbView_Ranking::GetRankTime(int diff, int dailyIndex) const {
    // The daily reply holds only the last day and difficulty fetched, so diff isn't used on this
    // path. The total path reads the static stage table and is null where that difficulty has no
    // stage.
    if (dailyIndex >= 0 && IsDaily()) return m_RankTimeDaily.get();
    const auto* stage = GetInfoTime(diff);
    return stage ? &stage->total_ranking_info : nullptr;
}

const Network::cScoreRankingInfo* mbView_Ranking::GetRankScore(int, int) const {
    // Both score requests store their reply in m_RankDaily, so neither argument is needed to
    // choose between total and daily.
    return m_RankDaily.get();
}

// Draws the player's own line and fills the panel at NextRanking, while the one at CurrentRanking
// keeps the old board until RunDirection swaps them. A null ranking, from a failed or dropped
// request, goes through the same path as a board without records.
Routine mbView_Ranking::SetRankingParameter() {
    co_await until([] { return Common::cUnitIcon::Arrived(); });
    if (auto* avatar = m_userAvatarInfo.get()) avatar->gameObject().setActive(true);
    if (m_NoRecord) m_NoRecord->gameObject().setActive(false);
    const Network::cRankingUserList* ranking = nullptr;
    if (IsTimeAttack())
        ranking = GetRankTime(m_Difficulty, m_DailyIndex);
    else
        ranking = GetRankScore(m_Difficulty, m_DailyIndex);
    if (ranking) {
        if (auto* avatar = m_userAvatarInfo.get()) avatar->setUnitParameter(&ranking->user_info);
        CreateUserPointRank(ranking->user_info.rank, ranking->user_info.clear_time, ranking->user_info.score);
    } else {
        if (auto* avatar = m_userAvatarInfo.get()) avatar->gameObject().setActive(false);
        CreateNoUserPointRank();
    }
    // Worked out once as a plain bool, because the object behind ranking may be released further
    // down.
    const bool hasRecords = ranking && ranking->ranking && !ranking->ranking->empty();
    if (m_NoRecord) m_NoRecord->gameObject().setActive(!hasRecords);
    // With fewer than two panels there is no spare to fill, and the index would lie outside the
    // list.
    if (static_cast<size_t>(NextRanking) < m_rankingUIList.size()) {
        auto& next = m_rankingUIList[NextRanking];
        if (auto* list = next.m_Scroll.get()) {
            list->ScrollEnd();
            list->ScrollReset();
            if (hasRecords) {
                if (IsTimeAttack()) {
                    // The board keeps its own copy, so that the rank it writes back stays here.
                    auto copy = std::make_shared<Network::cTimeAttackRankingInfo>(
                        *static_cast<const Network::cTimeAttackRankingInfo*>(ranking));
                    // In daily mode this releases the reply that ranking points into, so ranking
                    // must not be read after this line. In total mode the member keeps its value.
                    m_RankTimeDaily = IsDaily() ? copy : m_RankTimeDaily;
                    list->SetRankingData(*copy);
                } else {
                    // m_RankDaily can't be null here: hasRecords is true and ranking was taken
                    // from this same pointer.
                    list->SetRankingData(*m_RankDaily);
                }
            }
        }
        if (auto* scroll = next.m_ScrollRect.get()) scroll->gameObject().setActive(hasRecords);
    }
    co_await startRoutine(RunDirection());
}

Routine mbView_Ranking::RunDirection() {
    for (auto& panel : m_rankingUIList)
        if (auto* scroll = panel.m_ScrollRect.get()) scroll->gameObject().setActive(true);
    if (m_rankingUIList.size() >= 2) {
        // The two panels get slide distances of opposite sign, 250 for the outgoing and -250 for
        // the incoming one, and their first two flags are reversed as well.
        if (auto* out = m_rankingUIList[CurrentRanking].m_Direction.get()) {
            out->m_SlideDistance = kSlide;
            out->startDirection(false, true, true);
        }
        if (auto* in = m_rankingUIList[NextRanking].m_Direction.get()) {
            in->m_SlideDistance = -kSlide;
            in->startDirection(true, false, true);
        }
        // After the swap, index 0 is again the board on show and index 1 the spare that the next
        // load fills. Whole entries change places, so each panel keeps its own scroll rect,
        // direction and list.
        std::swap(m_rankingUIList[CurrentRanking], m_rankingUIList[NextRanking]);
    }
    co_await nextFrame();
}

std::string mbView_Ranking::getDailyTitle() const {
    // Each of these gives an empty title: an index out of range, day titles never stored for the
    // difficulty, or a list with fewer days than the index.
    if (m_DailyIndex < 0 || m_Difficulty < 0 || m_Difficulty >= kDifficulties) return {};
    const auto& titles = m_ListDailyTitle[static_cast<size_t>(m_Difficulty)];
    return titles && static_cast<size_t>(m_DailyIndex) < titles->size()
               ? (*titles)[static_cast<size_t>(m_DailyIndex)]
               : std::string();
}

void mbView_Ranking::setTermText(int diff) {
    setLabel(m_TitleText, GM::cLocalize::Get(IsDaily() ? "Ranking_Daily" : "Ranking_Overall"));
    for (auto& b : BtnTotal) show(b, !IsDaily());
    for (auto& b : BtnDaily) show(b, IsDaily());
    std::string total;
    // Both ends of the term are needed; if either was unreadable, the period text stays empty.
    if (m_StartDate && m_EndDate)
        total = format(GM::cLocalize::Get("Event_Period"), m_StartDate->year(), m_StartDate->month(),
                       m_StartDate->day(), m_EndDate->year(), m_EndDate->month(), m_EndDate->day());
    setLabel(m_TermText, IsDaily() ? getDailyTitle() : total);
    if (!m_selectRankingTerm) return;
    m_selectTerm = m_selectRankingTerm->getComponent<mbWindow_SelectRankingTermDaily>();
    m_selectRankingTerm->setActive(false);
    if (auto* picker = m_selectTerm.get()) {
        // Row 0 of the picker is the whole event and the days follow from row 1, hence the + 1
        // below: today, day index 0, is row 1. Onclick_SlectDaily undoes the same offset, so the
        // two must change together.
        std::vector<std::string> terms{total};
        if (diff >= 0 && diff < kDifficulties)
            if (const auto& titles = m_ListDailyTitle[static_cast<size_t>(diff)])
                for (const auto& t : *titles) terms.push_back(t);
        picker->setParameter(std::move(terms), IsDaily() ? m_DailyIndex + 1 : 0);
    }
}

void mbView_Ranking::CreateUserPointRank(int64_t rank, float time, int64_t score) {
    setLabel(m_userNameText, format(GM::cLocalize::Get("RankingUserName"), signedInUser()));
    // Rank 0 stands for a player without a rank. The check comes before the rank label is written,
    // so no "0" is shown.
    if (rank == 0) {
        CreateNoUserPointRank();
        return;
    }
    show(m_rankNoneObj, false);
    // The points label follows a score, not a time.
    show(m_PtsObject, !IsTimeAttack());
    setLabel(m_userRankText, std::to_string(rank));
    setLabel(m_userPointText,
             IsTimeAttack() ? UI::mbUI_ScoreRanking::TimeText(time) : format("{0:#,0}", score));
}

void mbView_Ranking::CreateNoUserPointRank() {
    // Written here as well because SetRankingParameter calls this directly when there is no
    // ranking at all.
    setLabel(m_userNameText, format(GM::cLocalize::Get("RankingUserName"), signedInUser()));
    setLabel(m_userRankText, "");
    show(m_rankNoneObj, true);
    show(m_PtsObject, false);
    setLabel(m_userPointText,
             GM::cLocalize::Get(IsTimeAttack() ? "RankingTimeNotFound" : "RankingScoreNotFound"));
}

// Fills one list row. The number counts from 0 within the board, and a row past its end is
// switched off instead of being left with old contents.
void mbView_Ranking::SetRankingRankerParam(Ref<GameObject> row, int number, int) {
    if (!row) return;
    const bool time = IsTimeAttack();
    // The cast to the shared base is needed because the two branches yield pointers to different
    // derived types, which have no common type of their own.
    const Network::cRankingUserList* board =
        time ? static_cast<const Network::cRankingUserList*>(GetRankTime(m_Difficulty, m_DailyIndex))
             : m_RankDaily.get();
    const size_t count = board && board->ranking ? board->ranking->size() : 0;
    row->setActive(number >= 0 && static_cast<size_t>(number) < count);
    // Guards the reads below: a null board or missing ranking gives a count of 0, which leaves the
    // row inactive, so past this point the board and the entry exist.
    if (!row->activeSelf()) return;
    // The ranks are worked out over the whole board for each row filled, so the cost of a row
    // grows with the length of the board.
    const auto ranks = boardRanks(*board, time);
    const auto& entry = (*board->ranking)[static_cast<size_t>(number)];
    if (auto widget = row->getComponent<UI::mbUI_ScoreRanking>()) {
        if (time)
            widget->setTimeAttackRankingInfo(ranks[static_cast<size_t>(number)], entry);
        else
            widget->setRankingInfo(ranks[static_cast<size_t>(number)], entry);
    }
}

// ---------------------------------------------------------------- handlers

void mbView_Ranking::OnClickDifficulty(int dif) {
    // Mode is unchanged, so InitUI isn't needed. m_DailyIndex is kept, and a daily board stays on
    // the same day for the new difficulty.
    startRoutine(SetDifficulty(dif));
}

void mbView_Ranking::OnClick_DailyTotal() {
    switch (Mode) {
        case eMode::TimeTotal:
            Mode = eMode::TimeDaily;
            break;
        case eMode::TimeDaily:
            Mode = eMode::TimeTotal;
            break;
        case eMode::ScoreDaily:
            Mode = eMode::ScoreTotal;
            break;
        case eMode::ScoreTotal:
            // Only the step from total to daily can be refused. It returns before InitUI, so the
            // board on show isn't loaded again.
            if (scoreDailyLocked()) return;
            Mode = eMode::ScoreDaily;
            break;
        case eMode::None:
            break;
    }
    // m_DailyIndex isn't touched by the switch, so turning daily on again returns to the day last
    // picked.
    InitUI();
    if (m_selectRankingTerm) m_selectRankingTerm->setActive(false);
}

void mbView_Ranking::Onclick_OpenSelectDaily() {
    if (Mode == eMode::ScoreTotal && scoreDailyLocked()) return;
    if (!m_selectRankingTerm) return;
    m_selectRankingTerm->setActive(true);
    if (auto direction = m_selectRankingTerm->getComponent<mbViewDirection>())
        direction->startDirection(true, false, false);
}

void mbView_Ranking::Onclick_CloseSelectDaily() {
    if (m_selectRankingTerm) m_selectRankingTerm->setActive(false);
}

void mbView_Ranking::Onclick_SlectDaily(Ref<UI::mbUI_RankingTermButton> tgt) {
    if (Mode == eMode::ScoreTotal && scoreDailyLocked()) return;
    if (!tgt) return;
    // Takes off the picker's leading total row: row 0 becomes -1, meaning the total, and row 3
    // becomes day index 2.
    m_DailyIndex = tgt->Index() - 1;
    if (m_selectRankingTerm) m_selectRankingTerm->setActive(false);
    if (m_DailyIndex < 0) {
        // Brought back to a valid index, so that a later switch to daily starts from today rather
        // than from -1.
        m_DailyIndex = 0;
        if (Mode == eMode::ScoreDaily) Mode = eMode::ScoreTotal;
        if (Mode == eMode::TimeDaily) Mode = eMode::TimeTotal;
    } else {
        // Picking a day while on the total also changes the mode. If a daily mode is already on,
        // only the index changes, and InitUI loads the new day.
        if (Mode == eMode::ScoreTotal) Mode = eMode::ScoreDaily;
        if (Mode == eMode::TimeTotal) Mode = eMode::TimeDaily;
    }
    InitUI();
}

void mbView_Ranking::OnClick_SelectStage() {
    OpenWin(WINDOW_SELECT_STAGE, {});
}

void mbView_Ranking::OnClick_Reward() {
    OpenWin(WINDOW_REWARD, {});
}

void mbView_Ranking::OnClick_DecideStage() {
    if (auto* w = windows()) w->ActiveWindow(false);
}

void mbView_Ranking::OnClick_Close() {
    if (auto* w = windows()) w->ActiveWindow(false);
}

void mbView_Ranking::OnClick_Back() {
    auto* views = mbViewController::instance();
    if (!views) return;
    // The callback may run after the view is gone, so it holds a Ref and tests it instead of
    // capturing this.
    Ref<mbView_Ranking> self(this);
    views->BackView(true, true, [self] {
        if (auto* v = self.get()) v->activeGenericShortcutDelegate();
    });
}

void mbView_Ranking::onSuccessGetDailyTimeAttackRanking(
    Network::cReply<Network::cTimeAttackRankingInfo> info) {
    // The result is stored before the flag is cleared, so the routine waiting in
    // getTimeRankingList finds it in place.
    m_RankTimeDaily = info;
    m_listwait = false;
}

void mbView_Ranking::onFailedGetDailyTimeAttackRanking(int) {
    // Dropping the old reply keeps an earlier day from showing under the new title. The flag must
    // be cleared on failure too, or SetDifficulty would never reach CloseLoading.
    m_RankTimeDaily.reset();
    m_listwait = false;
}

void mbView_Ranking::onSuccessGetDailyScoreRankingInfo(Network::cReply<Network::cScoreRankingInfo> info) {
    m_RankDaily = info;
    m_listwait = false;
}

void mbView_Ranking::onFailedGetDailyScoreRankingInfo(int errorCode) {
    m_RankDaily.reset();
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
    m_listwait = false;
}

void mbView_Ranking::onSuccessGetScoreRankingInfo(Network::cReply<Network::cScoreRankingInfo> info) {
    // Shares its member with the daily score reply, so whichever of the two arrives last is the
    // board that gets drawn.
    m_RankDaily = info;
    m_listwait = false;
}

void mbView_Ranking::onFailedGetScoreRankingInfo(int) {
    m_RankDaily.reset();
    m_listwait = false;
}

// A board given up in the retry window shows as one that did not come, with no rankers, rather than
// the board asked for before it under the new title; the loading window goes with it.
void mbView_Ranking::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    switch (type) {
        case T::GetDailyTimeAttackRankingInfo:
            m_RankTimeDaily.reset();
            m_listwait = false;
            break;
        case T::GetDailyScoreRankingInfo:
        case T::GetScoreRankingInfo:
            m_RankDaily.reset();
            m_listwait = false;
            break;
        // Other request types leave m_listwait alone, since clearing it for them would end the
        // wait before the board's own reply is in.
        default:
            break;
    }
}

}  // namespace Braxo::View
