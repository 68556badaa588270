// An authored list of sprites that other HUD code picks from by index (the unit icon's frame by
// over-limit step, the HP bar's background by element).
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Braxo {
class Sprite;
}

namespace Braxo::Play {

class mbUISprites final : public Component {
    BRAXO_OBJECT(mbUISprites, Component)
  public:
    std::vector<Ref<Sprite>> m_Sprites;

    // The sprite at `index`, the last one past the end; none for an empty list or a negative index.
    Ref<Sprite> pick(int index) const;

    static void describe(Type<mbUISprites>& type);
};

}  // namespace Braxo::Play
