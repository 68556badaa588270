// Small scroll-view helpers of the screens: a glide of a scroll view by a fraction of its range,
// an arrow shown while the view can still move its way, and a row that centres its shown children.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Braxo {
class Picture;
class ScrollRect;
class Transform;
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

namespace Braxo::UI {

// Shows its arrow image only while the scroll view can still move in the arrow's direction.
class mbUI_ScrollArrow final : public Component {
    BRAXO_OBJECT(mbUI_ScrollArrow, Component)
  public:
    enum class eArrowDirection { Left = 0, Right = 1, Up = 2, Down = 3 };
    Ref<Picture> m_image;
    Ref<ScrollRect> m_scrollRect;
    eArrowDirection m_arrowDirection = eArrowDirection::Left;

    bool getEnableImage();
    // The same test on given positions, for a view that scrolls the given ways.
    static bool shows(eArrowDirection direction, bool horizontal, bool vertical, float x, float y);

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbUI_ScrollArrow>& type);
};

// Lays the shown children of its object out in one row, evenly spaced around the centre, every
// frame.
class mbUI_HorizontalCentering final : public Component {
    BRAXO_OBJECT(mbUI_HorizontalCentering, Component)
  public:
    float m_distance = 100;
    bool m_isReverseLocate = false;
    std::vector<Ref<GameObject>> m_childTranses;

    float distance() const { return m_distance; }
    void setDistance(float d) { m_distance = d; }
    void updateChild();
    void updatePosition();
    static int getEnableCount(const std::vector<Ref<GameObject>>& children);

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbUI_HorizontalCentering>& type);

  private:
    bool listIsCurrent() const;
    bool m_collected = false;
};

}  // namespace Braxo::UI
