// A view onto content larger than itself, moved by dragging, with inertia after the finger lifts
// and an elastic or clamped edge.
//
// The normalised position runs 0 to 1 on each axis: horizontally 0 shows the left end, vertically 0
// the bottom end and 1 the top. It may be set outside that range; a clamped view brings it back in
// the next frame, an elastic one springs back. Scroll bars follow the position and, set to hide,
// vanish while the content fits.
#pragma once

#include "engine/ui/event_system.h"
#include "engine/ui/ui_event.h"

namespace Braxo {

class RectTransform;
class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };
BRAXO_ENUM(MovementType, Unrestricted, Elastic, Clamped)
enum class ScrollbarVisibility { Permanent, AutoHide };
BRAXO_ENUM(ScrollbarVisibility, Permanent, AutoHide)

class ScrollRect final : public Component,
                         public InitializePotentialDragHandler,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler {
    BRAXO_OBJECT(ScrollRect, Component)
  public:
    Ref<RectTransform> content() const { return m_Content; }
    void setContent(Ref<RectTransform> c) { m_Content = std::move(c); }
    bool horizontal() const { return m_Horizontal; }
    void setHorizontal(bool on) { m_Horizontal = on; }
    bool vertical() const { return m_Vertical; }
    void setVertical(bool on) { m_Vertical = on; }
    void setMovementType(MovementType m) { m_MovementType = m; }
    void setInertia(bool on) { m_Inertia = on; }
    Ref<Scrollbar> verticalScrollbar() const { return m_VerticalScrollbar; }
    void setVerticalScrollbar(Ref<Scrollbar> s);
    ScrollbarVisibility verticalScrollbarVisibility() const { return m_VerticalVisibility; }
    void setVerticalScrollbarVisibility(ScrollbarVisibility v) { m_VerticalVisibility = v; }

    // Canvas units a second, of the content.
    Vector2 velocity() const { return m_Velocity; }
    void setVelocity(Vector2 v) { m_Velocity = v; }
    void stopMovement() { m_Velocity = {}; }

    Vector2 normalizedPosition();
    void setNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition();
    void setHorizontalNormalizedPosition(float v) { setNormalizedPosition(v, 0); }
    float verticalNormalizedPosition();
    void setVerticalNormalizedPosition(float v) { setNormalizedPosition(v, 1); }

    Event<Vector2>& onValueChanged() { return m_OnValueChanged; }

    void onInitializePotentialDrag(PointerEventData& event) override;
    void onBeginDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onEndDrag(PointerEventData& event) override;

    void onEnable() override;
    void onDisable() override;
    // Inertia, the elastic edge, the bars: once a frame after the updates.
    void onLateUpdate() override;

    static void describe(Type<ScrollRect>& type);

  private:
    RectTransform* viewRect() const;
    void setNormalizedPosition(float value, int axis);
    void ensureLayout();
    void updateBounds();
    Vector2 calculateOffset(Vector2 delta) const;
    void setContentAnchoredPosition(Vector2 position);
    void updateScrollbars();
    void updateScrollbarVisibility();
    void updatePrevious();
    void onScrollbar(int axis, float value);

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    Ref<Scrollbar> m_HorizontalScrollbar;
    Ref<Scrollbar> m_VerticalScrollbar;
    ScrollbarVisibility m_HorizontalVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility m_VerticalVisibility = ScrollbarVisibility::Permanent;
    Event<Vector2> m_OnValueChanged;

    // Bounds in the view's own space.
    Rect m_ViewBounds, m_ContentBounds;
    Rect m_PrevViewBounds, m_PrevContentBounds;
    Vector2 m_PrevPosition;
    bool m_HasPrevious = false;
    Vector2 m_Velocity;
    bool m_Dragging = false;
    Vector2 m_PointerStartLocal;
    Vector2 m_ContentStartPosition;
    int m_BarListeners[2] = {0, 0};
    Scrollbar* m_ListenedBars[2] = {nullptr, nullptr};
};

}  // namespace Braxo
