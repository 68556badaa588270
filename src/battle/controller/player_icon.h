// A unit icon component; its one operation does nothing.
#pragma once

#include "engine/scene/component.h"

namespace Braxo::Play {

class mbPlayerIcon : public Component {
    BRAXO_OBJECT(mbPlayerIcon, Component)
  public:
    void Select() {}

    static void describe(Type<mbPlayerIcon>& type);
};

}  // namespace Braxo::Play
