// The colour control of a unit model shown on a screen: transitions fade it with their alpha and
// give it back its own colours. Colouring a renderer gives it its own copy of its material; the
// copies go with the controller.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Renderer;
}

namespace Braxo::View {

class mbUI_UnitMaterialController final : public Component {
    BRAXO_OBJECT(mbUI_UnitMaterialController, Component)
  public:
    std::vector<Ref<Renderer>> m_rendererList;
    std::vector<Color> m_defaultColorList;

    // Collects the renderers under the object, hidden ones too, with their colours, on first use.
    bool checkRendererList();
    void setAlpha(float alpha);
    void resetColor();

    void onDestroy() override;
    static void describe(Type<mbUI_UnitMaterialController>&) {}

  private:
    bool m_collected = false;
};

}  // namespace Braxo::View
