/*
 * Puts a layer of health in front of the chest behaviour of mbGimmickAction007 and shows a
 * reaction while it is being shot. Damage refills a short timer, and ShootAction runs it down and
 * passes each change to the animators.
 */
#include "battle/gimmicks/gimmick_action_024.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {
constexpr auto ACTION024_DAMAGE_SE = static_cast<Sys::eSeId>(6334);
constexpr auto ACTION024_DESTROY_SE = static_cast<Sys::eSeId>(6335);
}  // namespace

void mbGimmickAction024::SetParams(const std::vector<float>& vals) {
    m_Life = m_Health = toLong(Param(vals, 0, 1));
    // The first value is the health and the rest goes to the chest: {50, 3, 7} leaves {3, 7}. The
    // min keeps an empty record from stepping past its end.
    std::vector<float> chest(vals.begin() + std::min<size_t>(1, vals.size()), vals.end());
    mbGimmickAction007::SetParams(chest);
    for (auto& animRef : gameObject().getComponentsInChildren<Animator>()) {
        auto anim = animRef.get();
        if (!anim) continue;
        if (anim->gameObject().name() == "Chain_control") {
            anim->setTrigger("ChainOn");
        } else {
            anim->setBool("ChainAlive", true);
        }
    }
    startRoutine(ShootAction());
}

void mbGimmickAction024::Damage(int64_t val, int updown, bool critical, int playIdx, eAttackType attackType) {
    // Hits less than half a second apart keep the reaction running without a break.
    m_ShootTimer = SHOOT_WAIT;
    DamageSub(val, updown, critical, playIdx, attackType, ACTION024_DAMAGE_SE, ACTION024_DESTROY_SE);
}

Routine mbGimmickAction024::ShootAction() {
    while (true) {
        if (m_ShootTimer > 0) m_ShootTimer = std::max(0.0f, m_ShootTimer - gameTime().deltaTime());
        bool shooting = m_ShootTimer > 0;
        if (shooting != m_Shoot) {
            m_Shoot = shooting;
            // At zero health m_Shoot still changes, but the animators are left alone.
            if (m_Health > 0) {
                for (auto& anim : gameObject().getComponentsInChildren<Animator>()) {
                    if (auto a = anim.get()) a->setBool("Shoot", shooting);
                }
            }
        }
        co_await nextFrame();
    }
}

void mbGimmickAction024::describe(Type<mbGimmickAction024>& type) {
    type.field("m_ShootTimer", &mbGimmickAction024::m_ShootTimer);
    type.field("m_Shoot", &mbGimmickAction024::m_Shoot);
}

}  // namespace Braxo::Play
