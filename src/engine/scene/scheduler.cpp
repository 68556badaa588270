// Starting, stepping and stopping routines, and the passes that test their waits.
#include <algorithm>

#include "engine/scene/core.h"

namespace Braxo {

namespace detail {

namespace {

// Whether a routine's wait is over in the routine pass of this frame. Waits are first tested in the
// frame after they began; timed ones count this frame's time.
bool waitOver(RoutineTask& task, const Time& time) {
    if (task.waitFrame == time.frameCount()) return false;
    const Wait& w = task.wait;
    switch (w.kind) {
        case Wait::Kind::NextFrame:
            return true;
        case Wait::Kind::ScaledSeconds:
            task.waited += time.deltaTime();
            return task.waited >= w.seconds;
        case Wait::Kind::UnscaledSeconds:
            task.waited += time.unscaledDeltaTime();
            return task.waited >= w.seconds;
        case Wait::Kind::RealSeconds:
            return time.realtimeSinceStartup() - task.waitStart >= w.seconds;
        case Wait::Kind::Until:
            return w.predicate();
        case Wait::Kind::Routine:
            return !RoutineHandle(w.other).running();
        case Wait::Kind::EndOfFrame:
        case Wait::Kind::FixedStep:
            return false;
    }
    return false;
}

// Steps a task whose wait is over, keeping its component (`host`, held by the caller) alive; a task
// whose component is gone ends. Only components start routines, so the host is one.
void resume(const std::shared_ptr<RoutineTask>& task, const std::shared_ptr<Object>& host) {
    auto* component = static_cast<Component*>(host.get());
    if (!component || component->isDestroyed()) {
        task->stop();
        return;
    }
    callHeldHook(host, *component, "routine", [&] { task->step(); });
}

}  // namespace

void stopRoutinesOf(Component& component) {
    auto routines = std::move(SceneAccess::routines(component));
    SceneAccess::routines(component).clear();
    for (auto& weak : routines)
        if (auto task = weak.lock()) task->stop();
}

namespace {
// The routines in start order as a pass begins. Routines started during the pass have run their
// first step already; one that is started again takes a new place, so its old one is passed over.
std::vector<std::pair<std::shared_ptr<RoutineTask>, uint64_t>> startOrder() {
    std::vector<std::pair<std::shared_ptr<RoutineTask>, uint64_t>> out;
    auto& routines = SceneAccess::core().routines;
    out.reserve(routines.size());
    for (auto& task : routines) out.emplace_back(task, task->order);
    return out;
}
}  // namespace

void runRoutines() {
    const Time& time = Engine::current().time();
    for (auto& [task, order] : startOrder()) {
        if (task->order != order || task->finished || task->stopped || !task->hasWait) continue;
        bool over = false, failed = true;
        std::shared_ptr<Object> host = task->host.lock();
        guarded("routine", host.get(), [&] {
            over = waitOver(*task, time);
            failed = false;
        });
        if (failed)
            task->stop();  // a condition that throws ends its routine
        else if (over)
            resume(task, host);
    }
}

void runWaitsOf(Wait::Kind kind) {
    // Most frames no routine waits for these points; the start order is then not copied.
    const auto& routines = SceneAccess::core().routines;
    if (std::none_of(routines.begin(), routines.end(), [&](const std::shared_ptr<RoutineTask>& task) {
            return task->hasWait && task->wait.kind == kind;
        }))
        return;
    uint64_t begunBefore = SceneAccess::core().lastWaitStamp;
    for (auto& [task, order] : startOrder()) {
        if (task->order != order || task->finished || task->stopped || !task->hasWait ||
            task->wait.kind != kind)
            continue;
        if (task->waitStamp > begunBefore) continue;
        resume(task, task->host.lock());
    }
}

void startReturnedRoutine(Object* host, Routine&& routine) {
    if (auto* component = dynamic_cast<Component*>(host)) {
        (void)component->startRoutine(std::move(routine));
        return;
    }
    logError("a routine can only run on a component");
}

}  // namespace detail

namespace {
bool refuseStart(const Component& c) {
    if (c.isActiveAndEnabled()) return false;
    std::string where = c.object() ? " on '" + c.object()->name() + "'" : std::string();
    logWarning("a routine of " + c.type().name() + where +
               " was not started: the component is not active and enabled");
    return true;
}

// Puts a task in the start order under this component and runs its first step inside the call.
RoutineHandle launch(Component& host, const std::shared_ptr<detail::RoutineTask>& task,
                     std::vector<std::weak_ptr<detail::RoutineTask>>& owned) {
    auto& core = SceneAccess::core();
    task->host = host.weak_from_this();
    task->order = ++core.lastRoutine;
    task->stopped = false;
    core.routines.push_back(task);
    std::erase_if(owned, [](const std::weak_ptr<detail::RoutineTask>& w) { return w.expired(); });
    owned.push_back(task);
    detail::callHook(host, "routine", [&] { task->step(); });
    return RoutineHandle(task);
}

}  // namespace

RoutineHandle Component::startRoutine(Routine routine) {
    if (!routine.valid() || refuseStart(*this)) return {};
    auto task = std::make_shared<detail::RoutineTask>();
    Routine::Handle frame = routine.release();
    frame.promise().task = task.get();
    task->frames.push_back(frame);
    return launch(*this, task, m_Routines);
}

RoutineHandle Component::startRoutine(const KeptRoutine& routine) {
    const auto& task = routine.task();
    if (!task || task->finished || refuseStart(*this)) return {};
    if (!task->stopped || task->running) return RoutineHandle(task);  // already going
    // A stopped run may still sit in the start order until the lists are tidied; it leaves it.
    std::erase(SceneAccess::core().routines, task);
    return launch(*this, task, m_Routines);
}

void Component::stopRoutine(const RoutineHandle& routine) const {
    auto task = routine.task().lock();
    if (task && task->host.lock().get() == this) task->stop();
}

void Component::stopAllRoutines() {
    detail::stopRoutinesOf(*this);
}

}  // namespace Braxo
