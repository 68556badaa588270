// One axis of a 2D vector by number (0 = x, 1 = y), as the layout code walks both. Engine-internal.
#pragma once

#include "engine/base/math.h"

namespace Braxo::detail {

inline float& axisRef(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline float axisOf(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace Braxo::detail
