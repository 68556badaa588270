// The rectangle of a UI object, placed by anchors in its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle (0 = left or bottom edge, 1 = right or top);
// the pivot a fraction of the object's own. Its size is the span between the anchors plus
// `sizeDelta`, and its pivot sits `anchoredPosition` away from the anchor point. It writes the x and
// y of the object's local position; z, rotation and scale stay the transform's. A local position
// changed through the transform is read back as a new anchored position.
#pragma once

#include "engine/scene/component.h"

namespace Braxo {

enum class RectEdge { Left, Right, Top, Bottom };
BRAXO_ENUM(RectEdge, Left, Right, Top, Bottom)

class RectTransform final : public Component {
    BRAXO_OBJECT(RectTransform, Component)
  public:
    // The rectangle transform of an object, or of its parent; null when it has none.
    static RectTransform* of(const GameObject& object);
    RectTransform* parentRect() const;

    Vector2 anchorMin() const { return m_AnchorMin; }
    void setAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return m_AnchorMax; }
    void setAnchorMax(Vector2 v);
    Vector2 pivot() const { return m_Pivot; }
    // A new pivot keeps the anchored position: the pivot point stays and the rectangle moves.
    void setPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 v);
    Vector2 sizeDelta() const { return m_SizeDelta; }
    void setSizeDelta(Vector2 v);
    // The lower left and upper right corners, relative to the anchors.
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 v);

    // The rectangle in the object's own space, around its pivot (the pivot is at 0, 0).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    void setSizeWithCurrentAnchors(int axis, float size);
    // Anchors the rectangle to one edge of the parent, `inset` from it, `size` long across it.
    void setInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // Corners in world space: lower left, upper left, upper right, lower right.
    void worldCorners(Vector3 (&corners)[4]) const;
    // The rectangle in world space (for a flat, unrotated UI: canvas units).
    Rect worldRect() const;
    // A world point in this rectangle's own space (x, y of the local point).
    Vector2 worldToLocal(Vector3 world) const;

    // Engine-internal: brings the local position in line with the anchors after the parent changed
    // size, keeping what was written through the transform.
    void refresh();
    // The same with the parent's rectangle known (null when the parent has none), for a walk of a
    // tree parents first; returns this one's rectangle, for its children.
    Rect refreshWithin(const Rect* parent);

    void onCreate() override;

    static void describe(Type<RectTransform>& type);

  private:
    // What the parent's rectangle is to this one: from parentRect(), or as given.
    struct ParentRect {
        bool known;
        const Rect* rect;  // null: no parent rectangle
    };
    static constexpr ParentRect kAskParent{false, nullptr};
    const Rect* parentRectIn(ParentRect given, Rect& room) const;
    Vector2 anchorReference(ParentRect parent = kAskParent) const;
    Rect rectIn(ParentRect parent) const;
    void adopt(ParentRect parent = kAskParent) const;
    void write(ParentRect parent = kAskParent);

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    mutable Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100, 100};
    mutable Vector2 m_Written;  // the local x, y last written to the transform
    mutable bool m_HasWritten = false;
};

}  // namespace Braxo
