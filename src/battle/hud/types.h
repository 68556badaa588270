// Makes the components of the battle HUD and its presentations known to creation by name and to the class
// schema.
#pragma once

namespace Braxo::Play {

void registerHudTypes();

}  // namespace Braxo::Play
