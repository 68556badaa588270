/*
 * Gives effect components a set of free helper functions and one class that remembers particle
 * start values. The clock functions read the current engine, while the time stop comes from the
 * HUD, and having no HUD counts as time running. Helpers that need the HUD, the bullet manager or
 * the party look it up on each call and fall back or do nothing when it is absent.
 */
#include "battle/effects/effect_kit.h"

#include <cmath>

#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/effects/color_joint.h"
#include "battle/effects/lifetime.h"
#include "battle/effects/material_color.h"
#include "battle/hud/ui_man.h"
#include "battle/party/player_man.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"

namespace Braxo::Play::EffectKit {

float FrameTime() {
    return Engine::current().time().deltaTime();
}

float UnscaledFrameTime() {
    return Engine::current().time().unscaledDeltaTime();
}

float FixedFrameTime() {
    return Engine::current().time().fixedDeltaTime();
}

bool TimeStopped() {
    auto* hud = mbUIMan::Instance();
    return hud && hud->m_TimeStop;
}

float StopAwareFrameTime() {
    return TimeStopped() ? 0.0f : FrameTime();
}

// The order matters, since Eff_BoundAfterimage picks from this list by element number.
std::vector<Color> DefaultElementColors() {
    return {
        {0.5f, 0.5f, 0.5f, 1}, {1, 0, 0, 1},       {0, 0, 1, 1},
        {0, 1, 0, 1},          {1, 1, 0.7019f, 1}, {0.3019f, 0, 0.3019f, 1},
    };
}

Color ElementColor(const std::vector<Color>& colors, int index) {
    if (colors.empty()) return Color::white();
    if (index < 0 || index >= static_cast<int>(colors.size())) index = 0;
    return colors[static_cast<size_t>(index)];
}

void ParticleScaleKit::Capture(const std::vector<Ref<ParticleSystem>>& systems) {
    m_Systems.clear();
    m_Systems.reserve(systems.size());
    for (const auto& ps : systems) {
        Entry e;
        e.system = ps;
        if (auto* p = ps.get()) {
            e.size = p->main().startSize;
            e.speed = p->main().startSpeed;
        }
        // A null system still gets an entry, so index i matches the list that was passed in.
        m_Systems.push_back(e);
    }
}

void ParticleScaleKit::Apply(float sizeFactor, float speedFactor) const {
    for (const auto& e : m_Systems) {
        auto* p = e.system.get();
        if (!p) continue;
        // Scaling starts from the captured values, so applying factor 2 twice still gives double,
        // not four times. Capturing again after this would take the scaled values as the new base.
        p->main().startSize = e.size.scaled(sizeFactor);
        p->main().startSpeed = e.speed.scaled(speedFactor);
    }
}

float ParticleScaleKit::StartSize(size_t i) const {
    return i < m_Systems.size() && m_Systems[i].system ? m_Systems[i].size.constant() : 0.0f;
}

float ParticleScaleKit::StartSpeed(size_t i) const {
    return i < m_Systems.size() && m_Systems[i].system ? m_Systems[i].speed.constant() : 0.0f;
}

std::vector<Ref<ParticleSystem>> SystemsUnder(const GameObject& object) {
    return object.getComponentsInChildren<ParticleSystem>(true);
}

int BurstCount(const ParticleSystem& system) {
    const auto& bursts = system.emission().bursts;
    if (bursts.empty()) return -1;
    const auto& b = bursts.front();
    // Counts of 3 to 6 become range(6, 3), which yields 4, 5 or 6. Each call draws anew, so a
    // caller that needs the count twice must keep it.
    return Engine::current().random().range(static_cast<int32_t>(b.maxCount),
                                            static_cast<int32_t>(b.minCount));
}

void EmitBurst(ParticleSystem& system) {
    int n = BurstCount(system);
    // Passes over both -1, for no burst, and a count of 0.
    if (n > 0) system.emit(n);
}

void SetRendererColor(Renderer& renderer, std::string_view property, Color value) {
    for (auto& m : renderer.materials())
        if (auto* mat = m.get(); mat && mat->hasProperty(property)) mat->setColor(property, value);
}

float MarkerLevel(float level, bool active, float dt, float fadeTime) {
    if (active) return level > 0 ? level - dt / fadeTime : 0.0f;
    return level < 1 ? level + dt / fadeTime : 1.0f;
}

void MarkerColor(const std::vector<Ref<Eff_ColorJoint>>& joints, float level, float depth) {
    const Color c{1, 1, 1, 1 - level * depth};
    for (const auto& j : joints)
        if (auto* joint = j.get()) joint->_meteorLine = c;
}

Ref<GameObject> SpawnInMonsterGimmickLayer(const GameObject& original, Vector3 position, Quaternion rotation,
                                           float scale, float lifeTime) {
    auto copy = instantiate(original, position, rotation);
    if (!copy) return copy;
    if (mbBulletMan* bullets = mbBulletMan::Instance()) {
        const size_t layer = static_cast<size_t>(eCollisionLayer::MONSTER_GIMMICK);
        if (layer < bullets->m_LayersObj.size() && bullets->m_LayersObj[layer])
            copy->transform().setParent(&bullets->m_LayersObj[layer]->transform(), true);
    }
    // The pose is set again after parenting so that the world position and rotation hold whatever
    // the container's transform is. The scale is local, so the container's scale multiplies it.
    copy->transform().setPosition(position);
    copy->transform().setRotation(rotation);
    copy->transform().setLocalScale(Vector3::one() * scale);
    auto timer = copy->addComponent<mbDestroy>();
    timer->m_WaitTime = lifeTime;
    timer->m_UseTimeStop = true;
    return copy;
}

void TintWithUnitElement(GameObject& object) {
    auto party = mbPlayerMan::Instance();
    if (!party) return;
    // Eff_BoundAfterimage reads _attributeID in its onStart, so an element set after that doesn't
    // reach its colour.
    const GM::eElement element = party->GetElement(party->PlayIndex());
    for (auto& tint : object.getComponentsInChildren<Eff_MaterialColor>(true))
        if (tint) tint->_attributeID = element;
}

float Frac(float x) {
    // trunc rounds toward zero, so the sign is kept: 1.25 gives 0.25 and -1.25 gives -0.25.
    return x - std::trunc(x);
}

}  // namespace Braxo::Play::EffectKit
