// Registration of the animation's classes, and the loader that gives bundles their clips.
#pragma once

namespace Braxo {

// Makes animators, clip players, clips and controllers known to creation by class name, and reads
// clip entries of bundles into animation clips. A controller is a data document whose class is
// Braxo.AnimatorController; its states name their clips by asset path.
void registerAnimationTypes();

}  // namespace Braxo
