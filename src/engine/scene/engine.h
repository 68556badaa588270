// The engine loop: one frame is always 1/60 s of game time, whatever the monitor does.
//
// One frame:
//   1. input, UI events, deferred messages, finished transfers    (FrameStage::Input, Transfers)
//   2. fixed updates, physics step and contacts                   (FrameStage::Physics)
//   3. pending starts; updates; pending starts
//   4. repeated calls, then routines, in the order they were set or started
//   5. animation and its events (FrameStage::Animation); late updates; particles (FrameStage::Particles)
//   6. deferred destruction; UI layout (FrameStage::Layout); culling (FrameStage::Culling);
//      drawing (FrameStage::Draw); end-of-frame waits
// At time scale 0 frames go on with a frame time of 0. Systems outside the scene core (physics,
// animation, particles, UI, drawing) plug into their stage with addSystem.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/scene.h"

namespace Braxo {

class Random;
namespace detail {
struct EngineCore;
}

enum class FrameStage { Input, Transfers, Physics, Animation, Particles, Layout, Culling, Draw, Count };

// A source of real time, injected so that tests and the stepped driver control it.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double seconds() const = 0;  // monotonic, since an arbitrary start
};

class Time {
  public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    float deltaTime() const { return m_DeltaTime; }  // scaled; 0 at time scale 0
    float unscaledDeltaTime() const { return kFrameSeconds; }
    float fixedDeltaTime() const { return kFrameSeconds; }
    double time() const { return m_Time; }  // scaled time since start
    double unscaledTime() const { return m_UnscaledTime; }
    double realtimeSinceStartup() const;  // from the injected clock
    double timeSinceSceneLoad() const { return m_Time - m_SceneLoadTime; }
    float timeScale() const { return m_TimeScale; }
    void setTimeScale(float scale);
    uint64_t frameCount() const { return m_FrameCount; }

  private:
    friend class Engine;
    float m_DeltaTime = 0;
    double m_Time = 0;
    double m_UnscaledTime = 0;
    double m_SceneLoadTime = 0;
    float m_TimeScale = 1;
    uint64_t m_FrameCount = 0;
    const Clock* m_Clock = nullptr;
    double m_ClockStart = 0;
};

class Engine {
  public:
    // One engine a process; tests make their own, which becomes current while it lives.
    explicit Engine(std::unique_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();  // throws when there is none
    static bool exists();

    Time& time() { return m_Time; }
    SceneManager& scenes() { return *m_Scenes; }
    Random& random();

    // Runs one whole frame.
    void step();
    // Runs `frames` frames.
    void run(uint64_t frames) {
        for (uint64_t i = 0; i < frames; ++i) step();
    }

    using System = std::function<void()>;
    // Registers a system's work for a stage; lower `order` runs first within the stage.
    int addSystem(FrameStage stage, System system, int order = 0);
    void removeSystem(int id);

    // Runs `call` at the start of the next frame (deferred messages). Exceptions are logged.
    void post(std::function<void()> call);

    // Application notices, as the platform reports them; they reach every component.
    void notifyPause(bool paused);
    void notifyFocus(bool focused);
    // Sends the quit notice to every component, then ends the loop after this frame.
    void quit();
    bool quitRequested() const { return m_QuitRequested; }

    // Whether drawing happens this frame (a headless driver may skip it); culling runs regardless.
    bool drawing() const { return m_Drawing; }
    void setDrawing(bool drawing) { m_Drawing = drawing; }

  private:
    friend struct SceneAccess;
    std::unique_ptr<detail::EngineCore> m_Core;
    std::unique_ptr<SceneManager> m_Scenes;
    std::unique_ptr<Clock> m_Clock;
    std::unique_ptr<Random> m_Random;
    Time m_Time;
    Engine* m_Previous = nullptr;  // the engine that was current before this one
    bool m_QuitRequested = false;
    bool m_Drawing = true;
};

// Shorthands for the current engine's clock.
inline Time& gameTime() {
    return Engine::current().time();
}

}  // namespace Braxo
