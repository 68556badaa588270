// An energy explosion left where the host dies.
#pragma once

#include "battle/enemies/monster_gimmick_action_base.h"

namespace Braxo::Play {

class mbMonsterGimmickAction007 final : public mbMonsterGimmickActionBase {
    BRAXO_OBJECT(mbMonsterGimmickAction007, mbMonsterGimmickActionBase)
  public:
    // The static constants are shared by all instances, while m_Radius and m_ParentIndex belong to
    // each one.
    static constexpr int OBJ_ID = 6;
    static constexpr float RADIUS_RATE = 0.03680555522441864f;
    static constexpr float CHECK_INTERVAL = 0.1f;
    float m_Radius = 1;
    int m_ParentIndex = 0;

    void SetParams(const std::vector<float>& vals) override;
    void onUpdate() override;

    // Registers nothing, so no field is exposed by name here.
    static void describe(Type<mbMonsterGimmickAction007>&) {}

  private:
    // As a routine it can wait across frames, which onUpdate cannot.
    Routine BombAction();
};

}  // namespace Braxo::Play
