// Where to put a camera so that a figure fills a picture.
#pragma once

#include "engine/base/math.h"

namespace Braxo {
class Camera;
class GameObject;
}  // namespace Braxo

namespace Braxo::Shot {

// The box around everything an object and its active children draw, in world space; empty (zero
// size at the object's position) when nothing draws.
Bounds drawnBounds(const GameObject& object);

// Places and points a perspective camera so that `box` fits its view with `margin` (a share of the
// view left free on each side), looking along `direction`.
void frame(Camera& camera, const Bounds& box, Vector3 direction, float margin);

}  // namespace Braxo::Shot
