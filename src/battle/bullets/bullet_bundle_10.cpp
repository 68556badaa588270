#include "battle/bullets/bullet_bundle_10.h"

#include "battle/bullets/bullet_kit.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/color_joint.h"
#include "battle/party/player_man.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using namespace BulletKit;

void mbBulletBundle10::describe(Type<mbBulletBundle10>& type) {
    type.field("m_MuzzleFlareObj", &mbBulletBundle10::m_MuzzleFlareObj);
}

void mbBulletBundle10::onStart() {
    startRoutine(InitAction());
    StartBase();
    m_Transform = object();
    if (auto* man = mbBulletMan::Instance(); man && man->m_PlayerObj)
        m_Pab = man->m_PlayerObj->getComponentInChildren<mbPlayerActionBase>();
    // The flares glow in the colour of the unit's element, Flame taking the first.
    const int colour = m_Pab ? static_cast<int>(m_Pab->GetElement()) - 1 : -1;
    const auto& colours = m_AttributeColor.m_Colors;
    if (colour < 0 || colour >= static_cast<int>(colours.size())) return;
    for (const auto& flare : m_MuzzleFlareObj)
        if (auto joint = flare ? flare->getComponentInChildren<Eff_ColorJoint>(true) : Ref<Eff_ColorJoint>())
            joint->_matColor = colours[static_cast<size_t>(colour)];
}

Routine mbBulletBundle10::InitAction() {
    while (m_EmitNum == 0) co_await nextFrame();
    if (auto player = mbPlayerMan::Instance()) m_Owner = player->PlayIndex();
    Bind(*this);
    m_Initilized = true;
    co_await nextFrame();
}

void mbBulletBundle10::onUpdate() {
    if (!m_Initilized) return;
    auto player = mbPlayerMan::Instance();
    // The bullets leave with the unit that stood on the field when they began: the container goes
    // as soon as another unit takes the field. (Tied to the party's second slot, they would vanish
    // at once whenever their unit stood anywhere else in the party; tied to the first record's
    // shooter, they would vanish whenever another unit's bullet had come first.)
    if (!m_Transform || !player || player->PlayIndex() != m_Owner) {
        destroy(object());
        return;
    }
    UpdateBase();
    const int n = Read(*this);
    const float dt = gameTime().deltaTime();
    bool counted = false;
    for (int i = 0; i < std::min(n, static_cast<int>(m_BulletWork.size())); ++i) {
        Particle& p = m_Particles[static_cast<size_t>(i)];
        cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
        if (p.remainingLifetime < 0) continue;
        if (w.m_Fade >= 0 && w.m_Life == 0) {
            w.m_Fade = -1;
            Park(p);
        } else if (w.m_Fade > 0) {
            if (FadeStep(w, p, dt * m_FadeOutSpeed)) counted = true;
        } else if (w.m_Fade == 0) {
            w.m_Age += dt;
            counted = true;
            if (w.m_Age < w.m_LifeTime) BlinkAlpha(*this, p, w.m_Age);
            if (w.m_Age >= w.m_LifeTime || OffField(p.position)) {
                w.m_Fade = 1;
                p.velocity = GetDeathVelocity(i);
            }
        }
    }
    Finish(*this, n, counted);
}

}  // namespace Braxo::Play
