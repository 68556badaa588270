// The login bonus sequence of the home screen, as far as the home screen starts it.
#pragma once

#include "engine/scene/component.h"

namespace Braxo::View {

class mbView_Base;

class mbWindow_LoginBonus {
  public:
    // Ends at once unless the home model holds bonus days to show.
    static Routine Execute(Ref<mbView_Base> parent);
};

}  // namespace Braxo::View
