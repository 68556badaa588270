// The element colour of an effect: the element the spawning code gives it and the colour that
// element shows, which trails, rings, markers and joints read.
#pragma once

#include <vector>

#include "content/gm_enums.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class Eff_MaterialColor : public Component {
    BRAXO_OBJECT(Eff_MaterialColor, Component)
  public:
    GM::eElement _attributeID = GM::eElement::None;
    // Colour per element index: none, flame, aqua, breeze, light, dark.
    std::vector<Color> _attributeColors = DefaultAttributeColors();
    Color _attributeColor = Color::white();

    static std::vector<Color> DefaultAttributeColors();
    // The colour of an element id; None (0), Nothing (6) and anything outside the list take entry 0.
    static Color AttributeColor(const std::vector<Color>& colors, int element);

    static void describe(Type<Eff_MaterialColor>& type);
};

}  // namespace Braxo::Play
