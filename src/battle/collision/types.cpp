#include "battle/collision/types.h"

namespace Braxo::Play {

void registerCollisionTypes() {}

}  // namespace Braxo::Play
