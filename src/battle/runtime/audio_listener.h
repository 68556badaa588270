// Marks the object at which the scene is heard. The game's screens carry one; a battle scene opened
// on its own adds one to its camera.
#pragma once

#include "engine/scene/component.h"

namespace Braxo::Play {

class mbAudioListener final : public Component {
    BRAXO_OBJECT(mbAudioListener, Component)
  public:
    // Whether an enabled listener exists in the loaded scenes.
    static bool AnyEnabled();

    static void describe(Type<mbAudioListener>&) {}
};

}  // namespace Braxo::Play
