/*
 * Turns events and per-frame state into particle playback, material changes and raised flags.
 * Components with an onStart use it to collect emitters, renderers or point pairs into lists that
 * the later methods walk by index. Event methods then either play a collected list at once or
 * leave a flag that the next update acts on. A particle or flash event that arrives before onStart
 * finds those lists empty and plays nothing. The item control polls flag 0 of a linked trigger
 * component, so that event reaches it on its next update.
 */
#include "battle/effects/event_receivers.h"

#include "battle/effects/effect_kit.h"
#include "engine/animation/animator.h"
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

namespace {

// Empty references are skipped, so one lost emitter does not keep the rest of the group from
// playing.
void playAll(const std::vector<Ref<ParticleSystem>>& systems) {
    for (const auto& s : systems)
        if (s) s->play();
}

}  // namespace

// ---- distance spark

void Eff_DistanceSparkSub::describe(Type<Eff_DistanceSparkSub>& type) {
    type.field("_radius", &Eff_DistanceSparkSub::_radius);
}

void TargetPositions::describe(Type<TargetPositions>& type) {
    type.link("_targetObjectPositionA", &TargetPositions::_targetObjectPositionA);
    type.link("_targetObjectPositionB", &TargetPositions::_targetObjectPositionB);
}

// Flattens the pairs so that pair j owns slots 2j and 2j + 1 of both target lists; pair 1 uses
// slots 2 and 3. The update relies on this layout and does not read _tagPos, so pairs edited later
// have no effect until this runs again.
void Eff_DistanceSpark::onStart() {
    _particleSystem =
        _particlesObjet ? EffectKit::SystemsUnder(*_particlesObjet) : std::vector<Ref<ParticleSystem>>();
    id = static_cast<int32_t>(_tagPos.size());
    _sparlActrbStop.assign(_tagPos.size(), false);
    _targetPosition.clear();
    _targetDistanceSpark.clear();
    for (const auto& t : _tagPos) {
        for (const auto& o : {t._targetObjectPositionA, t._targetObjectPositionB}) {
            // A missing object still takes a slot; leaving it out would shift the slots of the
            // pairs after it.
            _targetPosition.push_back(o);
            _targetDistanceSpark.push_back(o ? o->getComponent<Eff_DistanceSparkSub>()
                                             : Ref<Eff_DistanceSparkSub>());
        }
    }
}

void Eff_DistanceSpark::Reset() {
    _time = 0;
    _Active = false;
    _dSEffectActive = false;
}

// Tests the pairs only within a time window opened by DSEffectActive. The limit is checked before
// the step is added: with _lifeTime 1 and frames of 0.25 the pairs are tested at 0.25, 0.5, 0.75,
// 1 and 1.25, and the window closes on the next frame.
void Eff_DistanceSpark::onLateUpdate() {
    if (_dSEffectActive) {
        // The request stays up until Reset lowers it together with _Active, so another event
        // during an open window does not extend it.
        _Active = true;
    } else if (!_Active) {
        Reset();
        return;
    }
    if (_time > _lifeTime) {
        Reset();
        return;
    }
    _time += EffectKit::FrameTime();
    for (int32_t j = 0; j < id; ++j) {
        auto* a = _targetPosition[static_cast<size_t>(2 * j)].get();
        auto* b = _targetPosition[static_cast<size_t>(2 * j + 1)].get();
        auto* ra = _targetDistanceSpark[static_cast<size_t>(2 * j)].get();
        auto* rb = _targetDistanceSpark[static_cast<size_t>(2 * j + 1)].get();
        // A pair needs both objects and both radius components; one that lacks any of them is
        // passed over and the others go on.
        if (!a || !b || !ra || !rb) continue;
        const Vector3 A = a->transform().position(), B = b->transform().position();
        const float d = (B - A).magnitude();
        const float c = ra->_radius + rb->_radius;
        // Fires when the distance first falls to the sum of the radii, then holds until it exceeds
        // that sum, so a pair that stays close sparks once per contact instead of every frame.
        if (d <= c && !_sparlActrbStop[static_cast<size_t>(j)]) {
            // The spark divides the line in proportion to the radii: with 1 and 3 it sits a
            // quarter of the way from A to B. If both radii are 0 the division is avoided and it
            // sits at A.
            if (_particlesObjet)
                _particlesObjet->transform().setPosition(A + (B - A) * (c != 0 ? ra->_radius / c : 0.0f));
            // The pairs share one emitter group, so when two make contact in the same frame the
            // group ends up at the later pair's point.
            playAll(_particleSystem);
            _sparlActrbStop[static_cast<size_t>(j)] = true;
        }
        if (d > c) _sparlActrbStop[static_cast<size_t>(j)] = false;
    }
}

void Eff_DistanceSpark::describe(Type<Eff_DistanceSpark>& type) {
    type.field("_tagPos", &Eff_DistanceSpark::_tagPos);
    type.link("_particlesObjet", &Eff_DistanceSpark::_particlesObjet);
    type.field("_lifeTime", &Eff_DistanceSpark::_lifeTime);
    type.method("DSEffectActive", &Eff_DistanceSpark::DSEffectActive);
}

// ---- state-name particles

void EffectPlays::describe(Type<EffectPlays>& type) {
    type.field("_animaName", &EffectPlays::_animaName);
    type.link("_particlesObjct", &EffectPlays::_particlesObjct);
    type.link("_attachPosition", &EffectPlays::_attachPosition);
    type.field("_offsetPosition", &EffectPlays::_offsetPosition);
    type.field("_offsetRotation", &EffectPlays::_offsetRotation);
    type.field("_particleSystem", &EffectPlays::_particleSystem);
}

void Eff_AnimationNameParticlePlay::onStart() {
    id = static_cast<int32_t>(_effectPlays.size());
    _nowPlay.assign(_effectPlays.size(), false);
    _iParticlePlay.assign(_effectPlays.size(), false);
    for (auto& e : _effectPlays) {
        // An entry whose emitter list is already filled is left as it is, which also means it is
        // not attached here.
        if (!e._particleSystem.empty() || !e._particlesObjct) continue;
        e._particleSystem = EffectKit::SystemsUnder(*e._particlesObjct);
        if (e._attachPosition) {
            // The parent is set first, because the offsets that follow are local to it.
            e._particlesObjct->transform().setParent(&e._attachPosition->transform(), false);
            e._particlesObjct->transform().setLocalPosition(e._offsetPosition);
            e._particlesObjct->transform().setLocalEulerAngles(e._offsetRotation);
        }
    }
}

// Compares each entry's name with the last sampled state. _nowPlay remembers whether an entry was
// started, so its emitters get one play when the name begins to match and one stop when it ceases
// to.
void Eff_AnimationNameParticlePlay::onUpdate() {
    // The counter gains 4 per second and the state is read when its whole part turns from odd to
    // even, which is about every half second. A state that comes and goes between two reads is not
    // noticed.
    time += 4 * EffectKit::FrameTime();
    const bool even = toInt(time) % 2 == 0;
    if (even && !_timeCunt && _animator) _animatorStateInfo = _animator->currentStateName();
    _timeCunt = even;
    for (size_t i = 0; i < _effectPlays.size(); ++i) {
        const bool matches = _animatorStateInfo == _effectPlays[i]._animaName;
        _iParticlePlay[i] = matches;
        if (matches && !_nowPlay[i]) {
            playAll(_effectPlays[i]._particleSystem);
            _nowPlay[i] = true;
        } else if (!matches && _nowPlay[i]) {
            for (auto& s : _effectPlays[i]._particleSystem)
                if (s) s->stop();
            _nowPlay[i] = false;
        }
    }
}

void Eff_AnimationNameParticlePlay::describe(Type<Eff_AnimationNameParticlePlay>& type) {
    type.field("_effectPlays", &Eff_AnimationNameParticlePlay::_effectPlays);
    type.link("_animator", &Eff_AnimationNameParticlePlay::_animator);
}

// ---- rim flash

void Flash::describe(Type<Flash>& type) {
    type.field("_flashCurve", &Flash::_flashCurve);
}

// Only records the request; onUpdate restarts the curve. The second size check drops events that
// come before onStart has built _flashPrivate. Choosing another flash leaves the earlier one
// halted where it was, since only the flash at id advances.
void Eff_ColorChangeEvent::FlashActive(int i) {
    if (_flash.empty() || i < 0 || i >= static_cast<int>(_flash.size()) ||
        i >= static_cast<int>(_flashPrivate.size()))
        return;
    _flashPrivate[static_cast<size_t>(i)]._run = true;
    id = i;
}

void Eff_ColorChangeEvent::onStart() {
    if (_flash.empty()) return;
    _flashPrivate.assign(_flash.size(), {});
    auto renderers = gameObject().getComponentsInChildren<Renderer>(true);
    for (size_t k = 0; k < _flash.size(); ++k) {
        auto& P = _flashPrivate[k];
        P.rs = renderers;
        const size_t n = renderers.size();
        // Each list gets one slot per renderer, empty ones included, so that index j means the
        // same renderer throughout.
        P._rimPower.assign(n, 0);
        P._rimColorPower.assign(n, 0);
        P._startRimPower.assign(n, 0);
        P._startRimColorPower.assign(n, 0);
        P.mats.assign(n, {});
        const auto& keys = _flash[k]._flashCurve.keys;
        // The last key's time ends the flash, so keys must be in time order; the default keys at 0
        // and 1 end it at 1.
        P._flashEndTime = keys.empty() ? 0.0f : keys.back().time;
        for (size_t j = 0; j < n; ++j) {
            auto* r = renderers[j].get();
            if (!r) continue;
            auto m = r->material();
            P.mats[j] = m;
            if (!m || !m->hasProperty("_RimPower") || !m->hasProperty("_RimColorPower")) continue;
            P._rimPower[j] = P._startRimPower[j] = m->getFloat("_RimPower");
            P._rimColorPower[j] = m->getFloat("_RimColorPower");
            // The reciprocal sets how far the curve can lower this value; a base of 0 gets 0
            // instead of a division by zero.
            P._startRimColorPower[j] = P._rimColorPower[j] != 0 ? 1 / P._rimColorPower[j] : 0.0f;
        }
    }
}

void Eff_ColorChangeEvent::onUpdate() {
    if (_flash.empty() || id < 0 || id >= static_cast<int32_t>(_flashPrivate.size())) return;
    auto& P = _flashPrivate[static_cast<size_t>(id)];
    if (P._run) {
        P.time = 0;
        P._run = false;
        P._activeRun = true;
    }
    // The step is added after this test, so the last evaluation lies past the end: with an end of
    // 1 and steps of 0.4 the curve is read at 0.4, 0.8 and 1.2.
    if (!P._activeRun || P.time > P._flashEndTime) return;
    P.time += EffectKit::FrameTime();
    const float c = _flash[static_cast<size_t>(id)]._flashCurve.evaluate(P.time);
    // Rim values are worked out from the captured base, not from the material's current value, so
    // frames do not add up. A _RimPower base of 4 becomes 3 at curve value 0.25 and is 4 again at
    // 0.
    for (size_t j = 0; j < P.mats.size(); ++j) {
        auto* m = P.mats[j].get();
        if (!m) continue;
        // Materials without a property keep going without it.
        if (m->hasProperty("_RimPower"))
            m->setFloat("_RimPower", std::max(P._rimPower[j] - c * P._rimPower[j], 0.0f));
        // A base of 4 has the reciprocal 0.25, so curve value 1 gives 3.75; results below 1 are
        // raised to 1.
        if (m->hasProperty("_RimColorPower"))
            m->setFloat("_RimColorPower", std::max(P._rimColorPower[j] - c * P._startRimColorPower[j], 1.0f));
        if (m->hasProperty("_FlashPower")) m->setFloat("_FlashPower", std::min(c, P._flashPowerMax));
    }
}

void Eff_ColorChangeEvent::describe(Type<Eff_ColorChangeEvent>& type) {
    type.field("_flash", &Eff_ColorChangeEvent::_flash);
    type.method("FlashActive", &Eff_ColorChangeEvent::FlashActive);
}

// ---- event particles

void Eff_EventPertilce::onStart() {
    // The emitters are gathered once, so any added under a group later are not played by the
    // events.
    if (_EffectObjs) _ps = EffectKit::SystemsUnder(*_EffectObjs);
    if (_EffectObjs1) _ps1 = EffectKit::SystemsUnder(*_EffectObjs1);
    if (_EffectObjs2) _ps2 = EffectKit::SystemsUnder(*_EffectObjs2);
}

void Eff_EventPertilce::ParticlePlay() {
    playAll(_ps);
}
void Eff_EventPertilce::ParticlePlay1() {
    playAll(_ps1);
}
void Eff_EventPertilce::ParticlePlay2() {
    playAll(_ps2);
}

// Shared by the three EffectActive events. Without attaching, the group plays where it stands and
// ID is ignored.
void Eff_EventPertilce::Active(const Ref<GameObject>& group, bool attach,
                               std::vector<Ref<ParticleSystem>>& ps, int ID) {
    if (_attachObject.empty() || !attach) {
        playAll(ps);
        return;
    }
    // When attaching, an ID outside the list plays nothing at all, whereas an empty entry within
    // it still plays, without a move.
    if (ID < 0 || ID >= static_cast<int>(_attachObject.size())) return;
    // The position is copied once and the group is not parented, so it does not follow the object
    // afterwards.
    if (group && _attachObject[static_cast<size_t>(ID)])
        group->transform().setPosition(_attachObject[static_cast<size_t>(ID)]->transform().position());
    playAll(ps);
}

void Eff_EventPertilce::EffectActive(int ID) {
    Active(_EffectObjs, _attactPosOn, _ps, ID);
}
void Eff_EventPertilce::EffectActive1(int ID) {
    Active(_EffectObjs1, _attactPosOn1, _ps1, ID);
}
void Eff_EventPertilce::EffectActive2(int ID) {
    Active(_EffectObjs2, _attactPosOn2, _ps2, ID);
}

void Eff_EventPertilce::describe(Type<Eff_EventPertilce>& type) {
    using T = Eff_EventPertilce;
    type.link("_EffectObjs", &T::_EffectObjs);
    type.field("_attactPosOn", &T::_attactPosOn);
    type.link("_EffectObjs1", &T::_EffectObjs1);
    type.field("_attactPosOn1", &T::_attactPosOn1);
    type.link("_EffectObjs2", &T::_EffectObjs2);
    type.field("_attactPosOn2", &T::_attactPosOn2);
    type.field("_attachObject", &T::_attachObject);
    type.method("ParticlePlay", &T::ParticlePlay);
    type.method("ParticlePlay1", &T::ParticlePlay1);
    type.method("ParticlePlay2", &T::ParticlePlay2);
    type.method("EffectActive", &T::EffectActive);
    type.method("EffectActive1", &T::EffectActive1);
    type.method("EffectActive2", &T::EffectActive2);
}

// ---- flags and items

void Eff_EventTrigger::EventTrigger(int id) {
    // Raises the flag and leaves it up; an index outside the list is ignored and does not grow it.
    if (id >= 0 && id < static_cast<int>(_triggerOn.size())) _triggerOn[static_cast<size_t>(id)] = 1;
}

void Eff_EventTrigger::describe(Type<Eff_EventTrigger>& type) {
    type.field("_triggerOn", &Eff_EventTrigger::_triggerOn);
    type.method("EventTrigger", &Eff_EventTrigger::EventTrigger);
}

// The first update shows or hides the rare object according to _rareActive. Both branches share
// one latch, so the object is not switched again while the latch stays set.
void Eff_ItemControl::onUpdate() {
    if (_rareActive) {
        if (!_rareActiveBoolStop) {
            if (_rareObject) _rareObject->setActive(true);
            _rareActiveBoolStop = true;
        }
        // Counts only the time during which _rareActive is set.
        _time += EffectKit::FrameTime();
    } else if (!_rareActiveBoolStop) {
        if (_rareObject) _rareObject->setActive(false);
        _rareActiveBoolStop = true;
    }
    // The flag is polled, not consumed, and _rareSE is not lowered here. The empty check guards
    // the read of element 0.
    if (eff_EventTrigger && !eff_EventTrigger->_triggerOn.empty() && eff_EventTrigger->_triggerOn[0] != 0)
        _rareSE = true;
}

void Eff_ItemControl::describe(Type<Eff_ItemControl>& type) {
    using T = Eff_ItemControl;
    type.field("_rareActive", &T::_rareActive);
    type.field("_rareSE", &T::_rareSE);
    type.field("_landing", &T::_landing);
    type.link("_rareObject", &T::_rareObject);
    type.link("eff_EventTrigger", &T::eff_EventTrigger);
}

}  // namespace Braxo::Play
