// How bundles give the drawing layer its assets: a texture entry (PNG bytes) loads as a Texture, and
// a sprite-atlas entry as a SpriteAtlas over its texture, each sprite also reachable on its own as
// "path#name". Sprites count 100 pixels a unit.
#pragma once

namespace Braxo {

// Replaces the asset store's loaders of those two kinds; safe to call more than once.
void registerRenderLoaders();

}  // namespace Braxo
