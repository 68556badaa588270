// What content needs the asset store to make of a bundle's entries beyond the engine's own
// kinds: textures from their pictures, the sprites of an atlas as parts ("sheet#name"), and
// materials written as data (".mat": a shader name, a texture and a colour).
#pragma once

namespace Braxo::Sys {

// Installs the loaders the engine does not have already; safe to call more than once.
void installContentLoaders();

}  // namespace Braxo::Sys
