// The wizard's magic bubble: a stream of bubbles from just in front of the unit, one every launch
// interval for the launch time, each with a random start speed that brakes, spread at random about
// the launch base's direction. A bubble bursts into a damage area where it touches an enemy and
// into a ring of shots when its life runs out.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo {
class AudioSource;
}

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerActionBase;

class mbPlayerSkill038 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill038, mbPlayerSkillBase)
  public:
    static constexpr int BULLET_LAUNCH_BASE_ID = 59;
    static constexpr int SKILL_ID = 24;
    static constexpr float LAUNCH_EFFECT_LIFE_TIME = 1;
    static constexpr float LEAST_INTERVAL = 0.01f;
    static constexpr int MOST_BUBBLES = 1 << 20;  // bounds a stream of a runaway launch time

    Ref<mbBulletMan> m_Bman;
    Ref<mbPlayerActionBase> m_ActionBase;
    float m_LaunchTime = 1;
    float m_LaunchInterval = 0.02f;
    float m_LaunchPosZ = 1;
    Ref<AudioSource> m_AudioSource;

    // The bubbles of a stream: one more than the launch time over the interval, cut toward zero.
    static int Bubbles(float launchTime, float interval);

    Routine LaunchAction();
    Routine SkillAction();
    void onDestroy() override;
    static void describe(Type<mbPlayerSkill038>& type);

  protected:
    void FirstFrame() override;

  private:
    void StopSound();
};

}  // namespace Braxo::Play
