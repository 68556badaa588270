// One key of a colour ramp: a colour at a position from 0 to 1. Lists of keys drive the blinking
// numbers, the radial chest timer and the status icons.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/type.h"

namespace Braxo::Play {

class cColorValue {
  public:
    Color m_Col = Color::white();
    float m_Val = 0;

    cColorValue() = default;
    cColorValue(float r, float g, float b, float a, float val) : m_Col(r, g, b, a), m_Val(val) {}

    static void describe(Type<cColorValue>& type);
};

// The blend of the first pair of neighbouring keys that contains `rate` (keys 0 and 1 when none
// does), with the blend factor clamped to 0..1. Needs at least two keys; with fewer the first key's
// colour (white without keys) is returned.
Color blendColorKeys(const std::vector<cColorValue>& keys, float rate);

}  // namespace Braxo::Play
