// A GL ES 3 context of its own on a hidden window, for drawing without a screen (SDL's offscreen
// driver needs no display), and an engine with drawing installed on it.
#pragma once

#include <memory>
#include <string>

#include "engine/render/graphics.h"
#include "engine/scene/engine.h"

namespace Braxo::Shot {

// The GL driver keeps a few allocations for the life of the process and is unloaded at exit; the
// leak checker of a sanitizer build would blame them on us. Allocations are left out of the check
// while a context lives.
class DriverAllocations {
  public:
    DriverAllocations();
    ~DriverAllocations();
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

class OffscreenContext {
  public:
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    bool ok() const { return m_Context != nullptr; }
    const std::string& error() const { return m_Error; }

  private:
    DriverAllocations m_DriverAllocations;
    void* m_Window = nullptr;
    void* m_Context = nullptr;
    std::string m_Error;
};

// An engine that draws into an offscreen context. `ready` is false, with the reason in `error`,
// when there is no GL ES 3 to be had.
struct OffscreenWorld {
    OffscreenWorld();
    ~OffscreenWorld();

    Engine engine;
    Graphics graphics;
    OffscreenContext context;
    bool ready = false;
    std::string error;
};

}  // namespace Braxo::Shot
