// The nightwalker's blood trading: the unit pays a share of its life (never its last point) for
// rings of blood shots flying out all round it, each ring turned on from the last.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerActionBase;

class mbPlayerSkill047 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill047, mbPlayerSkillBase)
  public:
    static constexpr int BULLET_LAUNCH_BASE_ID = 116;
    static constexpr int SKILL_ID = 24;
    static constexpr float LAUNCH_EFFECT_LIFE_TIME = 1;

    Ref<mbBulletMan> m_Bman;
    Ref<mbPlayerActionBase> m_ActionBase;
    // The angle of the next ring's first shot; it carries on from use to use and battle to battle.
    static inline float m_StartAngle = 0;

    // Angle a wrapped into [0, 360).
    static float Wrap(float a);

    Routine LaunchAction();
    Routine SkillAction();
    static void describe(Type<mbPlayerSkill047>& type);

  protected:
    void FirstFrame() override;
};

}  // namespace Braxo::Play
