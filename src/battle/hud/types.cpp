#include "battle/hud/types.h"

namespace Braxo::Play {

void registerHudTypes() {}

}  // namespace Braxo::Play
