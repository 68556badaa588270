// Heal drone: the healer's first skill slot sets a heal drone down a little ahead of the unit.
// After a start delay the drone heals the unit on the field at a fixed interval for a fixed time
// whenever that unit stands within its radius, then winds down and goes. Each use counts towards the
// skill's uses; the gauge is left alone.
#pragma once

#include "battle/skills/party_heal.h"

namespace Braxo {
class AudioSource;
}

namespace Braxo::Play {

// The interval a drone waits between heals: its own, or 0.01 s when that is not positive while it
// still has a time to heal in, so that it never heals without waiting.
float HealDroneInterval(float interval, float effectTime);

class mbPlayerSkill090 final : public mbPlayerSkillPartyHeal {
    BRAXO_OBJECT(mbPlayerSkill090, mbPlayerSkillPartyHeal)
  public:
    static constexpr int LAUNCH_EFFECT_ID = 129;  // the drone
    static constexpr int SKILL_ID1 = 24;          // the cast effect on the unit
    static constexpr int SKILL_ID2 = 38;          // the drone's model
    static constexpr float LAUNCH_EFFECT_LIFE_TIME = 1.0f;

    // Sets the drone down, all in one pass.
    Routine LaunchAction() override;
    static void describe(Type<mbPlayerSkill090>&) {}

  protected:
    sTimes Times() const override;
    void FirstFrame() override;
};

// The drone's own life, on the drone object.
class mbPlayerSkill090sub final : public Component {
    BRAXO_OBJECT(mbPlayerSkill090sub, Component)
  public:
    static constexpr int LAUNCH_BASE_ID1 = 80;  // the heal effect on the unit
    static constexpr float BASE_ID1_LIFE_TIME = 1.5f;

    float m_StartTime = 0;
    float m_HealRate = 0;
    float m_EffectTime = 0;
    int m_HealNum = 10;
    float m_HealInterval = 0;
    float m_CountTime = 0;
    float m_HealRadius = 0;
    Ref<GameObject> m_DroneObj;
    Ref<AudioSource> m_AudioSource;

    Routine SkillAction();
    void onStart() override;
    void onDestroy() override;
    static void describe(Type<mbPlayerSkill090sub>& type);

  private:
    // A heal of the unit on the field when it stands within the radius.
    void HealAttempt();
};

}  // namespace Braxo::Play
