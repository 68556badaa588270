#include "monkey.h"

#include <random>
#include <stdexcept>
#include <vector>

#include "engine/device/system.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "finder.h"
#include "touch.h"

namespace Braxo::Drive {
namespace {

// A widget that is there but switched off answers nothing.
bool answers(GameObject* handler) {
    if (!handler) return false;
    auto selectable = handler->getComponent<Selectable>();
    return !selectable || selectable->isInteractable();
}

// What lies on top at a screen point, for the message of a stuck screen.
std::string topmostAt(Vector2 point) {
    auto hits = EventSystem::raycastAll(point);
    if (hits.empty() || !hits.front().gameObject) return "nothing";
    return pathOf(*hits.front().gameObject.get());
}

class Monkey {
  public:
    Monkey(const MonkeyHands& hands, uint32_t seed) : m_Hands(hands), m_Random(seed) {}

    MonkeyTally play(int count) {
        for (int act = 0; act < count; ++act) {
            if (m_Hands.quit()) {
                m_Hands.restart();
                ++m_Tally.restarts;
                m_Idle = 0;
                continue;
            }
            if (m_Hands.alerts().waiting()) {
                answerAlert();
                continue;
            }
            actOnce();
            rest(between(1, 20));
            judgeInput(act);
            if ((act + 1) % 250 == 0 && m_Hands.progress) m_Hands.progress(act + 1, m_Tally.frames);
        }
        // A quit in the last act is answered as one in any other: the run ends on a game started
        // again, and what follows the acts finds it running.
        if (m_Hands.quit()) {
            m_Hands.restart();
            ++m_Tally.restarts;
        }
        return m_Tally;
    }

  private:
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_Random); }

    Vector2 anywhere() {
        Vector2 screen = m_Hands.screen();
        std::uniform_real_distribution<float> x(0, screen.x - 1), y(0, screen.y - 1);
        return {x(m_Random), y(m_Random)};
    }

    // A game that has quit takes no more frames: the rest of the act is dropped, and the next act
    // starts the game again. It may quit in any frame, as its quit dialog quits only once it has
    // closed.
    void frame(std::span<const DeviceEvent> input = {}) {
        if (m_Hands.quit()) return;
        m_Hands.frame(input);
        ++m_Tally.frames;
        ++m_Idle;
    }

    void rest(int frames) {
        for (int i = 0; i < frames && !m_Hands.quit(); ++i) frame();
    }

    void send(EventKind kind, Vector2 at = {}) {
        DeviceEvent event = touchEvent(kind, at);
        frame(std::span(&event, 1));
    }

    void key(Key which) {
        DeviceEvent event;
        event.kind = EventKind::KeyDown;
        event.key = which;
        frame(std::span(&event, 1));
        if (m_Hands.quit()) return;
        event.kind = EventKind::KeyUp;
        frame(std::span(&event, 1));
    }

    // A finger down at `from`, moved over `moves` frames to `to`, held `hold` frames, lifted.
    void slide(Vector2 from, Vector2 to, int moves, int hold) {
        if (takesTapAt(from)) m_Idle = 0;
        send(EventKind::PointerDown, from);
        for (int i = 1; i <= moves && !m_Hands.quit(); ++i)
            send(EventKind::PointerMove, from + (to - from) * (static_cast<float>(i) / moves));
        rest(hold);
        if (!m_Hands.quit()) send(EventKind::PointerUp, to);
    }

    // The centres of the switched-on widgets that a tap would reach now.
    std::vector<Vector2> tappable() {
        std::vector<Vector2> points;
        Vector2 screen = m_Hands.screen();
        for (auto& found : findComponents(Selectable::staticType())) {
            auto* widget = static_cast<Selectable*>(found.get());
            if (!widget || !widget->isActiveAndEnabled() || !widget->isInteractable()) continue;
            auto centre = throughCanvas(widget->gameObject());
            if (!centre || centre->x < 0 || centre->y < 0 || centre->x >= screen.x || centre->y >= screen.y)
                continue;
            if (takesTapAt(*centre)) points.push_back(*centre);
        }
        return points;
    }

    void actOnce() {
        const int roll = between(0, 99);
        if (roll < 45) {
            std::vector<Vector2> points = tappable();
            if (!points.empty()) {
                Vector2 at = points[static_cast<size_t>(between(0, static_cast<int>(points.size()) - 1))];
                slide(at, at, 0, 0);
                ++m_Tally.aimedTaps;
                return;
            }
        }
        if (roll < 62) {
            Vector2 at = anywhere();
            slide(at, at, 0, 0);
            ++m_Tally.blindTaps;
        } else if (roll < 76) {
            slide(anywhere(), anywhere(), between(4, 24), between(0, 3));
            ++m_Tally.drags;
        } else if (roll < 80) {
            Vector2 at = anywhere();
            slide(at, at, 0, between(40, 120));
            ++m_Tally.longPresses;
        } else if (roll < 88) {
            key(Key::Back);
            ++m_Tally.backs;
        } else if (roll < 91) {
            // Away to the background and back, as a phone call or the home button would take it.
            send(EventKind::FocusLost);
            send(EventKind::Pause);
            rest(between(5, 90));
            if (m_Hands.quit()) return;
            send(EventKind::Resume);
            send(EventKind::FocusGained);
            ++m_Tally.trips;
        } else {
            rest(between(1, 180));
            ++m_Tally.waits;
        }
    }

    void answerAlert() {
        const Alert* alert = m_Hands.alerts().waiting();
        const int buttons = static_cast<int>(alert->buttons.size());
        m_Hands.alerts().answer(buttons > 0 ? between(0, buttons - 1) : 0);
        ++m_Tally.answers;
        m_Idle = 0;
        frame();
    }

    // The screen takes input while an alert waits or something on it answers a tap. Looked at only
    // once nothing has for a second, as the look walks every widget.
    void judgeInput(int act) {
        if (m_Idle < 60 || m_Hands.quit()) return;
        if (m_Hands.alerts().waiting() || !tappable().empty() || anyTakerOnGrid()) {
            m_Idle = 0;
            return;
        }
        if (m_Idle < kMonkeyStuckFrames) return;
        Vector2 screen = m_Hands.screen();
        throw std::runtime_error("after act " + std::to_string(act + 1) + " nothing has taken input for " +
                                 std::to_string(m_Idle / 60) +
                                 " s; on top at the centre: " + topmostAt(screen * 0.5f));
    }

    // Handlers that are not widgets (a tap anywhere to go on, a drag area) answer too.
    bool anyTakerOnGrid() {
        Vector2 screen = m_Hands.screen();
        for (int row = 0; row < 9; ++row)
            for (int column = 0; column < 5; ++column)
                if (takesTapAt({screen.x * (column + 0.5f) / 5, screen.y * (row + 0.5f) / 9})) return true;
        return false;
    }

    const MonkeyHands& m_Hands;
    std::mt19937 m_Random;
    MonkeyTally m_Tally;
    int m_Idle = 0;  // frames since something last took input
};

}  // namespace

bool takesTapAt(Vector2 point) {
    if (!EventSystem::current()) return false;
    auto hits = EventSystem::raycastAll(point);
    if (hits.empty()) return false;
    GameObject* top = hits.front().gameObject.get();
    return answers(eventHandlerOf<PointerClickHandler>(top)) ||
           answers(eventHandlerOf<PointerDownHandler>(top)) || answers(eventHandlerOf<BeginDragHandler>(top));
}

MonkeyTally playMonkey(const MonkeyHands& hands, int count, uint32_t seed) {
    return Monkey(hands, seed).play(count);
}

}  // namespace Braxo::Drive
