// Where the unit screens' 3D models show: a picture that covers the view and shows what the
// screens' model camera draws, so that the models stand among the view's own drawing (over the
// cards they stand on, under the windows opened above them). The camera draws only while a layer
// is shown, into a picture the size of the screen.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Braxo {
class Camera;
class RenderTexture;
class Sprite;
}  // namespace Braxo

namespace Braxo::View {

class mbUI_ModelLayer final : public Component {
    BRAXO_OBJECT(mbUI_ModelLayer, Component)
  public:
    static constexpr const char* MODEL_CAMERA = "Camera-ScreenModel";
    static constexpr float CAMERA_DISTANCE = 2000;  // canvas units from the canvas

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    static void describe(Type<mbUI_ModelLayer>&) {}

  private:
    void fitScreen();

    Ref<Camera> m_Camera;
    std::shared_ptr<RenderTexture> m_Target;
    std::shared_ptr<Sprite> m_Sprite;
    int m_Width = 0, m_Height = 0;
};

}  // namespace Braxo::View
