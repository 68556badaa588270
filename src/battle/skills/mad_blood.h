// The nightwalker's mad blood and its skill-slot variant: the unit pays a share of its life for a
// fan of blood balls that lock on the nearest enemies, stop on their hit and then heal the unit.
// MadBlood reads the first set of its tuning values, the slot variant the second.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerActionBase;

// MadBlood; the slot variant derives from it and adds nothing: any class but this one exactly reads
// the second set of tuning values and names its launch point after itself.
class mbPlayerSkill049 : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill049, mbPlayerSkillBase)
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
    static void describe(Type<mbPlayerSkill049>& type);

  protected:
    void FirstFrame() override;

  private:
    struct sSet {
        int bulletNum;
        float rangeAngle, randomRate, timeChangeDirection, turningRate, timeAfterHit;
        const char* anchorName;
    };
    // The first set for MadBlood itself, the second for the slot variant.
    sSet Set() const;
};

class mbPlayerSkill110 final : public mbPlayerSkill049 {
    BRAXO_OBJECT(mbPlayerSkill110, mbPlayerSkill049)
  public:
    static void describe(Type<mbPlayerSkill110>&) {}
};

}  // namespace Braxo::Play
