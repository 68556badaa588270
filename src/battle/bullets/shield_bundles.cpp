// The two shield containers of action skills and their "shield" collision objects.
#include "battle/bullets/shield_bundles.h"

#include <algorithm>

#include "battle/bullets/bullet_kit.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using namespace BulletKit;

namespace {

// Gives 0 when there is no unit data or the list is too short, so a caller that divides by a
// parameter has to put its own lower limit on it.
float shieldActionParam(size_t k) {
    auto player = mbPlayerMan::Instance();
    if (!player || !player->Param()) return 0;
    const auto& p = player->Param()->actionParam;
    return k < p.size() ? p[k] : 0;
}

Vector3 shieldUnitPos() {
    auto* man = mbBulletMan::Instance();
    return man ? man->m_PlayerPos : Vector3();
}

// The "shield" object that stops enemy bullets where the shield particle is.
Ref<GameObject> makeShield(float radius) {
    auto* man = mbBulletMan::Instance();
    const size_t layer = static_cast<size_t>(eCollisionLayer::PLAYER_SHIELD);
    // Without the manager or its layer object the shield is still made, just with no parent.
    Transform* parent = man && layer < man->m_LayersObj.size() && man->m_LayersObj[layer]
                            ? &man->m_LayersObj[layer]->transform()
                            : nullptr;
    auto shield = GameObject::create("shield", parent);
    shield->transform().setPosition(shieldUnitPos());
    shield->addComponent<mbInfo>()->m_CollisionLayer = eCollisionLayer::PLAYER_SHIELD;
    shield->addComponent<SphereCollider>()->setRadius(radius);
    return shield;
}

// Stops the collisions only; the object itself stays until the container destroys it.
void shieldOff(const Ref<GameObject>& shield) {
    if (!shield) return;
    if (auto collider = shield->getComponent<SphereCollider>()) collider->setEnabled(false);
}

}  // namespace

void mbBulletBundle16::describe(Type<mbBulletBundle16>&) {}
void mbBulletBundle17::describe(Type<mbBulletBundle17>&) {}

void mbBulletBundle16::onStart() {
    startRoutine(InitAction());
    StartBase();
}

Routine mbBulletBundle16::InitAction() {
    while (m_EmitNum == 0) co_await nextFrame();
    // For a parameter of 3 the collider radius is 1.5, half of the particle size 3 set below, so
    // the sphere matches the particle's width.
    m_ShieldObj = makeShield(shieldActionParam(1) * SHIELD_RADIUS_SCALE);
    if (auto system = gameObject().getComponentInChildren<ParticleSystem>(true)) {
        for (const auto& each : gameObject().getComponentsInChildren<ParticleSystem>(true))
            each->main().startSize = shieldActionParam(1);
        Bind(*this, system);
    }
    // The values below are set after this flag, yet onUpdate cannot see them half filled, because
    // the routine does not suspend before the last one. Keep any co_await out of this stretch.
    m_Initilized = true;
    baseScale = shieldActionParam(1);
    timeAcc = shieldActionParam(2);
    endSpeed = shieldActionParam(3);
    // onUpdate divides by accelTime, so it must not be zero.
    accelTime = std::max(shieldActionParam(4), 0.05f);
    co_await nextFrame();
}

void mbBulletBundle16::onUpdate() {
    UpdateBase();
    if (!m_Initilized) return;
    const int n = Read(*this);
    if (n == 0) {
        // The shield hangs under the layer object and not under this container, so destroying the
        // container would leave it behind.
        if (m_ShieldObj) destroy(m_ShieldObj);
        destroy(object());
        return;
    }
    const float dt = gameTime().deltaTime();
    bool live = false;
    int groups = 0;
    uint32_t lastGroup = 0xFFFFFFFFu;
    for (int i = 0; i < std::min(n, static_cast<int>(m_BulletWork.size())); ++i) {
        Particle& p = m_Particles[static_cast<size_t>(i)];
        cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
        if (p.remainingLifetime < 0) continue;
        const cBulletLaunchBase* B = BaseOf(w.m_BaseIdx);
        const float speed0 = B ? B->m_LaunchSpeed : 0;
        // m_Fade carries the state: negative is finished, 0 is in flight, above 0 is shrinking
        // away. Running out of m_Life is tested first, so it ends a shrinking particle too, at
        // once and without a fade.
        if (w.m_Fade >= 0 && w.m_Life == 0) {
            w.m_Fade = -1;
            Park(p);
            if (m_ShieldObj) m_ShieldObj->transform().setPosition(PARK);
        } else if (w.m_Fade > 0) {
            w.m_Fade = clamp01(w.m_Fade - dt * m_FadeOutSpeed);
            p.startSize = w.m_Fade * baseScale;
            if (w.m_Fade <= 0)
                w.m_Fade = -1;
            else
                live = true;
        } else if (w.m_Fade == 0) {
            if (m_Grow && w.m_Age * m_GrowSpeed < 4) {
                // With a grow speed of 2, size and speed reach their full values at age 0.5.
                const float g = clamp01(w.m_Age * m_GrowSpeed);
                p.startSize = g * baseScale;
                p.velocity = Dir(w.m_Angle) * (g * speed0);
            }
            w.m_Age += dt;
            // Comes after the growth step so that its velocity wins in the same frame. From speed
            // 10 to 20, with timeAcc 1 and accelTime 0.5, age 1.25 gives 15.
            if (w.m_Age >= timeAcc && w.m_Age < timeAcc + accelTime)
                p.velocity = Dir(w.m_Angle) * lerp(speed0, endSpeed, (w.m_Age - timeAcc) / accelTime);
            // Counts runs of equal groups, so members must lie next to each other: A A B gives 2,
            // but A B A would give 3.
            if (w.Group() != lastGroup) {
                lastGroup = w.Group();
                ++groups;
            }
            if (w.m_Age < w.m_LifeTime) {
                BlinkAlpha(*this, p, w.m_Age);
                if (m_ShieldObj) m_ShieldObj->transform().setPosition(p.position);
                if (!OffField(p.position)) {
                    live = true;
                    continue;
                }
            }
            // Reached when the lifetime is over or the particle has left the field; the continue
            // above skips it otherwise. The collider goes off as the fade starts, so a shrinking
            // shield no longer blocks.
            w.m_Fade = 1;
            p.velocity = GetDeathVelocity(i);
            shieldOff(m_ShieldObj);
            live = true;
        }
    }
    Finish(*this, n, live);
    m_GroupAlive = groups;
}

void mbBulletBundle17::onStart() {
    startRoutine(InitAction());
    StartBase();
}

Routine mbBulletBundle17::InitAction() {
    while (m_EmitNum == 0) co_await nextFrame();
    // The radius 2 only holds if there is no particle system; otherwise it is replaced by half the
    // start size.
    m_ShieldObj = makeShield(2);
    if (auto system = gameObject().getComponentInChildren<ParticleSystem>(true)) {
        Bind(*this, system);
        if (auto collider = m_ShieldObj->getComponent<SphereCollider>())
            collider->setRadius(system->main().startSize.constant() * SHIELD_RADIUS);
    }
    co_await nextFrame();
    m_Initilized = true;
    m_OffsetPos = (m_Particles.empty() ? Vector3() : m_Particles.front().position) - shieldUnitPos();
    const float dist = shieldActionParam(1);
    const float speed = std::max(shieldActionParam(0), 0.01f);
    // Duration of one leg: distance 8 at speed 4 gives 1 s out and 1 s back. The lower limit on
    // speed keeps this division finite.
    const float T = dist * 0.5f / speed;
    float last = 0;
    float left = T;
    while (left > 0) {
        const float dt = gameTime().deltaTime();
        left -= dt;
        const float r = T > 0 ? clamp01((T - left) / T) : 1;
        // Slows towards the far point: halfway through the time, r is 0.5 and the shield is
        // already at 0.75 of dist.
        const float v = r * (2 - r) * dist;
        m_MovePos = Vector3(0, 0, v);
        // On frames of 0.01 s or less the speed is reported as zero, which avoids dividing by a
        // zero or tiny dt.
        m_MoveSpeed = dt <= 0.01f ? Vector3() : Vector3(0, 0, (v - last) / dt);
        last = v;
        co_await nextFrame();
    }
    left = T;
    while (left > 0) {
        const float dt = gameTime().deltaTime();
        left -= dt;
        const float r = T > 0 ? clamp01((T - left) / T) : 1;
        // The return starts slowly and speeds up: at r 0.5 the shield is still at 0.75 of dist.
        // last carries over from the outward leg, so the speeds now come out negative.
        const float v = (1 - r * r) * dist;
        m_MovePos = Vector3(0, 0, v);
        m_MoveSpeed = left <= dt || dt <= 0.01f ? Vector3() : Vector3(0, 0, (v - last) / dt);
        last = v;
        co_await nextFrame();
    }
    m_MovePos = Vector3();
    m_MoveSpeed = Vector3();
    co_await nextFrame();
    // Set one frame after the offset returned to zero, so onUpdate starts the fade with the shield
    // back at its starting place beside the unit.
    m_Dead = true;
}

void mbBulletBundle17::onUpdate() {
    UpdateBase();
    if (!m_Initilized) return;
    const int n = Read(*this);
    if (n == 0) {
        if (m_ShieldObj) destroy(m_ShieldObj);
        destroy(object());
        return;
    }
    const float dt = gameTime().deltaTime();
    // Rebuilt from the unit's present position each frame, which is what makes the shield ride
    // along; the routine supplies only the offset m_MovePos.
    const Vector3 at = shieldUnitPos() + m_OffsetPos + m_MovePos;
    bool live = false;
    int groups = 0;
    uint32_t lastGroup = 0xFFFFFFFFu;
    for (int i = 0; i < std::min(n, static_cast<int>(m_BulletWork.size())); ++i) {
        Particle& p = m_Particles[static_cast<size_t>(i)];
        cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
        if (p.remainingLifetime < 0) continue;
        if (w.m_Fade >= 0 && w.m_Life == 0) {
            w.m_Fade = -1;
            Park(p);
            if (m_ShieldObj) m_ShieldObj->transform().setPosition(PARK);
        } else if (w.m_Fade > 0) {
            w.m_Fade = clamp01(w.m_Fade - dt * m_FadeOutSpeed);
            p.startSize = w.m_Fade * w.m_Scale;
            p.position = at;
            if (w.m_Fade <= 0)
                w.m_Fade = -1;
            else
                live = true;
        } else if (w.m_Fade == 0) {
            // Set before the end checks, since a particle that starts to fade in this frame still
            // needs further updates.
            live = true;
            p.position = at;
            p.velocity = m_MoveSpeed;
            if (w.Group() != lastGroup) {
                lastGroup = w.Group();
                ++groups;
            }
            const cBulletLaunchBase* B = BaseOf(w.m_BaseIdx);
            const float f =
                w.m_AttackIndex == 0 && B && !B->m_PierceSwitch && w.m_EnterSlow >= 2 ? SLOW_FIELD_SPEED : 1;
            // The age here only drives the blinking. The length of the flight is timed by
            // InitAction, so a slow field does not prolong it.
            w.m_Age += dt * f;
            if (m_Dead) {
                w.m_Fade = 1;
                p.velocity = Vector3();
                shieldOff(m_ShieldObj);
            } else {
                BlinkAlpha(*this, p, w.m_Age);
                if (m_ShieldObj) m_ShieldObj->transform().setPosition(p.position);
                // Only the sides are checked; the travel along z is already bounded by the set
                // distance.
                if (p.position.x < OUT_VAL_X_MINUS || p.position.x > OUT_VAL_X_PLUS) {
                    w.m_Fade = 1;
                    p.velocity = GetDeathVelocity(i);
                    shieldOff(m_ShieldObj);
                }
            }
        }
    }
    Finish(*this, n, live);
    m_GroupAlive = groups;
}

}  // namespace Braxo::Play
