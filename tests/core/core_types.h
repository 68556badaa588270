// The classes of the engine and of the core folder made known to creation by name, as the game's
// start-up makes them known, for tests that load templates and data of these folders' classes.
#pragma once

#include "core/types.h"
#include "engine/animation/animation.h"
#include "engine/assets/asset_types.h"
#include "engine/audio/audio.h"
#include "engine/particles/particles.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_system.h"

namespace Braxo::Testing {

inline void registerEngineAndCoreTypes() {
    registerType<GameObject>();
    registerType<Component>();
    registerAssetTypes();
    registerRenderTypes();
    registerParticleTypes();
    registerUiTypes();
    registerAnimationTypes();
    registerPhysicsTypes();
    registerAudioTypes();
    Sys::registerCoreTypes();
}

}  // namespace Braxo::Testing
