#include "battle/controller/types.h"

namespace Braxo::Play {

void registerControllerTypes() {}

}  // namespace Braxo::Play
