// Where a material of an accessory recipe can be won: the material with the numbers held and needed,
// and one row per stage that drops it. A row makes its stage the current play selection and opens
// the sortie preparation window over this one.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/window_base.h"
#include "server/actions/stage_listeners.h"
#include "server/records/accessory_records.h"
#include "server/records/stage_records.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::UI {

// One stage that drops the material: its quest category, name and difficulty.
class mbUI_EquipCreateDropStage final : public Component {
    BRAXO_OBJECT(mbUI_EquipCreateDropStage, Component)
  public:
    Ref<Text> EventTitle;
    Ref<Text> StageTitle;
    Ref<Text> Difficulty;
    Ref<Text> Stamina;
    Ref<GameObject> StaminaBody;
    std::function<void()> CallBack;
    Network::cItemDropStageInfo m_StageInfo;
    bool m_IsOK = false;
    int64_t m_BossLv = 0;

    void SetInfo(const Network::cItemDropStageInfo& stage, std::function<void()> callback, int64_t bossLevel);
    void OnClick();
    void SetEnableUI(bool flag);
    // The boss level a point-ranking row hands on: the stage's first, at least 1.
    static int64_t BossLevelOf(const Network::cItemDropStageInfo& stage);

    void onStart() override;
    static void describe(Type<mbUI_EquipCreateDropStage>& type);
};

}  // namespace Braxo::UI

namespace Braxo::View {

class mbWindow_ShopEquipWhereToGet final : public mbWindow_Base, public Network::iGetStageListListener {
    BRAXO_OBJECT(mbWindow_ShopEquipWhereToGet, mbWindow_Base)
  public:
    enum class eCondition { None = 0, Execute = 1, Over = 2 };
    static constexpr const char* QSP = "QuestSortiePreparations";
    // Frames the list is looked for once the model is quiet.
    static constexpr int LIST_WAIT_FRAMES = 30;

    Ref<Picture> ItemIcon;
    Ref<Text> ItemPossession;
    Ref<Text> ItemNeed;
    Ref<Text> ItemName;
    Ref<GameObject> StagePrefab;
    Ref<GameObject> ListParent;
    Ref<GameObject> NoList;
    std::shared_ptr<Network::cAccessoryMaterialItemInfo> m_Info;
    std::shared_ptr<std::vector<Network::cItemDropStageInfo>> m_List;
    eCondition m_Condition = eCondition::None;

    void SetInfo(std::shared_ptr<Network::cAccessoryMaterialItemInfo> info) { m_Info = std::move(info); }
    void OnClickClose();
    void Close() { OnClickClose(); }
    void GoToStage();
    void EnableUI(bool flag);

    // The adventure's stage list, which the sortie preparation reads an adventure stage from.
    void onSuccessGetStageList(Network::cReply<Network::cStageInfoList> stageList) override;
    void onFailedGetStageList(int errorCode) override;

    void onStart() override;
    static void describe(Type<mbWindow_ShopEquipWhereToGet>& type);

  private:
    Routine Execute();
    Routine GetDrop();
    Routine SetUpUI();
    void CleaList();
    void AddList();
    void SetEquipInfo();
    void openSortie();
    bool m_AskingStages = false;
};

}  // namespace Braxo::View
