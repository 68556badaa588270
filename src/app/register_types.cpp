/*
 * Registers types group by group in one fixed sequence: the engine's objects, assets, rendering,
 * UI, animation, physics and audio first, then the game's core, content, server, framework,
 * battle, screens, story and developer tools. A class that none of these calls registers cannot be
 * created by name from content, so a new group needs its own call here. The upward hooks are named
 * last, once the types are in place.
 */
#include "app/register_types.h"

#include "app/boot/entry_main.h"
#include "app/upcalls.h"
#include "battle/types.h"
#include "content/content_types.h"
#include "core/types.h"
#include "devtools/types.h"
#include "engine/animation/animation.h"
#include "engine/assets/asset_types.h"
#include "engine/audio/audio.h"
#include "engine/particles/particles.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_system.h"
#include "framework/types.h"
#include "screens/types.h"
#include "server/register_types.h"
#include "story/types.h"

namespace Braxo {

void registerAllTypes() {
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
    // The two boot components are registered one by one here rather than through a group function.
    registerType<Sys::mbEntryMain>();
    registerType<Sys::mbUI_LogoWarning>();
    registerContentTypes();
    Network::registerServerTypes();
    View::registerFrameworkTypes();
    Play::registerBattleTypes();
    View::registerScreensTypes();
    Story::registerStoryTypes();
    Debug::registerDevtoolsTypes();
    nameUpcalls();
}

}  // namespace Braxo
