// The driver's finding and touching: waiting for a target, touching, dragging and pressing as a
// player would, answering the native alert, the `when` handlers, and `settle` and `ready`, which
// wait until the game is quiet or a view has come in.
#include "driver_run.h"

namespace Braxo::Drive::Running {

bool Run::canRetry(const Command& again) {
    using K = Command::Kind;
    // Neither needs an object to be there, so there is nothing to look for.
    if (again.kind == K::Png || again.target.kind == Target::Kind::Point) return true;
    // An answer names a button of the native alert, not a target of its own.
    if (again.kind == K::Answer) return game().alerts().waiting();
    if (!isPresent(again.target, game().alerts())) return false;
    // A touch waits until a player could see what it touches.
    if (again.kind == K::Tap || again.kind == K::LongPress || again.kind == K::Drag ||
        again.kind == K::Scroll) {
        Window& window = game().window();
        Vector2 screen{static_cast<float>(window.screenWidth()), static_cast<float>(window.screenHeight())};
        std::string why;
        // Presence is not enough: an object found by name may be faded out, masked or off the
        // screen, and touching it would throw and end the wait that retries it.
        return touchPoint(again.target, game().alerts(), screen, why).has_value();
    }
    return true;
}

// Each pass runs the handlers, tests the target and only then steps a frame. A limit of 60
// therefore steps 60 frames and tests 61 times, and a limit of 0 still tests once.
void Run::waitFor(const Target& target, bool absent, int limit, const std::vector<Command>& retry) {
    int quiet = 0;
    size_t next = 0;
    for (int waited = 0;; ++waited) {
        runHandlers();
        // Returns when the target is present and wanted, or gone and meant to be absent.
        if (isPresent(target, game().alerts()) != absent) return;
        if (waited >= limit) break;
        if (!retry.empty()) {
            quiet = isBusy() ? 0 : quiet + 1;
            // The refusal is asked for only after a second of quiet. An empty string before that
            // means "not asked", which is why the retry below tests the quiet count again.
            std::string refused = quiet >= kSettleFrames ? inputRefused() : std::string();
            // The count keeps growing while the screen refuses input, so a quiet presentation has
            // 1200 frames, 20 seconds, before it counts as stuck.
            if (quiet >= kStuckFrames && !refused.empty())
                throw Failure{"waiting for " + target.describe() + ", the game went quiet on a screen " +
                              "that takes no input: " + refused};
            if (quiet >= kSettleFrames && refused.empty()) {
                quiet = 0;
                const Command& again = retry[next];
                // The turn passes on even when the command cannot be done now, so one whose target
                // is missing does not block the others. Two commands go 0, 1, 0, each after a new
                // second of quiet.
                next = (next + 1) % retry.size();
                if (canRetry(again)) {
                    m_Report << "  retrying: " << again.source << "\n";
                    // Frames stepped inside perform() are not counted in `waited`, so a wait with
                    // retries can last longer than its limit.
                    perform(again);
                }
            }
        }
        frame();
    }
    std::string why;
    if (!retry.empty()) {
        // Gives the likeliest cause first: still busy, then input refused, then no command that
        // could have been retried.
        auto shown =
            std::find_if(retry.begin(), retry.end(), [&](const Command& again) { return canRetry(again); });
        why = isBusy()                  ? " (the game was still busy: " + busyWith() + ")"
              : !inputRefused().empty() ? " (" + inputRefused() + ")"
              : shown == retry.end()    ? " (there was no " + retry.front().target.describe() + " to retry)"
                                        : "";
    }
    throw Failure{"waited " + secondsText(limit) + " for " + (absent ? "no " : "") + target.describe() +
                  "; it " + (absent ? "stayed" : "did not come") + why};
}

Vector2 Run::pointOf(const Target& target) {
    Window& window = game().window();
    Vector2 screen{static_cast<float>(window.screenWidth()), static_cast<float>(window.screenHeight())};
    std::string why;
    auto point = touchPoint(target, game().alerts(), screen, why);
    if (!point) throw Failure{"cannot touch " + target.describe() + ": " + why};
    return *point;
}

void Run::touch(const Target& target, Vector2 offset, int moves, int hold) {
    Vector2 from = pointOf(target);
    // The offset counts y downward and the screen point counts it upward. An offset of (0, 50)
    // from (100, 400) ends at (100, 350).
    Vector2 to{from.x + offset.x, from.y - offset.y};
    slide(from, to, moves, hold);
}

// With 4 moves the finger is at 0.25, 0.5, 0.75 and 1 of the way, so the last move lands on `to`.
// With none the loop and its division are skipped, and the finger lifts at `to` directly.
void Run::slide(Vector2 from, Vector2 to, int moves, int hold) {
    DeviceEvent down = touchEvent(EventKind::PointerDown, from);
    frame(std::span(&down, 1));
    for (int i = 1; i <= moves; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(moves);
        DeviceEvent move = touchEvent(EventKind::PointerMove, from + (to - from) * t);
        frame(std::span(&move, 1));
    }
    frames(hold);
    DeviceEvent up = touchEvent(EventKind::PointerUp, to);
    frame(std::span(&up, 1));
}

void Run::drag(const Command& c) {
    if (c.to) {
        // Both points are taken before the finger comes down, so a missing end fails before
        // anything is touched, and an end that moves during the drag is not followed.
        Vector2 from = pointOf(c.target);
        Vector2 to = pointOf(*c.to);
        // One still frame at the end, so that a scroll stops where it was taken rather than flung.
        slide(from, to, c.frames, c.kind == Command::Kind::Scroll ? 1 : 0);
        return;
    }
    touch(c.target, {c.dx, c.dy}, c.frames, c.kind == Command::Kind::Scroll ? 1 : 0);
}

void Run::press(const std::string& name) {
    auto key = keyNamed(name);
    if (!key) throw Failure{"no key is called \"" + name + "\""};
    // Down and up go in separate frames, so the game sees the key held for a frame.
    DeviceEvent down = keyEvent(EventKind::KeyDown, *key);
    frame(std::span(&down, 1));
    DeviceEvent up = keyEvent(EventKind::KeyUp, *key);
    frame(std::span(&up, 1));
}

// Focus goes and the game is sent to the background in one frame, as the home button does; it
// stays there for `frames` and comes back in one frame.
void Run::away(int frames) {
    DeviceEvent leave[2], back[2];
    leave[0].kind = EventKind::FocusLost;
    leave[1].kind = EventKind::Pause;
    back[0].kind = EventKind::Resume;
    back[1].kind = EventKind::FocusGained;
    frame(leave);
    // The parameter hides the member function of the same name, hence `this->`.
    this->frames(frames);
    frame(back);
}

void Run::answer(const std::string& button, int limit) {
    Target alert{Target::Kind::Alert, {}, 0, 0};
    waitFor(alert, false, limit);
    // Not null here: waitFor() returns only while an alert is waiting and throws otherwise.
    const Alert* shown = game().alerts().waiting();
    for (size_t i = 0; i < shown->buttons.size(); ++i) {
        if (shown->buttons[i] != button) continue;
        game().alerts().answer(static_cast<int>(i));
        // Cleared with the answer, so the pointer does not go on naming an alert that is over.
        m_AlertSeen = nullptr;
        frame();
        return;
    }
    std::string buttons;
    for (auto& b : shown->buttons) buttons += (buttons.empty() ? "\"" : ", \"") + b + "\"";
    throw Failure{"the alert \"" + shown->title + "\" has no button \"" + button + "\" (it has " + buttons +
                  ")"};
}

void Run::runHandlers() {
    // Commands of a handler can wait, and waiting calls this again; the flag stops handlers from
    // nesting.
    if (m_InHandler || m_Handlers.empty() || !m_Game || m_Game->quitRequested()) return;
    for (Handler& handler : m_Handlers) {
        const Command& when = *handler.command;
        // Equal means the condition does not hold: present where absence is asked for, or the
        // reverse. The count starts over, so only an unbroken stretch adds up.
        if (isPresent(when.target, m_Game->alerts()) == when.absent) {
            handler.shownFrames = 0;
            continue;
        }
        if (++handler.shownFrames < kSettleFrames) continue;
        // Reset before acting, so a target that stays in view sets the handler off again only
        // after another full second.
        handler.shownFrames = 0;
        m_Report << "  " << when.source << "\n";
        m_InHandler = true;
        try {
            for (const Command& then : when.then) perform(then);
        } catch (...) {
            // The failure travels on, but the flag must not stay set, or no handler would run
            // again.
            m_InHandler = false;
            throw;
        }
        m_InHandler = false;
        // Handlers further down the list are not looked at in this call and keep their counts.
        return;
    }
}

std::string Run::inputRefused() {
    App::GameApp& g = game();
    if (g.alerts().waiting()) return {};
    if (!EventSystem::current()) return "no event system takes touches";
    Target loading{Target::Kind::Window, "WINDOW_Loading", 0, 0};
    if (isPresent(loading, g.alerts())) return "the loading window is up";
    Target blocker{Target::Kind::Path, "/PublisherOverlay/Blocker", 0, 0};
    if (isPresent(blocker, g.alerts())) return "the input blocker is up";
    // Without a view controller there is no change of view to wait for.
    if (auto* views = View::mbViewController::instance(); views && views->isRunDirection())
        return "a change of view is still running";
    return {};
}

bool Run::isBusy() {
    return !busyWith().empty();
}

// isBusy() is true exactly when this text is not empty, so a reason added here also holds up
// settle() and the retries. Requests the server holds on purpose count here, unlike in
// transferInFlight().
std::string Run::busyWith() {
    if (Network::cHttpClient::requestingCount() > 0)
        return std::to_string(Network::cHttpClient::requestingCount()) + " request(s) in flight";
    if (Network::cHttpClient::queuedCount() > 0)
        return std::to_string(Network::cHttpClient::queuedCount()) + " request(s) queued";
    if (game().http().inFlight() > 0) return "a download in flight";
    Target loading{Target::Kind::Window, "WINDOW_Loading", 0, 0};
    if (isPresent(loading, m_Game->alerts())) return "the loading window is up";
    return {};
}

void Run::settle(int limit) {
    int quiet = 0;
    for (int waited = 0; waited < limit; ++waited) {
        runHandlers();
        // One busy frame starts the second over. As the count cannot pass the number of frames
        // waited, a limit below 60 can never settle.
        quiet = isBusy() ? 0 : quiet + 1;
        if (quiet >= kSettleFrames) {
            std::string refused = inputRefused();
            if (refused.empty()) return;
            if (quiet >= kStuckFrames)
                throw Failure{"the game settled on a screen that takes no input: " + refused};
        }
        frame();
    }
    throw Failure{"the game did not settle within " + secondsText(limit) + ": " +
                  (isBusy() ? std::string("requests stayed in flight") : inputRefused())};
}

bool Run::transferInFlight() {
    // Held requests are subtracted by comparison: with one held, a single waiting request is no
    // transfer, but two are.
    const int held = m_Server ? m_Server->heldRequests() : 0;
    return static_cast<int>(Network::cHttpClient::requestingCount()) > held ||
           Network::cHttpClient::queuedCount() > 0 || static_cast<int>(game().http().inFlight()) > held;
}

bool Run::fadedIn(const Target& view) {
    Ref<GameObject> root = findObject(view, game().alerts());
    if (!root) return false;
    if (CanvasGroup::alphaOf(*root) < 1) return false;
    Transform& t = root->transform();
    for (size_t i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.child(i).gameObject();
        // Only a direct child called Content is looked at, and an inactive one does not keep the
        // view from being ready.
        if (child.name() == "Content" && child.activeInHierarchy() && CanvasGroup::alphaOf(child) < 1)
            return false;
    }
    return true;
}

void Run::ready(const Command& c) {
    const double start = m_Now;
    std::optional<double> lastTransfer;
    for (int i = 0; i < kReadyWaitFrames; ++i) {
        const bool busy = transferInFlight();
        // Moved on in each busy frame, so it ends as the last moment a transfer was seen. Without
        // any, the gap counts from the start of the step.
        if (busy) lastTransfer = m_Now;
        auto* views = View::mbViewController::instance();
        if (!busy && views && !views->isRunDirection() && fadedIn(c.target)) {
            const double gap = m_Now - lastTransfer.value_or(start);
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.3f", gap);
            m_Report << "  ready: " << c.target.describe() << " " << seconds << " s after "
                     << (lastTransfer ? "its last transfer" : "the step began (no transfer)") << "\n";
            // Half a frame of slack absorbs rounding in the summed time. With 30 frames allowed
            // the limit is about 0.508 s: a gap of 30 frames, 0.500 s, passes and one of 31, 0.517
            // s, fails.
            if (gap > c.frames * kFrameSeconds + kFrameSeconds / 2)
                throw Failure{c.target.describe() + " came in " + seconds + " s after " +
                              (lastTransfer ? "its last transfer" : "the step began") + ", over " +
                              secondsText(c.frames)};
            return;
        }
        frame();
    }
    throw Failure{"waited " + secondsText(kReadyWaitFrames) + " for " + c.target.describe() +
                  " to come in and nothing to be on its way"};
}

}  // namespace Braxo::Drive::Running
