/*
 * Components that turn flags set from outside into single calls on particle systems, objects and
 * animators. Each compares a request flag with a remembered state in onUpdate and acts only when
 * they differ, so a flag may stay set for many frames without repeating its effect. The remembered
 * state is updated even when the target is null.
 */
#include "battle/effects/particle_switches.h"

#include <algorithm>

#include "battle/effects/effect_kit.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"

namespace Braxo::Play {

namespace {

// Calls f on each system that still exists, so callers need no null checks.
template <class F>
void eachSystem(std::vector<Ref<ParticleSystem>>& systems, F&& f) {
    for (auto& system : systems)
        if (ParticleSystem* s = system.get()) f(*s);
}

}  // namespace

// ---- timed showing

void Eff_ParticlePlayTime::onStart() {
    // Finds the longest particle lifetime, with each one capped at _playTime: lifetimes 1 and 5
    // with a _playTime of 3 give 3. The cap keeps these lifetimes from making the emission window
    // in onUpdate negative.
    for (auto& system : _particle)
        if (system)
            _particleLife =
                std::max(_particleLife, std::min(system->main().startLifetime.constant(), _playTime));
    // Counts the first showing as already running, so onUpdate calls play only after a replay is
    // requested.
    _nowPlay = true;
}

void Eff_ParticlePlayTime::onUpdate() {
    if (_pause != _lastPause) {
        if (_pause)
            eachSystem(_particle, [](ParticleSystem& s) { s.pause(); });
        else
            eachSystem(_particle, [](ParticleSystem& s) { s.play(); });
        _lastPause = _pause;
    }
    // Leaves before the clock advances, so a pause does not use up showing time and a replay
    // requested meanwhile waits for the resume.
    if (_pause) return;
    time += EffectKit::FixedFrameTime();
    // Clearing _nowPlay makes the test below call play in this same update, even if the systems
    // were still emitting.
    if (_play) {
        time = 0;
        _play = false;
        _nowPlay = false;
    }
    // Emission ends early so that the last particles can die within the showing: a _playTime of 3
    // and a life of 1 emit until 2 and are gone by about 3.
    if (time <= _playTime - _particleLife) {
        if (!_nowPlay) {
            eachSystem(_particle, [](ParticleSystem& s) { s.play(); });
            _nowPlay = true;
        }
    } else if (_nowPlay) {
        eachSystem(_particle, [](ParticleSystem& s) { s.stop(); });
        _nowPlay = false;
    }
}

// A registered _particleLife acts as a lower bound, since onStart only ever raises it.
void Eff_ParticlePlayTime::describe(Type<Eff_ParticlePlayTime>& type) {
    type.field("_playTime", &Eff_ParticlePlayTime::_playTime);
    type.field("_play", &Eff_ParticlePlayTime::_play);
    type.field("_particle", &Eff_ParticlePlayTime::_particle);
    type.field("_pause", &Eff_ParticlePlayTime::_pause);
    type.field("_lastPause", &Eff_ParticlePlayTime::_lastPause);
    type.field("time", &Eff_ParticlePlayTime::time);
    type.field("_nowPlay", &Eff_ParticlePlayTime::_nowPlay);
    type.field("_particleLife", &Eff_ParticlePlayTime::_particleLife);
}

// ---- replay on a hit

void Eff_ParticleSystemTriggerPlay::onCreate() {
    eachSystem(_particles, [](ParticleSystem& s) { s.stop(); });
}

void Eff_ParticleSystemTriggerPlay::onStart() {
    if (!_triggerAreaMash) return;
    // The size is doubled, so 1.5 gives a scale of 3 on each axis. It is read only here; later
    // changes do not resize the marker.
    _triggerAreaMash->transform().setLocalScale(Vector3::one() * (2 * _triggerAreaSize));
    _triggerAreaMash->setActive(false);
}

void Eff_ParticleSystemTriggerPlay::onUpdate() {
    // Lowering _play arms the next run. It must be seen false in one update before the systems
    // replay; the object swap below is not undone by this.
    if (!_play) _runEnd = false;
    if (_play && !_runEnd) {
        eachSystem(_particles, [](ParticleSystem& s) { s.play(); });
        if (_offMash) _offMash->setActive(false);
        if (_deathMash) _deathMash->setActive(true);
        _runEnd = true;
    }
    if (!_triggerAreaMash) return;
    if (!_triggerArea) {
        _triggerAreaMash->setActive(false);
        return;
    }
    _triggerAreaTime += EffectKit::FrameTime();
    // With a _blinkTime of 0.5 the marker shows for about half a second and hides for as long; 0
    // toggles it on each update.
    if (_triggerAreaTime >= _blinkTime) {
        _areaBlink = !_areaBlink;
        _triggerAreaTime = 0;
    }
    _triggerAreaMash->setActive(!_areaBlink);
}

void Eff_ParticleSystemTriggerPlay::describe(Type<Eff_ParticleSystemTriggerPlay>& type) {
    type.field("_play", &Eff_ParticleSystemTriggerPlay::_play);
    type.field("_triggerArea", &Eff_ParticleSystemTriggerPlay::_triggerArea);
    type.field("_particles", &Eff_ParticleSystemTriggerPlay::_particles);
    type.link("_offMash", &Eff_ParticleSystemTriggerPlay::_offMash);
    type.link("_deathMash", &Eff_ParticleSystemTriggerPlay::_deathMash);
    type.link("_triggerAreaMash", &Eff_ParticleSystemTriggerPlay::_triggerAreaMash);
    type.field("_blinkTime", &Eff_ParticleSystemTriggerPlay::_blinkTime);
    type.field("_triggerAreaSize", &Eff_ParticleSystemTriggerPlay::_triggerAreaSize);
    type.field("_triggerAreaTime", &Eff_ParticleSystemTriggerPlay::_triggerAreaTime);
    type.field("_areaBlink", &Eff_ParticleSystemTriggerPlay::_areaBlink);
    type.field("_runEnd", &Eff_ParticleSystemTriggerPlay::_runEnd);
}

// ---- puddle

void Eff_PoisonPuddle::onCreate() {
    // Zero size keeps the puddle unseen until onStart restores the full scale.
    transform().setLocalScale(Vector3());
}

void Eff_PoisonPuddle::onStart() {
    transform().setLocalScale(Vector3::one());
}

void Eff_PoisonPuddle::onUpdate() {
    // A time of 0 means no countdown; the puddle then ends only when _fadeOut is set directly.
    if (_fadeOutTime > 0) {
        _fadeOutTime -= EffectKit::FrameTime();
        if (_fadeOutTime <= 0) {
            _fadeOut = true;
            _fadeOutTime = 0;
        }
    }
    // _fadeOutOld lets "End" be sent once; nothing here clears it, so the ending is final.
    if (_fadeOut && !_fadeOutOld) {
        if (_animator) _animator->setTrigger("End");
        _fadeOutOld = true;
    }
}

void Eff_PoisonPuddle::describe(Type<Eff_PoisonPuddle>& type) {
    type.field("_fadeOut", &Eff_PoisonPuddle::_fadeOut);
    type.field("_fadeOutTime", &Eff_PoisonPuddle::_fadeOutTime);
    type.link("_animator", &Eff_PoisonPuddle::_animator);
    type.field("_fadeOutOld", &Eff_PoisonPuddle::_fadeOutOld);
}

// ---- slow and speed-up field

void Eff_SlowMapGimmick::ApplyScale() {
    // A _scale of 2 with the default 0.185 gives a local scale of 0.37.
    if (_scaleObj) _scaleObj->transform().setLocalScale(Vector3::one() * (_defaultScale * _scale));
}

void Eff_SlowMapGimmick::onStart() {
    ApplyScale();
}

void Eff_SlowMapGimmick::onUpdate() {
    // _activeOnOld holds the last scale, not the last _activeOn. It starts at 0, so a nonzero
    // scale is applied again on the first update.
    if (_scale != _activeOnOld) ApplyScale();
    _activeOnOld = _scale;
    // _on is the state last sent to the animator, so each change sends one trigger.
    if (_activeOn && !_on) {
        if (_animator) _animator->setTrigger("Emission");
        _on = true;
    } else if (!_activeOn && _on) {
        if (_animator) _animator->setTrigger("Waiting");
        _on = false;
    }
}

void Eff_SlowMapGimmick::describe(Type<Eff_SlowMapGimmick>& type) {
    type.field("_activeOn", &Eff_SlowMapGimmick::_activeOn);
    type.field("_scale", &Eff_SlowMapGimmick::_scale);
    type.link("_scaleObj", &Eff_SlowMapGimmick::_scaleObj);
    type.link("_animator", &Eff_SlowMapGimmick::_animator);
    type.field("_defaultScale", &Eff_SlowMapGimmick::_defaultScale);
    type.field("_on", &Eff_SlowMapGimmick::_on);
    type.field("_activeOnOld", &Eff_SlowMapGimmick::_activeOnOld);
}

}  // namespace Braxo::Play
