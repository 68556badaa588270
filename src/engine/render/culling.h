// Engine-internal: the culling pass of the frame, and the guard around game code that it shares with
// the drawing.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/render/shader.h"

namespace Braxo {

class Camera;
class Renderer;

namespace detail {

// What each camera saw in a culling pass, in drawing order.
using SeenLists = std::vector<std::pair<Ref<Camera>, std::vector<Ref<Renderer>>>>;

struct Culling {
    // Tests every enabled renderer against every camera, stamps the seen ones with `pass`, fills
    // `seen`, and tells listeners (onWillRender, onBecameVisible, onBecameInvisible).
    static void run(uint64_t pass, SeenLists& seen);
};

// Runs a hook of game code; what it throws is logged and ends only that call.
template <class F>
void guarded(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        warnRender(std::string(what) + ": " + e.what());
    } catch (...) {
        warnRender(std::string(what) + ": unknown exception");
    }
}

}  // namespace detail

}  // namespace Braxo
