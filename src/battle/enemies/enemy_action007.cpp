/*
 * Chases the unit, holds it for a while and then removes itself. One routine, started from
 * SetParams, goes through approach, hold and exit, while onUpdate integrates the velocity it sets.
 * The party's StalkerBusy flag is shared by all stalkers: it halts their movement and switches
 * positioning to onLateUpdate. A party effect that invalidates stalkers can end either the
 * approach or the hold early.
 */
#include "battle/enemies/enemy_action007.h"

#include "battle/bullets/bullet_man.h"
#include "battle/enemies/battle_time.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "core/sound/se.h"

namespace Braxo::Play {

namespace {

bool stalkerInvalid() {
    auto party = mbPlayerMan::Instance();
    return party && party->HaveSpecialSpec(GM::eSpecialSpec::StalkerInvalid, -1);
}

Vector3 unitPosition() {
    auto* bullets = mbBulletMan::Instance();
    return bullets ? bullets->m_PlayerPos : Vector3();
}

// Height is ignored: points (0, 5, 0) and (3, 0, 4) are 5 apart.
float enemyFloorDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

void mbEnemyAction007::SetParams(const std::vector<float>& vals) {
    m_Speed = paramAt(vals, 0, 1);
    m_TurningMaxAngle = paramAt(vals, 1, 5);
    // Each call starts another chase routine, so this must run once per enemy.
    startRoutine(MoveAction());
}

void mbEnemyAction007::onStart() {
    BaseStart();
}

// Does not call BaseUpdate, so the base's attack timer, appear delay and off-screen removal do not
// run for this enemy.
void mbEnemyAction007::onUpdate() {
    auto party = mbPlayerMan::Instance();
    if (party && party->StalkerBusy) return;
    transform().setPosition(transform().position() + m_Velocity * battleDeltaTime());
}

void mbEnemyAction007::onLateUpdate() {
    auto party = mbPlayerMan::Instance();
    if (party && party->StalkerBusy) transform().setPosition(unitPosition() + m_StalkerOffset);
}

// A stalker destroyed while it holds the unit lets go, so the unit and later stalkers are not left held.
void mbEnemyAction007::onDestroy() {
    // Only the stalker that set the shared flag clears it; one destroyed during its approach must
    // leave another's hold alone.
    if (m_Holding)
        if (auto party = mbPlayerMan::Instance()) party->StalkerBusy = false;
    m_Holding = false;
    mbEnemyActionBase::onDestroy();
}

Routine mbEnemyAction007::MoveAction() {
    bool invalid = false;
    auto outside = [this] {
        const Vector3 p = transform().position();
        return p.x < CENTER_X_MIN || p.x > CENTER_X_MAX || p.z < CENTER_Z_MIN || p.z > CENTER_Z_MAX;
    };
    // Inside the centre area the heading is left alone and the enemy keeps its last velocity. Once
    // outside, it steers toward the unit for up to one second of battle time at a stretch, then
    // the outer loop checks the area again.
    for (;;) {
        if (invalid || enemyFloorDistance(unitPosition(), transform().position()) < HIT_RADIUS) break;
        if (stalkerInvalid()) {
            invalid = true;
            break;
        }
        co_await nextFrame();
        if (!outside()) continue;
        for (float t = 1; t > 0;) {
            t -= battleDeltaTime();
            // Turns m_Angle by at most m_TurningMaxAngle degrees per frame and returns the full
            // angle to the unit, which the test below compares with the new heading.
            const float a = AimToPlayer(m_Angle, m_TurningMaxAngle);
            m_Velocity = GetVelocity(m_Angle, m_Speed);
            if (std::abs(a - m_Angle) < 0.5f ||
                enemyFloorDistance(unitPosition(), transform().position()) < HIT_RADIUS)
                break;
            if (stalkerInvalid()) {
                invalid = true;
                break;
            }
            co_await nextFrame();
        }
    }
    m_Velocity = Vector3();
    if (!invalid) {
        auto party = mbPlayerMan::Instance();
        if (party) party->StalkerBusy = true;
        // Records ownership of the hold, so that onDestroy can release the flag if the object goes
        // away before the loop ends.
        m_Holding = true;
        FireTrigger("ActionA");
        Sys::cSe::PlayOneShot(Sys::eSeId::MAP_PUB_stalker_hold);
        float hold = GimmickTable().STALKER_STOP_TIME;
        m_StalkerOffset = transform().position() - unitPosition();
        while (hold > 0) {
            // Halving each frame pulls the stalker onto the unit: a gap of 0.8 becomes 0.4, then
            // 0.2. onLateUpdate applies the result.
            m_StalkerOffset = m_StalkerOffset * 0.5f;
            hold -= battleDeltaTime();
            if (stalkerInvalid()) break;
            co_await nextFrame();
        }
        // Reached both when the time runs out and when the hold is invalidated, so either way the
        // unit is let go before the death sequence.
        if (party) party->StalkerBusy = false;
        m_Holding = false;
    }
    m_Health = 0;
    FireTrigger("Dead");
    destroy(object(), DEAD_WAIT);
}

}  // namespace Braxo::Play
