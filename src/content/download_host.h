// Where the content downloads run: on the persistent game manager, or, before the boot scene has
// made one, on an object of the active scene made for the purpose.
#pragma once

#include "engine/scene/component.h"

namespace Braxo::Sys {

// The component that hosts a routine started by a download outside any scene object.
class mbDownloadHost final : public Component {
    BRAXO_OBJECT(mbDownloadHost, Component)
  public:
    static void describe(Type<mbDownloadHost>&) {}
};

// The game manager when it exists; otherwise the one stand-in host (made on first use).
Component& downloadHost();

}  // namespace Braxo::Sys
