/*
 * Runs a frame's culling and drawing as two systems of the engine, joined by the list of cameras
 * and their visible renderers that cull() leaves in the state and draw() reads. For each camera,
 * draw() has the renderers fill one shared DrawList, passes it to drawList() and then runs the
 * overlays, which run once more over the whole screen at the end. Culling works without a GL
 * context; drawing, presenting and capturing do nothing until attachGpu() succeeds. The context
 * must be current for those calls and for detachGpu().
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include "engine/render/camera.h"
#include "engine/render/culling.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/graphics_state.h"
#include "engine/render/line_renderer.h"
#include "engine/render/quad_batch.h"
#include "engine/render/render_loaders.h"
#include "engine/render/render_state.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/shape.h"
#include "engine/render/sprite.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo {

namespace detail {
namespace {
// Zeroed at the start of draw() and copied to m_LastDrawCalls at its end, so in between it holds a
// partial count.
int g_DrawCalls = 0;
std::function<void(const DrawCallNote&)> g_DrawCallWatcher;
}  // namespace
int& drawCallCounter() {
    return g_DrawCalls;
}
void countDrawCall(const DrawCallNote& note) {
    ++g_DrawCalls;
    if (g_DrawCallWatcher) g_DrawCallWatcher(note);
}
void setDrawCallWatcher(std::function<void(const DrawCallNote&)> watcher) {
    g_DrawCallWatcher = std::move(watcher);
}

namespace {

bool finiteMatrix(const Matrix4x4& m) {
    for (auto& column : m.m)
        for (float v : column)
            if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

}  // namespace detail

namespace {
// The instance constructed last, not owned.
Graphics* g_Current = nullptr;
}  // namespace

// Both systems capture `this`, so the destructor has to remove them. Whether the engine draws is
// asked anew each frame.
Graphics::Graphics(Engine& engine) : m_State(std::make_unique<State>()), m_Engine(engine) {
    g_Current = this;
    m_State->batch = std::make_unique<QuadBatch>();
    m_State->cullSystem = engine.addSystem(FrameStage::Culling, [this] { cull(); });
    m_State->drawSystem = engine.addSystem(FrameStage::Draw, [this] {
        if (m_Engine.drawing()) draw();
    });
}

// The engine is touched only if one still exists. With a context attached, it must still be
// current here, because detachGpu() deletes GL objects. A newer instance that has become the
// current one is left in place.
Graphics::~Graphics() {
    if (Engine::exists()) {
        m_Engine.removeSystem(m_State->cullSystem);
        m_Engine.removeSystem(m_State->drawSystem);
    }
    if (m_State->gpu) detachGpu();
    if (g_Current == this) g_Current = nullptr;
}

Graphics* Graphics::current() {
    return g_Current;
}

bool Graphics::attachGpu(std::string& error) {
    const GLubyte* version = glGetString(GL_VERSION);
    if (!version) {
        error =
            "no OpenGL ES context to draw with; install the Mesa EGL and GLES drivers (Debian packages "
            "libegl1, "
            "libgles2 and libgl1-mesa-dri)";
        return false;
    }
    const std::string text(reinterpret_cast<const char*>(version));
    int major = 0, minor = 0;
    // "OpenGL ES 3.2" passes and "OpenGL ES 2.0" fails on its major number; a desktop version
    // string such as "4.6.0" does not match the pattern at all.
    if (std::sscanf(text.c_str(), "OpenGL ES %d.%d", &major, &minor) != 2 || major < 3) {
        error =
            "the OpenGL context is \"" + text +
            "\", but OpenGL ES 3.0 is needed; install the Mesa GLES drivers (Debian packages libgles2 and "
            "libgl1-mesa-dri)";
        return false;
    }
    // This starts a new generation, which makes names from an earlier context stale. The state
    // cache is then reset because what it remembers does not describe this context.
    detail::setGpuReady(true);
    detail::resetStateCache();
    m_State->gpu = true;
    return true;
}

void Graphics::detachGpu() {
    if (!m_State->gpu) return;
    // Buffers must go before setGpuReady(false), since the delete functions do nothing after it.
    // The old batch is replaced at the same point for the same reason, leaving a fresh one for a
    // later attach.
    for (auto& g : m_State->geometry) g.release();
    m_State->batch = std::make_unique<QuadBatch>();
    detail::setGpuReady(false);
    m_State->gpu = false;
}

void Graphics::setScreenSize(int width, int height) {
    // At least one pixel each way, so that the screen target is never resized to nothing and the
    // size can be divided by.
    m_ScreenWidth = std::max(width, 1);
    m_ScreenHeight = std::max(height, 1);
}

void Graphics::setScreenTarget(Ref<RenderTexture> target) {
    // Locked before the move below empties `target`.
    m_State->keptTarget = target.lock();
    m_State->screenTarget = std::move(target);
}

int Graphics::addOverlay(Overlay overlay, int order) {
    const int id = m_State->nextOverlay++;
    auto& list = m_State->overlays;
    // Finds the place after entries of equal order, so those run in the order they were added:
    // with orders 0, 0, 5, a new 0 goes in third.
    auto at = std::upper_bound(list.begin(), list.end(), order,
                               [](int o, const detail::OverlayEntry& e) { return o < e.order; });
    list.insert(at, detail::OverlayEntry{id, order, std::move(overlay)});
    return id;
}

void Graphics::removeOverlay(int id) {
    std::erase_if(m_State->overlays, [id](const detail::OverlayEntry& e) { return e.id == id; });
}

void Graphics::finish() const {
    if (m_State->gpu) glFinish();
}

void Graphics::cull() {
    ++m_CullFrame;
    // Trails go first so that culling works with this frame's points.
    detail::recordTrails(m_Engine.time().deltaTime());
    detail::Culling::run(m_CullFrame, m_State->seen);
}

namespace {
void bindTarget(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}
}  // namespace

void Graphics::draw() {
    State& s = *m_State;
    detail::drawCallCounter() = 0;
    // Each drawList() call that has something to draw takes the next set of geometry buffers, so
    // cameras do not overwrite one another's and the sets are reused from frame to frame.
    s.pass = 0;
    // Looks are keyed by material address and hold copies of the values. Forgetting them each
    // frame picks up changed materials and drops addresses that may since belong to something
    // else.
    s.looks.of.clear();
    s.looks.byHash.clear();
    if (!s.gpu) {
        m_LastDrawCalls = 0;
        return;
    }
    detail::resetStateCache();
    glFrontFace(GL_CW);
    RenderTexture* screenTarget = s.screenTarget.get();
    if (screenTarget) screenTarget->resize(m_ScreenWidth, m_ScreenHeight);
    const GLuint screenFramebuffer = screenTarget ? screenTarget->glFramebuffer() : 0;

    // Whatever no camera covers starts black.
    bindTarget(screenFramebuffer);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, m_ScreenWidth, m_ScreenHeight);
    if (s.seen.empty()) {
        glClearColor(0, 0, 0, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    detail::FrameUniforms frame;
    frame.lightDirection = m_Lighting.direction.normalized();
    frame.lightColor = m_Lighting.color;
    frame.ambient = m_Lighting.ambient;
    frame.fogColor = m_Fog.color;
    // Modes are numbered from 1, which leaves 0 to mean no fog. Exponential fog with the other
    // defaults gives {0, 300, 2, 0.01}.
    frame.fog = {m_Fog.start, m_Fog.end, m_Fog.enabled ? float(m_Fog.mode) : 0.0f, m_Fog.density};
    frame.time = float(m_Engine.time().time());

    for (auto& [cameraRef, renderers] : s.seen) {
        // The camera may have been destroyed or disabled since culling; the lock keeps it for the
        // length of its pass.
        auto camera = cameraRef.lock();
        if (!camera || !camera->isActiveAndEnabled()) continue;
        RenderTexture* target = camera->target().get();
        bindTarget(target ? target->glFramebuffer() : screenFramebuffer);
        const Rect pixels = camera->pixelRect();
        const GLint x = GLint(pixels.x), y = GLint(pixels.y);
        const GLsizei w = GLsizei(pixels.width), h = GLsizei(pixels.height);
        // The casts cut off fractions, so a rectangle 0.9 pixels wide counts as empty.
        if (w <= 0 || h <= 0) continue;
        glViewport(x, y, w, h);
        // glClear ignores the viewport, so the scissor is what keeps a camera's clear inside its
        // own rectangle.
        glScissor(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        // With other flags this stays 0 and the camera draws over what is already there.
        GLbitfield clear = 0;
        if (camera->clearFlags() == ClearFlags::Color) {
            const Color c = camera->backgroundColor();
            glClearColor(c.r, c.g, c.b, c.a);
            clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
        } else if (camera->clearFlags() == ClearFlags::Depth) {
            clear = GL_DEPTH_BUFFER_BIT;
        }
        if (clear) {
            // glClear leaves depth alone while depth writes are off. The cache is reset afterwards
            // because this changes the mask behind its back.
            glDepthMask(GL_TRUE);
            glClear(clear);
            detail::resetStateCache();
        }

        frame.viewProjection = camera->viewProjectionMatrix();
        frame.cameraPosition = camera->transform().position();
        detail::setFrameUniforms(frame);

        detail::DrawList& list = s.list;
        list.clear();
        list.eye = frame.cameraPosition;
        list.axis = camera->transform().forward();
        const Matrix4x4 projection = camera->projectionMatrix();
        // Clip space is 2 units across, hence the half; the larger axis wins. For a vertical scale
        // of 1.732 (a 60 degree view) on 1024 pixels, that axis gives about 887 pixels per unit at
        // a depth of one.
        list.pixelsPerUnit = std::max(std::abs(projection.m[0][0]) * pixels.width,
                                      std::abs(projection.m[1][1]) * pixels.height) *
                             0.5f;
        list.orthographic = camera->orthographic();
        // The list's items hold plain pointers, so the renderers that gave them stay locked until
        // the pass is over.
        std::vector<std::shared_ptr<Renderer>>& alive = s.alive;
        alive.clear();
        for (auto& ref : renderers) {
            auto r = ref.lock();
            if (!r || !r->isActiveAndEnabled()) continue;
            // A placement that is not a number draws nothing.
            if (!detail::finiteMatrix(r->transform().localToWorld())) continue;
            detail::guarded("drawing", [&] { r->collect(list, *camera); });
            alive.push_back(std::move(r));
        }
        drawList(list);
        glDisable(GL_SCISSOR_TEST);
        // Overlays draw in the camera's pixels unless they set a transform of their own.
        s.batch->setTransform(QuadBatch::pixelTransform(pixels.width, pixels.height));
        for (auto& overlay : s.overlays)
            detail::guarded("overlay", [&] { overlay.draw(camera.get(), *s.batch); });
        // Quads still waiting in the batch must go out before the next camera changes the target
        // and viewport.
        s.batch->flush();
        alive.clear();
    }

    bindTarget(screenFramebuffer);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, m_ScreenWidth, m_ScreenHeight);
    s.batch->setTransform(QuadBatch::pixelTransform(float(m_ScreenWidth), float(m_ScreenHeight)));
    for (auto& overlay : s.overlays) detail::guarded("overlay", [&] { overlay.draw(nullptr, *s.batch); });
    s.batch->flush();
    // The element buffer binding belongs to the bound vertex array, so unbinding it keeps later GL
    // code from altering ours.
    glBindVertexArray(0);
    m_LastDrawCalls = detail::drawCallCounter();
}

void Graphics::presentTarget(int drawableWidth, int drawableHeight, Color bars) {
    RenderTexture* target = m_State->screenTarget.get();
    if (!m_State->gpu || !target || drawableWidth <= 0 || drawableHeight <= 0) return;
    const GLuint resolved = target->glResolvedFramebuffer();
    if (!resolved) return;
    // The smaller ratio fits both ways. A 576 by 1024 target in a 1920 by 1080 window scales by
    // about 1.055 to 607 by 1080, placed at x 656, y 0.
    const float scale = std::min(float(drawableWidth) / float(target->width()),
                                 float(drawableHeight) / float(target->height()));
    const int w = int(float(target->width()) * scale), h = int(float(target->height()) * scale);
    const int x = (drawableWidth - w) / 2, y = (drawableHeight - h) / 2;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The scissor would cut both the clear and the blit.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(bars.r, bars.g, bars.b, bars.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, target->width(), target->height(), x, y, x + w, y + h, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image Graphics::capture() const {
    if (!m_State->gpu) return {};
    if (auto* target = m_State->screenTarget.get()) return target->readPixels();
    // The caller's framebuffer binding is put back after reading the default one.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Image image = readFramebuffer(0, 0, m_ScreenWidth, m_ScreenHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    return image;
}

bool Graphics::saveScreenshot(const std::string& path, std::string& error) const {
    Image image = capture();
    if (image.empty()) {
        error = "nothing to save: no OpenGL ES context is drawing";
        return false;
    }
    return savePng(image, path, error);
}

void registerRenderTypes() {
    registerType<Camera>();
    registerType<MeshHolder>();
    registerType<MeshRenderer>();
    registerType<SpriteRenderer>();
    registerType<Shape>();
    registerType<Surface>();
    registerType<LineRenderer>();
    registerType<TrailRenderer>();
    registerType<Mesh>();
    registerType<Material>();
    registerType<Shader>();
    registerType<Texture>();
    registerType<RenderTexture>();
    registerType<Sprite>();
    registerType<SpriteAtlas>();
    registerRenderLoaders();
}

namespace detail {
int screenWidth() {
    // The fallbacks equal the size a new Graphics starts with, so layout gets the same numbers
    // before one exists.
    return g_Current ? g_Current->screenWidth() : 576;
}
int screenHeight() {
    return g_Current ? g_Current->screenHeight() : 1024;
}
}  // namespace detail

}  // namespace Braxo
