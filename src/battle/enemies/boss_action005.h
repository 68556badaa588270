// The escape: the boss flies off and is removed once it leaves the screen.
#pragma once

#include "battle/enemies/boss_action_base.h"

namespace Braxo::Play {

class mbBossAction005 final : public mbBossActionBase {
    BRAXO_OBJECT(mbBossAction005, mbBossActionBase)
  public:
    static constexpr int LAUNCH_NUM = 4;

    void SetParams(const std::vector<float>& vals) override;
    static void describe(Type<mbBossAction005>&) {}

  protected:
    Routine BossAction() override;
};

}  // namespace Braxo::Play
