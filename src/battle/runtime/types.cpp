#include "battle/runtime/types.h"

namespace Braxo::Play {

void registerRuntimeTypes() {}

}  // namespace Braxo::Play
