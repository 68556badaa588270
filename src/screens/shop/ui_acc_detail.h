// A panel for one owned accessory: its icon, name, count, stars, effect on a unit, gem price and the
// state of its make, buy and equip buttons; or, in its creation view, the recipe's materials with
// held and needed numbers and the stages where the accessory, or a material picked from the recipe,
// drops. Playable stages are listed first.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "server/actions/event_listeners.h"
#include "server/actions/stage_listeners.h"
#include "server/records/accessory_records.h"
#include "server/records/event_records.h"
#include "server/records/stage_records.h"

namespace Braxo {
class Button;
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
class cUnitData;
}

namespace Braxo::UI {

class mbUI_ItemInfo;

// One material of a recipe: its icon, held and needed numbers, and an arrow that tells whether
// enough is held.
class mbUI_AccMaterialIcon final : public Component {
    BRAXO_OBJECT(mbUI_AccMaterialIcon, Component)
  public:
    // Sprites "Unit{0:D3}" of the built-in UI atlas.
    static constexpr int ARROW_ENOUGH = 60;
    static constexpr int ARROW_SHORT = 59;
    static constexpr int COUNT_ENOUGH = 50;
    static constexpr int COUNT_SHORT = 52;

    Ref<Picture> m_Icon;
    Ref<Text> m_Count;
    Ref<Text> m_NeedCount;
    Ref<Picture> m_Arrow;
    std::optional<Network::cAccessoryComposeMaterial> m_AccMaterial;

    void SetDisplay(const Network::cAccessoryComposeMaterial& material);
    bool IsEnoughMaterial() const;

    static void describe(Type<mbUI_AccMaterialIcon>& type);
};

// One stage that drops the item, and whether it can be played now.
class mbUI_ItemDropStageBtn final : public Component {
    BRAXO_OBJECT(mbUI_ItemDropStageBtn, Component)
  public:
    Ref<Text> m_StageName;
    Ref<Text> m_StageType;
    Ref<Text> m_Memo;
    Ref<Text> m_Difficulty;
    Ref<Picture> m_Bg;
    std::vector<Color> m_DifficultColors;
    Network::cItemDropStageInfo m_StageInfo;
    int64_t m_StageId = 0;
    int64_t m_BossLv = 0;
    bool m_IsDailyStage = false;

    void SetIsDailyStage(bool flag) { m_IsDailyStage = flag; }
    void SetDisplay(const Network::cItemDropStageInfo& stage, const std::vector<int64_t>& checkPoints,
                    int64_t bossLevel, int64_t highestBossLevel);
    bool IsPlayStage() const;
    void SelectStage();

    // The highest check point at or below the floor, 1 when there is none.
    static int64_t CheckPointFloor(const std::vector<int64_t>& checkPoints, int64_t floor);

    static void describe(Type<mbUI_ItemDropStageBtn>& type);

  private:
    void setPlayable(bool on);
};

class mbUI_AccDetail final : public Component,
                             public Network::iGetItemDropStageListListener,
                             public Network::iGetStageListListener,
                             public Network::iGetInfiniteEventInfoListener,
                             public Network::iGetPointRankingEventInfoListener,
                             public Network::iGetDailyStageListListener {
    BRAXO_OBJECT(mbUI_AccDetail, Component)
  public:
    std::vector<Ref<Text>> m_AccName;
    std::vector<Ref<Picture>> m_Icon;
    Ref<GameObject> m_Rare;
    Ref<Text> m_Detail;
    Ref<Text> m_EffValue;
    Ref<Text> m_Count;
    std::vector<Ref<mbUI_ItemInfo>> m_CreateItems;
    Ref<Text> m_CreateCost;
    Ref<GameObject> m_GetStage;
    Ref<Text> m_NoneStageInfo;
    std::vector<Ref<GameObject>> m_HistoryMat;
    Ref<GameObject> m_MaterialBtnParent;
    Ref<Button> m_CreateMatsBtn;
    Ref<Button> m_CreateGemBtn;
    Ref<Button> m_EquipeBtn;
    Ref<Text> m_PurchaseGem;
    Ref<Text> m_CreateCoin;
    Ref<mbUI_ItemInfo> m_TargetItemInfo;

    std::optional<Network::cAccessoryStatus> m_Acc;
    std::vector<int64_t> m_InfinityCheckPointList;
    bool m_IsSelectAcc = true;
    std::shared_ptr<Network::cItemDropStageList> m_StageList;
    std::shared_ptr<Network::cPointRankingEventInfo> m_PointRankingInfo;
    std::shared_ptr<Network::cDailyStageList> m_DailyStageList;
    int m_HistoryCurrent = 0;
    bool m_IsInfinite = false;
    bool m_IsPointRanking = false;
    bool m_IsDaily = false;
    bool m_IsGetItemDropStageList = false;

    void SetDetailDisplay(const Network::cAccessoryStatus* acc, const Network::cUnitData* unit);
    void SetCreateDisplay(const Network::cAccessoryStatus* acc);
    void SetSelectHistory(int index);
    void BackToHistory(bool flag);

    void onSuccessGetItemDropStageList(Network::cReply<Network::cItemDropStageList> stageList) override;
    void onFailedGetItemDropStageList(int errorCode) override;
    void onSuccessGetStageList(Network::cReply<Network::cStageInfoList> stageList) override;
    void onFailedGetStageList(int errorCode) override;
    void onSuccessGetInfiniteEventInfo(Network::cReply<Network::cInfiniteEventInfo> info) override;
    void onFailedGetInfiniteEventInfo(int errorCode) override;
    void onSuccessGetInfiniteAllRewardList(Network::cReply<Network::cInfiniteEventRewardList>) override {}
    void onFailedGetInfiniteAllRewardList(int errorCode) override;
    void onSuccessGetPointRankingEventInfo(Network::cReply<Network::cPointRankingEventInfo> info) override;
    void onFailedGetPointRankingEventInfo(int errorCode) override;
    void onSuccessGetDailyPointRankingInfo(Network::cReply<Network::cPointRankingInfo>) override {}
    void onFailedGetDailyPointRankingInfo(int errorCode) override;
    void onSuccessGetDailyStageList(Network::cReply<Network::cDailyStageList> stageList) override;
    void onFailedGetDailyStageList(int errorCode) override;

    static void describe(Type<mbUI_AccDetail>& type);

  private:
    void showNameAndIcon();
    void switchItemPanels();
    void startDropStages();
    Routine DropStages();
    // Whether the information a drop stage of this category needs is held; asks for it once.
    bool categoryReady(GM::eStageCategory category);
    void addStageButtons(const Network::cItemDropStageInfo& stage, int& playable);

    RoutineHandle m_DropRoutine;
    bool m_StageListAsked = false;
};

}  // namespace Braxo::UI
