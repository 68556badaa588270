// The container of the skill bullets that go from target to target: the bounding shot flies to the
// nearest living targets one after the other and strikes each; a rain-slash shot strikes the one
// target its skill chose. A bullet-erasing shield rides with the bullet. One bullet a container.
#pragma once

#include "battle/bullets/bullet_base.h"

namespace Braxo::Play {

class mbPlayerMan;

class mbBulletBundle04 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle04, mbBulletBase)
  public:
    static constexpr int BOUND_HIT_ID = 6;
    static constexpr float OUT_VAL_X_MINUS = -20;
    static constexpr float OUT_VAL_X_PLUS = 20;
    static constexpr float OUT_VAL_Z_PLUS = 26;
    static constexpr float OUT_VAL_Z_MINUS = -20;
    static constexpr float SHIELD_RADIUS = 3;
    static constexpr int RAIN_SLASHING_ID = 5009;

    int BOUND_TARGET_NUM = 5;
    float BOUND_MOVE_SPEED = 80;
    float OUT_SPEED_SCALE = 2;
    bool m_Initilized = false;
    std::optional<std::vector<cBoundEnemy>> m_Targets;  // absent: no target
    int m_AttackType = 3;                               // an eAttackType; SKILL1
    std::vector<cValIdx> m_ValIdxArray;
    std::vector<cValIdx> m_ValIdx;
    int m_CurrentIdx = 0;
    int m_PlayIndex = 0;
    Ref<mbPlayerMan> m_PlayerMan;
    int m_CurrentAttack = 0;
    GM::eElement m_Element = GM::eElement::None;
    int64_t m_Attack = 0;
    float m_PowRate = 0;
    Ref<GameObject> m_ShieldObj;
    GM::eActionSkill m_ActionSkill{};

    // The fly-off velocity of a rain-slash bullet at p moving with v.
    Vector3 GetRainSlashVelecity(Vector3 p, Vector3 v) const;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle04>& type);

  private:
    Routine InitAction();
    void MakeShield(float radius);
};

}  // namespace Braxo::Play
