// The wizard's meteors. MeteorLine drops a line of meteors from the top of the field down towards
// the unit, one after the other, each at a random spot of its own band; SingleMeteor keeps an
// aiming marker ahead of the unit and drops one meteor where it stands at each use. A meteor comes
// in three steps: a mark on the floor, the meteor coming down on it, and the explosion that hurts.
// Indignation drops its meteor with the same steps.
#pragma once

#include <functional>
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

// The launch bases and sizes of one meteor and its explosion.
struct sStrike {
    int meteorBase, blastBase;
    float meteorScale, blastScale;
    float bombTime = BOMB_TIME;  // seconds from the meteor to its explosion
};
// The meteor coming down on p and, `bombTime` later, its explosion, unless the whole party fell
// meanwhile; `onBlast` then follows the explosion. The meteor and the mark over p (when there is
// one) go when it explodes.
Routine Strike(Vector3 p, int attribute, sStrike strike, Ref<GameObject> mark, std::function<void()> onBlast);
// A meteor of the wizard's meteor skills: the mark at p, `interval` later the meteor on it, and its
// explosion with the strike sound, each step skipped once the whole party is down. `scale` sizes
// the three of them; without one it is the unit's second value as it stands once the mark has
// shown for its interval, and the mark takes it only then.
Routine MarkedFall(Vector3 p, int attribute, int markBase, int meteorBase, int blastBase, float interval,
                   std::optional<float> scale);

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

// What the single meteor and Indignation share: an aiming cursor kept ahead of the unit while it is
// on the field, and at every use one meteor at the cursor's depth and the unit's x, with the busy
// time and cool-down of the class's pair and the cast and staff effects.
class mbPlayerSkillCursorMeteor : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkillCursorMeteor, mbPlayerSkillBase)
  public:
    static constexpr float LIFE_TIME = 2;
    static constexpr float CURSOR_LIFE = 100000;

    int m_element = 0;  // the unit's element - 1
    Ref<GameObject> m_CursorObj;

    // One meteor onto the cursor; nothing without unit controller, bullet manager or skill icon.
    void Launch() override;
    // Keeps the cursor, ridden ahead by the unit's first value, and shows on it whether the gauge
    // is full.
    Routine CursorAction();
    Routine BusyAction();
    Routine SkillAction();
    // One meteor at the unit's x at the use and the cursor's depth once the cursor stands; `rangeZ`
    // (the unit's y) is not used. Nothing falls while the whole party is down.
    Routine fallMeteo(Ref<mbBulletMan> bman, float centerX, float rangeZ);
    static void describe(Type<mbPlayerSkillCursorMeteor>& type);

  protected:
    void FirstFrame() override;
    virtual int CastEffect() const = 0;
    virtual int CursorBase() const = 0;
    // The class's meteor at the fall point.
    virtual Routine Fall(Vector3 p) = 0;
};

class mbPlayerSkill022 final : public mbPlayerSkillCursorMeteor {
    BRAXO_OBJECT(mbPlayerSkill022, mbPlayerSkillCursorMeteor)
  public:
    static constexpr int SKILL_ID = 25;
    static constexpr int FALL_POINT_NOTICE_BASE_ID = 23;
    static constexpr int BULLET_LAUNCH_BASE_ID = 21;
    static constexpr int BOMB_LAUNCH_BASE_ID1 = 25;
    static constexpr int MARKER_BASE_ID = 37;

    static void describe(Type<mbPlayerSkill022>&) {}

  protected:
    Routine Fall(Vector3 p) override;
    int CastEffect() const override { return SKILL_ID; }
    int CursorBase() const override { return MARKER_BASE_ID; }
};

}  // namespace Braxo::Play
