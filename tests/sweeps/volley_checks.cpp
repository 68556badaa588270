// The enemy volleys whose bullets move by containers of their own: a standing enemy fires one
// pattern of the stage's table, and the check follows what the volley's containers do with their
// bullets. Falling bullets gather speed down the field and keep to the middle band; seeking ones
// turn toward the unit and break into a child volley; rocks tumble down as objects of their own.
#include <algorithm>
#include <cmath>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_movers.h"
#include "battle/bullets/simple_bullets.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/stage_entry.h"
#include "sweep_battle.h"

namespace Braxo::Sweep {

using Play::eCollisionLayer;

namespace {

// Up the field inside the middle band, clear of the unit's line of fire, where a volley has room
// to fall.
const Vector3 SHOOTER_AT{4.5f, Play::mbStageEntry::LINE_POS_Y2, 14};
constexpr float ATTACK_TIME = 0.5f;
constexpr float BAND = 5;  // the falling containers' side walls, as their bullets see them

// The containers of the volley's kind under the enemy-bullet layer.
std::vector<Ref<Play::mbBulletBase>> containersOf(int kind) {
    std::vector<Ref<Play::mbBulletBase>> found;
    if (auto layer = Field::layer(eCollisionLayer::ENEMY_BULLET))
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

// A standing enemy of the stage's first enemy row that fires `pattern` once its attack time is out;
// returns when the first container of `kind` stands on the field.
void fire(Field& field, int pattern, int kind) {
    field.waitForPlay();
    field.quiet();
    field.seconds(1);
    const int row = field.row(static_cast<int>(Play::mbEntryTable::eCategory::Enemy));
    auto object = field.entryMan().EntryEnemy(1, row, SHOOTER_AT, Quaternion::identity(), field.stage(),
                                              {0, 0, ATTACK_TIME, static_cast<float>(pattern), 0, 0},
                                              Play::mbEntryMan::eBorder::NONE, 0, false, -1, 0);
    expect(static_cast<bool>(object), "the spawn manager made no enemy");
    field.until([&] { return !containersOf(kind).empty(); }, 6,
                format("a container of kind {0} from pattern {1}", kind, pattern));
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
}

// `check volley PATTERN KIND fall|spin|rocks|seek [CHILD_KIND]`: the volley in flight, left on the
// field for a picture.
void volleyCheck(const Drive::BattleHost& host, const Words& words) {
    if (words.size() < 3) fail("check volley PATTERN KIND fall|spin|rocks|seek [CHILD_KIND]");
    const int pattern = std::stoi(words[0]), kind = std::stoi(words[1]);
    const std::string& how = words[2];
    Field field(host);
    fire(field, pattern, kind);
    if (how == "fall" || how == "spin") {
        judgeFall(field, kind, how == "spin");
    } else if (how == "rocks") {
        judgeRocks(field, kind);
    } else if (how == "seek" && words.size() == 4) {
        judgeSeek(field, kind, std::stoi(words[3]));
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

}  // namespace

void addVolleyChecks(Checks& checks) {
    checks["volley"] = volleyCheck;
    checks["volley-ends"] = volleyEndsCheck;
}

}  // namespace Braxo::Sweep
