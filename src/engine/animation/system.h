// The animation stage of the running engine: every enabled animator and clip player, stepped in the
// order they were enabled, then the events they met. Internal to the animation folder.
#pragma once

namespace Braxo {
class Component;
}

namespace Braxo::detail {

class AnimationSystem;

// The stage of the current engine, made on first use unless `create` is false; nullptr when none.
AnimationSystem* animationSystem(bool create = true);
void addAnimated(AnimationSystem& system, Component& animated);
void removeAnimated(AnimationSystem& system, const Component& animated);

}  // namespace Braxo::detail
