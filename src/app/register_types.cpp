#include "app/register_types.h"

#include "core/types.h"
#include "devtools/types.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/controller.h"
#include "engine/assets/asset_types.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_system.h"
#include "screens/types.h"

namespace Braxo {

namespace {

void registerMotionTypes() {
    registerType<Animator>();
    registerType<AnimationClip>();
    registerType<AnimatorController>();
    registerType<ClipPlayer>();
    registerType<Body>();
    registerType<SphereCollider>();
    registerType<BoxCollider>();
    registerType<CapsuleCollider>();
}

void registerSoundTypes() {
    registerType<AudioClip>();
    registerType<AudioMixer>();
    registerType<AudioMixerGroup>();
    registerType<AudioSource>();
}

}  // namespace

void registerAllTypes() {
    registerType<GameObject>();
    registerType<Component>();
    registerAssetTypes();
    registerRenderTypes();
    registerParticleTypes();
    registerUiTypes();
    registerMotionTypes();
    registerSoundTypes();
    Sys::registerCoreTypes();
    View::registerScreensTypes();
    Debug::registerDevtoolsTypes();
}

}  // namespace Braxo
