// A figure eight flown while all eight bullet patterns fire.
#pragma once

#include "battle/enemies/boss_action_base.h"

namespace Braxo::Play {

// Adds to the shared boss action base a second, private routine for the orbit beside the pattern's
// own one, with the orbit's centre, extents, rate and speed kept as fields that both can read.
class mbBossAction003 final : public mbBossActionBase {
    BRAXO_OBJECT(mbBossAction003, mbBossActionBase)
  public:
    static constexpr int LAUNCH_NUM = 8;
    float m_CenterPosX = 0;
    float m_CenterPosZ = 190;
    float m_OrbitWX = 200;
    float m_OrbitWZ = 100;
    Vector3 m_TargetPos;
    float m_OrbitRate = 0;
    float m_OrbitSpeed = 1;

    void SetParams(const std::vector<float>& vals) override;
    static void describe(Type<mbBossAction003>&) {}

  protected:
    Routine BossAction() override;

  private:
    Routine OrbitAction();
};

}  // namespace Braxo::Play
