#include "engine/animation/system.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/pose.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::detail {

class AnimationSystem {
  public:
    void add(Component& c) {
        if (std::find_if(m_Members.begin(), m_Members.end(), [&](auto& m) { return m.raw == &c; }) !=
            m_Members.end())
            return;
        m_Members.push_back(
            {Ref<Component>(&c), &c, dynamic_cast<Animator*>(&c), dynamic_cast<ClipPlayer*>(&c)});
    }
    void remove(const Component& c) {
        std::erase_if(m_Members, [&](auto& m) { return m.raw == &c; });
    }

    // Every pose first, then every event, so that handlers see the whole frame's pose.
    void step() {
        Time& time = gameTime();
        // Those enabled during the step wait for the next frame. The lists are kept from frame to
        // frame, so that the copies allocate nothing.
        std::vector<Member>& members = m_Stepping;
        members.assign(m_Members.begin(), m_Members.end());
        std::vector<PendingEvent>& events = m_Events;
        events.clear();
        for (auto& m : members) {
            auto c = m.ref.lock();
            if (!c || !c->isActiveAndEnabled()) continue;
            try {
                if (Animator* animator = m.animator) {
                    float dt = animator->updateMode() == UpdateMode::Unscaled ? time.unscaledDeltaTime()
                                                                              : time.deltaTime();
                    animator->advance(dt, events);
                } else if (ClipPlayer* player = m.player) {
                    player->advance(time.deltaTime(), events);
                }
            } catch (const std::exception& e) {
                logError("animation of " + c->type().name() + " on '" + c->gameObject().name() +
                         "' failed: " + e.what());
            }
        }
        members.clear();
        for (auto& e : events)
            if (auto root = e.root.lock()) fireEvent(*root, *e.clip, e.event);
        events.clear();
    }

  private:
    struct Member {
        Ref<Component> ref;
        const Component* raw;  // identifies it while it is being disabled
        Animator* animator;    // `raw` as what it is, good while `ref` is
        ClipPlayer* player;
    };
    std::vector<Member> m_Members;  // in the order they were enabled
    std::vector<Member> m_Stepping;
    std::vector<PendingEvent> m_Events;
};

AnimationSystem* animationSystem(bool create) {
    static std::weak_ptr<AnimationSystem> current;
    if (auto system = current.lock()) return system.get();
    if (!create || !Engine::exists()) return nullptr;
    auto system = std::make_shared<AnimationSystem>();
    Engine::current().addSystem(FrameStage::Animation, [system] { system->step(); });
    current = system;
    return system.get();
}

void addAnimated(AnimationSystem& system, Component& animated) {
    system.add(animated);
}

void removeAnimated(AnimationSystem& system, const Component& animated) {
    system.remove(animated);
}

}  // namespace Braxo::detail
