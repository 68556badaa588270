// The enemy volleys whose bullets move by containers of their own: a standing enemy fires one
// pattern of the stage's table, and the check follows what the volley's containers do with their
// bullets. Falling bullets gather speed down the field and keep to the middle band; seeking ones
// turn toward the unit and break into a child volley; rocks tumble down as objects of their own; a
// beam rides on its shooter, swings after the unit and sheds a child volley from its muzzle; a red
// laser rides on its shooter too, charges, and holds its heading at the unit and its loop sound while
// it is out; bombs burst into a ring where they are; a wall of crystals is chipped and shattered by
// the unit's shots.
#include <algorithm>
#include <cmath>
#include <map>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_kit.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_movers.h"
#include "battle/bullets/laser_bundles.h"
#include "battle/bullets/simple_bullets.h"
#include "battle/collision/info.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/stage_entry.h"
#include "engine/physics/collider.h"
#include "sweep_battle.h"

namespace Braxo::Sweep {

using Play::eCollisionLayer;

namespace {

// Up the field inside the middle band, clear of the unit's line of fire, where a volley has room
// to fall.
const Vector3 SHOOTER_AT{4.5f, Play::mbStageEntry::LINE_POS_Y2, 14};
constexpr float VOLLEY_ATTACK_TIME = 0.5f;
constexpr float BAND = 5;  // the falling containers' side walls, as their bullets see them

// The containers of the volley's kind under a layer, the enemy-bullet layer unless said.
std::vector<Ref<Play::mbBulletBase>> containersOf(int kind,
                                                  eCollisionLayer on = eCollisionLayer::ENEMY_BULLET) {
    std::vector<Ref<Play::mbBulletBase>> found;
    if (auto layer = Field::layer(on))
        for (auto& c : layer->getComponentsInChildren<Play::mbBulletBase>())
            if (c->m_ID == kind) found.push_back(c);
    return found;
}

// Mean z velocity and the widest x of the live particles of these containers; nothing when none.
struct Sample {
    int bullets = 0;
    float meanVz = 0, widestX = 0, meanRotation = 0;
};
Sample sample(const std::vector<Ref<Play::mbBulletBase>>& containers) {
    Sample s;
    for (auto& c : containers) {
        if (!c) continue;
        const size_t n = std::min(static_cast<size_t>(std::max(c->m_EmitNum, 0)), c->m_Particles.size());
        for (size_t i = 0; i < n; ++i) {
            const auto& p = c->m_Particles[i];
            if (p.remainingLifetime <= 0) continue;
            ++s.bullets;
            s.meanVz += p.velocity.z;
            s.meanRotation += p.rotation;
            s.widestX = std::max(s.widestX, std::fabs(p.position.x));
        }
    }
    if (s.bullets) {
        s.meanVz /= s.bullets;
        s.meanRotation /= s.bullets;
    }
    return s;
}

// A standing enemy of the stage's first enemy row (of that enemy kind, when not 0) that fires
// `pattern` once its attack time is out; returns the enemy when the first container of `kind` stands
// on the field (on layer `on`).
Ref<GameObject> fire(Field& field, int pattern, int kind, eCollisionLayer on = eCollisionLayer::ENEMY_BULLET,
                     int enemyKind = 0) {
    field.waitForPlay();
    field.quiet();
    field.seconds(1);
    const int row = field.row(static_cast<int>(Play::mbEntryTable::eCategory::Enemy), enemyKind);
    auto object = field.entryMan().EntryEnemy(1, row, SHOOTER_AT, Quaternion::identity(), field.stage(),
                                              {0, 0, VOLLEY_ATTACK_TIME, static_cast<float>(pattern), 0, 0},
                                              Play::mbEntryMan::eBorder::NONE, 0, false, -1, 0);
    expect(static_cast<bool>(object), "the spawn manager made no enemy");
    field.until([&] { return !containersOf(kind, on).empty(); }, 6,
                format("a container of kind {0} from pattern {1}", kind, pattern));
    return object;
}

// Particle bullets that fall: their z velocity drops frame by frame toward its floor, none leaves
// the band by more than a step, and the spinning ones turn.
void judgeFall(Field& field, int kind, bool spins) {
    field.step(2);
    const auto containers = containersOf(kind);
    const Sample first = sample(containers);
    expect(first.bullets > 0, "the volley has no live bullets");
    float widest = first.widestX;
    Sample last = first;
    for (int f = 0; f < 90; ++f) {
        field.step();
        const Sample now = sample(containers);
        if (now.bullets == 0) break;
        widest = std::max(widest, now.widestX);
        last = now;
    }
    expect(last.meanVz < first.meanVz - 1,
           format("the bullets did not fall faster: z speed {0} then {1}", first.meanVz, last.meanVz));
    expect(widest < BAND + 1.5f, format("a bullet strayed to x {0}, out of the band", widest));
    if (spins)
        expect(std::fabs(last.meanRotation - first.meanRotation) > 1,
               format("the bullets did not spin (rotation {0} then {1})", first.meanRotation,
                      last.meanRotation));
}

// Rocks: objects that fall down the field, turning about the vertical, and go when their time is up.
void judgeRocks(Field& field, int kind) {
    const auto rocks = containersOf(kind);
    expect(!rocks.empty() && rocks.front()->m_Particles.empty(), "the rocks are not objects of their own");
    const Ref<Play::mbBulletBase> rock = rocks.front();
    const Vector3 from = rock->transform().position();
    const float turnedFrom = rock->transform().localEulerAngles().y;
    field.seconds(2);
    expect(static_cast<bool>(rock), "the rock went within two seconds");
    const Vector3 to = rock->transform().position();
    expect(to.z < from.z - 0.5f, format("the rock did not fall (z {0} then {1})", from.z, to.z));
    expect(std::fabs(to.x) <= BAND + 0.5f, format("the rock left the band (x {0})", to.x));
    expect(rock->transform().localEulerAngles().y != turnedFrom, "the rock did not turn");
}

// Seeking bullets: each turns toward the unit within its turning time, and a child volley of the
// pattern's sparks breaks from it.
void judgeSeek(Field& field, int kind, int childKind) {
    const auto arrows = containersOf(kind);
    auto gapToUnit = [&]() {
        float sum = 0;
        int n = 0;
        const Vector3 u = Field::unit().value_or(Vector3());
        for (auto& c : arrows) {
            if (!c) continue;
            const size_t m = std::min(static_cast<size_t>(std::max(c->m_EmitNum, 0)), c->m_Particles.size());
            for (size_t i = 0; i < m; ++i) {
                const auto& p = c->m_Particles[i];
                if (p.remainingLifetime <= 0 || p.velocity.magnitude() < 1e-3f) continue;
                const Vector3 to = (u - p.position);
                const float heading = std::atan2(p.velocity.z, p.velocity.x);
                const float wanted = std::atan2(to.z, to.x);
                float d = std::fabs(heading - wanted);
                if (d > 3.14159265f) d = 2 * 3.14159265f - d;
                sum += d;
                ++n;
            }
        }
        return n ? sum / n : -1.0f;
    };
    field.step(2);
    const float before = gapToUnit();
    expect(before >= 0, "the seeking volley has no moving bullets");
    const size_t childrenBefore = containersOf(childKind).size();
    field.seconds(1.2f);
    const float after = gapToUnit();
    expect(after >= 0 && after < before,
           format("the bullets did not turn toward the unit ({0} then {1} radians off)", before, after));
    field.until([&] { return containersOf(childKind).size() > childrenBefore; }, 4,
                "the child volley to break from the seeking bullets");
    // A bullet sheds its child volley again each interval for as long as it flies: a seeking one
    // that breaks into sparks must end before its second burst, or the field fills with them.
    for (int frame = 0; frame < 3 * 60; ++frame) {
        for (auto& c : containersOf(kind)) {
            const size_t n = std::min(static_cast<size_t>(std::max(c->m_EmitNum, 0)), c->m_BulletWork.size());
            for (size_t i = 0; i < n; ++i) {
                const auto& w = c->m_BulletWork[i];
                const auto* base = Play::BulletKit::BaseOf(w.m_BaseIdx);
                const auto* child = base ? Play::BulletKit::ChildPattern(*base) : nullptr;
                if (w.m_Fade != 0 || w.m_Life == 0 || !child) continue;
                const float second = base->m_SpawnTime + child->m_WaitLaunch + child->m_LaunchInterval;
                expect(w.m_Age < second,
                       format("a seeking bullet flies on past its break ({0} s old, a second burst at {1} s)",
                              w.m_Age, second));
            }
        }
        field.step();
    }
}

// How far a heading is from the way to the unit, in degrees (0 to 180).
float offUnit(float heading, Vector3 from) {
    const Vector3 u = Field::unit().value_or(Vector3());
    return std::fabs(Play::BulletKit::WrapOnce(Play::BulletKit::AngleTo(from, u) - heading));
}

// A beam: an object on the enemy-laser layer that rides on its shooter. The unit walks aside as the
// beam comes out and the beam swings after it, closer to it than where it started; shards of the
// child volley leave from the beam's muzzle, along the beam within their fan. The shooter is left
// standing for the picture; `check beam-stops` fells it.
void judgeBeam(Field& field, int kind, int childKind, const Ref<GameObject>& shooter) {
    const auto beams = containersOf(kind, eCollisionLayer::ENEMY_LASER);
    auto beam = beams.front().as<Play::mbBulletBundle14>();
    expect(static_cast<bool>(beam), format("the beam of kind {0} is not a spawning beam", kind));
    expect(beam->m_Particles.empty() && beam->m_BulletWork.size() == 1, "the beam is not one object bullet");
    // Away from the shooter, out of the unit's own line of fire at it.
    const Vector3 start = Field::unit().value_or(Vector3());
    field.toward(start + Vector3(shooter->transform().position().x > start.x ? -5.0f : 5.0f, 0, 0));
    field.step(2);
    expect(beam->m_TargetObj.get() == shooter.get(), "the beam did not find the enemy that fired it");
    const float firstAngle = beam->m_BulletWork.front().m_Angle;
    const size_t childrenBefore = containersOf(childKind).size();
    field.seconds(2.2f);
    field.lift();
    expect(static_cast<bool>(beam) && beam->m_Alive, "the beam went before its time");
    const Vector3 muzzle = beam->transform().position();
    const Vector3 shooterAt = shooter->transform().position();
    expect(Vector2(muzzle.x - shooterAt.x, muzzle.z - shooterAt.z).magnitude() < 1.5f,
           format("the beam does not ride on its shooter ({0} from it)",
                  Vector2(muzzle.x - shooterAt.x, muzzle.z - shooterAt.z).magnitude()));
    const float angle = beam->m_BulletWork.front().m_Angle;
    const float off = offUnit(angle, muzzle), unswung = offUnit(firstAngle, muzzle);
    expect(std::fabs(Play::BulletKit::WrapOnce(angle - firstAngle)) > 8 && off < unswung - 5,
           format("the beam did not swing after the unit: {0} then {1} degrees, {2} off it where it "
                  "started and {3} now",
                  firstAngle, angle, unswung, off));
    // The youngest shards stand at the muzzle and head the way the beam points, within their fan.
    int nearMuzzle = 0;
    for (auto& c : containersOf(childKind)) {
        if (!c) continue;
        const size_t n = std::min(static_cast<size_t>(std::max(c->m_EmitNum, 0)), c->m_Particles.size());
        for (size_t i = 0; i < n; ++i) {
            const auto& p = c->m_Particles[i];
            if (p.remainingLifetime <= 0 || c->m_BulletWork[i].m_Age > 0.3f) continue;
            expect(Vector2(p.position.x - muzzle.x, p.position.z - muzzle.z).magnitude() < 1.5f,
                   "a new shard is far from the beam's muzzle");
            const float heading = std::atan2(p.velocity.z, p.velocity.x) * kRad2Deg;
            expect(std::fabs(Play::BulletKit::WrapOnce(heading - angle)) < 30,
                   format("a new shard heads {0} degrees off the beam", heading - angle));
            ++nearMuzzle;
        }
    }
    expect(containersOf(childKind).size() > childrenBefore && nearMuzzle > 0,
           "the beam shed no shards from its muzzle");
}

// The bullets of these containers now alive, with their records.
struct Live {
    Vector3 position, velocity;
    const Play::cBulletWork* work;
};
std::vector<Live> liveOf(const std::vector<Ref<Play::mbBulletBase>>& containers) {
    std::vector<Live> out;
    for (auto& c : containers) {
        if (!c) continue;
        const size_t n = std::min(
            {static_cast<size_t>(std::max(c->m_EmitNum, 0)), c->m_Particles.size(), c->m_BulletWork.size()});
        for (size_t i = 0; i < n; ++i) {
            const auto& p = c->m_Particles[i];
            if (p.remainingLifetime <= 0 || c->m_BulletWork[i].m_Fade != 0) continue;
            out.push_back({p.position, p.velocity, &c->m_BulletWork[i]});
        }
    }
    return out;
}

float flatDistance(Vector3 a, Vector3 b) {
    return Vector2(a.x - b.x, a.z - b.z).magnitude();
}

// A red laser: one object on the enemy-laser layer that rides on its shooter (which the scrolling
// ground carries down the field), pointed at the unit, charging before it hurts. Its beam comes out
// with the loop sound held and, aimed at a unit that stands still, takes life from it, keeping the
// heading it was fired along. It is left out for the picture; `check laser-ends` follows its end,
// `check beam-stops` its stop when its shooter falls.
void judgeLaser(Field& field, int kind, const Ref<GameObject>& shooter) {
    auto beam = containersOf(kind, eCollisionLayer::ENEMY_LASER).front().as<Play::mbBulletBundle12>();
    expect(static_cast<bool>(beam), format("the laser of kind {0} is not a red laser", kind));
    field.step();
    expect(beam && beam->m_Particles.empty() && beam->m_BulletWork.size() == 1,
           "the laser is not one object bullet");
    expect(static_cast<bool>(beam->m_LaserControl), "the laser has no laser look");
    const Vector3 at = beam->transform().position();
    const float fromShooter = flatDistance(at, shooter->transform().position());
    expect(fromShooter < 1.5f, format("the laser starts {0} from its shooter", fromShooter));
    const float angle = beam->m_BulletWork.front().m_Angle;
    expect(offUnit(angle, at) < 8, format("the laser points {0} degrees off the unit", offUnit(angle, at)));
    auto capsule = beam->getComponent<CapsuleCollider>();
    expect(capsule && !capsule->enabled() && !beam->m_LaserSE, "the laser hurts or sounds before its charge");
    auto party = Play::mbPlayerMan::Instance();
    expect(static_cast<bool>(party), "no party");
    const int64_t life = party->HP();
    field.until([&] { return beam && capsule->enabled(); }, 1.5f, "the laser's beam to come out");
    expect(beam->m_LaserSE, "the laser's beam is out without its loop sound");
    field.until([&] { return party->HP() < life; }, 1, "the laser to hurt the unit it points at");
    expect(beam && beam->m_Alive && beam->m_BulletWork.front().m_Angle == angle,
           "the laser turned from the heading it was fired along");
    expect(beam->m_TargetObj.get() == shooter.get(), "the laser did not find the enemy that fired it");
    const Vector3 shooterAt = shooter->transform().position();
    expect(flatDistance(shooterAt, at) > 0.5f && flatDistance(beam->transform().position(), shooterAt) < 1.5f,
           format("the laser does not ride on its shooter: the shooter went {0} and the laser stands {1} "
                  "from it",
                  flatDistance(shooterAt, at), flatDistance(beam->transform().position(), shooterAt)));
}

// `check laser-ends KIND`: the red laser's time runs out; it lets its loop sound go and is gone a
// moment later.
void laserEndsCheck(const Drive::BattleHost& host, const Words& words) {
    if (words.size() != 1) fail("check laser-ends KIND");
    const int kind = std::stoi(words[0]);
    Field field(host);
    const auto lasers = containersOf(kind, eCollisionLayer::ENEMY_LASER);
    expect(!lasers.empty(), format("no laser of kind {0} is out", kind));
    auto beam = lasers.front().as<Play::mbBulletBundle12>();
    expect(beam && beam->m_Alive, "the laser is not out");
    field.until([&] { return !beam || !beam->m_Alive; }, 4, "the laser's time to run out");
    expect(!beam || !beam->m_LaserSE, "the laser holds its loop sound after its time ran out");
    field.until([&] { return !beam; }, Play::mbBulletBundle12::FADE_TIME + 0.5f, "the spent laser to go");
}

// Bombs that burst: each flies a while and then, where it is, breaks into a ring of the child
// kind all round; the bomb itself fades soon after. The ring is left a few frames out for the
// picture.
void judgeSplit(Field& field, int kind, int childKind) {
    const auto bombs = containersOf(kind);
    field.step();
    expect(!liveOf(bombs).empty(), "the bombs have no live bullets");
    std::vector<Live> fresh;
    std::vector<Vector3> where;
    for (int f = 0; f < 180 && fresh.empty(); ++f) {
        where.clear();
        for (const Live& b : liveOf(bombs)) where.push_back(b.position);
        field.step();
        for (const Live& c : liveOf(containersOf(childKind)))
            if (c.work->m_Age < 0.05f) fresh.push_back(c);
    }
    expect(!fresh.empty(), "the bombs never burst");
    // Each new bullet leaves where a bomb was, and together they head all round it.
    std::vector<float> headings;
    for (const Live& c : fresh) {
        float nearest = 1e9f;
        for (const Vector3& w : where) nearest = std::min(nearest, flatDistance(c.position, w));
        expect(nearest < 0.6f, format("a bullet of the burst is {0} from every bomb", nearest));
        headings.push_back(std::atan2(c.velocity.z, c.velocity.x) * kRad2Deg);
    }
    std::sort(headings.begin(), headings.end());
    float gap = 360 + headings.front() - headings.back();
    for (size_t i = 1; i < headings.size(); ++i) gap = std::max(gap, headings[i] - headings[i - 1]);
    expect(headings.size() >= 8 && gap < 60,
           format("the burst is no ring: {0} bullets, {1} degrees its widest gap", headings.size(), gap));
    field.seconds(0.6f);
    expect(liveOf(bombs).empty(), "a bomb flies on after its burst");
}

// Crystals: bullets of the breakable layer, launched with more than one life, that the unit's shots
// chip (each hit flashes it) and at last shatter before their time is out, once the unit walks
// under them. The field is left with the volley in flight for the picture.
void judgeShatter(Field& field, int kind) {
    const Vector3 unitAt = Field::unit().value_or(Vector3());
    field.toward(Vector3(SHOOTER_AT.x, unitAt.y, unitAt.z));
    std::map<std::pair<const void*, size_t>, int> lowest;  // a crystal's lowest life seen above 0
    bool flashed = false, shattered = false;
    int launched = 0;
    field.until(
        [&] {
            for (auto& c : containersOf(kind, eCollisionLayer::BREAKABLE_BULLET)) {
                const size_t n =
                    std::min(static_cast<size_t>(std::max(c->m_EmitNum, 0)), c->m_BulletWork.size());
                for (size_t i = 0; i < n; ++i) {
                    const auto& w = c->m_BulletWork[i];
                    const auto* base = Play::BulletKit::BaseOf(w.m_BaseIdx);
                    launched = base ? base->m_Life : 0;
                    if (w.m_DamageCount > 0) flashed = true;
                    const auto key = std::make_pair(static_cast<const void*>(c.get()), i);
                    if (w.m_Life > 0) {
                        auto [at, made] = lowest.try_emplace(key, w.m_Life);
                        if (!made) at->second = std::min(at->second, w.m_Life);
                    } else if (auto seen = lowest.find(key);
                               seen != lowest.end() && seen->second < launched && w.m_Age < w.m_LifeTime) {
                        shattered = true;  // chipped by shots first, then ended early
                    }
                }
            }
            return flashed && shattered;
        },
        6, "the unit's shots to chip, flash and shatter a crystal");
    field.lift();
    expect(launched > 1, format("the crystals are launched with {0} life, so none can be chipped", launched));
}

// `check volley PATTERN KIND fall|spin|rocks|seek|beam|laser|split|shatter [CHILD_KIND|- [ENEMY_KIND]]`:
// the volley in flight, left on the field for a picture.
void volleyCheck(const Drive::BattleHost& host, const Words& words) {
    if (words.size() < 3)
        fail(
            "check volley PATTERN KIND fall|spin|rocks|seek|beam|laser|split|shatter [CHILD_KIND|- "
            "[ENEMY_KIND]]");
    const int pattern = std::stoi(words[0]), kind = std::stoi(words[1]);
    const std::string& how = words[2];
    Field field(host);
    const bool beam = how == "beam";
    const int enemyKind = words.size() > 4 ? std::stoi(words[4]) : 0;
    const eCollisionLayer on = beam || how == "laser" ? eCollisionLayer::ENEMY_LASER
                               : how == "shatter"     ? eCollisionLayer::BREAKABLE_BULLET
                                                      : eCollisionLayer::ENEMY_BULLET;
    auto shooter = fire(field, pattern, kind, on, enemyKind);
    if (how == "laser") {
        judgeLaser(field, kind, shooter);
    } else if (how == "split" && words.size() >= 4) {
        judgeSplit(field, kind, std::stoi(words[3]));
    } else if (how == "shatter") {
        judgeShatter(field, kind);
    } else if (how == "fall" || how == "spin") {
        judgeFall(field, kind, how == "spin");
    } else if (how == "rocks") {
        judgeRocks(field, kind);
    } else if (how == "seek" && words.size() == 4) {
        judgeSeek(field, kind, std::stoi(words[3]));
    } else if (beam && words.size() >= 4) {
        judgeBeam(field, kind, std::stoi(words[3]), shooter);
    } else {
        fail("no such volley judgement '{0}'", how);
    }
}

// `check volley-ends KIND`: the volley's bullets run out of time and its containers go with them.
void volleyEndsCheck(const Drive::BattleHost& host, const Words& words) {
    if (words.size() != 1) fail("check volley-ends KIND");
    const int kind = std::stoi(words[0]);
    Field field(host);
    field.until([&] { return containersOf(kind).empty(); }, 10,
                format("the volley of kind {0} to end", kind));
}

// The beam's shooter falls while the beam is out; the beam stops at once and fades where it stands,
// and it is gone when its shooter is.
template <class Beam>
void beamStops(Field& field, Ref<Beam> beam) {
    expect(beam && beam->m_Alive && beam->m_LaserControl, "the beam is not out, or has no laser look");
    auto shooter = beam->m_TargetObj;
    auto enemy = shooter ? shooter->template getComponentInChildren<Play::mbEnemyActionBase>(true)
                         : Ref<Play::mbEnemyActionBase>();
    expect(static_cast<bool>(enemy), "the beam has no enemy for its shooter");
    enemy->Kill();
    field.step(2);
    expect(!beam || (!beam->m_Alive && Play::BulletKit::EffectBool(*beam->m_LaserControl, "_laserStop")),
           "the beam went on after its shooter fell");
    field.until([&] { return !shooter; }, 10, "the fallen shooter to go");
    field.until([&] { return !beam; }, 2, "the stopped beam to go with its shooter");
}

// `check beam-stops KIND`: the beam (a spawning beam or a red laser) whose shooter falls stops.
void beamStopsCheck(const Drive::BattleHost& host, const Words& words) {
    if (words.size() != 1) fail("check beam-stops KIND");
    const int kind = std::stoi(words[0]);
    Field field(host);
    const auto beams = containersOf(kind, eCollisionLayer::ENEMY_LASER);
    expect(!beams.empty(), format("no beam of kind {0} is out", kind));
    if (auto laser = beams.front().as<Play::mbBulletBundle12>())
        beamStops(field, laser);
    else
        beamStops(field, beams.front().as<Play::mbBulletBundle14>());
}

// `check stage-volley BLOCK KIND`: the stage's own entry block of that name brings its enemy as
// the stage does in play, and the enemy fires its beam of the kind, left out for a picture.
void stageVolleyCheck(const Drive::BattleHost& host, const Words& words) {
    if (words.size() != 2) fail("check stage-volley BLOCK KIND");
    const int kind = std::stoi(words[1]);
    Field field(host);
    field.waitForPlay();
    field.quiet();
    field.seconds(1);
    auto script = field.stage()->getComponent<Play::mbStageEntry>();
    int block = -1;
    for (size_t b = 0; script && b < script->m_Data.size(); ++b)
        if (script->m_Data[b].m_Name == words[0]) block = static_cast<int>(b);
    if (block < 0) fail("the stage has no entry block '{0}'", words[0]);
    // As the stage's timeline brings it; the quieted script runs no routine of its own.
    script->EntryObjectNext(block, 0, false, nullptr);
    field.until([&] { return !containersOf(kind, eCollisionLayer::ENEMY_LASER).empty(); }, 10,
                format("the enemy of block '{0}' to fire a beam of kind {1}", words[0], kind));
    auto beam = containersOf(kind, eCollisionLayer::ENEMY_LASER).front().as<Play::mbBulletBundle14>();
    expect(static_cast<bool>(beam), format("the beam of kind {0} is not a spawning beam", kind));
    field.step(2);
    expect(beam && beam->m_Alive && beam->m_TargetObj, "the beam is not out on the enemy that fired it");
}

}  // namespace

void addVolleyChecks(Checks& checks) {
    checks["volley"] = volleyCheck;
    checks["volley-ends"] = volleyEndsCheck;
    checks["beam-stops"] = beamStopsCheck;
    checks["stage-volley"] = stageVolleyCheck;
    checks["laser-ends"] = laserEndsCheck;
}

}  // namespace Braxo::Sweep
