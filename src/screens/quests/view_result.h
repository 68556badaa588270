// The result view: the battle hands over the outcome of a won stage; the view sends the stage end
// with the first piece of the play record, uploads the other pieces, then steps the player through
// experience, score and rank, drops and ranking, the category's own step and the units obtained,
// and leads on to the next view by the stage's category.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "core/sound/se_id.h"
#include "framework/view_base.h"
#include "server/actions/stage_listeners.h"
#include "server/actions/unit_listeners.h"
#include "server/records/item_records.h"
#include "server/records/stage_play_records.h"
#include "server/records/stage_records.h"
#include "server/records/unit_records.h"
#include "server/request_dropped.h"

namespace Braxo {
class Animator;
class Button;
class Text;
}  // namespace Braxo

namespace Braxo::View {

class mbUI_Gauge;
class mbUI_Notice;
class mbUI_UnitExpInfo;

class mbView_Result final : public mbView_Base,
                            public Network::iEndStageListener,
                            public Network::iGetStageInfoListener,
                            public Network::iGetPartyListListener,
                            public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbView_Result, mbView_Base)
  public:
    static constexpr const char* WINDOW_QUEST_SORITE_PREPARATIONS = "QuestSortiePreparations";
    static constexpr const char* WINDOW_GET_UNIT = "GetUnit";
    static constexpr float ExpDirectionTime_s = 3.0f;

    enum class eDirectionState {
        Loading = 0,
        Exp = 1,
        Score = 2,
        Ranking = 3,
        CategoryUnique = 4,
        GetUnit = 5,
        End = 6
    };

    // ---- authored
    Ref<GameObject> m_Result;
    Ref<Button> m_skipButton;
    Ref<GameObject> m_expResult;
    Ref<GameObject> m_scoreRankResult;
    Ref<GameObject> m_pointRankingResult;
    Ref<GameObject> m_confirmGetPointEndResult;
    Ref<GameObject> m_itemInfoWindow;
    Ref<mbUI_Notice> m_noticeWindow;
    Ref<GameObject> m_levelUpCutInObj;
    Ref<Button> m_nextBtn;
    Ref<GameObject> m_userLevelUpCutInObj;
    Ref<GameObject> m_userLevelUpCutInEffObj;
    float m_userLevelUpEffWaitTime = 0.5f;
    std::vector<Ref<Text>> m_userLevelUpStaminas;
    std::vector<Ref<Text>> m_userLevelUpPartyCosts;
    Ref<GameObject> m_blackOutImageObj;
    Ref<Text> m_stageNameTxt;
    Ref<Text> m_getPointText;
    Ref<Text> m_getTotalPointText;
    Ref<GameObject> m_SocialShareButton;

    // ---- state
    int m_Combo = 0;
    int m_Coin = 0;
    float m_LeftTime = 0;
    int64_t m_Score = 0;
    std::vector<int64_t> m_UnitGivenDamageList;
    std::shared_ptr<Network::cStageResultInfo> m_resultInfo;
    eDirectionState m_currentDirectionState = eDirectionState::Loading;
    std::shared_ptr<Network::cStageInfo> m_restartStageInfo;
    Ref<Animator> m_BaseLvUpAnim;
    Ref<GameObject> m_displayItemInfo;  // the icon whose balloon is shown
    bool m_isPlayedRankSe = false;
    int m_PartyId = 0;
    bool m_isTutorial = false;
    bool m_isOpenAdventureNext = false;
    bool m_isRestart = false;
    std::shared_ptr<Network::cUserUnitList> m_beforeUnitList;
    bool m_NextCutIn = false;
    bool m_CutInAction = false;
    bool m_TutorialShown = false;  // the first-result lesson has played to its end in this result
    bool m_waitSendCheckResponse = false;
    // The stage end failed: the player may send it again or leave.
    bool m_endStageFailed = false;
    // A piece upload failed: the result already received is shown without the rest.
    bool m_sendCheckFailed = false;
    // The stage-end record of this hand-over, sent again on a resend.
    Network::cEndStageParameter m_endParam;
    // The drop and ranking values kept from the hand-over.
    int64_t m_GetPoint = 0;
    std::optional<std::vector<Network::cItemInfo>> m_DropItemList;
    std::optional<std::vector<Network::cItemInfo>> m_TreasureItemList;

    Animator* baseLvUpAnim() const { return m_BaseLvUpAnim.get(); }
    void setBaseLvUpAnim(Ref<Animator> anim) { m_BaseLvUpAnim = std::move(anim); }

    // ---- hand-over and stage end
    void SetUnitGivenDamage(const std::vector<int64_t>& unitGivenDamageList);
    void Set(float leftTime, int coin, int combo, GM::eResultRank rank, int64_t score, int64_t getPoint,
             const std::optional<std::vector<Network::cItemInfo>>& dropItemList,
             const std::optional<std::vector<Network::cItemInfo>>& treasureItemList);
    void SetResult(float leftTime, int coin, int combo, GM::eResultRank rank);
    void successInfiniteStagePrefab();
    std::string SetClearStageName();

    void onSuccessEndStage(Network::cReply<Network::cStageResultInfo> info) override;
    void onFailedEndStage(int errorCode) override;
    void onSuccessSendCheckData() override;
    void onFailedSendCheckData(int errorCode) override;
    void onSuccessGetStageInfo(Network::cReply<Network::cStageInfo> info) override;
    void onFailedGetStageInfo(int errorCode) override;
    void onSuccessGetPartyList(Network::cReply<Network::cPartyList> partyList) override;
    void onFailedGetPartyList(int errorCode) override;
    // A request given up in the retry window settles as a failed one: a stage end given up offers
    // to send it again or leave, a lost piece of the record is left out.
    void onRequestDropped(Network::eListenerType type) override;

    // ---- presentation
    void onEnable() override;
    void OnEnter(OnEnterHandler handler) override;
    void OnClick_Next();
    void onClick_SkipButton();
    void onClick_CutInBand();
    // An item icon of the result panels: shows its name balloon, or hides it when it is shown.
    void OnClick_ItemIcon(GameObject* icon, GM::eItemCategory category, int64_t id);
    void OnClick_ItemInfoWindow();
    void onClick_UnitIcon(int index);
    void OpenSocialShare();
    void playRankSe();
    void SwitchNextButton(bool isNext);
    static Sys::eSeId getRankSe(GM::eResultRank rank);
    void touchThenShortcut(Animator* animator);
    void resetDisplay();
    // Where the item balloon sits for an icon at that world position.
    static Vector3 itemBalloonPosition(Vector3 iconPosition);

    // ---- navigation
    void OnClick_Ok();
    void backQuestSelect();
    void OnClick_Restart();
    void OnClick_RestartQuestSortiePreparation();
    void OnLeave(OnLeaveHandler handler) override;
    // The text key shown on the notice panel for a failed restart, or "" for none.
    static std::string restartErrorKey(int errorCode);

    static void describe(Type<mbView_Result>& type);

  private:
    Routine sendCheckData();
    void sendEndStage();
    void successEndStage(const std::shared_ptr<Network::cStageResultInfo>& info);
    void openEndStageFailedWindow();
    void endStageFailed();
    static std::shared_ptr<Network::cStageInfo> closedStageInfo();
    void forgetClosedDialog();
    void leaveAfterFailedEnd();

    Routine LevelUpCutIn(int lvUpUnitCount);
    Routine CoTuto();
    // The first result's lesson has yet to play to its end on this page: what would leave the
    // result waits for it.
    bool lessonToCome() const;
    Routine delayDisableSkipButtonCoroutine(float seconds);
    Routine displayWindowCoroutine(bool moveOnClickNext);
    Routine displayWindowCustomSkill();
    Routine waitCloseWindowCoroutine(Ref<GameObject> object);
    Routine getUnitCoroutine();
    void displayCategoryUniqueDirection();
    void Reset();
    void disableItemInfoWindow();
    void showSkip(bool on);
    mbUI_Gauge* userGauge() const;
    std::vector<Ref<mbUI_UnitExpInfo>> unitPanels() const;

    void changeViewAdventure();
    Routine checkOpenStageCoroutine();
    Routine restartCoroutine(bool isOpenQuestSortie);
    void restart(bool isOpenQuestSortie);
    void successStartStage();
    void failedStartStage(int errorCode);
    void openTimeLimitOverWindow();
    void openLoading();
    void closeLoading();
    bool stageInfoRequested() const;
};

}  // namespace Braxo::View
