// The healer's party heals: AllHeal heals every living member once, PulseHeal in a series of
// pulses, PinpointHeal the one living member with the lowest share of its life. Each cast throws a
// wide burst around the unit that clears every enemy bullet and shows a cast effect; the component
// removes itself 3 s after its last heal.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerActionBase;

// The frame the three heals share: the start, the cast, the effect placement and the heal call.
class mbPlayerSkillPartyHeal : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkillPartyHeal, mbPlayerSkillBase)
  public:
    static constexpr int LAUNCH_BASE_ID0 = 88;  // the burst
    static constexpr int SKILL_ID = 24;
    static constexpr float BASE_ID0_LIFE_SCALE = 20;
    static constexpr float BASE_ID0_LIFE_TIME = 0.5f;
    static constexpr float BASE_ID1_LIFE_TIME = 1.5f;
    static constexpr float BASE_ID2_LIFE_TIME = 1.5f;
    static constexpr float LAUNCH_EFFECT_LIFE_TIME = 1;
    static constexpr float REMOVE_WAIT = 3;  // seconds from the last heal to the component's removal

    Ref<mbBulletMan> m_Bman;

    // The cast: the burst that clears the enemy bullets (when `burst`), then after `motionWait`
    // seconds the cast effect on the unit. With `unscaled` the wait and both effects run on unscaled
    // time, so that they play while the battle stands still.
    Routine SkillAction(float motionWait, bool burst, bool unscaled = false);
    virtual Routine LaunchAction() = 0;
    // Plays an effect object for `timeLimit` seconds after `startWait` on unscaled time while the
    // battle runs slowed or stands still: its animators run unscaled (but for a pause) and its
    // particles are stepped by the unscaled frame time.
    Routine EffectAction(Ref<GameObject> obj1, float startWait, float timeLimit);
    // The HUD is paused or tutorial-paused.
    static bool HudPaused();

    // The heal rate of the unit on the field: actionParam[0] percent, raised by its skill power.
    static float HealRate();
    // The same for a percent read earlier.
    static float HealRate(float percent);
    // The template of action-skill base k, or none.
    static Ref<GameObject> SkillOrg(int k);
    // An instance of `org` at the unit under the EFFECT layer that follows the unit, gone after
    // `life`; none without either.
    static Ref<GameObject> FollowingEffect(const Ref<GameObject>& org, const Ref<GameObject>& unit,
                                           float life);
    // The heal effect of action-skill base k on the unit on the field, gone after 1.5 s.
    void FieldEffect(int k);
    // The heal effect of action-skill base k on unit i's icon, gone after 1.5 s.
    static void IconEffect(int k, int i);
    // The icon effect and the recovery animation on every living member's icon.
    static void MembersEffect(int k);
    // One heal of roster index i (a fallen member gets nothing).
    static void Heal(float rate, int i);
    // Every roster index, living or not.
    static void HealAll(float rate);

    static void describe(Type<mbPlayerSkillPartyHeal>& type);

  protected:
    struct sTimes {
        float motionEffect, forwardTime;
    };
    virtual sTimes Times() const = 0;
    void FirstFrame() override;
};

class mbPlayerSkill040 final : public mbPlayerSkillPartyHeal {
    BRAXO_OBJECT(mbPlayerSkill040, mbPlayerSkillPartyHeal)
  public:
    static constexpr int LAUNCH_BASE_ID1 = 80;
    static constexpr int LAUNCH_BASE_ID2 = 81;
    Routine LaunchAction() override;
    static void describe(Type<mbPlayerSkill040>&) {}

  protected:
    sTimes Times() const override;
};

class mbPlayerSkill041 final : public mbPlayerSkillPartyHeal {
    BRAXO_OBJECT(mbPlayerSkill041, mbPlayerSkillPartyHeal)
  public:
    static constexpr int LAUNCH_BASE_ID1 = 82;
    static constexpr int LAUNCH_BASE_ID2 = 83;
    // The number of pulses of a unit value: cut toward zero, at least 1.
    static int Pulses(float value);
    Routine LaunchAction() override;
    static void describe(Type<mbPlayerSkill041>&) {}

  protected:
    sTimes Times() const override;
};

class mbPlayerSkill042 final : public mbPlayerSkillPartyHeal {
    BRAXO_OBJECT(mbPlayerSkill042, mbPlayerSkillPartyHeal)
  public:
    static constexpr int LAUNCH_BASE_ID1 = 84;
    static constexpr int LAUNCH_BASE_ID2 = 85;
    // The living member with the lowest share of its life: the unit on the field first, then the
    // lower index, on equal shares.
    static int Target();
    Routine LaunchAction() override;
    static void describe(Type<mbPlayerSkill042>&) {}

  protected:
    sTimes Times() const override;
};

}  // namespace Braxo::Play
