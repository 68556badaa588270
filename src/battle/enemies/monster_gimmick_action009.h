// Alter egos around the host, regenerated while it lives.
#pragma once

#include "battle/enemies/monster_gimmick_action_base.h"

namespace Braxo::Play {

// Keeps a ring of alter egos around its host: SetParams starts StartAction, which after a delay
// fills one slot per alter ego in the host's list and later refills empty or defeated slots.
class mbMonsterGimmickAction009 final : public mbMonsterGimmickActionBase {
    BRAXO_OBJECT(mbMonsterGimmickAction009, mbMonsterGimmickActionBase)
  public:
    static constexpr int OBJ_ID = 8;
    float m_StartTime = 0;
    float m_GenInterval = 1;
    int m_AlterEgoNum = 1;
    int m_ParentIndex = 0;
    int64_t m_LastHP = 1000;
    Ref<GameObject> m_ShaderObj;

    void SetParams(const std::vector<float>& vals) override;

    static void describe(Type<mbMonsterGimmickAction009>&) {}

  private:
    Routine StartAction();
};

}  // namespace Braxo::Play
