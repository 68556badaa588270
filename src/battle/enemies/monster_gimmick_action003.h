// A field around the host that slows the party's bullets passing through it.
#pragma once

#include "battle/enemies/monster_gimmick_action_base.h"

namespace Braxo::Play {

class mbMonsterGimmickAction003 final : public mbMonsterGimmickActionBase {
    BRAXO_OBJECT(mbMonsterGimmickAction003, mbMonsterGimmickActionBase)
  public:
    static constexpr int OBJ_ID = 2;
    static constexpr float RADIUS_RATE = 0.0694444477558136f;
    static constexpr float ROTATE_RATE = 115;
    float m_Radius = 1;
    int m_ParentIndex = 0;
    int64_t m_LastHP = 1000;

    void SetParams(const std::vector<float>& vals) override;

    static void describe(Type<mbMonsterGimmickAction003>&) {}

  private:
    Routine StartAction();
};

}  // namespace Braxo::Play
