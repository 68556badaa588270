/*
 * Colours, scales, orders and fades one effect tree from a single element id. onCreate records the
 * authored start colours, then sizes, speeds, burst counts and draw orders; onStart, onUpdate and
 * the scaled Emit compute from those records, so one burst does not scale the next. The record
 * arrays run parallel to _effParticleStartColorObj by index. onUpdate reacts to a changed colour
 * and may set _EffStop, which switches onLateUpdate from fading the meshes in to fading them out
 * and turning them off.
 */
#include "battle/effects/material_color.h"

#include <algorithm>
#include <cmath>

#include "battle/effects/barriers.h"
#include "battle/effects/color_joint.h"
#include "battle/effects/effect_kit.h"
#include "battle/effects/gimmick_effects.h"
#include "battle/effects/particle_switches.h"
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

namespace {

// Works for both entry types because the header's macro gives them the same member names; a new
// slot has to be added there, here and in describeMaterials.
template <class R>
Ref<Material> slotOf(const R& r, int element) {
    switch (element) {
        case 0:
        case 6:
            return r._none_attributeMaterial;
        case 1:
            return r._flame_attributeMaterial;
        case 2:
            return r._aqua_attributeMaterial;
        case 3:
            return r._breeze_attributeMaterial;
        case 4:
            return r._light_attributeMaterial;
        case 5:
            return r._dark_attributeMaterial;
        default:
            return {};
    }
}

template <class R>
void describeMaterials(Type<R>& type) {
    type.link("_none_attributeMaterial", &R::_none_attributeMaterial);
    type.link("_flame_attributeMaterial", &R::_flame_attributeMaterial);
    type.link("_aqua_attributeMaterial", &R::_aqua_attributeMaterial);
    type.link("_breeze_attributeMaterial", &R::_breeze_attributeMaterial);
    type.link("_light_attributeMaterial", &R::_light_attributeMaterial);
    type.link("_dark_attributeMaterial", &R::_dark_attributeMaterial);
}

// An empty entry is skipped rather than removed, so the arrays indexed alongside the list stay
// aligned.
bool entryEmpty(const SeriaParticlObj& p) {
    return !p._effMeshObj && !p._effParticle;
}

}  // namespace

Ref<Material> SeriaParticlObj::ForElement(int element) const {
    return slotOf(*this, element);
}

Ref<Material> MeshObj::ForElement(int element) const {
    return slotOf(*this, element);
}

void SeriaParticlObj::describe(Type<SeriaParticlObj>& type) {
    type.link("_effMeshObj", &SeriaParticlObj::_effMeshObj);
    type.link("_effParticle", &SeriaParticlObj::_effParticle);
    type.link("_effRenderer", &SeriaParticlObj::_effRenderer);
    describeMaterials(type);
    type.field("_notAttributeColor", &SeriaParticlObj::_notAttributeColor);
    type.field("_smallOrderInLayer", &SeriaParticlObj::_smallOrderInLayer);
}

void MeshObj::describe(Type<MeshObj>& type) {
    type.link("_effMeshObj", &MeshObj::_effMeshObj);
    type.link("_effRenderer", &MeshObj::_effRenderer);
    type.field("_fadeInColor", &MeshObj::_fadeInColor);
    type.field("_notAttributeColor", &MeshObj::_notAttributeColor);
    describeMaterials(type);
    type.field("_smallOrderInLayer", &MeshObj::_smallOrderInLayer);
    type.link("_eff_ColorJoint", &MeshObj::_eff_ColorJoint);
}

std::vector<Color> Eff_MaterialColor::DefaultAttributeColors() {
    return EffectKit::DefaultElementColors();
}

Color Eff_MaterialColor::AttributeColor(const std::vector<Color>& colors, int element) {
    return EffectKit::ElementColor(colors, element);
}

Eff_MaterialColor::Eff_MaterialColor() : _attributeColors(EffectKit::DefaultElementColors()) {}

// onUpdate compares _attributeColor and not the id, so a new _attributeID changes the tint only
// after this has run, for instance through RunAwakeActively or Emit.
void Eff_MaterialColor::ColorLookup() {
    _attributeColor = EffectKit::ElementColor(_attributeColors, static_cast<int>(_attributeID));
}

// True means a material made for the element takes over the colouring, and callers then leave the
// start colour alone.
bool Eff_MaterialColor::ParticleMaterialCheck(size_t i) const {
    return i < _effParticleStartColorObj.size() &&
           static_cast<bool>(_effParticleStartColorObj[i].ForElement(static_cast<int>(_attributeID)));
}

bool Eff_MaterialColor::MeshMaterialCheck(size_t i) const {
    return i < _effMeshObjs.size() &&
           static_cast<bool>(_effMeshObjs[i].ForElement(static_cast<int>(_attributeID)));
}

// Multiplying by white changes nothing, so a flagged entry keeps its authored colour.
Color Eff_MaterialColor::Tint(bool notAttributeColor) const {
    return notAttributeColor ? Color::white() : _attributeColor;
}

// Reads the parent that Awake1 stored, so a move to another parent shows only after Awake1 runs
// again; x stands for all axes.
float Eff_MaterialColor::TopScale() const {
    // An effect with no parent counts as unscaled.
    auto* top = _topObject.get();
    return top ? top->transform().lossyScale().x : 1.0f;
}

// StartColorGet has to come first: Awake1 overwrites the systems' start colours with tinted ones,
// and reading them afterwards would tint twice.
void Eff_MaterialColor::onCreate() {
    StartColorGet();
    Awake1();
    m_Created = true;
}

void Eff_MaterialColor::StartColorGet() {
    ColorLookup();
    const size_t n = _effParticleStartColorObj.size();
    _psc.assign(n, Color::white());
    _Emp.assign(n, {});
    for (size_t i = 0; i < n; ++i) {
        auto& p = _effParticleStartColorObj[i];
        if (entryEmpty(p)) continue;
        Ref<ParticleSystem> ps = p._effParticle;
        if (!ps && p._effMeshObj) ps = p._effMeshObj->getComponent<ParticleSystem>();
        // The renderer found is written back to the entry because Awake1, onStart and Emit read
        // p._effRenderer directly.
        if (!p._effRenderer && p._effMeshObj) p._effRenderer = p._effMeshObj->getComponent<Renderer>();
        _Emp[i] = ps;
        if (auto* s = ps.get()) _psc[i] = s->main().startColor;
    }
}

// Tints again from _psc, so a change from flame to aqua starts from the authored colour and not
// from the flame tint.
void Eff_MaterialColor::Awake1() {
    ColorLookup();
    const size_t n = _effParticleStartColorObj.size();
    psColor.assign(n, Color::white());
    _startPintSize.assign(n, 0);
    _startPintSpeed.assign(n, 0);
    _burstsCount.assign(n, 0);
    _startOrderInLayer.assign(n, 0);
    _meshObjsRe.assign(_effMeshObjs.size(), {});
    _mesh_fade_in_Clamp = _meshFadeInTime;
    _mesh_fade_out_Clamp = _meshFadeOutTime;
    if (n > 0) _P_sys_there = true;
    if (!_effMeshObjs.empty()) _Mesh_there = true;
    if (auto* parent = transform().parent()) _topObject = &parent->gameObject();
    if (n == 0) return;
    // RunAwakeActively has no creation check; if it comes before onCreate, the colours count as
    // white and the systems as absent, so the loop changes no system.
    if (_psc.size() < n) _psc.resize(n, Color::white());
    if (_Emp.size() < n) _Emp.resize(n);
    for (size_t i = 0; i < n; ++i) {
        auto& p = _effParticleStartColorObj[i];
        if (entryEmpty(p)) continue;
        const bool material = ParticleMaterialCheck(i);
        if (material) _notAttPSysColorChange = true;
        psColor[i] = Tint(p._notAttributeColor) * _psc[i];
        auto* ps = _Emp[i].get();
        if (ps && !material) ps->main().startColor = psColor[i];
        if (ps) {
            _startPintSize[i] = ps->main().startSize.constant();
            _startPintSpeed[i] = ps->main().startSpeed.constant();
            // A negative result leaves 0, and later code emits only for counts above 0.
            const int count = EffectKit::BurstCount(*ps);
            if (count >= 0) _burstsCount[i] = count;
        }
        if (auto* r = p._effRenderer.get()) _startOrderInLayer[i] = r->sortingOrder();
    }
}

void Eff_MaterialColor::RunAwakeActively() {
    Awake1();
}

// Before creation there is nothing to refresh, since onCreate calls Awake1 itself.
void Eff_MaterialColor::RunAwakeActively2() {
    if (m_Created) Awake1();
}

void Eff_MaterialColor::onStart() {
    ColorLookup();
    _eneBar = getComponent<Eff_EnemyBarrier>();
    _gimmickObjA = getComponent<Eff_ParticleSystemTriggerPlay>();
    _gimmickObjB = getComponent<Eff_GraVeMapGimmick>();
    // With one of these three components on the object, the particle entries are left alone here,
    // neither recoloured nor played; the meshes below are still set up.
    const bool driven = _eneBar || _gimmickObjA || _gimmickObjB;
    if (!driven) {
        // A parent scale of 0.1 counts as 0.25, so a recorded size of 2 becomes 0.5 and not 0.2;
        // without the floor a parent scaled to 0 would give particles of size 0.
        const float k = std::max(TopScale(), 0.25f);
        for (size_t i = 0; i < _effParticleStartColorObj.size(); ++i) {
            auto& p = _effParticleStartColorObj[i];
            if (entryEmpty(p)) continue;
            if (ParticleMaterialCheck(i)) {
                if (auto* r = p._effRenderer.get())
                    r->setSharedMaterial(p.ForElement(static_cast<int>(_attributeID)));
                _notAttPSysColorChange = true;
            } else {
                psColor[i] = Tint(p._notAttributeColor) * _psc[i];
                if (auto* ps = _Emp[i].get()) ps->main().startColor = psColor[i];
            }
            // The three parts add up: base 100, entry offset 2 and recorded order 1 give 103, so
            // raising _orderInLayer lifts the tree and keeps its inner order.
            if (auto* r = p._effRenderer.get())
                r->setSortingOrder(_orderInLayer + p._smallOrderInLayer + _startOrderInLayer[i]);
            if (auto* ps = _Emp[i].get()) {
                ps->main().startSize = ParticleRange(_startPintSize[i] * k);
                ps->main().startSpeed = ParticleRange(_startPintSpeed[i] * k);
                ps->play();
            }
        }
    }
    for (size_t i = 0; i < _effMeshObjs.size(); ++i) {
        auto& m = _effMeshObjs[i];
        Ref<Renderer> r = m._effRenderer;
        if (!r && m._effMeshObj) r = m._effMeshObj->getComponent<Renderer>();
        _meshObjsRe[i] = r;
        if (auto* rr = r.get()) rr->setSortingOrder(_orderInLayer + m._smallOrderInLayer);
        if (MeshMaterialCheck(i) && m._effRenderer)
            m._effRenderer->setSharedMaterial(m.ForElement(static_cast<int>(_attributeID)));
    }
}

void Eff_MaterialColor::onUpdate() {
    if (_effParticleStartColorObj.empty() && _effMeshObjs.empty()) return;
    // A time of 0 means no automatic stop. This stands before the particle check below so that an
    // effect made of meshes alone is stopped too.
    if (_EffAutoStopTime > 0) {
        _AS_Time += EffectKit::FrameTime();
        if (_AS_Time >= _EffAutoStopTime) _EffStop = true;
    }
    if (_effParticleStartColorObj.empty()) return;
    if (!_eneBar && _topObject) _startSize = TopScale();
    // Colour, size and requested bursts are handled in a frame whose colour differs from the last
    // one applied. _lastAttributeColor starts black, so the first pass runs for any other colour,
    // and a change of parent scale waits for the next colour change.
    if (_lastAttributeColor != _attributeColor) {
        for (size_t i = 0; i < _effParticleStartColorObj.size(); ++i) {
            auto& p = _effParticleStartColorObj[i];
            auto* ps = i < _Emp.size() ? _Emp[i].get() : nullptr;
            if (entryEmpty(p) || !ps) continue;
            if (!ParticleMaterialCheck(i)) {
                psColor[i] = Tint(p._notAttributeColor) * _psc[i];
                ps->main().startColor = psColor[i];
            }
            if (!_eneBar && _startSizeOld != _startSize) {
                ps->main().startSize = ParticleRange(_startPintSize[i] * std::max(_startSize, 0.25f));
                ps->main().startSpeed = ParticleRange(_startPintSpeed[i] * std::max(TopScale(), 0.25f));
            }
            if (_EffHitPlay && _burstsCount[i] > 0) ps->emit(_burstsCount[i]);
        }
        _lastAttributeColor = _attributeColor;
        if (!_eneBar) _startSizeOld = _startSize;
    }
    _EffHitPlay = false;
}

// Looks the joints up on the first call and keeps the answers, empty ones included, so a joint
// added to a mesh object later is not found. A joint set on the entry wins over one on the object.
Ref<Eff_ColorJoint> Eff_MaterialColor::MeshJoint(size_t i) {
    if (!m_MeshJointsResolved) {
        m_MeshJoints.assign(_effMeshObjs.size(), {});
        for (size_t k = 0; k < _effMeshObjs.size(); ++k) {
            auto& m = _effMeshObjs[k];
            if (!m._effMeshObj) continue;
            m_MeshJoints[k] =
                m._eff_ColorJoint ? m._eff_ColorJoint : m._effMeshObj->getComponent<Eff_ColorJoint>();
        }
        m_MeshJointsResolved = true;
    }
    return i < m_MeshJoints.size() ? m_MeshJoints[i] : Ref<Eff_ColorJoint>();
}

void Eff_MaterialColor::onLateUpdate() {
    if (_effMeshObjs.empty()) return;
    const float dt = EffectKit::FrameTime();
    if (!_EffStop) {
        M_FDin_time += dt;
        // With a fade of 0.5 s, 0.2 s gives f = 0.4, so an authored alpha of 0.8 becomes 0.32. A
        // time of 0 or less gives the full alpha from the first frame and avoids the division.
        const float f = _meshFadeInTime <= 0 ? 1.0f : clamp(M_FDin_time / _mesh_fade_in_Clamp, 0.0f, 1.0f);
        C_Size = f;
        _fadeInmC.clear();
        for (size_t i = 0; i < _effMeshObjs.size(); ++i) {
            auto& m = _effMeshObjs[i];
            Color c = m._fadeInColor;
            c.a *= f;
            if (!m._effMeshObj) continue;
            auto joint = MeshJoint(i);
            _fadeInmC.push_back(joint);
            if (joint && !MeshMaterialCheck(i)) joint->_matColor = c * Tint(m._notAttributeColor);
        }
    } else {
        M_FDout_time += dt;
        _fadeOutmC.clear();
        for (size_t i = 0; i < _effMeshObjs.size(); ++i) {
            auto& m = _effMeshObjs[i];
            // Without a fade-out time f stays 0 and the alpha is not lowered, but the clock has
            // then already reached its end, so the object is switched off in the same pass.
            const float f =
                _mesh_fade_out_Clamp <= 0 ? 0.0f : clamp(M_FDout_time / _mesh_fade_out_Clamp, 0.0f, 1.0f);
            Color c = m._fadeInColor;
            c.a *= 1 - f;
            if (!m._effMeshObj) continue;
            auto joint = MeshJoint(i);
            _fadeOutmC.push_back(joint);
            if (joint) joint->_matColor = c * _attributeColor;
            if (M_FDout_time >= _mesh_fade_out_Clamp) m._effMeshObj->setActive(false);
        }
    }
}

// Scales from the recorded values, so two calls with 1.5 both turn a base size of 2 into 3; the
// parent's scale does not enter. Size and speed are set before the emit so that the new particles
// take them.
void Eff_MaterialColor::Emit(float scale, bool forceColor) {
    ColorLookup();
    for (size_t i = 0; i < _effParticleStartColorObj.size(); ++i) {
        auto& p = _effParticleStartColorObj[i];
        if (entryEmpty(p)) continue;
        if (auto* ps = i < _Emp.size() ? _Emp[i].get() : nullptr) {
            if (!ParticleMaterialCheck(i) && (_lastAttributeColor != _attributeColor || forceColor)) {
                psColor[i] = Tint(p._notAttributeColor) * _psc[i];
                ps->main().startColor = psColor[i];
            }
            ps->main().startSize = ParticleRange(_startPintSize[i] * scale);
            ps->main().startSpeed = ParticleRange(_startPintSpeed[i] * scale);
            if (_burstsCount[i] > 0) ps->emit(_burstsCount[i]);
        }
        if (auto* r = p._effRenderer.get())
            r->setSortingOrder(_orderInLayer + p._smallOrderInLayer + _startOrderInLayer[i]);
    }
}

// Values lie in threes by entry index, as speed, size, count: entry 1 reads info[3] to info[5],
// and an empty entry still uses up its three. Six values serve entries 0 and 1; entry 2 is skipped
// because 8 >= 6.
void Eff_MaterialColor::Emit(const std::vector<float>& info) {
    ColorLookup();
    for (size_t i = 0; i < _effParticleStartColorObj.size(); ++i) {
        auto& p = _effParticleStartColorObj[i];
        // An entry without its three values is skipped like one of size 0.
        if (entryEmpty(p) || 3 * i + 2 >= info.size()) continue;
        const float speed = info[3 * i], size = info[3 * i + 1], count = info[3 * i + 2];
        // Size 0 leaves the entry untouched, draw order included.
        if (size == 0) continue;
        if (auto* ps = i < _Emp.size() ? _Emp[i].get() : nullptr) {
            if (!ParticleMaterialCheck(i) && _lastAttributeColor != _attributeColor) {
                psColor[i] = Tint(p._notAttributeColor) * _psc[i];
                ps->main().startColor = psColor[i];
            }
            // These values are absolute: neither the recorded size and speed nor the parent's
            // scale is applied.
            ps->main().startSize = ParticleRange(size);
            ps->main().startSpeed = ParticleRange(speed);
            const int n = toInt(count);
            if (n > 0) ps->emit(n);
        }
        if (auto* r = p._effRenderer.get())
            r->setSortingOrder(_orderInLayer + p._smallOrderInLayer + _startOrderInLayer[i]);
    }
}

void Eff_MaterialColor::describe(Type<Eff_MaterialColor>& type) {
    type.field("_attributeID", &Eff_MaterialColor::_attributeID);
    type.field("_orderInLayer", &Eff_MaterialColor::_orderInLayer);
    type.field("_attributeColors", &Eff_MaterialColor::_attributeColors);
    type.field("_attributeColor", &Eff_MaterialColor::_attributeColor);
    type.field("_EffStop", &Eff_MaterialColor::_EffStop);
    type.field("_EffHitPlay", &Eff_MaterialColor::_EffHitPlay);
    type.field("_EffAutoStopTime", &Eff_MaterialColor::_EffAutoStopTime);
    type.field("_effParticleStartColorObj", &Eff_MaterialColor::_effParticleStartColorObj);
    type.field("_effMeshObjs", &Eff_MaterialColor::_effMeshObjs);
    type.field("_meshFadeInTime", &Eff_MaterialColor::_meshFadeInTime);
    type.field("_meshFadeOutTime", &Eff_MaterialColor::_meshFadeOutTime);
    type.method("RunAwakeActively", &Eff_MaterialColor::RunAwakeActively);
    type.method("RunAwakeActively2", &Eff_MaterialColor::RunAwakeActively2);
}

}  // namespace Braxo::Play
