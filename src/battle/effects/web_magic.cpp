/*
 * Runs a lock-on ring of marker pieces and the glow of its shot. Eff_WebMagic spawns the pieces
 * through LockOnRing at start; in each late update it passes the lock flags to the pieces, fades
 * the ring and places the pieces on a turning circle. Each Eff_WebMagicSub reacts in its own
 * update to the two flags the ring writes into it. Eff_WebMagicShot works apart from the ring and
 * scales its glow by whether the shot has moved since the last frame.
 */
#include "battle/effects/web_magic.h"

#include <cmath>

#include "battle/effects/color_joint.h"
#include "battle/effects/effect_kit.h"
#include "battle/effects/material_color.h"
#include "engine/animation/animator.h"

namespace Braxo::Play {

// ---- a marker piece

void Eff_WebMagicSub::onUpdate() {
    if (_lockOnSub && _lockOn) {
        // Acts as a latch: the fade-in state is started once per lock, not restarted every frame.
        // The branch below clears it when either flag drops, so the next lock plays again.
        if (_animePlayTiegger) return;
        if (_startObject) _startObject->setActive(true);
        if (_offObject) _offObject->setActive(false);
        if (_animator) _animator->play(FADE_IN_STATE);
        _animePlayTiegger = true;
        return;
    }
    if (_offObject) _offObject->setActive(true);
    if (_startObject) _startObject->setActive(false);
    _animePlayTiegger = false;
}

void Eff_WebMagicSub::describe(Type<Eff_WebMagicSub>& type) {
    type.field("_lockOn", &Eff_WebMagicSub::_lockOn);
    type.field("_lockOnSub", &Eff_WebMagicSub::_lockOnSub);
    type.link("_startObject", &Eff_WebMagicSub::_startObject);
    type.link("_offObject", &Eff_WebMagicSub::_offObject);
    type.link("_animator", &Eff_WebMagicSub::_animator);
    type.field("_animePlayTiegger", &Eff_WebMagicSub::_animePlayTiegger);
}

// ---- the ring of pieces

void LockOnRing::Spawn(const Ref<GameObject>& piece, const Ref<GameObject>& pocket, int count, Color element,
                       std::vector<Ref<GameObject>>& pieces, std::vector<Ref<Eff_WebMagicSub>>& parts,
                       std::vector<Ref<Eff_ColorJoint>>& pieceJoints,
                       std::vector<Ref<Eff_WebMagicSub>>& allParts) {
    const size_t n = static_cast<size_t>(std::max(count, 0));
    // Both lists get one slot per requested piece and keep null where no copy was made, so index i
    // means the same piece in each. This happens before the pocket check, so old entries are
    // dropped even without a pocket.
    pieces.assign(n, Ref<GameObject>());
    parts.assign(n, Ref<Eff_WebMagicSub>());
    if (!pocket) return;
    if (piece)
        for (size_t i = 0; i < n; ++i) {
            auto copy = instantiate(*piece, &pocket->transform());
            if (!copy) continue;
            pieces[i] = copy;
            parts[i] = copy->getComponentInChildren<Eff_WebMagicSub>(true);
            for (auto& joint : copy->getComponentsInChildren<Eff_ColorJoint>(true))
                if (joint) joint->_matColor = element;
        }
    // Gathered from the whole pocket after the loop, so these lists cover the new copies and also
    // matching components the pocket already held. Unlike parts, their indices do not correspond
    // to pieces.
    pieceJoints = pocket->getComponentsInChildren<Eff_ColorJoint>(true);
    allParts = pocket->getComponentsInChildren<Eff_WebMagicSub>(true);
}

float LockOnRing::Fade(float level, bool active, float fadeOutTime,
                       const std::vector<Ref<Eff_WebMagicSub>>& parts,
                       const std::vector<Ref<Eff_ColorJoint>>& markers,
                       const std::vector<Ref<Eff_ColorJoint>>& pieceJoints) {
    // A fade time of 0 or less gives a full step, so the level reaches its end in one frame and
    // the division by zero is avoided.
    const float step = fadeOutTime > 0 ? EffectKit::FrameTime() / fadeOutTime : 1.0f;
    // The level measures how far the ring is faded: 0 is fully shown, 1 fully faded. The same time
    // serves both directions; with a fade time of 0.5 s, a 0.1 s frame moves it by 0.2.
    if (active) {
        level -= step;
        if (level <= 0) level = 0;
    } else {
        level += step;
        if (level >= 1) level = 1;
    }
    for (auto& part : parts)
        if (part) part->_lockOnSub = active;
    const Color line(1, 1, 1, 1 - FADED_ALPHA * level);
    for (auto& joint : markers)
        if (joint) joint->_meteorLine = line;
    for (auto& joint : pieceJoints)
        if (joint) joint->_meteorLine = line;
    return level;
}

void LockOnRing::Place(const std::vector<Ref<GameObject>>& pieces, int count, float turn, float radius,
                       float scale) {
    if (count <= 0) return;
    for (size_t i = 0; i < pieces.size() && i < static_cast<size_t>(count); ++i) {
        if (!pieces[i]) continue;
        // The pieces share the circle evenly, starting one step in. With count 4 and turn 0, piece
        // 0 sits at 90 degrees, on local +z, and piece 3 at 360 degrees, on local +x.
        const float a = (static_cast<float>(i + 1) * (360.0f / static_cast<float>(count)) + turn) * kDeg2Rad;
        pieces[i]->transform().setLocalPosition(Vector3(std::cos(a), 0, std::sin(a)) * radius);
        pieces[i]->transform().setLocalScale(Vector3::one() * scale);
    }
}

// ---- the ring

void Eff_WebMagic::onCreate() {
    // Zero scale keeps the ring invisible until onStart has spawned the pieces and restores the
    // scale.
    transform().setLocalScale(Vector3());
}

void Eff_WebMagic::onStart() {
    if (_cursorScaleTransform)
        _cursorScaleTransform->transform().setLocalScale(
            Vector3(0.1f * _width, 0.1f * _width, 0.05f * _length));
    // From here on id is the piece count, with a negative setting taken as 0. The assign below
    // also clears lock flags set before the start.
    id = std::max(_lockOnCunt, 0);
    _lockOn.assign(static_cast<size_t>(id), 0);
    const Color element = _eff_MaterialColor ? _eff_MaterialColor->_attributeColor : Color::white();
    LockOnRing::Spawn(_pieceObj, _pocketRot, id, element, obj, c, _piececolor, _Eff_WebMagicSubl);
    transform().setLocalScale(Vector3::one());
}

void Eff_WebMagic::Marker() {
    _colorAtime =
        LockOnRing::Fade(_colorAtime, _active, _fadeOutTime, _Eff_WebMagicSubl, _marker, _piececolor);
}

void Eff_WebMagic::onLateUpdate() {
    // The turn angle in degrees, which Place adds to every piece's own angle; a positive speed
    // makes it fall.
    time -= EffectKit::FrameTime() * _lockRotationSpeed;
    // The smaller of the two sizes bounds the loop, as _lockOn is separate from the piece list and
    // may differ in length. This sets one of a piece's two flags; Marker sets the other from
    // _active.
    for (size_t i = 0; i < c.size() && i < _lockOn.size(); ++i)
        if (c[i]) c[i]->_lockOn = _lockOn[i] != 0;
    Marker();
    LockOnRing::Place(obj, id, time, _radius, _scale);
}

// Single references are described with link; plain values and vectors, including vectors of
// references, use field.
void Eff_WebMagic::describe(Type<Eff_WebMagic>& type) {
    type.field("_lockOn", &Eff_WebMagic::_lockOn);
    type.field("_lockOnCunt", &Eff_WebMagic::_lockOnCunt);
    type.link("_cursorScaleTransform", &Eff_WebMagic::_cursorScaleTransform);
    type.field("_width", &Eff_WebMagic::_width);
    type.field("_length", &Eff_WebMagic::_length);
    type.field("_active", &Eff_WebMagic::_active);
    type.field("_fadeOutTime", &Eff_WebMagic::_fadeOutTime);
    type.field("_marker", &Eff_WebMagic::_marker);
    type.link("_pieceObj", &Eff_WebMagic::_pieceObj);
    type.link("_pocketRot", &Eff_WebMagic::_pocketRot);
    type.link("_eff_MaterialColor", &Eff_WebMagic::_eff_MaterialColor);
    type.field("_lockRotationSpeed", &Eff_WebMagic::_lockRotationSpeed);
    type.field("_scale", &Eff_WebMagic::_scale);
    type.field("_radius", &Eff_WebMagic::_radius);
    type.field("obj", &Eff_WebMagic::obj);
    type.field("c", &Eff_WebMagic::c);
    type.field("_colorAtime", &Eff_WebMagic::_colorAtime);
    type.field("_piececolor", &Eff_WebMagic::_piececolor);
    type.field("_Eff_WebMagicSubl", &Eff_WebMagic::_Eff_WebMagicSubl);
    type.field("id", &Eff_WebMagic::id);
    type.field("time", &Eff_WebMagic::time);
    type.method("Marker", &Eff_WebMagic::Marker);
}

// ---- the shot's glow

void Eff_WebMagicShot::onUpdate() {
    const float dt = EffectKit::FrameTime();
    _lTime += dt;
    const Vector3 p = transform().position();
    // An exact comparison with the position stored last frame: the slightest movement counts as
    // moving.
    const bool resting = p == _pos1;
    // The glow grows only while the shot rests within its lifetime; movement or an expired
    // lifetime shrinks it. _lTime also counts the moving frames.
    if (resting && _lTime <= _lifeTime) {
        if (_fadeObject && !_fadeObject->activeSelf()) _fadeObject->setActive(true);
        _active = true;
        if (_time < 1) _time += _fadeInTime > 0 ? dt / _fadeInTime : 1.0f;
        if (_time >= 1) _time = 1;
        if (_fadeObject) _fadeObject->transform().setLocalScale(Vector3::one() * _time);
    } else {
        if (_time > 0) _time -= _fadeOutTime > 0 ? dt / _fadeOutTime : 1.0f;
        if (_time <= 0) {
            _time = 0;
            if (_fadeObject && _fadeObject->activeSelf()) _fadeObject->setActive(false);
            _active = false;
        }
        if (_fadeObject) _fadeObject->transform().setLocalScale(Vector3::one() * _time);
        // The trail fades with the glow only once the shot rests past its lifetime; a moving
        // shot's trail colour is left alone.
        if (resting && _trailColorJoint) _trailColorJoint->_effScriptColor = Color(1, 1, 1, _time);
    }
    // Must come after the comparison above, or every frame would look like rest.
    _pos1 = p;
}

void Eff_WebMagicShot::describe(Type<Eff_WebMagicShot>& type) {
    type.link("_fadeObject", &Eff_WebMagicShot::_fadeObject);
    type.field("_lifeTime", &Eff_WebMagicShot::_lifeTime);
    type.field("_fadeInTime", &Eff_WebMagicShot::_fadeInTime);
    type.field("_fadeOutTime", &Eff_WebMagicShot::_fadeOutTime);
    type.link("_trailColorJoint", &Eff_WebMagicShot::_trailColorJoint);
    type.field("_pos1", &Eff_WebMagicShot::_pos1);
    type.field("_time", &Eff_WebMagicShot::_time);
    type.field("_active", &Eff_WebMagicShot::_active);
    type.field("_lTime", &Eff_WebMagicShot::_lTime);
}

}  // namespace Braxo::Play
