// Indignation: the wizard keeps an aiming cursor ahead of the unit; each use drops a great meteor at
// the cursor's depth and the unit's x, and half a second later it explodes and a ring of piercing
// shots bursts out of the explosion in all directions.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbBulletMan;

class mbPlayerSkill039 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill039, mbPlayerSkillBase)
  public:
    static constexpr int SKILL_ID = 24;
    static constexpr float LIFE_TIME = 2;
    static constexpr float CURSOR_LIFE = 100000;

    int BULLET_LAUNCH_BASE_ID1 = 62;  // the falling meteor
    int BOMB_LAUNCH_BASE_ID1 = 63;    // the explosion
    int MARKER_BASE_ID = 64;          // the aiming cursor
    int BULLET_LAUNCH_BASE_ID2 = 65;  // the burst
    float BOMB_TIME = 0.5f;

    int m_element = 0;  // the unit's element - 1
    Ref<GameObject> m_CursorObj;

    // One meteor onto the cursor.
    void Launch() override;
    Routine CursorAction();
    Routine BusyAction();
    Routine SkillAction();
    Routine fallMeteo(Ref<mbBulletMan> bman, float centerX, float rangeZ);
    static void describe(Type<mbPlayerSkill039>& type);

    // The burst of n shots: the angle step and, for a first angle `first`, the angle of shot k.
    static float BurstStep(int n);
    static float BurstAngle(float first, int n, int k) {
        return first + BurstStep(n) * static_cast<float>(k);
    }

  protected:
    void FirstFrame() override;

  private:
    void Burst(Vector3 p);
};

}  // namespace Braxo::Play
