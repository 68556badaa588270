#include "battle/effects/color_joint.h"

namespace Braxo::Play {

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
