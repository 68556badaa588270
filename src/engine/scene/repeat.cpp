// Calls that a component repeats in game time, stepped before the routines.
#include "engine/scene/core.h"

namespace Braxo {

namespace detail {

namespace {
bool gone(const RepeatEntry& entry) {
    std::shared_ptr<Object> host = entry.host.lock();
    return !host || host->isDestroyed() || !entry.call;
}
}  // namespace

void runRepeats() {
    auto& core = SceneAccess::core();
    const Time& time = Engine::current().time();
    // Calls set during the pass wait for the next frame; the list may grow meanwhile.
    const size_t count = core.repeats.size();
    for (size_t i = 0; i < count && i < core.repeats.size(); ++i) {
        RepeatEntry& entry = core.repeats[i];
        if (gone(entry) || entry.frame == time.frameCount()) continue;
        entry.waited += time.deltaTime();
        if (entry.waited < entry.due) continue;
        entry.waited = entry.period > 0 ? entry.waited - entry.due : 0;
        entry.due = std::max(entry.period, 0.0f);
        entry.frame = time.frameCount();
        std::shared_ptr<std::function<void()>> call = entry.call;  // the entry may move while it runs
        std::shared_ptr<Object> host = entry.host.lock();
        if (auto* component = dynamic_cast<Component*>(host.get()))
            callHook(*component, "repeated call", [&] { (*call)(); });
    }
    std::erase_if(core.repeats, gone);
}

}  // namespace detail

void Component::repeat(std::function<void()> call, float period, float firstAfter) {
    if (!call || isDestroyed()) return;
    auto& core = SceneAccess::core();
    auto shared = std::make_shared<std::function<void()>>(std::move(call));
    const uint64_t frame = Engine::current().time().frameCount();
    core.repeats.push_back(
        {weak_from_this(), shared, period, 0, firstAfter > 0 ? firstAfter : std::max(period, 0.0f), frame});
    if (firstAfter <= 0) detail::callHook(*this, "repeated call", [&] { (*shared)(); });
}

void Component::stopRepeats() {
    for (detail::RepeatEntry& entry : SceneAccess::core().repeats)
        if (entry.host.lock().get() == this) entry.call.reset();
}

}  // namespace Braxo
