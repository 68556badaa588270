// Two presentations of the adventure map: the walk of the leader on the map from stage point to
// stage point (or its appearance at the target when a walk makes no sense), and the difficulty
// selector that unfolds the buttons of the other opened difficulties.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Animator;
}

namespace Braxo::GM {
enum class eDifficulty;
}

namespace Braxo::View {
class mbUI_UnitMaterialController;
}

namespace Braxo::View::Direction {

class mbOpenStageUnitDirection final : public Component {
    BRAXO_OBJECT(mbOpenStageUnitDirection, Component)
  public:
    static constexpr float UnitWarpTime = 0.5f;
    static constexpr float UnitMoveTime = 1.2f;
    static constexpr const char* Unit_Move = "Idle";
    static constexpr const char* Unit_Pose = "Home_Pose";

    Ref<Animator> m_animator;
    Vector3 m_localScale = Vector3::one();
    bool m_isSkippedDirection = false;
    bool m_isFinishedDirection = false;
    Ref<mbUI_UnitMaterialController> m_MaterialController;

    void onCreate() override;
    void setUnitAnimation(const std::string& triggerName);
    void SetPose();
    // Walks along two or more positions, or appears at a single one; none: finished at once.
    void runDirection(std::optional<std::vector<Vector3>> posList, Vector3 unitOffsetPos);
    void skipDirection();
    bool IsFinished() const { return m_isFinishedDirection || m_isSkippedDirection; }
    bool IsSkipped() const { return m_isSkippedDirection; }

    static void describe(Type<mbOpenStageUnitDirection>&) {}

  private:
    void faceViewer();
    void faceAlong(Vector3 direction);
    void placeAt(Vector3 position, Vector3 offset);
    Routine moveUnitDirection(std::vector<Vector3> posList, Vector3 offset);
    Routine warpUnitDirection(Vector3 position, Vector3 offset);
};

}  // namespace Braxo::View::Direction

namespace Braxo::UI {

class mbUI_SelectDifficultyDirection final : public Component {
    BRAXO_OBJECT(mbUI_SelectDifficultyDirection, Component)
  public:
    enum class eDirectionType { None = 0, Opening = 1, Closing = 2 };
    enum class eDirectionState { Close = 0, Open = 1 };

    // Authored.
    float m_directionTime_sec = 0.2f;
    float m_layoutDistance = 100;
    Vector3 m_layoutDirection{0, -1, 0};
    std::vector<Ref<GameObject>> m_buttonList;  // one per difficulty value, 0 to 4
    std::vector<Ref<GameObject>> m_difficultyImageList;
    std::vector<Ref<GameObject>> m_buttonBgList;

    eDirectionType m_directionType = eDirectionType::None;
    eDirectionState m_directionState = eDirectionState::Close;
    float m_timer = 0;
    GM::eDifficulty m_currentDifficulty{};
    bool m_isEnableDisp = false;
    bool m_isEnableHard = false;
    bool m_isEnableUltra = false;

    void onStart() override;
    void onUpdate() override;
    void setEnableDifficulty(bool enableHard, bool enableUltra);
    void selectDifficulty(GM::eDifficulty difficulty, bool isEnableDisp);
    void openDirection();
    void closeDirection();
    void OnClick_CurrentDifficulty();
    // One frame of the movement, then the buttons placed.
    void advance(float deltaTime);

    static void describe(Type<mbUI_SelectDifficultyDirection>& type);

  private:
    void placeButtons();
};

}  // namespace Braxo::UI
