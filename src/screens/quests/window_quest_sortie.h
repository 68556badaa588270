// The last window before a battle: the stage (name, difficulty, flavour, recommendation, advantage
// elements, rank, score, experience, cost), the party pager with its cost, the support items, the
// stage's rewards, and the start, which hands the stage to the stage start and turns every refusal
// into its reaction.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "framework/window_base.h"
#include "server/actions/event_listeners.h"
#include "server/actions/stage_listeners.h"
#include "server/actions/unit_listeners.h"
#include "server/request_dropped.h"

namespace Braxo {
class Animator;
class Picture;
class ScrollRect;
class Text;
}  // namespace Braxo

namespace Braxo::GM {
class cStageBaseData;
class cStageConditionData;
enum class eResultRank;
}  // namespace Braxo::GM

namespace Braxo::Network {
class cPartyList;
struct cItemInfoList;
struct cStageDropRewardInfo;
struct cStageInfo;
}  // namespace Braxo::Network

namespace Braxo::UI {
class mbUI_SwipeScroller;
class mbUI_UnitSimpleInfo;
class mbUI_ElementColor;
}  // namespace Braxo::UI

namespace Braxo::View {

class mbUI_Notice;
class mbViewDirection;

class mbWindow_QuestSortiePreparations final : public mbWindow_Base,
                                               public Network::iGetUserAllUnitInfoListListener,
                                               public Network::iGetUserItemListListener,
                                               public Network::iGetStageInfoListener,
                                               public Network::iGetStageDropRewardListener,
                                               public Network::iGetPointRankingEventInfoListener,
                                               public Network::iGetPartyListListener,
                                               public Network::iGetUserUnitListListener,
                                               public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbWindow_QuestSortiePreparations, mbWindow_Base)
  public:
    static constexpr const char* WINDOW_CONFIRM = "Confirm";
    static constexpr const char* WINDOW_REWARD = "Reward";
    static constexpr const char* WINDOW_CONFIRM_STAMINA_SHORTAGE = "RecoveryStamina";
    static constexpr int UnitMaxInParty = 4;
    static constexpr int kPointRankingKeyItem = 33;  // the key of point-ranking stages
    static constexpr const char* kUnknownCost = "1000";

    enum class eStageDataState { None = 0, Wait = 1, Success = 2, Failed = 3 };

    // One page of the party pager: the four slot panels.
    struct cPartyInfo {
        std::vector<Ref<UI::mbUI_UnitSimpleInfo>> m_unitInfos;
        static void describe(Type<cPartyInfo>& type);
    };

    int m_currentPartyId = 0;
    std::shared_ptr<Network::cPartyList> m_partyList;
    std::vector<cPartyInfo> m_partyInfos;
    Ref<UI::mbUI_SwipeScroller> m_partyScroll;
    int64_t m_stageId = 0;
    std::shared_ptr<Network::cStageDropRewardInfo> m_rewardItemList;
    std::shared_ptr<Network::cItemInfoList> m_itemList;
    Ref<GameObject> m_preparationWindowObj;
    std::vector<Ref<Picture>> m_weekElements;
    Ref<GameObject> m_noneWeekElement;
    Ref<Text> m_stageTitleText;
    Ref<Picture> m_rankImage;
    Ref<Text> m_difficultyText;
    Ref<Text> m_recommendationText;
    Ref<Text> m_storyText;
    Ref<ScrollRect> m_storyScroll;
    Ref<Text> m_partyNumberText;
    Ref<Text> m_consumeStaminaText;
    std::vector<Ref<Picture>> m_consumeItemCheckImages;
    std::vector<Ref<Picture>> m_consumeItemDisabledImages;
    std::vector<Ref<Text>> m_consumeItemCountTexts;
    Ref<GameObject> m_backgroundObj;
    Ref<GameObject> m_defaultBackGroundObj;
    Ref<mbUI_Notice> m_noticeWindow;
    Ref<GameObject> m_scoreRankingButtonObj;
    Ref<GameObject> m_rankingRewardButtonObj;
    Ref<GameObject> m_rengokuKeyObj;
    std::vector<Ref<Picture>> m_ConsumeItemIcons;
    Ref<mbViewDirection> m_startStageDirection;
    Ref<mbViewDirection> m_startStageBgDirection;
    Ref<Animator> m_startStageStartBtnAnim;
    std::vector<Color> m_difficultColors;
    Ref<Text> m_consumeItemInfoText;
    std::vector<Ref<Picture>> m_page;
    Ref<UI::mbUI_ElementColor> m_LongNameTextBGColor;
    Ref<GameObject> m_ButtonStoryPlay;
    std::vector<Ref<Text>> m_costTexts;
    Ref<Text> m_SummonerExp;
    Ref<Text> m_UnitExp;
    Ref<Text> m_StageHighScore;
    Ref<mbViewDirection> m_direction;
    bool m_isOpenWindow = false;
    bool m_isOpenUnitDetail = false;
    bool m_isOpenShop = false;
    bool m_isCostOver = false;
    bool m_isPlayButtonFlag = false;
    bool m_IsWindowOpening = false;
    RoutineHandle m_waitOpenWindow;
    eStageDataState m_stageDataState = eStageDataState::None;
    bool m_IsHideExcludeCenterFlag = false;
    bool m_isUpdateConsumeItem = false;
    bool m_fillPending = false;  // the panel's fill waits for a list or the asset registry
    std::shared_ptr<Network::cStageInfo> m_StageInfo;
    int m_consumeStamina = 0;

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

    // ---- buttons
    void OnClick_Play();
    void OnClick_Reward();
    void OnClick_ScoreRanking();
    void OnClick_ItemShop();
    void OnClick_StoryPlay();
    void OnClick_Close();
    void OnClick_Return();
    void SetInfiniteStageName(int battleCount);
    void play();

    // ---- the party and support-item panel
    void displayPartyInfo();
    void updatePartyId(int pageIndex);
    void OnClick_SwitchParty(int right);
    void setPartyNumberText();
    void setPartyCost();
    void OnClick_UnitIcon(int64_t unitId);
    void OnClick_NoneUnit();
    void setConsumeItemInfo();
    bool setConsumeItemCount(int slot, bool chosen);
    void setSupportItemFlag(const std::vector<GM::cStageConditionData>& conditions);
    void OnClick_ConsumeItem(int slot);
    void updateDirection();
    void checkChangeUnitParam();
    void checkConsumeItemCount();

    // ---- the stage
    void setStageBaseData(const GM::cStageBaseData* stage, GM::eResultRank clearRank, int64_t highScore);
    bool checkEvent();
    void successStartStage();
    void failedStartStage(int errorCode);
    // The support items the start takes: one of each checked slot, in slot order.
    std::vector<int> checkedSlots() const;
    // A fifth of the stage's unit experience, as the single-precision product truncates it, in the
    // form of "QuestSortie_UnitExpEach".
    static std::string unitExpText(int64_t unitExp);
    // The advantage elements of a flag word, in the order Flame, Aqua, Breeze, Light, Dark.
    static std::vector<int> advantageElements(int flags);
    // The support-item slot a ban condition's value bans; -1 for none.
    static int bannedSlot(double value);

    // ---- server answers
    void onSuccessGetUserAllUnitInfoList(Network::cReply<Network::cAllUserUnitInfo> info) override;
    void onFailedGetUserAllUnitInfoList(int errorCode) override;
    void onSuccessGetUserItemList(Network::cReply<Network::cItemInfoList> itemList) override;
    void onFailedGetUserItemList(int errorCode) override;
    void onSuccessGetStageInfo(Network::cReply<Network::cStageInfo> info) override;
    void onFailedGetStageInfo(int errorCode) override;
    void onSuccessGetStageDropReward(Network::cReply<Network::cStageDropRewardInfo> itemList) override;
    void onFailedGetStageDropReward(int errorCode) override;
    void onSuccessGetPointRankingEventInfo(Network::cReply<Network::cPointRankingEventInfo> info) override;
    void onFailedGetPointRankingEventInfo(int errorCode) override;
    void onSuccessGetDailyPointRankingInfo(Network::cReply<Network::cPointRankingInfo> info) override;
    void onFailedGetDailyPointRankingInfo(int errorCode) override;
    void onSuccessGetPartyList(Network::cReply<Network::cPartyList> partyList) override;
    void onFailedGetPartyList(int errorCode) override;
    void onSuccessGetUserUnitList(Network::cReply<Network::cUserUnitList> unitList) override;
    void onFailedGetUserUnitList(int errorCode) override;
    // A request given up in the retry window settles the window as its failure does.
    void onRequestDropped(Network::eListenerType type) override;

    static void describe(Type<mbWindow_QuestSortiePreparations>& type);

  private:
    void showNotice(const std::string& key);
    void openTimeLimitDialog(const Ref<GameObject>& returnWindow, std::function<void()> button);
    void setBackGroundObj(GameObject* parent, bool active);
    void destroyView();
    void openReward();
    void bindSubWindowClose(GameObject& window);
    void failedRecordLookup();
    // What the window does without the answer to a request of that type: failed or given up.
    void settleWithout(Network::eListenerType type);
    bool loadingOpen() const;
    Routine startStageDirection();
    // With `fromStory`, the hand-over starts at the pre-stage story (a start without a sign-in).
    Routine Execplay(bool fromStory = false);
    Routine PlayStory();
    Routine SetStageStory();
    Routine readiness();
    void fadeIn();
    Routine WaitOpenWindow();
    void startWaitOpenWindow();
    bool subWindowOpen();
};

}  // namespace Braxo::View
