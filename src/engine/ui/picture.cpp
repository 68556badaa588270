/*
 * Turns a sprite and a rectangle into UI vertices and indices, and works out the sizes the picture
 * would like to have. Drawing enters through populateMesh(), which takes the area from drawRect()
 * and then picks simple(), sliced() or filled() by image type. Those three append to the mesh they
 * are given, so populateMesh() clears it first. The size queries depend on the sprite and image
 * type alone; setNativeSize() also writes its result into the object's RectTransform.
 */
#include "engine/ui/picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

namespace Braxo {

namespace {

// UI sizes take sprites at this many pixels a canvas unit, whatever the sprite's own setting.
constexpr float kReferencePixelsPerUnit = 100;

// Carries a point's relative place in `r` over to `uv`: a quarter of the way across one gives a
// quarter of the way across the other. A side of length zero counts as 0, which avoids dividing by
// it.
Vector2 uvAt(Rect r, Rect uv, Vector2 p) {
    float u = r.width != 0 ? (p.x - r.x) / r.width : 0;
    float v = r.height != 0 ? (p.y - r.y) / r.height : 0;
    return {uv.x + u * uv.width, uv.y + v * uv.height};
}

// Where a ray from `from` at `degrees` leaves the rectangle.
Vector2 edgePoint(Rect r, Vector2 from, float degrees) {
    float a = degrees * kDeg2Rad;
    Vector2 d{std::cos(a), std::sin(a)};
    // The sides are tried as endless lines, and the nearest hit that also lies on the rectangle
    // wins. From the centre of a 200 by 100 rectangle at 45 degrees, the right side is met at
    // (100, 100), which is outside, and the top at (50, 50), which is kept.
    float best = std::numeric_limits<float>::max();
    auto consider = [&](float t) {
        // Hits at the start point itself don't count: a radial pivot may lie on a side or corner,
        // at distance 0 from it.
        if (t > 1e-4f && t < best) {
            Vector2 p = from + d * t;
            if (p.x >= r.xMin() - 1e-3f && p.x <= r.xMax() + 1e-3f && p.y >= r.yMin() - 1e-3f &&
                p.y <= r.yMax() + 1e-3f)
                best = t;
        }
    };
    // A ray nearly parallel to a pair of sides skips them, as the division would blow up.
    if (std::fabs(d.x) > 1e-6f) {
        consider((r.xMin() - from.x) / d.x);
        consider((r.xMax() - from.x) / d.x);
    }
    if (std::fabs(d.y) > 1e-6f) {
        consider((r.yMin() - from.y) / d.y);
        consider((r.yMax() - from.y) / d.y);
    }
    // With no hit the start point comes back, so the fan's triangle there has no area.
    if (best == std::numeric_limits<float>::max()) return from;
    Vector2 p = from + d * best;
    return {std::clamp(p.x, r.xMin(), r.xMax()), std::clamp(p.y, r.yMin(), r.yMax())};
}

float angleTo(Vector2 from, Vector2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * kRad2Deg;
}

}  // namespace

void Picture::setFillAmount(float amount) {
    // NaN is tested apart, because std::clamp would hand it through unchanged.
    m_FillAmount = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
}

Vector2 Picture::nativeSize() const {
    Sprite* s = m_Sprite.get();
    if (!s) return {};
    // A sprite 64 pixels wide at 50 pixels a unit gives 64 * (100 / 50) = 128 canvas units.
    return s->rect().size() * (kReferencePixelsPerUnit / s->pixelsPerUnit());
}

void Picture::setNativeSize() {
    Sprite* s = m_Sprite.get();
    RectTransform* rt = RectTransform::of(gameObject());
    if (!s || !rt) return;
    Vector2 size = nativeSize();
    // With both anchors at one point the parent's size adds nothing, so the size delta is the
    // whole size.
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta(size);
}

float Picture::preferredWidth() const {
    Sprite* s = m_Sprite.get();
    if (!s) return 0;
    // A sliced picture asks only for its borders, since the middle may shrink to nothing. Borders
    // of 12 and 8 pixels at 100 pixels a unit and a multiplier of 2 give 10.
    if (m_Type == ImageType::Sliced) {
        Vector4 b = s->border();
        return (b.x + b.z) * (kReferencePixelsPerUnit / s->pixelsPerUnit()) / m_PixelsPerUnitMultiplier;
    }
    return nativeSize().x;
}

float Picture::preferredHeight() const {
    Sprite* s = m_Sprite.get();
    if (!s) return 0;
    if (m_Type == ImageType::Sliced) {
        Vector4 b = s->border();
        return (b.y + b.w) * (kReferencePixelsPerUnit / s->pixelsPerUnit()) / m_PixelsPerUnitMultiplier;
    }
    return nativeSize().y;
}

const Texture* Picture::mainTexture() const {
    Sprite* s = m_Sprite.get();
    return s ? s->texture().get() : nullptr;
}

Rect Picture::drawRect() const {
    // The rect transform is used without a test here; populateMesh() makes sure that there is one
    // before it calls.
    Rect r = RectTransform::of(gameObject())->rect();
    Sprite* s = m_Sprite.get();
    if (!m_PreserveAspect || !s || m_Type == ImageType::Sliced) return r;
    Vector2 size = s->rect().size();
    if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float aspect = size.x / size.y;
    Vector2 pivot = RectTransform::of(gameObject())->pivot();
    if (r.width / r.height > aspect) {
        // The spare length is split by the pivot, so the pivot point stays put. A 200 by 100
        // sprite in a 300 by 100 rectangle becomes 200 wide; with a pivot of 0.5 it moves 50 to
        // the right.
        float w = r.height * aspect;
        return Rect(r.x + (r.width - w) * pivot.x, r.y, w, r.height);
    }
    float h = r.width / aspect;
    return Rect(r.x, r.y + (r.height - h) * pivot.y, r.width, h);
}

void Picture::simple(UiMesh& mesh, Rect r, Rect uv, Color32 color) const {
    mesh.addQuad(r, uv, color);
}

void Picture::sliced(UiMesh& mesh, Rect r, Color32 color) const {
    Sprite* s = m_Sprite.get();
    Rect uv = s->uvRect();
    Vector4 border = s->border();  // pixels: left, bottom, right, top
    Vector2 px = s->rect().size();
    if (px.x <= 0 || px.y <= 0) return;
    float scale = kReferencePixelsPerUnit / s->pixelsPerUnit() / std::max(m_PixelsPerUnitMultiplier, 1e-4f);
    float left = border.x * scale, bottom = border.y * scale, right = border.z * scale,
          top = border.w * scale;
    // Borders wider than the rectangle shrink in proportion.
    if (left + right > r.width && left + right > 0) {
        // Left 30 and right 10 in a width of 20 become 15 and 5. The middle column then has no
        // width and is skipped below.
        float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    // Texture cuts use the unscaled pixel borders: shrinking a border on screen squeezes its image
    // but doesn't crop it.
    float us[4] = {uv.xMin(), uv.xMin() + uv.width * border.x / px.x, uv.xMax() - uv.width * border.z / px.x,
                   uv.xMax()};
    float vs[4] = {uv.yMin(), uv.yMin() + uv.height * border.y / px.y,
                   uv.yMax() - uv.height * border.w / px.y, uv.yMax()};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !m_FillCenter) continue;
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            mesh.addQuad(Rect::minMax(xs[x], ys[y], xs[x + 1], ys[y + 1]),
                         Rect::minMax(us[x], vs[y], us[x + 1], vs[y + 1]), color);
        }
}

void Picture::filled(UiMesh& mesh, Rect r, Rect uv, Color32 color) const {
    float amount = m_FillAmount;
    // Both ends are settled here, so the fan below never has to close a full circle.
    if (amount <= 0) return;
    if (amount >= 1) {
        mesh.addQuad(r, uv, color);
        return;
    }
    if (m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical) {
        Rect part = r;
        if (m_FillMethod == FillMethod::Horizontal) {
            part.width = r.width * amount;
            // Origin 1 keeps the far end fixed; other values fill from the left, or from the
            // bottom when vertical.
            if (m_FillOrigin == 1) part.x = r.xMax() - part.width;
        } else {
            part.height = r.height * amount;
            if (m_FillOrigin == 1) part.y = r.yMax() - part.height;
        }
        // The texture is cut along with the rectangle, so the image is uncovered, not squeezed:
        // 0.25 of a width of 200 draws 50 units with the first quarter of the image.
        Vector2 a = uvAt(r, uv, {part.xMin(), part.yMin()}), b = uvAt(r, uv, {part.xMax(), part.yMax()});
        mesh.addQuad(part, Rect::minMax(a.x, a.y, b.x, b.y), color);
        return;
    }
    // Radial: a fan from the pivot point over the swept angle, cut by the rectangle's edges.
    Vector2 pivot;
    float first, span;  // the range of directions, counter-clockwise from `first`
    // Wraps any origin into 0 to 3, negative ones too (-1 becomes 3), to stay inside the tables.
    int o = ((m_FillOrigin % 4) + 4) % 4;
    if (m_FillMethod == FillMethod::Radial90) {
        const Vector2 corners[4] = {
            {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        const float starts[4] = {0, -90, 180, 90};
        pivot = corners[o];
        first = starts[o];
        span = 90;
    } else if (m_FillMethod == FillMethod::Radial180) {
        const Vector2 edges[4] = {{r.center().x, r.yMin()},
                                  {r.xMin(), r.center().y},
                                  {r.center().x, r.yMax()},
                                  {r.xMax(), r.center().y}};
        const float starts[4] = {0, -90, 180, 90};
        pivot = edges[o];
        first = starts[o];
        span = 180;
    } else {
        const float directions[4] = {-90, 0, 90, 180};
        pivot = r.center();
        first = directions[o];
        span = 360;
    }
    float from, to;
    if (m_FillMethod == FillMethod::Radial360) {
        // Clockwise fills end at `first` and grow downwards in angle. Origin 2 (up, 90 degrees)
        // with amount 0.25 sweeps from 0 to 90, the upper right quarter.
        from = m_FillClockwise ? first - 360 * amount : first;
        to = m_FillClockwise ? first : first + 360 * amount;
    } else {
        // Here clockwise starts at the far end of the span: Radial90 from the lower left at 0.25
        // covers 67.5 to 90 degrees.
        from = m_FillClockwise ? first + span * (1 - amount) : first;
        to = m_FillClockwise ? first + span : first + span * amount;
    }
    std::vector<float> angles{from};
    const Vector2 corners[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (const Vector2& c : corners) {
        // A corner that is the pivot has no direction from it.
        if (c.x == pivot.x && c.y == pivot.y) continue;
        float a = angleTo(pivot, c);
        for (int turn = -2; turn <= 2; ++turn) {
            // atan2 gives -180 to 180, while the sweep may run from -450 to 540, so each corner is
            // tried at several full turns. A corner inside the sweep needs its own vertex, or the
            // fan would cut straight across it.
            float t = a + 360.0f * static_cast<float>(turn);
            if (t > from && t < to) angles.push_back(t);
        }
    }
    angles.push_back(to);
    // The fan joins neighbours in the list, so the angles must be in order.
    std::sort(angles.begin(), angles.end());
    auto base = static_cast<uint16_t>(mesh.vertices.size());
    mesh.vertices.push_back({pivot, uvAt(r, uv, pivot), color});
    for (float a : angles) {
        Vector2 p = edgePoint(r, pivot, a);
        mesh.vertices.push_back({p, uvAt(r, uv, p), color});
    }
    // One triangle for each pair of neighbouring angles: three angles give two triangles.
    for (size_t i = 1; i + 1 < angles.size() + 1; ++i) {
        mesh.indices.push_back(base);
        mesh.indices.push_back(static_cast<uint16_t>(base + i));
        mesh.indices.push_back(static_cast<uint16_t>(base + i + 1));
    }
}

void Picture::populateMesh(UiMesh& mesh, float) {
    mesh.clear();
    // Leaves an empty mesh, as does a rectangle without area below.
    if (!RectTransform::of(gameObject())) return;
    Color32 color(drawColor());
    Sprite* s = m_Sprite.get();
    Rect uv = s ? s->uvRect() : Rect(0, 0, 1, 1);
    Rect r = drawRect();
    if (r.width <= 0 || r.height <= 0) return;
    switch (m_Type) {
        case ImageType::Simple:
            simple(mesh, r, uv, color);
            break;
        case ImageType::Sliced:
            // sliced() reads the sprite without a null test, and without borders there is nothing
            // to cut, so both cases are drawn as one quad.
            if (s && (s->border().x > 0 || s->border().y > 0 || s->border().z > 0 || s->border().w > 0))
                sliced(mesh, r, color);
            else
                simple(mesh, r, uv, color);
            break;
        case ImageType::Filled:
            filled(mesh, r, uv, color);
            break;
    }
}

void Picture::describe(Type<Picture>& type) {
    type.field("sprite", &Picture::m_Sprite);
    type.field("type", &Picture::m_Type);
    type.field("preserveAspect", &Picture::m_PreserveAspect);
    type.field("fillCenter", &Picture::m_FillCenter);
    type.field("fillMethod", &Picture::m_FillMethod);
    type.field("fillAmount", &Picture::m_FillAmount);
    type.field("fillClockwise", &Picture::m_FillClockwise);
    type.field("fillOrigin", &Picture::m_FillOrigin);
    type.field("pixelsPerUnitMultiplier", &Picture::m_PixelsPerUnitMultiplier);
}

}  // namespace Braxo
