// Plays clips on its object without a state machine: the default clip, or another of its list by
// name, forward or (with a negative speed) backward. A clip that does not loop stops at its end (or
// at its start when going backward) and holds that pose. With `playAutomatically` the default clip
// starts whenever the player is enabled.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace Braxo {

namespace detail {
class ClipBinding;
class AnimationSystem;
struct PendingEvent;
}  // namespace detail

// The playing state of one clip of a player.
struct ClipState {
    Ref<AnimationClip> clip;
    float time = 0;   // seconds into the clip
    float speed = 1;  // -1 plays it backward
    bool playing = false;

    float length() const;
    std::string name() const;
};

class ClipPlayer final : public Component {
    BRAXO_OBJECT(ClipPlayer, Component)
  public:
    ClipPlayer();
    ~ClipPlayer() override;

    void setClip(Ref<AnimationClip> clip);
    void setPlayAutomatically(bool on) { m_PlayAutomatically = on; }

    // Starts the default clip (or the named one) from its start, stopping the others. False when
    // there is no such clip.
    bool play();
    bool play(std::string_view clipName);
    // Stops every clip and rewinds it; the pose stays as it is.
    void stop();
    bool isPlaying() const;
    bool isPlaying(std::string_view clipName) const;

    // One state a clip: the default clip first, then the others of the list.
    std::vector<ClipState>& states();
    ClipState* state(std::string_view clipName);

    void onEnable() override;
    void onDisable() override;

    static void describe(Type<ClipPlayer>& type);

  private:
    friend class detail::AnimationSystem;
    void advance(float seconds, std::vector<detail::PendingEvent>& events);
    bool start(ClipState& state);

    Ref<AnimationClip> m_Clip;
    std::vector<Ref<AnimationClip>> m_Clips;
    bool m_PlayAutomatically = true;

    std::vector<ClipState> m_States;
    std::vector<uint8_t> m_Fresh;  // per state: its start's events are still due
    std::unordered_map<uint32_t, std::unique_ptr<detail::ClipBinding>> m_Bindings;  // by clip id
};

}  // namespace Braxo
