// Small scroll-view helpers of the screens: a glide of a scroll view by a fraction of its range.
#pragma once

#include "engine/scene/component.h"

namespace Braxo {
class ScrollRect;
}  // namespace Braxo

namespace Braxo::View {

// Glides a scroll view horizontally by a given fraction of its range and removes itself when it
// arrives. A caller adds one only when none is running.
class mbUI_ScrollRectHorizontalDirection final : public Component {
    BRAXO_OBJECT(mbUI_ScrollRectHorizontalDirection, Component)
  public:
    static constexpr float Speed = 4.0f;
    Ref<ScrollRect> m_rect;
    float m_addValue = 0;
    float m_targetPos = 0;

    void setParameter(Ref<ScrollRect> rect, float addValue);
    void onUpdate() override;
    // One frame of the glide from `position`; `done` is set once it has arrived.
    static float step(float position, float addValue, float target, float frameTime, bool& done);

    static void describe(Type<mbUI_ScrollRectHorizontalDirection>&) {}
};

}  // namespace Braxo::View
