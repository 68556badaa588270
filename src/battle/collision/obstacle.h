// Marks a gimmick whose capsule colliders become capsule leaves of its layer.
#pragma once

#include "engine/scene/component.h"

namespace Braxo::Play {

class mbObstacle final : public Component {
    BRAXO_OBJECT(mbObstacle, Component)
  public:
    static void describe(Type<mbObstacle>&) {}
};

}  // namespace Braxo::Play
