/*
 * Registers the animation classes and then the loader for clip entries, which hands an entry's
 * bytes to loadObjectRecord together with the type to build.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/controller.h"
#include "engine/assets/asset_store.h"

namespace Braxo {

void registerAnimationTypes() {
    registerType<Animator>();
    registerType<AnimationClip>();
    registerType<AnimatorController>();
    registerType<ClipPlayer>();
    // Captures nothing, so it can be called after this function has returned.
    registerAssetLoader(AssetKind::Clip, [](std::span<const std::uint8_t> bytes, AssetLoadContext& context) {
        return loadObjectRecord(bytes, context, typeOf<AnimationClip>());
    });
}

}  // namespace Braxo
