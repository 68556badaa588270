// Test helpers for drawing: a GL ES 3 context of our own (SDL's offscreen driver needs no display)
// and an engine with Graphics installed.
#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/leak_check.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"
#include "need_gpu.h"

namespace Braxo::Testing {

class GlContext {
  public:
    GlContext() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            m_Error = SDL_GetError();
            return;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        m_Window = SDL_CreateWindow("render test", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!m_Window) {
            m_Error = SDL_GetError();
            return;
        }
        m_Context = SDL_GL_CreateContext(m_Window);
        if (!m_Context) m_Error = SDL_GetError();
    }
    ~GlContext() {
        if (m_Context) SDL_GL_DeleteContext(m_Context);
        if (m_Window) SDL_DestroyWindow(m_Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool ok() const { return m_Context != nullptr; }
    const std::string& error() const { return m_Error; }

  private:
    // Allocations are left out of the leak check while a context lives; our own code runs under the
    // check in the tests without one.
    UntrackedAllocations m_Driver;
    SDL_Window* m_Window = nullptr;
    SDL_GLContext m_Context = nullptr;
    std::string m_Error;
};

// An engine with drawing installed; with `gpu`, a GL context attached as well.
struct RenderWorld {
    explicit RenderWorld(bool gpu = false) : engine(), graphics(engine) {
        if (!gpu) return;
        context = std::make_unique<GlContext>();
        if (!context->ok()) {
            error = context->error();
            return;
        }
        attached = graphics.attachGpu(error);
    }
    ~RenderWorld() { graphics.detachGpu(); }

    Engine engine;
    Graphics graphics;
    std::unique_ptr<GlContext> context;
    bool attached = false;
    std::string error = "no context asked for";  // why not attached
};

}  // namespace Braxo::Testing
