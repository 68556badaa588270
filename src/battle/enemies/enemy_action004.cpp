/*
 * Steers a walker with two routines that run side by side: one turns the heading after a delay,
 * the other runs two speed ramps in sequence. They meet in m_Angle and m_Speed, from which the
 * speed routine rebuilds facing and velocity each frame. onUpdate then moves the enemy by that
 * velocity before the base step handles attack and removal. SetParams has to run before onStart,
 * since both routines read their timings from the fields.
 */
#include "battle/enemies/enemy_action004.h"

#include "battle/enemies/battle_time.h"

namespace Braxo::Play {

void mbEnemyAction004::SetParams(const std::vector<float>& vals) {
    m_Angle = paramAt(vals, 0);
    m_TurnStartTime = paramAt(vals, 1, 0.5f);
    m_TurnTime = paramAt(vals, 2, 2);
    m_AimToPlayer = paramAt(vals, 3) > 0;
    m_TurnAngle = paramAt(vals, 4);
    m_Speed = paramAt(vals, 5, 1);
    // Ramp 0 reads values 6 to 8 and ramp 1 reads 9 to 11, each as start delay, duration and speed
    // change.
    for (size_t k = 0; k < 2; ++k) {
        m_AcceleStartTime[k] = paramAt(vals, 6 + 3 * k, 1);
        m_AcceleTime[k] = paramAt(vals, 7 + 3 * k, 1);
        m_AcceleVal[k] = paramAt(vals, 8 + 3 * k, -10);
    }
    m_AttackTime = paramAt(vals, 12, 1);
    m_BulletPatternIndex = {static_cast<int>(paramAt(vals, 13, -1))};
    m_MoveMotion = static_cast<int>(paramAt(vals, 14));
    m_LookAtPlayer = paramAt(vals, 15) > 0;
}

void mbEnemyAction004::Idle() {
    SetAngle();
    RefreshVelocity();
}

void mbEnemyAction004::onStart() {
    BaseStart();
    SetMotion(m_MoveMotion);
    SetAngle();
    startRoutine(RotateAction());
    startRoutine(AcceleAction());
}

void mbEnemyAction004::onUpdate() {
    NaviUpdate(false);
    BaseUpdate();
}

Routine mbEnemyAction004::RotateAction() {
    m_RotateDone = false;
    for (float t = m_TurnStartTime; t > 0; t -= battleDeltaTime()) co_await nextFrame();
    // Taken after the delay, so turns made by obstacle avoidance in the meantime become the base
    // of the timed turn.
    const float a0 = m_Angle;
    if (m_TurnTime > 0) {
        for (float t = m_TurnTime; t > 0;) {
            t -= battleDeltaTime();
            // During a time stop the heading holds, also while turning toward the unit.
            if (!m_NaviDone && !battleTimeStopped()) {
                if (!m_AimToPlayer) {
                    m_Angle = a0 + std::clamp((m_TurnTime - t) / m_TurnTime, 0.0f, 1.0f) * m_TurnAngle;
                } else {
                    // Here m_TurnAngle is the largest step in degrees per frame, not the total
                    // turn.
                    AimToPlayer(m_Angle, m_TurnAngle);
                }
            }
            co_await nextFrame();
        }
    }
    m_RotateDone = true;
}

Routine mbEnemyAction004::AcceleAction() {
    for (size_t k = 0; k < 2; ++k) {
        for (float t = m_AcceleStartTime[k]; t > 0; t -= battleDeltaTime()) {
            Idle();
            co_await nextFrame();
        }
        // A ramp without duration is skipped whole, which also keeps the division below away from
        // zero.
        if (m_AcceleTime[k] <= 0) continue;
        // The second ramp starts from the speed the first one left. With speed 1 and a change of
        // -10 over 1 second, s2 is -9 and the floor of 0 is reached after a tenth of the time.
        const float s1 = m_Speed, s2 = s1 + m_AcceleVal[k];
        for (float t = m_AcceleTime[k]; t > 0;) {
            t -= battleDeltaTime();
            m_Speed = std::max(
                0.0f, s1 + (s2 - s1) * std::clamp((m_AcceleTime[k] - t) / m_AcceleTime[k], 0.0f, 1.0f));
            SetAngle();
            RefreshVelocity();
            co_await nextFrame();
        }
    }
    // Runs on after the ramps so that later heading changes still reach the velocity.
    for (;;) {
        Idle();
        co_await nextFrame();
    }
}

}  // namespace Braxo::Play
