/*
 * Moves an enemy in three stages run by one routine: straight ahead, homing on the player, then
 * straight on for good. The routine sets angle, velocity and motion, while onUpdate runs
 * navigation and the base update beside it.
 */
#include "battle/enemies/enemy_action002.h"

#include "battle/enemies/battle_time.h"

namespace Braxo::Play {

void mbEnemyAction002::SetParams(const std::vector<float>& vals) {
    m_Angle = paramAt(vals, 0);
    m_TurningStart = paramAt(vals, 1, 2);
    m_TurningRate = paramAt(vals, 2);
    m_TurningMaxAngle = paramAt(vals, 3, 1);
    m_TurningTime = paramAt(vals, 4);
    m_Speed = paramAt(vals, 5, 1);
    m_AttackTime = paramAt(vals, 6, 2);
    m_BulletPatternIndex = {static_cast<int>(paramAt(vals, 7, -1))};
    m_MoveMotion = static_cast<int>(paramAt(vals, 8));
    m_MoveMotion2 = static_cast<int>(paramAt(vals, 9));
}

void mbEnemyAction002::onStart() {
    BaseStart();
    SetAngle();
    startRoutine(MoveAction());
}

void mbEnemyAction002::onUpdate() {
    NaviUpdate(false);
    BaseUpdate();
}

Routine mbEnemyAction002::MoveAction() {
    // With no straight stage, the second motion starts at once.
    if (m_TurningStart > 0) {
        SetMotion(m_MoveMotion);
        for (float t = m_TurningStart; t > 0; t -= battleDeltaTime()) {
            RefreshVelocity();
            if (m_Health != 0 && m_WaitStart <= 0) SetAngle();
            co_await nextFrame();
        }
        if (m_Health > 0 && m_MoveMotion2 != m_MoveMotion) SetMotion(m_MoveMotion2);
    } else if (m_Health > 0) {
        SetMotion(m_MoveMotion2);
    }
    auto aimStep = [this] {
        if (m_Health == 0 || m_WaitStart > 0 || battleTimeStopped()) {
            m_Velocity = Vector3();
            return;
        }
        // Aiming waits while navigation is turning the enemy, as both steer it.
        if (m_NaviRotDirection == 0 && m_NaviRotWait == 0) AimToPlayer(m_Angle, m_TurningMaxAngle);
        m_Velocity = GetVelocity(m_Angle, m_Speed);
        SetAngle();
    };
    float homing = m_TurningTime;
    while (homing > 0) {
        aimStep();
        if (m_TurningRate > 0) {
            // Between aims the angle holds, yet both timers run: a rate of 0.5 over a time of 2
            // aims about four times. A rate of 0 aims in each frame.
            for (float wait = m_TurningRate; wait > 0 && homing > 0;) {
                const float dt = battleDeltaTime();
                wait -= dt;
                homing -= dt;
                if (m_Health == 0 || m_WaitStart > 0) m_Velocity = Vector3();
                co_await nextFrame();
            }
        } else {
            homing -= battleDeltaTime();
            co_await nextFrame();
        }
    }
    if (m_Health > 0 && m_MoveMotion != m_MoveMotion2) SetMotion(m_MoveMotion);
    // Homing is over, so the enemy keeps the last angle it had.
    for (;;) {
        RefreshVelocity();
        SetAngle();
        co_await nextFrame();
    }
}

}  // namespace Braxo::Play
