// The selection screen of the boss defeat event: the unit to be won (name, stars, picture, class,
// element, kin), the period and the time left; its stage button opens the difficulty window with
// the event's stages, its reward button the event's reward window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/quests/view_select_event_common.h"
#include "server/actions/event_listeners.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cDefeatBossEventInfo;
struct cDefeatBossStageInfo;
}  // namespace Braxo::Network

class mbUI_HomeUnitImage;

namespace Braxo::View {

class mbView_SelectEvent2 final : public mbView_SelectEventCommon,
                                  public Network::iGetDefeatBossEventInfoListener {
    BRAXO_OBJECT(mbView_SelectEvent2, mbView_SelectEventCommon)
  public:
    // Authored.
    std::vector<Ref<GameObject>> m_Rarity;
    Ref<Text> m_TargetName;
    Ref<Picture> m_TargetClass;
    Ref<Text> m_TargetFamily;
    Ref<Picture> m_TargetElement;
    Ref<Text> m_Period;
    Ref<Text> m_RemainDays;
    Ref<::mbUI_HomeUnitImage> m_UnitImage;
    Ref<GameObject> m_openQuestParent;

    std::string EndDate;
    bool m_IsEnterView = false;
    std::shared_ptr<Network::cDefeatBossEventInfo> m_EventInfo;

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    void startCurrentViewDirection(bool isInDirection, bool isAuto) override;
    bool isEventEnd() override;
    void selectStage(bool checkterm) override;
    void updateEventClearInfo(const Network::cStageResultInfo& resultInfo) override;

    void onSuccessGetDefeatBossEventInfo(Network::cReply<Network::cDefeatBossEventInfo> info) override;
    void onFailedGetDefeatBossEventInfo(int errorCode) override;

    void _getStageList();
    void applyUI();
    void updateTime();
    void EnableUI(bool enable);
    void setRarity(int rarity);
    void OnClick_SelectStage();
    void OnClick_Reward();
    void OnClick_Close();

    void onUpdate() override;
    static void describe(Type<mbView_SelectEvent2>& type);
};

}  // namespace Braxo::View

namespace Braxo::UI {

// A row of a boss event's stage list: title, the unit to beat and the clear rank of each
// difficulty. No screen of the game lists its stages this way.
class mbUI_BossEventDifficultyItem final : public Component {
    BRAXO_OBJECT(mbUI_BossEventDifficultyItem, Component)
  public:
    static constexpr int kRankImages = 3;

    // Authored.
    Ref<Text> m_Title;
    Ref<Text> m_Target;
    Ref<Text> m_Period;
    std::vector<Ref<Picture>> m_Rank;

    std::shared_ptr<const std::vector<Network::cDefeatBossStageInfo>> m_Info;

    void SetInfo(std::shared_ptr<const std::vector<Network::cDefeatBossStageInfo>> inf, int index);
    void ApplyResult() {}
    void updateTime();

    void onUpdate() override;
    static void describe(Type<mbUI_BossEventDifficultyItem>& type);
};

}  // namespace Braxo::UI
