// An animator controller: the state machine that an Animator runs, as an asset. One layer of states,
// each playing a clip; transitions between them on parameters and on how far a state has played.
//
//   parameters: [{ name: "Dead", type: Trigger }, { name: "Speed", type: Float, value: 1 }]
//   defaultState: "Idle"
//   states:
//     - name: "Idle"
//       clip: "anim/enemy_idle.clip"
//       transitions: [{ to: "Dead", conditions: [{ parameter: "Dead", mode: If }] }]
//     - name: "Dead"
//       clip: "anim/enemy_dead.clip"
//   anyState: [{ to: "Damage", duration: 0.1, conditions: [{ parameter: "Damage", mode: If }] }]
//
// A state can also be posed by float parameters (a gauge filled by "Blend", a balloon sized by "LR"
// and "UD"): see ParameterPose.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace Braxo {

enum class ParameterType : uint8_t { Float, Int, Bool, Trigger };
BRAXO_ENUM(ParameterType, Float, Int, Bool, Trigger)

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float value = 0;  // the starting value; for bools and triggers, not 0 is set
    static void describe(Type<AnimatorParameter>& type);
};

// If and IfNot test a bool or trigger; the others compare a float or int with the threshold.
enum class ConditionMode : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };
BRAXO_ENUM(ConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
    static void describe(Type<AnimatorCondition>& type);
};

// Taken when every condition holds and, with an exit time, once the state has played that far
// (normalised: 1 is the end of its clip; below 1 it is tested on every loop of a looping clip). A
// transition with neither conditions nor an exit time is taken at once. Triggers that it tests are
// consumed. With a duration the two states cross-fade over that many seconds.
struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    static void describe(Type<AnimatorTransition>& type);
};

// A pose chosen by a parameter rather than by the clock: the clip is sampled at the time equal to
// the parameter's value (so its keys are laid out over the values the parameter takes, negative ones
// too). Its events are not called.
struct ParameterPose {
    std::string parameter;  // a float or int parameter
    Ref<AnimationClip> clip;
    static void describe(Type<ParameterPose>& type);
};

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;  // none: a state that poses nothing and lasts one second a loop
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
    std::vector<ParameterPose> poses;  // applied over the clip's pose, in order
    static void describe(Type<AnimatorState>& type);
};

class AnimatorController final : public Object {
    BRAXO_OBJECT(AnimatorController, Object)
  public:
    const std::vector<AnimatorParameter>& parameters() const { return m_Parameters; }
    const std::vector<AnimatorState>& states() const { return m_States; }
    // Tested before the current state's own transitions. One into the state already playing restarts
    // it only when a trigger asks for it.
    const std::vector<AnimatorTransition>& anyState() const { return m_AnyState; }
    // The state entered first: the named one, else the first.
    const AnimatorState* defaultState() const;
    const AnimatorState* state(std::string_view name) const;

    void setParameters(std::vector<AnimatorParameter> parameters) { m_Parameters = std::move(parameters); }
    void setStates(std::vector<AnimatorState> states) { m_States = std::move(states); }
    void setAnyState(std::vector<AnimatorTransition> transitions) { m_AnyState = std::move(transitions); }
    void setDefaultState(std::string name) { m_DefaultState = std::move(name); }

    static void describe(Type<AnimatorController>& type);

  private:
    std::vector<AnimatorParameter> m_Parameters;
    std::vector<AnimatorState> m_States;
    std::vector<AnimatorTransition> m_AnyState;
    std::string m_DefaultState;
};

}  // namespace Braxo
