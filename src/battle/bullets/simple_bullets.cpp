// The six falling containers.
#include "battle/bullets/simple_bullets.h"

#include <algorithm>

#include "battle/bullets/bullet_kit.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using namespace BulletKit;

namespace {

constexpr float BAND = 5;

// One fall step of particle p: gravity on the falling axis (z), bounce off the band's sides, wrap
// from the bottom to the top.
void fallParticle(Particle& p, float gravity, float floorSpeed, float dt) {
    // Falling is negative, so max limits the fall speed: -4.5 with gravity 10 and dt 0.1 would be
    // -5.5, but a floorSpeed of -5 holds it at -5.
    p.velocity.z = std::max(p.velocity.z - gravity * dt, floorSpeed);
    // The sign test lets a particle bounce only while it is moving outwards. Without it, one still
    // outside the band would be turned round again in the next step.
    if ((p.position.x < -BAND && p.velocity.x < 0) || (p.position.x > BAND && p.velocity.x > 0))
        p.velocity.x *= -0.5f;
    if (p.position.z < -14) {
        p.position.x = std::clamp(p.position.x, -BAND, BAND);
        // Adding the full height instead of setting a fixed top keeps the overshoot: -14.5 becomes
        // 29.5.
        p.position.z += 44;
    }
}

}  // namespace

void mbBullet1::describe(Type<mbBullet1>& type) {
    type.field("m_gravity", &mbBullet1::m_gravity);
    type.field("m_vyMin", &mbBullet1::m_vyMin);
}

void mbBullet1::onStart() {
    StartBase();
    m_vy = 0;
    m_vx = Random::shared().range(-1.0f, 1.0f);
}

// alongZ chooses which axis falls, each with its own bottom and wrap height; the sideways motion
// is the same for both.
void mbBullet1::Fall(float dt, bool alongZ) {
    m_vy = std::max(m_vy - m_gravity * dt, m_vyMin);
    Vector3 p = transform().position();
    p.x += m_vx * dt;
    if (p.x < -BAND || p.x > BAND) {
        m_vx = -0.5f * m_vx;
        // Steps back at the new half speed: from x 4.9 with m_vx 2 and dt 0.1, x goes to 5.1, m_vx
        // turns to -1 and x ends at 5.
        p.x += m_vx * dt;
    }
    float& axis = alongZ ? p.z : p.y;
    axis += m_vy * dt;
    const float bottom = alongZ ? -14.0f : -10.0f;
    const float wrap = alongZ ? 44.0f : 40.0f;
    if (axis < bottom) {
        p.x = std::clamp(p.x, -BAND, BAND);
        axis += wrap;
    }
    transform().setPosition(p);
}

void mbBullet1::onUpdate() {
    UpdateBase();
    Fall(gameTime().deltaTime(), false);
}

void mbBullet1::onTriggerEnter(Collider&) {
    // Reacts only while falling. The bounce makes m_vy positive, so further triggers during the
    // rise change nothing: -4 becomes 1.2, and the sideways speed grows by 0.5 in its present
    // direction.
    if (m_vy >= 0) return;
    m_vx += m_vx <= 0 ? -0.5f : 0.5f;
    m_vy = -0.3f * m_vy;
}

void mbBullet2::onUpdate() {
    UpdateBase();
    const float dt = gameTime().deltaTime();
    m_Lifetime -= dt;
    // An expired bullet leaves before it is moved or turned again.
    if (m_Lifetime <= 0) {
        destroy(object());
        return;
    }
    Fall(dt, true);
    Vector3 euler = transform().localEulerAngles();
    euler.y += 400 * dt;
    if (euler.y > 360) euler.y -= 360;
    transform().setLocalEulerAngles(euler);
}

void mbBullet3::describe(Type<mbBullet3>& type) {
    type.field("m_gravity", &mbBullet3::m_gravity);
    type.field("m_vyMin", &mbBullet3::m_vyMin);
}

void mbBullet3::onStart() {
    StartBase();
    startRoutine(InitAction());
}

Routine mbBullet3::InitAction() {
    while (m_EmitNum == 0) co_await nextFrame();
    Bind(*this);
    co_await nextFrame();
    m_Initilized = true;
}

void mbBullet3::onUpdate() {
    // Until InitAction has bound the particles, nothing runs here, so an empty first read cannot
    // destroy the container.
    if (!m_Initilized) return;
    UpdateBase();
    const int n = Read(*this);
    if (n == 0) {
        destroy(object());
        return;
    }
    const float dt = gameTime().deltaTime();
    for (int i = 0; i < n; ++i) {
        Particle& p = m_Particles[static_cast<size_t>(i)];
        fallParticle(p, m_gravity, m_vyMin, dt);
        const float before = p.rotation;
        p.rotation += 400 * dt;
        if (p.rotation > 360) p.rotation -= 360;
        if (m_Center.x != 0 || m_Center.z != 0) {
            // Turn about the pivot m_Center x size in the particle's own frame.
            auto offset = [&](float degrees) {
                const float r = Rad(degrees);
                const Vector3 c = m_Center * p.startSize;
                return Vector3(c.x * std::cos(r) - c.z * std::sin(r), 0,
                               c.x * std::sin(r) + c.z * std::cos(r));
            };
            // Keeps the pivot in place while the angle changes. With c at (1, 0, 0) and a turn
            // from 0 to 90 degrees, the offset goes from (1, 0, 0) to (0, 0, 1), so the particle
            // shifts by (1, 0, -1) and position plus offset is unchanged.
            p.position += offset(before) - offset(p.rotation);
        }
    }
    m_EmitNum = n;
    // The loop changed only the copies in m_Particles; this hands them back to the particle
    // system.
    if (m_Shuriken) m_Shuriken->setParticles(std::span<const Particle>(m_Particles), static_cast<size_t>(n));
}

void mbBullet4::describe(Type<mbBullet4>& type) {
    type.field("m_gravity", &mbBullet4::m_gravity);
    type.field("m_vzMin", &mbBullet4::m_vzMin);
}

void mbBullet4::onStart() {
    StartBase();
    startRoutine(InitAction());
}

Routine mbBullet4::InitAction() {
    Bind(*this);
    co_await nextFrame();
    m_Initilized = true;
    // Started only after the bind and one frame's wait, as StepAction destroys the object when it
    // reads no particles.
    startRoutine(StepAction());
}

Routine mbBullet4::StepAction() {
    constexpr float STEP = 0.1f;
    for (;;) {
        // The fall is computed in fixed steps and not per frame: with a gravity of 10, each step
        // takes 1 off velocity.z until m_vzMin is reached.
        co_await seconds(STEP);
        const int n = Read(*this);
        if (n == 0) {
            destroy(object());
            co_return;
        }
        for (int i = 0; i < n; ++i)
            fallParticle(m_Particles[static_cast<size_t>(i)], m_gravity, m_vzMin, STEP);
        m_EmitNum = n;
        if (m_Shuriken)
            m_Shuriken->setParticles(std::span<const Particle>(m_Particles), static_cast<size_t>(n));
    }
}

void mbBullet5::describe(Type<mbBullet5>& type) {
    type.field("m_gravity", &mbBullet5::m_gravity);
    type.field("m_vzMin", &mbBullet5::m_vzMin);
}

void mbBullet5::onStart() {
    StartBase();
    startRoutine(InitAction());
}

Routine mbBullet5::InitAction() {
    Bind(*this);
    co_await nextFrame();
    m_Ready = true;
}

void mbBullet5::onUpdate() {
    if (!m_Ready) return;
    UpdateBase();
    const int n = Read(*this);
    if (n == 0) {
        destroy(object());
        return;
    }
    const float dt = gameTime().deltaTime();
    // Uses the same fall rule as the stepped version, but with the frame's own dt, so the speed
    // changes smoothly.
    for (int i = 0; i < n; ++i) fallParticle(m_Particles[static_cast<size_t>(i)], m_gravity, m_vzMin, dt);
    m_EmitNum = n;
    if (m_Shuriken) m_Shuriken->setParticles(std::span<const Particle>(m_Particles), static_cast<size_t>(n));
}

}  // namespace Braxo::Play
