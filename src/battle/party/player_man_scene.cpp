/*
 * Looks up layer containers and frame times, places effect copies, and changes renderers,
 * colliders and playback speed on whole object trees. Missing objects are tolerated: lookups
 * return an empty reference and the setters do nothing. The collider helper keeps state between
 * its two calls, so each disable needs its restore on the same object. The full-speed routine runs
 * over many frames and chooses between game time and real time anew in each one.
 */
#include "battle/party/player_man_scene.h"

#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace Braxo::Play::PartyScene {

Ref<GameObject> layer(eCollisionLayer layer) {
    auto* bullets = mbBulletMan::Instance();
    // A negative layer value turns into a huge index here, so the one upper bound check rejects it
    // too.
    const auto index = static_cast<size_t>(layer);
    if (!bullets || index >= bullets->m_LayersObj.size()) return {};
    return bullets->m_LayersObj[index];
}

float deltaTime() {
    return gameTime().deltaTime();
}
float unscaledDeltaTime() {
    return gameTime().unscaledDeltaTime();
}
float timeScale() {
    return gameTime().timeScale();
}

Ref<GameObject> spawnAt(const Ref<GameObject>& original, const Ref<GameObject>& at, eCollisionLayer parent) {
    if (!original) return {};
    const Vector3 position = at ? at->transform().position() : Vector3{};
    auto container = layer(parent);
    auto copy = instantiate(*original, position, Quaternion::identity(),
                            container ? &container->transform() : nullptr);
    // The world position is set again after parenting, so the container's own transform cannot
    // shift the copy.
    if (copy) copy->transform().setPosition(position);
    return copy;
}

void setRendererFade(const Ref<GameObject>& obj, float alpha, float power) {
    if (!obj) return;
    for (auto& renderer : obj->getComponentsInChildren<Renderer>(true)) {
        auto material = renderer->material();
        if (!material) continue;
        // The colour is read back first so that only its alpha changes and the tint stays.
        Color colour = material->color("_Color");
        colour.a = alpha;
        material->setColor("_Color", colour);
        if (material->hasProperty("_ColorPower")) material->setFloat("_ColorPower", power);
    }
}

void ColliderState::disable(const Ref<GameObject>& obj) {
    // The list is rebuilt on each call. A second disable before restore would record the colliders
    // as already off, and restore would then leave them off.
    colliders.clear();
    if (!obj) return;
    for (auto& collider : obj->getComponentsInChildren<Collider>(true)) {
        colliders.emplace_back(Ref<Object>(collider), collider->enabled());
        collider->setEnabled(false);
    }
}

// Colliders that were off before stay off, and those destroyed in the meantime are skipped.
void ColliderState::restore() const {
    for (const auto& [collider, enabled] : colliders)
        if (auto c = collider.as<Collider>()) c->setEnabled(enabled);
}

Routine keepFullSpeed(Ref<GameObject> obj1, float startWait, float timeLimit, bool (*held)()) {
    auto normalSpeed = [held] { return timeScale() == 1.0f || held(); };
    for (float t = startWait; t > 0;) {
        t -= normalSpeed() ? deltaTime() : unscaledDeltaTime();
        co_await nextFrame();
    }
    if (!obj1) co_return;
    bool paused = held();
    mbPlayerActionBase::SetAnimUpdateMode(obj1, UpdateMode::Unscaled);
    // Collected once, so particle systems added to the object later are not stepped.
    auto systems = obj1->getComponentsInChildren<ParticleSystem>(true);
    for (float t = 0; t <= timeLimit && obj1;) {
        if (held() != paused) {
            paused = held();
            mbPlayerActionBase::SetAnimUpdateMode(obj1, paused ? UpdateMode::Normal : UpdateMode::Unscaled);
        }
        if (normalSpeed()) {
            t += deltaTime();
        } else {
            const float dt = unscaledDeltaTime();
            // The list already holds the child systems; stepping children along with their parent
            // would advance them twice.
            for (auto& system : systems)
                if (system) system->simulate(dt, false, false);
            t += dt;
        }
        co_await nextFrame();
    }
}

}  // namespace Braxo::Play::PartyScene
