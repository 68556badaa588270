// The comet lance of the knight and hunter skill slots: the unit throws a series of lances up the
// field, one volley each, every lance covering forty units whatever its speed. The members differ
// only in their sounds, in the class table that holds their busy time and cool-down, and in the
// first knight slot's lances, whose growing look is sized by the unit's values.
#pragma once

#include "battle/skills/player_skill_base.h"
#include "core/sound/se_id.h"

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerActionBase;

// The lance's flight over a speed: speed raised to 0.01, lifetime 40 / speed.
struct sLanceFlight {
    float speed;
    float lifeTime;
};
sLanceFlight LanceFlight(float speed);
// The number of throws of a unit value, cut toward zero; none at 0 or less.
int LanceThrows(float value);

// The body every member runs.
class mbPlayerSkillCometLance : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkillCometLance, mbPlayerSkillBase)
  public:
    static constexpr int SKILL_ID = 7;
    static constexpr float LIFE_TIME = 2.0f;
    static constexpr int BULLET_LAUNCH_BASE_ID = 103;
    static constexpr int LAUNCH_POS_ID = 0;
    static constexpr float RANGE = 40;  // units a lance covers

    Ref<mbPlayerActionBase> m_ActionBase;
    Ref<mbBulletMan> m_BulletMan;

    Routine SkillAction();
    Routine LaunchAction();
    static void describe(Type<mbPlayerSkillCometLance>& type);

  protected:
    void FirstFrame() override;
    // The sound of each throw.
    virtual Sys::eSeId ThrowSound() const { return Sys::eSeId::PL_ACT_SPEAR_throw; }
    // The member's step after a throw (`lance` is none when nothing was launched); the slots play
    // the thrust sound.
    virtual void AfterThrow(const Ref<GameObject>& lance);
};

// The first knight slot's lance grows from the unit's values.
class mbPlayerSkill061 final : public mbPlayerSkillCometLance {
    BRAXO_OBJECT(mbPlayerSkill061, mbPlayerSkillCometLance)
  public:
    static void describe(Type<mbPlayerSkill061>&) {}

  protected:
    Sys::eSeId ThrowSound() const override { return Sys::eSeId::PL_ACT_COMETLANCE_throw; }
    void AfterThrow(const Ref<GameObject>& lance) override;
};

class mbPlayerSkill063 final : public mbPlayerSkillCometLance {
    BRAXO_OBJECT(mbPlayerSkill063, mbPlayerSkillCometLance)
  public:
    static void describe(Type<mbPlayerSkill063>&) {}
};

class mbPlayerSkill064 final : public mbPlayerSkillCometLance {
    BRAXO_OBJECT(mbPlayerSkill064, mbPlayerSkillCometLance)
  public:
    static void describe(Type<mbPlayerSkill064>&) {}
};

class mbPlayerSkill065 final : public mbPlayerSkillCometLance {
    BRAXO_OBJECT(mbPlayerSkill065, mbPlayerSkillCometLance)
  public:
    static void describe(Type<mbPlayerSkill065>&) {}
};

class mbPlayerSkill066 final : public mbPlayerSkillCometLance {
    BRAXO_OBJECT(mbPlayerSkill066, mbPlayerSkillCometLance)
  public:
    static void describe(Type<mbPlayerSkill066>&) {}
};

class mbPlayerSkill067 final : public mbPlayerSkillCometLance {
    BRAXO_OBJECT(mbPlayerSkill067, mbPlayerSkillCometLance)
  public:
    static void describe(Type<mbPlayerSkill067>&) {}
};

class mbPlayerSkill068 final : public mbPlayerSkillCometLance {
    BRAXO_OBJECT(mbPlayerSkill068, mbPlayerSkillCometLance)
  public:
    static void describe(Type<mbPlayerSkill068>&) {}
};

class mbPlayerSkill069 final : public mbPlayerSkillCometLance {
    BRAXO_OBJECT(mbPlayerSkill069, mbPlayerSkillCometLance)
  public:
    static void describe(Type<mbPlayerSkill069>&) {}
};

class mbPlayerSkill070 final : public mbPlayerSkillCometLance {
    BRAXO_OBJECT(mbPlayerSkill070, mbPlayerSkillCometLance)
  public:
    static void describe(Type<mbPlayerSkill070>&) {}
};

class mbPlayerSkill071 final : public mbPlayerSkillCometLance {
    BRAXO_OBJECT(mbPlayerSkill071, mbPlayerSkillCometLance)
  public:
    static void describe(Type<mbPlayerSkill071>&) {}
};

class mbPlayerSkill072 final : public mbPlayerSkillCometLance {
    BRAXO_OBJECT(mbPlayerSkill072, mbPlayerSkillCometLance)
  public:
    static void describe(Type<mbPlayerSkill072>&) {}
};

class mbPlayerSkill073 final : public mbPlayerSkillCometLance {
    BRAXO_OBJECT(mbPlayerSkill073, mbPlayerSkillCometLance)
  public:
    static void describe(Type<mbPlayerSkill073>&) {}
};

class mbPlayerSkill074 final : public mbPlayerSkillCometLance {
    BRAXO_OBJECT(mbPlayerSkill074, mbPlayerSkillCometLance)
  public:
    static void describe(Type<mbPlayerSkill074>&) {}
};

class mbPlayerSkill075 final : public mbPlayerSkillCometLance {
    BRAXO_OBJECT(mbPlayerSkill075, mbPlayerSkillCometLance)
  public:
    static void describe(Type<mbPlayerSkill075>&) {}
};

class mbPlayerSkill076 final : public mbPlayerSkillCometLance {
    BRAXO_OBJECT(mbPlayerSkill076, mbPlayerSkillCometLance)
  public:
    static void describe(Type<mbPlayerSkill076>&) {}
};

class mbPlayerSkill077 final : public mbPlayerSkillCometLance {
    BRAXO_OBJECT(mbPlayerSkill077, mbPlayerSkillCometLance)
  public:
    static void describe(Type<mbPlayerSkill077>&) {}
};

class mbPlayerSkill078 final : public mbPlayerSkillCometLance {
    BRAXO_OBJECT(mbPlayerSkill078, mbPlayerSkillCometLance)
  public:
    static void describe(Type<mbPlayerSkill078>&) {}
};

class mbPlayerSkill079 final : public mbPlayerSkillCometLance {
    BRAXO_OBJECT(mbPlayerSkill079, mbPlayerSkillCometLance)
  public:
    static void describe(Type<mbPlayerSkill079>&) {}
};

}  // namespace Braxo::Play
