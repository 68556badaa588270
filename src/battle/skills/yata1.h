// Yata1: a beam on the unit's shot collider that follows it for a fixed time and hits at a fixed
// interval; a new use ends the beam of the previous one.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerActionBase;

class mbPlayerSkill010 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill010, mbPlayerSkillBase)
  public:
    static constexpr int SKILL_ID = 13;
    static constexpr float LIFE_TIME = 2.0f;
    static constexpr int BULLET_LAUNCH_BASE_ID = 9;

    Ref<mbPlayerActionBase> m_ActionBase;
    Ref<mbBulletMan> m_BulletMan;

    static void describe(Type<mbPlayerSkill010>& type);

  protected:
    void FirstFrame() override;
};

}  // namespace Braxo::Play
