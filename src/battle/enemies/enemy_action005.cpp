/*
 * Moves the enemy between random screen positions from a single routine, which alternates travel,
 * attack and rest until the moves are used up. Targets are chosen in viewport space and projected
 * onto the ground plane at y 0. The routine sets the position itself instead of going through the
 * floor navigation, while onUpdate adds only facing and the shared base step.
 */
#include "battle/enemies/enemy_action005.h"

#include "battle/enemies/battle_time.h"
#include "battle/runtime/map_entry.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

void mbEnemyAction005::SetParams(const std::vector<float>& vals) {
    m_WaitAfterAttack = paramAt(vals, 0);
    // The small minimum keeps every hop progressing, because the travel loop ends by arrival and
    // has no time limit.
    m_Speed = std::max(paramAt(vals, 1), 0.01f);
    m_BulletPatternIndex = {static_cast<int>(paramAt(vals, 2, -1))};
    // Fractions are dropped and negatives become 0: 2.9 gives 2 hops.
    m_MoveNum = std::max(0.0f, std::trunc(paramAt(vals, 3)));
    m_LookAtPlayer = paramAt(vals, 4) > 0;
    m_AttackTime = -1;
}

void mbEnemyAction005::onStart() {
    BaseStart();
    SetMotion(m_MoveMotion);
    SetAngle();
    startRoutine(AttackAction());
}

void mbEnemyAction005::onUpdate() {
    if (m_LookAtPlayer) SetAngle();
    BaseUpdate();
}

Routine mbEnemyAction005::AttackAction() {
    auto camera = m_c1 ? m_c1 : Ref<Camera>(Camera::main());
    const Vector3 eye = camera ? camera->transform().position() : Vector3();
    Random& random = Engine::current().random();
    // Pass 0 attacks from the starting place without a hop, so m_MoveNum of 3 gives four attack
    // passes.
    for (int i = 0; i <= static_cast<int>(m_MoveNum); ++i) {
        if (i >= 1 && camera) {
            SetMotion(2);
            const Vector3 vp = camera->worldToViewportPoint(transform().position());
            // An enemy on the left half gets the step added, which pushes the target to the right:
            // from x 0.3 the range 0.2 to 0.5 becomes 0.5 to 0.8. The vertical axis works the same
            // way.
            const float tx = random.range(X_MIN, X_MAX) + (vp.x < 0.5f ? X_STEP : 0);
            const float ty = random.range(Y_MIN, Y_MAX) + (vp.y < 0.5f ? Y_STEP : 0);
            for (;;) {
                if (m_Health < 1 || !camera) break;
                const Vector3 w = camera->viewportToWorldPoint({tx, ty, camera->farClip()});
                const float height = eye.y - w.y;
                // Cuts the ray from the eye through the far-plane point at y 0. With the eye at
                // height 20 and w at -80, height is 100 and the factor 0.2, so y comes to 20 - 100
                // * 0.2 = 0. A level ray has no such cut and uses w itself.
                const Vector3 target = height != 0 ? eye + (w - eye) * (eye.y / height) : w;
                Vector3 move = target - transform().position();
                const float distance = move.magnitude();
                // Arrival within 0.1 also keeps distance away from zero in the divisions below.
                if (distance < 0.1f) break;
                // The step never passes the target, so a fast mimic lands instead of circling it.
                const float step = std::min(m_Speed * battleDeltaTime(), distance);
                m_Velocity = move * (m_Speed / distance);
                transform().setPosition(transform().position() + move * (step / distance));
                co_await nextFrame();
            }
        }
        if (m_Health > 0 && !m_BulletPatternIndex.empty()) {
            SetMotion(4);
            for (size_t k = 0; k < m_BulletPatternIndex.size(); ++k)
                startRoutine(LaunchAction(static_cast<int>(k)));
        }
        SetMotion(1);
        for (float t = m_WaitAfterAttack; t > 0;) {
            const float dt = battleDeltaTime();
            if (auto* map = m_MapEntry ? m_MapEntry.get() : mbMapEntry::Instance()) {
                // While resting the enemy is carried along with the scrolling map.
                m_Velocity = map->GetSpeed() * -1.0f;
                transform().setPosition(transform().position() + m_Velocity * dt);
            }
            t -= dt;
            co_await nextFrame();
        }
    }
    SetMotion(5);
    destroy(object(), 4);
}

}  // namespace Braxo::Play
