/*
 * Drives the visuals of stage gimmicks: a growing fan-shaped attack marker, mines, and aura, burst
 * and knock-back effects. Other code steers them by raising public flags, and each onUpdate turns
 * those flags into mesh, material, animator or particle changes, with private latches where an
 * action must happen once per rise. The marker rebuilds both of its meshes every frame from its
 * depth and angle. The mine splits its work: onUpdate handles the looks, while a routine started
 * in onStart waits on the same explosion flag and switches the blast collider. Scale factors are
 * applied to particle systems in onStart, once, because a second pass would multiply them again.
 */
#include "battle/effects/gimmick_effects.h"

#include <cmath>

#include "battle/effects/effect_kit.h"
#include "battle/effects/tex_atlas_offset.h"
#include "engine/animation/animator.h"
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

namespace {
constexpr float kDeg2Rad = 0.017453292f;
}

// ---- Eff_AttackMarkArea

int Eff_AttackMarkArea::FanSegments(float split, float r, float a) {
    // Longer and wider fans get more segments: split 2, radius 5 and angle 1 radian give 2 * 6 =
    // 12. The floor of 1 keeps BuildFan from dividing by zero.
    return toInt(std::max(split * static_cast<float>(toInt(r + a)), 1.0f));
}

// Triangle fan around the apex v[0], with n + 1 rim points from angle 0 (+z) toward +x; n must be
// at least 1. For n = 2, r = 4 and a quarter turn the rim is (0, 0, 4), (2.83, 0, 2.83), (4, 0,
// 0), with triangles 0 1 2 and 0 2 3.
void Eff_AttackMarkArea::BuildFan(float r, float a, int n, std::vector<Vector3>& v,
                                  std::vector<int32_t>& idx) {
    v.resize(static_cast<size_t>(n + 2));
    v[0] = {};
    for (int i = 1; i <= n + 1; ++i) {
        const float th = a * static_cast<float>(i - 1) / static_cast<float>(n);
        v[static_cast<size_t>(i)] = {r * std::sin(th), 0, r * std::cos(th)};
    }
    idx.resize(static_cast<size_t>(3 * n));
    for (int t = 0; t < n; ++t) {
        idx[static_cast<size_t>(3 * t)] = 0;
        idx[static_cast<size_t>(3 * t + 1)] = t + 1;
        idx[static_cast<size_t>(3 * t + 2)] = t + 2;
    }
}

// Builds a band of width w around a fan of radius g, as a strip of vertex pairs: outer at even
// places, inner at odd ones. It runs from the apex up the first edge, along the arc and back to
// the apex. b is twice the fan's angle: for m = 3 and b = 2 the step is 2 / 4 = 0.5, so the last
// pair lies at 2 * 0.5 = 1 radian. That case has 10 vertices and 4 quads, hence 24 indices.
void Eff_AttackMarkArea::BuildOutline(float g, float b, float w, int m, std::vector<Vector3>& v,
                                      std::vector<int32_t>& idx) {
    const int c = 2 * m;
    // With one segment the step would divide by zero; the outline then has no spread.
    const float s = c - 2 != 0 ? b / static_cast<float>(c - 2) : 0.0f;
    v.assign(static_cast<size_t>(c + 4), {});
    v[0] = {-w, 0, 0};
    v[1] = {};
    v[2] = {-w, 0, g + w};
    v[3] = {0, 0, g};
    for (int k = 2; k <= m; ++k) {
        const float phi = s * static_cast<float>(k - 1);
        // The outer point of the last pair is left to the block below, which also shifts it by w
        // along x to meet the closing edge.
        if (k <= m - 1) v[static_cast<size_t>(2 * k)] = {(g + w) * std::sin(phi), 0, (g + w) * std::cos(phi)};
        v[static_cast<size_t>(2 * k + 1)] = {g * std::sin(phi), 0, g * std::cos(phi)};
    }
    {
        const float phi = s * static_cast<float>(m - 1);
        v[static_cast<size_t>(c)] = {(g + w) * std::sin(phi) + w, 0, (g + w) * std::cos(phi)};
    }
    v[static_cast<size_t>(c + 2)] = {w, 0, 0};
    v[static_cast<size_t>(c + 3)] = {};
    idx.resize(static_cast<size_t>(3 * (c + 2)));
    size_t at = 0;
    // Neighbouring quads share a pair; the last one, j = m, ends at vertex 2m + 3, the final
    // element of v.
    for (int j = 0; j <= m; ++j) {
        const int q = 2 * j;
        for (int x : {q, q + 2, q + 1, q + 1, q + 2, q + 3}) idx[at++] = x;
    }
}

void Eff_AttackMarkArea::onStart() {
    // The flashing overwrites the alphas of both colours, so the originals are kept here to
    // compute from; halving the current value would darken it further each frame.
    _startColorA = _color.a;
    _startColorA2 = _color2.a;
    _mesh = Mesh::create();
    _mesh2 = Mesh::create();
}

void Eff_AttackMarkArea::LoopFlashint() {
    // The counter grows by 1 every _loopFlashingSpeed seconds, which makes that field a duration
    // and forbids zero: odd counts give the full start alpha, even ones half of it.
    _loopFlashingTime += EffectKit::StopAwareFrameTime() / _loopFlashingSpeed;
    _loopFlashColor = (toInt(_loopFlashingTime) % 2 != 0) ? _startColorA : _startColorA * 0.5f;
}

void Eff_AttackMarkArea::Flashint() {
    _playerHitFlashingTime += EffectKit::StopAwareFrameTime() / _playerHitFlashingSpeed;
    if (toInt(_playerHitFlashingTime) % 2 != 0) {
        _color2.a = _startColorA2;
        _color.a = _startColorA * _loopFlashColor;
    } else {
        _color2.a = _startColorA2 * 0.5f;
        _color.a = _startColorA * 0.5f * _loopFlashColor;
    }
}

// Replaces the whole content of the mesh, since the vertex count changes while the marker grows.
// Empty lists leave an empty mesh, which is how an inactive marker disappears. Vertex 0 alone gets
// the tip colour, and the texture coordinates are the flat x and z positions, so a texture keeps
// its size as the shape grows.
void Eff_AttackMarkArea::Upload(const Ref<MeshHolder>& holder, const std::shared_ptr<Mesh>& mesh,
                                const std::vector<Vector3>& v, const std::vector<int32_t>& idx, Color tip,
                                Color rest) {
    if (!mesh) return;
    std::vector<Vector2> uv(v.size());
    std::vector<Color32> colors(v.size(), Color32(rest));
    for (size_t i = 0; i < v.size(); ++i) uv[i] = {v[i].x, v[i].z};
    if (!colors.empty()) colors[0] = Color32(tip);
    mesh->clear();
    mesh->setVertices(v);
    mesh->setUvs(std::move(uv));
    mesh->setColors(std::move(colors));
    mesh->setTriangles(std::vector<uint32_t>(idx.begin(), idx.end()));
    mesh->recalculateBounds();
    if (auto* h = holder.get()) h->setSharedMesh(mesh);
}

void Eff_AttackMarkArea::onUpdate() {
    const float dt = EffectKit::StopAwareFrameTime();
    LoopFlashint();
    // A fired shot hides the marker even while the other two flags are up.
    const bool inactive = _shotActive || (!_attackSine && !_playerHit);
    float r = 0, a = 0;
    if (inactive) {
        // Starting over from 0 makes the marker grow again at its next activation.
        _time = 0;
        _vertices.clear();
        vid.clear();
    } else if (_time <= 1) {
        // Radius and angle grow together: with _fadeIn 0.5 and frames of 0.1 s, k is 0.2 and then
        // 0.4, so a depth of 10 gives a radius of 4 on the second frame. _fadeIn must not be zero.
        _time += dt / _fadeIn;
        const float k = std::min(_time, 1.0f);
        r = _depth * k;
        a = _angle * kDeg2Rad * k;
    } else {
        r = _depth;
        a = _angle * kDeg2Rad;
    }
    // The fan spans 0 to a on one side of forward, so a turn back by half centres it: 60 degrees
    // gives -30.
    const Vector3 turn{0, -(a / kDeg2Rad) / 2, 0};
    if (_posObj) _posObj->transform().setLocalEulerAngles(turn);
    if (!inactive) BuildFan(r, a, FanSegments(_split, r, a), _vertices, vid);
    if (_shotActive)
        _color.a = 0;
    else if (_playerHit)
        Flashint();
    else if (_attackSine)
        _color.a = _startColorA * _loopFlashColor;
    // The rim has a quarter of the apex's alpha, 0.8 against 0.2, so the fill fades outwards.
    Color rest = _color;
    rest.a *= 0.25f;
    Upload(_meshObj, _mesh, _vertices, vid, _color, rest);

    float g = 0, b = 0;
    if (inactive) {
        _vertices2.clear();
        vid2.clear();
    } else {
        const float k = _time > 1 ? 1.0f : std::min(_time, 1.0f);
        g = _depth * k;
        // Doubled because BuildOutline spreads its arc over half of b; _time has already advanced
        // above, so the outline matches the fill's growth.
        b = 2 * _angle * kDeg2Rad * k;
        BuildOutline(g, b, _outLineWight, FanSegments(_split, g, b), _vertices2, vid2);
    }
    if (_posObj2) _posObj2->transform().setLocalEulerAngles(turn);
    if (_shotActive)
        _color2.a = 0;
    else if (_playerHit)
        Flashint();
    else if (_attackSine)
        _color2.a = _startColorA2 * 0.5f;
    // Equal tip and rest colours give the band one even tone.
    Upload(_meshObj2, _mesh2, _vertices2, vid2, _color2, _color2);
}

void Eff_AttackMarkArea::describe(Type<Eff_AttackMarkArea>& type) {
    using T = Eff_AttackMarkArea;
    type.field("_attackSine", &T::_attackSine);
    type.field("_playerHit", &T::_playerHit);
    type.field("_shotActive", &T::_shotActive);
    type.link("_meshObj", &T::_meshObj);
    type.link("_meshObj2", &T::_meshObj2);
    type.link("_posObj", &T::_posObj);
    type.link("_posObj2", &T::_posObj2);
    type.field("_depth", &T::_depth);
    type.field("_angle", &T::_angle);
    type.field("_fadeIn", &T::_fadeIn);
    type.field("_split", &T::_split);
    type.field("_color", &T::_color);
    type.field("_color2", &T::_color2);
    type.field("_outLineWight", &T::_outLineWight);
    type.field("_playerHitFlashingSpeed", &T::_playerHitFlashingSpeed);
    type.field("_loopFlashingSpeed", &T::_loopFlashingSpeed);
}

// ---- mines

void Eff_MineBase::onStart() {
    if (_signObject) {
        if (auto r = _signObject->getComponent<MeshRenderer>()) {
            _signMaterial = r->material();
            _signStartColor = _signColor;
        }
        // The sign is tinted already but has zero scale, so it stays unseen until contact.
        if (_signMaterial) _signMaterial->setColor("_Color", _signStartColor);
        _signObjectTransform = _signObject;
        _signObject->transform().setLocalScale(Vector3::zero());
    }
    if (_explotionScaleObject)
        _explotionScaleObject->transform().setLocalScale(Vector3::one() * (_explotionScale / 3));
    // Inverse to the scale above: for _explotionScale 6 the two factors are 2 and 1.5, and their
    // product stays 3 for every scale, as the flash's product stays 5.4. A mine nested below the
    // scaled object thus keeps its size. _explotionScale must not be zero.
    if (_mineObjct) _mineObjct->transform().setLocalScale(Vector3::one() * (3 * 3 / _explotionScale));
    if (_flahsObject) _flahsObject->transform().setLocalScale(Vector3::one() * (3 * 5.4f / _explotionScale));
    // A hidden mine is shown by onUpdate at the first contact.
    if (Hidden() && _mineGameObject) _mineGameObject->setActive(false);
    startRoutine(BlastAction());
    if (_explotioParticleObje) {
        _explotioParticleSystem = EffectKit::SystemsUnder(*_explotioParticleObje);
        for (const auto& s : _explotioParticleSystem)
            if (auto* ps = s.get()) {
                ps->main().startSpeed = ps->main().startSpeed.scaled(_explotionScale);
                ps->main().startSize = ps->main().startSize.scaled(_explotionScale);
            }
    }
}

// Shows the warning sign during contact, then plays the reveal and the explosion once each,
// latched by _on1 and _on2.
void Eff_MineBase::onUpdate() {
    const float dt = EffectKit::FrameTime();
    if (_signObject && _signObjectTransform) {
        if (_on2) {
            _signObjectTransform->transform().setLocalScale(Vector3::zero());
        } else {
            _signObjectTransform->transform().setLocalScale(_contact ? Vector3::one() * _explotionScale
                                                                     : Vector3::zero());
            if (_signMaterial) {
                _playerHitFlashingTime += dt / _playerHitFlashingSpeed;
                // Starts from the stored colour each frame, so the half alpha of even counts does
                // not build up.
                Color c = _signStartColor;
                if (toInt(_playerHitFlashingTime) % 2 == 0) c.a *= 0.5f;
                _signMaterial->setColor("_Color", c);
            }
        }
    }
    if (_contact) {
        if (_explotionTime > 0) {
            _explotionTime -= dt;
            if (_explotionTime < 0) _explotion = true;
        }
        if (!_on1) {
            if (Hidden() && _mineGameObject) _mineGameObject->setActive(true);
            if (_animator) _animator->setTrigger("Emission");
            _on1 = true;
            // Leaves the explosion to a later update, so the two animator triggers are never set
            // in the same one.
            return;
        }
    }
    // Needs no contact: code that raises _explotion directly sets off the mine too.
    if (_explotion && !_on2) {
        if (_animator) _animator->setTrigger("Explotion");
        if (_explotioParticleObje)
            for (const auto& s : _explotioParticleSystem)
                if (auto* ps = s.get()) ps->play();
        _on2 = true;
        if (_mineGameObject) _mineGameObject->setActive(false);
    }
}

// Keeps the blast's hit area on for half a second. It polls _explotion itself, so it does not
// depend on the animator or particles being set.
Routine Eff_MineBase::BlastAction() {
    while (!_explotion) co_await nextFrame();
    auto blast = gameObject().getComponentInChildren<SphereCollider>(true);
    if (!blast) co_return;
    blast->setEnabled(true);
    co_await seconds(0.5f);
    // Tested again because the collider may have been destroyed during the wait.
    if (blast) blast->setEnabled(false);
}

void Eff_MineBase::describe(Type<Eff_MineBase>& type) {
    using T = Eff_MineBase;
    type.field("_explotionScale", &T::_explotionScale);
    type.field("_contact", &T::_contact);
    type.field("_explotion", &T::_explotion);
    type.field("_explotionTime", &T::_explotionTime);
    type.link("_animator", &T::_animator);
    type.link("_explotionScaleObject", &T::_explotionScaleObject);
    type.link("_mineObjct", &T::_mineObjct);
    type.link("_mineGameObject", &T::_mineGameObject);
    type.link("_flahsObject", &T::_flahsObject);
    type.link("_signObject", &T::_signObject);
    type.field("_signColor", &T::_signColor);
    type.field("_playerHitFlashingSpeed", &T::_playerHitFlashingSpeed);
    type.link("_explotioParticleObje", &T::_explotioParticleObje);
}

// ---- Eff_GraVeMapGimmick

void Eff_GraVeMapGimmick::onUpdate() {
    // Runs once per object: after the first fade, lowering and raising _fadeOut again changes
    // nothing.
    if (!_fadeOut || _pStop) return;
    _pStop = true;
    for (const auto& r : _rendererObj)
        if (r) r->setEnabled(false);
    for (const auto& s : _particleSystem)
        if (s) s->play();
}

void Eff_GraVeMapGimmick::describe(Type<Eff_GraVeMapGimmick>& type) {
    type.field("_fadeOut", &Eff_GraVeMapGimmick::_fadeOut);
    type.field("_rendererObj", &Eff_GraVeMapGimmick::_rendererObj);
    type.field("_particleSystem", &Eff_GraVeMapGimmick::_particleSystem);
}

// ---- Eff_FalseGod

void Eff_FalseGod::onStart() {
    // _adjustment is the radius at which the aura has scale 1: radius 6 with adjustment 3 gives
    // scale 2. It must not be zero.
    if (_animator) _animator->transform().setLocalScale(Vector3::one() * (_radiusScale * (1 / _adjustment)));
}

void Eff_FalseGod::onUpdate() {
    // Returning before the latch is touched keeps a change of _activeOn pending until an animator
    // exists.
    if (!_animator && !_notScaleAnimator) return;
    const char* trigger = nullptr;
    // One trigger per change of the flag; a flag raised and lowered between two updates goes
    // unnoticed.
    if (_activeOn && !_activeOnOld) {
        trigger = "Aura_Invocation";
        _activeOnOld = true;
    } else if (!_activeOn && _activeOnOld) {
        trigger = "Aura_End";
        _activeOnOld = false;
    }
    if (!trigger) return;
    if (_animator) _animator->setTrigger(trigger);
    if (_notScaleAnimator) _notScaleAnimator->setTrigger(trigger);
}

void Eff_FalseGod::describe(Type<Eff_FalseGod>& type) {
    type.field("_activeOn", &Eff_FalseGod::_activeOn);
    type.field("_radiusScale", &Eff_FalseGod::_radiusScale);
    type.field("_adjustment", &Eff_FalseGod::_adjustment);
    type.link("_animator", &Eff_FalseGod::_animator);
    type.link("_notScaleAnimator", &Eff_FalseGod::_notScaleAnimator);
}

// ---- Eff_EnergyBurst

void Eff_EnergyBurst::onStart() {
    // Held back until onUpdate reaches _mbEarthquakeActiveTime.
    if (_mbEarthquake) _mbEarthquake->setEnabled(false);
    transform().setLocalScale(Vector3::one() * _effScale);
    for (const auto& s : EffectKit::SystemsUnder(gameObject()))
        if (auto* ps = s.get()) {
            ps->main().startSpeed = ps->main().startSpeed.scaled(_effScale);
            ps->main().startSize = ps->main().startSize.scaled(_effScale);
        }
}

void Eff_EnergyBurst::onUpdate() {
    time += EffectKit::FrameTime();
    // Stands before the return below, so an earthquake due after the end of the vibration still
    // starts.
    if (time >= _mbEarthquakeActiveTime && _mbEarthquake) _mbEarthquake->setEnabled(true);
    if (time > _vibrationEndTime) return;
    // Each curve loops at its own rate: at time 1.3 a speed of 2 gives 2.6, so the curve is read
    // at 0.6. Different speeds make the product repeat less obviously. After _vibrationEndTime the
    // objects keep their last scale.
    const float u1 = EffectKit::Frac(time * _vibrationSpeed1), u2 = EffectKit::Frac(time * _vibrationSpeed2);
    const float s = _cutve1.evaluate(u1) * _cutve2.evaluate(u2);
    for (const auto& o : _vibrationObj)
        if (o) o->transform().setLocalScale(Vector3::one() * s);
}

void Eff_EnergyBurst::describe(Type<Eff_EnergyBurst>& type) {
    using T = Eff_EnergyBurst;
    type.field("_effScale", &T::_effScale);
    type.field("_vibrationObj", &T::_vibrationObj);
    type.field("_cutve1", &T::_cutve1);
    type.field("_vibrationSpeed1", &T::_vibrationSpeed1);
    type.field("_cutve2", &T::_cutve2);
    type.field("_vibrationSpeed2", &T::_vibrationSpeed2);
    type.field("_vibrationEndTime", &T::_vibrationEndTime);
    type.link("_mbEarthquake", &T::_mbEarthquake);
    type.field("_mbEarthquakeActiveTime", &T::_mbEarthquakeActiveTime);
}

// ---- Eff_KnockBack

void Eff_KnockBack::onStart() {
    transform().setLocalScale(Vector3::one() * _effScale);
    // Keeps the full period, since _repeatTime itself is counted down.
    _reoeatTimeMemo = _repeatTime;
}

void Eff_KnockBack::onUpdate() {
    _repeatTime -= EffectKit::StopAwareFrameTime();
    // _finalEnd stops the timed waves only; a _start raised by other code still makes one.
    if (_repeatTime <= 0 && !_finalEnd) {
        _start = true;
        // Refills the whole period without carrying over the overshoot, so waves are at least one
        // period apart.
        _repeatTime = _reoeatTimeMemo;
    }
    if (_start && _object) {
        EffectKit::SpawnInMonsterGimmickLayer(*_object, transform().position() + Vector3{0, 0.1f, 0},
                                              transform().rotation(), _effScale, _objLifeTime);
        // Each wave restarts the shock-wave texture animation.
        for (auto& atlas : gameObject().getComponentsInChildren<Eff_TexAtlasOffset>(true))
            if (atlas) atlas->time = 0;
    }
    // Cleared even when there is no _object, so a request cannot wait and fire later.
    _start = false;
}

void Eff_KnockBack::describe(Type<Eff_KnockBack>& type) {
    using T = Eff_KnockBack;
    type.field("_repeatTime", &T::_repeatTime);
    type.field("_effScale", &T::_effScale);
    type.field("_start", &T::_start);
    type.field("_finalEnd", &T::_finalEnd);
    type.link("_object", &T::_object);
    type.field("_objLifeTime", &T::_objLifeTime);
}

}  // namespace Braxo::Play
