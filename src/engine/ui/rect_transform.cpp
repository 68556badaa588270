/*
 * Computes a UI object's rectangle from its anchors, pivot and size, and keeps the transform's
 * local x and y in step with it. Two private steps carry this: adopt() reads back a position that
 * was changed through the transform, and write() puts the computed one there. Changes to the
 * placement run adopt() first and write() last. Sizes are not stored but worked out on request,
 * climbing through the parents unless the caller hands in the parent's rectangle.
 */
#include "engine/ui/rect_transform.h"
#include "engine/ui/axis.h"

#include <algorithm>

namespace Braxo {

namespace {

using detail::axisOf;
using detail::axisRef;

}  // namespace

RectTransform* RectTransform::of(const GameObject& object) {
    // Layout and drawing ask this of every object of a canvas each frame: the components are read in
    // place, without a handle made and dropped for the one found.
    const TypeInfo& rect = typeOf<RectTransform>();
    // Destroyed components can still be in the list and must not be returned.
    for (const auto& c : object.components())
        if (!c->isDestroyed() && c->type().isA(rect)) return static_cast<RectTransform*>(c.get());
    return nullptr;
}

RectTransform* RectTransform::parentRect() const {
    // Only the direct parent counts: if it has no rect transform, the search doesn't go further
    // up.
    Transform* parent = transform().parent();
    return parent ? of(parent->gameObject()) : nullptr;
}

void RectTransform::onCreate() {
    // The first write also sets m_HasWritten, from which point adopt() can notice outside moves.
    write();
}

// The parent's rectangle: the one given, or else computed into `room`.
const Rect* RectTransform::parentRectIn(ParentRect given, Rect& room) const {
    // A given null means "no parent rectangle" and must not lead to a lookup.
    if (given.known) return given.rect;
    RectTransform* parent = parentRect();
    if (!parent) return nullptr;
    // The result points into the caller's `room`, so it lasts only as long as that variable. The
    // call climbs on through the ancestors.
    room = parent->rect();
    return &room;
}

Vector2 RectTransform::anchorReference(ParentRect parent) const {
    Rect room;
    const Rect* pr = parentRectIn(parent, room);
    if (!pr) return {};
    // With anchors apart, the pivot picks the point between them. Anchors 0 and 1 with pivot 0.25,
    // in a parent from -100 to 100, give -50.
    Vector2 anchor{m_AnchorMin.x + (m_AnchorMax.x - m_AnchorMin.x) * m_Pivot.x,
                   m_AnchorMin.y + (m_AnchorMax.y - m_AnchorMin.y) * m_Pivot.y};
    return {pr->x + pr->width * anchor.x, pr->y + pr->height * anchor.y};
}

void RectTransform::adopt(ParentRect parent) const {
    // Before the first write, m_Written holds nothing to compare with.
    if (!m_HasWritten) return;
    Vector3 local = transform().localPosition();
    if (local.x == m_Written.x && local.y == m_Written.y) return;
    Vector2 ref = anchorReference(parent);
    // With the reference at 50, a move from 60 to 80 turns an anchored position of 10 into 30.
    // This must happen before anchors or pivot change, while the old reference still holds.
    m_AnchoredPosition = {local.x - ref.x, local.y - ref.y};
    m_Written = {local.x, local.y};
}

void RectTransform::write(ParentRect parent) {
    Vector2 ref = anchorReference(parent);
    Vector2 wanted = ref + m_AnchoredPosition;
    Transform& t = transform();
    Vector3 local = t.localPosition();
    // An unchanged position isn't set again, and z is passed through as it was.
    if (local.x != wanted.x || local.y != wanted.y) t.setLocalPosition({wanted.x, wanted.y, local.z});
    m_Written = wanted;
    m_HasWritten = true;
}

void RectTransform::refresh() {
    adopt();
    write();
}

Rect RectTransform::refreshWithin(const Rect* parent) {
    // The parent's rectangle must be up to date already, hence parents first.
    const ParentRect given{true, parent};
    adopt(given);
    write(given);
    return rectIn(given);
}

void RectTransform::setAnchorMin(Vector2 v) {
    adopt();
    m_AnchorMin = v;
    write();
}

void RectTransform::setAnchorMax(Vector2 v) {
    adopt();
    m_AnchorMax = v;
    write();
}

void RectTransform::setPivot(Vector2 v) {
    adopt();
    m_Pivot = v;
    write();
}

Vector2 RectTransform::anchoredPosition() const {
    adopt();
    return m_AnchoredPosition;
}

void RectTransform::setAnchoredPosition(Vector2 v) {
    adopt();
    m_AnchoredPosition = v;
    write();
}

void RectTransform::setSizeDelta(Vector2 v) {
    adopt();
    m_SizeDelta = v;
    write();
}

Vector2 RectTransform::offsetMin() const {
    Vector2 p = anchoredPosition();
    return {p.x - m_SizeDelta.x * m_Pivot.x, p.y - m_SizeDelta.y * m_Pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    Vector2 p = anchoredPosition();
    return {p.x + m_SizeDelta.x * (1 - m_Pivot.x), p.y + m_SizeDelta.y * (1 - m_Pivot.y)};
}

void RectTransform::setOffsetMin(Vector2 v) {
    // offsetMin() also adopts an outside move, so it has to run before the fields change. Position
    // 10, size 100 and pivot 0.5 give corners -40 and 60; moving the lower to -20 gives size 80
    // and position 20, and the upper stays at 60.
    Vector2 offset = v - offsetMin();
    m_SizeDelta -= offset;
    m_AnchoredPosition += Vector2{offset.x * (1 - m_Pivot.x), offset.y * (1 - m_Pivot.y)};
    write();
}

void RectTransform::setOffsetMax(Vector2 v) {
    // The mirror case: the position shifts by the pivot's share, which holds the lower corner
    // still.
    Vector2 offset = v - offsetMax();
    m_SizeDelta += offset;
    m_AnchoredPosition += Vector2{offset.x * m_Pivot.x, offset.y * m_Pivot.y};
    write();
}

Rect RectTransform::rect() const {
    return rectIn(kAskParent);
}

Rect RectTransform::rectIn(ParentRect parent) const {
    Rect room;
    const Rect* pr = parentRectIn(parent, room);
    Vector2 parentSize = pr ? pr->size() : Vector2{};
    // Anchors 0 and 1 in a parent 200 wide with a delta of -20 give 180. The result isn't clamped
    // and can be negative.
    Vector2 size{parentSize.x * (m_AnchorMax.x - m_AnchorMin.x) + m_SizeDelta.x,
                 parentSize.y * (m_AnchorMax.y - m_AnchorMin.y) + m_SizeDelta.y};
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

void RectTransform::setSizeWithCurrentAnchors(int axis, float size) {
    RectTransform* parent = parentRect();
    Vector2 parentSize = parent ? parent->rect().size() : Vector2{};
    adopt();
    // Solves the size formula of rectIn() for the delta: 120 wanted, with anchors 0.25 and 0.75 in
    // a parent of 200, gives 20.
    axisRef(m_SizeDelta, axis) =
        size - axisOf(parentSize, axis) * (axisOf(m_AnchorMax, axis) - axisOf(m_AnchorMin, axis));
    write();
}

void RectTransform::setInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    int axis = edge == RectEdge::Top || edge == RectEdge::Bottom ? 1 : 0;
    bool end = edge == RectEdge::Top || edge == RectEdge::Right;
    adopt();
    float anchor = end ? 1.0f : 0.0f;
    axisRef(m_AnchorMin, axis) = anchor;
    axisRef(m_AnchorMax, axis) = anchor;
    axisRef(m_SizeDelta, axis) = size;
    float pivot = axisOf(m_Pivot, axis);
    // The position is that of the pivot, so its share of the size is added to the inset. Inset 10,
    // size 50 and pivot 0.5 give 35 from the left edge, or -35 from the right.
    axisRef(m_AnchoredPosition, axis) = end ? -inset - size * (1 - pivot) : inset + size * pivot;
    write();
}

void RectTransform::worldCorners(Vector3 (&corners)[4]) const {
    Rect r = rect();
    const Transform& t = transform();
    corners[0] = t.transformPoint({r.xMin(), r.yMin(), 0});
    corners[1] = t.transformPoint({r.xMin(), r.yMax(), 0});
    corners[2] = t.transformPoint({r.xMax(), r.yMax(), 0});
    corners[3] = t.transformPoint({r.xMax(), r.yMin(), 0});
}

Rect RectTransform::worldRect() const {
    Vector3 c[4];
    worldCorners(c);
    // Taking extremes over the corners gives the enclosing upright box when the object is rotated.
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return Rect::minMax(x0, y0, x1, y1);
}

Vector2 RectTransform::worldToLocal(Vector3 world) const {
    Vector3 p = transform().inverseTransformPoint(world);
    return {p.x, p.y};
}

void RectTransform::describe(Type<RectTransform>& type) {
    // m_Written and m_HasWritten aren't registered: they only track what write() did.
    type.field("anchorMin", &RectTransform::m_AnchorMin);
    type.field("anchorMax", &RectTransform::m_AnchorMax);
    type.field("pivot", &RectTransform::m_Pivot);
    type.field("anchoredPosition", &RectTransform::m_AnchoredPosition);
    type.field("sizeDelta", &RectTransform::m_SizeDelta);
}

}  // namespace Braxo
