// One cycle of lining up with the unit on a screen line and attacking.
#pragma once

#include "battle/enemies/boss_action_base.h"

namespace Braxo::Play {

class mbBossAction004 final : public mbBossActionBase {
    BRAXO_OBJECT(mbBossAction004, mbBossActionBase)
  public:
    static constexpr int LAUNCH_NUM = 4;
    float m_MovePosZ = 256;

    void SetParams(const std::vector<float>& vals) override;
    static void describe(Type<mbBossAction004>&) {}

  protected:
    Routine BossAction() override;
};

}  // namespace Braxo::Play
