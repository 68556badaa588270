// What content needs the asset store to make of a bundle's entries beyond the engine's own
// kinds: materials written as data (".mat": a shader name and a texture).
#pragma once

namespace Braxo::Sys {

// Installs the loaders the engine does not have already; safe to call more than once.
void installContentLoaders();

}  // namespace Braxo::Sys
