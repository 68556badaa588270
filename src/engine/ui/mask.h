// Clips the drawing (and the touches) of everything below its object to the object's rectangle.
#pragma once

#include "engine/scene/component.h"

namespace Braxo {

class Mask final : public Component {
    BRAXO_OBJECT(Mask, Component)
  public:
    // Whether the masking object's own graphic is drawn; it takes touches either way.
    bool showMaskGraphic() const { return m_ShowMaskGraphic; }

    static void describe(Type<Mask>& type) { type.field("showMaskGraphic", &Mask::m_ShowMaskGraphic); }

  private:
    bool m_ShowMaskGraphic = true;
};

}  // namespace Braxo
