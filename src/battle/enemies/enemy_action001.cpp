/*
 * Sends an enemy along a set angle, refreshing its velocity before navigation and the base update
 * in each frame.
 */
#include "battle/enemies/enemy_action001.h"

#include "battle/enemies/battle_time.h"

namespace Braxo::Play {

void mbEnemyAction001::SetParams(const std::vector<float>& vals) {
    m_Angle = paramAt(vals, 0);
    m_Speed = paramAt(vals, 1, 1);
    m_AttackTime = paramAt(vals, 2, 2);
    m_BulletPatternIndex = {static_cast<int>(paramAt(vals, 3, 1))};
    m_MoveMotion = static_cast<int>(paramAt(vals, 4));
    m_LookAtPlayer = paramAt(vals, 5) > 0;
}

void mbEnemyAction001::Extrude(Transform*) {}

void mbEnemyAction001::onStart() {
    BaseStart();
    SetMotion(m_MoveMotion);
    SetAngle();
}

void mbEnemyAction001::onUpdate() {
    RefreshVelocity();
    NaviUpdate(false);
    // Repeated after navigation so that the facing follows the current angle; without the flag
    // only onStart sets it here.
    if (m_LookAtPlayer) SetAngle();
    BaseUpdate();
}

}  // namespace Braxo::Play
