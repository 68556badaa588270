/*
 * Runs five independent effect components: a switch-driven animation or colour ramp, a fade
 * trigger that waits for a boss's death, an afterimage tint, a slow field sized once at start, and
 * a see-through fade for map objects. None calls another. References are linked in, gathered in
 * onStart or, for the see-through fade, fetched during the first updates. Apart from the slow
 * field, each does its work in per-frame callbacks and carries timers, flags or colours from one
 * frame to the next.
 */
#include "battle/effects/effect_helpers.h"

#include <algorithm>
#include <cmath>

#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/effects/camera_effects.h"
#include "battle/effects/color_joint.h"
#include "battle/effects/effect_kit.h"
#include "battle/effects/material_color.h"
#include "battle/party/calc.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

namespace {

template <class T>
Ref<T> lastInChildren(const GameObject& o) {
    auto all = o.getComponentsInChildren<T>(true);
    return all.empty() ? Ref<T>() : all.back();
}

}  // namespace

// ---- Eff_AnimatorTrigger

bool Eff_AnimatorTrigger::ObjctNameCheck(std::string s) const {
    // Accepts the plain name or the name with "(Clone)" added, on this object or its direct
    // parent: "Door" matches "Door(Clone)" but not "Door2".
    auto named = [&](const GameObject& o) { return o.name() == s || o.name() == s + "(Clone)"; };
    if (auto* parent = transform().parent(); parent && named(parent->gameObject())) return true;
    return named(gameObject());
}

void Eff_AnimatorTrigger::onStart() {
    _animator = lastInChildren<Animator>(gameObject());
    _animation = lastInChildren<ClipPlayer>(gameObject());
    if (_animator) _animator->setSpeed(0);
    if (_animation) _animation->stop();
    if (_playerColEff || _backAndForth) {
        _cs = gameObject().getComponentsInChildren<Eff_ColorJoint>(true);
        if (_backAndForth) {
            for (auto& j : _cs)
                if (j) j->_animColor = {1, 1, 1, 0};
        } else {
            _colEffColor.clear();
            // A null joint still adds an entry, so that index k means the same joint in _cs and
            // _colEffColor.
            for (auto& j : _cs) _colEffColor.push_back(j ? j->_animColor : Color::white());
        }
    }
}

void Eff_AnimatorTrigger::onUpdate() {
    const float dt = EffectKit::FrameTime();
    if (_playerColEff) {
        // time can pass 0 or 1 by one frame's step, so colorT uses the clamped value and stays
        // within 0 to 4. At time 0.25 a joint has its captured alpha, and at 1 four times that.
        if (_button && time <= 1) {
            time += dt;
            colorT = std::min(time, 1.0f) * 4;
        } else if (!_button && time >= 0) {
            time -= dt;
            colorT = std::max(time, 0.0f) * 4;
        }
        for (size_t k = 0; k < _cs.size() && k < _colEffColor.size(); ++k)
            if (auto* j = _cs[k].get()) {
                const Color c = _colEffColor[k];
                j->_matColor = {c.r, c.g, c.b, c.a * colorT};
            }
    } else if (_backAndForth) {
        auto* player = _animation.get();
        if (!player) return;
        for (auto& state : player->states()) {
            if (_button) {
                state.speed = 1;
                // _animStop records that the clip has been seen playing forward. Once the clip
                // ends, the flag keeps play() from starting it again while the button is held.
                if (player->isPlaying() || _animStop)
                    _animStop = true;
                else
                    player->play();
            } else {
                // A clip that has ended going forward is started again from its end and runs back;
                // one still playing just changes direction where it is. Clearing _animStop keeps
                // the finished reverse run from starting over.
                if (!player->isPlaying() && _animStop) {
                    player->play();
                    state.time = state.length();
                }
                state.speed = -1;
                _animStop = false;
            }
        }
    } else if (_forth) {
        if (_button && !_animStop) {
            if (_animation)
                _animation->play();
            else if (_animator)
                _animator->setSpeed(1);
            _animStop = true;
        }
    }
}

void Eff_AnimatorTrigger::describe(Type<Eff_AnimatorTrigger>& type) {
    type.field("_button", &Eff_AnimatorTrigger::_button);
    type.field("_playerColEff", &Eff_AnimatorTrigger::_playerColEff);
    type.field("_backAndForth", &Eff_AnimatorTrigger::_backAndForth);
    type.field("_forth", &Eff_AnimatorTrigger::_forth);
}

// ---- Eff_BossMapEffectColtrol

void Eff_BossMapEffectColtrol::onStart() {
    _animator = lastInChildren<Animator>(gameObject());
    _seeObj = GameObject::find("GameSpace/ENEMY");
    if (!_seeObj) _seeObj = GameObject::find("/GameSpace/ENEMY");
    // Without a renderer _camIn stays null, and then nothing in this class turns _bossFindRun on,
    // so the boss search doesn't start.
    if (auto r = gameObject().getComponentInChildren<Renderer>(true))
        _camIn = r->gameObject().addComponent<Eff_CameraIn>();
}

void Eff_BossMapEffectColtrol::onUpdate() {
    const float dt = EffectKit::FrameTime();
    if (_camIn) _bossFindRun = _camIn->_CameraIn;
    if (_seeObj) {
        if (_bossFindRun && !_bossAnimator) {
            findTime += dt;
            if (findTime > 1) {
                findTime = 0;
                if (auto info = _seeObj->getComponentInChildren<mbInfo>())
                    if (info->gameObject().name().rfind("Boss", 0) == 0)
                        _bossAnimator = info->gameObject().getComponentInChildren<Animator>();
            }
        }
        // timOn is not cleared again, so the countdown goes on even if the boss is gone or changes
        // state afterwards.
        if (_bossAnimator && _bossAnimator->currentStateName() == _bossDeat) timOn = true;
    }
    if (timOn) {
        time += dt;
        if (time >= _buttonTime) _button = true;
    }
    if (_button && _animator) _animator->setTrigger(_trigger);
}

void Eff_BossMapEffectColtrol::describe(Type<Eff_BossMapEffectColtrol>& type) {
    type.field("_buttonTime", &Eff_BossMapEffectColtrol::_buttonTime);
    type.field("_trigger", &Eff_BossMapEffectColtrol::_trigger);
    type.field("_bossDeat", &Eff_BossMapEffectColtrol::_bossDeat);
}

// ---- Eff_BoundAfterimage

Eff_BoundAfterimage::Eff_BoundAfterimage() : _attributeColors(EffectKit::DefaultElementColors()) {}

void Eff_BoundAfterimage::onStart() {
    // The empty test also keeps the clamp's upper bound from falling below 0. Ids past the end
    // take the last usable colour, where EffectKit::ElementColor would take entry 0: id 7 gives
    // entry 5 of six, or entry 2 of three.
    if (_getScript && !_attributeColors.empty())
        _attributeColor = _attributeColors[static_cast<size_t>(
            std::clamp(static_cast<int>(_getScript->_attributeID), 0,
                       std::min(5, static_cast<int>(_attributeColors.size()) - 1)))];
    if (_getParticle && _setParticle) CopyColor();
}

void Eff_BoundAfterimage::CopyColor() {
    auto* from = _getParticle.get();
    auto* to = _setParticle.get();
    // With no source particle the previous GetColor is kept. Only its alpha is used: alpha 0.5
    // with the element colour (1, 0, 0, 1) gives (1, 0, 0, 0.5) for every particle.
    if (from->particleCount() > 0) GetColor = from->currentColor(from->particleCount() - 1);
    std::vector<Particle> all(to->particleCount());
    const size_t n = to->getParticles(all);
    const Color c = Color{1, 1, 1, GetColor.a} * _attributeColor;
    for (size_t i = 0; i < n; ++i) all[i].startColor = Color32(c);
    to->setParticles(std::span<const Particle>(all.data(), n));
}

void Eff_BoundAfterimage::onLateUpdate() {
    if (_getParticle && _setParticle) CopyColor();
}

void Eff_BoundAfterimage::describe(Type<Eff_BoundAfterimage>& type) {
    type.link("_getParticle", &Eff_BoundAfterimage::_getParticle);
    type.link("_getScript", &Eff_BoundAfterimage::_getScript);
    type.field("_attributeColors", &Eff_BoundAfterimage::_attributeColors);
    type.link("_setParticle", &Eff_BoundAfterimage::_setParticle);
}

// ---- Eff_SlowField

void Eff_SlowField::onStart() {
    // _size acts as a diameter: 10 gives a radius of 5 and, with the default factor 0.06, a scale
    // of 0.6. If either link is missing, neither object is changed.
    if (!_object || !_collider) return;
    _object->transform().setLocalScale(Vector3::one() * (_size * _adjustmentScale));
    _collider->setRadius(_size * 0.5f);
}

void Eff_SlowField::describe(Type<Eff_SlowField>& type) {
    type.field("_size", &Eff_SlowField::_size);
    type.link("_object", &Eff_SlowField::_object);
    type.link("_collider", &Eff_SlowField::_collider);
    type.field("_adjustmentScale", &Eff_SlowField::_adjustmentScale);
}

// ---- mbAlphaControl

void mbAlphaControl::onUpdate() {
    if (!m_c1) {
        m_c1 = cCalc::GetMainCamera(false);
        return;
    }
    if (!m_TargetObj) {
        if (auto* man = mbBulletMan::Instance()) m_TargetObj = man->m_PlayerObj;
        return;
    }
    const Vector3 u = cCalc::GetFloorPos(m_c1, m_TargetObj->transform().position());
    float target = 1;
    for (size_t i = 0; i < m_Center.size() && i < m_Radius.size(); ++i) {
        const Vector3 p = cCalc::GetFloorPos(m_c1, transform().transformPoint(m_Center[i]));
        // Distance is measured between floor positions taken through the same camera, and one zone
        // that holds the unit is enough.
        if ((u - p).magnitude() < m_Radius[i]) {
            target = m_MinAlpha;
            break;
        }
    }
    m_TargetAlpha = target;
    auto renderer = getComponent<Renderer>();
    if (m_Alpha == target) return;
    // The swap has to come before the colour writes below, which act on the materials the renderer
    // holds by then. Exact tests against 1 work because std::min returns the target itself at the
    // end of the fade.
    if (m_Alpha == 1 && renderer) renderer->setSharedMaterials(m_AlphaMaterial);
    const float dt = EffectKit::FrameTime();
    if (m_Alpha < target) {
        // m_FadeOutSpeed is the rate back to solid and m_FadeInSpeed the rate towards see-through.
        // With the defaults, going from 0.1 to 1 takes 0.18 seconds and the way down 0.45.
        m_Alpha = std::min(m_Alpha + dt * m_FadeOutSpeed, target);
        if (m_Alpha == 1 && renderer) renderer->setSharedMaterials(m_BaseMaterial);
    } else {
        m_Alpha = std::max(m_Alpha - dt * m_FadeInSpeed, target);
    }
    if (m_Alpha < 1 && renderer)
        for (auto& m : renderer->materials())
            if (auto* mat = m.get(); mat && mat->hasProperty(m_ColorProperty)) {
                Color c = mat->color(m_ColorProperty);
                c.a = m_Alpha;
                mat->setColor(m_ColorProperty, c);
            }
}

void mbAlphaControl::describe(Type<mbAlphaControl>& type) {
    type.field("m_ColorProperty", &mbAlphaControl::m_ColorProperty);
    type.field("m_Center", &mbAlphaControl::m_Center);
    type.field("m_Radius", &mbAlphaControl::m_Radius);
    type.field("m_FadeOutSpeed", &mbAlphaControl::m_FadeOutSpeed);
    type.field("m_FadeInSpeed", &mbAlphaControl::m_FadeInSpeed);
    type.field("m_BaseMaterial", &mbAlphaControl::m_BaseMaterial);
    type.field("m_AlphaMaterial", &mbAlphaControl::m_AlphaMaterial);
    type.field("m_MinAlpha", &mbAlphaControl::m_MinAlpha);
}

}  // namespace Braxo::Play
