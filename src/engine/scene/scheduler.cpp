// Starting, stepping and stopping routines, and the passes that test their waits.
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

// Steps a task whose wait is over, keeping its component alive; a task whose component is gone ends.
void resume(const std::shared_ptr<RoutineTask>& task) {
    std::shared_ptr<Object> host = task->host.lock();
    auto* component = dynamic_cast<Component*>(host.get());
    if (!component || component->isDestroyed()) {
        task->stop();
        return;
    }
    callHook(*component, "routine", [&] { task->step(); });
}

}  // namespace

void stopRoutinesOf(Component& component) {
    auto routines = std::move(SceneAccess::routines(component));
    SceneAccess::routines(component).clear();
    for (auto& weak : routines)
        if (auto task = weak.lock()) task->stop();
}

void runRoutines() {
    auto& core = SceneAccess::core();
    const Time& time = Engine::current().time();
    // Routines started during the pass have run their first step already.
    size_t count = core.routines.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineTask> task = core.routines[i];
        if (task->finished || task->stopped || !task->hasWait) continue;
        bool over = false, failed = true;
        std::shared_ptr<Object> host = task->host.lock();
        guarded("routine", host.get(), [&] {
            over = waitOver(*task, time);
            failed = false;
        });
        if (failed)
            task->stop();  // a condition that throws ends its routine
        else if (over)
            resume(task);
    }
}

void runWaitsOf(Wait::Kind kind) {
    auto& core = SceneAccess::core();
    uint64_t begunBefore = core.lastWaitStamp;
    size_t count = core.routines.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineTask> task = core.routines[i];
        if (task->finished || task->stopped || !task->hasWait || task->wait.kind != kind) continue;
        if (task->waitStamp > begunBefore) continue;
        resume(task);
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

RoutineHandle Component::startRoutine(Routine routine) {
    if (!routine.valid()) return {};
    if (!isActiveAndEnabled()) {
        std::string where = object() ? " on '" + object()->name() + "'" : std::string();
        logWarning("a routine of " + type().name() + where +
                   " was not started: the component is not active and enabled");
        return {};
    }
    auto& core = SceneAccess::core();
    auto task = std::make_shared<detail::RoutineTask>();
    task->host = weak_from_this();
    task->order = ++core.lastRoutine;
    Routine::Handle frame = routine.release();
    frame.promise().task = task.get();
    task->frames.push_back(frame);
    core.routines.push_back(task);
    std::erase_if(m_Routines, [](const std::weak_ptr<detail::RoutineTask>& w) { return w.expired(); });
    m_Routines.push_back(task);
    detail::callHook(*this, "routine", [&] { task->step(); });
    return RoutineHandle(task);
}

void Component::stopRoutine(const RoutineHandle& routine) const {
    auto task = routine.task().lock();
    if (task && task->host.lock().get() == this) task->stop();
}

void Component::stopAllRoutines() {
    detail::stopRoutinesOf(*this);
}

}  // namespace Braxo
