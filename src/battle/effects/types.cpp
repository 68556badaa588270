#include "battle/effects/types.h"

#include "battle/effects/animator_memo.h"
#include "battle/effects/follow.h"
#include "engine/reflect/type.h"

namespace Braxo::Play {

void registerEffectTypes() {
    registerType<mbAnimatorMode>();
    registerType<mbAnimatorSpeed>();
    registerType<mbFollow>();
}

}  // namespace Braxo::Play
