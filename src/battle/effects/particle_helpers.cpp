/*
 * Components that adjust particles, shader values, draw orders and materials on an effect or unit.
 * Most gather their targets once in onStart or onCreate and then work from those lists in the
 * per-frame call, so objects added later are not picked up. Where several lists describe the same
 * targets they share one index, and null entries keep their slot or are skipped. The unit model's
 * component is the largest: onStart prepares the replacement materials for each renderer, and
 * onUpdate only swaps and animates them.
 */
#include "battle/effects/particle_helpers.h"

#include <algorithm>
#include <cmath>

#include "battle/effects/tex_atlas_offset.h"
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

namespace {

// Compares signed values, so (-3, 1, 2) gives 2, not 3.
float largest(Vector3 v) {
    return std::max({v.x, v.y, v.z});
}

}  // namespace

// ---- Eff_ParticleScale

void Eff_ParticleScale::onCreate() {
    // An authored list wins; the search runs only when it is empty. The list must be final before
    // Capture, because the kit's values are read back by the same index.
    if (_particleSystem.empty()) _particleSystem = EffectKit::SystemsUnder(gameObject());
    m_Kit.Capture(_particleSystem);
    _size.assign(_particleSystem.size(), 0);
    _speed.assign(_particleSystem.size(), 0);
    for (size_t i = 0; i < _particleSystem.size(); ++i) {
        _size[i] = m_Kit.StartSize(i);
        _speed[i] = m_Kit.StartSpeed(i);
    }
}

void Eff_ParticleScale::FollowRescale() {
    m_Kit.Apply(_scale * _ScaleControl);
}

// Gives the kit and the transform the same factor: _effScale 2 with _ScaleControl 1.5 sets both to
// 3. The local scale is replaced, not multiplied.
void Eff_ParticleScale::ForceScale() {
    for (const auto& s : _particleSystem)
        if (auto* ps = s.get()) ps->main().scalingMode = ScalingMode::Shape;
    m_Kit.Apply(_effScale * _ScaleControl);
    transform().setLocalScale(Vector3::one() * (_effScale * _ScaleControl));
}

// An _effScale of exactly 1 means "take the size from the object's world scale"; any other value
// is a fixed factor.
void Eff_ParticleScale::onStart() {
    if (_effScale != 1) {
        ForceScale();
    } else {
        _myScale = transform().lossyScale();
        _scale = largest(_myScale);
        FollowRescale();
    }
}

void Eff_ParticleScale::onUpdate() {
    // A fixed factor never follows the transform, even with _scaleMove set.
    if (!_scaleMove || _effScale != 1) return;
    _scale = largest(transform().lossyScale());
    // Only a changed world scale reaches the kit; a new _ScaleControl alone does not trigger a
    // rescale.
    if (_scale != _scaleOld) FollowRescale();
    _scaleOld = _scale;
}

// _size and _speed are left out because onCreate refills them from the kit.
void Eff_ParticleScale::describe(Type<Eff_ParticleScale>& type) {
    using T = Eff_ParticleScale;
    type.field("_effScale", &T::_effScale);
    type.field("_particleSystem", &T::_particleSystem);
    type.field("_scaleMove", &T::_scaleMove);
    type.field("_ScaleControl", &T::_ScaleControl);
    type.method("ForceScale", &T::ForceScale);
}

// ---- Eff_ShaderHandleTime

void Eff_ShaderHandleTime::onStart() {
    // Emptied first so that a second start does not list the same materials twice.
    _materialSet.clear();
    if (_meshRenderers.empty()) {
        if (auto own = getComponent<Renderer>()) _materialSet.push_back({own->materials()});
    } else {
        for (const auto& r : _meshRenderers)
            if (r) _materialSet.push_back({r->materials()});
    }
    if (_eff_TexAtlasOffsetObject)
        _eff_TexAtlasOffset = _eff_TexAtlasOffsetObject->getComponents<Eff_TexAtlasOffset>();
}

void Eff_ShaderHandleTime::onUpdate() {
    if (!_meshRenderers.empty() && !_UV_Stop) {
        // One clock drives all the materials: a frame time of 0.02 adds 0.001. It keeps its value
        // during a stop, so the motion resumes without a jump.
        _time += EffectKit::FrameTime() * 0.05f;
        for (auto& set : _materialSet)
            for (auto& m : set._ms)
                if (auto* mat = m.get(); mat && mat->hasProperty("_HandleTime"))
                    mat->setFloat("_HandleTime", _time);
    }
    // Copied on each update in both directions, so clearing _UV_Stop also releases the atlas
    // animations.
    if (_eff_TexAtlasOffsetObject)
        for (auto& a : _eff_TexAtlasOffset)
            if (a) a->_UV_TimeStop = _UV_Stop;
}

void Eff_ShaderHandleTime::describe(Type<Eff_ShaderHandleTime>& type) {
    type.field("_UV_Stop", &Eff_ShaderHandleTime::_UV_Stop);
    type.field("_meshRenderers", &Eff_ShaderHandleTime::_meshRenderers);
    type.link("_eff_TexAtlasOffsetObject", &Eff_ShaderHandleTime::_eff_TexAtlasOffsetObject);
}

// ---- Eff_priorityLayer

void Eff_priorityLayer::onStart() {
    // The layer is added to the present order, so listed renderers keep their order among
    // themselves: 3 and 5 with a layer of 10 become 13 and 15. A renderer listed twice is raised
    // twice.
    for (const auto& r : _meshRenderer)
        if (auto* rr = r.get()) rr->setSortingOrder(rr->sortingOrder() + _priorityLayer);
}

void Eff_priorityLayer::describe(Type<Eff_priorityLayer>& type) {
    type.field("_priorityLayer", &Eff_priorityLayer::_priorityLayer);
    type.field("_meshRenderer", &Eff_priorityLayer::_meshRenderer);
}

// ---- Eff_PlayerMaterialAction

float Eff_PlayerMaterialAction::Pulse(float t) {
    // A triangle wave: t = 0.25 gives 0.5, t = 0.5 gives 1, and t = 2.75 has the fraction 0.75 and
    // gives 0.5. Taking the floor keeps negative phases in range too.
    const float f = t - std::floor(t);
    return 2 * std::min(f, 1 - f);
}

void Eff_PlayerMaterialAction::onStart() {
    _lastTransparentMode = false;
    _rs = gameObject().getComponentsInChildren<Renderer>(true);
    _id = static_cast<int32_t>(_rs.size());
    const size_t n = _rs.size();
    // These lists run parallel to _rs. They are sized up front so that a null renderer leaves an
    // empty slot instead of shifting the later ones.
    _originalMaterial.assign(n, {});
    _changeMaterial.assign(n, {});
    _transparentMaterial.assign(n, {});
    _originalRimColorPower.assign(n, 0);
    _sortingOrders.assign(n, 0);
    m_HasRim.assign(n, false);
    for (size_t i = 0; i < n; ++i) {
        auto* r = _rs[i].get();
        if (!r) continue;
        auto start = r->material();
        _originalMaterial[i] = start;
        if (start) m_Owned.push_back(start.lock());  // kept while other materials are shown
        // Without an authored base the shine is made from the renderer's own material.
        const Material* base = _changeBaseMaterial ? _changeBaseMaterial.get() : start.get();
        if (base) {
            auto shine = Material::copy(*base);
            // With an authored base, the renderer's own properties are carried over first; the
            // shine settings below must come after, or this copy could overwrite them.
            if (start && _changeBaseMaterial) shine->copyPropertiesFrom(*start);
            shine->setColor("_OutlineColor", _putlineColor);
            shine->setFloat("_Outline", 0);
            shine->setFloat("_GlowPow", _glowPow);
            shine->setFloat("_GlowAdd", _glowAdd);
            _changeMaterial[i] = shine;
            m_Owned.push_back(shine);
        }
        // The flag is kept apart from the value because 0 may be a real rim power.
        if (start && start->hasProperty("_RimColorPower")) {
            _originalRimColorPower[i] = start->getFloat("_RimColorPower");
            m_HasRim[i] = true;
        }
        if (_transparentBaseMaterial) {
            auto see = Material::copy(*_transparentBaseMaterial);
            _transparentMaterial[i] = see;
            m_Owned.push_back(see);
            if (_changeOrder) _sortingOrders[i] = r->sortingOrder();
        }
    }
}

// The shine is tested first, so it takes precedence over transparency while both flags are set.
void Eff_PlayerMaterialAction::onUpdate() {
    const float dt = EffectKit::FrameTime();
    if (_bomShine) {
        _materialSetTimer += dt;
        // Swaps at once when a shine begins, then assigns again after each further second of
        // shine, which puts back a material that was replaced meanwhile.
        if (_materialSetTimer >= 1 || !_materialChangeIn) {
            for (size_t i = 0; i < _rs.size(); ++i)
                if (auto* r = _rs[i].get(); r && _changeMaterial[i]) r->setSharedMaterial(_changeMaterial[i]);
            _materialSetTimer = 0;
            _materialChangeIn = true;
        }
        // One pulse lasts _fadeTime seconds, which must not be zero as it divides here. With a
        // _fadeTime of 2, half a second moves the phase by 0.25 and gives b = 0.5.
        _time += dt / _fadeTime;
        const float b = Pulse(_time);
        for (size_t i = 0; i < _rs.size(); ++i) {
            auto* m = _changeMaterial[i].get();
            if (!m) continue;
            m->setFloat("_Outline", b * _outlineWidth);
            // Blends from the renderer's own rim power to the shine's: from 2 towards 6 at b = 0.5
            // gives 4.
            if (m_HasRim[i])
                m->setFloat("_RimColorPower",
                            _originalRimColorPower[i] + (_rimColorPower - _originalRimColorPower[i]) * b);
        }
    } else if (!_transparentMode) {
        if (_materialChangeIn) {
            for (size_t i = 0; i < _rs.size(); ++i) {
                auto* r = _rs[i].get();
                if (!r) continue;
                if (_originalMaterial[i]) r->setSharedMaterial(_originalMaterial[i]);
                if (_changeOrder) r->setSortingOrder(_sortingOrders[i]);
            }
            _materialChangeIn = false;
        }
        // Resets the phase so that the next shine begins near zero outline width.
        _time = 0;
    } else if (_transparentBaseMaterial && _transparentMode != _lastTransparentMode) {
        for (size_t i = 0; i < _rs.size(); ++i) {
            auto* r = _rs[i].get();
            if (!r) continue;
            if (_transparentMaterial[i]) r->setSharedMaterial(_transparentMaterial[i]);
            if (_changeOrder) r->setSortingOrder(_orderInLayer);
        }
    }
    _lastTransparentMode = _transparentMode;
}

void Eff_PlayerMaterialAction::describe(Type<Eff_PlayerMaterialAction>& type) {
    using T = Eff_PlayerMaterialAction;
    type.field("_bomShine", &T::_bomShine);
    type.field("_transparentMode", &T::_transparentMode);
    type.field("_resurrectionShine", &T::_resurrectionShine);
    type.field("_fadeTime", &T::_fadeTime);
    type.field("_resurrectionfadeTime", &T::_resurrectionfadeTime);
    type.link("_changeBaseMaterial", &T::_changeBaseMaterial);
    type.link("_transparentBaseMaterial", &T::_transparentBaseMaterial);
    type.field("_changeOrder", &T::_changeOrder);
    type.field("_orderInLayer", &T::_orderInLayer);
    type.field("_rimColorPower", &T::_rimColorPower);
    type.field("_glowPow", &T::_glowPow);
    type.field("_glowAdd", &T::_glowAdd);
    type.field("_putlineColor", &T::_putlineColor);
    type.field("_outlineWidth", &T::_outlineWidth);
}

// ---- Eff_SeeObjectDamageColor

void Eff_SeeObjectDamageColor::onStart() {
    if (_seeObj)
        if (auto r = _seeObj->getComponent<Renderer>()) seem = r->material();
}

// Alpha is one minus the watched material's _FlashPower, held at 0 or above: a power of 0.25 gives
// 0.75, which is 191 as a particle byte.
void Eff_SeeObjectDamageColor::onLateUpdate() {
    auto* m = seem.get();
    if (!m || !m->hasProperty("_FlashPower")) return;
    const float a = std::max(1 - m->getFloat("_FlashPower"), 0.0f);
    for (const auto& o : _pa) {
        if (!o) continue;
        if (auto ps = o->getComponent<ParticleSystem>()) {
            // The alpha goes into the particles already alive. Only the n entries that were filled
            // are written back, as the buffer may be larger.
            std::vector<Particle> all(ps->particleCount());
            const size_t n = ps->getParticles(all);
            const auto alpha = static_cast<uint8_t>(toInt(clamp01(a) * 255.0f));
            for (size_t i = 0; i < n; ++i) all[i].startColor.a = alpha;
            ps->setParticles(std::span<const Particle>(all.data(), n));
        } else {
            // Objects without a particle system fade through their materials instead; red, green
            // and blue are kept.
            for (auto& r : o->getComponentsInChildren<Renderer>(true)) {
                if (!r) continue;
                for (auto& mm : r->materials())
                    if (auto* mat = mm.get(); mat && mat->hasProperty("_Color")) {
                        Color c = mat->color("_Color");
                        c.a = a;
                        mat->setColor("_Color", c);
                    }
            }
        }
    }
}

void Eff_SeeObjectDamageColor::describe(Type<Eff_SeeObjectDamageColor>& type) {
    type.link("_seeObj", &Eff_SeeObjectDamageColor::_seeObj);
    type.field("_pa", &Eff_SeeObjectDamageColor::_pa);
}

}  // namespace Braxo::Play
