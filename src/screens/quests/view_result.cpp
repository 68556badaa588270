// The result view's stage end: the hand-over from the battle, the stage-end request with the first
// piece of the play record, the upload of the other pieces and the reply taken into the panels.
#include "screens/quests/view_result.h"

#include "screens/screen_kit.h"
#include "screens/start_up_names.h"
#include "server/records/stage_records.h"

#include "battle/hud/ui_result.h"
#include "battle/runtime/battle_screens.h"
#include "battle/runtime/challenge.h"
#include "battle/runtime/stage_play_info.h"
#include "content/icon_classes.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/sound/bgm.h"
#include "core/text_util.h"
#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/common_dialog.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "screens/quests/infinite_try_result_info.h"
#include "screens/quests/start_stage_manager.h"
#include "screens/quests/ui_gauge.h"
#include "screens/quests/ui_widgets.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/stage_records.h"
#include "server/stage_id_converter.h"
#include "server/torvane_manager.h"

namespace Braxo::View {

namespace {

using ScreenKit::show;

}  // namespace

// Lists the authored members and the handlers that are found by name. The request state, such as
// m_endParam, m_resultInfo and the wait flags, is absent because Set and the replies fill it.
void mbView_Result::describe(Type<mbView_Result>& type) {
    type.field("m_Result", &mbView_Result::m_Result);
    type.field("m_skipButton", &mbView_Result::m_skipButton);
    type.field("m_expResult", &mbView_Result::m_expResult);
    type.field("m_scoreRankResult", &mbView_Result::m_scoreRankResult);
    type.field("m_pointRankingResult", &mbView_Result::m_pointRankingResult);
    type.field("m_confirmGetPointEndResult", &mbView_Result::m_confirmGetPointEndResult);
    type.field("m_itemInfoWindow", &mbView_Result::m_itemInfoWindow);
    type.field("m_noticeWindow", &mbView_Result::m_noticeWindow);
    type.field("m_levelUpCutInObj", &mbView_Result::m_levelUpCutInObj);
    type.field("m_nextBtn", &mbView_Result::m_nextBtn);
    type.field("m_userLevelUpCutInObj", &mbView_Result::m_userLevelUpCutInObj);
    type.field("m_userLevelUpCutInEffObj", &mbView_Result::m_userLevelUpCutInEffObj);
    type.field("m_userLevelUpEffWaitTime", &mbView_Result::m_userLevelUpEffWaitTime);
    type.field("m_userLevelUpStaminas", &mbView_Result::m_userLevelUpStaminas);
    type.field("m_userLevelUpPartyCosts", &mbView_Result::m_userLevelUpPartyCosts);
    type.field("m_blackOutImageObj", &mbView_Result::m_blackOutImageObj);
    type.field("m_stageNameTxt", &mbView_Result::m_stageNameTxt);
    type.field("m_getPointText", &mbView_Result::m_getPointText);
    type.field("m_getTotalPointText", &mbView_Result::m_getTotalPointText);
    type.field("m_SocialShareButton", &mbView_Result::m_SocialShareButton);
    type.method("OnClick_Next", &mbView_Result::OnClick_Next);
    type.method("onClick_SkipButton", &mbView_Result::onClick_SkipButton);
    type.method("onClick_CutInBand", &mbView_Result::onClick_CutInBand);
    type.method("OnClick_ItemInfoWindow", &mbView_Result::OnClick_ItemInfoWindow);
    type.method("onClick_UnitIcon", &mbView_Result::onClick_UnitIcon);
    type.method("OpenSocialShare", &mbView_Result::OpenSocialShare);
    type.method("OnClick_Ok", &mbView_Result::OnClick_Ok);
    type.method("backQuestSelect", &mbView_Result::backQuestSelect);
    type.method("OnClick_Restart", &mbView_Result::OnClick_Restart);
    type.method("OnClick_RestartQuestSortiePreparation",
                &mbView_Result::OnClick_RestartQuestSortiePreparation);
}

// Set opens the loading window, and it stays until successEndStage or endStageFailed closes it. A
// resend opens it again, so each way out of the request has to close it.
void mbView_Result::openLoading() {
    if (auto* w = windows()) w->OpenLoading(&gameObject(), {});
}

void mbView_Result::closeLoading() {
    if (auto* w = windows()) w->CloseLoading();
}

// Has to be called before Set, which reads the list both for the endless floors' totals and for
// the stage-end request.
void mbView_Result::SetUnitGivenDamage(const std::vector<int64_t>& unitGivenDamageList) {
    m_UnitGivenDamageList = unitGivenDamageList;
}

// Set asks for stage information only in these categories. In the others m_restartStageInfo stays
// empty after Set has reset it.
bool mbView_Result::stageInfoRequested() const {
    switch (session().playCategory()) {
        case GM::eStageCategory::Daily:
        case GM::eStageCategory::Hours:
        case GM::eStageCategory::Punitive:
        case GM::eStageCategory::GetPoint:
            return true;
        default:
            return false;
    }
}

// Takes the figures of a finished play. An InfiniteTry floor in the middle of a set is only
// recorded and the next floor is prepared; any other play, or the last floor of a set, fills
// m_endParam and starts the stage-end request together with the upload routine.
void mbView_Result::Set(float leftTime, int coin, int combo, GM::eResultRank /*rank*/, int64_t score,
                        int64_t getPoint,
                        const std::optional<std::vector<Network::cItemInfo>>& dropItemListIn,
                        const std::optional<std::vector<Network::cItemInfo>>& treasureItemListIn) {
    auto& s = session();
    // Working copies, since the last floor of an endless set replaces them with the totals of the
    // whole set.
    std::optional<std::vector<Network::cItemInfo>> dropItemList = dropItemListIn;
    std::optional<std::vector<Network::cItemInfo>> treasureItemList = treasureItemListIn;
    if (s.playCategory() == GM::eStageCategory::InfiniteTry && s.stageData) {
        cInfiniteTryResultInfo::Set(leftTime, coin, combo, score, dropItemList, treasureItemList,
                                    m_UnitGivenDamageList);
        // The endless floors go on without the server until the set's last floor.
        int64_t order = Network::cStageIdConverter::getStageOrder(s.getStageId());
        // The set ends when the floor's order is a multiple of battle_count: with 5 floors to a
        // set, order 7 leaves 2 and goes on, order 10 leaves 0 and ends. The test for a positive
        // count comes first and also keeps the remainder from dividing by zero.
        int battleCount = s.stageData->battle_count;
        // A set of no floors never ends: such a floor closes its set at once.
        if (battleCount > 0 && order % battleCount != 0) {
            // The next floor's id is 1000 higher. The session and its stage data must both take
            // the new id, and the drop list must be fetched for it, before the prefab download
            // starts.
            int64_t next = s.getStageId() + 1000;
            s.setStageId(next);
            s.stageData->stageId = next;
            s.stageData->drop_list = cInfiniteTryResultInfo::Instance().getStageDropList(next);
            Ref<mbView_Result> self(this);
            cStartStageManager::downloadStagePrefab([self] {
                if (auto* view = self.get()) view->successInfiniteStagePrefab();
            });
            if (auto* views = mbViewController::instance()) views->setEnableMultiTouch(true);
            return;
        }
        // The set's last floor: the stage end carries the whole set.
        leftTime = cInfiniteTryResultInfo::LeftTime();
        // Overwriting the parameters lets the rest of the method treat the set like a single play,
        // with no second case for endless floors.
        coin = cInfiniteTryResultInfo::Coin();
        combo = cInfiniteTryResultInfo::Combo();
        score = cInfiniteTryResultInfo::Score();
        dropItemList = cInfiniteTryResultInfo::DropList();
        treasureItemList = cInfiniteTryResultInfo::TreasureList();
        m_UnitGivenDamageList = cInfiniteTryResultInfo::UnitDamageGiven();
    }
    show(m_blackOutImageObj, false);
    m_LeftTime = leftTime;
    m_Combo = combo;
    m_Coin = coin;
    m_Score = score;
    m_GetPoint = getPoint;
    m_DropItemList = dropItemList;
    m_TreasureItemList = treasureItemList;
    // The icon downloads start here, so they run while the request is on its way.
    Common::cUnitIcon::Download();
    Common::cAccessoryIcon::Download();
    Common::cMaterialIcon::Download();

    auto& p = m_endParam;
    // The assignment replaces the whole parameter, including the piece and index left by an
    // earlier upload. It has to come before the fields below are filled, or they would be lost.
    p = Network::cEndStageParameter(s.userId(), s.getStageId(), s.PartyId(), leftTime, coin, combo, score,
                                    getPoint);
    // A missing item list is sent as an empty one.
    p.drop_item = dropItemList.value_or(std::vector<Network::cItemInfo>{});
    p.treasure_item = treasureItemList.value_or(std::vector<Network::cItemInfo>{});
    p.unit_damage_given = m_UnitGivenDamageList;
    const cChallenge& challenge = cChallenge::instance();
    p.challenge_info = challenge.getStageChallengeParam();
    p.down_unit_count = challenge.getDownUnitCount();
    p.time_up = challenge.timeUp();
    // Done before sendEndStage, which sends this parameter; sendCheckData uploads the further
    // pieces, beginning at index 1.
    cStagePlayInfo::SetStagePlayInfo(p);

    m_endStageFailed = false;
    m_sendCheckFailed = false;
    // The order matters: sendEndStage clears m_resultInfo, and the routine started next waits for
    // it to be set. Started first, the routine could find the result of an earlier stage and show
    // that.
    sendEndStage();
    startRoutine(sendCheckData());
    openLoading();
    show(m_expResult, false);
    show(m_pointRankingResult, false);
    show(m_Result, false);
    show(m_confirmGetPointEndResult, false);
    m_restartStageInfo.reset();
    if (stageInfoRequested()) Network::cNetworkListenerManager::GetStageInfo(this, s.getStageId());
}

void mbView_Result::sendEndStage() {
    Network::cNetworkListenerManager::EndStage(this, m_endParam);
    // Forgets the result of an earlier stage, so that sendCheckData waits for the new one. This
    // relies on the reply arriving after EndStage has returned.
    m_resultInfo.reset();
}

void mbView_Result::SetResult(float leftTime, int coin, int combo, GM::eResultRank rank) {
    auto panel = m_Result ? m_Result->getComponent<Play::mbUIResult>() : Ref<Play::mbUIResult>();
    if (!panel) {
        Sys::cDebug::Assert(false, "missing mbUIResult");
        return;
    }
    // The panel is filled first and activated last, so the player does not see the previous
    // values.
    panel->SetLeftTime(leftTime);
    panel->SetGetCoin(coin);
    panel->SetComboCount(combo);
    panel->SetRank(static_cast<int>(rank));
    m_Result->setActive(true);
}

void mbView_Result::successInfiniteStagePrefab() {
    if (auto* views = mbViewController::instance()) {
        // Steps back out of the result view before changing to Play for the next endless floor.
        views->BackView(false, false, {});
        views->Change(eView::Play, false);
    }
}

Routine mbView_Result::sendCheckData() {
    // Nothing is uploaded until the stage end has succeeded. A failed end leaves the routine
    // waiting here, so a resend needs no second routine: its reply wakes this one.
    co_await until([this] { return m_resultInfo != nullptr; });
    int count = cStagePlayInfo::calculateSendCount();
    // Index 0 is skipped because the first piece went with the stage end: a count of 4 sends 1, 2
    // and 3, a count of 1 sends nothing. The pieces go one at a time, and a failure stops the
    // loop.
    for (int index = 1; index < count && !m_sendCheckFailed; ++index) {
        // Set before the request goes out, so that an answer cannot clear the flag before it is
        // raised.
        m_waitSendCheckResponse = true;
        Bytes piece = cStagePlayInfo::getDividePlayInfo(index);
        // Reuses m_endParam, overwriting the piece and its index. A resend of the stage end is not
        // harmed, since it can only happen before this loop begins.
        m_endParam.play_info.assign(piece.begin(), piece.end());
        m_endParam.play_info_index = index;
        Network::cNetworkListenerManager::SendCheckData(this, m_endParam);
        co_await until([this] { return !m_waitSendCheckResponse; });
    }
    // Reached whether the upload finished or was cut short, so the player gets the result either
    // way.
    successEndStage(m_resultInfo);
}

void mbView_Result::onSuccessEndStage(Network::cReply<Network::cStageResultInfo> info) {
    // A reply without content is handled as a failure. Storing it would leave m_resultInfo empty
    // and the upload routine waiting.
    if (!info) {
        onFailedEndStage(Network::cErrorCode::Error_Unknown);
        return;
    }
    m_endStageFailed = false;
    // Storing the reply is what lets sendCheckData go on; the panels are filled later, by
    // successEndStage.
    m_resultInfo = std::move(info);
}

void mbView_Result::onFailedEndStage(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
    endStageFailed();
}

// A dropped request brings neither success nor failure, so each type has to release here whatever
// waits for it: the stage end takes its failure path, an upload clears its wait flag, the stage
// information reads as closed, and the party list closes the loading window.
void mbView_Result::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    switch (type) {
        case T::EndStage:
            endStageFailed();
            break;
        case T::SendCheckData:
            m_sendCheckFailed = true;
            m_waitSendCheckResponse = false;
            break;
        case T::GetStageInfo:
            m_restartStageInfo = closedStageInfo();
            break;
        case T::GetPartyList:
            closeLoading();
            break;
        default:
            break;
    }
}

void mbView_Result::endStageFailed() {
    closeLoading();
    // The upload routine waits for a reply that will not come: the player may send the same end
    // again (the server grants it once) or leave.
    m_endStageFailed = true;
    openEndStageFailedWindow();
}

void mbView_Result::openEndStageFailedWindow() {
    OpenWin("Common", {});
    Ref<GameObject> window = windowObj();
    auto dialog = window ? window->getComponent<mbWindow_CommonDialog>() : Ref<mbWindow_CommonDialog>();
    // Without a dialog the player could not choose, so the view leaves as if the second button had
    // been tapped.
    if (!dialog) {
        leaveAfterFailedEnd();
        return;
    }
    window->transform().setAsLastSibling();
    // The code's developer text went to the log; the player is told only what to do.
    dialog->setText(GM::cLocalize::Get("Result_EndStageFailedTitle"),
                    GM::cLocalize::Get("Result_EndStageFailedText"));
    Ref<mbView_Result> self(this);
    dialog->setTapFunction(
        [self] {
            auto* view = self.get();
            if (!view) return;
            // The closed dialog goes: left as the current window, a retry window opened over the
            // resend would bring it back once the end is through.
            view->forgetClosedDialog();
            view->m_endStageFailed = false;
            view->openLoading();
            // Sends m_endParam unchanged, still with the first piece of the play record.
            view->sendEndStage();
        },
        [self] {
            if (auto* view = self.get()) view->leaveAfterFailedEnd();
        },
        GM::cLocalize::Get("Result_EndStageResend"), GM::cLocalize::Get("Result_EndStageLeave"), false);
}

void mbView_Result::forgetClosedDialog() {
    auto* w = windows();
    if (!w) return;
    // The controller's reference is cleared before the object is destroyed, so it does not go on
    // pointing at a dead window.
    if (Ref<GameObject> dialog = w->windowObj()) {
        w->setWindowObj({});
        destroy(dialog);
    }
}

void mbView_Result::leaveAfterFailedEnd() {
    auto* views = mbViewController::instance();
    if (!views) return;
    // Back to the quest menu when the play came through it; a first play goes home.
    if (views->HasQuestOnStack()) {
        backQuestSelect();
        return;
    }
    resetDisplay();
    // Steps back twice before changing to Home, the same sequence onSuccessGetPartyList uses.
    views->BackView(false, false, {});
    views->BackView(false, false, {});
    setEnable(false);
    session().setPlayCategory(GM::eStageCategory::None);
    Sys::cBgm::Play(Sys::eBgmId::SysHome, 0.5f);
    views->Change(eView::Home, false);
}

void mbView_Result::onSuccessSendCheckData() {
    m_waitSendCheckResponse = false;
}

void mbView_Result::onFailedSendCheckData(int errorCode) {
    // A lost piece does not cost the result: the rest is dropped and the reply shown.
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
    // The failure flag is set before the wait is released: the loop in sendCheckData tests it as
    // soon as it wakes and must not send another piece.
    m_sendCheckFailed = true;
    m_waitSendCheckResponse = false;
}

std::string mbView_Result::SetClearStageName() {
    auto& s = session();
    int64_t stageId = s.getStageId();
    std::string key = "StageName_" + std::to_string(stageId);
    // The loaded stage data decides the category; the session's play category stands in when there
    // is none.
    GM::eStageCategory category = s.stageData ? s.stageData->category : s.playCategory();
    if (category == GM::eStageCategory::InfiniteTry) {
        int order = static_cast<int>(Network::cStageIdConverter::getStageOrder(stageId));
        int battleCount = s.stageData ? s.stageData->battle_count : 0;
        // Names the range of floors in the set, counted back from the last one: order 10 with 5
        // floors gives 6 and 10.
        return Braxo::format(GM::cLocalize::Get("InfiniteTry_FloorText2"), order - battleCount + 1, order);
    }
    if (category == GM::eStageCategory::Ranking)
        return Braxo::format(GM::cLocalize::Get(key), s.pointRankingBossLevel);
    return GM::cLocalize::Get(key);
}

mbUI_Gauge* mbView_Result::userGauge() const {
    return gameObject().getComponentInChildren<mbUI_Gauge>(true).get();
}

// The position in this list matters: successEndStage gives the unit entry at index i to the panel
// at index i.
std::vector<Ref<mbUI_UnitExpInfo>> mbView_Result::unitPanels() const {
    std::vector<Ref<mbUI_UnitExpInfo>> panels;
    for (auto& c : gameObject().getComponentsInChildren(typeOf<mbUI_UnitExpInfo>(), true))
        panels.push_back(c.as<mbUI_UnitExpInfo>());
    return panels;
}

// Called by sendCheckData when the upload is over. It takes the reply into the panels, closes the
// loading window and starts the experience display with the skip button shown.
void mbView_Result::successEndStage(const std::shared_ptr<Network::cStageResultInfo>& info) {
    if (!info) return;
    auto& s = session();
    auto place = Sys::Helper::MakeResultStageInfoDictionary(s.getStageId());
    if (Sys::Helper::ShouldSendRuvoSDKLog(place))
        Network::TorvaneManager::SendTrackingEventLog(
            "ad_clearanceeasy" + std::to_string(place["map"] * 10 + place["stage"]),
            Sys::Helper::GetCSTNow().toString());
    // Taken before getUserUnitList is requested at the end of this method, so that it refers to
    // the list from before the rewards. Without new units to present the member is not touched.
    if (!info->get_unit_direction_list.empty()) m_beforeUnitList = s.unitList;
    if (m_stageNameTxt) m_stageNameTxt->setText(SetClearStageName());
    m_isOpenAdventureNext = s.adventureStageList ? s.adventureStageList->setStageClearInfo(*info) : false;
    show(m_expResult, true);
    auto panels = unitPanels();
    // All panels are hidden first and the loop below shows those it fills, so a smaller party
    // leaves no panel from an earlier result.
    for (auto& panel : panels) panel->gameObject().setActive(false);
    m_isPlayedRankSe = false;
    Network::cNetworkListenerManager::getUserInfo(nullptr);

    if (m_Result)
        if (auto result = m_Result->getComponent<Play::mbUIResult>()) result->setResultInfo(*info);
    if (m_pointRankingResult)
        if (auto drops = m_pointRankingResult->getComponent<mbUI_DropRankingResult>())
            drops->setParameter(*info);

    const auto& user = info->user_exp_info;
    if (auto* gauge = userGauge()) {
        // The gain is the difference of the two totals: 1200 before and 1350 after shows 150.
        gauge->SetTotalExp(user.exp - user.before_exp);
        gauge->runGauge("LEVEL", user.before_level, user.before_exp_rate, user.level, user.exp_rate,
                        ExpDirectionTime_s);
        auto& rows = gauge->getGaugeParamUpInfo();
        std::vector<float> stamina, cost;
        for (const auto& step : info->user_exp_param) {
            stamina.push_back(static_cast<float>(step.stamina));
            cost.push_back(static_cast<float>(step.party_cost));
        }
        // The rows are told apart by position alone: 0 is stamina, 1 party cost, 2 the level. The
        // first two take one value for each step the server sent and stay as they are when there
        // is none.
        if (rows.size() > 0 && rows[0] && !stamina.empty()) rows[0]->setValueList(stamina, true);
        if (rows.size() > 1 && rows[1] && !cost.empty()) rows[1]->setValueList(cost, true);
        if (rows.size() > 2 && rows[2])
            rows[2]->setValue(static_cast<float>(user.before_level), 1.f, static_cast<float>(user.level),
                              true);
    }
    int levelUps = 0;
    for (size_t i = 0; i < info->unit_exp_info.size(); ++i) {
        const auto& entry = info->unit_exp_info[i];
        // Level-ups are counted before the skip below, so a unit without a panel still counts for
        // the cut-in.
        if (entry.before_level < entry.level) ++levelUps;
        // An id of zero is an empty place in the party and its panel stays hidden, without the
        // others moving up: ids 11, 0, 12 fill panels 0 and 2.
        if (i >= panels.size() || entry.unit_id == 0) continue;
        panels[i]->setUnitParameter(&entry);
        panels[i]->gameObject().setActive(true);
    }
    closeLoading();
    m_currentDirectionState = eDirectionState::Exp;
    if (s.playCategory() == GM::eStageCategory::GetPoint) {
        const auto& point = info->get_point_info;
        // The first text is the gain and the second the total, with thousands separators: 1500
        // before and 4000 now gives "2,500" and "4,000".
        if (m_getPointText) m_getPointText->setText(Braxo::format("{0:#,0}", point.current - point.before));
        if (m_getTotalPointText) m_getTotalPointText->setText(Braxo::format("{0:#,0}", point.current));
    }
    showSkip(true);
    // Uses the same duration as the gauge, which ties the skip button to the experience display.
    startRoutine(delayDisableSkipButtonCoroutine(ExpDirectionTime_s));
    startRoutine(LevelUpCutIn(levelUps));
    Network::cNetworkListenerManager::getUserUnitList(nullptr);
}

void mbView_Result::onSuccessGetStageInfo(Network::cReply<Network::cStageInfo> info) {
    if (!info) {
        onFailedGetStageInfo(Network::cErrorCode::Error_Unknown);
        return;
    }
    m_restartStageInfo = std::move(info);
}

void mbView_Result::onFailedGetStageInfo(int /*errorCode*/) {
    // The error code does not matter here: any failure gives a closed stage. An empty
    // m_restartStageInfo is thus left to mean that no answer has come or none was asked for.
    m_restartStageInfo = closedStageInfo();
}

// Without its information the stage reads as closed.
std::shared_ptr<Network::cStageInfo> mbView_Result::closedStageInfo() {
    auto closed = std::make_shared<Network::cStageInfo>();
    // A date in the past, so a comparison with the current time finds the stage over.
    closed->limit_date = "2000-01-01 00:00:00";
    return closed;
}

void mbView_Result::onSuccessGetPartyList(Network::cReply<Network::cPartyList> partyList) {
    closeLoading();
    // The new party list goes into the session before the view changes to Home.
    session().partyList = std::move(partyList);
    resetDisplay();
    if (auto* views = mbViewController::instance()) {
        views->BackView(false, false, {});
        views->BackView(false, false, {});
        setEnable(false);
        views->Change(eView::Home, false);
    }
    Sys::cBgm::Play(Sys::eBgmId::SysHome, 0.5f);
    session().setPlayCategory(GM::eStageCategory::None);
}

void mbView_Result::onFailedGetPartyList(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
    // The view stays where it is; only the loading window goes, so the player is not left behind
    // it.
    closeLoading();
}

// The battle hands a finished play to the result view, and the result panel's reward items open
// the view's balloon: named to the battle at start-up.
void nameResultViewForBattle() {
    // Both entries are functions the battle calls later. The first returns an empty taker when the
    // view passed in is not a result view.
    Play::cBattleScreens::resultView() = [](const Ref<mbView_Base>& current) {
        Play::cResultTaker taker;
        auto result = current.as<mbView_Result>();
        if (!result) return taker;
        taker.view = result;
        taker.take = [result](const Play::cPlayFigures& figures) {
            auto* view = result.get();
            if (!view) return;
            // The damage list goes in before Set, which reads it at once.
            view->SetUnitGivenDamage(figures.damage);
            view->Set(figures.leftTime, figures.coin, figures.combo, figures.rank, figures.score,
                      figures.points, figures.gotItem, figures.gotItem2);
        };
        return taker;
    };
    Play::cBattleScreens::itemTapped() = [](const Ref<GameObject>& holder, GameObject* item,
                                            GM::eItemCategory category, int64_t id) {
        // A holder that does not carry the result view is ignored, so the tap does nothing there.
        if (auto view = holder->getComponent<mbView_Result>()) view->OnClick_ItemIcon(item, category, id);
    };
}

}  // namespace Braxo::View
