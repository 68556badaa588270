// The names of the object layers that the game looks up by name, given to the engine at start-up.
#pragma once

namespace Braxo::Sys {

// Names every layer of the game's table; safe to call more than once.
void nameLayers();

}  // namespace Braxo::Sys
