/*
 * Keeps a controller's parameter values, a current state with its clock, and a second state while
 * a cross-fade runs. Each step goes through advance(), which binds the controller, enters a first
 * state if none is playing, moves the clocks, gathers clip events, then finishes a fade or looks
 * for a transition, and last writes the pose. States are held as indexes into the controller's
 * list, so bound() drops them, with the values and clip bindings, when the controller's id
 * changes. Events are only queued here, for the caller of advance() to handle.
 */
#include "engine/animation/animator.h"

#include <cmath>
#include <utility>

#include "engine/animation/pose.h"
#include "engine/animation/system.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"

namespace Braxo {

namespace {
// Gives the name getters something to return by reference when there is no state.
const std::string kNoName;
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::describe(Type<Animator>& type) {
    type.field("controller", &Animator::m_Controller);
    type.field("speed", &Animator::m_Speed);
    type.field("updateMode", &Animator::m_UpdateMode);
}

void Animator::setController(Ref<AnimatorController> controller) {
    m_Controller = std::move(controller);
    bound();
}

// The controller, with the parameter values and states made for it; a new controller starts over.
std::shared_ptr<AnimatorController> Animator::bound() {
    auto controller = m_Controller.lock();
    uint32_t id = controller ? controller->instanceId() : 0;
    if (id == m_BoundId) return controller;
    m_BoundId = id;
    m_Values.clear();
    m_Current = m_Next = {};
    m_Bindings.clear();
    if (!controller) return controller;
    for (auto& p : controller->parameters()) {
        // The first parameter of a name wins. The const find() is used because it scans without
        // coming back into bound().
        if (std::as_const(*this).find(p.name)) continue;
        ParameterValue v;
        v.type = p.type;
        v.number = p.value;
        v.integer = toInt(p.value);
        // All three forms are filled from the one declared number, and the type decides which of
        // them the getters and conditions read. A Bool declared as 1 starts true.
        v.flag = p.value != 0;
        m_Values.emplace_back(p.name, v);
    }
    return controller;
}

// The pointer leads into m_Values, so it holds only until the next change of controller.
Animator::ParameterValue* Animator::find(std::string_view name) {
    bound();
    return const_cast<ParameterValue*>(std::as_const(*this).find(name));
}

// Only scans: it does not bind, so the const getters see the values of the controller bound last.
const Animator::ParameterValue* Animator::find(std::string_view name) const {
    for (auto& [key, value] : m_Values)
        if (key == name) return &value;
    return nullptr;
}

void Animator::setTrigger(std::string_view name) {
    setBool(name, true);
}

void Animator::resetTrigger(std::string_view name) {
    setBool(name, false);
}

void Animator::setBool(std::string_view name, bool value) {
    // A wrong type is ignored just like an unknown name. The other setters do the same, so a Float
    // is never changed through setInteger().
    if (auto* v = find(name); v && (v->type == ParameterType::Bool || v->type == ParameterType::Trigger))
        v->flag = value;
}

bool Animator::getBool(std::string_view name) const {
    auto* v = find(name);
    return v && v->flag && (v->type == ParameterType::Bool || v->type == ParameterType::Trigger);
}

void Animator::setFloat(std::string_view name, float value) {
    if (auto* v = find(name); v && v->type == ParameterType::Float) v->number = value;
}

float Animator::getFloat(std::string_view name) const {
    auto* v = find(name);
    return v && v->type == ParameterType::Float ? v->number : 0.0f;
}

void Animator::setInteger(std::string_view name, int value) {
    if (auto* v = find(name); v && v->type == ParameterType::Int) v->integer = value;
}

int Animator::getInteger(std::string_view name) const {
    auto* v = find(name);
    return v && v->type == ParameterType::Int ? v->integer : 0;
}

bool Animator::hasParameter(std::string_view name) const {
    if (auto* c = m_Controller.get())
        for (auto& p : c->parameters())
            if (p.name == name) return true;
    return false;
}

const std::vector<AnimatorParameter>& Animator::parameters() const {
    static const std::vector<AnimatorParameter> none;
    auto* c = m_Controller.get();
    return c ? c->parameters() : none;
}

// The index is checked against the controller as it is now, and null covers no controller, an idle
// slot (-1) and an index past the end. Callers rely on that instead of checking the slot
// themselves.
const AnimatorState* Animator::stateOf(const Playing& slot) const {
    auto* c = m_Controller.get();
    if (!c || slot.state < 0 || static_cast<size_t>(slot.state) >= c->states().size()) return nullptr;
    return &c->states()[static_cast<size_t>(slot.state)];
}

// Used as a divisor by normalizedTime() and exitReached(), so it must not be zero: a state without
// a clip counts as one second long, and a clip has at least one frame.
double Animator::lengthOf(const AnimatorState* state) const {
    auto clip = state ? state->clip.get() : nullptr;
    if (!clip) return 1.0;
    // A clip that is a single pose has played through after one frame.
    return std::max(static_cast<double>(clip->length()), static_cast<double>(Time::kFrameSeconds));
}

float Animator::sampleTime(const Playing& slot) const {
    const AnimatorState* state = stateOf(slot);
    auto clip = state ? state->clip.get() : nullptr;
    if (!clip) return 0;
    double length = clip->length();
    if (length <= 0) return 0;
    if (clip->loop()) {
        // The slot's clock is not wrapped, only the time sampled. With a length of 1, a clock at
        // 2.5 samples 0.5. fmod keeps the sign, so a clock run backward to -0.25 gives -0.25 and
        // is moved up to 0.75.
        double t = std::fmod(slot.time, length);
        return static_cast<float>(t < 0 ? t + length : t);
    }
    return static_cast<float>(std::clamp(slot.time, 0.0, length));
}

// Marks the slot fresh, so that collect() includes events lying exactly at the starting time, and
// drops the bindings of the state's clips, which pose() makes again when it next needs them.
void Animator::enter(Playing& slot, int state, double time) {
    slot = {state, time, true};
    // The parts under the object may have changed since the clip last played.
    if (auto* s = stateOf(slot)) {
        auto forget = [&](const Ref<AnimationClip>& ref) {
            if (auto* clip = ref.get())
                std::erase_if(m_Bindings, [&](auto& b) { return b.first == clip->instanceId(); });
        };
        forget(s->clip);
        for (auto& p : s->poses) forget(p.clip);
    }
}

// While disabled or without a controller the request is only stored, a later one replacing it, and
// advance() uses it when it has no current state.
void Animator::play(std::string_view state, float normalizedTime) {
    auto controller = bound();
    if (!m_Running || !controller) {
        m_PendingPlay = std::string(state);
        m_PendingTime = normalizedTime;
        return;
    }
    const auto& states = controller->states();
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name != state) continue;
        // Turns passes into seconds: 0.5 in a clip of 1.2 seconds starts at 0.6. Clearing m_Next
        // afterwards ends any fade, which would otherwise replace this state when it finished.
        enter(m_Current, static_cast<int>(i), normalizedTime * lengthOf(&states[i]));
        m_Next = {};
        return;
    }
}

const std::string& Animator::currentStateName() const {
    if (auto* s = stateOf(m_Current)) return s->name;
    // Not yet started: the state it is about to enter.
    if (auto* c = m_Controller.get()) {
        // Follows the order advance() uses: the requested state if the controller has it,
        // otherwise the default.
        if (!m_PendingPlay.empty())
            if (auto* s = c->state(m_PendingPlay)) return s->name;
        if (auto* s = c->defaultState()) return s->name;
    }
    return kNoName;
}

float Animator::normalizedTime() const {
    const AnimatorState* state = stateOf(m_Current);
    if (!state) return 0;
    return static_cast<float>(m_Current.time / lengthOf(state));
}

AnimatorStateInfo Animator::currentStateInfo() const {
    AnimatorStateInfo info;
    info.speedMultiplier = m_Speed;
    const AnimatorState* state = stateOf(m_Current);
    if (!state) return info;
    info.length = static_cast<float>(lengthOf(state));
    auto clip = state->clip.get();
    info.loop = !clip || clip->loop();  // a state without a clip loops its one second
    info.normalizedTime = normalizedTime();
    info.shortNameHash = stringToHash(state->name);
    info.speed = state->speed;
    return info;
}

// The bytes are taken as unsigned so that those above 127 are not sign-extended, and the product
// wraps at 32 bits. Many results are negative as an int: "a" gives 0xE40C292C.
int Animator::stringToHash(std::string_view name) {
    if (name.empty()) return 0;
    uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

Ref<AnimationClip> Animator::currentClip() const {
    const AnimatorState* state = stateOf(m_Current);
    return state ? state->clip : Ref<AnimationClip>();
}

const std::string& Animator::nextStateName() const {
    auto* s = stateOf(m_Next);
    return s ? s->name : kNoName;
}

// Forgets the states but not the parameter values or a stored play() request, so the next
// advance() chooses the first state anew.
void Animator::onEnable() {
    m_Running = true;
    m_Current = m_Next = {};
    if (auto* system = detail::animationSystem()) detail::addAnimated(*system, *this);
}

void Animator::onDisable() {
    m_Running = false;
    if (auto* system = detail::animationSystem(false)) detail::removeAnimated(*system, *this);
}

// All conditions must hold, so a transition without any always passes. An unknown parameter, or a
// mode that does not suit the parameter's type, such as Equals on a Float, fails the whole
// transition.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (auto& c : t.conditions) {
        const ParameterValue* v = find(c.parameter);
        if (!v) return false;
        bool ok = false;
        switch (v->type) {
            case ParameterType::Bool:
            case ParameterType::Trigger:
                ok = c.mode == ConditionMode::If ? v->flag : c.mode == ConditionMode::IfNot && !v->flag;
                break;
            case ParameterType::Float:
                ok = c.mode == ConditionMode::Greater ? v->number > c.threshold
                     : c.mode == ConditionMode::Less  ? v->number < c.threshold
                                                      : false;
                break;
            case ParameterType::Int: {
                // Compared as floats, which are exact for whole numbers up to 16777216; beyond
                // that, neighbouring integers can compare equal.
                float n = static_cast<float>(v->integer);
                switch (c.mode) {
                    case ConditionMode::Greater:
                        ok = n > c.threshold;
                        break;
                    case ConditionMode::Less:
                        ok = n < c.threshold;
                        break;
                    case ConditionMode::Equals:
                        ok = n == c.threshold;
                        break;
                    case ConditionMode::NotEqual:
                        ok = n != c.threshold;
                        break;
                    default:
                        break;
                }
                break;
            }
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::testsSetTrigger(const AnimatorTransition& t) const {
    for (auto& c : t.conditions)
        if (auto* v = find(c.parameter); v && v->type == ParameterType::Trigger && v->flag) return true;
    return false;
}

// Tells whether the step from `before` to `after`, in seconds, allows leaving the current state.
// Both times are turned into passes first, since exit times are counted in passes.
bool Animator::exitReached(const AnimatorTransition& t, double before, double after, bool fresh) const {
    if (!t.hasExitTime) return true;
    const AnimatorState* state = stateOf(m_Current);
    double length = lengthOf(state);
    double from = before / length, to = after / length, exit = t.exitTime;
    auto clip = state ? state->clip.get() : nullptr;
    bool looping = !clip || clip->loop();
    // Here the exit point stays reached once passed, so conditions that come true later can still
    // use it. An exit time of 1 or more in a looping state counts passes since the state began.
    if (!looping || exit >= 1) return to >= exit;
    // On every pass of a looping state.
    if (fresh && from == exit) return true;
    // True only in the step that passes the point. With exit 0.25, going from 0.9 to 1.3 passes:
    // the floors of 0.65 and 1.05 are 0 and 1. Going on from 1.3 to 1.5 does not, as both floors
    // are 1.
    return to >= exit && std::floor(to - exit) != std::floor(from - exit);
}

// Any-state transitions come before the state's own, and in each list the first that fits wins.
// The result points into the controller.
const AnimatorTransition* Animator::chooseTransition(double before, double after, bool fresh) const {
    auto* controller = m_Controller.get();
    const AnimatorState* current = stateOf(m_Current);
    if (!controller || !current) return nullptr;
    for (auto& t : controller->anyState()) {
        // Going back into the state already playing needs a set trigger, which take() then clears.
        // A Bool that stays true would otherwise restart the state again and again.
        if (t.to == current->name && !testsSetTrigger(t)) continue;
        if (conditionsHold(t) && exitReached(t, before, after, fresh)) return &t;
    }
    for (auto& t : current->transitions)
        if (conditionsHold(t) && exitReached(t, before, after, fresh)) return &t;
    return nullptr;
}

void Animator::take(const AnimatorTransition& t, std::vector<Event>& events) {
    auto* controller = m_Controller.get();
    if (!controller) return;
    // Every trigger the transition names is cleared, and before the target is looked up, so they
    // are used up even if no state has that name.
    for (auto& c : t.conditions)
        if (auto* v = find(c.parameter); v && v->type == ParameterType::Trigger) v->flag = false;
    const auto& states = controller->states();
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name != t.to) continue;
        // With a duration the target waits in m_Next beside the state being left; without one it
        // replaces the current state at once. So m_FadeDuration is above 0 whenever m_Next is
        // filled.
        Playing& slot = t.duration > 0 ? m_Next : m_Current;
        enter(slot, static_cast<int>(i), 0);
        m_FadeDuration = t.duration;
        m_FadeElapsed = 0;
        if (t.duration <= 0) m_Next = {};
        // Queues events at time 0 in the frame of the change and clears the fresh mark, so the
        // next step does not queue them again.
        collect(slot, 0, events);
        return;
    }
}

void Animator::collect(Playing& slot, double before, std::vector<Event>& events) {
    const AnimatorState* state = stateOf(slot);
    auto clip = state ? state->clip.lock() : nullptr;
    // Cleared even when there is no clip, since the mark covers one step only.
    bool includeStart = std::exchange(slot.fresh, false);
    if (!clip) return;
    std::vector<ClipEvent> met;
    detail::collectEvents(*clip, before, slot.time, includeStart, met);
    // The queued event holds a shared pointer to its clip, which keeps the clip alive until the
    // event is dropped.
    for (auto& e : met) events.push_back({object(), clip, std::move(e)});
}

// Applies the state's clip by its clock, then the state's extra poses, whose clips take their time
// from a parameter instead: a Float at 0.4 samples its clip at 0.4 seconds.
void Animator::pose(const Playing& slot, float weight) {
    const AnimatorState* state = stateOf(slot);
    if (!state) return;
    auto apply = [&](const Ref<AnimationClip>& ref, auto&& timeOf) {
        auto clip = ref.lock();
        if (!clip) return;
        const uint32_t id = clip->instanceId();
        detail::ClipBinding* binding = nullptr;
        for (auto& [key, made] : m_Bindings)
            if (key == id) binding = made.get();
        // Made on first use and kept until enter() forgets it, so the work is not repeated each
        // frame.
        if (!binding)
            binding = m_Bindings.emplace_back(id, std::make_unique<detail::ClipBinding>(*clip, gameObject()))
                          .second.get();
        binding->apply(*clip, timeOf(), weight);
    };
    apply(state->clip, [&] { return sampleTime(slot); });
    for (auto& p : state->poses) {
        apply(p.clip, [&] {
            const ParameterValue* v = find(p.parameter);
            if (!v) return 0.0f;
            return v->type == ParameterType::Int ? static_cast<float>(v->integer) : v->number;
        });
    }
}

void Animator::advance(float seconds, std::vector<Event>& events) {
    // The local pointer keeps the controller alive for the whole step, as the transitions and
    // states used below point into it.
    auto controller = bound();
    if (!controller) return;
    if (m_Current.state < 0) {
        // Emptied as it is read, so a request is tried once; if its name is unknown, the default
        // state is entered.
        std::string pending = std::exchange(m_PendingPlay, {});
        if (!pending.empty()) play(pending, m_PendingTime);
        if (m_Current.state < 0) {
            const AnimatorState* first = controller->defaultState();
            if (!first) return;
            // The index comes from pointer distance, which needs defaultState() to point into the
            // vector states() returns.
            enter(m_Current, static_cast<int>(first - controller->states().data()), 0);
        }
    }
    double step = static_cast<double>(seconds) * m_Speed;
    double before = m_Current.time;
    // Read before collect(), which clears the mark that chooseTransition() still needs.
    bool fresh = m_Current.fresh;
    if (auto* s = stateOf(m_Current)) m_Current.time += step * s->speed;
    collect(m_Current, before, events);
    if (inTransition()) {
        double nextBefore = m_Next.time;
        if (auto* s = stateOf(m_Next)) m_Next.time += step * s->speed;
        collect(m_Next, nextBefore, events);
        // The fade follows the animator's speed but not the state's, and moves forward even when
        // playing backward. A step of 0.1 seconds at speed 2 in a state of speed 0.5 moves the
        // state by 0.1 and the fade by 0.2.
        m_FadeElapsed += static_cast<float>(std::fabs(step));
        if (m_FadeElapsed >= m_FadeDuration) {
            // The new state keeps the clock it ran up during the fade, so it does not jump back.
            m_Current = m_Next;
            m_Next = {};
        }
    } else if (const AnimatorTransition* t = chooseTransition(before, m_Current.time, fresh)) {
        take(*t, events);
    }
    pose(m_Current, 1);
    // The current state is written at full weight first, and the next one over it with a weight
    // going from 0 to 1. Swapping the two would undo the blend.
    if (inTransition()) pose(m_Next, clamp01(m_FadeElapsed / m_FadeDuration));
}

}  // namespace Braxo
