// Receives the animation events of a unit's model: footsteps and a level-restart marker.
#pragma once

#include "engine/scene/component.h"

namespace Braxo::Play {

class mbPlayerEvent : public Component {
    BRAXO_OBJECT(mbPlayerEvent, Component)
  public:
    void RestartLevel();
    void FootPrint(int id);

    static void describe(Type<mbPlayerEvent>& type);
};

}  // namespace Braxo::Play
