// Makes the components of map gimmicks and stage gimmicks known to creation by name and to the class schema.
#pragma once

namespace Braxo::Play {

void registerGimmickTypes();

}  // namespace Braxo::Play
