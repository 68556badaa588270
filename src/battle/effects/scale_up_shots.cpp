/*
 * Scales a flying mesh by how far it has gone from a recorded start, or by elapsed time, and fits
 * a collider to the result. The base class hides the shot on creation; its onStart then shows it,
 * records the start, tints the mesh and calls the derived FirstFrame and Grow in that order. From
 * then on the derived onUpdate calls Grow, which works the scale out afresh from the travel and
 * does not build on the last one. Two of the shots can also fade, by lowering the alpha of
 * materials gathered in FirstFrame.
 */
#include "battle/effects/scale_up_shots.h"

#include <algorithm>
#include <cmath>

#include "battle/bullets/bullet_man.h"
#include "battle/effects/effect_kit.h"
#include "battle/effects/material_color.h"
#include "battle/hud/ui_man.h"
#include "battle/party/player_man.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

namespace {

// The colour is written only when a material is found; on an empty result the caller's value stays
// as it was.
Ref<Material> ownMaterial(const Ref<GameObject>& obj, Color& color) {
    if (!obj) return {};
    auto r = obj->getComponent<Renderer>();
    if (!r) return {};
    auto m = r->material();
    if (m) color = m->color("_Color");
    return m;
}

// The colour comes in by value, so the stored start colour keeps its own alpha and can be used
// again next frame.
void setAlpha(Material& m, Color c, float a) {
    c.a = a;
    m.setColor("_Color", c);
}

}  // namespace

// ---- common steps

void Eff_ScaleUpShotBase::onCreate() {
    transform().setLocalScale(Vector3::zero());
}

void Eff_ScaleUpShotBase::onStart() {
    // The scale has to come back before anything is measured: a child under a zero scale sits on
    // its parent's position, which would spoil _startPos, and PlaceCapsules needs a scale it can
    // invert.
    transform().setLocalScale(Vector3::one());
    if (_shotObj) _startPos = _shotObj->transform().position();
    if (_meshObj && _eff_MaterialColor) {
        // Each shot tints its own copy of the mesh, so that one element does not recolour another's.
        if (auto mesh = _meshObj->mesh()) {
            std::vector<Color32> colors(mesh->vertexCount(), Color32(_eff_MaterialColor->_attributeColor));
            mesh->setColors(std::move(colors));
        }
    }
    // FirstFrame may create the capsules that Grow then places. Growing here as well gives the
    // shot its proper size before its first update.
    FirstFrame();
    Grow();
}

void Eff_ScaleUpShotBase::describe(Type<Eff_ScaleUpShotBase>& type) {
    type.link("_shotObj", &Eff_ScaleUpShotBase::_shotObj);
    type.field("_ShotScale", &Eff_ScaleUpShotBase::_ShotScale);
    type.link("_eff_MaterialColor", &Eff_ScaleUpShotBase::_eff_MaterialColor);
    type.link("_meshObj", &Eff_ScaleUpShotBase::_meshObj);
}

// ---- Eff_XScaleUPShot

float Eff_XScaleUPShot::Travel() const {
    // In time mode the clock replaces distance: 0.5 s at _timeScale 4 counts as 2. The axis modes
    // below return a signed difference, so flying toward the negative side gives a negative
    // travel.
    if (_baseAxis == eAxis::_Time) return _lapTime * _timeScale;
    if (!_shotObj) return 0;
    const Vector3 d = _shotObj->transform().position() - _startPos;
    switch (_baseAxis) {
        case eAxis::_X:
            return d.x;
        case eAxis::_Y:
            return d.y;
        case eAxis::_Z:
            return d.z;
        default:
            return 0;
    }
}

void Eff_XScaleUPShot::FirstFrame() {
    if (_fadeOutTypeOn) {
        _shotMaterial = ownMaterial(_shotObj, _startColor);
        _shotMaterials.clear();
        _startColors.clear();
        for (const auto& o : _shotObjs) {
            Color c;
            // A material and its colour are added together, so the same index fits both lists.
            // Objects without a material are left out, so that index does not fit _shotObjs.
            if (auto m = ownMaterial(o, c)) {
                _shotMaterials.push_back(m);
                _startColors.push_back(c);
            }
        }
    }
    _lapTime = 0;
    // Capsules are made only when no collider is linked. Points are taken two at a time and an odd
    // last one is ignored: five points give collision0 and collision2.
    if (!_col && _colPos.size() >= 2) {
        for (size_t i = 0; i + 1 < _colPos.size(); i += 2) {
            auto child = GameObject::create("collision" + std::to_string(i), &transform());
            auto cap = child->addComponent<CapsuleCollider>();
            cap->setRadius(_capsuleRadius);
            cap->setDirection(Axis::X);
            _colliders.push_back(cap);
        }
    }
}

void Eff_XScaleUPShot::PlaceCapsules() {
    if (!_shotObj) return;
    for (size_t k = 0; k < _colliders.size(); ++k) {
        auto* cap = _colliders[k].get();
        if (!cap) continue;
        // The points are in the shot's local space and so stretch with it, but the capsules are
        // children of this object. Hence the way out to world space and back into this object's
        // space.
        const Vector3 a =
            transform().inverseTransformPoint(_shotObj->transform().transformPoint(_colPos[2 * k]));
        const Vector3 b =
            transform().inverseTransformPoint(_shotObj->transform().transformPoint(_colPos[2 * k + 1]));
        const Vector3 d = b - a;
        cap->transform().setLocalPosition((a + b) * 0.5f);
        // A positive yaw turns +x toward -z, hence the minus: d = (1, 0, 1) needs a yaw of -45.
        // Only yaw is set, so a height difference between the points lengthens the capsule without
        // tilting it.
        cap->transform().setLocalEulerAngles({0, -std::atan2(d.z, d.x) * 57.29578f, 0});
        // With the default radius of 0.4, points 3 apart give a height of 3.4.
        cap->setHeight(d.magnitude() + _capsuleRadius);
    }
}

void Eff_XScaleUPShot::Grow() {
    if (!_shotObj) return;
    const float a = Travel();
    // The terms add up: a travel of 10 with _xScaleSize 0.2, _xStartScale 1 and _ShotScale 1 gives
    // an x scale of 4. The y scale does not grow.
    const Vector3 s{a * _xScaleSize + _xStartScale + _ShotScale, _ShotScale, a * _zScaleSize + _ShotScale};
    _shotObj->transform().setLocalScale(s);
    // The collider step comes after the new scale is set, because PlaceCapsules puts its points
    // through the shot's transform.
    if (_col)
        _col->setHeight(s.x);
    else
        PlaceCapsules();
}

float Eff_XScaleUPShot::FadeTravel() const {
    // The fade measures how far the blade has flown, whatever axis its growth follows.
    if (_baseAxis == eAxis::_Time) return _lapTime * _timeScale;
    if (!_shotObj) return 0;
    return (_shotObj->transform().position() - _startPos).magnitude();
}

void Eff_XScaleUPShot::Fade() {
    if (FadeTravel() >= _attackLength) {
        // _fadeTime falls by 1 over _fadeOutTime seconds: at 0.5 s a frame of 0.02 s takes off
        // 0.04. _fadeOutTime must not be 0.
        _fadeTime -= EffectKit::FrameTime() / _fadeOutTime;
        if (_fadeTime <= 1 && _shotMaterial)
            setAlpha(*_shotMaterial, _startColor, std::clamp(_fadeTime, 0.0f, 1.0f));
        // Collision ends as soon as the fade begins, not when the blade has gone.
        if (_col) _col->setEnabled(false);
        for (auto& c : _colliders)
            if (c) c->setEnabled(false);
        if (_shotMaterial) {
            // This reads the colour after its alpha was lowered above, so the other pieces take on
            // the main piece's whole colour, alpha included, in all their material slots.
            const Color c = _shotMaterial->color("_Color");
            for (const auto& o : _shotObjs)
                if (o)
                    if (auto r = o->getComponent<Renderer>())
                        for (auto& m : r->materials())
                            if (m) m->setColor("_Color", c);
        }
    } else {
        for (size_t i = 0; i < _shotMaterials.size(); ++i)
            if (auto* m = _shotMaterials[i].get())
                setAlpha(*m, _startColors[i], std::clamp(_fadeTime, 0.0f, 1.0f));
    }
}

void Eff_XScaleUPShot::onUpdate() {
    // The clock moves last, so in time mode the first update still sees travel 0, the same as the
    // Grow in onStart.
    if (_fadeOutTypeOn) Fade();
    Grow();
    _lapTime += EffectKit::FrameTime();
}

// The settings are registered here; running state such as _lapTime, _fadeTime and the collected
// materials is not.
void Eff_XScaleUPShot::describe(Type<Eff_XScaleUPShot>& type) {
    using T = Eff_XScaleUPShot;
    type.field("_attackLength", &T::_attackLength);
    type.field("_shotObjs", &T::_shotObjs);
    type.field("_xStartScale", &T::_xStartScale);
    type.field("_xScaleSize", &T::_xScaleSize);
    type.field("_zScaleSize", &T::_zScaleSize);
    type.link("_col", &T::_col);
    type.field("_fadeOutTypeOn", &T::_fadeOutTypeOn);
    type.field("_fadeOutTime", &T::_fadeOutTime);
    type.field("_baseAxis", &T::_baseAxis);
    type.field("_timeScale", &T::_timeScale);
    type.field("_colPos", &T::_colPos);
    type.field("_capsuleRadius", &T::_capsuleRadius);
}

// ---- Eff_XScaleUPShot2xzPosition

float Eff_XScaleUPShot2xzPosition::Travel() const {
    if (!_shotObj) return 0;
    const Vector3 p = _shotObj->transform().position();
    // Height is left out and direction does not matter: 3 along x and 4 along z give 5.
    const float dx = p.x - _startPos.x, dz = p.z - _startPos.z;
    return std::sqrt(dx * dx + dz * dz);
}

void Eff_XScaleUPShot2xzPosition::FirstFrame() {
    if (!_fadeOutTypeOn) return;
    _shotMaterial = ownMaterial(_shotObj, _startColor);
    for (const auto& o : _shotObjs) {
        Color c;
        if (auto m = ownMaterial(o, c)) {
            _shotMaterials.push_back(m);
            _startColors.push_back(c);
        }
    }
}

void Eff_XScaleUPShot2xzPosition::Grow() {
    if (!_shotObj) return;
    const float a = Travel();
    const Vector3 s{a * _xScaleSize + _xStartScale + _ShotScale, _ShotScale, a * _zScaleSize + _ShotScale};
    _shotObj->transform().setLocalScale(s);
    if (_col) _col->setHeight(s.x);
}

void Eff_XScaleUPShot2xzPosition::onUpdate() {
    if (_fadeOutTypeOn) {
        // The growth follows the floor, but the fade starts by the whole distance flown, height and all.
        const float flown = _shotObj ? (_shotObj->transform().position() - _startPos).magnitude() : 0.0f;
        if (flown >= _attackLength) {
            _fadeTime -= EffectKit::FrameTime() / _fadeOutTime;
            if (_shotMaterial) setAlpha(*_shotMaterial, _startColor, std::min(_fadeTime, 1.0f));
        }
        // These pieces keep their own colours and share only the fade value with the main piece.
        // The loop runs before the fade too, when that value is still 1.
        for (size_t i = 0; i < _shotMaterials.size(); ++i)
            if (auto* m = _shotMaterials[i].get()) setAlpha(*m, _startColors[i], std::min(_fadeTime, 1.0f));
    }
    Grow();
}

void Eff_XScaleUPShot2xzPosition::describe(Type<Eff_XScaleUPShot2xzPosition>& type) {
    using T = Eff_XScaleUPShot2xzPosition;
    type.field("_attackLength", &T::_attackLength);
    type.field("_shotObjs", &T::_shotObjs);
    type.field("_xStartScale", &T::_xStartScale);
    type.field("_xScaleSize", &T::_xScaleSize);
    type.field("_zScaleSize", &T::_zScaleSize);
    type.link("_col", &T::_col).required();
    type.field("_fadeOutTypeOn", &T::_fadeOutTypeOn);
    type.field("_fadeOutTime", &T::_fadeOutTime);
}

// ---- Eff_XYScaleUPShot

void Eff_XYScaleUPShot::Grow() {
    if (!_shotObj) return;
    // Growth follows z alone but the scale is the same on all axes: a travel of 5 with
    // _xyScaleSize 0.4 and both start values at 1 gives 4, which is also the radius.
    const float a = _shotObj->transform().position().z - _startPos.z;
    const float s = a * _xyScaleSize + _xyStartScale + _ShotScale;
    _shotObj->transform().setLocalScale(Vector3::one() * s);
    if (_col) _col->setRadius(s);
}

void Eff_XYScaleUPShot::onUpdate() {
    _time += EffectKit::FrameTime();
    // Once the time is up the scale is no longer touched, so the dome keeps its last size.
    if (_time <= _scaleLifeTime) Grow();
}

void Eff_XYScaleUPShot::describe(Type<Eff_XYScaleUPShot>& type) {
    using T = Eff_XYScaleUPShot;
    type.field("_xyStartScale", &T::_xyStartScale);
    type.field("_xyScaleSize", &T::_xyScaleSize);
    type.field("_scaleLifeTime", &T::_scaleLifeTime);
    type.link("_col", &T::_col);
}

// ---- Eff_YScaleUPShot

void Eff_YScaleUPShot::FindPlayer() {
    auto* man = mbBulletMan::Instance();
    // Without a bullet manager the reach is measured from this object instead.
    _playerPos = man ? man->m_PlayerObj : Ref<GameObject>(&gameObject());
}

void Eff_YScaleUPShot::FirstFrame() {
    if (_spearType) FindPlayer();
}

void Eff_YScaleUPShot::Grow() {
    if (!_shotObj) return;
    // If the unit's object is gone, its last known position stays in use.
    if (_playerPos) _playerVecPos = _playerPos->transform().position();
    const float shotZ = _shotObj->transform().position().z;
    float a = 0;
    if (auto party = mbPlayerMan::Instance()) {
        const bool W = party->WormholeBusy;
        const bool low = _playerVecPos.z <= -9.8f;
        // For a spear, the root follows the unit, so a shot at z 5 and a unit at z -3 give a reach
        // of 8. While WormholeBusy holds and the unit is at z -9.8 or lower, the root is instead
        // frozen where the unit stood when both first held. Clearing the latch before the branch
        // lets the root follow again in the same frame that either ends.
        if (_minmumRun && !(W && low)) _minmumRun = false;
        if (_spearType && !(W && low) && !_minmumRun && _playerPos) {
            a = shotZ - _playerVecPos.z;
        } else {
            if ((W || low) && !_minmumRun) {
                _minmumRun = true;
                _startPos = _playerVecPos;
            }
            a = shotZ - _startPos.z;
        }
    }
    // A change of unit overrides the reach found above. The root is fixed at the position read
    // earlier in this call, before FindPlayer looks the unit up again, and nothing here clears the
    // latch, so the root stays there even after the change is over.
    if (auto* hud = mbUIMan::Instance(); hud && (hud->ChangePlayerBusy() || _changePlayerBusyRun)) {
        if (!_changePlayerBusyRun) {
            if (hud->ChangePlayerBusy()) FindPlayer();
            _changePlayerStartPos = _playerVecPos;
            _changePlayerBusyRun = true;
        }
        a = shotZ - _changePlayerStartPos.z;
    }
    if (!_spearType) a = shotZ - _startPos.z;
    // A negative travel with a fractional exponent gives NaN, and with an exponent of 1 a negative
    // number; both end up as 0, so the shot never gets shorter than its start size. A travel of 9
    // with exponent 0.5 gives 3.
    float m = std::pow(a, _yScaleSizeOffset);
    if (std::isnan(m)) m = 0;
    m = std::max(m, 0.0f);
    // The names do not match the axes: _zScaleSize widens x, and _yScaleSize with _yStartScale
    // lengthens z.
    const Vector3 s{m * _zScaleSize + _ShotScale, _ShotScale, m * _yScaleSize + _yStartScale + _ShotScale};
    // A spear past its limit is not cut to it but keeps the last scale that fitted: with a limit
    // of 10, a step from 9.6 to 10.4 leaves it at 9.6.
    if (!_spearType || s.z <= _maxZscale) _shotObj->transform().setLocalScale(s);
    if (_col) {
        // The applied scale is read back instead of using s, so a refused scale does not stretch
        // the collider beyond the mesh.
        const Vector3 now = _shotObj->transform().localScale();
        _col->setHeight(now.z);
        _col->setRadius(_XScaleCollidrOffset * now.x / 2);
    }
}

void Eff_YScaleUPShot::onUpdate() {
    Grow();
}

void Eff_YScaleUPShot::describe(Type<Eff_YScaleUPShot>& type) {
    using T = Eff_YScaleUPShot;
    type.field("_yStartScale", &T::_yStartScale);
    type.field("_yScaleSize", &T::_yScaleSize);
    type.field("_yScaleSizeOffset", &T::_yScaleSizeOffset);
    type.field("_zScaleSize", &T::_zScaleSize);
    type.link("_col", &T::_col).required();
    type.field("_XScaleCollidrOffset", &T::_XScaleCollidrOffset);
    type.field("_spearType", &T::_spearType);
    type.field("_maxZscale", &T::_maxZscale);
}

}  // namespace Braxo::Play
