#include "battle/effects/material_color.h"

namespace Braxo::Play {

std::vector<Color> Eff_MaterialColor::DefaultAttributeColors() {
    return {Color(0.5f, 0.5f, 0.5f, 1), Color(1, 0, 0, 1),       Color(0, 0, 1, 1),
            Color(0, 1, 0, 1),          Color(1, 1, 0.7019f, 1), Color(0.3019f, 0, 0.3019f, 1)};
}

Color Eff_MaterialColor::AttributeColor(const std::vector<Color>& colors, int element) {
    if (element < 0 || static_cast<size_t>(element) >= colors.size()) element = 0;
    return colors.empty() ? Color::white() : colors[static_cast<size_t>(element)];
}

void Eff_MaterialColor::describe(Type<Eff_MaterialColor>& type) {
    type.field("_attributeID", &Eff_MaterialColor::_attributeID);
    type.field("_attributeColors", &Eff_MaterialColor::_attributeColors);
    type.field("_attributeColor", &Eff_MaterialColor::_attributeColor);
}

}  // namespace Braxo::Play
