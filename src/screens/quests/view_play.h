// The play view: hosts the battle. Entering it loads the battle scene beside the screens and puts
// the framework into battle mode; every frame it watches the battle to open the pause window, to
// start the continue when the party is down, and to take the back key. It runs the pause menu with
// its option switches and information panel, the countdown that resumes play, the fade of a retry,
// the stories the battle asks for and the level correction of endless floors; and, with the game
// server, the continue, the tutorial revive, retiring, retrying and the period check that decides
// whether a timed stage may still be retired from or retried.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/runtime/entry_table.h"
#include "engine/base/math.h"
#include "framework/view_base.h"
#include "screens/quests/battle_host.h"
#include "server/actions/event_listeners.h"
#include "server/actions/stage_listeners.h"
#include "server/request_dropped.h"

namespace Braxo {
class Camera;
class Picture;
class ScrollRect;
class Slider;
class Text;
}  // namespace Braxo

namespace Braxo::View {

// One slot of the pause window: an icon and a name.
class mbUI_IconInfo final : public Component {
    BRAXO_OBJECT(mbUI_IconInfo, Component)
  public:
    Ref<Picture> m_IconImage;
    Ref<Text> m_IconNameText;

    void SetConsumerGoodsInfo(int id);
    void SetStageGimmickInfo(int id);
    static void describe(Type<mbUI_IconInfo>& type);
};

class mbView_Play final : public mbView_Base,
                          public Network::iGetEventStageListListener,
                          public Network::iContinueStageListener,
                          public Network::iRetireStageListener,
                          public Network::iRetryStageListener,
                          public Network::iGetGuerrillaStageListListener,
                          public Network::iGetPointRankingEventInfoListener,
                          public Network::iGetDefeatBossEventInfoListener,
                          public Network::iGetScoreRankingEventInfoListener,
                          public Network::iGetStageInfoListener,
                          public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbView_Play, mbView_Base)
  public:
    static constexpr std::string_view PLAY_SCENE_NAME = cBattleHost::PLAY_SCENE_NAME;
    static constexpr std::string_view GAME_SCENE_NAME = "01Game";
    static constexpr std::string_view WINDOW_PAUSE = "Pause";
    static constexpr std::string_view WINDOW_PLAY = "Play";
    static constexpr std::string_view WINDOW_RETRY = "Retry";
    static constexpr std::string_view WINDOW_RETIRE = "Retire";
    static constexpr std::string_view WINDOW_CONTINUE = "Continue";
    static constexpr std::string_view WINDOW_NOT_CONTINUE = "NotContinue";
    static constexpr std::string_view WINDOW_COUNTDOWN = "Countdown";
    static constexpr std::string_view WINDOW_COMMON = "Common";
    static constexpr float COUNTDOWN_TIME = 3.0f;
    static constexpr float CONTINUE_WAIT = 1.5f;
    static constexpr int STAGE_GIMMICK_SLOTS = 3;
    static constexpr int CONSUME_ITEM_SLOTS = 5;

    enum class eContinueState { None = 0, Input = 1, Decide = 2, End = 3 };
    enum class eCancelCountDown { None = 0, WaitCancel = 1, AcceptCancel = 2 };

    // Authored.
    Ref<GameObject> m_ConsumerGoodsParent;
    Ref<GameObject> m_StageGimmickParent;
    Ref<GameObject> m_InfoWindow;
    Ref<Picture> m_InfoWindowIcon;
    Ref<Text> m_InfoWindowText;
    Ref<Slider> m_UnitMoveSlider;
    Ref<GameObject> m_FadeObj;
    float m_FadeTime = 0.4f;
    Ref<GameObject> m_Filter;
    std::vector<Ref<GameObject>> m_SelectTapWay;
    std::vector<Ref<GameObject>> m_SelectLayout;
    std::vector<Ref<GameObject>> m_TutoDisabledObjs;
    std::vector<Ref<GameObject>> m_SelectEff;
    std::vector<Ref<GameObject>> m_SelectUntouchSlowPlay;
    Ref<ScrollRect> m_Scroll;

    eContinueState m_ContinueState = eContinueState::None;
    bool actEnd = true;
    bool m_FadeOutEnd = true;
    bool m_Pause = false;
    Ref<Camera> m_Camera;
    Rect m_PauseRect;
    std::optional<std::vector<Play::mbEntryTable::cEntryOne>> m_StageGimmicks;
    bool m_Countdown = false;
    bool m_LastTutorialPause = false;
    eCancelCountDown m_CancelCountDown = eCancelCountDown::None;
    bool m_GetEventStageFlag = false;
    bool m_RetryStage = false;
    bool m_IsRetryStage = false;

    // The view, set on every entry.
    static mbView_Play* instance();

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;

    // ---- pause menu
    void OnClick_Pause();
    void OnClick_Play();
    void OnClick_SwitchTap(int selector);
    void OnClick_SwitchLayout(int selector);
    void OnClick_SwitchEff(int selector);
    void OnClick_SwitchUntouchSlowPlay(int selector);
    void OnClick_ConsumerGoods(int i);
    void OnClick_StageGimmick(int i);
    void OnClick_CloseInfoWindow();
    void OnSliderUnitMove();
    void switchTapWay(bool f);
    void switchLayout(bool f);
    void switchEff(bool f);
    void SetConsumerGoodsInfo();
    void SetStageGimmickInfo();
    void SetInfoWindow(int id, bool isConsumeItem);
    // The stage-gimmick rows of an entry table: category 6, kind at least 1, at most three.
    static std::vector<Play::mbEntryTable::cEntryOne> stageGimmickRows(
        const std::vector<Play::mbEntryTable::cEntryOne>& table);
    // The information panel's frame height for a text of that preferred height.
    static float infoFrameHeight(float preferredTextHeight);

    static void SetActiveUICamera(bool f);
    static Routine PlayStory(int storyIndex);
    static bool IsPlayingStory();
    Routine CorrectEnemyLevel();
    void FadeOut();

    // ---- continue, retire, retry
    void OnClick_Retire();
    void OnClick_DecideRetire();
    void OnClick_Retry();
    void OnClick_DecideRetry(bool openQuestSortie);
    void OnClick_GemShortage();
    void OnClick_BackQuestView();
    void OnClick_Cancel();
    static bool CheckPeriod(const std::string& endDate);
    void openTimeLimitOverWindow(const Ref<GameObject>& backWin);
    // The coins the player has now: the last received, less the continues already paid.
    static int64_t coinsNow();
    // The stage-selection view of a play category.
    static eView selectionViewOf(int playCategory);

    void onSuccessGetEventStageList(Network::cReply<Network::cEventStageList> stageList) override;
    void onFailedGetEventStageList(int errorCode) override;
    void onSuccessContinueStage() override;
    void onFailedContinueStage(int errorCode) override;
    void onSuccessRetireStage() override;
    void onFailedRetireStage(int errorCode) override;
    void onSuccessRetryStage() override;
    void onFailedRetryStage(int errorCode) override;
    void onSuccessGetGuerrillaStageList(Network::cReply<Network::cDailyStageList> stageList) override;
    void onFailedGetGuerrillaStageList(int errorCode) override;
    void onSuccessGetPointRankingEventInfo(Network::cReply<Network::cPointRankingEventInfo> info) override;
    void onFailedGetPointRankingEventInfo(int errorCode) override;
    void onSuccessGetDailyPointRankingInfo(Network::cReply<Network::cPointRankingInfo> info) override;
    void onFailedGetDailyPointRankingInfo(int errorCode) override;
    void onSuccessGetDefeatBossEventInfo(Network::cReply<Network::cDefeatBossEventInfo> info) override;
    void onFailedGetDefeatBossEventInfo(int errorCode) override;
    void onSuccessGetScoreRankingEventInfo(Network::cReply<Network::cScoreRankingEventInfo> info) override;
    void onFailedGetScoreRankingEventInfo(int errorCode) override;
    void onSuccessGetDailyScoreRankingInfo(Network::cReply<Network::cScoreRankingInfo> info) override;
    void onFailedGetDailyScoreRankingInfo(int errorCode) override;
    void onSuccessGetScoreRankingInfo(Network::cReply<Network::cScoreRankingInfo> info) override;
    void onFailedGetScoreRankingInfo(int errorCode) override;
    void onSuccessGetStageInfo(Network::cReply<Network::cStageInfo> info) override;
    void onFailedGetStageInfo(int errorCode) override;
    // A continue, retire, retry or stage-info request given up in the retry window: the window the
    // player asked from comes back as it was, and the battle stays where it stood.
    void onRequestDropped(Network::eListenerType type) override;

    void onUpdate() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

    static void describe(Type<mbView_Play>& type);

  private:
    Routine Countdown();
    Routine FadeOutAction();
    Routine continueAct();
    Routine ReviveAct();
    Routine TutorialReviveAct();
    Routine retireCoroutine();
    Routine checkRetryCoroutine();
    Routine PrepareRetry(bool openQuestSortie);
    Routine periodCheck(bool requestFirst);
    void resumePlay();
    void reopenByName(const Ref<GameObject>& window);
    void forgetLastVisit();
    void openWindow(std::string_view name, const Ref<GameObject>& backWin);
    void setNotice(const std::string& key);
    bool beginPeriodCheck(bool requestFirst);
    void answered(bool retryStage, bool keepBackKey);
    void continueOfferBack();
    void currentWindowBack();

    RoutineHandle m_countdownRoutine;
    RoutineHandle m_continueRoutine;
    bool m_retryFailed = false;
    bool m_periodDropped = false;  // the period check's request was given up
};
BRAXO_ENUM(mbView_Play::eContinueState, None, Input, Decide, End)
BRAXO_ENUM(mbView_Play::eCancelCountDown, None, WaitCancel, AcceptCancel)

}  // namespace Braxo::View
