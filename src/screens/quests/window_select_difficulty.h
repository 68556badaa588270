// The stages of a defeat-the-boss or point-collection event as rows, one a stage group (category,
// chapter and order) with its difficulties side by side. A difficulty tap chooses that stage, has
// the event screen write it into the play selection, and opens the sortie preparation window with
// this window to return to. After a battle the screen passes the result in and the played row
// takes its better rank. The choice and the event outlive the window, for the screen to read.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/gm_enums.h"
#include "framework/window_base.h"

namespace Braxo {
class RectTransform;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cDefeatBossEventInfo;
struct cDefeatBossStageInfo;
struct cGetPointEventInfo;
struct cStageResultInfo;
struct cStageSimpleInfo;
}  // namespace Braxo::Network

namespace Braxo::View {

class mbView_SelectEventCommon;

class mbWindow_SelectDifficulty final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_SelectDifficulty, mbWindow_Base)
  public:
    static constexpr const char* WINDOW_QUEST_SORITE_PREPARATIONS = "QuestSortiePreparations";
    static constexpr const char* WINDOW_OUTSIDE_TERM = "OutsideTerm";
    static constexpr const char* WINDOW_SELECT_DIFFICULTY = "SelectDifficulty";

    // A group's stages by difficulty, Easy at index 0; none where the event has no such stage.
    static constexpr size_t kGroupSize = 5;
    using StageGroup = std::array<const Network::cStageSimpleInfo*, kGroupSize>;

    // Authored.
    std::vector<Ref<GameObject>> m_buttonList;
    Ref<Text> m_stageNameText;
    Ref<GameObject> m_SelectionTemplate;
    Ref<GameObject> m_SelectionParent;
    Ref<Text> m_LeftTopText;
    Ref<GameObject> m_TipsTextObj;
    Ref<Text> m_TipsText;
    Ref<RectTransform> m_scrollRect;

    // Each listed row and its group, for the per-difficulty buttons.
    std::vector<std::pair<Ref<GameObject>, StageGroup>> m_DictEvent;

    // Kept across windows while the process runs.
    static inline std::shared_ptr<Network::cGetPointEventInfo> m_GetPointEventInfo;
    static inline std::shared_ptr<Network::cDefeatBossEventInfo> m_EventInfo;
    static inline int64_t m_SelectedStage = -1;
    static inline int64_t m_LastPlayStage = -1;
    static inline GM::eDifficulty m_SelectedDifficulty = GM::eDifficulty::None;
    static inline Ref<mbWindow_SelectDifficulty> instance;

    static void setInitialData(const Network::cDefeatBossEventInfo& eventInfo);
    static void setInitialData(const Network::cGetPointEventInfo& eventInfo);
    static void ApplyClear(const Network::cStageResultInfo& resultInfo);
    static int64_t StageID() { return m_SelectedStage; }
    static int64_t LastPlayStageID() { return m_LastPlayStage; }
    static GM::eDifficulty Difficulty() { return m_SelectedDifficulty; }

    void updateinfo();
    void initUI();
    void TermUI();
    void _ApplyClear(const Network::cStageResultInfo& resultInfo);
    void OnClick_SelectDifficulty(int dayOfWeek, int64_t stageId);
    void OnClick_SelectDifficultyEasy(const Ref<GameObject>& row);
    void OnClick_SelectDifficultyNormal(const Ref<GameObject>& row);
    void OnClick_SelectDifficultyHard(const Ref<GameObject>& row);
    void OnClick_Close();
    void OnClick_CloseOutSideTerm();
    void returnDelegate();
    void setTipsText(const std::string& key);
    void setScrollRectTransformParam(float y, float height);

    // The groups of a stage list in the order their keys first appear; a later stage of the same
    // group and difficulty replaces the earlier one, and a difficulty outside 1 to 5 is left out.
    static std::vector<StageGroup> groups(const std::vector<const Network::cStageSimpleInfo*>& stages);

    void onDestroy() override;
    static void describe(Type<mbWindow_SelectDifficulty>& type);

  private:
    // The events the rows were listed from, which the groups point into, kept while the rows are:
    // a new event handed over before the next listing leaves them whole.
    std::shared_ptr<const Network::cDefeatBossEventInfo> m_listedEvent;
    std::shared_ptr<const Network::cGetPointEventInfo> m_listedPointEvent;

    void SetSelected(const Ref<GameObject>& row, GM::eDifficulty difficulty);
    void Term();
    mbView_SelectEventCommon* eventScreen() const;
    Ref<GameObject> makeRow(const StageGroup& group);
};

}  // namespace Braxo::View
