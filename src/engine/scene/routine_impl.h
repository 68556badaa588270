// The coroutine machinery behind Routine; included by routine.h only.
#pragma once

#include <cstdint>
#include <exception>
#include <vector>

namespace Braxo {

class Object;

namespace detail {

// One started routine: a stack of coroutine frames, the innermost on top. An inline `co_await child()`
// pushes the child; when the child ends its parent resumes in the same step.
struct RoutineTask {
    std::weak_ptr<Object> host;  // the component that owns it
    std::vector<std::coroutine_handle<RoutinePromise>> frames;
    Wait wait;
    double waited = 0;       // seconds counted toward a timed wait
    double waitStart = 0;    // the real clock when a real-time wait began
    uint64_t waitFrame = 0;  // the frame in which the wait began; it is first tested in the next one
    uint64_t waitStamp = 0;  // order of the wait among all waits begun, for the passes at fixed steps
                             // and at the end of a frame
    bool hasWait = false;
    bool running = false;  // inside its own step
    bool stopped = false;
    bool finished = false;
    bool kept = false;   // a stop leaves its frames, so that it can go on later
    uint64_t order = 0;  // start order

    ~RoutineTask();
    // Runs until the innermost frame waits or the routine ends. Returns false once it has ended.
    bool step();
    void stop();
};

// The task whose step is running on this thread (the frames read it to register their waits).
RoutineTask*& currentTask();

struct RoutinePromise {
    RoutineTask* task = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

}  // namespace detail

struct Routine::InlineAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.valid(); }
    void await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() const noexcept {}
};

inline Routine::InlineAwaiter Routine::operator co_await() && {
    return InlineAwaiter{std::move(*this)};
}

struct RoutineHandle::Awaiter {
    Wait wait;
    bool await_ready() const { return wait.await_ready(); }
    void await_suspend(std::coroutine_handle<> h) noexcept { wait.await_suspend(h); }
    void await_resume() const noexcept {}
};

inline RoutineHandle::Awaiter RoutineHandle::operator co_await() const {
    Wait w;
    w.kind = Wait::Kind::Routine;
    w.other = m_Task;
    return Awaiter{std::move(w)};
}

}  // namespace Braxo
