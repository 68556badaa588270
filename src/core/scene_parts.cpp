/*
 * Shows an effect where the screen is tapped and fits cameras and side images to the screen's
 * shape. The tap component polls the input on each update and spawns its prefab under a camera
 * that all instances share, so nothing appears until that camera is set. The camera components
 * apply the portrait column once, on start, and don't follow a later change of screen size. The
 * background keeps a single instance across scenes, and the last component spends a configurable
 * amount of work each frame.
 */
#include "core/scene_parts.h"

#include <cmath>

#include "core/debug.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Braxo::Sys {
namespace {

constexpr float kTapScale = 1.09f;
constexpr float kTapLifetime = 1;
constexpr float kSideImageWidth = 586;  // wider than the layout's 576, so a sliver never shows

struct TapState {
    Ref<Camera> camera;
    float z = 0;
};

// One state serves the whole process: a camera or z set through the static setters applies to
// every mbTapSign and stays until it is replaced.
TapState& tapState() {
    static TapState state;
    return state;
}

// The marks' seeds come from a sequence of their own, which starts over whenever the game's random
// source is seeded: a tap outside battle draws nothing from the game's source, so the screens' taps
// leave the battles entered after them as they were.
uint32_t tapSeed() {
    static Random marks;
    // The start value is one no ordinary count reaches, so the first call seeds the marks too.
    // Later calls continue the sequence until the game's count of seedings changes.
    static uint32_t seedings = ~0u;
    const Random& game = Random::shared();
    if (game.seedings() != seedings) {
        seedings = game.seedings();
        marks.reseed(game.seed());
    }
    return static_cast<uint32_t>(marks.range(1, 1000000));
}

Vector2 screenSize() {
    Graphics* graphics = Graphics::current();
    // Without graphics the layout's own size stands in, so the callers' divisions still have
    // usable numbers.
    if (!graphics) return {mbTapSign::LAYOUT_WIDTH, mbTapSign::LAYOUT_HEIGHT};
    return {static_cast<float>(graphics->screenWidth()), static_cast<float>(graphics->screenHeight())};
}

}  // namespace

PortraitColumn portraitColumn(float screenWidth, float screenHeight) {
    PortraitColumn column;
    const float columnWidth = screenHeight * mbCameraAdjust::LAYOUT_ASPECT;
    // Only a screen wider than the column is narrowed; otherwise the defaults stay. The results
    // are fractions of the screen: a column of 900 on a width of 1500 gives x = 300 / 1500 = 0.2
    // and width 0.6.
    if (screenWidth > columnWidth && screenWidth > 0) {
        column.x = (screenWidth - columnWidth) / 2 / screenWidth;
        column.width = columnWidth / screenWidth;
    }
    return column;
}

void mbTapSign::describe(Type<mbTapSign>& type) {
    type.field("m_prefab", &mbTapSign::m_prefab);
}

Ref<Camera> mbTapSign::camera() {
    return tapState().camera;
}

void mbTapSign::setCamera(const Ref<Camera>& camera) {
    tapState().camera = camera;
}

float mbTapSign::z() {
    return tapState().z;
}

void mbTapSign::setZ(float z) {
    tapState().z = z;
}

void mbTapSign::setPosition() {
    const Vector2 mouse = Input::mousePosition();
    cDebug::Log(format("mouse:({0:0.0}, {1:0.0})", mouse.x, mouse.y));
    // Both totals start again on each call. The loop below leaves out touch 0, because its
    // position is the one tapPosition works out from them.
    m_touchCount = 0;
    m_sumTouchPosition = {};
    auto touches = Input::touches();
    for (size_t i = 1; i < touches.size(); ++i) {
        if (touches[i].phase == TouchPhase::Ended) continue;
        m_sumTouchPosition = m_sumTouchPosition + touches[i].position;
        ++m_touchCount;
    }
    cDebug::Log(format("{0} ({1:0.0}, {2:0.0})", m_touchCount, m_sumTouchPosition.x, m_sumTouchPosition.y));
}

Vector2 mbTapSign::tapPosition() const {
    // With multi-touch on, a touch that began this frame gives its position directly. If there is
    // none, the calculation below is used.
    if (Input::multiTouchEnabled()) {
        for (const Touch& touch : Input::touches())
            if (touch.phase == TouchPhase::Began) return touch.position;
    }
    // Treats the mouse position as the mean of the touches and takes the counted ones back out.
    // With touches at x = 100 and x = 300 the mean is 200, and 200 * 2 - 300 = 100. With no
    // counted touch this is the mouse position itself.
    return Input::mousePosition() * static_cast<float>(m_touchCount + 1) - m_sumTouchPosition;
}

void mbTapSign::onUpdate() {
    Ref<Camera> cam = camera();
    if (!cam || !Input::anyKeyDown() || !m_prefab) return;
    const Vector2 tap = tapPosition();
    const Vector2 screen = screenSize();
    Ref<GameObject> effect = instantiate(*m_prefab, &cam->transform());
    effect->setActive(true);
    // Converts pixels to layout units, enlarged by kTapScale, with the origin moved to the
    // screen's centre. On a screen as tall as the layout s is 1.09, so a tap 100 pixels right of
    // the centre lands at x = 109.
    const float s = LAYOUT_HEIGHT / screen.y * kTapScale;
    const float halfWidth = std::floor(screen.x / 2), halfHeight = std::floor(screen.y / 2);
    effect->transform().setLocalPosition({s * (tap.x - halfWidth), s * (tap.y - halfHeight), z()});
    effect->transform().setLocalRotation(Quaternion::identity());
    effect->transform().setLocalScale({1, 1, 1});
    for (auto& system : effect->getComponentsInChildren<ParticleSystem>(true)) {
        // The system is stopped before it gets its seed, so that playback starts afresh from it.
        // Each system in the effect draws a seed of its own.
        system->stop();
        system->setRandomSeed(tapSeed());
        system->play();
    }
    // The effect is handed over for delayed destruction, so no reference is kept and quick taps
    // can have several effects alive at once.
    destroy(effect, kTapLifetime);
}

void mbCameraAdjust::describe(Type<mbCameraAdjust>& type) {
    type.field("m_camera", &mbCameraAdjust::m_camera);
}

void mbCameraAdjust::onStart() {
    const Vector2 screen = screenSize();
    const PortraitColumn column = portraitColumn(screen.x, screen.y);
    for (auto& cam : m_camera)
        if (cam) cam->setRect({column.x, 0, column.width, 1});
}

void mbCameraAdjust2::describe(Type<mbCameraAdjust2>& type) {
    type.field("m_camera", &mbCameraAdjust2::m_camera);
}

void mbCameraAdjust2::onStart() {
    const Vector2 screen = screenSize();
    const PortraitColumn column = portraitColumn(screen.x, screen.y);
    const float left = column.x, right = column.x + column.width;
    for (auto& cam : m_camera) {
        if (!cam) continue;
        Rect r = cam->rect();
        // The right edge is taken before x moves, since the width is measured from x. For a column
        // from 0.2 to 0.8, a full-width rect becomes x = 0.2 and width 0.6. A rect wholly to the
        // right of the column gets width 0, not a negative one.
        const float oldRight = r.x + r.width;
        if (r.x < left) r.x = left;
        if (oldRight > right) r.width = std::max(0.0f, right - r.x);
        cam->setRect(r);
    }
}

mbBackground* mbBackground::s_inst = nullptr;

void mbBackground::describe(Type<mbBackground>& type) {
    type.field("m_canvasScaler", &mbBackground::m_canvasScaler);
    type.field("m_imageL", &mbBackground::m_imageL);
    type.field("m_imageR", &mbBackground::m_imageR);
    type.field("m_tutorialLoading", &mbBackground::m_tutorialLoading);
}

void mbBackground::onCreate() {
    // A later instance marks itself and destroys its object, leaving the first one in place.
    if (s_inst && s_inst != this) {
        m_isCopy = true;
        destroy(object());
        return;
    }
    s_inst = this;
    // The root is kept, so everything in the same hierarchy survives scene changes with it.
    Engine::current().scenes().keepAcrossScenes(gameObject().transform().root().gameObject());
}

void mbBackground::onStart() {
    // The mark keeps a copy from changing the scaler and images should it start before its
    // destruction takes effect.
    if (m_isCopy || !m_canvasScaler) return;
    const Vector2 screen = screenSize();
    // The screen's width in layout units when its height fills the layout: a screen half as wide
    // as it is tall gives half of LAYOUT_HEIGHT. A zero height falls back to the layout's width.
    const float width = screen.y > 0 ? screen.x * LAYOUT_HEIGHT / screen.y : LAYOUT_WIDTH;
    Vector2 reference = m_canvasScaler->referenceResolution();
    reference.x = width;
    m_canvasScaler->setReferenceResolution(reference);
    // Up to 586 both side images are hidden. At a width of 800 the left image's outer offset
    // becomes -400 and the right one's 400, their vertical offsets staying as they were.
    const bool wide = width > kSideImageWidth;
    if (m_imageL) {
        m_imageL->gameObject().setActive(wide);
        if (wide) m_imageL->setOffsetMin({-width / 2, m_imageL->offsetMin().y});
    }
    if (m_imageR) {
        m_imageR->gameObject().setActive(wide);
        if (wide) m_imageR->setOffsetMax({width / 2, m_imageR->offsetMax().y});
    }
}

void mbBackground::onDestroy() {
    // A copy being destroyed must not clear the pointer to the instance that stays.
    if (s_inst == this) s_inst = nullptr;
}

void mbWait::describe(Type<mbWait>& type) {
    type.field("m_TimeCount", &mbWait::m_TimeCount);
}

void mbWait::onStart() {
    startRoutine(spend());
}

Routine mbWait::spend() {
    // The work begins one frame after the start, not during it.
    co_await nextFrame();
    for (;;) {
        Vector3 total;
        // The cost grows with the square of m_TimeCount: 100 means 10,000 sine and cosine pairs
        // each frame. Zero or less skips the loops, but the routine keeps running.
        for (int i = 0; i < m_TimeCount; ++i) {
            Vector3 inner;
            for (int j = 0; j < m_TimeCount; ++j) {
                const float a = 0.01f * static_cast<float>(j);
                inner = inner + Vector3{std::sin(a), 0, std::cos(a)};
            }
            total = total + inner.normalized();
        }
        m_spent = total.x;  // kept, so that the work is not optimised away
        co_await nextFrame();
    }
}

}  // namespace Braxo::Sys
