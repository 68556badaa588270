// The nightwalker's mad blood and its skill-slot variant: the unit pays a share of its life for a
// fan of blood balls that lock on the nearest enemies, stop on their hit and then heal the unit.
// MadBlood reads the first set of its tuning values, the slot variant the second.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerActionBase;

class mbPlayerSkillMadBlood : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkillMadBlood, mbPlayerSkillBase)
  public:
    static constexpr int BULLET_LAUNCH_BASE_ID = 126;
    static constexpr int BULLET_LAUNCH_BASE_ID2 = 127;
    static constexpr int SKILL_ID = 24;
    static constexpr float LAUNCH_EFFECT_LIFE_TIME = 1;

    Ref<mbBulletMan> m_Bman;
    Ref<mbPlayerActionBase> m_ActionBase;

    // The fan of n balls over w degrees: the first angle and the step. A single ball flies straight
    // ahead, where the fan's step would divide by zero.
    static float FirstAngle(int n, float w) { return n == 1 ? 0 : -w / 2; }
    static float Step(int n, float w) { return n <= 1 ? 0 : w / static_cast<float>(n - 1); }

    Routine LaunchAction();
    Routine SkillAction();
    static void describe(Type<mbPlayerSkillMadBlood>& type);

  protected:
    struct sSet {
        int bulletNum;
        float rangeAngle, randomRate, timeChangeDirection, turningRate, timeAfterHit;
        const char* anchorName;
    };
    virtual sSet Set() const = 0;
    void FirstFrame() override;
};

class mbPlayerSkill049 final : public mbPlayerSkillMadBlood {
    BRAXO_OBJECT(mbPlayerSkill049, mbPlayerSkillMadBlood)
  public:
    static void describe(Type<mbPlayerSkill049>&) {}

  protected:
    sSet Set() const override;
};

class mbPlayerSkill110 final : public mbPlayerSkillMadBlood {
    BRAXO_OBJECT(mbPlayerSkill110, mbPlayerSkillMadBlood)
  public:
    static void describe(Type<mbPlayerSkill110>&) {}

  protected:
    sSet Set() const override;
};

}  // namespace Braxo::Play
