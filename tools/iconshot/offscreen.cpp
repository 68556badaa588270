/*
 * Sets up GL without a visible window and ties an engine's drawing to it. Failures do not throw:
 * the context keeps SDL's message, and the world passes it on with `ready` left false. Teardown
 * runs the other way round, the graphics letting go while the context still exists.
 */
#include "offscreen.h"

#include <SDL2/SDL.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define BRAXO_SHOT_LEAK_CHECKER 1
#endif
#endif

namespace Braxo::Shot {

#ifdef BRAXO_SHOT_LEAK_CHECKER
// The checker counts these calls per thread, so an object has to be destroyed on the thread that
// made it.
DriverAllocations::DriverAllocations() {
    __lsan_disable();
}
DriverAllocations::~DriverAllocations() {
    __lsan_enable();
}
#else
DriverAllocations::DriverAllocations() = default;
DriverAllocations::~DriverAllocations() = default;
#endif

OffscreenContext::OffscreenContext() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        m_Error = SDL_GetError();
        return;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("offscreen", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    m_Window = window;
    if (!window) {
        m_Error = SDL_GetError();
        return;
    }
    m_Context = SDL_GL_CreateContext(window);
    if (!m_Context) m_Error = SDL_GetError();
}

OffscreenContext::~OffscreenContext() {
    // The context goes before its window and the video subsystem last. m_DriverAllocations is
    // destroyed after this body, so the driver's teardown is covered too.
    if (m_Context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_Context));
    if (m_Window) SDL_DestroyWindow(static_cast<SDL_Window*>(m_Window));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

OffscreenWorld::OffscreenWorld() : graphics(engine) {
    if (!context.ok()) {
        error = "no GL context: " + context.error();
        return;
    }
    ready = graphics.attachGpu(error);
}

OffscreenWorld::~OffscreenWorld() {
    // Members are destroyed after this body, so the context is still there for the graphics to let
    // go of.
    graphics.detachGpu();
}

}  // namespace Braxo::Shot
