// The daily quests: a button a weekday with its banner and the time it stays playable (or the gem
// price that releases it), and for a playable day the list of its stages with their difficulties.
// A locked day is released for gems through the confirmation, gem-shortage and not-releasable
// windows. Days are the server clock's, Sunday 0; day button k stands for day k + 1.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/view_base.h"
#include "server/actions/stage_listeners.h"
#include "server/user_listeners.h"

namespace Braxo {
class Picture;
class ScrollRect;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cDailyStageList;
}

namespace Braxo::UI {

// One weekday's button.
class mbUI_DailyQuestButton final : public Component {
    BRAXO_OBJECT(mbUI_DailyQuestButton, Component)
  public:
    // Authored.
    Ref<GameObject> m_disableButtonObj;
    Ref<Text> m_timeLimitText;
    Ref<GameObject> m_gemImage;
    Ref<Picture> m_bannerImage;

    std::string m_limitTimeStamp;  // until when the day can be played; empty while locked

    void setParameter(int64_t bannerId, const std::string& limitTimeStamp, bool enable);
    void setEnableButton(bool enable);
    void setLock();

    void onUpdate() override;
    static void describe(Type<mbUI_DailyQuestButton>& type);

  private:
    Routine loadBanner(int64_t bannerId);
};

}  // namespace Braxo::UI

namespace Braxo::View {

class mbViewDirection;

class mbView_SelectDaily final : public mbView_SelectStageBase,
                                 public Network::iGetDailyStageListListener,
                                 public Network::iReleaseDailyStageListener,
                                 public Network::iUserInfoListener {
    BRAXO_OBJECT(mbView_SelectDaily, mbView_SelectStageBase)
  public:
    static constexpr const char* WINDOW_CONFIRM_PURCHASE_GEM = "ConfirmPurchaseGem";
    static constexpr const char* WINDOW_PURCHASE_GEM = "PurchaseGem";
    static constexpr const char* WINDOW_GEM_SHORTAGE = "GemShortage";
    static constexpr const char* WINDOW_QUEST_SORITE_PREPARATIONS = "QuestSortiePreparations";
    static constexpr const char* WINDOW_LIMIT_OVER_QUEST = "Common";
    static constexpr const char* WINDOW_COMMON = "Common";
    static constexpr const char* WINDOW_DETAIL_INFO = "Rule";

    // Authored.
    std::vector<Ref<UI::mbUI_DailyQuestButton>> m_dailyQuestList;
    Ref<ScrollRect> m_dayOfWeekScrollRect;
    Ref<GameObject> m_openQuest;
    Ref<GameObject> m_openQuestParent;
    Ref<GameObject> m_openQuestPrefab;
    Ref<GameObject> m_descriptionObj;
    Ref<Text> m_descriptionText;
    Ref<ScrollRect> m_descriptionScrollRect;
    float m_descriptionScrollThreshold = 250;
    Ref<Text> m_GemShortageText;
    Ref<Text> m_GemShortageCount;
    Ref<GameObject> m_GemShopButtonObj;
    Ref<Text> m_GemShortageConfirmText;
    Ref<GameObject> m_dailyQuestAnimator;

    // The last list received, shared by every daily screen.
    static std::shared_ptr<Network::cDailyStageList> m_stageList;
    bool m_isViewStageList = false;
    bool m_isStageStartFlag = false;
    int m_prevDayOfWeek = -1;
    bool m_isStageGetFlag = false;
    int m_selectDayOfWeek = -1;
    bool m_isOpenQuestSortie = false;

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    void getStageList() override;
    void updateClearInfo(const Network::cStageResultInfo& resultInfo) override;

    void onSuccessGetDailyStageList(Network::cReply<Network::cDailyStageList> stageList) override;
    void onFailedGetDailyStageList(int errorCode) override;
    void onSuccessReleaseDailyStage(Network::cReply<Network::cDailyStageList> stageList) override;
    void onFailedReleaseDailyStage(int errorCode) override;
    void onSuccessGetUserInfo(Network::cReply<Network::cUserInfo> response) override;
    void onFailedGetUserInfo(int errorCode) override;

    void OnClick_DayOfWeek(int dayOfWeek);
    void OnClick_SelectStage(int dayOfWeek, int64_t stageId);
    void OnClick_ReleaseQuest();
    void OnClick_Close();
    void OnClick_GemShop();
    void OnClick_ReleaseDailyDetailInfo();
    void OnClick_Back();
    void OnClick_ReturnSelectDayOfWeek();

    void onUpdate() override;
    static void describe(Type<mbView_SelectDaily>& type);

  private:
    void setStageList(std::shared_ptr<Network::cDailyStageList> stageList);
    void inStageList();
    void inDailyWeekList();
    void openDayOfWeekStageList();
    void openLimitOverDialog();
    void openReleaseDayOfWeekWindow(int dayOfWeek);
    void openGemShortageWindow();
    void setGemShortageCount();
    void openNotAbleReleaseDaily();
    void changeContent(bool toStageList);
    Routine changeContentRoutine(bool toStageList);
    Routine delaySetDayOfWeekParameter(int rowCount);
    void closeLoading();
    static mbViewDirection* directionOf(GameObject* object);
};

}  // namespace Braxo::View
