// The frame loop: the six phases in order, the clocks, the systems of other engine parts, and the
// application's notices.
#include "engine/scene/engine.h"

#include <chrono>

#include "engine/base/random.h"
#include "engine/scene/core.h"

namespace Braxo {

namespace {

Engine* g_Current = nullptr;

class SteadyClock final : public Clock {
  public:
    double seconds() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

void runStage(detail::EngineCore& core, FrameStage stage) {
    std::vector<std::shared_ptr<Engine::System>> due;
    for (auto& s : core.systems)
        if (s.stage == stage) due.push_back(s.run);
    for (auto& run : due) detail::guarded("system", nullptr, [&] { (*run)(); });
}

void runPosted(detail::EngineCore& core) {
    std::vector<std::function<void()>> calls = std::move(core.posted);
    core.posted.clear();
    for (auto& call : calls) detail::guarded("deferred message", nullptr, call);
}

// Every component whose object is live, for the application's notices.
template <class F>
void notifyAll(std::string_view hook, F&& call) {
    std::vector<std::shared_ptr<Component>> all;
    for (Scene* scene : detail::liveScenes())
        for (auto& root : SceneAccess::roots(*scene))
            for (auto& c : root->getComponentsInChildren(typeOf<Component>(), false))
                if (auto p = c.lock()) all.push_back(std::static_pointer_cast<Component>(p));
    for (auto& c : all)
        if (!c->isDestroyed()) detail::callHook(*c, hook, [&] { call(*c); });
}

}  // namespace

double Time::realtimeSinceStartup() const {
    return m_Clock ? m_Clock->seconds() - m_ClockStart : 0;
}

void Time::setTimeScale(float scale) {
    m_TimeScale = scale > 0 ? scale : 0;  // NaN and negative scales stop time
}

Engine::Engine(std::unique_ptr<Clock> clock)
    : m_Core(std::make_unique<detail::EngineCore>()),
      m_Scenes(std::make_unique<SceneManager>()),
      m_Clock(clock ? std::move(clock) : std::make_unique<SteadyClock>()),
      m_Random(std::make_unique<Random>()) {
    m_Previous = g_Current;
    g_Current = this;
    m_Time.m_Clock = m_Clock.get();
    m_Time.m_ClockStart = m_Clock->seconds();
    auto first = std::make_unique<Scene>("");
    SceneAccess::loaded(*first) = true;
    SceneAccess::activeScene(*m_Scenes) = first.get();
    SceneAccess::allScenes(*m_Scenes).push_back(std::move(first));
    SceneAccess::keptSlot(*m_Scenes) = std::make_unique<Scene>("kept");
    SceneAccess::loaded(*SceneAccess::keptSlot(*m_Scenes)) = true;
}

Engine::~Engine() {
    // Everything still alive is destroyed with its hooks, while the engine is still current.
    Engine* outer = g_Current;
    g_Current = this;
    for (auto& scene : SceneAccess::allScenes(*m_Scenes)) {
        std::vector<std::shared_ptr<GameObject>> roots = SceneAccess::roots(*scene);
        for (auto& root : roots) detail::destroyNow(*root);
    }
    Scene& kept = *SceneAccess::keptSlot(*m_Scenes);
    std::vector<std::shared_ptr<GameObject>> roots = SceneAccess::roots(kept);
    for (auto& root : roots) detail::destroyNow(*root);
    m_Core->routines.clear();
    m_Scenes.reset();
    m_Core.reset();
    g_Current = outer == this ? m_Previous : outer;
}

Engine& Engine::current() {
    if (!g_Current) throw std::logic_error("there is no engine");
    return *g_Current;
}

bool Engine::exists() {
    return g_Current != nullptr;
}

Random& Engine::random() {
    return *m_Random;
}

void Engine::step() {
    detail::EngineCore& core = *m_Core;
    m_Scenes->applyPending();
    if (SceneAccess::takeSingleLoad(*m_Scenes)) m_Time.m_SceneLoadTime = m_Time.m_Time;

    ++m_Time.m_FrameCount;
    m_Time.m_DeltaTime = Time::kFrameSeconds * m_Time.m_TimeScale;
    m_Time.m_Time += m_Time.m_DeltaTime;
    m_Time.m_UnscaledTime += Time::kFrameSeconds;

    // 1. Input, UI events, deferred messages, finished transfers.
    runStage(core, FrameStage::Input);
    runPosted(core);
    runStage(core, FrameStage::Transfers);

    // 2. Fixed updates, routines waiting for the fixed step, physics and contacts.
    detail::runUpdates(detail::UpdatePass::Fixed);
    detail::runWaitsOf(Wait::Kind::FixedStep);
    runStage(core, FrameStage::Physics);

    // 3. Pending starts, updates, and the starts of what the updates made.
    detail::runPendingStarts();
    detail::runUpdates(detail::UpdatePass::Update);
    detail::runPendingStarts();

    // 4. Repeated calls, then routines, each in the order they were set.
    detail::runRepeats();
    detail::runRoutines();

    // 5. Animation, late updates, particles.
    runStage(core, FrameStage::Animation);
    detail::runUpdates(detail::UpdatePass::Late);
    runStage(core, FrameStage::Particles);

    // 6. Destruction, layout, culling, drawing, and the routines waiting for the end of the frame.
    detail::runDestructions();
    runStage(core, FrameStage::Layout);
    runStage(core, FrameStage::Culling);
    if (m_Drawing) runStage(core, FrameStage::Draw);
    detail::runWaitsOf(Wait::Kind::EndOfFrame);

    detail::compactLists();
}

int Engine::addSystem(FrameStage stage, System system, int order) {
    auto& systems = m_Core->systems;
    detail::SystemEntry entry{++m_Core->lastSystemId, stage, order,
                              std::make_shared<System>(std::move(system))};
    auto at = std::find_if(systems.begin(), systems.end(),
                           [&](const detail::SystemEntry& s) { return s.stage == stage && s.order > order; });
    systems.insert(at, std::move(entry));
    return m_Core->lastSystemId;
}

void Engine::removeSystem(int id) {
    std::erase_if(m_Core->systems, [&](const detail::SystemEntry& s) { return s.id == id; });
}

void Engine::post(std::function<void()> call) {
    m_Core->posted.push_back(std::move(call));
}

void Engine::notifyPause(bool paused) {
    notifyAll("onApplicationPause", [&](Component& c) { c.onApplicationPause(paused); });
}

void Engine::notifyFocus(bool focused) {
    notifyAll("onApplicationFocus", [&](Component& c) { c.onApplicationFocus(focused); });
}

void Engine::quit() {
    if (m_QuitRequested) return;
    m_QuitRequested = true;
    notifyAll("onApplicationQuit", [](Component& c) { c.onApplicationQuit(); });
}

}  // namespace Braxo
