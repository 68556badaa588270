// Where the unit screens' 3D models show: a picture that covers the view and shows what a model
// camera of the screens draws (by default the unit screens' own), so that the models stand among the view's
// own drawing (over the cards they stand on, under the windows opened above them). The camera draws only
// while a layer is shown, into a picture the size of the screen.
#pragma once

#include <memory>
#include <string>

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

    // Authored: the camera that draws the models (the adventure map has its own).
    std::string m_CameraName = MODEL_CAMERA;

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    static void describe(Type<mbUI_ModelLayer>& type);

  private:
    void fitScreen();

    Ref<Camera> m_Camera;
    std::shared_ptr<RenderTexture> m_Target;
    std::shared_ptr<Sprite> m_Sprite;
    int m_Width = 0, m_Height = 0;
};

}  // namespace Braxo::View
