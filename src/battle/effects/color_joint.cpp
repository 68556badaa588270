/*
 * Multiplies the colour sources of a renderer after they have been set and writes the result to
 * its material when it differs from the last one written. Without a renderer the component does
 * nothing.
 */
#include "battle/effects/color_joint.h"

#include "engine/base/numbers.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

// White is neutral, while a zero in one source blanks that channel whatever the others hold.
Color Eff_ColorJoint::Product() const {
    return _matColor * _animColor * _barrierColor * _treilMoveColor * _stickyVoltColor * _meteorLine *
           _effScriptColor;
}

void Eff_ColorJoint::onStart() {
    if (auto* r = _renderer.get()) mat = r->material();
}

void Eff_ColorJoint::onLateUpdate() {
    auto* m = mat.get();
    if (!m) return;
    mc = Product();
    // Sources that stay white leave the material's own colour alone.
    if (mc == mcOld) return;
    mcOld = mc;
    // Clamping comes after the product, so a bright source can make up for a dim one: 2 * 0.4
    // gives 0.8, not 0.4.
    m->setColor("_Color", {clamp01(mc.r), clamp01(mc.g), clamp01(mc.b), clamp01(mc.a)});
}

void Eff_ColorJoint::describe(Type<Eff_ColorJoint>& type) {
    type.field("_matColor", &Eff_ColorJoint::_matColor);
    type.field("_animColor", &Eff_ColorJoint::_animColor);
    type.field("_barrierColor", &Eff_ColorJoint::_barrierColor);
    type.field("_treilMoveColor", &Eff_ColorJoint::_treilMoveColor);
    type.field("_stickyVoltColor", &Eff_ColorJoint::_stickyVoltColor);
    type.field("_meteorLine", &Eff_ColorJoint::_meteorLine);
    type.field("_effScriptColor", &Eff_ColorJoint::_effScriptColor);
    type.link("_renderer", &Eff_ColorJoint::_renderer);
}

}  // namespace Braxo::Play
