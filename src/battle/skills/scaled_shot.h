// The third knight skill slot: one great shot of holy light straight up the field, sized by the
// unit's values, that pierces everything it crosses over forty units.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerActionBase;

class mbPlayerSkill062 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill062, mbPlayerSkillBase)
  public:
    static constexpr int SKILL_ID = 7;
    static constexpr float LIFE_TIME = 2;
    static constexpr int BULLET_LAUNCH_BASE_ID = 115;
    static constexpr int LAUNCH_POS_ID = 0;
    static constexpr float RANGE = 40;  // units the shot covers whatever its speed

    Ref<mbPlayerActionBase> m_ActionBase;
    Ref<mbBulletMan> m_BulletMan;

    Routine LaunchAction();
    Routine SkillAction();
    static void describe(Type<mbPlayerSkill062>& type);

  protected:
    void FirstFrame() override;
};

}  // namespace Braxo::Play
