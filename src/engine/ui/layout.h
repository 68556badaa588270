// Automatic layout: rows, columns and grids that place their children, elements that state their
// sizes, and fitters that size an object to its content.
//
// A layout pass runs in two halves, widths first and then heights (a wrapped text's height depends
// on its width). In each half every object reports its sizes children first, and then controllers
// set sizes and places parents first. Each size has three values: minimum, preferred and flexible
// (a share of the room left over). The frame's layout stage runs a pass over every canvas;
// Layout::rebuild runs one at once.
#pragma once

#include "engine/scene/component.h"

namespace Braxo {

class RectTransform;

// Reports an object's sizes to the layout. Negative values mean "not stated".
class LayoutInput {
  public:
    virtual ~LayoutInput() = default;
    virtual void calculateLayoutInputHorizontal() {}
    virtual void calculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0; }
    virtual float preferredWidth() const { return 0; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return 0; }
    virtual float preferredHeight() const { return 0; }
    virtual float flexibleHeight() const { return -1; }
    // Of several inputs on one object the highest priority wins; equal ones take the largest value.
    virtual int layoutPriority() const { return 0; }
};

// Sets sizes and places, once a half. A self controller (a fitter) sizes its own object; the others
// its children.
class LayoutController {
  public:
    virtual ~LayoutController() = default;
    virtual void setLayoutHorizontal() = 0;
    virtual void setLayoutVertical() = 0;
    virtual bool sizesItself() const { return false; }
};

class Layout {
  public:
    // An object's sizes as the layout sees them; axis 0 is the width, 1 the height. The preferred
    // size is at least the minimum.
    static float minSize(const RectTransform& rect, int axis);
    static float preferredSize(const RectTransform& rect, int axis);
    static float flexibleSize(const RectTransform& rect, int axis);
    static float minHeight(const RectTransform& rect) { return minSize(rect, 1); }
    static float preferredWidth(const RectTransform& rect) { return preferredSize(rect, 0); }
    static float preferredHeight(const RectTransform& rect) { return preferredSize(rect, 1); }

    // Lays out the subtree under `root` now, so that sizes and places can be read back at once.
    static void rebuild(RectTransform& root);
};

// States sizes for its object, over those of its other components; or takes it out of the layout.
class LayoutElement final : public Component, public LayoutInput {
    BRAXO_OBJECT(LayoutElement, Component)
  public:
    bool ignoreLayout() const { return m_IgnoreLayout; }
    void setIgnoreLayout(bool on) { m_IgnoreLayout = on; }
    float minWidth() const override { return m_MinWidth; }
    float minHeight() const override { return m_MinHeight; }
    void setMinHeight(float v) { m_MinHeight = v; }
    float preferredWidth() const override { return m_PreferredWidth; }
    void setPreferredWidth(float v) { m_PreferredWidth = v; }
    float preferredHeight() const override { return m_PreferredHeight; }
    void setPreferredHeight(float v) { m_PreferredHeight = v; }
    float flexibleWidth() const override { return m_FlexibleWidth; }
    void setFlexibleWidth(float v) { m_FlexibleWidth = v; }
    float flexibleHeight() const override { return m_FlexibleHeight; }
    int layoutPriority() const override { return m_LayoutPriority; }

    static void describe(Type<LayoutElement>& type);

  private:
    bool m_IgnoreLayout = false;
    float m_MinWidth = -1, m_MinHeight = -1;
    float m_PreferredWidth = -1, m_PreferredHeight = -1;
    float m_FlexibleWidth = -1, m_FlexibleHeight = -1;
    int m_LayoutPriority = 1;
};

// Insets in whole units; they may be negative.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    static void describe(Type<RectOffset>& type);
};

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
BRAXO_ENUM(ChildAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
           LowerLeft, LowerCenter, LowerRight)

// The base of the groups: lays out the active children that do not ignore layout, in sibling order.
class LayoutGroup : public Component, public LayoutInput, public LayoutController {
    BRAXO_OBJECT(LayoutGroup, Component)
  public:
    RectOffset padding() const { return m_Padding; }
    void setPadding(RectOffset p) { m_Padding = p; }
    void setChildAlignment(ChildAlignment a) { m_ChildAlignment = a; }

    void calculateLayoutInputHorizontal() override;
    float minWidth() const override { return m_TotalMin.x; }
    float preferredWidth() const override { return m_TotalPreferred.x; }
    float flexibleWidth() const override { return m_TotalFlexible.x; }
    float minHeight() const override { return m_TotalMin.y; }
    float preferredHeight() const override { return m_TotalPreferred.y; }
    float flexibleHeight() const override { return m_TotalFlexible.y; }

    static void describe(Type<LayoutGroup>& type);

  protected:
    void setLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float alignmentOnAxis(int axis) const;
    // Where a block of `required` units (without padding) starts along an axis.
    float startOffset(int axis, float required) const;
    void setChildAlongAxis(RectTransform& child, int axis, float pos) const;
    void setChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
    Vector2 ownSize() const;

    RectOffset m_Padding;
    ChildAlignment m_ChildAlignment = ChildAlignment::UpperLeft;
    std::vector<RectTransform*> m_RectChildren;

  private:
    Vector2 m_TotalMin, m_TotalPreferred, m_TotalFlexible{-1, -1};
};

// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
    BRAXO_OBJECT(LinearLayoutGroup, LayoutGroup)
  public:
    float spacing() const { return m_Spacing; }
    void setSpacing(float s) { m_Spacing = s; }
    void setChildForceExpandWidth(bool on) { m_ForceExpandWidth = on; }
    void setChildForceExpandHeight(bool on) { m_ForceExpandHeight = on; }
    void setChildControlWidth(bool on) { m_ControlWidth = on; }
    void setChildControlHeight(bool on) { m_ControlHeight = on; }

    static void describe(Type<LinearLayoutGroup>& type);

  protected:
    void calcAlongAxis(int axis, bool vertical);
    void setChildrenAlongAxis(int axis, bool vertical);

    float m_Spacing = 0;
    bool m_ForceExpandWidth = true;
    bool m_ForceExpandHeight = true;
    bool m_ControlWidth = false;
    bool m_ControlHeight = false;
    bool m_Reverse = false;

  private:
    void childSizes(const RectTransform& child, int axis, float& min, float& preferred,
                    float& flexible) const;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
    BRAXO_OBJECT(HorizontalLayoutGroup, LinearLayoutGroup)
  public:
    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override;
    void setLayoutVertical() override;
    static void describe(Type<HorizontalLayoutGroup>&) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
    BRAXO_OBJECT(VerticalLayoutGroup, LinearLayoutGroup)
  public:
    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override;
    void setLayoutVertical() override;
    static void describe(Type<VerticalLayoutGroup>&) {}
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
BRAXO_ENUM(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight)
enum class GridAxis { Horizontal, Vertical };
BRAXO_ENUM(GridAxis, Horizontal, Vertical)
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
BRAXO_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

// Cells of one size in rows and columns.
class GridLayoutGroup final : public LayoutGroup {
    BRAXO_OBJECT(GridLayoutGroup, LayoutGroup)
  public:
    Vector2 cellSize() const { return m_CellSize; }
    void setCellSize(Vector2 s) { m_CellSize = s; }
    Vector2 spacing() const { return m_Spacing; }
    void setSpacing(Vector2 s) { m_Spacing = s; }
    GridAxis startAxis() const { return m_StartAxis; }
    GridConstraint constraint() const { return m_Constraint; }
    void setConstraint(GridConstraint c) { m_Constraint = c; }
    int constraintCount() const { return m_ConstraintCount; }
    void setConstraintCount(int n) { m_ConstraintCount = n < 1 ? 1 : n; }

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override;
    void setLayoutVertical() override;

    static void describe(Type<GridLayoutGroup>& type);

  private:
    void setCellsAlongAxis(int axis);

    Vector2 m_CellSize{100, 100};
    Vector2 m_Spacing;
    GridCorner m_StartCorner = GridCorner::UpperLeft;
    GridAxis m_StartAxis = GridAxis::Horizontal;
    GridConstraint m_Constraint = GridConstraint::Flexible;
    int m_ConstraintCount = 2;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };
BRAXO_ENUM(FitMode, Unconstrained, MinSize, PreferredSize)

// Sizes its own object to what the object's layout inputs report; unconstrained leaves that axis
// alone.
class ContentSizeFitter final : public Component, public LayoutController {
    BRAXO_OBJECT(ContentSizeFitter, Component)
  public:
    void setHorizontalFit(FitMode m) { m_HorizontalFit = m; }
    FitMode verticalFit() const { return m_VerticalFit; }
    void setVerticalFit(FitMode m) { m_VerticalFit = m; }

    void setLayoutHorizontal() override { fit(0); }
    void setLayoutVertical() override { fit(1); }
    bool sizesItself() const override { return true; }

    static void describe(Type<ContentSizeFitter>& type);

  private:
    void fit(int axis);
    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

}  // namespace Braxo
