#include "battle/effects/types.h"

#include "battle/effects/animator_memo.h"
#include "engine/reflect/type.h"

namespace Braxo::Play {

void registerEffectTypes() {
    registerType<mbAnimatorMode>();
    registerType<mbAnimatorSpeed>();
}

}  // namespace Braxo::Play
