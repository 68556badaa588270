/*
 * Compares the watched object's x position with that of the frame before and turns this object to
 * a yaw of 90 or -90 degrees on a large enough step. The first turn also starts the particle
 * burst, which onStart has stopped and tinted.
 */
#include "battle/effects/treil_move.h"

#include "battle/effects/color_joint.h"
#include "battle/effects/material_color.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

void Eff_TreilMove::onStart() {
    if (auto* burst = _rightAngleParticleSystem.get()) {
        burst->stop();
        // The colour is taken once, so a later change of _attributeColor does not reach the burst.
        if (_eff_MaterialColor) burst->main().startColor = _eff_MaterialColor->_attributeColor;
    }
    // With nothing linked, the component watches its own object.
    if (!_obj) _obj = object();
}

void Eff_TreilMove::rightAngle() {
    // Counts the first turn even without a particle system; later turns end here.
    if (_count != 0) return;
    if (auto* burst = _rightAngleParticleSystem.get()) burst->play();
    ++_count;
}

void Eff_TreilMove::onUpdate() {
    if (!_obj) return;
    const Vector3 p = _obj->transform().position();
    // _oldPos starts at a placeholder of (10, 10, 10), so the first two frames only record the
    // position.
    if (_fkameCount >= SETTLE_FRAMES) {
        // The step is per frame, not per second: 0.15 turns the trail, 0.05 leaves the last
        // rotation in place.
        if (p.x > _oldPos.x + SIDE_STEP) {
            transform().setRotation(Quaternion::euler(0, 90, 0));
            rightAngle();
        } else if (p.x < _oldPos.x - SIDE_STEP) {
            transform().setRotation(Quaternion::euler(0, -90, 0));
            rightAngle();
        }
    }
    _oldPos = p;
    ++_fkameCount;
}

void Eff_TreilMove::describe(Type<Eff_TreilMove>& type) {
    type.link("_obj", &Eff_TreilMove::_obj);
    type.link("_doublePointRot", &Eff_TreilMove::_doublePointRot);
    type.link("_pointMesh", &Eff_TreilMove::_pointMesh);
    type.field("_waitFadeTime", &Eff_TreilMove::_waitFadeTime);
    type.field("_stopFadeTime", &Eff_TreilMove::_stopFadeTime);
    type.link("_rightAngleParticleSystem", &Eff_TreilMove::_rightAngleParticleSystem);
    type.link("_eff_ColorJoint", &Eff_TreilMove::_eff_ColorJoint);
    type.link("_eff_MaterialColor", &Eff_TreilMove::_eff_MaterialColor);
    type.field("_oldPos", &Eff_TreilMove::_oldPos);
    type.field("_count", &Eff_TreilMove::_count);
    type.field("_time", &Eff_TreilMove::_time);
    type.field("_doublePointRotOld", &Eff_TreilMove::_doublePointRotOld);
    type.field("_fkameCount", &Eff_TreilMove::_fkameCount);
}

}  // namespace Braxo::Play
