// Makes the components of the battle's effect and scene components known to creation by name and to the class
// schema.
#pragma once

namespace Braxo::Play {

void registerEffectTypes();

}  // namespace Braxo::Play
