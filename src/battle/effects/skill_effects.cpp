/*
 * Runs skill visuals that change over time: a pair of blades that opens, swings and shrinks, a
 * lock-on ring that follows the player, frames laid out from nine pieces, and bars revealed by
 * sliding a mask texture. The blades and bars are driven by clocks that onUpdate advances, with
 * one-shot flags guarding the steps that may happen only once. The ring copies its lock flags to
 * its pieces in onLateUpdate and compares counts between frames to notice a new lock. The bar base
 * class owns the shared update and leaves starting, restarting and the end of the frame to hooks.
 */
#include "battle/effects/skill_effects.h"

#include <cmath>

#include "battle/bullets/bullet_man.h"
#include "battle/effects/color_joint.h"
#include "battle/effects/earthquake.h"
#include "battle/effects/effect_kit.h"
#include "battle/effects/material_color.h"
#include "battle/effects/two_pos_trail.h"
#include "battle/effects/web_magic.h"
#include "engine/animation/animator.h"
#include "engine/base/easing.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

// ---- Eff_MagicSword

void Eff_MagicSword::SetCapsules(bool on) {
    // The dimensions are written only when switching on, so a changed _sordScale reaches the
    // capsules at the next enabling. A scale of 2 gives radius 1.4, height 15 and a centre at z 9.
    for (auto& cap : gameObject().getComponentsInChildren<CapsuleCollider>(true)) {
        if (!cap) continue;
        cap->setEnabled(on);
        if (on) {
            cap->setRadius(0.7f * _sordScale);
            cap->setHeight(7.5f * _sordScale);
            cap->setCenter({0, 0, 4.5f * _sordScale});
        }
    }
}

void Eff_MagicSword::SetYaw(GameObject& blade, float yaw) {
    if (_localRot)
        blade.transform().setLocalEulerAngles({0, yaw, 0});
    else
        blade.transform().setEulerAngles({0, yaw, 0});
}

// Has to read the same space that SetYaw writes. onUpdate uses this angle to tell whether the
// swing has been closed, and a parent's rotation would distort it if the spaces differed.
float Eff_MagicSword::Yaw(const GameObject& blade) const {
    return _localRot ? blade.transform().localEulerAngles().y : blade.transform().eulerAngles().y;
}

void Eff_MagicSword::onCreate() {
    // The capsules stay off until the opening time has passed, and the earthquake until the blades
    // start to shrink.
    SetCapsules(false);
    if (_earthquake) _earthquake->setEnabled(false);
}

void Eff_MagicSword::onStart() {
    for (const auto& b : {_sordRObj, _sordLObj})
        if (b) b->transform().setLocalScale(Vector3::one() * _sordScale);
    const Vector3 at = transform().position();
    for (const auto& s : _fadeParticle) {
        auto* ps = s.get();
        if (!ps) continue;
        ps->stop();
        if (_localRot)
            ps->transform().setLocalRotation(Quaternion::identity());
        else
            ps->transform().setRotation(Quaternion::identity());
        // This offset runs along world z whatever the parent's yaw, unlike that of the start
        // particles below.
        ps->transform().setPosition(at + Vector3{0, 0, _fadeParticleZpostion});
    }
    auto* parent = transform().parent();
    const float a = parent ? parent->localEulerAngles().y : 0.0f;
    // Turns the parent's yaw from degrees into a flat direction: 0 gives (0, 0, 1) and 90 gives
    // (1, 0, 0). Without a parent the direction is plain z.
    const Vector3 d =
        parent ? Vector3{std::sin(a * 0.017453292f), 0, std::cos(a * 0.017453292f)} : Vector3{0, 0, 1};
    for (const auto& s : _fadeStartParticle) {
        auto* ps = s.get();
        if (!ps) continue;
        ps->stop();
        if (_localRot)
            ps->transform().setLocalEulerAngles({0, a, 0});
        else
            ps->transform().setRotation(Quaternion::identity());
        ps->transform().setPosition(at + d * _fadeStartParticleZpostion);
    }
    // Looked up once here, so trail components added later are not started by the swing.
    _eff_TowPosTrail = gameObject().getComponents<Eff_TwoPosTrail>();
}

// Steps through the blades' life by time, and partly by the pose they were left in: the left
// blade's yaw and x scale are read back to tell how far the closing has come. Without a left blade
// both read as 0, so the shrinking steps are never reached.
void Eff_MagicSword::onUpdate() {
    const float S = _scaleSpeed, W = _rotationWait, R = _rotationSpeed, F = _fadeScaleTime;
    const float dt = EffectKit::FrameTime();
    const float T0 = _time;
    _time += dt;
    const float T = _time;
    auto* left = _lObj.get();
    auto* right = _rObj.get();
    const float y = left ? Yaw(*left) : 0.0f;
    const float x = left ? left->transform().localScale().x : 0.0f;
    auto bothScale = [&](Vector3 s) {
        if (left) left->transform().setLocalScale(s);
        if (right) right->transform().setLocalScale(s);
    };
    // Comparing the time before and after the step makes this true on just the one frame that
    // crosses S, so the capsules are not switched on again after the swing turns them off. With S
    // at 0 it is the first frame with a positive step.
    if (T0 <= S && S < T) SetCapsules(true);
    // A long frame can jump past the end of the opening, so the full scale is set once before the
    // swing begins.
    if (T >= W + S && !_fadeInEnd) {
        _fadeInEnd = true;
        bothScale(Vector3::one());
    }
    if (T <= S) {
        // A sword that opens at once (no opening time) is open from its first frame, paused or not.
        const float k = S > 0 ? T / S : 1.0f;
        // The blade starts thin and long and settles at one: k = 0.5 gives {0.25, 1, 1.5} and k =
        // 1 gives {1, 1, 1}.
        bothScale({k * k, 1, 2 - k});
        return;
    }
    if (W + S <= T && T < W + S + R) {
        for (auto& t : _eff_TowPosTrail)
            if (t) t->_trailStrat = true;
        // R is above zero here, because the time window would otherwise be empty.
        const float c = _rotationCurve.evaluate((T - W - S) / R);
        // The blades mirror each other. As the curve goes from 0 to 1 the left one turns from -90
        // to -360 and the right one from 90 to 360, so both end up facing yaw 0.
        if (left) SetYaw(*left, -270 * c - 90);
        if (right) SetYaw(*right, 270 * c + 90);
        return;
    }
    // After the swing the left blade still has its last angle. This frame straightens it, ends the
    // hits and raises the sound flag; the next one reads yaw 0 and moves on to the shrinking.
    if (y != 0) {
        SetCapsules(false);
        if (_localRot) {
            if (left) left->transform().setLocalRotation(Quaternion::identity());
        } else {
            if (left) left->transform().setRotation(Quaternion::identity());
            if (right) right->transform().setRotation(Quaternion::identity());
        }
        _sordCloseSE = true;
        return;
    }
    // An x scale at or below zero means that the shrinking is done. The end particles also wait
    // for the full planned time, and the flag plays them once although later frames keep arriving
    // here.
    if (x <= 0) {
        if (T >= S + W + R + F && !_endParticleTStop) {
            bothScale(Vector3::zero());
            for (auto& s : _fadeParticle)
                if (s) s->play();
            _endParticleTStop = true;
        }
        return;
    }
    if (_earthquake) _earthquake->setEnabled(true);
    // The flag is needed because this point is passed on every shrinking frame.
    if (!_fadeStartParticleStop) {
        _fadeStartParticleStop = true;
        for (auto& s : _fadeStartParticle)
            if (s) s->play();
    }
    for (auto* blade : {left, right}) {
        if (!blade) continue;
        Vector3 s = blade->transform().localScale();
        if (F == 0)
            s = {0, s.y, 1};
        else {
            // x loses 1 and z gains 1.5 over F seconds. With F 0.5 and a step of 0.1, a blade at
            // one goes to x 0.8 and z 1.3.
            s.x -= dt / F;
            s.z += 1.5f * dt / F;
        }
        blade->transform().setLocalScale(s);
    }
}

void Eff_MagicSword::describe(Type<Eff_MagicSword>& type) {
    using T = Eff_MagicSword;
    type.link("_rObj", &T::_rObj);
    type.link("_lObj", &T::_lObj);
    type.field("_fadeStartParticle", &T::_fadeStartParticle);
    type.field("_fadeStartParticleZpostion", &T::_fadeStartParticleZpostion);
    type.field("_fadeParticle", &T::_fadeParticle);
    type.field("_fadeParticleZpostion", &T::_fadeParticleZpostion);
    type.link("_sordRObj", &T::_sordRObj);
    type.link("_sordLObj", &T::_sordLObj);
    type.field("_sordScale", &T::_sordScale);
    type.field("_scaleSpeed", &T::_scaleSpeed);
    type.field("_rotationWait", &T::_rotationWait);
    type.field("_rotationSpeed", &T::_rotationSpeed);
    type.field("_fadeScaleTime", &T::_fadeScaleTime);
    type.field("_rotationCurve", &T::_rotationCurve);
    type.link("_earthquake", &T::_earthquake);
    type.field("_sordCloseSE", &T::_sordCloseSE);
    type.field("_localRot", &T::_localRot);
}

// ---- Eff_LockOnMagic

void Eff_LockOnMagic::onCreate() {
    transform().setLocalScale(Vector3::zero());
}

void Eff_LockOnMagic::onStart() {
    auto* man = mbBulletMan::Instance();
    // Without a bullet manager the ring centres on its own object.
    _playerPos = man ? man->m_PlayerObj : Ref<GameObject>(&gameObject());
    id = _lockOnCunt;
    // A negative count gives an empty list, so the loop in onLateUpdate does nothing.
    _lockOn.assign(static_cast<size_t>(std::max(id, 0)), false);
    const Color element = _eff_MaterialColor ? _eff_MaterialColor->_attributeColor : Color::white();
    LockOnRing::Spawn(_pieceObj, _pocketRot, id, element, obj, c, _piececolor, _Eff_WebMagicSubl);
    // Opened last, after the ring has been spawned and coloured.
    transform().setLocalScale(Vector3::one());
}

void Eff_LockOnMagic::onUpdate() {
    time2 += EffectKit::FrameTime();
    // One noise value is shared by the whole list, so these objects flicker in step.
    const float p = perlinNoise(time2 * 100, 0);
    for (const auto& o : _cyberEffect)
        if (o) o->transform().setLocalScale({p, 1, 1});
}

// Feeds the last fade level back in and keeps the result, as the fade moves on from where the
// previous call left it.
void Eff_LockOnMagic::Marker() {
    _colorAtime =
        LockOnRing::Fade(_colorAtime, _active, _fadeOutTime, _Eff_WebMagicSubl, {_marker}, _piececolor);
}

void Eff_LockOnMagic::onLateUpdate() {
    _animeCount = 0;
    _animeRunB = false;
    time -= EffectKit::FrameTime() * _lockRotationSpeed;
    for (size_t i = 0; i < _lockOn.size(); ++i) {
        if (i < c.size() && c[i]) c[i]->_lockOn = _lockOn[i];
        // Counts the open slots, so a new lock makes the number fall. With four slots, the first
        // lock takes it from 4 to 3.
        if (!_lockOn[i]) ++_animeCount;
        _animeRunA = _lockOn[i];
    }
    // Only a fall against the previous frame starts the cursor animation. An unchanged count
    // triggers nothing, and neither does an unlock, which raises it.
    if (_animeCount < _animeCountOld) {
        _animeCountRun = false;
        _animeRunB = true;
    }
    Marker();
    if (_pocketRot) {
        Vector3 at = _playerOffsetPos;
        if (_playerPos) {
            const Vector3 u = _playerPos->transform().position();
            // The player's height is dropped: a player at (3, 2, 5) with an offset of (0, 0.1, 0)
            // gives (3, 0.1, 5). Without a player the offset itself is the position.
            at = Vector3{u.x, 0, u.z} + _playerOffsetPos;
        }
        _pocketRot->transform().setPosition(at);
    }
    LockOnRing::Place(obj, id, time, _radius, _scale);
    if (_animeRunB && !_animeCountRun) {
        for (auto& a : _CusorAnime)
            if (a) a->setTrigger("Start");
        _animeCountRun = true;
    }
    // Has to come after the comparison above, or a fall in the count would never be seen.
    _animeCountOld = _animeCount;
}

void Eff_LockOnMagic::describe(Type<Eff_LockOnMagic>& type) {
    using T = Eff_LockOnMagic;
    type.field("_lockOnCunt", &T::_lockOnCunt);
    type.field("_active", &T::_active);
    type.field("_fadeOutTime", &T::_fadeOutTime);
    type.link("_marker", &T::_marker);
    type.link("_pocketRot", &T::_pocketRot);
    type.link("_pieceObj", &T::_pieceObj);
    type.link("_eff_MaterialColor", &T::_eff_MaterialColor);
    type.field("_lockRotationSpeed", &T::_lockRotationSpeed);
    type.field("_playerOffsetPos", &T::_playerOffsetPos);
    type.field("_scale", &T::_scale);
    type.field("_radius", &T::_radius);
    type.field("_CusorAnime", &T::_CusorAnime);
    type.field("_cyberEffect", &T::_cyberEffect);
    // Registered by name as well, so a rename has to take the string into account.
    type.method("Marker", &T::Marker);
}

// ---- Eff_LockOnMagicCursor

void Eff_LockOnMagicCursor::onUpdate() {
    // The flag is a level, not an event: the trigger is set again on every update while _fadeOut
    // stays true.
    if (_fadeOut && _lockAnime) _lockAnime->setTrigger("FadeOut");
}

void Eff_LockOnMagicCursor::describe(Type<Eff_LockOnMagicCursor>& type) {
    type.field("_fadeOut", &Eff_LockOnMagicCursor::_fadeOut);
    type.link("_lockAnime", &Eff_LockOnMagicCursor::_lockAnime);
}

// ---- Eff_LockOnMagicSub

void Eff_LockOnMagicSub::onStart() {
    // Lays out a frame row by row: three pieces at the top, two at the sides, three at the bottom,
    // then the centre as index 8. The order of _pieceObj has to match. Height runs along z in the
    // positions but along y in the scales, so the layout relies on the pieces' own rotation.
    const float w = _width, h = _height, ex = _edgeVector.x, ey = _edgeVector.y;
    const Vector3 pos[9] = {{-w / 2, 0, h / 2}, {0, 0, h / 2},      {w / 2, 0, h / 2},
                            {-w / 2, 0, 0},     {w / 2, 0, 0},      {-w / 2, 0, -h / 2},
                            {0, 0, -h / 2},     {w / 2, 0, -h / 2}, {0, 0, 0}};
    // The edges are shortened by one corner so that unit-sized pieces meet without overlapping.
    // With w 4 and ex 0.5, the corners sit at -2 and 2 and the edge between them is 3.5 long.
    const Vector3 scale[9] = {
        {ex, ey, 1},     {w - ex, ey, 0}, {ex, ey, 1},
        {ex, h - ey, 0}, {ex, h - ey, 0}, {ex, ey, 1},
        {w - ex, ey, 0}, {ex, ey, 1},     {ex + w + _onLockOffSize.x, ey + h + _onLockOffSize.y, 0}};
    for (size_t i = 0; i < 9 && i < _pieceObj.size(); ++i)
        if (auto* p = _pieceObj[i].get()) {
            p->transform().setLocalPosition(pos[i]);
            p->transform().setLocalScale(scale[i]);
        }
    // Outer size of the frame, without the extra _onLockOffSize that the centre piece gets: width
    // 4 with a 0.5 edge gives 4.5.
    _lockSeze = {ex + w, ey + h, 0};
}

void Eff_LockOnMagicSub::onUpdate() {
    // The centre piece shows only while both flags are set.
    if (_pieceObj.size() > 8 && _pieceObj[8]) _pieceObj[8]->setActive(_lockOnSub && _lockOn);
}

void Eff_LockOnMagicSub::describe(Type<Eff_LockOnMagicSub>& type) {
    using T = Eff_LockOnMagicSub;
    type.field("_lockOn", &T::_lockOn);
    type.field("_lockOnSub", &T::_lockOnSub);
    type.field("_width", &T::_width);
    type.field("_height", &T::_height);
    type.field("_edge", &T::_edge);
    type.field("_edgeVector", &T::_edgeVector);
    type.field("_onLockOffSize", &T::_onLockOffSize);
    type.field("_pieceObj", &T::_pieceObj);
}

// ---- mask bars

void Eff_MaskBarBase::onStart() {
    if (_barObject.empty()) return;
    id = static_cast<int32_t>(_barObject.size());
    _m.assign(_barObject.size(), {});
    _materialStartOffset.assign(_barObject.size(), {});
    for (size_t i = 0; i < _barObject.size(); ++i) {
        if (!_barObject[i]) continue;
        auto r = _barObject[i]->getComponent<Renderer>();
        if (!r) continue;
        _m[i] = r->material();
        if (auto* m = _m[i].get(); m && m->hasProperty("_MaskTex"))
            _materialStartOffset[i] = m->textureOffset("_MaskTex");
    }
    // Freezes the animation until a later call sets the speed back to 1.
    if (_animator) _animator->setSpeed(0);
    StartClock();
}

void Eff_MaskBarBase::onUpdate() {
    if (_barObject.empty()) return;
    if (!_directUVActive) {
        // _UVSpeed is a duration: the offset reaches _UVMmax after that many seconds. With
        // _UVSpeed 0.5 and _UVMmax 2, a quarter of a second gives 1.
        _time += EffectKit::FrameTime() / _UVSpeed * _UVMmax;
        _off = std::min(_time, _UVMmax);
        if (_reset) {
            // _off was computed before the restart, so this frame still shows the old offset and
            // the new run becomes visible on the next one.
            RestartClock();
            _reset = false;
            _uvMoveActive = true;
        }
    }
    const bool show = _directUVActive || _uvMoveActive;
    const float v = _directUVActive ? _directVU : _off;
    if (show)
        for (size_t i = 0; i < _m.size(); ++i) {
            auto* m = _m[i].get();
            if (!m || !m->hasProperty("_MaskTex")) continue;
            const Vector2 s = _materialStartOffset[i];
            // Starts from the saved offset, not the current one, so the values do not add up. When
            // both axis flags are set the second assignment wins and only y moves.
            Vector2 o = s;
            if (_xUVAction) o = {s.x + v, s.y};
            if (_yUVAction) o = {s.x, s.y + v};
            m->setTextureOffset("_MaskTex", o);
        }
    // The exact comparison holds because min returns _UVMmax itself. Requiring a clock above 1
    // keeps a run restarted at 0 in this frame from ending on the old _off; it also makes a bar
    // with _UVMmax below 1 wait for the clock. The offset is already written, so the bar rests at
    // its end value.
    if (!_directUVActive && _uvMoveActive && _time > 1 && _off == _UVMmax) {
        _uvMoveActive = false;
        Finished();
    }
    AfterFrame();
}

void Eff_MaskBarBase::describe(Type<Eff_MaskBarBase>& type) {
    using T = Eff_MaskBarBase;
    type.field("_directVU", &T::_directVU);
    type.field("_directUVActive", &T::_directUVActive);
    type.field("_UVSpeed", &T::_UVSpeed);
    type.field("_UVMmax", &T::_UVMmax);
    type.field("_reset", &T::_reset);
    type.field("_xUVAction", &T::_xUVAction);
    type.field("_yUVAction", &T::_yUVAction);
    type.field("_barObject", &T::_barObject);
    type.link("_animator", &T::_animator);
}

// Leaves _firstAction set, so the first reset also begins at _firstRatio. In direct mode the clock
// is not started.
void Eff_SamuraiShotControl::StartClock() {
    if (_directUVActive) return;
    if (_firstAction) _time = _firstRatio;
    _uvMoveActive = true;
}

void Eff_SamuraiShotControl::RestartClock() {
    if (_firstAction) {
        _time = _firstRatio;
        _firstAction = false;
    } else {
        _time = 0;
    }
}

void Eff_SamuraiShotControl::AfterFrame() {
    if (_animator && _enemyHit) {
        _animator->setSpeed(1);
        _animator->play(_animator->currentStateName());
        // Cleared so that one hit releases the frozen animator once; the flag has to be set again
        // for another.
        _enemyHit = false;
    }
}

void Eff_SamuraiShotControl::describe(Type<Eff_SamuraiShotControl>& type) {
    type.field("_enemyHit", &Eff_SamuraiShotControl::_enemyHit);
    type.field("_firstAction", &Eff_SamuraiShotControl::_firstAction);
    type.field("_firstRatio", &Eff_SamuraiShotControl::_firstRatio);
}

// Releases the animator on request, where Eff_SamuraiShotControl waits for a hit flag.
void Eff_SkillDelayTime::AnimePlay() {
    if (!_animator) return;
    _animator->setSpeed(1);
    _animator->play(_animator->currentStateName());
}

void Eff_SkillDelayTime::describe(Type<Eff_SkillDelayTime>& type) {
    type.method("AnimePlay", &Eff_SkillDelayTime::AnimePlay);
}

// ---- Eff_SkillStartEffect

void Eff_SkillStartEffect::onCreate() {
    if (_transformObg) _transformObg->transform().setLocalScale(Vector3::zero());
}

void Eff_SkillStartEffect::onStart() {
    // Sets the scale to one whatever it was before onCreate collapsed it, so an authored scale on
    // this object is not kept.
    if (_transformObg) _transformObg->transform().setLocalScale(Vector3::one());
}

void Eff_SkillStartEffect::describe(Type<Eff_SkillStartEffect>& type) {
    type.link("_transformObg", &Eff_SkillStartEffect::_transformObg);
}

}  // namespace Braxo::Play
