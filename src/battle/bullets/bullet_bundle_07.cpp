/*
 * Once bullets have been emitted, InitAction binds the particle system and sets m_Initilized. From
 * then on onUpdate reads the particles back, parks ended bullets, steps the running fades and
 * writes the array back, without setting a velocity itself.
 */
#include "battle/bullets/bullet_bundle_07.h"

#include "battle/bullets/bullet_kit.h"
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using namespace BulletKit;

void mbBulletBundle07::describe(Type<mbBulletBundle07>&) {}

void mbBulletBundle07::onStart() {
    startRoutine(InitAction());
    StartBase();
}

Routine mbBulletBundle07::InitAction() {
    while (m_EmitNum == 0) co_await nextFrame();
    Bind(*this);
    m_Initilized = true;
    co_await nextFrame();
}

void mbBulletBundle07::onUpdate() {
    if (!m_Initilized) return;
    UpdateBase();
    const int n = Read(*this);
    if (n == 0) {
        destroy(object());
        return;
    }
    const float dt = gameTime().deltaTime();
    const int records = std::min(n, static_cast<int>(m_BulletWork.size()));
    for (int i = 0; i < records; ++i) {
        Particle& p = m_Particles[static_cast<size_t>(i)];
        cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
        if (p.remainingLifetime < 0) continue;
        // An ended bullet is parked even in the middle of a fade, and the -1 keeps this branch
        // from taking it again.
        if (w.m_Fade >= 0 && w.m_Life == 0) {
            w.m_Fade = -1;
            Park(p);
        } else if (w.m_Fade > 0) {
            FadeStep(w, p, dt * m_FadeOutSpeed);
        }
    }
    if (m_Shuriken) m_Shuriken->setParticles(std::span<const Particle>(m_Particles), static_cast<size_t>(n));
}

}  // namespace Braxo::Play
