// One cycle of moving to a fixed screen point and attacking.
#pragma once

#include "battle/enemies/boss_action_base.h"

namespace Braxo::Play {

class mbBossAction002 final : public mbBossActionBase {
    BRAXO_OBJECT(mbBossAction002, mbBossActionBase)
  public:
    static constexpr int LAUNCH_NUM = 4;
    float m_PosX = 0;
    float m_PosZ = 256;

    void SetParams(const std::vector<float>& vals) override;
    static void describe(Type<mbBossAction002>&) {}

  protected:
    Routine BossAction() override;
};

}  // namespace Braxo::Play
