/*
 * Sizes and places a tree of rectangles: wanted sizes are gathered from the children up, then real
 * sizes are handed from the parents down, first for widths and then for heights. Layout::rebuild()
 * drives these four passes over a kept list of the tree's objects, and the groups and fitters on
 * those objects do the work. A group learns what a child wants through Layout::minSize() and its
 * siblings, which ask the child's components. The order matters, as the horizontal calculation
 * collects the children that a group's later steps use, and heights may depend on widths already
 * set.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "engine/ui/axis.h"
#include "engine/ui/rect_transform.h"

namespace Braxo {

namespace {

using detail::axisOf;
using detail::axisRef;

// Below `lo` gives `lo`, else above `hi` gives `hi`: the lower bound wins when they cross.
float clampLow(float v, float lo, float hi) {
    if (v < lo) return lo;
    return v > hi ? hi : v;
}

// Whether a component class reports sizes (kReports) or sets them (kSets); each class is asked once,
// as the layout visits every component of a canvas every frame and most are neither.
constexpr unsigned kReports = 1, kSets = 2;
unsigned layoutRole(const Component& component) {
    // Shared by all calls and held without a lock, so layout has to stay on one thread.
    static std::unordered_map<const TypeInfo*, unsigned> known;
    // A class not seen before gets a zero entry, and `fresh` tells that the casts have to fill it
    // in. A class that is neither keeps the zero and costs one lookup from then on.
    auto [at, fresh] = known.try_emplace(&component.type(), 0u);
    if (fresh)
        at->second = (dynamic_cast<const LayoutInput*>(&component) ? kReports : 0u) |
                     (dynamic_cast<const LayoutController*>(&component) ? kSets : 0u);
    return at->second;
}

// The highest priority decides, and among equals the largest value. With 50 at priority 1 and 80
// and 120 at priority 0 the result is 50; if the first reports -1 instead, it is 120. `fallback`
// is returned when no component reports a value.
template <class F>
float layoutProperty(const RectTransform& rect, F property, float fallback) {
    float value = fallback;
    int best = INT_MIN;
    for (auto& c : rect.gameObject().components()) {
        if (c->isDestroyed() || !c->enabled() || !(layoutRole(*c) & kReports)) continue;
        auto* input = dynamic_cast<const LayoutInput*>(c.get());
        if (!input) continue;
        int priority = input->layoutPriority();
        if (priority < best) continue;
        float v = property(*input);
        // A negative value means nothing is reported. It is passed over before `best` rises, so
        // that it does not shut out components of lower priority.
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

// One enabled element that asks for it is enough, whatever the others on the object say.
bool ignoresLayout(const GameObject& object) {
    for (auto& e : object.getComponents<LayoutElement>())
        if (e->enabled() && e->ignoreLayout()) return true;
    return false;
}

// Objects under `root` (itself first) that take part in layout, parents before children, and where
// each one's parent is in the list (`parent` for `root`).
void collect(RectTransform& root, std::vector<RectTransform*>& out, std::vector<int>& parents, int parent) {
    // Taken before the push, so it is this object's own place, which its children record as their
    // parent. A root A with children B and D, and C under B, gives the order A, B, C, D and the
    // parents -1, 0, 1, 0.
    const int at = static_cast<int>(out.size());
    out.push_back(&root);
    parents.push_back(parent);
    for (Transform* child : root.transform().children()) {
        GameObject& go = child->gameObject();
        // A switched-off child is left out with everything below it, and so is one without a
        // RectTransform.
        if (!go.activeSelf()) continue;
        if (RectTransform* rt = RectTransform::of(go)) collect(*rt, out, parents, at);
    }
}

// A component that takes part in layout, with what it is to the layout.
struct LayoutPart {
    Component* component;
    LayoutInput* input;            // null when it reports no sizes
    LayoutController* controller;  // null when it sets none
};

// Disabled components are listed too; forEach() tests that at each visit, so turning one on needs
// no new list.
void partsOf(const GameObject& object, std::vector<LayoutPart>& out) {
    for (const auto& c : object.components())
        if (layoutRole(*c) != 0)
            out.push_back(
                {c.get(), dynamic_cast<LayoutInput*>(c.get()), dynamic_cast<LayoutController*>(c.get())});
}

// An object of the tree that has such components, and which they were when its components last
// changed, so that a frame's passes neither look up nor cast each component again.
struct LaidOut {
    RectTransform* rect;
    // When this differs from the object's present stamp, `parts` may point to components that are
    // gone and must not be used.
    uint64_t componentsStamp;
    std::vector<LayoutPart> parts;
};

// Visits the enabled components of `entry` that take part in layout. Only those are held for the
// visit, so that a call may change the object's components; `held` is the caller's room for them.
template <class F>
void forEach(const LaidOut& entry, std::vector<std::shared_ptr<Component>>& held, F visit) {
    const GameObject& object = entry.rect->gameObject();
    std::vector<LayoutPart> fresh;
    const std::vector<LayoutPart>* parts = &entry.parts;
    if (object.componentsStamp() != entry.componentsStamp) {  // changed during this layout
        partsOf(object, fresh);
        parts = &fresh;
    }
    held.clear();
    // All are held before the first visit, as `parts` has plain pointers and a visit may remove a
    // component that comes later.
    for (const LayoutPart& part : *parts)
        held.push_back(std::static_pointer_cast<Component>(part.component->shared_from_this()));
    // Tested right before each visit and not while gathering, because an earlier visit may have
    // destroyed or disabled this one.
    for (size_t i = 0; i < parts->size(); ++i)
        if (!held[i]->isDestroyed() && held[i]->enabled()) visit((*parts)[i]);
}

void calculateInputs(const std::vector<LaidOut>& rects, int axis) {
    std::vector<std::shared_ptr<Component>> held;
    // The list has parents first, so going backwards calculates each child before the parent that
    // adds up its sizes.
    for (auto it = rects.rbegin(); it != rects.rend(); ++it) {
        forEach(*it, held, [axis](const LayoutPart& part) {
            if (LayoutInput* input = part.input) {
                if (axis == 0)
                    input->calculateLayoutInputHorizontal();
                else
                    input->calculateLayoutInputVertical();
            }
        });
    }
}

// Goes forwards, parents first, so a group has its final size on this axis before it divides it
// among its children.
void setLayouts(const std::vector<LaidOut>& rects, int axis) {
    std::vector<std::shared_ptr<Component>> held;
    for (const LaidOut& entry : rects) {
        // Fitters size their own object before the groups on it place its children.
        for (int pass = 0; pass < 2; ++pass) {
            forEach(entry, held, [axis, pass](const LayoutPart& part) {
                LayoutController* controller = part.controller;
                // With a fitter and a group on one object, the first pass calls the fitter and the
                // second the group, whatever their component order.
                if (!controller || controller->sizesItself() != (pass == 0)) return;
                if (axis == 0)
                    controller->setLayoutHorizontal();
                else
                    controller->setLayoutVertical();
            });
        }
    }
}

}  // namespace

float Layout::minSize(const RectTransform& rect, int axis) {
    return axis == 0 ? layoutProperty(
                           rect, [](const LayoutInput& e) { return e.minWidth(); }, 0)
                     : layoutProperty(rect, [](const LayoutInput& e) { return e.minHeight(); }, 0);
}

float Layout::preferredSize(const RectTransform& rect, int axis) {
    float pref = axis == 0
                     ? layoutProperty(
                           rect, [](const LayoutInput& e) { return e.preferredWidth(); }, 0)
                     : layoutProperty(rect, [](const LayoutInput& e) { return e.preferredHeight(); }, 0);
    // The preferred size is not allowed below the minimum: a minimum of 100 with a preferred 60
    // gives 100. Groups count on this when they blend between the two.
    return std::max(minSize(rect, axis), pref);
}

float Layout::flexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? layoutProperty(
                           rect, [](const LayoutInput& e) { return e.flexibleWidth(); }, 0)
                     : layoutProperty(rect, [](const LayoutInput& e) { return e.flexibleHeight(); }, 0);
}

// Lays out everything active under `root` at once. Components may change objects or start another
// rebuild while it runs, which is why the lists are held and the stamps compared.
void Layout::rebuild(RectTransform& root) {
    GameObject& object = root.gameObject();
    if (!object.activeInHierarchy()) return;
    // A canvas is laid out every frame, and its tree seldom changes: what takes part is kept until
    // the root's tree stamp moves (an object below added, removed, reordered or switched on or off, or
    // a component added or removed).
    struct Tree {
        std::vector<RectTransform*> rects;  // all of them, parents first
        std::vector<int> parents;           // for each, its parent's place in `rects` (-1: the root)
        std::vector<LaidOut> laidOut;       // those with components that report or set sizes
    };
    struct Kept {
        Ref<GameObject> root;
        uint64_t stamp = 0;
        std::shared_ptr<const Tree> tree;  // a new one when the tree changes, as a call below may lay
                                           // out this root again while this one is in use
    };
    static std::unordered_map<const RectTransform*, Kept> kept;
    // Entries whose root is gone are swept out only once there are more than 64, which spares a
    // handful of canvases the sweep. It comes before the lookup, so `k` is not affected.
    if (kept.size() > 64) std::erase_if(kept, [](const auto& entry) { return !entry.second.root; });
    Kept& k = kept[&root];
    // The key is only an address, which a new object may get after the old one is gone. The object
    // itself is therefore compared as well as the stamp.
    if (k.root.get() != &object || k.stamp != object.treeStamp() || !k.tree) {
        auto tree = std::make_shared<Tree>();
        collect(root, tree->rects, tree->parents, -1);
        for (RectTransform* r : tree->rects) {
            LaidOut entry{r, r->gameObject().componentsStamp(), {}};
            partsOf(r->gameObject(), entry.parts);
            // An object without such components stays in `rects`, as its rectangle must still be
            // refreshed for the objects below it.
            if (!entry.parts.empty()) tree->laidOut.push_back(std::move(entry));
        }
        k.root = Ref<GameObject>(&object);
        k.stamp = object.treeStamp();
        k.tree = std::move(tree);
    }
    const std::shared_ptr<const Tree> tree = k.tree;
    const std::vector<RectTransform*>& rects = tree->rects;
    // Parents first, each with its parent's rectangle, in place of every object working out the
    // rectangles of all above it again.
    std::vector<Rect> within(rects.size());
    auto refreshAll = [&] {
        for (size_t i = 0; i < rects.size(); ++i) {
            const int parent = tree->parents[i];
            if (parent < 0) {
                // The root's own parent is not in the list, so its rectangle is asked for
                // directly; a root without one passes null.
                RectTransform* above = rects[i]->parentRect();
                const Rect outer = above ? above->rect() : Rect();
                within[i] = rects[i]->refreshWithin(above ? &outer : nullptr);
            } else {
                // A parent stands before its children in the list, so its entry was filled earlier
                // in this same loop.
                within[i] = rects[i]->refreshWithin(&within[static_cast<size_t>(parent)]);
            }
        }
    };
    // Brings the rectangles up to date first, since the calculations and groups read them.
    refreshAll();
    calculateInputs(tree->laidOut, 0);
    setLayouts(tree->laidOut, 0);
    // Heights wait until all widths are set, as some follow from them: a grid counts the columns
    // that fit its width before it knows its rows.
    calculateInputs(tree->laidOut, 1);
    setLayouts(tree->laidOut, 1);
    // The passes have changed sizes and places, so the rectangles are worked out once more for
    // whoever reads them after the layout.
    refreshAll();
}

void LayoutElement::describe(Type<LayoutElement>& type) {
    type.field("ignoreLayout", &LayoutElement::m_IgnoreLayout);
    type.field("minWidth", &LayoutElement::m_MinWidth);
    type.field("minHeight", &LayoutElement::m_MinHeight);
    type.field("preferredWidth", &LayoutElement::m_PreferredWidth);
    type.field("preferredHeight", &LayoutElement::m_PreferredHeight);
    type.field("flexibleWidth", &LayoutElement::m_FlexibleWidth);
    type.field("flexibleHeight", &LayoutElement::m_FlexibleHeight);
    type.field("layoutPriority", &LayoutElement::m_LayoutPriority);
}

void RectOffset::describe(Type<RectOffset>& type) {
    type.field("left", &RectOffset::left);
    type.field("right", &RectOffset::right);
    type.field("top", &RectOffset::top);
    type.field("bottom", &RectOffset::bottom);
}

// ---- LayoutGroup

void LayoutGroup::calculateLayoutInputHorizontal() {
    // The list is filled here and used by the other three steps, so a subclass that overrides this
    // calls it before anything else.
    m_RectChildren.clear();
    for (Transform* child : transform().children()) {
        GameObject& go = child->gameObject();
        // A child left out here is neither counted nor moved by the group and keeps its own place.
        if (!go.activeInHierarchy() || ignoresLayout(go)) continue;
        if (RectTransform* rt = RectTransform::of(go)) m_RectChildren.push_back(rt);
    }
}

// The totals come in with the padding already included; a row or column reads them back when it
// shares out its room.
void LayoutGroup::setLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    axisRef(m_TotalMin, axis) = min;
    axisRef(m_TotalPreferred, axis) = preferred;
    axisRef(m_TotalFlexible, axis) = flexible;
}

// Gives 0, 0.5 or 1 from the left or the top. The value 7 gives 0.5 across and 1 down: centred at
// the bottom.
float LayoutGroup::alignmentOnAxis(int axis) const {
    int a = static_cast<int>(m_ChildAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

Vector2 LayoutGroup::ownSize() const {
    RectTransform* rt = RectTransform::of(gameObject());
    return rt ? rt->rect().size() : Vector2{};
}

// The distance from the left or top edge to the content. A width of 300 with padding 10 on both
// sides and content of 200 leaves 80 over; centred, the content starts at 10 + 40 = 50. Content
// that is too large makes the surplus negative, so when centred it runs over on both sides.
float LayoutGroup::startOffset(int axis, float requiredWithoutPadding) const {
    float required = requiredWithoutPadding +
                     static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    float available = axisOf(ownSize(), axis);
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? m_Padding.left : m_Padding.top) + surplus * alignmentOnAxis(axis);
}

// This form places the child and keeps its size; the one below also sets the size.
void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos) const {
    float size = axisOf(child.sizeDelta(), axis);
    child.setInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, size);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    child.setInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, size);
}

void LayoutGroup::describe(Type<LayoutGroup>& type) {
    type.field("padding", &LayoutGroup::m_Padding);
    type.field("childAlignment", &LayoutGroup::m_ChildAlignment);
}

// ---- rows and columns

void LinearLayoutGroup::childSizes(const RectTransform& child, int axis, float& min, float& preferred,
                                   float& flexible) const {
    bool control = axis == 0 ? m_ControlWidth : m_ControlHeight;
    bool expand = axis == 0 ? m_ForceExpandWidth : m_ForceExpandHeight;
    // A child whose size the group does not control counts with its present size as both minimum
    // and preferred, so it is neither shrunk nor stretched.
    if (!control) {
        min = axisOf(child.sizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        min = Layout::minSize(child, axis);
        preferred = Layout::preferredSize(child, axis);
        flexible = Layout::flexibleSize(child, axis);
    }
    // Raises the share to at least 1: 0 becomes 1 while 3 stays 3. For an uncontrolled child it is
    // the cell that grows, and the child is aligned inside it.
    if (expand) flexible = std::max(flexible, 1.0f);
}

void LinearLayoutGroup::calcAlongAxis(int axis, bool vertical) {
    float padding = static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when `axis` runs across the arrangement: the widths of a column or the heights of a
    // row. There the largest child decides; along the arrangement the children add up.
    bool across = vertical != (axis == 1);
    for (RectTransform* child : m_RectChildren) {
        float min, preferred, flexible;
        childSizes(*child, axis, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + m_Spacing;
            totalPreferred += preferred + m_Spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after each child, one too many. Children of 50 and 70 with spacing
    // 10 and padding 20 give 160, less 10 is 150. Without children there is none to take back.
    if (!across && !m_RectChildren.empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    setLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void LinearLayoutGroup::setChildrenAlongAxis(int axis, bool vertical) {
    float size = axisOf(ownSize(), axis);
    bool control = axis == 0 ? m_ControlWidth : m_ControlHeight;
    float alignment = alignmentOnAxis(axis);
    bool across = vertical != (axis == 1);
    float padding = static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    float inner = size - padding;
    // Reversed in a copy, as both axes use m_RectChildren and turning it around in place would
    // undo the order on the second one.
    std::vector<RectTransform*> children = m_RectChildren;
    if (m_Reverse) std::reverse(children.begin(), children.end());

    if (across) {
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            childSizes(*child, axis, min, preferred, flexible);
            // A child takes the inner room but no more than it prefers, or up to the whole group
            // if flexible. With inner 180, size 200, minimum 50 and preferred 120 it gets 120, or
            // 180 when flexible. A minimum of 220 wins and runs over; std::clamp would not allow
            // such crossed bounds.
            float required = clampLow(inner, min, flexible > 0 ? size : preferred);
            float start = startOffset(axis, required);
            if (control) {
                setChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and moves within its cell: 100 wide in a cell of 180,
                // centred, it goes 40 further in.
                float offsetInCell = (required - axisOf(child->sizeDelta(), axis)) * alignment;
                setChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? m_Padding.left : m_Padding.top);
    float flexibleMultiplier = 0;
    // These are the totals calcAlongAxis() stored for this axis, so the calculation must have run
    // since the children last changed.
    float totalMin = axis == 0 ? minWidth() : minHeight();
    float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
    float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
    float surplus = size - totalPreferred;
    if (surplus > 0) {
        // Room beyond the preferred total either moves the whole block by the alignment, when no
        // child is flexible, or is shared by weight: 90 left over for weights 1 and 2 gives them
        // 30 and 60.
        if (totalFlexible == 0)
            pos = startOffset(axis, totalPreferred - padding);
        else if (totalFlexible > 0)
            flexibleMultiplier = surplus / totalFlexible;
    }
    float minMaxLerp = 0;
    // Below the preferred total, all children give way in proportion. Totals of 100 and 200 in a
    // room of 150 give 0.5, so a child between 40 and 100 gets 70. Equal totals would divide by
    // zero; staying at 0 is right there, since each minimum is then also the preferred size.
    if (totalMin != totalPreferred)
        minMaxLerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        childSizes(*child, axis, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * flexibleMultiplier;
        if (control) {
            setChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - axisOf(child->sizeDelta(), axis)) * alignment;
            setChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Moves on by the cell and not by the child's own size, so an uncontrolled child still
        // takes up its full share.
        pos += childSize + m_Spacing;
    }
}

void LinearLayoutGroup::describe(Type<LinearLayoutGroup>& type) {
    type.field("spacing", &LinearLayoutGroup::m_Spacing);
    type.field("childForceExpandWidth", &LinearLayoutGroup::m_ForceExpandWidth);
    type.field("childForceExpandHeight", &LinearLayoutGroup::m_ForceExpandHeight);
    type.field("childControlWidth", &LinearLayoutGroup::m_ControlWidth);
    type.field("childControlHeight", &LinearLayoutGroup::m_ControlHeight);
    type.field("reverseArrangement", &LinearLayoutGroup::m_Reverse);
}

void HorizontalLayoutGroup::calculateLayoutInputHorizontal() {
    // Must come first: it collects the children that calcAlongAxis() goes through.
    LayoutGroup::calculateLayoutInputHorizontal();
    calcAlongAxis(0, false);
}
void HorizontalLayoutGroup::calculateLayoutInputVertical() {
    calcAlongAxis(1, false);
}
void HorizontalLayoutGroup::setLayoutHorizontal() {
    setChildrenAlongAxis(0, false);
}
// Height runs across a row, so each child is fitted to the group's height by itself and the
// spacing plays no part.
void HorizontalLayoutGroup::setLayoutVertical() {
    setChildrenAlongAxis(1, false);
}

void VerticalLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    // Width runs across a column, so the widest child and the padding make up the total.
    calcAlongAxis(0, true);
}
void VerticalLayoutGroup::calculateLayoutInputVertical() {
    calcAlongAxis(1, true);
}
void VerticalLayoutGroup::setLayoutHorizontal() {
    setChildrenAlongAxis(0, true);
}
// Along the column: the children share the height in order from the top, or from the last child
// when reversed.
void VerticalLayoutGroup::setLayoutVertical() {
    setChildrenAlongAxis(1, true);
}

// ---- grid

namespace {

int ceilCount(float v) {
    return static_cast<int>(std::ceil(v));
}

}  // namespace

void GridLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    int count = static_cast<int>(m_RectChildren.size());
    int minColumns, preferredColumns;
    if (m_Constraint == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = m_ConstraintCount;
    } else if (m_Constraint == GridConstraint::FixedRowCount) {
        // The small subtraction keeps a quotient a hair above a whole number from adding a column:
        // 6 children in 3 rows give 2, while 7 give 2.332 and so 3.
        minColumns = preferredColumns =
            ceilCount(static_cast<float>(count) / static_cast<float>(m_ConstraintCount) - 0.001f);
    } else {
        // Without a constraint the grid can shrink to one column but prefers to be about square:
        // 10 children have a root of 3.16 and ask for 4 columns.
        minColumns = 1;
        preferredColumns = ceilCount(std::sqrt(static_cast<float>(count)));
    }
    float padding = static_cast<float>(m_Padding.horizontal());
    // Each column is counted with its spacing and the last spacing is taken off: 3 columns of 100
    // with spacing 10 and padding 20 need 20 + 330 - 10 = 340. The -1 is a negative flexible size,
    // which layoutProperty() passes over.
    setLayoutInputForAxis(
        padding + (m_CellSize.x + m_Spacing.x) * static_cast<float>(minColumns) - m_Spacing.x,
        padding + (m_CellSize.x + m_Spacing.x) * static_cast<float>(preferredColumns) - m_Spacing.x, -1, 0);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
    int count = static_cast<int>(m_RectChildren.size());
    int minRows;
    if (m_Constraint == GridConstraint::FixedColumnCount) {
        minRows = ceilCount(static_cast<float>(count) / static_cast<float>(m_ConstraintCount) - 0.001f);
    } else if (m_Constraint == GridConstraint::FixedRowCount) {
        minRows = m_ConstraintCount;
    } else {
        // Already the width set by the horizontal pass, so the rows follow from the real width and
        // not from the preferred one.
        float width = ownSize().x;
        // One spacing is added to the room because the last column needs none behind it, and the
        // 0.001 lets an exact fit count: a width of 340 with padding 20 and steps of 110 gives 3
        // columns. A group that is too narrow still gets one.
        int cellCountX = std::max(
            1, static_cast<int>(
                   std::floor((width - static_cast<float>(m_Padding.horizontal()) + m_Spacing.x + 0.001f) /
                              (m_CellSize.x + m_Spacing.x))));
        minRows = ceilCount(static_cast<float>(count) / static_cast<float>(cellCountX));
    }
    float space = static_cast<float>(m_Padding.vertical()) +
                  (m_CellSize.y + m_Spacing.y) * static_cast<float>(minRows) - m_Spacing.y;
    // Minimum and preferred height are the same, as the number of rows is settled by now.
    setLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::setLayoutHorizontal() {
    setCellsAlongAxis(0);
}

void GridLayoutGroup::setLayoutVertical() {
    setCellsAlongAxis(1);
}

void GridLayoutGroup::setCellsAlongAxis(int axis) {
    int count = static_cast<int>(m_RectChildren.size());
    if (axis == 0) {
        // Widths (and heights, which do not depend on anything) first; places in the second half.
        for (RectTransform* child : m_RectChildren) {
            // With both anchors at the parent's upper left corner, the size delta is the full size
            // of the cell.
            child->setAnchorMin({0, 1});
            child->setAnchorMax({0, 1});
            child->setSizeDelta(m_CellSize);
        }
        // The number of rows and the vertical start need the group's final height, so both
        // coordinates wait for the vertical step.
        return;
    }
    Vector2 size = ownSize();
    int cellCountX = 1, cellCountY = 1;
    if (m_Constraint == GridConstraint::FixedColumnCount) {
        cellCountX = m_ConstraintCount;
        // Division rounded up: 7 children in 3 columns make 2 full rows and one more. Up to 3
        // children leave it at one row.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (m_Constraint == GridConstraint::FixedRowCount) {
        cellCountY = m_ConstraintCount;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        auto fit = [](float room, float padding, float cell, float spacing) {
            // Cells that take no room fit without end. INT_MAX also avoids the division by zero,
            // and the clamps below cut it to the number of children.
            if (cell + spacing <= 0) return INT_MAX;
            return std::max(
                1, static_cast<int>(std::floor((room - padding + spacing + 0.001f) / (cell + spacing))));
        };
        cellCountX = fit(size.x, static_cast<float>(m_Padding.horizontal()), m_CellSize.x, m_Spacing.x);
        cellCountY = fit(size.y, static_cast<float>(m_Padding.vertical()), m_CellSize.y, m_Spacing.y);
    }
    // The remainder picks left or right and the quotient top or bottom: 3 gives 1 and 1, filling
    // from the lower right.
    int cornerX = static_cast<int>(m_StartCorner) % 2;
    int cornerY = static_cast<int>(m_StartCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (m_StartAxis == GridAxis::Horizontal) {
        // How many cells are filled before the next row begins. The actual counts cover only what
        // the children use, so that 3 children with room for 5 columns are aligned as a block of
        // 3.
        perMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, std::max(1, count));
        actualY =
            std::clamp(cellCountY, 1,
                       std::max(1, ceilCount(static_cast<float>(count) / static_cast<float>(perMainAxis))));
    } else {
        perMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, count));
        actualX =
            std::clamp(cellCountX, 1,
                       std::max(1, ceilCount(static_cast<float>(count) / static_cast<float>(perMainAxis))));
    }
    // Given without padding, because startOffset() adds that itself.
    Vector2 required{
        static_cast<float>(actualX) * m_CellSize.x + static_cast<float>(actualX - 1) * m_Spacing.x,
        static_cast<float>(actualY) * m_CellSize.y + static_cast<float>(actualY - 1) * m_Spacing.y};
    Vector2 start{startOffset(0, required.x), startOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (m_StartAxis == GridAxis::Horizontal) {
            // With 3 to a row, child 4 lands in column 1 of row 1, counting from 0.
            px = i % perMainAxis;
            py = i / perMainAxis;
        } else {
            px = i / perMainAxis;
            py = i % perMainAxis;
        }
        // Mirrors within the columns in use, not those that would fit: of 3 columns, 0 becomes 2.
        // The block stays where the alignment put it.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform& child = *m_RectChildren[static_cast<size_t>(i)];
        setChildAlongAxis(child, 0, start.x + (m_CellSize.x + m_Spacing.x) * static_cast<float>(px),
                          m_CellSize.x);
        setChildAlongAxis(child, 1, start.y + (m_CellSize.y + m_Spacing.y) * static_cast<float>(py),
                          m_CellSize.y);
    }
}

void GridLayoutGroup::describe(Type<GridLayoutGroup>& type) {
    type.field("cellSize", &GridLayoutGroup::m_CellSize);
    type.field("spacing", &GridLayoutGroup::m_Spacing);
    type.field("startCorner", &GridLayoutGroup::m_StartCorner);
    type.field("startAxis", &GridLayoutGroup::m_StartAxis);
    type.field("constraint", &GridLayoutGroup::m_Constraint);
    type.field("constraintCount", &GridLayoutGroup::m_ConstraintCount);
}

// ---- fitter

void ContentSizeFitter::fit(int axis) {
    FitMode mode = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    if (mode == FitMode::Unconstrained) return;
    RectTransform* rt = RectTransform::of(gameObject());
    if (!rt) return;
    // Asks the components on this same object, so a group beside the fitter makes the rectangle
    // wrap its children. The sizes for this axis must be calculated by then, which rebuild() sees
    // to.
    float size = mode == FitMode::MinSize ? Layout::minSize(*rt, axis) : Layout::preferredSize(*rt, axis);
    rt->setSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::describe(Type<ContentSizeFitter>& type) {
    type.field("horizontalFit", &ContentSizeFitter::m_HorizontalFit);
    type.field("verticalFit", &ContentSizeFitter::m_VerticalFit);
}

}  // namespace Braxo
