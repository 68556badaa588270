#include "framework/model_layer.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"

namespace Braxo::View {

void mbUI_ModelLayer::describe(Type<mbUI_ModelLayer>& type) {
    type.field("m_CameraName", &mbUI_ModelLayer::m_CameraName);
}

void mbUI_ModelLayer::onEnable() {
    if (auto camera = GameObject::find(m_CameraName)) m_Camera = camera->getComponent<Camera>();
    fitScreen();
    if (auto* camera = m_Camera.get()) camera->setEnabled(true);
    onUpdate();
}

void mbUI_ModelLayer::onDisable() {
    if (auto* camera = m_Camera.get()) {
        camera->setEnabled(false);
        camera->setTarget({});
    }
}

void mbUI_ModelLayer::onUpdate() {
    if (Input::screenWidth() != m_Width || Input::screenHeight() != m_Height) fitScreen();
    // The camera sees the canvas straight on, its whole height, from before or behind its middle as
    // the camera is turned.
    auto* camera = m_Camera.get();
    // A camera switched off (the screens' camera during a battle) leaves its last picture in the
    // target: it is not shown until the camera draws again.
    if (auto picture = getComponent<Picture>()) picture->setEnabled(camera && camera->isActiveAndEnabled());
    Canvas* canvas = Canvas::of(gameObject());
    if (!camera || !canvas) return;
    Canvas& root = canvas->rootCanvas();
    camera->setOrthographicSize(root.size().y / 2);
    const Vector3 middle = root.transform().position();
    camera->transform().setPosition(middle - camera->transform().forward() * CAMERA_DISTANCE);
}

void mbUI_ModelLayer::fitScreen() {
    m_Width = Input::screenWidth();
    m_Height = Input::screenHeight();
    if (m_Width <= 0 || m_Height <= 0) return;
    if (!m_Target)
        m_Target = RenderTexture::create(m_Width, m_Height, 4);
    else
        m_Target->resize(m_Width, m_Height);
    m_Sprite = Sprite::create(Ref<Texture>(std::static_pointer_cast<Texture>(m_Target)));
    if (auto picture = getComponent<Picture>()) picture->setSprite(Ref<Sprite>(m_Sprite));
    if (auto* camera = m_Camera.get()) camera->setTarget(Ref<RenderTexture>(m_Target));
}

}  // namespace Braxo::View
