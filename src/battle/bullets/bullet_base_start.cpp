/*
 * Works out a container's derived values at its start and fetches the slow-field factor later,
 * from a routine.
 */
#include <algorithm>
#include <cmath>

#include "battle/bullets/bullet_base.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"

namespace Braxo::Play {

void mbBulletBase::StartBase() {
    if (m_BlinkTime > 0) m_RBlinkTime = 1 / m_BlinkTime;
    // A circle 3 from the origin with radius 2 gives 5; no circles give 0.
    m_CollisionRadius = 0;
    for (const auto& circle : m_Colliders)
        m_CollisionRadius = std::max(m_CollisionRadius, circle.m_Pos.magnitude() + circle.m_Radius);
    startRoutine(WaitSlowFieldSpeed());
}

Routine mbBulletBase::WaitSlowFieldSpeed() {
    do {
        co_await nextFrame();
    } while (!mbPlayerMan::Instance());
    // A factor of 0 is skipped, since its reciprocal is taken below.
    if (auto gimmick = mbPlayerMan::Instance()->gimmick(); gimmick && gimmick->SLOW_FIELD_SPEED != 0) {
        SLOW_FIELD_SPEED = gimmick->SLOW_FIELD_SPEED;
        SLOW_FIELD_RSPEED = 1 / SLOW_FIELD_SPEED;
    }
}

}  // namespace Braxo::Play
