// Small scene components that screens share: the tap effect, the camera and background fitters
// that put the 576 x 1024 portrait layout on screens of other shapes, and a component that
// lengthens every frame by a fixed amount of arithmetic.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Camera;
class CanvasScaler;
class RectTransform;
}  // namespace Braxo

namespace Braxo::Sys {

// The tap mark shown where the player touches the screen outside battle.
class mbTapSign final : public Component {
    BRAXO_OBJECT(mbTapSign, Component)
  public:
    static constexpr float LAYOUT_WIDTH = 576;
    static constexpr float LAYOUT_HEIGHT = 1024;

    Ref<GameObject> m_prefab;

    // The camera the marks appear under; none turns them off.
    static Ref<Camera> camera();
    static void setCamera(const Ref<Camera>& camera);
    static float z();
    static void setZ(float z);

    // Notes the touches other than the first, so that a new touch can be read out of the
    // averaged pointer position.
    void setPosition();

    void onUpdate() override;

    static void describe(Type<mbTapSign>& type);

  private:
    Vector2 tapPosition() const;
    int m_touchCount = 0;
    Vector2 m_sumTouchPosition;
};

// Narrows its cameras to the centred portrait column on screens wider than 9:16.
class mbCameraAdjust final : public Component {
    BRAXO_OBJECT(mbCameraAdjust, Component)
  public:
    static constexpr float LAYOUT_ASPECT = 0.5625f;
    std::vector<Ref<Camera>> m_camera;
    void onStart() override;
    static void describe(Type<mbCameraAdjust>& type);
};

// Keeps its cameras' own rectangles inside the portrait column.
class mbCameraAdjust2 final : public Component {
    BRAXO_OBJECT(mbCameraAdjust2, Component)
  public:
    static constexpr float LAYOUT_ASPECT = 0.5625f;
    std::vector<Ref<Camera>> m_camera;
    void onStart() override;
    static void describe(Type<mbCameraAdjust2>& type);
};

// The backdrop behind every view: one instance kept across scene loads, whose side images reach
// the screen's edges on wide screens.
class mbBackground final : public Component {
    BRAXO_OBJECT(mbBackground, Component)
  public:
    static constexpr float LAYOUT_WIDTH = 576;
    static constexpr float LAYOUT_HEIGHT = 1024;
    static constexpr float LAYOUT_ASPECT = 0.5625f;

    Ref<CanvasScaler> m_canvasScaler;
    Ref<RectTransform> m_imageL;
    Ref<RectTransform> m_imageR;
    Ref<GameObject> m_tutorialLoading;

    static mbBackground* instance() { return s_inst; }

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    static void describe(Type<mbBackground>& type);

  private:
    static mbBackground* s_inst;
    bool m_isCopy = false;
};

// Spends m_TimeCount squared sine and cosine evaluations every frame.
class mbWait final : public Component {
    BRAXO_OBJECT(mbWait, Component)
  public:
    int m_TimeCount = 0;
    void onStart() override;
    static void describe(Type<mbWait>& type);

  private:
    Routine spend();
    volatile float m_spent = 0;
};

// The portrait column of the screen: x and width as fractions of the screen's width.
struct PortraitColumn {
    float x = 0, width = 1;
};
PortraitColumn portraitColumn(float screenWidth, float screenHeight);

}  // namespace Braxo::Sys
