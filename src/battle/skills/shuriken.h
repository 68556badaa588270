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
// The mirror image of a throw across the forward direction.
sSweepThrow MirrorThrow(const sSweepThrow& t);
// The number of steps of a sweep: the launch time over the interval, cut toward zero.
int SweepSteps(float launchTime, float interval);

// The sweep of blades thrown one after another from points on a circle around the unit, that
// ShurikenFire throws one by one across its fan and CleaveBoomerang in mirrored pairs.
class mbPlayerSkillSweep : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkillSweep, mbPlayerSkillBase)
  public:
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
    static void describe(Type<mbPlayerSkillSweep>& type);

  protected:
    // The values a use reads: the fan, its timing, the busy time and cool-down, and how long the
    // sound goes on after the last throw.
    struct sSweepTuning {
        float range, launchTime, interval, posZ, waitShot, coolDownTime, waitTime;
    };
    virtual sSweepTuning Tuning() const = 0;
    virtual int LaunchBase() const = 0;
    virtual int CastEffect() const = 0;
    // Each throw also throws its mirror image across the unit's forward direction.
    virtual bool Mirrored() const { return false; }
    void FirstFrame() override;

  private:
    float m_WaitTime = 0.3f;
};

class mbPlayerSkill019 final : public mbPlayerSkillSweep {
    BRAXO_OBJECT(mbPlayerSkill019, mbPlayerSkillSweep)
  public:
    static constexpr int BULLET_LAUNCH_BASE_ID = 19;
    static constexpr int SKILL_ID = 22;
    static void describe(Type<mbPlayerSkill019>&) {}

  protected:
    sSweepTuning Tuning() const override;
    int LaunchBase() const override { return BULLET_LAUNCH_BASE_ID; }
    int CastEffect() const override { return SKILL_ID; }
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
