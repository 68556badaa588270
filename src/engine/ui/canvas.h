// Canvases: the roots of UI trees, their scaling to the screen, and groups that fade or block a
// whole subtree.
//
// A root canvas covers the screen. Its units are layout units: the scaler maps the 576 x 1024
// reference layout onto the screen, and a canvas unit is a world unit with the origin at the centre
// of the screen. An overlay canvas draws over everything; a camera canvas draws in its camera's pass,
// so that 3D objects of other cameras can lie between canvases.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Braxo {

class Camera;
class RectTransform;

enum class CanvasMode { ScreenSpaceOverlay, ScreenSpaceCamera };
BRAXO_ENUM(CanvasMode, ScreenSpaceOverlay, ScreenSpaceCamera)

class Canvas final : public Component {
    BRAXO_OBJECT(Canvas, Component)
  public:
    CanvasMode renderMode() const { return m_RenderMode; }
    Ref<Camera> worldCamera() const { return m_WorldCamera; }
    void setWorldCamera(Ref<Camera> camera) { m_WorldCamera = std::move(camera); }
    float planeDistance() const { return m_PlaneDistance; }

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas's size in canvas units: the screen (or its camera's part of it) divided by the
    // scale factor.
    Vector2 size() const;
    // A screen point (pixels from the lower left) as a world point on this canvas's plane.
    Vector3 screenToWorld(Vector2 screen) const;
    Vector2 worldToScreen(Vector3 world) const;

    // The nearest canvas at or above an object; null when it is on none.
    static Canvas* of(const GameObject& object);
    // Enabled root canvases in drawing order.
    static std::vector<Canvas*> roots();
    // Lays out every canvas now, as the frame's layout stage does.
    static void forceUpdateCanvases();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    static void describe(Type<Canvas>& type);

  private:
    friend class CanvasScaler;
    CanvasMode m_RenderMode = CanvasMode::ScreenSpaceOverlay;
    Ref<Camera> m_WorldCamera;
    float m_PlaneDistance = 100;
    int m_SortingOrder = 0;
    uint64_t m_EnableOrder = 0;
};

// A screen point in a rectangle's own space, through the canvas the rectangle is on; false when it is
// on none.
bool screenToLocal(const RectTransform& rect, Vector2 screen, Vector2& local);
bool rectContainsScreenPoint(const RectTransform& rect, Vector2 screen);

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
BRAXO_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize)
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
BRAXO_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

// How a root canvas scales with the screen. Without one a canvas unit is a pixel.
class CanvasScaler final : public Component {
    BRAXO_OBJECT(CanvasScaler, Component)
  public:
    Vector2 referenceResolution() const { return m_ReferenceResolution; }
    void setReferenceResolution(Vector2 r) { m_ReferenceResolution = r; }

    // Screen pixels per canvas unit for a screen of this size.
    float scaleFor(Vector2 screen) const;

    static void describe(Type<CanvasScaler>& type);

  private:
    ScaleMode m_ScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 m_ReferenceResolution{576, 1024};
    ScreenMatchMode m_MatchMode = ScreenMatchMode::Expand;
    float m_Match = 0;
    float m_ScaleFactor = 1;
};

// Fades a subtree and controls whether it takes touches and whether its widgets respond.
class CanvasGroup final : public Component {
    BRAXO_OBJECT(CanvasGroup, Component)
  public:
    float alpha() const { return m_Alpha; }
    void setAlpha(float alpha) { m_Alpha = alpha; }
    bool interactable() const { return m_Interactable; }
    void setInteractable(bool on) { m_Interactable = on; }
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void setBlocksRaycasts(bool on) { m_BlocksRaycasts = on; }
    bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
    void setIgnoreParentGroups(bool on) { m_IgnoreParentGroups = on; }

    // What the enabled groups at and above an object make of it, up to a group that ignores its
    // parents.
    static float alphaOf(const GameObject& object);
    static bool interactableAt(const GameObject& object);
    static bool blocksRaycastsAt(const GameObject& object);

    static void describe(Type<CanvasGroup>& type);

  private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace Braxo
