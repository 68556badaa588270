// Runs an animator controller on its object: parameters, the current state and its clock, and the
// pose of the current state's clip, applied in the frame's animation stage, after which the clip's
// events are called. An animator restarts from the default state whenever it is enabled (a state
// asked for with play() while it was off is entered instead); parameter values are kept.
//
// Parameters are set and read by name; unknown names are ignored (reads give 0 or false). Bools and
// triggers share one flag a name, so either setter works on either kind. A trigger stays set until a
// transition that tests it is taken, or until resetTrigger.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/controller.h"
#include "engine/scene/component.h"

namespace Braxo {

namespace detail {
class ClipBinding;
class AnimationSystem;
struct PendingEvent;
}  // namespace detail

// Scaled game time, the same (there is one physics step a frame), or real frame time that keeps
// running at time scale 0.
enum class UpdateMode : uint8_t { Normal = 0, Physics = 1, Unscaled = 2 };
BRAXO_ENUM(UpdateMode, Normal, Physics, Unscaled)

// What the current state is doing, as a diagnostic snapshot.
struct AnimatorStateInfo {
    float length = 0;           // seconds of one pass
    bool loop = false;          // whether it starts over at its end
    float normalizedTime = 0;   // 1 at the end of one pass
    int shortNameHash = 0;      // Animator::stringToHash of the state's name
    float speed = 1;            // the state's own speed
    float speedMultiplier = 1;  // the animator's speed, applied to every state
    int tagHash = 0;            // states carry no tag: always the hash of none, 0
};

class Animator final : public Component {
    BRAXO_OBJECT(Animator, Component)
  public:
    Animator();
    ~Animator() override;

    Ref<AnimatorController> controller() const { return m_Controller; }
    void setController(Ref<AnimatorController> controller);
    float speed() const { return m_Speed; }
    void setSpeed(float speed) { m_Speed = speed; }
    UpdateMode updateMode() const { return m_UpdateMode; }
    void setUpdateMode(UpdateMode mode) { m_UpdateMode = mode; }

    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    bool hasParameter(std::string_view name) const;
    // The controller's declared parameters (empty without one).
    const std::vector<AnimatorParameter>& parameters() const;

    // Enters the named state at once at `normalizedTime` (0 its start, 1 its end); an unknown name
    // does nothing.
    void play(std::string_view state, float normalizedTime = 0);

    // The current state ("" before the first update or without a controller); during a cross-fade,
    // the state being left.
    const std::string& currentStateName() const;
    bool isInState(std::string_view name) const { return currentStateName() == name; }
    // How far the current state has played: 1 at the end of one pass of its clip, and on past 1 as it
    // loops or holds its last pose.
    float normalizedTime() const;
    Ref<AnimationClip> currentClip() const;
    // The state being faded into, or "" when no transition is under way.
    const std::string& nextStateName() const;
    bool inTransition() const { return m_Next.state >= 0; }
    // The current state's snapshot; all zero but the speeds before the first update.
    AnimatorStateInfo currentStateInfo() const;
    // The 32-bit name hash of states (FNV-1a of the UTF-8 bytes); 0 for an empty name.
    static int stringToHash(std::string_view name);

    void onEnable() override;
    void onDisable() override;

    static void describe(Type<Animator>& type);

  private:
    friend class detail::AnimationSystem;
    using Event = detail::PendingEvent;
    // One step of `seconds` of the update mode's clock; the events met are added to `events`.
    void advance(float seconds, std::vector<Event>& events);

    struct Playing {
        int state = -1;      // index into the controller's states
        double time = 0;     // seconds since the state began, scaled by the speeds
        bool fresh = false;  // no step has run since it began: events at its start are still due
    };
    struct ParameterValue {
        ParameterType type = ParameterType::Float;
        float number = 0;
        int integer = 0;
        bool flag = false;
    };

    std::shared_ptr<AnimatorController> bound();
    const AnimatorState* stateOf(const Playing& slot) const;
    double lengthOf(const AnimatorState* state) const;
    float sampleTime(const Playing& slot) const;
    void enter(Playing& slot, int state, double time);
    bool conditionsHold(const AnimatorTransition& t) const;
    bool testsSetTrigger(const AnimatorTransition& t) const;
    bool exitReached(const AnimatorTransition& t, double before, double after, bool fresh) const;
    const AnimatorTransition* chooseTransition(double before, double after, bool fresh) const;
    void take(const AnimatorTransition& t, std::vector<Event>& events);
    ParameterValue* find(std::string_view name);
    const ParameterValue* find(std::string_view name) const;
    void pose(const Playing& slot, float weight);
    void collect(Playing& slot, double before, std::vector<Event>& events);

    Ref<AnimatorController> m_Controller;
    float m_Speed = 1;
    UpdateMode m_UpdateMode = UpdateMode::Normal;

    uint32_t m_BoundId = 0;  // the controller the values and states below belong to
    // By name, in the controller's order. Controllers have a handful of parameters, and conditions
    // look them up several times a frame: a scan of the names is quicker than hashing a copy of one.
    std::vector<std::pair<std::string, ParameterValue>> m_Values;
    Playing m_Current, m_Next;
    float m_FadeDuration = 0, m_FadeElapsed = 0;
    bool m_Running = false;     // enabled and in the animation stage
    std::string m_PendingPlay;  // asked for while not running
    float m_PendingTime = 0;
    // By clip id. A controller's states play a handful of clips, looked up every frame.
    std::vector<std::pair<uint32_t, std::unique_ptr<detail::ClipBinding>>> m_Bindings;
};

}  // namespace Braxo
