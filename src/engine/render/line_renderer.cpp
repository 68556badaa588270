/*
 * Turns lines and trails into flat strips that face the camera and adds them to a camera's draw
 * list. A LineRenderer draws its stored positions, while a TrailRenderer draws the points that
 * recordTrails samples from its object's movement. Both gather world points with a fraction t for
 * each and pass them to strip, which builds the vertices and triangles. Enabled trails register
 * themselves in a shared list, which recordTrails walks to age and extend them.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/self_ref.h"

namespace Braxo {

namespace {
// Made on the first call and shared by every renderer whose material slot 0 is empty.
const Material& defaultLineMaterial() {
    static std::shared_ptr<Material> material = [] {
        auto m = Material::create("Braxo/Line");
        m->setName("Line");
        return m;
    }();
    return *material;
}

std::vector<Ref<TrailRenderer>>& trails() {
    static std::vector<Ref<TrailRenderer>> list;
    return list;
}

// Takes the smallest box around the points and widens it by halfWidth on all axes, since the strip
// turns with the camera and its width can point any way. Points (0,0,0) and (4,0,0) with halfWidth
// 0.5 give centre (2,0,0) and extents (2.5,0.5,0.5).
Bounds boundsOf(const std::vector<Vector3>& points, float halfWidth) {
    if (points.empty()) return {};
    Vector3 lo = points[0], hi = points[0];
    for (const Vector3& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    const Vector3 pad{halfWidth, halfWidth, halfWidth};
    lo -= pad;
    hi += pad;
    Bounds b;
    b.center = (lo + hi) * 0.5f;
    b.extents = (hi - lo) * 0.5f;
    return b;
}

// The first index of m is the column, so m[3] holds the translation. The bottom row is ignored,
// which suits affine transforms only.
Vector3 applyToPoint(const Matrix4x4& m, Vector3 p) {
    return {m.m[0][0] * p.x + m.m[1][0] * p.y + m.m[2][0] * p.z + m.m[3][0],
            m.m[0][1] * p.x + m.m[1][1] * p.y + m.m[2][1] * p.z + m.m[3][1],
            m.m[0][2] * p.x + m.m[1][2] * p.y + m.m[2][2] * p.z + m.m[3][2]};
}

// A camera-facing strip through world points; `t` of a point runs from 0 at the start to 1 at the end.
void strip(detail::DrawList& list, const Renderer& owner, const Material& material, const Camera& camera,
           const std::vector<Vector3>& points, const std::vector<float>& t, float startWidth, float endWidth,
           Color startColor, Color endColor) {
    const size_t n = points.size();
    if (n < 2) return;
    const Vector3 eye = camera.transform().position();
    const Vector3 viewAxis = camera.transform().forward();
    detail::WorldVertex* v = nullptr;
    detail::DrawItem& item = list.addGeometry(owner, material, n * 2, v);
    for (size_t i = 0; i < n; ++i) {
        // The tangent runs from the previous point to the next, so the strip bends evenly at a
        // corner; the two ends use their single neighbour.
        const Vector3 prev = points[i == 0 ? 0 : i - 1], next = points[i + 1 < n ? i + 1 : n - 1];
        Vector3 tangent = (next - prev).normalized();
        // Under an orthographic camera all view rays are parallel, so one direction serves every
        // point; in perspective it differs from point to point.
        Vector3 toEye = camera.orthographic() ? viewAxis * -1.0f : (eye - points[i]).normalized();
        Vector3 side = Vector3::cross(tangent, toEye).normalized();
        // Width and colour both follow t: from width 2 to 0, t = 0.25 gives 1.5, so each edge lies
        // 0.75 from the point.
        const float width = startWidth + (endWidth - startWidth) * t[i];
        const Color32 color(Color::lerp(startColor, endColor, t[i]));
        const Vector3 offset = side * (width * 0.5f);
        v[i * 2] = {points[i] - offset, toEye, {t[i], 0}, color};
        v[i * 2 + 1] = {points[i] + offset, toEye, {t[i], 1}, color};
    }
    for (uint32_t i = 0; i + 1 < n; ++i) {
        // Point i owns vertices 2i and 2i + 1, one on each edge. The first segment therefore gives
        // triangles 0, 1, 3 and 0, 3, 2.
        const uint32_t a = i * 2, b = a + 1, c = a + 3, d = a + 2;
        list.addIndices(item, {a, b, c, a, c, d});
    }
}
}  // namespace

void LineRenderer::describe(Type<LineRenderer>& type) {
    type.field("positions", &LineRenderer::m_Positions);
    type.field("useWorldSpace", &LineRenderer::m_WorldSpace);
    type.field("loop", &LineRenderer::m_Loop);
    type.field("startWidth", &LineRenderer::m_StartWidth);
    type.field("endWidth", &LineRenderer::m_EndWidth);
    type.field("startColor", &LineRenderer::m_StartColor);
    type.field("endColor", &LineRenderer::m_EndColor);
}

Vector3 LineRenderer::position(size_t index) const {
    return index < m_Positions.size() ? m_Positions[index] : Vector3();
}

void LineRenderer::setPosition(size_t index, Vector3 p) {
    if (index < m_Positions.size()) m_Positions[index] = p;
}

Bounds LineRenderer::localBounds() const {
    return boundsOf(m_Positions, std::max(m_StartWidth, m_EndWidth) * 0.5f);
}

// World-space positions are already in world coordinates, so their box is used without the
// object's transform.
Bounds LineRenderer::worldBounds() const {
    if (!m_WorldSpace) return Renderer::worldBounds();
    return localBounds();
}

void LineRenderer::collect(detail::DrawList& list, const Camera& camera) const {
    if (m_Positions.size() < 2) return;
    const Material* material = slotMaterial(0);
    if (!material) material = &defaultLineMaterial();
    // Works on a copy, so the transform and the closing point never reach the stored positions.
    std::vector<Vector3> points = m_Positions;
    if (!m_WorldSpace) {
        const Matrix4x4& m = transform().localToWorld();
        for (Vector3& p : points) p = applyToPoint(m, p);
    }
    // Closing the loop repeats the first point, already transformed, so the seam has two pairs of
    // vertices: one with t = 0 and one with t = 1.
    if (m_Loop) points.push_back(points.front());
    std::vector<float> t(points.size());
    // t goes by index, not by length: five points get 0, 0.25, 0.5, 0.75 and 1 however far apart
    // they lie. The early return above keeps the divisor at 1 or more.
    for (size_t i = 0; i < t.size(); ++i) t[i] = float(i) / float(t.size() - 1);
    strip(list, *this, *material, camera, points, t, m_StartWidth, m_EndWidth, m_StartColor, m_EndColor);
}

void TrailRenderer::describe(Type<TrailRenderer>& type) {
    type.field("time", &TrailRenderer::m_Time);
    type.field("minVertexDistance", &TrailRenderer::m_MinDistance);
    type.field("emitting", &TrailRenderer::m_Emitting);
    type.field("startWidth", &TrailRenderer::m_StartWidth);
    type.field("endWidth", &TrailRenderer::m_EndWidth);
    type.field("startColor", &TrailRenderer::m_StartColor);
    type.field("endColor", &TrailRenderer::m_EndColor);
}

Vector3 TrailRenderer::position(size_t index) const {
    return index < m_Points.size() ? m_Points[index].position : Vector3();
}

void TrailRenderer::onEnable() {
    Renderer::onEnable();
    trails().push_back(detail::selfRef(*this));
}

void TrailRenderer::onDisable() {
    Renderer::onDisable();
    // Also drops references whose trail is gone.
    std::erase_if(trails(), [this](const Ref<TrailRenderer>& t) { return !t || t.get() == this; });
}

// Points are kept oldest first. Ageing and expiry come before the emitting check, so a trail that
// stops emitting still fades out.
void TrailRenderer::record(float deltaTime) {
    for (Point& p : m_Points) p.age += deltaTime;
    std::erase_if(m_Points, [this](const Point& p) { return p.age > m_Time; });
    if (!m_Emitting) return;
    const Vector3 here = transform().position();
    // Distance is measured from the last kept point, so slow movement adds up over several calls
    // until it reaches the minimum. Once every point has expired, a new one is added even if the
    // object rests.
    if (m_Points.empty() || (here - m_Points.back().position).magnitude() >= m_MinDistance)
        m_Points.push_back({here, 0});
}

Bounds TrailRenderer::localBounds() const {
    Bounds world = worldBounds();
    world.center = transform().inverseTransformPoint(world.center);
    return world;
}

Bounds TrailRenderer::worldBounds() const {
    std::vector<Vector3> points;
    points.reserve(m_Points.size() + 1);
    for (const Point& p : m_Points) points.push_back(p.position);
    // The strip begins at the object itself, so its position belongs in the box; it also keeps the
    // list from being empty.
    points.push_back(transform().position());
    return boundsOf(points, std::max(m_StartWidth, m_EndWidth) * 0.5f);
}

void TrailRenderer::collect(detail::DrawList& list, const Camera& camera) const {
    const Material* material = slotMaterial(0);
    if (!material) material = &defaultLineMaterial();
    // Newest first: the strip starts at the object and fades toward the oldest point.
    std::vector<Vector3> points;
    std::vector<float> t;
    points.push_back(transform().position());
    t.push_back(0);
    for (auto it = m_Points.rbegin(); it != m_Points.rend(); ++it) {
        // Skips points within about a millionth of a unit of the last one taken, as when the
        // newest was recorded right where the object stands; a zero-length step could leave no
        // tangent. If all are skipped, one point remains and strip draws nothing.
        if ((it->position - points.back()).sqrMagnitude() < 1e-12f) continue;
        points.push_back(it->position);
        // Here t is age over lifetime: 0.5 seconds old with a time of 2 gives 0.25. A time of zero
        // would divide by zero, so such points count as fully aged.
        t.push_back(m_Time > 0 ? std::clamp(it->age / m_Time, 0.0f, 1.0f) : 1.0f);
    }
    strip(list, *this, *material, camera, points, t, m_StartWidth, m_EndWidth, m_StartColor, m_EndColor);
}

namespace detail {
void recordTrails(float deltaTime) {
    // Walks a copy, so changes to the shared list cannot disturb the loop; lock keeps each trail
    // alive while it records.
    auto list = trails();
    for (auto& ref : list)
        if (auto trail = ref.lock(); trail && trail->isActiveAndEnabled()) trail->record(deltaTime);
}
}  // namespace detail

}  // namespace Braxo
