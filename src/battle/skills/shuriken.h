// The hunter's blades: ShurikenFire sweeps a fan of shuriken from points on a circle around the
// unit; LargeShuriken throws one large boomerang sized by the unit's values, LargeShuriken2 a
// series of them while the same unit stays on the field.
#pragma once

#include "battle/skills/player_skill_base.h"
#include "engine/base/math.h"

namespace Braxo {
class AudioSource;
}

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerActionBase;

// One throw of a sweep: its angle offset (degrees, counter-clockwise from the launch base's
// direction; 0 straight ahead, +z) and its launch point on the circle of radius `radius`.
struct sSweepThrow {
    float angle;
    Vector3 offset;  // from the unit's floor position
};
// Throw i of a sweep of n + 1 throws over `range` degrees.
sSweepThrow SweepThrow(int i, int n, float range, float radius);
// The number of steps of a sweep: the launch time over the interval, cut toward zero.
int SweepSteps(float launchTime, float interval);

class mbPlayerSkill019 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill019, mbPlayerSkillBase)
  public:
    static constexpr int BULLET_LAUNCH_BASE_ID = 19;
    static constexpr int SKILL_ID = 22;
    static constexpr float LAUNCH_EFFECT_LIFE_TIME = 1.0f;
    static constexpr float BUSY_TIME = 1.0f;  // declared, read by nothing
    static constexpr float LEAST_INTERVAL = 0.01f;

    Ref<mbBulletMan> m_Bman;
    Ref<mbPlayerActionBase> m_ActionBase;
    float m_BulletTargetAngleRange = 170;
    float m_LaunchTime = 1;
    float m_LaunchInterval = 0.02f;
    float m_LaunchPosZ = 1;
    Ref<AudioSource> m_AudioSource;

    Routine SkillAction();
    Routine LaunchAction();
    void onDestroy() override;
    static void describe(Type<mbPlayerSkill019>& type);

  protected:
    void FirstFrame() override;
};

// The boomerang throws share one launch base and one throw.
class mbPlayerSkillBoomerang : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkillBoomerang, mbPlayerSkillBase)
  public:
    static constexpr int BULLET_LAUNCH_BASE_ID = 20;
    static constexpr float LAUNCH_EFFECT_LIFE_TIME = 1.0f;
    static constexpr float BUSY_TIME = 1.0f;  // declared, read by nothing

    Ref<mbBulletMan> m_Bman;
    Ref<mbPlayerActionBase> m_ActionBase;

    Routine SkillAction();
    virtual Routine LaunchAction() { co_return; }
    static void describe(Type<mbPlayerSkillBoomerang>& type);

  protected:
    virtual int CastEffect() const { return 23; }
    virtual bool Rapid() const { return false; }
    void FirstFrame() override;
    void ThrowOne();
};

class mbPlayerSkill020 final : public mbPlayerSkillBoomerang {
    BRAXO_OBJECT(mbPlayerSkill020, mbPlayerSkillBoomerang)
  public:
    static constexpr int SKILL_ID = 23;
    Routine LaunchAction() override;
    static void describe(Type<mbPlayerSkill020>&) {}

  protected:
    int CastEffect() const override { return SKILL_ID; }
};

class mbPlayerSkill032 final : public mbPlayerSkillBoomerang {
    BRAXO_OBJECT(mbPlayerSkill032, mbPlayerSkillBoomerang)
  public:
    static constexpr int SKILL_ID = 34;
    Routine LaunchAction() override;
    static void describe(Type<mbPlayerSkill032>&) {}

  protected:
    int CastEffect() const override { return SKILL_ID; }
    bool Rapid() const override { return true; }
};

}  // namespace Braxo::Play
