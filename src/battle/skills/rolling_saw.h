// The wizard's rolling saws: saws that spiral out from the unit to a set radius, circle it for the
// saw time and fade. RollingSaw sets two saws half a turn apart, RollingSaw2 one; a use first ends
// the saws of any earlier use of either.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbPlayerActionBase;

// The body both classes run; a class gives its saw count, cast effect and tuning names.
class mbPlayerSkillRollingSaw : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkillRollingSaw, mbPlayerSkillBase)
  public:
    static constexpr float LAUNCH_EFFECT_LIFE_TIME = 2;
    static constexpr int BULLET_LAUNCH_BASE_ID = 27;

    Ref<GameObject> m_SawObj;  // the container of the last saw launch; it goes with the component

    void createLaunchEffect(const Ref<mbPlayerActionBase>& pab, int element);
    void onDestroy() override;
    static void describe(Type<mbPlayerSkillRollingSaw>& type);

  protected:
    void FirstFrame() override;
    virtual int SkillEffect() const = 0;
    virtual int SawCount() const = 0;
    // The class's busy time, cool-down and saw time from the wizard's tuning table.
    struct sTuning {
        float waitShot, coolDownTime, sawTime;
    };
    virtual sTuning Tuning() const = 0;
};

class mbPlayerSkill023 final : public mbPlayerSkillRollingSaw {
    BRAXO_OBJECT(mbPlayerSkill023, mbPlayerSkillRollingSaw)
  public:
    static constexpr int SKILL_ID = 26;
    static constexpr int SAW_COUNT = 2;
    static void describe(Type<mbPlayerSkill023>&) {}

  protected:
    int SkillEffect() const override { return SKILL_ID; }
    int SawCount() const override { return SAW_COUNT; }
    sTuning Tuning() const override;
};

class mbPlayerSkill033 final : public mbPlayerSkillRollingSaw {
    BRAXO_OBJECT(mbPlayerSkill033, mbPlayerSkillRollingSaw)
  public:
    static constexpr int SKILL_ID = 35;
    static constexpr int SAW_COUNT = 1;
    static void describe(Type<mbPlayerSkill033>&) {}

  protected:
    int SkillEffect() const override { return SKILL_ID; }
    int SawCount() const override { return SAW_COUNT; }
    sTuning Tuning() const override;
};

}  // namespace Braxo::Play
