#include "battle/effects/types.h"

namespace Braxo::Play {

void registerEffectTypes() {}

}  // namespace Braxo::Play
