/*
 * Lists the fields of a controller asset and its parts for the type descriptions, and finds states
 * by name. Each describe function pairs a field's name with the member that holds it, so these
 * names have to match the ones used in controller data, as in the header's sample. The lookups
 * hand out pointers into the controller's own state list.
 */
#include "engine/animation/controller.h"

namespace Braxo {

void AnimatorParameter::describe(Type<AnimatorParameter>& type) {
    type.field("name", &AnimatorParameter::name);
    type.field("type", &AnimatorParameter::type);
    type.field("value", &AnimatorParameter::value);
}

void AnimatorCondition::describe(Type<AnimatorCondition>& type) {
    type.field("parameter", &AnimatorCondition::parameter);
    type.field("mode", &AnimatorCondition::mode);
    type.field("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::describe(Type<AnimatorTransition>& type) {
    type.field("to", &AnimatorTransition::to);
    type.field("conditions", &AnimatorTransition::conditions);
    type.field("hasExitTime", &AnimatorTransition::hasExitTime);
    type.field("exitTime", &AnimatorTransition::exitTime);
    type.field("duration", &AnimatorTransition::duration);
}

void ParameterPose::describe(Type<ParameterPose>& type) {
    type.field("parameter", &ParameterPose::parameter);
    type.field("clip", &ParameterPose::clip);
}

void AnimatorState::describe(Type<AnimatorState>& type) {
    type.field("name", &AnimatorState::name);
    type.field("clip", &AnimatorState::clip);
    type.field("speed", &AnimatorState::speed);
    type.field("transitions", &AnimatorState::transitions);
    type.field("poses", &AnimatorState::poses);
}

void AnimatorController::describe(Type<AnimatorController>& type) {
    type.field("parameters", &AnimatorController::m_Parameters);
    type.field("states", &AnimatorController::m_States);
    type.field("anyState", &AnimatorController::m_AnyState);
    type.field("defaultState", &AnimatorController::m_DefaultState);
}

// A default name that matches no state falls back to the first one, so null comes back only when
// there are no states.
const AnimatorState* AnimatorController::defaultState() const {
    if (auto* s = state(m_DefaultState)) return s;
    return m_States.empty() ? nullptr : &m_States.front();
}

// Searches in list order, so of two states with one name the earlier is found. The pointer must
// not be kept across setStates.
const AnimatorState* AnimatorController::state(std::string_view name) const {
    for (auto& s : m_States)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace Braxo
