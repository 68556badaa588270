// The wizard's meteors. MeteorLine drops a line of meteors from the top of the field down towards
// the unit, one after the other, each at a random spot of its own band; SingleMeteor keeps an
// aiming marker ahead of the unit and drops one meteor where it stands at each use. A meteor comes
// in three steps: a mark on the floor, the meteor coming down on it, and the explosion that hurts.
// Indignation drops its meteor with the same steps.
#pragma once

#include <optional>

#include "battle/skills/player_skill_base.h"
#include "engine/base/math.h"

namespace Braxo::Play {

class mbBulletMan;

namespace MeteorKit {

inline constexpr float OUT_VAL_X_MINUS = -10;  // the x range a fall point is held to
inline constexpr float OUT_VAL_X_PLUS = 10;
inline constexpr float OUT_VAL_Z_PLUS = 18;  // the top line of the field the line falls from
inline constexpr float BOMB_TIME = 0.5f;     // seconds from the meteor to its explosion
inline constexpr float MARK_LIFT = 1;        // the mark floats this high over its point

// The fall point's x: held to the field's meteor range.
float FallX(float x);
// MeteorLine's bands: the depth of one band for `count` meteors with the unit at `unitZ`, and the
// z range [z0, z1] of band i (i = 0 just below the top line, each later one nearer the unit).
float BandDepth(float unitZ, int count, float gap);
struct sBand {
    float z0, z1;
};
sBand Band(int i, float rangeZ, float gap);

// Base k launched at p as the meteors launch everything (the position launch with the attribute
// `attribute`, element - 1, by the unit on the field, as a skill), its container closed to later
// launches; none when nothing was launched.
Ref<GameObject> Launch(Vector3 p, int k, int attribute);
// The fall-point mark at p, under the effect layer and lifted over the floor.
Ref<GameObject> Mark(Vector3 p, int k, int attribute);
// The meteor coming down on p at `scale`, tinted, with its sound.
Ref<GameObject> Meteor(Vector3 p, int k, int attribute, float scale);
// The explosion at p: the unit's skill hit, a damage circle of radius scale / 2, its look at
// `scale`, tinted. The caller plays its sound.
Ref<GameObject> Explosion(Vector3 p, int k, int attribute, float scale);

// The aiming cursor that the single meteor and Indignation keep ahead of the unit: launched on the
// unit from base `markerBase`, living `life` seconds, ridden ahead by the skill's first value.
Routine KeepCursor(mbPlayerSkillBase& skill, Ref<GameObject>& cursor, int markerBase, float life);
// A use of either: the unit's element - 1 goes to `element` and the unit's place comes back; none
// when the skill cannot fire (no unit controller, bullet manager or skill icon).
std::optional<Vector3> BeginUse(mbPlayerSkillBase& skill, int& element);

}  // namespace MeteorKit

class mbPlayerSkill021 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill021, mbPlayerSkillBase)
  public:
    static constexpr int SKILL_ID = 24;
    static constexpr float LIFE_TIME = 2;
    static constexpr int FALL_POINT_NOTICE_BASE_ID = 23;
    static constexpr int BULLET_LAUNCH_BASE_ID = 21;
    static constexpr int BOMB_LAUNCH_BASE_ID1 = 22;

    int m_element = 0;  // the unit's element - 1

    Routine fallMeteo(Ref<mbBulletMan> bman, int index, float centerX, float rangeZ);
    Routine SkillAction();
    static void describe(Type<mbPlayerSkill021>& type);

  protected:
    void FirstFrame() override;
};

class mbPlayerSkill022 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill022, mbPlayerSkillBase)
  public:
    static constexpr int SKILL_ID = 25;
    static constexpr float LIFE_TIME = 2;
    static constexpr int FALL_POINT_NOTICE_BASE_ID = 23;
    static constexpr int BULLET_LAUNCH_BASE_ID = 21;
    static constexpr int BOMB_LAUNCH_BASE_ID1 = 25;
    static constexpr int MARKER_BASE_ID = 37;
    static constexpr float CURSOR_LIFE = 100000;

    int m_element = 0;  // the unit's element - 1
    Ref<GameObject> m_CursorObj;

    // One meteor onto the marker.
    void Launch() override;
    Routine fallMeteo(Ref<mbBulletMan> bman, float centerX, float rangeZ);
    Routine CursorAction();
    Routine BusyAction();
    Routine SkillAction();
    static void describe(Type<mbPlayerSkill022>& type);

  protected:
    void FirstFrame() override;
};

}  // namespace Braxo::Play
