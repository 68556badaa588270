// The hunter's line detonation: a row of bombs thrown straight ahead one after another, each to its
// own distance, so that the bursts stand evenly spaced in front of the unit, the farthest at the
// full throw distance. Each burst is a lasting damage area.
#pragma once

#include "battle/skills/player_skill_base.h"
#include "engine/base/math.h"

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerActionBase;

class mbPlayerSkill035 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill035, mbPlayerSkillBase)
  public:
    static constexpr int BULLET_LAUNCH_BASE_ID = 52;  // bomb k fires base 52 + k
    static constexpr int BOMB_LAUNCH_BASE_ID = 58;
    static constexpr int SKILL_ID = 20;
    static constexpr float LAUNCH_EFFECT_LIFE_TIME = 1.0f;

    Ref<mbBulletMan> m_Bman;
    Ref<mbPlayerActionBase> m_ActionBase;
    float m_LaunchAngle = 0;  // the angle offset of every burst; nothing changes it

    // The flight time and the wait before the throw of bomb k of a row of n, thrown to a farthest
    // distance `distance` at `speed`, `interval` seconds apart.
    static float FlightTime(int k, int n, float distance, float speed);
    static float ThrowWait(int k, float interval) { return static_cast<float>(k) * interval; }

    Routine LaunchBom(float lifeTime, float wait, bool isLast, int index);
    void CreateLaunchEffect();
    static void describe(Type<mbPlayerSkill035>& type);

  protected:
    void FirstFrame() override;
    // Its busy time never falls: the unit stays skill-busy until the last burst removes it.
    void PerFrame() override {}
};

}  // namespace Braxo::Play
