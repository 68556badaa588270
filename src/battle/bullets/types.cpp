#include "battle/bullets/types.h"

namespace Braxo::Play {

void registerBulletTypes() {}

}  // namespace Braxo::Play
