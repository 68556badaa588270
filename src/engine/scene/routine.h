// Routines: long waits written as C++20 coroutines owned by a component.
//
//   Routine mbLantern::Burn() {
//       co_await until([this] { return isOnScreen(); });
//       co_await seconds(m_Fuse);
//       destroy(object());
//   }
//   ...
//   startRoutine(Burn());
//
// Starting a routine runs it to its first wait inside the call. Routines step once a frame, after the
// updates, in the order they were started. A routine ends when its component is destroyed or its object
// is deactivated; stopped from inside its own step, it finishes that step. An exception thrown in a step
// (an empty handle, say) is logged and ends that routine alone.
//
// Arguments go by value: a routine's frame outlives the caller's. A capturing lambda must never itself
// be a coroutine; make the routine a member function or a free function taking copies.
#pragma once

#include <utility>

#include <coroutine>
#include <functional>
#include <memory>

namespace Braxo {

class Component;
namespace detail {
struct RoutineTask;
struct RoutinePromise;
}  // namespace detail

// A routine not yet started (or being awaited inline by another). Move-only.
class [[nodiscard]] Routine {
  public:
    using promise_type = detail::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : m_Handle(handle) {}
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool valid() const { return static_cast<bool>(m_Handle); }
    Handle release() { return std::exchange(m_Handle, {}); }

    // `co_await child();` runs the child inline, on the same task: if it ends without waiting, the
    // parent goes on in the same step, costing no frame.
    struct InlineAwaiter;
    InlineAwaiter operator co_await() &&;

  private:
    Handle m_Handle;
};

// A started routine. Weak: it reads as not running once the routine ended, was stopped, or its host
// died. `co_await handle;` waits until the routine has ended (tested at once, then every frame).
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : m_Task(std::move(task)) {}

    bool running() const;
    // Stops it; harmless when it has already ended.
    void stop();
    bool operator==(const RoutineHandle& other) const { return m_Task.lock() == other.m_Task.lock(); }

    struct Awaiter;
    Awaiter operator co_await() const;

    const std::weak_ptr<detail::RoutineTask>& task() const { return m_Task; }

  private:
    std::weak_ptr<detail::RoutineTask> m_Task;
};

// A routine that its owner keeps to start again: stopping it, or hiding its object, leaves it where it
// was, and starting it again goes on from that point at once. Copies share the one routine.
class KeptRoutine {
  public:
    KeptRoutine() = default;
    explicit KeptRoutine(Routine routine);

    bool valid() const { return static_cast<bool>(m_Task); }
    // Ran to its end (or ended on an error); starting it again does nothing.
    bool done() const;

    const std::shared_ptr<detail::RoutineTask>& task() const { return m_Task; }

  private:
    std::shared_ptr<detail::RoutineTask> m_Task;
};

// What a routine can wait for. Each is an awaitable; the scheduler tests it once a frame.
struct Wait {
    enum class Kind {
        NextFrame,        // the next frame's routine step, also at time scale 0
        ScaledSeconds,    // game time; stands still at time scale 0; 0 or less lasts one frame
        UnscaledSeconds,  // game time ignoring the time scale
        RealSeconds,      // the injected real-time clock
        Until,            // until the predicate is true (tested at once, then every frame)
        EndOfFrame,       // after drawing, at the end of this frame
        FixedStep,        // the next fixed step (once a frame, before physics)
        Routine,          // until another routine has ended
    };
    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> predicate;
    std::weak_ptr<detail::RoutineTask> other;

    // A condition that already holds, or a routine that is already over, does not wait at all. A
    // condition that throws ends the routine like any other error in a step.
    bool await_ready() const;
    void await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() const noexcept {}
};

Wait nextFrame();
Wait seconds(float duration);
Wait unscaledSeconds(float duration);
Wait realSeconds(float duration);
Wait until(std::function<bool()> condition);
Wait asLongAs(std::function<bool()> condition);
Wait endOfFrame();
Wait nextFixedStep();

}  // namespace Braxo

#include "engine/scene/routine_impl.h"
