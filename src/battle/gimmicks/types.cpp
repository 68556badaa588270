#include "battle/gimmicks/types.h"

namespace Braxo::Play {

void registerGimmickTypes() {}

}  // namespace Braxo::Play
