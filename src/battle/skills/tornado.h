// The wizard's whirlwinds: Tornado sends one tornado straight up the field that bends towards the
// enemies ahead; ReflectStorm sends two storms out at 45 degrees to each side that bounce off the
// field's edges until their time is up. Their containers move them; the skill only sets them off.
#pragma once

#include <span>

#include "battle/skills/player_skill_base.h"
#include "content/gm_enums.h"

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerActionBase;

// The body both classes run; a class gives its cast effect, launch base, angles and tuning.
class mbPlayerSkillWhirlwind : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkillWhirlwind, mbPlayerSkillBase)
  public:
    static constexpr float LIFE_TIME = 2;  // seconds the cast effect lives

    Ref<mbPlayerActionBase> m_ActionBase;
    Ref<mbBulletMan> m_BulletMan;

    Routine SkillAction();
    static void describe(Type<mbPlayerSkillWhirlwind>& type);

  protected:
    // What one use of a class writes and launches.
    struct sWind {
        int skillId;        // the cast effect
        int launchBase;     // the offset in "ActionSkillBullet"
        float lifeTime;     // of the launch base and of the wind's look
        float hitInterval;  // the launch base's hit interval
        float waitShot, coolDownTime;
        GM::eActionSkill kind;  // what the container steers it as
        bool straightUp;        // the first bullet's heading is set to 90
        std::span<const float> angles;
    };
    virtual sWind Wind() const = 0;
    void FirstFrame() override;
};

class mbPlayerSkill025 final : public mbPlayerSkillWhirlwind {
    BRAXO_OBJECT(mbPlayerSkill025, mbPlayerSkillWhirlwind)
  public:
    static constexpr int SKILL_ID = 28;
    static constexpr int BULLET_LAUNCH_BASE_ID = 30;
    static void describe(Type<mbPlayerSkill025>&) {}

  protected:
    sWind Wind() const override;
};

class mbPlayerSkill026 final : public mbPlayerSkillWhirlwind {
    BRAXO_OBJECT(mbPlayerSkill026, mbPlayerSkillWhirlwind)
  public:
    static constexpr int SKILL_ID = 29;
    static constexpr int BULLET_LAUNCH_BASE_ID = 31;
    static void describe(Type<mbPlayerSkill026>&) {}

  protected:
    sWind Wind() const override;
};

}  // namespace Braxo::Play
