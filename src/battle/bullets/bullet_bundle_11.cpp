/*
 * Keeps one particle per shadow slot in step with the object that owns it. InitAction waits for
 * the first particles, hides them and binds the drawn system; onUpdate idles until then. Each
 * update reads the particles, moves every record through its states and hands the result to
 * Finish. In m_Fade, 0 means following, above 0 fading, and -1 done.
 */
#include "battle/bullets/bullet_bundle_11.h"

#include "battle/bullets/bullet_kit.h"
#include "battle/bullets/gen_shadow.h"
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using namespace BulletKit;

void cShadowWork::describe(Type<cShadowWork>& type) {
    type.field("m_TargetObj", &cShadowWork::m_TargetObj);
    type.field("m_Color", &cShadowWork::m_Color);
    type.field("m_Size", &cShadowWork::m_Size);
}

void mbBulletBundle11::describe(Type<mbBulletBundle11>& type) {
    type.field("m_WallXLeft", &mbBulletBundle11::m_WallXLeft);
    type.field("m_FadeTime", &mbBulletBundle11::m_FadeTime);
    type.link("m_ShadowObj", &mbBulletBundle11::m_ShadowObj);
}

void mbBulletBundle11::onStart() {
    startRoutine(InitAction());
}

Routine mbBulletBundle11::InitAction() {
    while (m_EmitNum == 0) co_await nextFrame();
    auto system =
        m_ShadowObj ? m_ShadowObj->getComponentInChildren<ParticleSystem>(true) : Ref<ParticleSystem>();
    if (system) {
        // Alpha 0 hides the particles until onUpdate gives them their owner's colour and size.
        for (int i = 0; i < m_EmitNum && i < static_cast<int>(m_Particles.size()); ++i)
            m_Particles[static_cast<size_t>(i)].startColor = Color32(255, 255, 255, 0);
        Bind(*this, system);
        // The list only grows, so slots already filled keep their owner.
        if (m_ShadowWork.size() < m_Particles.size()) m_ShadowWork.resize(m_Particles.size());
    }
    co_await nextFrame();
    m_Initilized = true;
}

void mbBulletBundle11::onUpdate() {
    if (!m_Initilized) return;
    UpdateBase();
    const int n = Read(*this);
    if (n == 0) {
        destroy(object());
        return;
    }
    const float dt = gameTime().deltaTime();
    const Vector3 park(m_WallXLeft, 0, OUT_VAL_Z_MINUS);
    // One index serves particles, bullet records and shadow slots, so the shortest list sets the
    // limit.
    const int records =
        std::min({n, static_cast<int>(m_BulletWork.size()), static_cast<int>(m_ShadowWork.size())});
    bool counted = false;
    for (int i = 0; i < records; ++i) {
        Particle& p = m_Particles[static_cast<size_t>(i)];
        cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
        const cShadowWork& s = m_ShadowWork[static_cast<size_t>(i)];
        if (p.remainingLifetime < 0) continue;
        if (w.m_Fade >= 0 && w.m_Life == 0) {
            w.m_Fade = -1;
            Park(p, park);
        } else if (w.m_Fade > 0) {
            // With m_FadeTime at 1 and frames of 0.02 s, a fade takes about 50 frames.
            w.m_Fade = clamp01(w.m_Fade - dt / m_FadeTime);
            Color c = s.m_Color;
            c.a = w.m_Fade;
            p.startColor = Color32(c);
            p.startSize = s.m_Size;
            // A finished fade must become -1, since a plain 0 would be taken for a shadow still
            // following its owner.
            if (w.m_Fade > 0)
                counted = true;
            else
                w.m_Fade = -1;
        } else if (w.m_Fade == 0) {
            if (w.m_Age == 0) p.velocity = Vector3();
            w.m_Age += dt;
            counted = true;
            auto* owner = s.m_TargetObj.get();
            auto shadow = owner ? owner->getComponent<mbGenShadow>() : Ref<mbGenShadow>();
            // Age, a missing owner and a dead mbGenShadow all end the shadow alike; fading begins
            // on the next update from full alpha.
            if (w.m_Age >= w.m_LifeTime || !owner || (shadow && shadow->m_Dead)) {
                w.m_Fade = 1;
                p.velocity = Vector3();
            } else {
                p.startColor = Color32(s.m_Color);
                p.startSize = s.m_Size;
                p.position = owner->transform().position();
            }
        }
    }
    Finish(*this, n, counted);
}

}  // namespace Braxo::Play
