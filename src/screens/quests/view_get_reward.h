// The reward screens of an adventure stage, a daily stage and the boss event. The adventure screen
// lists the drops and the rewards by kind, offers a retry and returns to the map; the other two are
// their templates alone, with the reward step and the buttons.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/view_base.h"

namespace Braxo::Network {
struct cItemInfo;
struct cStageResultInfo;
}  // namespace Braxo::Network

namespace Braxo::View {

// The steps and buttons the three reward screens share.
class mbView_GetRewardBase : public mbView_Base {
    BRAXO_OBJECT(mbView_GetRewardBase, mbView_Base)
  public:
    static constexpr const char* WINDOW_ITEM_DETAIL = "ItemDetail";
    static constexpr const char* WINDOW_UNIT_SIMPLE_DETAIL = "UnitSimpleDetail";
    static constexpr const char* WINDOW_QUEST_SORTIE_PREPARATIONS = "QuestSortiePreparations";

    bool m_GetReward = false;  // the reward step has run since the view was last left

    void OnClick_Retry();
    void OnClick_ItemIcon();
    void OnClick_UnitIcon();

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    static void describe(Type<mbView_GetRewardBase>& type);

  protected:
    virtual Routine rewardStep();
    // What the item and unit details show: an item of the reward, or none; a unit by its id.
    virtual const Network::cItemInfo* shownItem() const { return nullptr; }
    virtual int64_t shownUnitId() const;

  public:
    // The leader of the party that played, or 0.
    static int64_t leaderUnitId();
};

class mbView_GetRewardAdv final : public mbView_GetRewardBase {
    BRAXO_OBJECT(mbView_GetRewardAdv, mbView_GetRewardBase)
  public:
    static constexpr const char* WINDOW_RELEASE_DIFFICULT = "ReleaseDifficult";
    static constexpr int kHardReleaseIndex = 2;  // element k tells that difficulty k + 1 was released

    // Authored.
    Ref<GameObject> m_itemParentTransform;
    Ref<GameObject> m_dropRewardItemListPrefab;

    std::shared_ptr<Network::cStageResultInfo> m_resultInfo;

    void setStageResult(const Network::cStageResultInfo& info);
    void OnClick_Ok();
    void OnClick_Close();
    static void describe(Type<mbView_GetRewardAdv>& type);

  protected:
    Routine rewardStep() override;
    const Network::cItemInfo* shownItem() const override;
    int64_t shownUnitId() const override;

  private:
    Routine waitIcons();
    Ref<GameObject> placeBlock();
};

class mbView_GetRewardDaily final : public mbView_GetRewardBase {
    BRAXO_OBJECT(mbView_GetRewardDaily, mbView_GetRewardBase)
  public:
    void OnClick_Ok();
    void OnClick_Close();
    static void describe(Type<mbView_GetRewardDaily>& type);
};

class mbView_GetRewardEvent2 final : public mbView_GetRewardBase {
    BRAXO_OBJECT(mbView_GetRewardEvent2, mbView_GetRewardBase)
  public:
    void OnClick_Ok();
    void OnClick_Close();
    static void describe(Type<mbView_GetRewardEvent2>& type);
};

}  // namespace Braxo::View
