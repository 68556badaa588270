/*
 * Shows the result of an event play ranked by clear time or by score, and leads on from it.
 * SetStageResultInfo keeps a copy of the result, fills the texts by comparing it with the
 * session's best, and writes the new best back last, so the comparison is against the value before
 * this play. The end date is copied from the subclass's static at that moment, so SetEndDate has
 * to come first. The shared base then handles the buttons: back to the event's selection view, or
 * a restart that ends in successStartStage or failedStartStage.
 */
#include "screens/quests/view_get_reward_event4.h"
#include "screens/quests/event_reward_common.h"

#include <cstdlib>

#include "battle/runtime/challenge.h"
#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/debug.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/common_dialog.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "screens/quests/event_result_texts.h"
#include "screens/quests/start_stage_manager.h"
#include "screens/quests/view_select_event4.h"
#include "screens/quests/view_select_event_common.h"
#include "screens/screen_kit.h"
#include "screens/shop/window_recovery_stamina.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/records/stage_play_records.h"
#include "server/server_time.h"
#include "server/user_records.h"

namespace Braxo::View {

namespace {

using E = Network::cErrorCode;

constexpr const char* kCompareCyan = "<color=#00ffffff>{0}</color>";
constexpr const char* kCompareOrange = "<color=#ff6400ff>{0}</color>";

// The difference from the best, in the colour given.
std::string comparedWithBest(const char* colour, const std::string& difference) {
    // Formats twice: the inner call puts the difference into the localized sentence, the outer one
    // wraps that whole sentence in the colour tag. The colour strings therefore need their {0}.
    return format(colour, format(GM::cLocalize::Get("Ranking_CompareBest"), difference));
}

using ScreenKit::setText;

// The key of the message a refused restart shows; empty for a code that only logs.
std::string restartMessageKey(int code) {
    switch (code) {
        case E::Error_StaminaNotWorth:
            return "Error_StaminaNotWorth";
        default:
            // Error_StageNotFound and Error_StageHourLimitOver don't get this far:
            // failedStartStage answers them with the time-limit dialog before it asks for a key.
            return cEventRewardCommon::partyRefusalKey(code);
    }
}

}  // namespace

// ---------------------------------------------------------------- the shared screen

void mbView_GetRewardRanking::describe(Type<mbView_GetRewardRanking>& type) {
    // Registers members under strings with the same spelling, odd ones such as "m_NewRecodeObj"
    // included. Correcting a spelling here changes the registered name, not just the C++ one.
    type.link("m_DiffImg", &mbView_GetRewardRanking::m_DiffImg);
    type.link("m_NewRecodeObj", &mbView_GetRewardRanking::m_NewRecodeObj);
    type.link("m_ScoreTimeTxt", &mbView_GetRewardRanking::m_ScoreTimeTxt);
    type.link("m_NewRecodeDiffTxt", &mbView_GetRewardRanking::m_NewRecodeDiffTxt);
    type.link("m_TotalRankngTxt", &mbView_GetRewardRanking::m_TotalRankngTxt);
    type.link("m_TotalRankUpTxt", &mbView_GetRewardRanking::m_TotalRankUpTxt);
    type.link("m_DailyTxt", &mbView_GetRewardRanking::m_DailyTxt);
    type.link("m_DailyRankingTxt", &mbView_GetRewardRanking::m_DailyRankingTxt);
    type.link("m_DailyRankUpTxt", &mbView_GetRewardRanking::m_DailyRankUpTxt);
    type.link("m_DailyOneRankUpScoreTxt", &mbView_GetRewardRanking::m_DailyOneRankUpScoreTxt);
    type.method("OnClick_Ok", &mbView_GetRewardRanking::OnClick_Ok);
    type.method("OnClick_OkBack", &mbView_GetRewardRanking::OnClick_OkBack);
    type.method("OnClick_Restart", &mbView_GetRewardRanking::OnClick_Restart);
}

bool mbView_GetRewardRanking::CheckPeriod() const {
    // The comparison is strict, so an event with 0 seconds left already counts as over.
    return Sys::mbServerTimeManager::getRemainSeconds(m_EndDate) > 0;
}

// Copies the result into an object this view shares ownership of, so it outlives the caller's
// reference; OnLeave hands that copy on. CheckPeriod later reads m_EndDate, not the subclass's
// static.
void mbView_GetRewardRanking::keepResult(const Network::cStageResultInfo& info, const std::string& endDate) {
    m_StageResultInfo = std::make_shared<Network::cStageResultInfo>(info);
    m_EndDate = endDate;
    if (auto* image = m_DiffImg.get())
        Common::cIconManager::GetDiffIcon(image, static_cast<int>(session().playDifficulty()));
}

// Hides or shows the text's whole game object. When hidden, the old content stays in place, so
// callers may pass a meaningless string such as "0" along with false.
void mbView_GetRewardRanking::setShown(const Ref<Text>& text, bool shown, const std::string& content) {
    auto* t = text.get();
    if (!t) return;
    t->gameObject().setActive(shown);
    if (shown) t->setText(content);
}

void mbView_GetRewardRanking::OnEnter(OnEnterHandler handler) {
    mbView_Base::OnEnter(std::move(handler));
    m_IsRestart = false;
    // The party is read from the session just when no window is up. With a window open, m_PartyId
    // keeps what an earlier entry stored, and the stamina recovery window gets the shortcut
    // refreshed instead.
    Ref<GameObject> window = windowObj();
    if (!window)
        m_PartyId = session().PartyId();
    else if (window->getComponent<mbWindow_RecoveryStamina>())
        updateGenericShortcut();
}

// afterLeave runs last, once the shared clean-up is done, so a subclass can release what its
// screen used there.
void mbView_GetRewardRanking::OnLeave(OnLeaveHandler handler) {
    mbView_Base::OnLeave(std::move(handler));
    ActiveGenericShortcut(false);
    cEventRewardCommon::leaveRewardScreen(m_StageResultInfo);
    afterLeave();
}

// Picks the reload by the type of the view that is current now, so it has to run after the change
// to the selection view. With any other current view it does nothing.
void mbView_GetRewardRanking::reloadSelection() {
    auto* views = mbViewController::instance();
    if (!views) return;
    auto* current = views->GetCurrentViewBase().get();
    if (auto* time = dynamic_cast<mbView_SelectEvent4*>(current))
        time->getEventStageList();
    else if (auto* score = dynamic_cast<mbView_SelectEventScore*>(current))
        score->getStageList();
}

void mbView_GetRewardRanking::OnClick_Ok() {
    // The reload runs from a callback after the change. The Ref is checked there because this view
    // may be gone by then.
    Ref<mbView_GetRewardRanking> self(this);
    changeView(
        selectionView(),
        [self] {
            if (auto* v = self.get()) v->reloadSelection();
        },
        true);
}

void mbView_GetRewardRanking::OnClick_OkBack() {
    setEnable(false);
    auto* views = mbViewController::instance();
    if (!views) return;
    // The order matters: the selection view must be current before reloadSelection looks for it,
    // and BackView then steps back from that view rather than from this one.
    views->Change(selectionView(), false);
    reloadSelection();
    views->BackView(false, false, {});
}

void mbView_GetRewardRanking::OnClick_Restart(bool isOpenQuestSortie) {
    if (isOpenQuestSortie) {
        OpenWin(WINDOW_QUEST_SORTIE_PREPARATIONS, {});
        return;
    }
    auto& s = session();
    // Missing user info counts as 0 stamina and missing stage data as a cost of 0. Having exactly
    // the cost is enough: 10 against 10 goes on, 9 against 10 opens the recovery window.
    const int64_t stamina = s.userInfo() ? s.userInfo()->stamina_info.stamina : 0;
    const int64_t cost = s.stageData ? s.stageData->staminaCleared : 0;
    if (stamina < cost) {
        OpenWin(WINDOW_RECOVERY_STAMINA, {});
        return;
    }
    // Swallows further taps while a start is under way. The flag is set after the stamina check,
    // so a detour through the recovery window doesn't block the next tap; failedStartStage and
    // OnEnter clear it.
    if (m_IsRestart) return;
    m_IsRestart = true;
    // Restores the party remembered on entering, so the restart uses it whatever the session holds
    // now. The fresh empty list means no consumable items are carried over from the last play.
    s.setPartyId(m_PartyId);
    s.consumeItemList = std::make_shared<std::vector<Network::cConsumeItemInfo>>();
    // An event that is over by the server clock is refused here without asking for a start,
    // through the same path as a refusal from startStage. That path also clears m_IsRestart.
    if (!CheckPeriod()) {
        failedStartStage(E::Error_StageHourLimitOver);
        return;
    }
    Ref<mbView_GetRewardRanking> self(this);
    cStartStageManager::startStage(
        [self] {
            if (auto* v = self.get()) v->successStartStage();
        },
        [self](int code) {
            if (auto* v = self.get()) v->failedStartStage(code);
        });
}

void mbView_GetRewardRanking::OnClick_Close() {
    ActiveWin(false);
}

// The challenge state is reset before the change to the play view, so the new battle doesn't begin
// with what the last one left.
void mbView_GetRewardRanking::successStartStage() {
    ActiveWin(false);
    setEnable(false);
    cChallenge::instance().reset();
    if (auto* views = mbViewController::instance()) views->Change(eView::Play, false);
}

void mbView_GetRewardRanking::failedStartStage(int errorCode) {
    m_IsRestart = false;
    Sys::cDebug::LogError(E::GetErrorInfo(errorCode));
    if (auto* w = windows()) w->CloseLoading();
    // With these two codes the stage can't be played any more, so the dialog leads away from the
    // screen. Other codes leave the player here with a message, or with just the log line when the
    // key is empty.
    if (errorCode == E::Error_StageNotFound || errorCode == E::Error_StageHourLimitOver) {
        openTimeLimitOver();
        return;
    }
    const std::string key = restartMessageKey(errorCode);
    if (!key.empty()) openMessage(key);
}

void mbView_GetRewardRanking::openMessage(const std::string& key) {
    OpenWin(WINDOW_DIALOG, {});
    Ref<GameObject> window = windowObj();
    auto dialog = window ? window->getComponent<mbWindow_CommonDialog>() : Ref<mbWindow_CommonDialog>();
    if (!dialog) return;
    dialog->setText(GM::cLocalize::Get("Window_TimeLimitOverTitle"), GM::cLocalize::Get(key));
    Ref<mbView_GetRewardRanking> self(this);
    // The window is captured next to the view, so a tap destroys the dialog even if the view has
    // gone. Clearing the controller's window afterwards keeps it from holding the destroyed
    // object.
    dialog->setTapFunction(
        [self, window] {
            if (auto* object = window.get()) destroy(Ref<GameObject>(object));
            if (auto* v = self.get())
                if (auto* w = v->windows()) w->setWindowObj({});
        },
        std::string(), false);
}

void mbView_GetRewardRanking::openTimeLimitOver() {
    Sys::mbBackButtonManager::enableBackButton(false);
    OpenWin(WINDOW_DIALOG, {});
    Ref<GameObject> window = windowObj();
    auto dialog = window ? window->getComponent<mbWindow_CommonDialog>() : Ref<mbWindow_CommonDialog>();
    if (!dialog) return;
    dialog->setText(GM::cLocalize::Get("Window_TimeLimitOverTitle"),
                    GM::cLocalize::Get("Window_TimeLimitOverText"));
    Ref<mbView_GetRewardRanking> self(this);
    dialog->setTapFunction(
        [self, window] {
            if (auto* object = window.get()) destroy(Ref<GameObject>(object));
            // Undoes the block set when the dialog was opened. It stands before the check of the
            // view, so the back button works again even when the view no longer exists.
            Sys::mbBackButtonManager::enableBackButton(true);
            auto* v = self.get();
            if (!v) return;
            if (auto* w = v->windows()) w->setWindowObj({});
            Ref<mbView_GetRewardRanking> again(v);
            v->changeView(
                eView::Quest,
                [again] {
                    if (auto* view = again.get()) view->reloadSelection();
                },
                true);
        },
        GM::cLocalize::Get("Window_TimeLimitOverButton"), false);
}

// ---------------------------------------------------------------- time attack

void mbView_GetRewardEvent4::describe(Type<mbView_GetRewardEvent4>& type) {
    type.link("m_TotalOneRankUpTimeTxt", &mbView_GetRewardEvent4::m_TotalOneRankUpTimeTxt);
}

// A best of 0 means no earlier time and gives a zero difference in cyan. Otherwise a slower play
// is orange with a plus added: 62.5 against 60 passes 2.5. A faster one is cyan: 58 against 60
// passes -2. An equal time is cyan without a plus.
std::string mbView_GetRewardEvent4::compareText(float clearTime, float best) {
    if (best == 0) return comparedWithBest(kCompareCyan, cEventTexts::timeText(0));
    const double d = static_cast<double>(clearTime) - static_cast<double>(best);
    if (d > 0) return comparedWithBest(kCompareOrange, "+" + cEventTexts::timeText(d));
    return comparedWithBest(kCompareCyan, cEventTexts::timeText(d));
}

void mbView_GetRewardEvent4::SetStageResultInfo(const Network::cStageResultInfo& info) {
    keepResult(info, s_EndDate);
    auto& s = session();
    // Read before anything is written back. The record mark, the comparison line and the rank
    // changes below all depend on this earlier value.
    const float best = s.timeAttackFastestTime;
    const bool newRecord = best == 0 || info.boss_clear_time < best;
    if (auto* mark = m_NewRecodeObj.get()) mark->setActive(newRecord);
    setText(m_ScoreTimeTxt, cEventTexts::timeText(info.boss_clear_time));
    setText(m_NewRecodeDiffTxt, compareText(info.boss_clear_time, best));

    const auto& total = info.total_time_rank_info;
    setText(m_TotalRankngTxt, std::to_string(total.rank));
    setShown(m_TotalRankUpTxt, best == 0 && total.rank_delta != 0, std::to_string(total.rank_delta));
    // The distance is turned negative for display, as time to be taken off: a next_rank_delta of
    // 1.5 is formatted as -1.5.
    setText(m_TotalOneRankUpTimeTxt, cEventTexts::timeText(-static_cast<double>(total.next_rank_delta)));
    setText(m_DailyTxt, cEventTexts::todayText());

    const auto& daily = info.daily_time_rank_info;
    setText(m_DailyRankingTxt, std::to_string(daily.rank));
    setShown(m_DailyRankUpTxt, best != 0 && daily.rank_delta != 0, std::to_string(daily.rank_delta));
    setText(m_DailyOneRankUpScoreTxt, cEventTexts::timeText(-static_cast<double>(daily.next_rank_delta)));

    // Written last and just for a faster or first time, so a slower play leaves the session's best
    // alone.
    if (newRecord) s.timeAttackFastestTime = info.boss_clear_time;
}

// ---------------------------------------------------------------- score ranking

void mbView_GetRewardEventScore::describe(Type<mbView_GetRewardEventScore>& type) {
    type.link("m_TotalOneRankUpScoreTxt", &mbView_GetRewardEventScore::m_TotalOneRankUpScoreTxt);
}

// An equal or better score is cyan with a plus: 12000 against 10000 gives "+2,000", a tie "+0". A
// lower one is orange, and its minus comes from the number itself: 9500 gives "-500".
std::string mbView_GetRewardEventScore::compareText(int64_t score, int64_t best, bool firstEntry) {
    if (firstEntry) return comparedWithBest(kCompareCyan, format("{0:#,0}", best));
    if (best - score < 1) return comparedWithBest(kCompareCyan, format("+{0:#,0}", score - best));
    return comparedWithBest(kCompareOrange, format("{0:#,0}", score - best));
}

void mbView_GetRewardEventScore::SetStageResultInfo(const Network::cStageResultInfo& info) {
    keepResult(info, s_EndDate);
    auto& s = session();
    const auto& total = info.total_score_ranking_info;
    const auto& daily = info.daily_score_ranking_info;
    // Rank plus delta gives the rank before this play, and 0 there means there was none. Rank 5
    // with delta 3 came from 8, while rank 5 with delta -5 is a first entry, whose rank changes
    // are then hidden.
    const bool firstEntry = total.rank_delta != 0 && total.rank + total.rank_delta == 0;
    const int64_t best = s.scoreAttackHighestScore;
    // Strictly greater, so repeating the best score doesn't show the record mark although its
    // comparison line is cyan.
    if (auto* mark = m_NewRecodeObj.get()) mark->setActive(info.score > best);
    setText(m_ScoreTimeTxt, format("{0:#,0}", info.score));
    setText(m_NewRecodeDiffTxt, compareText(info.score, best, firstEntry));

    setText(m_TotalRankngTxt, std::to_string(total.rank));
    setShown(m_TotalRankUpTxt, !firstEntry && total.rank_delta != 0, std::to_string(total.rank_delta));
    setText(m_TotalOneRankUpScoreTxt, format("{0:#,0}", total.next_rank_delta));
    setText(m_DailyTxt, cEventTexts::todayText());
    setText(m_DailyRankingTxt, std::to_string(daily.rank));
    setShown(m_DailyRankUpTxt, !firstEntry && daily.rank_delta != 0, std::to_string(daily.rank_delta));
    setText(m_DailyOneRankUpScoreTxt, format("{0:#,0}", daily.next_rank_delta));

    // Takes the best from the result itself, without comparing here. It has to follow the texts
    // above, which use the old value.
    s.scoreAttackHighestScore = info.higher_score;
}

void mbView_GetRewardEventScore::afterLeave() {
    Common::cQuestAtlas::Unload();
}

}  // namespace Braxo::View
