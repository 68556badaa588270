// Makes the components of the battle's main sequence, the map, the stage script and the spawn manager known
// to creation by name and to the class schema.
#pragma once

namespace Braxo::Play {

void registerRuntimeTypes();

}  // namespace Braxo::Play
