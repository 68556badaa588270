// The drawing of a frame. Graphics plugs culling (always) and drawing (when the engine draws and a
// GL ES 3 context is attached) into the engine's frame, keeps the scene-wide light and fog, and
// counts draw calls.
//
// Each frame, in FrameStage::Culling: trails record their points, then every enabled renderer is
// tested against every camera whose mask has its layer; renderers hear onWillRender (per camera) and
// their objects' components onBecameVisible / onBecameInvisible. In FrameStage::Draw: cameras by
// depth clear and draw their opaque queue (grouped by material), then their transparent queue (back
// to front), then the overlays (the UI) with a QuadBatch; after the last camera the overlays once more
// with no camera, over the whole screen.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/object.h"
#include "engine/render/image.h"

namespace Braxo {

class Engine;
class Camera;
class QuadBatch;
class RenderTexture;
namespace detail {
class DrawList;
}

enum class FogMode : uint8_t { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
BRAXO_ENUM(FogMode, Linear, Exponential, ExponentialSquared)

// Distance fog, by distance from the camera: linear between start and end, or exponential by density.
struct Fog {
    bool enabled = false;
    Color color{0.5f, 0.5f, 0.62f, 1};
    FogMode mode = FogMode::Linear;
    float start = 0;
    float end = 300;
    float density = 0.01f;
};

// One directional light and an ambient term, shared by every lit shader.
struct Lighting {
    Vector3 direction{0.55f, -0.7f, 0.45f};  // the way the light travels: from the upper left, behind
    Color color{1, 0.96f, 0.9f, 1};
    Color ambient{0.13f, 0.11f, 0.2f, 1};
};

class Graphics {
  public:
    // Installs culling and drawing into the engine's frame; the engine must outlive it.
    explicit Graphics(Engine& engine);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // The live instance, or null.
    static Graphics* current();

    // Takes the GL ES context current on this thread for drawing. False, with a message that says
    // what is missing, when there is none or it cannot do GL ES 3.0; culling goes on without it.
    bool attachGpu(std::string& error);
    // Lets go of the context (call while it is still current).
    void detachGpu();

    // The screen that cameras without a target draw to, in pixels.
    void setScreenSize(int width, int height);
    int screenWidth() const { return m_ScreenWidth; }
    int screenHeight() const { return m_ScreenHeight; }
    // Cameras without a target draw into this texture instead of the default framebuffer (the
    // platform then scales it to the window).
    void setScreenTarget(Ref<RenderTexture> target);
    // Copies the screen target into the default framebuffer (the window's drawing area, in pixels),
    // scaled to fit and centred, with `bars` around it, and leaves the default framebuffer bound.
    // Does nothing without a screen target.
    void presentTarget(int drawableWidth, int drawableHeight, Color bars = Color(0, 0, 0, 1));

    Fog& fog() { return m_Fog; }

    // Something drawn in 2D inside each camera's pass (camera given) and once over the whole screen
    // after the last camera (camera null). Overlays run in increasing `order`. The batch starts each
    // pass with QuadBatch::pixelTransform of the camera's pixel rectangle (or of the screen).
    using Overlay = std::function<void(Camera* camera, QuadBatch& batch)>;
    int addOverlay(Overlay overlay, int order = 0);
    void removeOverlay(int id);

    // Culls now (the Culling stage calls it once a frame).
    void cull();
    // Draws every camera now (the Draw stage calls it when the engine draws).
    void draw();

    // Waits until the GPU has carried out everything drawn so far.
    void finish() const;

    // Draw calls of the last frame drawn.
    int drawCalls() const { return m_LastDrawCalls; }
    // Culling passes run so far; a renderer's visibility is stamped with it.
    uint64_t cullFrame() const { return m_CullFrame; }

    // The screen as drawn last (the screen target, or the default framebuffer), rows from the top.
    // Empty without a GL context.
    Image capture() const;
    bool saveScreenshot(const std::string& path, std::string& error) const;

  private:
    void drawList(detail::DrawList& list);
    struct State;
    std::unique_ptr<State> m_State;
    Engine& m_Engine;
    int m_ScreenWidth = 576;
    int m_ScreenHeight = 1024;
    Fog m_Fog;
    Lighting m_Lighting;
    int m_LastDrawCalls = 0;
    uint64_t m_CullFrame = 0;
};

// Makes the drawing's components and assets known to creation by class name, and gives the asset
// store its loaders of textures and sprite atlases.
void registerRenderTypes();

namespace detail {
// The screen size of the live Graphics, or the phone layout size when there is none.
int screenWidth();
int screenHeight();
}  // namespace detail

}  // namespace Braxo
