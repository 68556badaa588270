// Makes the components of small enemies, bosses and monster gimmicks known to creation by name and to the
// class schema.
#pragma once

namespace Braxo::Play {

void registerEnemyTypes();

}  // namespace Braxo::Play
