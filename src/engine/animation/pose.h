// Applying clips to the objects under an animated root, and calling their events. Internal to the
// animation folder.
#pragma once

#include <vector>

#include "engine/animation/clip.h"

namespace Braxo {
class GameObject;
}

namespace Braxo::detail {

// The curves of one clip, resolved once against the objects, components and fields under a root.
// Curves whose target is missing are skipped.
class ClipBinding {
  public:
    ClipBinding(const AnimationClip& clip, GameObject& root);
    ClipBinding(ClipBinding&&) noexcept;
    ClipBinding& operator=(ClipBinding&&) noexcept;
    ~ClipBinding();

    // Writes the clip's values at `time` seconds; with `weight` below 1 only that share of the way
    // from what the targets hold now.
    void apply(const AnimationClip& clip, float time, float weight = 1) const;

  private:
    struct Target;
    std::vector<Target> m_Targets;
};

// The events of `clip` met when its clock goes from `from` to `to` seconds: those in (from, to]
// going forward and [to, from) backward, plus one at exactly `from` when `includeStart`. A looping
// clip repeats its events every length.
void collectEvents(const AnimationClip& clip, double from, double to, bool includeStart,
                   std::vector<ClipEvent>& out);

// An event met during a step, called once every pose of the frame is in place.
struct PendingEvent {
    Ref<GameObject> root;
    std::shared_ptr<AnimationClip> clip;
    ClipEvent event;
};

// Calls the event's method on every component of `root` that has one; failures are logged.
void fireEvent(GameObject& root, const AnimationClip& clip, const ClipEvent& event);

}  // namespace Braxo::detail
