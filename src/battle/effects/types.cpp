#include "battle/effects/types.h"

#include "battle/effects/animator_memo.h"
#include "battle/effects/color_joint.h"
#include "battle/effects/follow.h"
#include "battle/effects/material_color.h"
#include "engine/reflect/type.h"

namespace Braxo::Play {

void registerEffectTypes() {
    registerType<mbAnimatorMode>();
    registerType<mbAnimatorSpeed>();
    registerType<mbFollow>();
    registerType<Eff_MaterialColor>();
    registerType<Eff_ColorJoint>();
}

}  // namespace Braxo::Play
