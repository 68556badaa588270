// The skill rows and the geometry that is easy to get wrong, with values worked out by hand: the
// shuriken fan, the bomb fan, the formation drones' turn, the search drone's turn and the sprinkle
// sweep, the safe placement's ring order, and the three angle conventions. Then the framework's
// lifetimes and the mends of the unit's short value lists.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "battle/battle_types.h"
#include "battle/bullets/bullet_base.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/party_fixture.h"
#include "battle/party/player_man.h"
#include "battle/skills/blood_trading.h"
#include "battle/skills/comet_lance.h"
#include "battle/skills/drone.h"
#include "battle/skills/focus_mind.h"
#include "battle/skills/formation_drone.h"
#include "battle/skills/heal_drone.h"
#include "battle/skills/line_detonation.h"
#include "battle/skills/lock_on_magic.h"
#include "battle/skills/mad_blood.h"
#include "battle/skills/magic_bubble.h"
#include "battle/skills/magic_sword.h"
#include "battle/skills/meteor.h"
#include "battle/skills/party_heal.h"
#include "battle/skills/player_skill_base.h"
#include "battle/skills/purification.h"
#include "battle/skills/rain_slashing.h"
#include "battle/skills/shuriken.h"
#include "battle/skills/skill_info.h"
#include "battle/skills/skill_kit.h"
#include "battle/skills/skill_param_lengths.h"
#include "battle/skills/skill_registry.h"
#include "battle/skills/throw_shot.h"
#include "battle/skills/thrown_bomb.h"
#include "battle/skills/wind_ball.h"
#include "content/gm_enums.h"
#include "engine/base/format.h"
#include "engine/physics/collider.h"
#include "engine/reflect/enum.h"
#include "engine/scene_fixture.h"

namespace Braxo::Play {
namespace {

TEST(SkillRows, OneRowAClassAndALengthForEveryId) {
    ::Braxo::Testing::registerBattleAndBelowTypes();
    const std::set<int> typeA = {11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 27, 28, 29, 30,
                                 32, 33, 35, 36, 37, 38, 39, 40, 41, 42, 43, 48, 56, 90, 100};
    const std::set<int> typeB = {11, 12, 13, 14, 15, 16, 19, 23, 25, 26, 27,
                                 28, 29, 30, 33, 35, 36, 37, 38, 56, 100};
    // How the unit's skill action reaches each class (it reads this column).
    const std::set<int> added = {1, 2, 3, 13, 17, 21, 25};
    const std::set<int> replaced = {11, 12, 14, 15, 16, 19, 23, 27, 28, 33, 56};
    const std::set<int> prePlaced = {18, 22, 29, 30};
    auto creation = [&](int id) {
        if (added.count(id)) return eSkillCreation::Add;
        if (replaced.count(id)) return eSkillCreation::Replace;
        if (prePlaced.count(id)) return eSkillCreation::PrePlaced;
        if (id == 10) return eSkillCreation::ReplaceYata;
        if (id == 26) return eSkillCreation::ReplaceStorm;
        return eSkillCreation::Reuse;
    };
    ASSERT_EQ(SkillRows().size(), 129u);
    for (int id = 1; id <= 129; ++id) {
        SCOPED_TRACE(id);
        const sSkillRow* row = FindSkillRow(id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->id, id);
        EXPECT_EQ(row->typeA, typeA.count(id) == 1);
        EXPECT_EQ(row->typeB, typeB.count(id) == 1);
        EXPECT_EQ(row->creation, creation(id));
        const std::string name = format("mbPlayerSkill{0:D3}", id);
        EXPECT_EQ(FindSkillRow(name), row);
        EXPECT_TRUE(TypeInfo::find("Braxo.Play." + name)) << name << " is not registered";
        EXPECT_EQ(kSkillParamLengths[static_cast<size_t>(id - 1)].skill,
                  enumName(static_cast<GM::eActionSkill>(id)));
        EXPECT_FALSE(row->body.empty());
    }
    EXPECT_FALSE(FindSkillRow("mbPlayerSkillBase"));
    EXPECT_FALSE(FindSkillRow("mbPlayerSkill009sub"));
    EXPECT_FALSE(FindSkillRow(0));
    EXPECT_FALSE(FindSkillRow(130));
    // The lengths the server's unit data must give.
    EXPECT_EQ(SkillParamLength(1), 0);
    EXPECT_EQ(SkillParamLength(5), 6);
    EXPECT_EQ(SkillParamLength(17), 4);
    EXPECT_EQ(SkillParamLength(58), 8);
    EXPECT_EQ(SkillParamLength(80), 7);
    EXPECT_EQ(SkillParamLengthOf(std::string_view("ThrowingBomb")), 4);
    EXPECT_EQ(SkillParamLengthOf(std::string_view("NoSuchSkill")), -1);
    // The clears' exemptions.
    for (int id : {18, 22, 29, 30, 39}) EXPECT_EQ(FindSkillRow(id)->keep, eSkillClearKeep::Bomb) << id;
    for (int id : {40, 41, 42, 43}) EXPECT_EQ(FindSkillRow(id)->keep, eSkillClearKeep::Always) << id;
    for (int id = 1; id <= 129; ++id)
        if (id != 18 && id != 22 && (id < 29 || id > 30) && (id < 39 || id > 43))
            EXPECT_EQ(FindSkillRow(id)->keep, eSkillClearKeep::None) << id;
}

// The shuriken sweep with the defaults: 51 throws from -85 to +85 degrees; a positive angle turns
// counter-clockwise, toward -x, and the launch point lies on the circle in that direction.
TEST(SkillGeometry, ShurikenFan) {
    const int n = SweepSteps(1, 0.02f);
    EXPECT_EQ(n, 50);
    struct Row {
        int i;
        float angle, x, z;
    };
    const float r = 1;
    const Row rows[] = {
        {0, -85, std::cos(5 * 3.14159265f / 180) * r, std::sin(5 * 3.14159265f / 180) * r},
        {25, 0, 0, 1},
        {50, 85, -std::cos(5 * 3.14159265f / 180) * r, std::sin(5 * 3.14159265f / 180) * r},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.i);
        const sSweepThrow t = SweepThrow(row.i, n, 170, r);
        EXPECT_NEAR(t.angle, row.angle, 1e-4f);
        EXPECT_NEAR(t.offset.x, row.x, 1e-4f);
        EXPECT_NEAR(t.offset.z, row.z, 1e-4f);
    }
    // A launch time that is no whole multiple of the interval still ends at +range/2.
    const int m = SweepSteps(0.05f, 0.02f);
    EXPECT_EQ(m, 2);
    EXPECT_NEAR(SweepThrow(m, m, 170, r).angle, 85, 1e-4f);
    // No steps: one throw at the start, never a division by zero.
    EXPECT_EQ(SweepSteps(0, 0.02f), 0);
    EXPECT_NEAR(SweepThrow(0, 0, 170, r).angle, -85, 1e-4f);
}

// The cleave sweep throws each blade of the fan with its mirror image: the first pair at -w/2 and
// +w/2, the last at +w/2 and -w/2, the middle pair together straight ahead, and a fan of no width
// throws every pair from the same point.
TEST(SkillGeometry, CleaveSweepPairs) {
    const int n = SweepSteps(1, 0.02f);
    struct Row {
        int i;
        float width, angle, mirror, x;
    };
    const float s60 = std::sin(60 * 3.14159265f / 180);
    const Row rows[] = {
        {0, 170, -85, 85, std::cos(5 * 3.14159265f / 180)},
        {50, 170, 85, -85, -std::cos(5 * 3.14159265f / 180)},
        {25, 170, 0, 0, 0},
        {0, 120, -60, 60, s60},
        {10, 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.i);
        const sSweepThrow t = SweepThrow(row.i, n, row.width, 1);
        const sSweepThrow m = MirrorThrow(t);
        EXPECT_NEAR(t.angle, row.angle, 1e-4f);
        EXPECT_NEAR(m.angle, row.mirror, 1e-4f);
        EXPECT_NEAR(t.offset.x, row.x, 1e-4f);
        EXPECT_NEAR(m.offset.x, -row.x, 1e-4f);
        EXPECT_NEAR(m.offset.z, t.offset.z, 1e-6f);
    }
}

// A comet lance covers forty units whatever its speed; a speed of 0 or less flies at 0.01 for
// 4000 s. The throw count is cut toward zero, none at 0 or less.
TEST(SkillGeometry, CometLanceFlightAndThrows) {
    struct Row {
        float speed, flown, lifeTime;
    };
    for (const Row& row : {Row{20, 20, 2}, Row{8, 8, 5}, Row{0, 0.01f, 4000}, Row{-3, 0.01f, 4000}}) {
        SCOPED_TRACE(row.speed);
        const sLanceFlight f = LanceFlight(row.speed);
        EXPECT_NEAR(f.speed, row.flown, 1e-6f);
        EXPECT_NEAR(f.lifeTime, row.lifeTime, 1e-2f);
    }
    EXPECT_EQ(LanceThrows(2.9f), 2);
    EXPECT_EQ(LanceThrows(1), 1);
    EXPECT_EQ(LanceThrows(0.9f), 0);
    EXPECT_EQ(LanceThrows(-2), 0);
    EXPECT_EQ(LanceThrows(std::nanf("")), 0);
}

// A wind ball accelerates from its start speed to its end speed over T and flies on to the wall;
// past the wall, or without an end speed, it lives its acceleration and its hover only.
TEST(SkillGeometry, WindBallFlight) {
    struct Row {
        float z, start, end, T, shoot, zReach, life;
    };
    const Row rows[] = {
        {0, 2, 12, 0.5f, 1.2f, 2.25f, 4.5125f},     // (36 - 2.25) / 12 + 0.5 + 1.2
        {35, 2, 12, 0.5f, 1.2f, 37.25f, 1.7f},      // already beyond the wall
        {0, 2, 0, 0.5f, 1.2f, 0.75f, 1.7f},         // no end speed: never a division by zero
        {-4, 0.6f, 16, 0.5f, 1, -1.775f, 3.8609f},  // -4 + 0.3 + 0.5 * 7.7 * 0.5
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.z);
        const sWindBallFlight f = WindBallFlight(row.z, row.start, row.end, row.T, row.shoot, 36);
        EXPECT_NEAR(f.zReach, row.zReach, 1e-4f);
        EXPECT_NEAR(f.lifeTime, row.life, 1e-3f);
        EXPECT_TRUE(std::isfinite(f.lifeTime));
    }
}

// MagicSword2's values: the count first, then seven values a sword (size, swing rate, x, z, yaw,
// delay, power). The count is cut toward zero and kept within what the list holds.
TEST(SkillGeometry, MagicSwordsFromTheUnitValues) {
    const std::vector<float> two = {2, 1, 2, -2, 0, -30, 0, 1, 1, 2, 2, 0, 30, 0.5f, 1.5f};
    const auto swords = MagicSwordKit::SwordsOf(two);
    ASSERT_EQ(swords.size(), 2u);
    EXPECT_EQ(swords[0].pos, Vector3(-2, 0, 0));
    EXPECT_EQ(swords[0].angle, -30);
    EXPECT_EQ(swords[0].waitTime, 0);
    EXPECT_EQ(swords[0].pow, 1);
    EXPECT_EQ(swords[1].pos, Vector3(2, 0, 0));
    EXPECT_EQ(swords[1].angle, 30);
    EXPECT_EQ(swords[1].waitTime, 0.5f);
    EXPECT_EQ(swords[1].pow, 1.5f);
    EXPECT_EQ(swords[1].speed, 2);
    struct Row {
        std::vector<float> values;
        size_t swords;
    };
    const Row rows[] = {
        {{2.9f, 1, 2, 0, 0, 0, 0, 1, 1, 2, 0, 0, 0, 0, 1}, 2},  // cut toward zero
        {{5, 1, 2, 0, 0, 0, 0, 1}, 1},                          // more than the list holds
        {{3, 1, 2, 0, 0, 0, 0}, 0},                             // not even one whole sword
        {{-4, 1, 2, 0, 0, 0, 0, 1}, 0},
        {{std::nanf("")}, 0},
        {{}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.values.empty() ? -1 : row.values[0]);
        EXPECT_EQ(MagicSwordKit::SwordsOf(row.values).size(), row.swords);
    }
}

// A heal drone with a time to heal in but no positive interval waits 0.01 s between heals instead
// of healing without end in one frame.
TEST(SkillGeometry, HealDroneInterval) {
    struct Row {
        float interval, effectTime, wait;
    };
    for (const Row& r : {Row{0.5f, 1.5f, 0.5f}, Row{0, 1, 0.01f}, Row{-2, 6, 0.01f}, Row{0, 0, 0}}) {
        SCOPED_TRACE(r.interval);
        EXPECT_EQ(HealDroneInterval(r.interval, r.effectTime), r.wait);
    }
}

// The focus-mind dome's spheres: a chain of circles inscribed in the ellipse along its long axis.
TEST(SkillGeometry, FocusMindDomeSpheres) {
    auto radiusOf = [](float v) { return std::sqrt(25 - 25 * v * v / 75); };
    const auto along = DomeSpheres(5, 10, 1.5f);
    ASSERT_EQ(along.size(), 11u);
    EXPECT_EQ(along[0].center, Vector3());
    EXPECT_EQ(along[0].radius, 5);
    const float inner[] = {1.5f, 3, 4.5f, 6};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(inner[k]);
        const sDomeSphere& plus = along[static_cast<size_t>(1 + 2 * k)];
        const sDomeSphere& minus = along[static_cast<size_t>(2 + 2 * k)];
        EXPECT_NEAR(plus.center.z, inner[k], 1e-5f);
        EXPECT_NEAR(minus.center.z, -inner[k], 1e-5f);
        EXPECT_EQ(plus.center.x, 0);
        EXPECT_NEAR(plus.radius, radiusOf(inner[k]), 1e-4f);
        EXPECT_EQ(minus.radius, plus.radius);
    }
    EXPECT_NEAR(along[9].center.z, 7.5f, 1e-5f);  // the ends: radius a^2 / b at b - that
    EXPECT_NEAR(along[10].center.z, -7.5f, 1e-5f);
    EXPECT_NEAR(along[9].radius, 2.5f, 1e-5f);
    // Across: the same chain on x.
    const auto across = DomeSpheres(10, 5, 1.5f);
    ASSERT_EQ(across.size(), 11u);
    EXPECT_NEAR(across[1].center.x, 1.5f, 1e-5f);
    EXPECT_EQ(across[1].center.z, 0);
    // A circle is one sphere; a range of no size one sphere of radius 0.
    ASSERT_EQ(DomeSpheres(4, 4, 1.5f).size(), 1u);
    EXPECT_EQ(DomeSpheres(4, 4, 1.5f)[0].radius, 4);
    ASSERT_EQ(DomeSpheres(0, 0, 1.5f).size(), 1u);
    // A step of 0 or less adds no inner spheres, only the centre and the ends.
    for (float step : {0.0f, -1.0f}) EXPECT_EQ(DomeSpheres(5, 10, step).size(), 3u) << step;
}

TEST(SkillGeometry, BombFan) {
    EXPECT_FLOAT_EQ(mbPlayerSkill017::FanAngle(0, 25), -25);
    EXPECT_FLOAT_EQ(mbPlayerSkill017::FanAngle(1, 25), 0);
    EXPECT_FLOAT_EQ(mbPlayerSkill017::FanAngle(2, 25), 25);
    EXPECT_FLOAT_EQ(mbPlayerSkill017::FanAngle(2, 0), 0);
}

// A row of five thrown 10 units at speed 10, 0.2 s apart: bomb k leaves k x 0.2 s after the use and
// flies (k + 1) x 0.2 s, so the bursts stand 2, 4, ... 10 ahead of their launch points.
TEST(SkillGeometry, LineDetonationRow) {
    const float flights[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const float t = mbPlayerSkill035::FlightTime(k, 5, 10, 10);
        EXPECT_NEAR(t, flights[k], 1e-6f);
        EXPECT_NEAR(10 * t, 2.0f * static_cast<float>(k + 1), 1e-5f);
        EXPECT_NEAR(mbPlayerSkill035::ThrowWait(k, 0.2f), 0.2f * static_cast<float>(k), 1e-6f);
    }
    // The last bomb leaves last and flies longest, so it always bursts last.
    EXPECT_GT(mbPlayerSkill035::FlightTime(4, 5, 10, 10) + mbPlayerSkill035::ThrowWait(4, 0.2f),
              mbPlayerSkill035::FlightTime(3, 5, 10, 10) + mbPlayerSkill035::ThrowWait(3, 0.2f));
}

// A stream of bubbles: one more than the launch time over the interval; a time of 0 gives one.
// The meteor line's bands: the unit at z 5 with a gap of 1 and three meteors gives bands 4 deep,
// the first just below the top line; a band shallower than the gap shrinks to its lower edge, and a
// unit above the line's reach puts the bands over the top line. Fall points keep to x -10 to 10.
TEST(SkillGeometry, MeteorLineBands) {
    struct Row {
        float unitZ, gap;
        int count, i;
        float depth, z0, z1;
    };
    const Row rows[] = {
        {5, 1, 3, 0, 4, 14, 17},
        {5, 1, 3, 1, 4, 10, 13},
        {5, 1, 3, 2, 4, 6, 9},
        {16, 1, 2, 0, 0.5f, 17.5f, 17.51f},      // shallower than the gap
        {17.5f, 1, 1, 0, -0.5f, 18.5f, 18.51f},  // the unit nearer the top line than the gap
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(format("unit z {0}, meteor {1} of {2}", r.unitZ, r.i, r.count));
        const float depth = MeteorKit::BandDepth(r.unitZ, r.count, r.gap);
        EXPECT_FLOAT_EQ(depth, r.depth);
        const MeteorKit::sBand band = MeteorKit::Band(r.i, depth, r.gap);
        EXPECT_NEAR(band.z0, r.z0, 1e-4f);
        EXPECT_NEAR(band.z1, r.z1, 1e-4f);
    }
    EXPECT_EQ(MeteorKit::FallX(14), 10);
    EXPECT_EQ(MeteorKit::FallX(-30), -10);
    EXPECT_EQ(MeteorKit::FallX(3.5f), 3.5f);
}

// Lock-on magic: the unit's value gives 1 to 20 locks; the rays of a use fan out from place 0 to
// place 1 in launch order, a single ray straight ahead; the rectangle and the web take a collider by
// its square around the floor centre, the web then by the distance to its triangle, and only the
// last collider examined counts.
TEST(SkillGeometry, LockOnSlotsFanAndArea) {
    using S = mbPlayerSkill029;
    for (auto [value, slots] : std::vector<std::pair<float, int>>{
             {0, 1}, {0.5f, 1}, {3.9f, 3}, {25, 20}, {-4, 1}, {std::nanf(""), 1}})
        EXPECT_EQ(S::SlotCount(value), slots) << value;
    EXPECT_FLOAT_EQ(S::FanPlace(0, 5), 0);
    EXPECT_FLOAT_EQ(S::FanPlace(1, 5), 0.25f);
    EXPECT_FLOAT_EQ(S::FanPlace(4, 5), 1);
    EXPECT_FLOAT_EQ(S::FanPlace(0, 1), 0.5f) << "one ray, no fan";
    // The ray's bend follows its place: -45 to +45 degrees.
    EXPECT_FLOAT_EQ((S::FanPlace(0, 1) - 0.5f) * 90, 0);

    const Vector3 p(1, 0, 2);
    struct Row {
        const char* what;
        bool lockOn;
        Vector3 c;
        float r;
        bool before, verdict;
    };
    const Row rows[] = {
        {"inside the rectangle", true, {2, 0, 3}, 0.5f, false, true},
        {"touching the rectangle's side from outside", true, {4.4f, 0, 2}, 0.5f, false, true},
        {"just past the rectangle", true, {4.6f, 0, 2}, 0.5f, false, false},
        {"an outside collider after an inside one", true, {9, 0, 9}, 0.5f, true, false},
        {"near the web's far corner", false, {p.x + 2.3f, 0, p.z + 10}, 0.5f, false, true},
        {"beside the narrow end of the web", false, {p.x + 2.3f, 0, p.z + 2}, 0.5f, false, false},
        {"more than its radius behind the marker", false, {p.x, 0, p.z - 0.6f}, 0.5f, false, false},
        {"outside the web's box keeps the verdict", false, {p.x + 9, 0, p.z + 5}, 0.5f, true, true},
        {"on the web's spine", false, {p.x, 0, p.z + 5}, 0.3f, false, true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(S::AreaVerdict(r.lockOn, p, 3, 2, 4, 10, r.c, r.r, r.before), r.verdict) << r.what;
}

TEST(SkillGeometry, MagicBubbleStream) {
    EXPECT_EQ(mbPlayerSkill038::Bubbles(1, 0.1f), 11);
    EXPECT_EQ(mbPlayerSkill038::Bubbles(0, 0.1f), 1);
    EXPECT_EQ(mbPlayerSkill038::Bubbles(0.25f, 0.1f), 3);
}

// Rain slashing's choice: the nearest target on the floor, 100 further for each earlier slash that
// took it, ties to the earlier target; none without targets.
TEST(SkillGeometry, RainSlashingTargets) {
    using R = mbPlayerSkillRainSlashing;
    const Vector3 from(0, 0, 0);
    const std::vector<Vector3> targets = {{0, 5, 3}, {4, 0, 0}, {0, 0, 50}};
    EXPECT_EQ(R::ChooseTarget(from, targets, {}), 0) << "height does not count";
    EXPECT_EQ(R::ChooseTarget(from, targets, {0}), 1);
    EXPECT_EQ(R::ChooseTarget(from, targets, {0, 1}), 2);
    EXPECT_EQ(R::ChooseTarget(from, targets, {0, 1, 2}), 0) << "taken by one each, the nearest again";
    EXPECT_EQ(R::ChooseTarget(from, {{3, 0, 0}, {0, 0, 3}}, {}), 0) << "a tie keeps the earlier";
    EXPECT_EQ(R::ChooseTarget(from, {{0, 0, 1}, {0, 0, 150}}, {0}), 0) << "100 nearer than any other";
    EXPECT_EQ(R::ChooseTarget(from, {}, {}), -1);
}

// Blood trading's price: the share of the maximum life, cut, never the last point, nothing below 2.
TEST(SkillGeometry, BloodTradingLifeCost) {
    struct Row {
        int64_t hP, boostLife;
        float rate;
        int64_t cost;
    };
    const Row rows[] = {{1000, 1000, 0.1f, 100}, {50, 1000, 0.1f, 49},     {1, 1000, 0.5f, 0},
                        {2, 1000, 0.5f, 1},      {1000, 1000, 0.0005f, 0}, {999, 1000, 0.15f, 150}};
    for (const Row& r : rows) EXPECT_EQ(SkillKit::LifeCost(r.hP, r.boostLife, r.rate), r.cost) << r.hP;
    EXPECT_FLOAT_EQ(mbPlayerSkill047::Wrap(-10), 350);
    EXPECT_FLOAT_EQ(mbPlayerSkill047::Wrap(370), 10);
}

// The mad blood fan: n balls over w degrees from -w / 2; a single ball flies straight ahead with no
// step, where the fan's step would divide by zero.
TEST(SkillGeometry, MadBloodFan) {
    struct Row {
        int n;
        float w, first, step;
    };
    const Row rows[] = {{5, 90, -45, 22.5f}, {2, 90, -45, 90}, {1, 90, 0, 0}, {3, 0, 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.n);
        EXPECT_EQ(mbPlayerSkill049::FirstAngle(r.n, r.w), r.first);
        EXPECT_EQ(mbPlayerSkill049::Step(r.n, r.w), r.step);
    }
}

// The pulses of PulseHeal: the unit's value cut toward zero, at least one.
TEST(SkillGeometry, PulseHealPulses) {
    const std::pair<float, int> rows[] = {{0, 1}, {-2, 1}, {0.9f, 1}, {1, 1}, {3.7f, 3}, {5, 5}};
    for (const auto& [value, pulses] : rows) EXPECT_EQ(mbPlayerSkill041::Pulses(value), pulses) << value;
}

// The formation drones turn with the distance moved inside the forward and backward sectors (the
// edges are outside), drone 0 one way and drone 1 the other.
TEST(SkillGeometry, FormationTurn) {
    const mbPlayerSkill015::sTurn turn{5, -10, 5, 10, 0.5f};
    struct Row {
        float state, heading, distance, expect;
    };
    const Row rows[] = {
        {0, 0, 1, 0.5f}, {0.5f, 3, 1, 1}, {1, 0, 4, 1},          {0, 5, 1, 0},
        {0, -5, 1, 0},   {0, 90, 1, 0},   {0, -90, 1, 0},        {0, 180, 1, -0.5f},
        {0, 176, 4, -1}, {0, 185, 1, 0},  {0.4f, 180, 1, -0.1f}, {0, 45, 3, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.heading);
        EXPECT_NEAR(turn.Advance(row.state, row.heading, row.distance), row.expect, 1e-5f);
    }
    // Full forward: left +10, right -10; full back: left -10, right +10.
    EXPECT_FLOAT_EQ(turn.Angle(1, 0), 10);
    EXPECT_FLOAT_EQ(turn.Angle(1, 1), -10);
    EXPECT_FLOAT_EQ(turn.Angle(-1, 0), -10);
    EXPECT_FLOAT_EQ(turn.Angle(-1, 1), 10);
    EXPECT_FLOAT_EQ(turn.Angle(0.5f, 0), 5);
}

// Headings run clockwise from +z: the drone turns the short way, a target straight behind turns it
// the positive way, and a step never passes the target.
TEST(SkillGeometry, SearchDroneTurn) {
    struct Row {
        float heading, yaw, step, expect;
    };
    const Row rows[] = {
        {0, 90, 10, 10}, {90, 0, 10, 80}, {350, 10, 10, 0}, {10, 350, 10, 360},  {0, 180, 10, 10},
        {0, 5, 10, 5},   {355, 0, 10, 0}, {5, 0, 10, 0},    {350, 355, 10, 355}, {180, 0, 10, 170},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(format("{0} toward {1}", row.heading, row.yaw));
        EXPECT_NEAR(mbPlayerSkill013::TurnToward(row.heading, row.yaw, row.step), row.expect, 1e-4f);
    }
}

// The sprinkle sweep with half width 30 and 60 degrees a second: centre to +30 in 0.5 s, then to -30
// in 1 s, then back.
TEST(SkillGeometry, SprinkleSweep) {
    float offset = 0, direction = 1;
    auto heading = [&] { return offset * direction; };
    const float dt = 0.05f;
    float at = 0;
    std::vector<std::pair<float, float>> marks;
    for (int f = 1; f <= 60; ++f) {
        mbPlayerSkill036::SweepStep(offset, direction, 30, 3);  // 60 degrees a second, steps of 0.05 s
        at = static_cast<float>(f) * dt;
        marks.emplace_back(at, heading());
    }
    auto headingAt = [&](float t) {
        for (auto& [when, h] : marks)
            if (std::abs(when - t) < 1e-3f) return h;
        return -999.0f;
    };
    EXPECT_NEAR(headingAt(0.25f), 15, 1e-3f);
    EXPECT_NEAR(headingAt(0.5f), 30, 1e-3f);
    EXPECT_NEAR(headingAt(1.0f), 0, 1e-3f);
    EXPECT_NEAR(headingAt(1.5f), -30, 1e-3f);
    EXPECT_NEAR(headingAt(2.0f), 0, 1e-3f);
    EXPECT_NEAR(headingAt(2.5f), 30, 1e-3f);
}

// The search drone's safe placement walks square rings, nearest first, in a fixed order; without a
// battle camera only the keep-out list decides.
TEST(SkillGeometry, SafePlacementRingOrder) {
    const Rect area(0, 0, 1, 1);
    std::vector<Vector3> avoid = {Vector3(0, 2.5f, 0)};
    Vector3 pos(0, 1, 0);
    EXPECT_FALSE(mbPlayerSkill011::GetNearestSafePos(pos, &avoid, area, 2.5f, 4));
    EXPECT_EQ(pos, Vector3(0, 0, 2.5f));  // ring 1, b = 0: (x, z + d) first
    // A second keep-out over that spot moves it on to (x + d, z + b).
    avoid.push_back(Vector3(0, 1, 2.5f));
    pos = Vector3(0, 1, 0);
    EXPECT_FALSE(mbPlayerSkill011::GetNearestSafePos(pos, &avoid, area, 2.5f, 4));
    EXPECT_EQ(pos, Vector3(2.5f, 0, 0));
    // Already safe: unchanged, and true.
    pos = Vector3(10, 1, 10);
    EXPECT_TRUE(mbPlayerSkill011::GetNearestSafePos(pos, &avoid, area, 2.5f, 4));
    EXPECT_EQ(pos, Vector3(10, 1, 10));
    // Nothing safe within the rings: stays.
    std::vector<Vector3> everywhere = {Vector3(0, 100, 0)};
    pos = Vector3(0, 0, 0);
    EXPECT_FALSE(mbPlayerSkill011::GetNearestSafePos(pos, &everywhere, area, 2.5f, 4));
    EXPECT_EQ(pos, Vector3(0, 0, 0));
}

class SkillFramework : public Testing::SceneTest {
  protected:
    Ref<GameObject> host = GameObject::create("PLAYER");
    Ref<mbUISkillIcon> icon = GameObject::create("Icon")->addComponent<mbUISkillIcon>();

    void SetUp() override {
        ::Braxo::Testing::registerBattleAndBelowTypes();
        icon->setEnabled(false);
    }

    template <class T>
    Ref<T> add(bool withIcon) {
        auto skill = host->addComponent<T>();
        if (withIcon) skill->m_SkillIcon = icon;
        return skill;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) step();
    }
};

// The four lifetimes: without managers a skill fires nothing, so only the framework's rules act.
TEST_F(SkillFramework, LifetimesByTypeAndIcon) {
    icon->m_Rate = 0.5f;
    auto knight = add<mbPlayerSkill004>(true);    // neither
    auto drone = add<mbPlayerSkillBase>(true);    // the plain base: neither
    auto shuriken = add<mbPlayerSkill019>(true);  // TypeA and TypeB
    auto bare = add<mbPlayerSkill004>(false);     // neither, no icon
    auto bareB = add<mbPlayerSkill019>(false);    // TypeB, no icon
    auto bareA = add<mbPlayerSkillBase>(false);
    frames(2);
    EXPECT_TRUE(knight && drone && shuriken);
    EXPECT_TRUE(shuriken->m_SkillTypeA && shuriken->m_SkillTypeB);
    EXPECT_FALSE(bareB) << "TypeB without icon goes at once";
    EXPECT_TRUE(bare);
    frames(3 * 60 + 2);
    EXPECT_FALSE(bare) << "without icon a plain class goes 3 s later";
    EXPECT_FALSE(bareA);
    EXPECT_TRUE(knight);
    // The gauge about to complete: the Knight skill lets go of the icon and goes in that frame.
    icon->m_Rate = 1 - 1.0f / 120;
    frames(1);
    EXPECT_FALSE(knight);
    EXPECT_FALSE(drone);
    EXPECT_TRUE(shuriken) << "a TypeA component stays while its icon exists";
    // The icon's object goes (the HUD rebuilds its icons at a unit change).
    destroy(icon->object());
    frames(2);
    EXPECT_FALSE(shuriken);
}

TEST_F(SkillFramework, BusyCountStopsAtZero) {
    auto skill = add<mbPlayerSkillBase>(true);
    icon->m_Rate = 0;
    skill->m_SkillBusyCount = 0.01f;
    frames(2);
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->m_SkillBusyCount, 0);
}

// A short list of the unit's values reads as zeros, and a skill without managers sets nothing.
TEST_F(SkillFramework, ShortValueListsReadAsZero) {
    auto partyHost = GameObject::create("PlayerMan");
    auto man = partyHost->addComponent<mbPlayerMan>();
    giveFreshTables(*man);
    mbPlayerMan::SetInstance(man.get());
    auto& unit = addPlainUnit(*man);
    unit.actionParam = {3};
    EXPECT_EQ(SkillKit::actionParam(0), 3);
    EXPECT_EQ(SkillKit::actionParam(1), 0);
    EXPECT_EQ(SkillKit::actionParam(100), 0);
    unit.actionParam.clear();
    EXPECT_EQ(SkillKit::actionParam(0), 0);
    icon->m_Rate = 1;
    auto spear = add<mbPlayerSkill005>(true);
    frames(2);
    EXPECT_EQ(icon->m_Rate, 1) << "no bullet manager: no cool-down";
    mbPlayerMan::SetInstance(nullptr);
}

// A throw that launches nothing still counts its bombs as done, so the component goes and the
// unit is not left busy.
TEST_F(SkillFramework, ABombThrowThatLaunchesNothingEnds) {
    icon->m_Rate = 1;
    auto bomb = add<mbPlayerSkill017>(true);
    frames(2);
    EXPECT_FALSE(bomb);
}

// A row of no bombs, or bombs thrown at speed 0 that would fly for ever, is not thrown, and the
// component goes at once instead of keeping the unit busy until a clear.
TEST_F(SkillFramework, ALineDetonationThatCannotFlyEnds) {
    auto partyHost = GameObject::create("PlayerMan");
    auto man = partyHost->addComponent<mbPlayerMan>();
    giveFreshTables(*man);
    mbPlayerMan::SetInstance(man.get());
    auto& unit = addPlainUnit(*man, GM::eUnitClass::Hunter);
    struct Row {
        int launchNum;
        float speed;
    };
    for (const Row row : {Row{0, 10}, Row{-1, 10}, Row{5, 0}}) {
        SCOPED_TRACE(row.launchNum);
        man->HUNTER->LINE_DETONATION_LAUNCH_NUM = row.launchNum;
        unit.actionParam = {row.speed, 2, 10};
        icon->m_Rate = 1;
        auto line = add<mbPlayerSkill035>(true);
        frames(2);
        EXPECT_FALSE(line) << "the component stays";
        EXPECT_EQ(icon->m_Rate, 0) << "the use still starts the cool-down";
    }
    mbPlayerMan::SetInstance(nullptr);
}

// PinpointHeal's target: the living member with the lowest share of its life, the unit on the field
// (by its live life) before the others on equal shares, and the lower index between two others.
TEST_F(SkillFramework, PinpointHealTarget) {
    auto host = GameObject::create("PlayerMan");
    auto man = host->addComponent<mbPlayerMan>();
    giveFreshTables(*man);
    mbPlayerMan::SetInstance(man.get());
    for (int i = 0; i < 4; ++i) addPlainUnit(*man);
    man->m_PlayIndex = 1;
    man->m_Param = man->m_PlayerInfo[1];
    struct Row {
        int64_t field;      // live life of the unit on the field (slot 1)
        int64_t others[3];  // stored life of slots 0, 2, 3
        int target;
    };
    const Row rows[] = {
        {500, {1000, 1000, 1000}, 1},  // the others are better off
        {500, {0, 0, 0}, 1},           // the others have fallen
        {500, {500, 500, 500}, 1},     // equal shares: the unit on the field
        {500, {800, 300, 300}, 2},     // equal others: the lower index
        {500, {0, 700, 200}, 3},
        {0, {1000, 900, 1000}, 1},  // the unit on the field, fallen, has the lowest share
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.target);
        man->m_HP = r.field;
        man->m_PlayerInfo[1]->hP = 1000;  // its stored life does not count
        man->m_PlayerInfo[0]->hP = r.others[0];
        man->m_PlayerInfo[2]->hP = r.others[1];
        man->m_PlayerInfo[3]->hP = r.others[2];
        EXPECT_EQ(mbPlayerSkill042::Target(), r.target);
    }
    mbPlayerMan::SetInstance(nullptr);
}

// A volley leaves the muzzle object; without one, or with a shared flare container in its place,
// it leaves the drone itself (its shot point does not count).
TEST_F(SkillFramework, DroneVolleysLeaveTheMuzzleOrTheDrone) {
    auto drone = GameObject::create("Drone");
    drone->transform().setPosition(Vector3(1, 0, 2));
    auto point = GameObject::create("shotPosition", &drone->transform());
    point->transform().setLocalPosition(Vector3(0, 0, 0.5f));
    EXPECT_EQ(mbPlayerSkill011::MuzzlePoint(nullptr, drone), Vector3(1, 0, 2));
    auto muzzle = GameObject::create("Muzzle");
    muzzle->transform().setPosition(Vector3(4, 0, 4));
    muzzle->addComponent<mbBulletBase>()->m_UseShriken = false;
    EXPECT_EQ(mbPlayerSkill011::MuzzlePoint(muzzle, drone), Vector3(4, 0, 4));
    muzzle->getComponent<mbBulletBase>()->m_UseShriken = true;
    EXPECT_EQ(mbPlayerSkill011::MuzzlePoint(muzzle, drone), Vector3(1, 0, 2));
}

// A shockwave that carries no parameters counts as one that has dealt no hit: its colliders go off
// when its window ends, and it goes.
TEST_F(SkillFramework, ShockwaveWithoutParametersEnds) {
    auto wave = GameObject::create("Wave");
    auto collider = wave->addComponent<SphereCollider>();
    collider->setEnabled(false);
    auto sub = wave->addComponent<mbPlayerSkill009sub>();
    sub->m_DamageTime = 0;
    sub->m_DamageTimer = 0.1f;
    sub->m_DeleteTime = 0.3f;
    frames(2);
    EXPECT_TRUE(collider->enabled());
    frames(10);
    ASSERT_TRUE(wave);
    EXPECT_FALSE(collider->enabled());
    frames(30);
    EXPECT_FALSE(wave);
}

// The shockwave switches its colliders off at its first hit, while the wiping goes on.
TEST_F(SkillFramework, ShockwaveStopsHittingAfterItsFirstHit) {
    auto wave = GameObject::create("Wave");
    auto info = wave->addComponent<mbSkillInfo>();
    auto collider = wave->addComponent<SphereCollider>();
    auto sub = wave->addComponent<mbPlayerSkill009sub>();
    sub->m_DamageTime = 0;
    sub->m_DamageTimer = 1;
    sub->m_DeleteTime = 2;
    frames(2);
    EXPECT_TRUE(collider->enabled());
    info->AddDamage();
    frames(2);
    EXPECT_FALSE(collider->enabled());
}

}  // namespace
}  // namespace Braxo::Play
