// Tells whether an object has been drawn by a camera within the last frame; a unit counts as drawn
// for its first second on the field and while it blinks after a hit.
#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class mbWillRender final : public Component, public WillRenderListener {
    BRAXO_OBJECT(mbWillRender, Component)
  public:
    static constexpr float UNIT_CHANGE_WAIT = 1.0f;
    static constexpr int WAIT_NUM = 2;

    bool m_EnterScreen = false;
    int32_t m_WillRender = 0;  // frames of visibility left
    Ref<GameObject> m_PlayerObj;
    bool m_IsPlayer = false;
    float m_PlayerWait = 0;

    bool Visible() const { return m_WillRender > 0; }
    // The watcher on the renderer's object, added there when it has none.
    static Ref<mbWillRender> Watch(Renderer& renderer);

    void onWillRender(Camera& camera) override;
    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbWillRender>& type);
};

}  // namespace Braxo::Play
