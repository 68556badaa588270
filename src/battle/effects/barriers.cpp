/*
 * Animates shields and the weapon glow from per-frame timers, and plays their absorb and break
 * bursts. Other code steers a shield through its public fields, such as the triggers and the life
 * points; onUpdate reads them, poses the child objects and starts the end effects once. The burst
 * objects are static, so the shields of one class share them, and each use calls Ensure before
 * EmitAt. The weapon glow writes to a material and has to give back the starting value when it is
 * disabled or destroyed.
 */
#include "battle/effects/barriers.h"

#include "battle/effects/effect_kit.h"
#include "battle/effects/lifetime.h"
#include "battle/enemies/monster_gimmick_action001.h"
#include "core/text_util.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

// ---- shared effect objects

void SharedBurst::Ensure(const Ref<GameObject>& source, Vector3 position, Quaternion rotation, bool leave) {
    // While the shared object lives, a call changes nothing, not even for another `source`; the
    // position and rotation count only when the object is made.
    if (object || !source) return;
    object = instantiate(*source, position, rotation);
    if (!object) return;
    if (leave) object->addComponent<mbLeave>();
    systems = EffectKit::SystemsUnder(*object);
}

void SharedBurst::EmitAt(Vector3 position) {
    if (!object) return;
    object->transform().setPosition(position);
    for (const auto& s : systems)
        if (auto* ps = s.get()) EffectKit::EmitBurst(*ps);
}

// ---- Eff_PlayerBarrier

SharedBurst Eff_PlayerBarrier::s_Eff_PlayerBarrier_fadeEff;
SharedBurst Eff_PlayerBarrier::s_Eff_PlayerBarrier_takeIn;
bool Eff_PlayerBarrier::s_Eff_PlayerBarrier_allfadeEffPsEnd = false;
bool Eff_PlayerBarrier::s_Eff_PlayerBarrier_alltakeInPsEnd = false;

void Eff_PlayerBarrier::onStart() {
    _ps.clear();
    for (const auto& o : _barrierRendererObjs)
        if (o) _ps.push_back(o->getComponent<Renderer>());
}

void Eff_PlayerBarrier::onUpdate() {
    const float dt = EffectKit::FrameTime();
    _lifeTime -= dt;
    // The end has two stages: _fadeOutTrigger starts the _fadeOutTime countdown, and
    // _subFadeOutTrigger then hides the shield. A life that runs out sets the first trigger
    // further down, so its countdown begins in the next frame.
    if (_fadeOutTrigger) {
        _fadeOutTime -= dt;
        if (_fadeOutTime <= 0) _subFadeOutTrigger = true;
    }
    if (_subFadeOutTrigger && _radiusObj) _radiusObj->setActive(false);
    _rotTime += dt;
    if (_rotationObj)
        _rotationObj->transform().setLocalEulerAngles({0, _baseAngle + _rotaSpeedo * _rotTime, 0});
    auto* body = _radiusObj.get();
    // The steps from here on need the body: without it there is no blink, no break and no absorb
    // burst.
    if (!body) return;
    _radiusUpDownAnimeTime += dt * _radiusUpDownSpeed;
    body->transform().setLocalPosition(
        {0, _radiusUpDownAnime.evaluate(EffectKit::Frac(_radiusUpDownAnimeTime)), _radiusLingth});
    if (_colObj) _colObj->transform().setPosition(body->transform().position());
    // Blinks through the last second. At 60 frames a second and the default times, frames one and
    // two show the body and frame three hides it; frame four, at 0.06667, matches neither branch,
    // leaves it hidden and restarts the count.
    if (_lifeTime <= 1) {
        _fadeTime += dt;
        if (_fadeTime <= _flashingOn) {
            body->setActive(true);
            if (_blinkObj) _blinkObj->setActive(true);
        } else if (_fadeTime <= _flashingOff) {
            body->setActive(false);
            if (_blinkObj) _blinkObj->setActive(false);
        }
        if (_fadeTime > _flashingOff) _fadeTime = 0;
    }
    if (_lifeTime <= 0) _fadeOutTrigger = true;
    // This has to follow the blink, which may have just switched the body on again.
    if (_subFadeOutTrigger) {
        if (_colObj) _colObj->setActive(false);
        body->setActive(false);
        if (_blinkObj) _blinkObj->setActive(_blinkLast);
        // The block runs in every frame after the end, so the flag keeps the break routine to a
        // single start.
        if (_B_obj && !m_BreakActionStart) {
            m_BreakActionStart = true;
            startRoutine(BreakAction());
        }
    }
    if (_takeInTrigger && _takeInObj) {
        s_Eff_PlayerBarrier_alltakeInPsEnd = true;
        s_Eff_PlayerBarrier_takeIn.Ensure(_takeInObj, body->transform().position(),
                                          body->transform().rotation(), true);
        s_Eff_PlayerBarrier_takeIn.EmitAt(body->transform().position());
        s_Eff_PlayerBarrier_alltakeInPsEnd = false;
    }
    // The request is dropped even without a template, so a trigger asks for one burst at most.
    _takeInTrigger = false;
}

// The position is read after the wait, so the burst appears where the shield has moved to by then,
// and the body is checked again because it may have gone in the meantime.
Routine Eff_PlayerBarrier::BreakAction() {
    if (_B_start > 0) co_await seconds(_B_start);
    if (!_fadeEffPsEnd && _radiusObj) {
        const Vector3 p = _radiusObj->transform().position();
        s_Eff_PlayerBarrier_allfadeEffPsEnd = true;
        s_Eff_PlayerBarrier_fadeEff.Ensure(_B_obj, p, _radiusObj->transform().rotation(), true);
        s_Eff_PlayerBarrier_fadeEff.EmitAt(p);
        s_Eff_PlayerBarrier_allfadeEffPsEnd = false;
    }
    _fadeEffPsEnd = true;
}

void Eff_PlayerBarrier::describe(Type<Eff_PlayerBarrier>& type) {
    using T = Eff_PlayerBarrier;
    // Settings and triggers are registered; running counters such as _rotTime and _fadeTime are
    // not.
    type.field("_fadeOutTrigger", &T::_fadeOutTrigger);
    type.field("_fadeOutTime", &T::_fadeOutTime);
    type.field("_lifeTime", &T::_lifeTime);
    type.field("_takeInTrigger", &T::_takeInTrigger);
    type.link("_rotationObj", &T::_rotationObj);
    type.field("_rotaSpeedo", &T::_rotaSpeedo);
    type.field("_baseAngle", &T::_baseAngle);
    type.link("_radiusObj", &T::_radiusObj);
    type.field("_radiusLingth", &T::_radiusLingth);
    type.field("_barrierRendererObjs", &T::_barrierRendererObjs);
    type.link("_colObj", &T::_colObj);
    type.link("_B_obj", &T::_B_obj);
    type.field("_B_start", &T::_B_start);
    type.link("_blinkObj", &T::_blinkObj);
    type.field("_blinkLast", &T::_blinkLast);
    type.link("_takeInObj", &T::_takeInObj);
    type.field("_flashingOn", &T::_flashingOn);
    type.field("_flashingOff", &T::_flashingOff);
    type.field("_radiusUpDownAnime", &T::_radiusUpDownAnime);
    type.field("_radiusUpDownSpeed", &T::_radiusUpDownSpeed);
}

// ---- Eff_EnemyBarrier

float Eff_EnemyBarrier::s_time_Brot = 0;
bool Eff_EnemyBarrier::s_UpdateFlag = true;
SharedBurst Eff_EnemyBarrier::s_Eff_EnemyBarrier_fadeEff;
bool Eff_EnemyBarrier::s_Eff_EnemyBarrier_allfadeEffPsEnd = false;

void BarrierPara2FadeObj::describe(Type<BarrierPara2FadeObj>& type) {
    type.link("_particleObj", &BarrierPara2FadeObj::_particleObj);
    type.field("_collorNotApply", &BarrierPara2FadeObj::_collorNotApply);
}

void Eff_EnemyBarrier::onStart() {
    _ps.clear();
    for (const auto& o : _barrierRendererObjs)
        if (o) _ps.push_back(o->getComponent<Renderer>());
    // The shield stays at zero size until onUpdate has found the enemy's \"scale\" object to
    // measure.
    transform().setLocalScale(Vector3::zero());
}

void Eff_EnemyBarrier::RestartClock() {
    s_time_Brot = 0;
    s_UpdateFlag = true;
}

// Raises the flag again after the frame's updates. The first shield to update in the next frame
// advances the shared clock and lowers it, so three shields still move the clock by one frame time
// and not by three.
void Eff_EnemyBarrier::onLateUpdate() {
    s_UpdateFlag = true;
}

void Eff_EnemyBarrier::onUpdate() {
    if (!_myObj)
        if (auto* parent = transform().parent()) _myObj = &parent->gameObject();
    // The links are found one stage per frame: the gimmick component first, then its target enemy,
    // then the scale object and the animator. The shield therefore gets its size in the third
    // update at the earliest, and a stage that finds nothing is tried again.
    if (_myObj) {
        if (!_mbMonster) {
            _mbMonster = _myObj->getComponent<mbMonsterGimmickAction001>();
        } else if (!_myEnemy) {
            _myEnemy = _mbMonster->m_TargetObj;
        } else {
            if (!_scaleSee) _scaleSee = Sys::sFindDeep::FindDeep(*_myEnemy, "scale", false);
            if (!_enemyAnimator) _enemyAnimator = _myEnemy->getComponentInChildren<Animator>();
        }
    }
    if (_scaleSee) transform().setLocalScale(_scaleSee->transform().lossyScale() * _Scale);
    // The host's death breaks the shield too, through the same path as spent life points.
    if (_enemyAnimator && _enemyAnimator->currentStateName() == _enemyDeat) _barrierLifePoint = 0;
    if (s_UpdateFlag) {
        s_time_Brot += EffectKit::StopAwareFrameTime();
        s_UpdateFlag = false;
    }
    if (_rotationObj) _rotationObj->transform().setLocalEulerAngles({0, _rotaSpeedo * s_time_Brot, 0});
    if (_radiusObj) {
        _radiusObj->transform().setLocalPosition({0, 0, _radiusLingth});
        _radiusObj->transform().setLocalScale(Vector3::one() * _radiusScale);
    }
    _hitTrigger = false;
    if (_barrierLifePoint <= 0) {
        for (const auto& f : _barrierParticleFadeObjs) {
            if (!f._particleObj) continue;
            if (auto ps = f._particleObj->getComponent<ParticleSystem>()) ps->play();
            setEnabled(false);
        }
        // The flag is set before the burst and keeps it to one, even if this branch runs again in
        // later frames.
        if (!_fadeEffPsEnd) {
            _fadeEffPsEnd = true;
            Emit();
        }
        for (const auto& o : _barrierRendererObjs)
            if (o) o->setActive(false);
    }
    if (_colObj && _radiusObj) _colObj->transform().setPosition(_radiusObj->transform().position());
}

void Eff_EnemyBarrier::Emit() {
    if (!_radiusObj) return;
    const Vector3 p = _radiusObj->transform().position();
    s_Eff_EnemyBarrier_allfadeEffPsEnd = true;
    s_Eff_EnemyBarrier_fadeEff.Ensure(_B_obj, p, _radiusObj->transform().rotation(), false);
    // The object is shared by enemies of different sizes, so the scale is set again for each
    // burst, before anything is emitted.
    if (auto* o = s_Eff_EnemyBarrier_fadeEff.object.get())
        o->transform().setLocalScale(_radiusObj->transform().lossyScale() * _Scale);
    s_Eff_EnemyBarrier_fadeEff.EmitAt(p);
    s_Eff_EnemyBarrier_allfadeEffPsEnd = false;
}

void Eff_EnemyBarrier::describe(Type<Eff_EnemyBarrier>& type) {
    using T = Eff_EnemyBarrier;
    type.field("_Scale", &T::_Scale);
    type.field("_barrierLifePoint", &T::_barrierLifePoint);
    type.field("_enemyDeat", &T::_enemyDeat);
    type.field("_hitTrigger", &T::_hitTrigger);
    type.link("_rotationObj", &T::_rotationObj);
    type.field("_rotaSpeedo", &T::_rotaSpeedo);
    type.link("_radiusObj", &T::_radiusObj);
    type.field("_radiusLingth", &T::_radiusLingth);
    type.field("_radiusScale", &T::_radiusScale);
    type.field("_barrierRendererObjs", &T::_barrierRendererObjs);
    type.field("_barrierParticleFadeObjs", &T::_barrierParticleFadeObjs);
    type.link("_colObj", &T::_colObj);
    type.link("_B_obj", &T::_B_obj);
}

// ---- Eff_ShieldFlash

void Eff_ShieldFlash::onStart() {
    auto layer = GameObject::find("/GameSpace/PLAYER");
    if (!layer) return;
    // An object that is already set wins; otherwise the names from _attach + \"00\" to _attach +
    // \"08\" are tried in order and the first one found is used.
    if (!_Obj)
        for (int k = 0; k <= 8 && !_Obj; ++k)
            _Obj = Sys::sFindDeep::FindDeep(*layer, _attach + "0" + std::to_string(k), false);
    if (!_Obj) return;
    re = _Obj->getComponent<Renderer>();
    if (auto* r = re.get()) {
        mat = r->material();
        // Has to be read before the first write, as Restore and the fall of the glow both return
        // to this value.
        if (mat) _startFlashPower = mat->getFloat("_FlashPower");
    }
}

void Eff_ShieldFlash::onUpdate() {
    if (!_Obj) return;
    const float dt = EffectKit::FrameTime();
    time += dt;
    if (time <= _waitTime || !mat) return;
    const float a = time - _waitTime;
    // The glow rises by 1 every _timeOffset seconds until _timeEnd, and _Ctime runs on past the
    // shown maximum. With the defaults and a start of 0 it shows 1 after one second, while _Ctime
    // reaches 2 after two; falling by 4 a second, it dims only after another 0.25 seconds and is
    // out after 0.5.
    if (a < _timeEnd) {
        _Ctime = _startFlashPower + a / _timeOffset;
        mat->setFloat("_FlashPower", std::min(_Ctime, _maxFlashPower));
    } else {
        _Ctime -= dt * 4;
        // std::clamp needs an upper bound no lower than the lower one, hence the max for a start
        // value above _maxFlashPower.
        mat->setFloat("_FlashPower",
                      std::clamp(_Ctime, _startFlashPower, std::max(_startFlashPower, _maxFlashPower)));
    }
    const Vector3 at = _Obj->transform().position();
    // The glow objects fade through alpha, which follows _Ctime under its own limit,
    // _maxFlashEffPower.
    const Color glow{1, 1, 1, std::clamp(_Ctime, 0.0f, _maxFlashEffPower)};
    for (const auto& o : _particleObjct) {
        if (!o) continue;
        o->transform().setPosition(at);
        for (auto& r : o->getComponentsInChildren<Renderer>(true))
            if (r) EffectKit::SetRendererColor(*r, "_Color", glow);
    }
}

// Runs on disable and again on destroy; writing the same start value twice changes nothing, and
// without a material it does nothing.
void Eff_ShieldFlash::Restore() {
    if (auto* m = mat.get()) m->setFloat("_FlashPower", _startFlashPower);
}

void Eff_ShieldFlash::onDisable() {
    Restore();
}

void Eff_ShieldFlash::onDestroy() {
    Restore();
}

void Eff_ShieldFlash::describe(Type<Eff_ShieldFlash>& type) {
    using T = Eff_ShieldFlash;
    type.field("_particleObjct", &T::_particleObjct);
    type.field("_waitTime", &T::_waitTime);
    type.field("_timeOffset", &T::_timeOffset);
    type.field("_timeEnd", &T::_timeEnd);
    type.field("_maxFlashPower", &T::_maxFlashPower);
    type.field("_maxFlashEffPower", &T::_maxFlashEffPower);
    type.link("_Obj", &T::_Obj);
    type.field("_attach", &T::_attach);
}

}  // namespace Braxo::Play
