/*
 * Moves blades by an accumulated angle, from which their positions are computed directly around
 * the player's object. InitAction binds the particles and starts the looping sound before it sets
 * m_Initilized. After that onUpdate handles ended and fading blades, places the others through
 * updateSawPosition and writes the particles back. When no blade counts any more, or the player is
 * gone or out of HP, it stops the sound and destroys the container.
 */
#include "battle/bullets/bullet_bundle_08.h"

#include <cmath>

#include "battle/bullets/bullet_kit.h"
#include "battle/bullets/bullet_man.h"
#include "battle/party/player_man.h"
#include "core/sound/se.h"
#include "engine/audio/audio_source.h"
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using namespace BulletKit;

void mbBulletBundle08::describe(Type<mbBulletBundle08>& type) {
    type.field("m_AnglularVelocity", &mbBulletBundle08::m_AnglularVelocity);
    type.field("m_RadiusAdd", &mbBulletBundle08::m_RadiusAdd);
    type.field("m_CircleRadiusMax", &mbBulletBundle08::m_CircleRadiusMax);
    type.field("m_SawSpinTimeMax", &mbBulletBundle08::m_SawSpinTimeMax);
}

void mbBulletBundle08::onStart() {
    StartBase();
    // InitAction uses the manager without a null check, so it is started only when there is one.
    if (mbBulletMan::Instance()) startRoutine(InitAction());
}

Routine mbBulletBundle08::InitAction() {
    auto* man = mbBulletMan::Instance();
    m_playerTrans = man->m_PlayerObj;
    while (m_EmitNum == 0) {
        if (m_playerTrans) m_beforeCenterPos = m_playerTrans->transform().position();
        co_await nextFrame();
    }
    Bind(*this);
    m_audioSource = Sys::cSe::Play(Sys::eSeId::PL_ACT_ROLLINGSAW_spin_loop, true);
    m_Initilized = true;
    co_await nextFrame();
}

// Dropping the reference makes a second call do nothing, so onDestroy can call this after onUpdate
// already has.
void mbBulletBundle08::StopSound() {
    if (auto* source = m_audioSource.get()) source->stop();
    m_audioSource.reset();
}

void mbBulletBundle08::onDestroy() {
    StopSound();
}

void mbBulletBundle08::onUpdate() {
    if (!m_Initilized) return;
    UpdateBase();
    const int n = Read(*this);
    auto player = mbPlayerMan::Instance();
    if (n == 0 || !m_playerTrans || (player && player->HP() < 1)) {
        StopSound();
        destroy(object());
        return;
    }
    const float dt = gameTime().deltaTime();
    bool counted = false;
    const int records = std::min(n, static_cast<int>(m_BulletWork.size()));
    for (int i = 0; i < records; ++i) {
        Particle& p = m_Particles[static_cast<size_t>(i)];
        cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
        if (p.remainingLifetime < 0) continue;
        if (w.m_Fade >= 0 && w.m_Life == 0) {
            w.m_Fade = -1;
            Park(p);
            continue;
        }
        if (w.m_Fade > 0) {
            w.m_Fade = clamp01(w.m_Fade - dt * m_FadeOutSpeed);
            if (w.m_Fade <= 0) w.m_Fade = -1;
        }
        // A blade whose fade has just ended is still updated, which is what sets its alpha to 0.
        updateSawPosition(i);
        if (w.m_Fade >= 0) counted = true;
    }
    if (counted) {
        m_beforeCenterPos = m_playerTrans->transform().position();
        if (m_Shuriken)
            m_Shuriken->setParticles(std::span<const Particle>(m_Particles), static_cast<size_t>(n));
    } else {
        StopSound();
        destroy(object());
    }
}

void mbBulletBundle08::updateSawPosition(int i) {
    Particle& p = m_Particles[static_cast<size_t>(i)];
    cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
    const float dt = gameTime().deltaTime();
    float spin = m_AnglularVelocity * kPi / 180 * dt;
    const cBulletLaunchBase* B = BaseOf(w.m_BaseIdx);
    if (w.m_AttackIndex == 0 && B && !B->m_PierceSwitch && w.m_EnterSlow >= 1) {
        spin *= SLOW_FIELD_SPEED;
        --w.m_EnterSlow;
    }
    w.m_SubTimer -= spin;
    const float a = w.m_SubTimer;
    // The angle runs downward, hence the absolute value. With the default fields and a start at 0,
    // the radius reaches 0.8 after 0.8 radians, about 1.02 seconds at 45 degrees per second.
    const float r = m_RadiusAdd * std::abs(a);
    // Neighbouring blades sit half a turn apart.
    const float t = static_cast<float>(i) * kPi + a;
    float radius;
    Vector3 velocity;
    if (r > m_CircleRadiusMax) {
        radius = m_CircleRadiusMax;
        // Only blade 0 advances the shared timer; otherwise two blades would use up the spin time
        // twice as fast.
        if (i == 0) m_sawSpinTime += dt;
        velocity = Vector3(-std::sin(t) * radius, 0, std::cos(t) * radius);
        if (m_sawSpinTime >= m_SawSpinTimeMax && w.m_Fade == 0) w.m_Fade = 1;
    } else {
        radius = r;
        velocity = Vector3(m_RadiusAdd * std::cos(t) - r * std::sin(t), 0,
                           r * std::cos(t) + m_RadiusAdd * std::sin(t));
    }
    // A live blade grows more opaque as it spirals out: radius 0.4 of 0.8 gives alpha 0.5, stored
    // as 128.
    float alpha;
    if (w.m_Fade > 0)
        alpha = w.m_Fade;
    else if (w.m_Fade < 0)
        alpha = 0;
    else
        alpha = clamp01(m_CircleRadiusMax > 0 ? radius / m_CircleRadiusMax : 1);
    p.startColor = Color32(255, 255, 255, static_cast<uint8_t>(alpha * 255.0f + 0.5f));
    // The blade turns on itself as it goes round, a few times faster than it circles (drawn only:
    // its hit circle sits at its centre).
    constexpr float kSelfTurn = 3;
    p.rotation = -a * kSelfTurn * 180 / kPi;
    p.velocity = velocity;
    // The centre is read again on each call, so the circle follows the player as it moves.
    const Vector3 centre = m_playerTrans ? m_playerTrans->transform().position() : m_beforeCenterPos;
    p.position = Vector3(std::cos(t) * radius + centre.x, p.position.y, std::sin(t) * radius + centre.z);
}

}  // namespace Braxo::Play
