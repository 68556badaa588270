// Purification: a shockwave around the unit that hurts what it touches until its first hit and
// wipes every enemy bullet for a moment; its own component times it.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbSkillInfo;

class mbPlayerSkill009 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill009, mbPlayerSkillBase)
  public:
    static constexpr int SKILL_ID = 0;    // the shockwave object
    static constexpr int SKILL_ID2 = 12;  // cast effect
    static constexpr float LIFE_TIME = 2.0f;
    static constexpr float BASE_SCALE = 10.0f;

    Ref<GameObject> m_SkillObj;
    float m_DamageTime = 0.2f;   // seconds before the shockwave may hit
    float m_DamageTimer = 0.2f;  // seconds it may hit and wipes enemy bullets
    float m_DeleteTime = 3;      // its whole life
    Ref<mbSkillInfo> m_SkillInfo;

    static void describe(Type<mbPlayerSkill009>& type);

  protected:
    void FirstFrame() override;
};

// The shockwave's own timing: collision on, enemy bullets wiped, then gone.
class mbPlayerSkill009sub final : public Component {
    BRAXO_OBJECT(mbPlayerSkill009sub, Component)
  public:
    float m_DamageTime = 0;
    float m_DamageTimer = 0.2f;
    float m_DeleteTime = 3;

    void onStart() override;
    static void describe(Type<mbPlayerSkill009sub>& type);

  private:
    Routine SkillAction();
    Routine ColliderAction();
};

}  // namespace Braxo::Play
