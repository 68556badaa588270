// The colour control of a unit model shown on a screen: transitions fade it with their alpha and
// give it back its own colours.
#pragma once

#include "engine/scene/component.h"

namespace Braxo::View {

class mbUI_UnitMaterialController final : public Component {
    BRAXO_OBJECT(mbUI_UnitMaterialController, Component)
  public:
    void setAlpha(float alpha) { m_alpha = alpha; }
    void resetColor() { m_alpha = 1; }
    float alpha() const { return m_alpha; }

    static void describe(Type<mbUI_UnitMaterialController>&) {}

  private:
    float m_alpha = 1;
};

}  // namespace Braxo::View
