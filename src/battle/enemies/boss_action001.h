// One cycle of moving to a random point of the other of two screen areas and attacking.
#pragma once

#include "battle/enemies/boss_action_base.h"

namespace Braxo::Play {

class mbBossAction001 final : public mbBossActionBase {
    BRAXO_OBJECT(mbBossAction001, mbBossActionBase)
  public:
    static constexpr int LAUNCH_NUM = 4;
    Rect m_BossAreas[2] = {{-270, 200, 200, 300}, {70, 200, 200, 300}};

    void SetParams(const std::vector<float>& vals) override;
    static void describe(Type<mbBossAction001>&) {}

  protected:
    Routine BossAction() override;
};

}  // namespace Braxo::Play
