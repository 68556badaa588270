// The small enemies' walking patterns in the live battle: each is made by the spawn manager from a
// row of the stage's entry table with a parameter record of its own, walks as its pattern says,
// fires its bullet pattern once its attack time has run out, takes the party's shots, pays score and
// coins when beaten and goes; one that walks off the screen goes after a second without paying.
#include <algorithm>
#include <cmath>

#include "battle/collision/info.h"
#include "battle/effects/will_render.h"
#include "battle/enemies/enemy_action002.h"
#include "battle/enemies/enemy_action003.h"
#include "battle/enemies/enemy_action004.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/hud/ui_bar.h"
#include "battle/hud/ui_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/stage_entry.h"
#include "sweep_battle.h"

namespace Braxo::Sweep {

using Play::eCollisionLayer;
using Play::mbEnemyActionBase;

namespace {

constexpr int BULLET_PATTERN = 1;  // a merged launch pattern every stage's table holds
// Right of the unit's line of fire, on the floor at the height the stage script gives its enemies.
const Vector3 ENEMY_AT{7, Play::mbStageEntry::LINE_POS_Y2, 14};
constexpr float ATTACK_TIME = 1.5f;  // seconds after the first frame

// Angles are compared on the circle.
float angleGap(float a, float b) {
    float d = std::fmod(a - b, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// The parameter record of each pattern, with the attack time and bullet pattern above.
std::vector<float> record(int act) {
    const float p = BULLET_PATTERN, t = ATTACK_TIME;
    switch (act) {
        case 1:  // down the screen at 1.5
            return {0, 1.5f, t, p, 0, 0};
        case 2:  // straight for 1 s, then homing for 2 s at most 3 degrees a frame, speed 1.5
            return {0, 1, 0, 3, 2, 1.5f, t, p, 0, 0};
        case 3:  // 1 s at 1.5, a 1 s stop, then off toward the unit's side (270) up to 2 in 0.5 s
            return {1.5f, 0, 0, 1, 1, 270, 2, 0.5f, t, p, 0, 0};
        case 4:  // turn by -45 over 1 s from 0.5 s; speed 3 falls by 10 over 1 s from 1 s, rises by 2
                 // over 1 s from 1 s after that
            return {0, 0.5f, 1, 0, -45, 3, 1, 1, -10, 1, 1, 2, t, p, 0, 0};
    }
    fail("no record for pattern {0}", act);
}

struct Trace {
    std::vector<Vector3> position, expectedStep, velocity, at, unitAt;
    std::vector<float> angle, speed, time;
    std::vector<bool> paused;
    std::vector<int> bullets;
};

// Steps one frame and notes where the enemy went against where its velocity and the ground's
// drift should have taken it.
void traceFrame(Field& field, const Ref<mbEnemyActionBase>& handle, int row, Trace& trace) {
    Vector3 drift;
    if (auto* map = Play::mbMapEntry::Instance()) drift = -map->GetSpeed();
    Vector3 before = handle->transform().position();
    Vector3 velocity = handle->m_Velocity;
    field.step();
    if (!handle) return;
    mbEnemyActionBase& enemy = *handle;
    trace.at.push_back(enemy.transform().position());
    trace.unitAt.push_back(Field::unit().value_or(Vector3()));
    trace.position.push_back(enemy.transform().position() - before);
    const float dt = mbEnemyActionBase::BattleDeltaTime();
    trace.time.push_back((trace.time.empty() ? 0 : trace.time.back()) + dt);
    trace.expectedStep.push_back((velocity + drift) * dt);
    trace.velocity.push_back(velocity);
    trace.angle.push_back(enemy.m_Angle);
    trace.speed.push_back(enemy.m_Speed);
    if (auto* stopper = dynamic_cast<Play::mbEnemyAction003*>(&enemy))
        trace.paused.push_back(stopper->m_IsPause);
    trace.bullets.push_back(Field::liveBullets(eCollisionLayer::ENEMY_BULLET, row));
}

// The first traced frame at or after this much battle time from the enemy's first frame (the battle
// runs at half speed while no finger is on the field).
size_t frameAt(const Trace& t, float seconds) {
    for (size_t i = 0; i < t.time.size(); ++i)
        if (t.time[i] >= seconds - 1e-4f) return i;
    fail("the trace ends before {0} s", seconds);
}
float at(const Trace& t, const std::vector<float>& v, float seconds) {
    return v[frameAt(t, seconds)];
}

// What each pattern's record makes of its angle and speed over the first seconds.
void judgeWalk(int act, const Trace& t) {
    switch (act) {
        case 1:
            for (size_t i = 0; i < t.angle.size(); ++i)
                expect(t.angle[i] == 0 && t.speed[i] == 1.5f,
                       format("frame {0}: angle {1}, speed {2}", i, t.angle[i], t.speed[i]));
            break;
        case 2: {
            // Straight for the first second; then at most 3 degrees a frame toward the unit.
            expect(at(t, t.angle, 0.9f) == 0,
                   format("turned before its straight second ({0})", at(t, t.angle, 0.9f)));
            float first = at(t, t.angle, 1.0f), last = at(t, t.angle, 2.9f);
            for (size_t i = frameAt(t, 1.0f) + 1; i < frameAt(t, 3.0f); ++i)
                expect(std::fabs(angleGap(t.angle[i], t.angle[i - 1])) <= 3.001f,
                       format("frame {0}: turned {1} degrees in a frame", i,
                              angleGap(t.angle[i], t.angle[i - 1])));
            // By the end of the homing it heads for the unit, which it follows easily at 3 degrees a frame.
            const size_t end = frameAt(t, 2.9f);
            Vector3 gap = t.unitAt[end] - t.at[end];
            float toward = std::atan2(gap.z, gap.x) * 180 / 3.14159265f + 90;
            expect(std::fabs(angleGap(last, toward)) < 6,
                   format("homing went from {0} to {1}, not toward the unit at {2}", first, last, toward));
            // After the homing time the heading holds.
            expect(at(t, t.angle, 3.2f) == at(t, t.angle, 3.9f), "the heading changed after the homing time");
            break;
        }
        case 3: {
            expect(!t.paused.empty(), "no stop state");
            expect(!t.paused[frameAt(t, 0.9f)] && t.paused[frameAt(t, 1.2f)] && t.paused[frameAt(t, 1.9f)] &&
                       !t.paused[frameAt(t, 2.2f)],
                   "the stop does not hold from 1 s to 2 s");
            // Standing during the stop: it moves with the ground only.
            for (size_t i = frameAt(t, 1.25f); i < frameAt(t, 1.9f); ++i)
                expect(t.velocity[i] == Vector3(), format("frame {0}: walking during the stop", i));
            // The speed ramps up to exactly 2 in half a second and keeps it.
            expect(std::fabs(at(t, t.speed, 2.25f) - 1) < 0.1f,
                   format("mid-ramp speed {0}", at(t, t.speed, 2.25f)));
            expect(at(t, t.speed, 2.6f) == 2 && at(t, t.speed, 3.5f) == 2,
                   format("speed after the ramp {0}", at(t, t.speed, 2.6f)));
            expect(std::fabs(angleGap(at(t, t.angle, 3.5f), 270)) < 0.01f,
                   format("set off at {0} rather than 270", at(t, t.angle, 3.5f)));
            break;
        }
        case 4: {
            expect(at(t, t.angle, 0.45f) == 0, "turned before 0.5 s");
            expect(std::fabs(angleGap(at(t, t.angle, 1.0f), -22.5f)) < 1.0f,
                   format("half way through the turn at {0}", at(t, t.angle, 1.0f)));
            expect(std::fabs(angleGap(at(t, t.angle, 1.6f), -45)) < 0.01f,
                   format("turned to {0}", at(t, t.angle, 1.6f)));
            // Speed 3 falls by 10 over a second from 1 s: 0 from 1.3 s, held at 0 until 2 s.
            expect(std::fabs(at(t, t.speed, 1.15f) - 1.5f) < 0.2f,
                   format("speed {0} at 1.15 s", at(t, t.speed, 1.15f)));
            expect(at(t, t.speed, 1.4f) == 0 && at(t, t.speed, 2.9f) == 0, "the speed did not stay at 0");
            // The second change starts 1 s after the first ended and adds 2 over 1 s.
            expect(std::fabs(at(t, t.speed, 3.5f) - 1) < 0.1f,
                   format("speed {0} at 3.5 s", at(t, t.speed, 3.5f)));
            expect(at(t, t.speed, 4.1f) == 2,
                   format("speed {0} after the second change", at(t, t.speed, 4.1f)));
            break;
        }
    }
}

// `check enemy ACT`: one enemy of the stage's first enemy row with pattern ACT, from its first
// frame to its removal.
void enemyCheck(const Drive::BattleHost& host, const Words& words) {
    if (words.size() != 1) fail("check enemy ACT");
    const int act = std::stoi(words[0]);
    Field field(host);
    field.waitForPlay();
    field.quiet();
    field.seconds(2);
    const int row = field.row(static_cast<int>(Play::mbEntryTable::eCategory::Enemy));
    // The last enemy's bullets fly out first.
    field.until([&] { return Field::liveBullets(eCollisionLayer::ENEMY_BULLET, row) == 0; }, 15,
                "the bullets in flight to go");

    auto& man = field.entryMan();
    Ref<GameObject> object = man.EntryEnemy(act, row, ENEMY_AT, Quaternion::identity(), field.stage(),
                                            record(act), Play::mbEntryMan::eBorder::NONE, 0, false, -1, 0);
    expect(static_cast<bool>(object), "the spawn manager made no enemy");
    Ref<mbEnemyActionBase> enemy = object->getComponent<mbEnemyActionBase>();
    expect(enemy && enemy->type().name() == format("Braxo.Play.mbEnemyAction{0:D3}", act),
           "the enemy does not carry its pattern");
    expect(enemy->m_BulletPatternIndex == std::vector<int32_t>{BULLET_PATTERN} &&
               enemy->m_AttackTime == ATTACK_TIME,
           "the record's attack time and bullet pattern were not taken");

    // Walking: 4.5 s of frames, aside from the unit's line of fire.
    Trace trace;
    for (int f = 0; f < 1200 && (trace.time.empty() || trace.time.back() < 4.5f); ++f) {
        traceFrame(field, enemy, row, trace);
        if (!enemy) fail("the enemy went after {0} frames, before it was beaten", f);
    }
    // Every frame's step is its velocity and the ground's drift over the frame's battle time.
    for (size_t i = 1; i < trace.position.size(); ++i) {
        Vector3 off = trace.position[i] - trace.expectedStep[i];
        off.y = 0;  // the floor's height is the navigation's
        expect(off.magnitude() < 1e-3f,
               format("frame {0}: moved {1}, {2} rather than {3}, {4}", i, trace.position[i].x,
                      trace.position[i].z, trace.expectedStep[i].x, trace.expectedStep[i].z));
    }
    judgeWalk(act, trace);
    // Its bullet pattern starts when the attack time has run out, not before.
    const size_t due = frameAt(trace, ATTACK_TIME);
    expect(trace.bullets[due - 2] == 0,
           format("it fired before its attack time ({0} bullets)", trace.bullets[due - 2]));
    int most = 0;
    for (size_t i = due; i < trace.bullets.size(); ++i) most = std::max(most, trace.bullets[i]);
    expect(most > 0, "it never fired");

    // A second one of the pattern comes down the unit's line of fire: the party's shots take it down.
    destroy(object);
    field.step();
    object = man.EntryEnemy(act, row, inFire(), Quaternion::identity(), field.stage(), record(act),
                            Play::mbEntryMan::eBorder::NONE, 0, false, -1, 0);
    expect(static_cast<bool>(object), "the spawn manager made no second enemy");
    enemy = object->getComponent<mbEnemyActionBase>();
    const int64_t score = Play::mbUIMan::m_ScoreNum;
    const int items = Field::liveBullets(eCollisionLayer::ITEM);
    const int64_t life = enemy->m_Life, worth = enemy->m_Score;
    bool flashed = false, barred = false, survivedHit = false;
    for (int f = 0; f < 60 * 20 && enemy && enemy->m_Health > 0; ++f) {
        field.step();
        if (!enemy) break;
        survivedHit = survivedHit || (enemy->m_Health > 0 && enemy->m_Health < life);
        barred = barred || enemy->m_HPBar;
        for (auto& r : object->getComponentsInChildren<Component>())
            if (r->type().name() == "Braxo.Play.mbFlashColor") flashed = true;
    }
    expect(enemy != nullptr, "the enemy went before it was beaten");
    expect(enemy->m_Health == 0,
           format("the party's shots did not beat it (health {0} of {1})", enemy->m_Health, life));
    expect(flashed || !survivedHit, "a hit that left it standing showed no damage flash");
    expect(barred || !survivedHit, "a hit that left it standing gave it no HP bar");
    // Its rewards: the score rises by its worth times the element's factor at least, coins fly.
    field.step(2);
    const int64_t gained = Play::mbUIMan::m_ScoreNum - score;
    expect(gained >= worth / 2, format("the score rose by {0} for an enemy worth {1}", gained, worth));
    expect(Field::liveBullets(eCollisionLayer::ITEM) > items, "no coins came of it");
    // The death plays out and the enemy goes.
    field.until([&] { return !object; }, 10, "the beaten enemy to go");
    field.step(30);
}

// `check enemy-leaves`: an enemy walking up and off the screen goes one second after it has left,
// and pays nothing.
void leavesCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    field.waitForPlay();
    field.quiet();
    field.seconds(1);
    const int row = field.row(static_cast<int>(Play::mbEntryTable::eCategory::Enemy));
    Ref<GameObject> object =
        field.entryMan().EntryEnemy(1, row, {8, 0, 20}, Quaternion::identity(), field.stage(),
                                    {180, 6, 60, -1, 0, 0}, Play::mbEntryMan::eBorder::NONE, 0, false, -1, 0);
    expect(static_cast<bool>(object), "the spawn manager made no enemy");
    Ref<mbEnemyActionBase> enemy = object->getComponent<mbEnemyActionBase>();
    const int64_t score = Play::mbUIMan::m_ScoreNum;
    float offTime = 0;
    for (int f = 0; f < 600 && object; ++f) {
        field.step();
        if (object && !enemy->WillRender() && enemy->m_WillRender && enemy->m_WillRender->m_EnterScreen)
            offTime += mbEnemyActionBase::BattleDeltaTime();
    }
    expect(!object, "the enemy stayed off the screen for 10 s");
    expect(std::fabs(offTime - 1) < 0.05f, format("it went after {0} s off the screen", offTime));
    expect(Play::mbUIMan::m_ScoreNum == score, "leaving the screen paid a score");
}

}  // namespace

void addEnemyChecks(Checks& checks) {
    checks["enemy"] = enemyCheck;
    checks["enemy-leaves"] = leavesCheck;
}

}  // namespace Braxo::Sweep
