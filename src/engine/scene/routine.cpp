// The coroutine machinery: a started routine is a task holding a stack of frames; waits are noted on
// the task and tested by the scheduler.
#include "engine/scene/routine.h"

#include "engine/scene/core.h"

namespace Braxo {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_Handle) m_Handle.destroy();
        m_Handle = std::exchange(other.m_Handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_Handle) m_Handle.destroy();
}

void Routine::InlineAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    detail::RoutineTask* task = detail::currentTask();
    Handle frame = child.release();
    frame.promise().task = task;
    task->frames.push_back(frame);
}

bool RoutineHandle::running() const {
    auto task = m_Task.lock();
    return task && !task->finished && !task->stopped;
}

void RoutineHandle::stop() {
    if (auto task = m_Task.lock()) task->stop();
}

KeptRoutine::KeptRoutine(Routine routine) {
    if (!routine.valid()) return;
    m_Task = std::make_shared<detail::RoutineTask>();
    m_Task->kept = true;
    m_Task->stopped = true;  // not running until started
    Routine::Handle frame = routine.release();
    frame.promise().task = m_Task.get();
    m_Task->frames.push_back(frame);
}

bool KeptRoutine::done() const {
    return m_Task && m_Task->finished;
}

bool Wait::await_ready() const {
    switch (kind) {
        case Kind::Until:
            return predicate();
        case Kind::Routine:
            return !RoutineHandle(other).running();
        default:
            return false;
    }
}

void Wait::await_suspend(std::coroutine_handle<>) noexcept {
    detail::RoutineTask* task = detail::currentTask();
    task->wait = std::move(*this);
    task->hasWait = true;
    task->waited = 0;
    if (Engine::exists()) {
        Time& time = Engine::current().time();
        task->waitFrame = time.frameCount();
        task->waitStart = time.realtimeSinceStartup();
        task->waitStamp = ++SceneAccess::core().lastWaitStamp;
    }
}

Wait nextFrame() {
    return Wait{};
}

Wait seconds(float duration) {
    Wait w;
    w.kind = Wait::Kind::ScaledSeconds;
    w.seconds = duration;
    return w;
}

Wait unscaledSeconds(float duration) {
    Wait w;
    w.kind = Wait::Kind::UnscaledSeconds;
    w.seconds = duration;
    return w;
}

Wait realSeconds(float duration) {
    Wait w;
    w.kind = Wait::Kind::RealSeconds;
    w.seconds = duration;
    return w;
}

Wait until(std::function<bool()> condition) {
    Wait w;
    w.kind = Wait::Kind::Until;
    w.predicate = std::move(condition);
    return w;
}

Wait asLongAs(std::function<bool()> condition) {
    return until([condition = std::move(condition)] { return !condition(); });
}

Wait endOfFrame() {
    Wait w;
    w.kind = Wait::Kind::EndOfFrame;
    return w;
}

Wait nextFixedStep() {
    Wait w;
    w.kind = Wait::Kind::FixedStep;
    return w;
}

namespace detail {

RoutineTask*& currentTask() {
    static RoutineTask* task = nullptr;
    return task;
}

namespace {
void destroyFrames(std::vector<std::coroutine_handle<RoutinePromise>>& frames) {
    // Innermost first, as a call stack unwinds; the list is taken first because a frame's locals may
    // run code as they are destroyed.
    auto taken = std::move(frames);
    frames.clear();
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) it->destroy();
}
}  // namespace

RoutineTask::~RoutineTask() {
    finished = true;
    destroyFrames(frames);
}

bool RoutineTask::step() {
    if (finished) return false;
    RoutineTask* outer = currentTask();
    currentTask() = this;
    running = true;
    hasWait = false;
    std::exception_ptr error;
    while (!frames.empty()) {
        auto top = frames.back();
        top.resume();
        if (top.done()) {
            error = top.promise().error;
            frames.pop_back();
            top.destroy();
            if (error) break;
            continue;  // the awaiting frame goes on in the same step
        }
        if (frames.back() != top) continue;  // it pushed an inline child: run the child now
        break;                               // it waits
    }
    running = false;
    currentTask() = outer;
    if (frames.empty() || (stopped && !kept) || error) {
        finished = true;
        destroyFrames(frames);
    }
    if (error) std::rethrow_exception(error);
    return !finished;
}

void RoutineTask::stop() {
    stopped = true;
    // Stopped from inside its own step, it finishes that step first.
    if (running || finished || kept) return;
    finished = true;
    destroyFrames(frames);
}

}  // namespace detail

}  // namespace Braxo
