/*
 * Resets input and registers a per-frame stage that captures the engine by raw pointer.
 */
#include "engine/input/input.h"
#include "engine/scene/engine.h"

namespace Braxo {

void installInput(Engine& engine) {
    Input::reset();
    Engine* e = &engine;
    engine.addSystem(FrameStage::Input, [e] { Input::beginFrame(e->time().realtimeSinceStartup()); }, -1000);
}

}  // namespace Braxo
