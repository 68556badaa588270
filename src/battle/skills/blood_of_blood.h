// The nightwalker's blood of blood: each use pays a share of the unit's life (never its last point)
// for a blood gem that flies to the nearest target and bursts there, or earlier when a target comes
// within its reach. A cycle allows as many uses as there are gem slots; the last use of a cycle
// empties the gauge.
#pragma once

#include <vector>

#include "battle/skills/player_skill_base.h"
#include "engine/base/math.h"

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerActionBase;

class mbPlayerSkill048 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill048, mbPlayerSkillBase)
  public:
    static constexpr float WALL_Z = 19;
    static constexpr int BULLET_LAUNCH_BASE_ID1 = 124;  // the gem
    static constexpr int BULLET_LAUNCH_BASE_ID2 = 125;  // its burst
    static constexpr int SKILL_ID = 24;
    static constexpr int GEM_STATE_LAUNCHED = 1;
    static constexpr int GEM_STATE_BOMB = 2;
    static constexpr int GEM_STATE_NONE = -1;
    static constexpr float LAUNCH_EFFECT_LIFE_TIME = 1;

    Ref<mbBulletMan> m_Bman;
    Ref<mbPlayerActionBase> m_ActionBase;
    float m_LaunchSpeed = 0;
    std::vector<Ref<GameObject>> m_GemObj;
    std::vector<int> m_GemState;
    std::vector<Ref<GameObject>> m_GemTargetObj;
    std::vector<Vector3> m_GemTargetPos;
    std::vector<float> m_GemTargetDistance;

    void Launch() override;
    Routine LaunchAction();
    Routine SkillAction();
    static void describe(Type<mbPlayerSkill048>& type);

  protected:
    void FirstFrame() override;
    void PerFrame() override;

  private:
    void Burst(size_t i);
};

}  // namespace Braxo::Play
