// A reflect barrier around the host: the host is immune while it stands, and it fires back when hit.
#pragma once

#include "battle/enemies/monster_gimmick_action_base.h"

namespace Braxo::Play {

class mbMonsterGimmickAction002 final : public mbMonsterGimmickActionBase {
    BRAXO_OBJECT(mbMonsterGimmickAction002, mbMonsterGimmickActionBase)
  public:
    static constexpr int OBJ_ID = 1;
    static constexpr float RADIUS_RATE = 0.0347222238779068f;
    static constexpr float ROTATE_RATE = 115;
    int m_ParentIndex = 0;
    int64_t m_LastHP = 1000;
    Ref<GameObject> m_TargetRootObj;

    void SetParams(const std::vector<float>& vals) override;
    void Damage(int64_t val, int updown, bool critical) override;
    void onUpdate() override;

    static void describe(Type<mbMonsterGimmickAction002>&) {}
};

}  // namespace Braxo::Play
