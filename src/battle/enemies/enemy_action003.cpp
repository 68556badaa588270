/*
 * Walks an enemy, halts it to face the player, then sends it off again with rising speed. The
 * routine drives these stages and sets m_IsPause, which onUpdate reads to choose how navigation
 * runs.
 */
#include "battle/enemies/enemy_action003.h"

#include "battle/enemies/battle_time.h"

namespace Braxo::Play {

void mbEnemyAction003::SetParams(const std::vector<float>& vals) {
    m_Speed = paramAt(vals, 0, 1);
    m_Angle = paramAt(vals, 1);
    m_Criteria = static_cast<int>(paramAt(vals, 2));
    m_StopTime = paramAt(vals, 3, 0.5f);
    m_PauseTime = paramAt(vals, 4, 1);
    m_ResumeAngle = paramAt(vals, 5);
    m_ResumeSpeed = paramAt(vals, 6, 1);
    m_ResumeTime = paramAt(vals, 7, 0.5f);
    m_AttackTime = paramAt(vals, 8, 1);
    m_BulletPatternIndex = {static_cast<int>(paramAt(vals, 9, -1))};
    m_MoveMotion = static_cast<int>(paramAt(vals, 10));
    m_StopMotion = static_cast<int>(paramAt(vals, 11));
}

void mbEnemyAction003::onStart() {
    BaseStart();
    SetAngle();
    startRoutine(MoveAction());
}

void mbEnemyAction003::onUpdate() {
    NaviUpdate(m_IsPause && m_Criteria == 1);
    BaseUpdate();
}

Routine mbEnemyAction003::MoveAction() {
    if (m_StopTime > 0) {
        SetMotion(m_MoveMotion);
        for (float t = m_StopTime; t > 0; t -= battleDeltaTime()) {
            RefreshVelocity();
            co_await nextFrame();
        }
        if (m_Health > 0 && m_StopMotion != m_MoveMotion) SetMotion(m_StopMotion);
    } else if (m_Health > 0) {
        SetMotion(m_StopMotion);
    }
    m_IsPause = true;
    m_Velocity = Vector3();
    for (float t = m_PauseTime; t > 0; t -= battleDeltaTime()) {
        if (!battleTimeStopped()) {
            AimToPlayer(m_Angle, TURNING_MAX_ANGLE1);
            SetAngle();
        }
        co_await nextFrame();
    }
    m_IsPause = false;
    // The motion is set again only if the pause had changed it.
    if (m_Health > 0 && m_StopMotion != m_MoveMotion) SetMotion(m_MoveMotion);
    auto turn = [this] {
        // Once navigation is done, the angle is left as it stands.
        if (!m_NaviDone) AimAngle(m_Angle, m_ResumeAngle, TURNING_MAX_ANGLE2);
        SetAngle();
    };
    if (m_ResumeTime > 0) {
        for (float t = m_ResumeTime; t > 0;) {
            turn();
            t -= battleDeltaTime();
            // Speed rises in a line: 0.2 seconds into a time of 0.5 gives 0.4 of m_ResumeSpeed.
            // The last frame can push t below 0, and the clamp then holds the ratio at 1. The test
            // above keeps the divisor from being 0.
            m_Speed = m_ResumeSpeed * std::clamp((m_ResumeTime - t) / m_ResumeTime, 0.0f, 1.0f);
            RefreshVelocity();
            co_await nextFrame();
        }
    }
    for (;;) {
        turn();
        RefreshVelocity();
        co_await nextFrame();
    }
}

}  // namespace Braxo::Play
