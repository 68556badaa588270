#include "battle/enemies/types.h"

namespace Braxo::Play {

void registerEnemyTypes() {}

}  // namespace Braxo::Play
