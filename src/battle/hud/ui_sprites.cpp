/*
 * Picks a sprite from an authored list, clamping indices past its end.
 */
#include "battle/hud/ui_sprites.h"

#include "engine/render/sprite.h"

namespace Braxo::Play {

void mbUISprites::describe(Type<mbUISprites>& type) {
    type.field("m_Sprites", &mbUISprites::m_Sprites);
}

Ref<Sprite> mbUISprites::pick(int index) const {
    // The empty check must come first, or size() - 1 below would wrap around.
    if (m_Sprites.empty() || index < 0) return {};
    const size_t i = std::min(static_cast<size_t>(index), m_Sprites.size() - 1);
    return m_Sprites[i];
}

}  // namespace Braxo::Play
