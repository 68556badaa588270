// Makes the components of the battle's own hit detection and hit resolution known to creation by name and to
// the class schema.
#pragma once

namespace Braxo::Play {

void registerCollisionTypes();

}  // namespace Braxo::Play
