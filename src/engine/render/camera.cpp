/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * onEnable and onDisable maintain the shared list, which all() filters and sorts on every call;
 * main() and find() search its result. The view geometry is computed afresh from the transform and
 * fields: the pixel rectangle gives the aspect, the aspect gives halfExtent, and that together
 * with basis feeds both the matrices and the point conversions, so the two agree. Screen
 * conversions go through viewport space.
 */
#include "engine/render/camera.h"

#include "engine/base/sort.h"
#include "engine/render/graphics.h"
#include "engine/render/self_ref.h"
#include "engine/render/texture.h"

namespace Braxo {

namespace {
// The counter only grows, so a camera switched off and on again goes behind the others of equal
// depth.
struct CameraList {
    std::vector<Ref<Camera>> cameras;
    uint64_t counter = 0;
};
CameraList& cameraList() {
    static CameraList list;
    return list;
}
// NaN compares false with everything, which would break the strict ordering the sort needs; as
// infinity it sorts after all finite depths.
float depthKey(float depth) {
    return std::isnan(depth) ? std::numeric_limits<float>::infinity() : depth;
}
}  // namespace

// Solves origin.y + t * direction.y = height: from y 10 with direction.y -0.5, height 0 is met at
// t = 20.
std::optional<Vector3> Ray::toPlaneY(float height) const {
    if (direction.y == 0) return std::nullopt;
    const float t = (height - origin.y) / direction.y;
    // Written negated so that a NaN t is refused along with the negative ones.
    if (!(t >= 0)) return std::nullopt;
    return origin + direction * t;
}

void Camera::describe(Type<Camera>& type) {
    type.field("orthographic", &Camera::m_Orthographic);
    type.field("fieldOfView", &Camera::m_FieldOfView);
    type.field("orthographicSize", &Camera::m_OrthographicSize);
    type.field("nearClip", &Camera::m_Near);
    type.field("farClip", &Camera::m_Far);
    type.field("depth", &Camera::m_Depth);
    type.field("clearFlags", &Camera::m_ClearFlags);
    type.field("backgroundColor", &Camera::m_Background);
    type.field("cullingMask", &Camera::m_CullingMask);
    type.field("rect", &Camera::m_Rect);
    type.link("target", &Camera::m_Target);
}

void Camera::onEnable() {
    auto& list = cameraList();
    m_EnableOrder = ++list.counter;
    list.cameras.push_back(detail::selfRef(*this));
}

void Camera::onDisable() {
    auto& cams = cameraList().cameras;
    std::erase_if(cams, [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

// Returns a separate vector, so callers may enable or disable cameras while walking it.
std::vector<Ref<Camera>> Camera::all() {
    auto& cams = cameraList().cameras;
    std::erase_if(cams, [](const Ref<Camera>& c) { return !c; });
    std::vector<Ref<Camera>> out;
    out.reserve(cams.size());
    for (auto& c : cams)
        if (c->isActiveAndEnabled()) out.push_back(c);
    stableSort(std::span(out), [](const Ref<Camera>& a, const Ref<Camera>& b) {
        const float da = depthKey(a->m_Depth), db = depthKey(b->m_Depth);
        if (da != db) return da < db;
        return a->m_EnableOrder < b->m_EnableOrder;
    });
    return out;
}

Ref<Camera> Camera::main() {
    for (auto& c : all())
        if (c->gameObject().tag() == "MainCamera") return c;
    return {};
}

Ref<Camera> Camera::find(std::string_view objectName) {
    for (auto& c : all())
        if (c->gameObject().name() == objectName) return c;
    return {};
}

Vector2 Camera::targetSize() const {
    if (auto* t = m_Target.get()) return {float(t->width()), float(t->height())};
    return {float(detail::screenWidth()), float(detail::screenHeight())};
}

Rect Camera::pixelRect() const {
    const Vector2 size = targetSize();
    // The edges are clamped, not the size: on a target 800 wide, x 0.5 with width 1 covers pixels
    // 400 to 800.
    const float x0 = std::clamp(m_Rect.xMin(), 0.0f, 1.0f), y0 = std::clamp(m_Rect.yMin(), 0.0f, 1.0f);
    const float x1 = std::clamp(m_Rect.xMax(), 0.0f, 1.0f), y1 = std::clamp(m_Rect.yMax(), 0.0f, 1.0f);
    return Rect::minMax(x0 * size.x, y0 * size.y, x1 * size.x, y1 * size.y);
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // A rectangle without height counts as square, which avoids a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

// The axes come straight from the rotation, so that a camera turned only about x has right = (1, 0, 0)
// exactly, and points that differ only in viewport x keep the same y and z to the bit.
Camera::Basis Camera::basis() const {
    const Transform& t = transform();
    const Quaternion q = t.rotation();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Basis b;
    b.position = t.position();
    // These are the rotated x, y and z axes of a unit quaternion; with another length they would
    // not be unit vectors.
    b.right = {1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy)};
    b.up = {2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx)};
    b.forward = {2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy)};
    return b;
}

// With a 60 degree field of view and aspect 2 this gives about (1.155, 0.577); in orthographic
// mode with size 5, (10, 5).
Vector2 Camera::halfExtent() const {
    const float a = aspect();
    if (m_Orthographic) return {m_OrthographicSize * a, m_OrthographicSize};
    const float tanHalf = std::tan(m_FieldOfView * 0.5f * kDeg2Rad);
    return {tanHalf * a, tanHalf};
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Basis b = basis();
    Matrix4x4 m;
    m.m[0][0] = b.right.x;
    m.m[1][0] = b.right.y;
    m.m[2][0] = b.right.z;
    m.m[0][1] = b.up.x;
    m.m[1][1] = b.up.y;
    m.m[2][1] = b.up.z;
    m.m[0][2] = b.forward.x;
    m.m[1][2] = b.forward.y;
    m.m[2][2] = b.forward.z;
    // The matrix is indexed column first, so this is the translation: the camera's position
    // measured along its own axes and negated, which puts the camera at the origin.
    m.m[3][0] = -Vector3::dot(b.right, b.position);
    m.m[3][1] = -Vector3::dot(b.up, b.position);
    m.m[3][2] = -Vector3::dot(b.forward, b.position);
    return m;
}

Matrix4x4 Camera::projectionMatrix() const {
    const Vector2 h = halfExtent();
    const float n = m_Near, f = m_Far;
    Matrix4x4 m;
    m.m[0][0] = 1.0f / h.x;
    m.m[1][1] = 1.0f / h.y;
    if (m_Orthographic) {
        // Linear in depth: near goes to -1 and far to 1.
        m.m[2][2] = 2.0f / (f - n);
        m.m[3][2] = -(f + n) / (f - n);
    } else {
        // After the divide by w, near again gives -1 and far 1: at depth n this row yields -n, and
        // w is n.
        m.m[2][2] = (f + n) / (f - n);
        m.m[2][3] = 1.0f;
        m.m[3][2] = -2.0f * f * n / (f - n);
        // Cleared so that w is the camera depth alone.
        m.m[3][3] = 0.0f;
    }
    return m;
}

Matrix4x4 Camera::viewProjectionMatrix() const {
    const Matrix4x4 p = projectionMatrix(), v = worldToCameraMatrix();
    Matrix4x4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float s = 0;
            // Projection times view, so a point meets the view matrix first.
            for (int k = 0; k < 4; ++k) s += p.m[k][r] * v.m[c][k];
            out.m[c][r] = s;
        }
    return out;
}

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    const Basis b = basis();
    const Vector3 d = world - b.position;
    const float cx = Vector3::dot(d, b.right), cy = Vector3::dot(d, b.up), cz = Vector3::dot(d, b.forward);
    const Vector2 h = halfExtent();
    const float scale = m_Orthographic ? 1.0f : cz;
    // A point in the camera's plane has no direction on screen; it gives infinities, never a trap.
    const float nx = cx / (h.x * scale), ny = cy / (h.y * scale);
    return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, cz};
}

Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
    const Basis b = basis();
    const Vector2 h = halfExtent();
    // Undoes the division by depth in worldToViewportPoint; in perspective, z 0 therefore yields
    // the camera position for finite x and y.
    const float scale = m_Orthographic ? 1.0f : viewport.z;
    const float cx = (viewport.x * 2.0f - 1.0f) * h.x * scale;
    const float cy = (viewport.y * 2.0f - 1.0f) * h.y * scale;
    const float cz = viewport.z;
    return {b.position.x + b.right.x * cx + b.up.x * cy + b.forward.x * cz,
            b.position.y + b.right.y * cx + b.up.y * cy + b.forward.y * cz,
            b.position.z + b.right.z * cx + b.up.z * cy + b.forward.z * cz};
}

Vector3 Camera::viewportToScreenPoint(Vector3 viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::screenToViewportPoint(Vector3 screen) const {
    const Rect r = pixelRect();
    return {(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

Ray Camera::viewportPointToRay(Vector2 viewport) const {
    const Vector3 nearPoint = viewportToWorldPoint({viewport.x, viewport.y, m_Near});
    // Orthographic rays are parallel: they share the forward direction and only their starts
    // differ.
    if (m_Orthographic) return {nearPoint, basis().forward.normalized()};
    const Vector3 farPoint = viewportToWorldPoint({viewport.x, viewport.y, m_Far});
    return {nearPoint, (farPoint - nearPoint).normalized()};
}

Ray Camera::screenPointToRay(Vector2 screen) const {
    // The depth of 0 goes no further; viewportPointToRay uses the clip distances instead.
    const Vector3 v = screenToViewportPoint({screen.x, screen.y, 0});
    return viewportPointToRay({v.x, v.y});
}

}  // namespace Braxo
