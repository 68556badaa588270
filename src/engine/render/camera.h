// Cameras: where the world is seen from, what of it (layer mask), into which part of the screen, and
// in which order (depth). Also the conversions between world, viewport and screen points.
//
// Camera space looks along the camera's forward (+z) with +y up. Viewport points run from (0, 0) at
// the bottom left of the camera's rectangle to (1, 1) at its top right, with z the depth along the
// view axis; screen points are pixels from the bottom left of the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {

class RenderTexture;

enum class ClearFlags : uint8_t { Color, Depth, Nothing };
BRAXO_ENUM(ClearFlags, Color, Depth, Nothing)

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length

    Vector3 point(float distance) const { return origin + direction * distance; }
    // Where the ray meets the horizontal plane y = height; nothing when it runs parallel to it or
    // away from it.
    std::optional<Vector3> toPlaneY(float height = 0) const;
};

class Camera final : public Component {
    BRAXO_OBJECT(Camera, Component)
  public:
    bool orthographic() const { return m_Orthographic; }
    void setOrthographic(bool on) { m_Orthographic = on; }
    float fieldOfView() const { return m_FieldOfView; }  // vertical, degrees
    void setFieldOfView(float degrees) { m_FieldOfView = degrees; }
    float orthographicSize() const { return m_OrthographicSize; }  // half the height seen, world units
    void setOrthographicSize(float size) { m_OrthographicSize = size; }
    float nearClip() const { return m_Near; }
    void setNearClip(float d) { m_Near = d; }
    float farClip() const { return m_Far; }
    void setFarClip(float d) { m_Far = d; }
    // Cameras draw in increasing depth; equal depths in the order they were enabled.
    float depth() const { return m_Depth; }
    void setDepth(float depth) { m_Depth = depth; }
    ClearFlags clearFlags() const { return m_ClearFlags; }
    Color backgroundColor() const { return m_Background; }
    void setBackgroundColor(Color c) { m_Background = c; }
    // Bit n set: objects on layer n are drawn (and culled) by this camera.
    uint32_t cullingMask() const { return m_CullingMask; }
    void setCullingMask(uint32_t mask) { m_CullingMask = mask; }
    bool seesLayer(int layer) const { return layer >= 0 && layer < 32 && (m_CullingMask >> layer & 1u) != 0; }
    // The part of the target drawn into, in fractions of it.
    Rect rect() const { return m_Rect; }
    void setRect(Rect r) { m_Rect = r; }
    // Draws into a texture instead of the screen when set.
    Ref<RenderTexture> target() const { return m_Target; }
    void setTarget(Ref<RenderTexture> target) { m_Target = std::move(target); }

    // The size drawn into (the screen, or the target), and the camera's pixel rectangle in it.
    Vector2 targetSize() const;
    Rect pixelRect() const;
    float aspect() const;

    // Matrices: camera space with +z forward; clip space as GL ES takes it.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 viewProjectionMatrix() const;

    Vector3 worldToViewportPoint(Vector3 world) const;
    Vector3 viewportToWorldPoint(Vector3 viewport) const;
    Vector3 worldToScreenPoint(Vector3 world) const;
    Vector3 screenToWorldPoint(Vector3 screen) const;
    Vector3 viewportToScreenPoint(Vector3 viewport) const;
    Vector3 screenToViewportPoint(Vector3 screen) const;
    // From the near plane through the point.
    Ray viewportPointToRay(Vector2 viewport) const;
    Ray screenPointToRay(Vector2 screen) const;

    // The enabled cameras of active objects, in drawing order.
    static std::vector<Ref<Camera>> all();
    // The first camera of all() whose object is tagged "MainCamera", or none.
    static Ref<Camera> main();
    // The first camera of all() whose object has that name, or none.
    static Ref<Camera> find(std::string_view objectName);

    void onEnable() override;
    void onDisable() override;

    static void describe(Type<Camera>& type);

  private:
    struct Basis {
        Vector3 position, right, up, forward;
    };
    Basis basis() const;
    // Half the width and height of the view at depth 1 (perspective) or in all (orthographic).
    Vector2 halfExtent() const;

    bool m_Orthographic = false;
    float m_FieldOfView = 60;
    float m_OrthographicSize = 5;
    float m_Near = 0.3f;
    float m_Far = 1000;
    float m_Depth = 0;
    ClearFlags m_ClearFlags = ClearFlags::Color;
    Color m_Background{0.11f, 0.1f, 0.22f, 1};
    uint32_t m_CullingMask = 0xffffffffu;
    Rect m_Rect{0, 0, 1, 1};
    Ref<RenderTexture> m_Target;
    uint64_t m_EnableOrder = 0;
};

}  // namespace Braxo
