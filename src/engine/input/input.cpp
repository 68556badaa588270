/*
 * Turns a queue of device events into one frame's picture of touches, mouse, keys and text. The
 * feed calls only append; beginFrame clears the last frame's edges, then hands events one by one
 * to apply until the queue is empty or apply refuses one. The refused event and all behind it keep
 * their order for the next frame. The queries read one shared State, so every reader between two
 * beginFrame calls sees the same input. Nothing here takes a lock, so calls from several threads
 * would race.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <vector>

namespace Braxo {

namespace {

// Relies on Key::End being the highest enumerator: a key added after it would fail the range
// checks and be silently ignored.
constexpr int kKeyCount = static_cast<int>(Key::End) + 1;

struct KeyState {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct State {
    std::deque<DeviceEvent> queue;
    std::vector<Touch> touches;  // in the order the fingers came down
    // Which fingers changed state (came down, lifted) in the frame being built.
    bool fingerChanged[kMaxFingers] = {};
    // Mouse button 0: the finger that touched an empty screen, until it lifts.
    int primaryFinger = -1;
    bool mouseHeld = false, mouseDown = false, mouseUp = false;
    Vector2 mousePosition;
    KeyState keys[kKeyCount];
    bool keyChanged[kKeyCount] = {};
    std::string text;
    int screenWidth = 576, screenHeight = 1024;
    double frameTime = 0;
};

State& state() {
    static State s;
    return s;
}

// May return a touch that has already ended, as those stay listed until the next beginFrame;
// callers test live() as well. The pointer is good only until touches next grows or shrinks.
Touch* findTouch(int finger) {
    for (auto& t : state().touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

bool live(const Touch& t) {
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
}

int keyIndex(Key key) {
    return static_cast<int>(key);
}

// Does nothing when the button is not held, so a second call cannot produce a false release edge.
void releaseMouse() {
    auto& s = state();
    if (!s.mouseHeld) return;
    s.mouseHeld = false;
    s.mouseUp = true;
    s.primaryFinger = -1;
}

// The touch stays in the list with its final phase for readers to see, and beginFrame drops it.
// Its position must be final before the call, since the mouse takes it over.
void endTouch(Touch& t, TouchPhase phase) {
    auto& s = state();
    t.phase = phase;
    s.fingerChanged[t.fingerId] = true;
    if (t.fingerId == s.primaryFinger) {
        s.mousePosition = t.position;
        releaseMouse();
    }
}

// Applies one event to the frame being built. Returns false when it would change a finger or key
// that already changed this frame; the event then waits for the next frame.
bool apply(const DeviceEvent& e, double now) {
    auto& s = state();
    switch (e.kind) {
        case EventKind::PointerDown:
        case EventKind::PointerMove:
        case EventKind::PointerUp:
        case EventKind::PointerCancel: {
            if (e.finger < 0 || e.finger >= kMaxFingers) return true;
            if (e.source == PointerSource::Mouse && !Input::touchSupported()) {
                // A desktop that does not treat the mouse as a finger: the button alone.
                if (e.kind == EventKind::PointerDown) {
                    // One edge a frame: the event waits before its position is stored, so the
                    // mouse does not jump ahead of the button.
                    if (s.mouseDown || s.mouseUp) return false;
                    s.mouseHeld = s.mouseDown = true;
                } else if (e.kind == EventKind::PointerUp || e.kind == EventKind::PointerCancel) {
                    if (s.mouseDown || s.mouseUp) return false;
                    if (s.mouseHeld) s.mouseHeld = false, s.mouseUp = true;
                }
                s.mousePosition = e.position;
                return true;
            }
            Touch* t = findTouch(e.finger);
            if (e.kind == EventKind::PointerDown) {
                if (t && live(*t)) {  // a repeated press reads as a move
                    t->position = e.position;
                    return true;
                }
                // True here when the same finger lifted earlier in this frame; waiting lets the
                // old touch be removed first, so a finger id is never listed twice.
                if (s.fingerChanged[e.finger]) return false;
                // The extra finger is dropped, not delayed: its later moves and lift find no live
                // touch and are ignored too.
                if (!Input::multiTouchEnabled() &&
                    std::any_of(s.touches.begin(), s.touches.end(), [](const Touch& o) { return live(o); }))
                    return true;
                Touch fresh;
                fresh.fingerId = e.finger;
                fresh.position = fresh.pressPosition = e.position;
                fresh.phase = TouchPhase::Began;
                fresh.pressTime = now;
                s.touches.push_back(fresh);
                s.fingerChanged[e.finger] = true;
                // A finger landing in the frame the button went up does not take the mouse, which
                // would put a release and a press in one frame.
                if (s.primaryFinger < 0 && !s.mouseHeld && !s.mouseUp) {
                    s.primaryFinger = e.finger;
                    s.mouseHeld = s.mouseDown = true;
                    s.mousePosition = e.position;
                }
                return true;
            }
            if (!t || !live(*t)) return true;  // a finger we do not track
            if (e.kind == EventKind::PointerMove) {
                t->position = e.position;
                if (t->fingerId == s.primaryFinger) s.mousePosition = e.position;
                return true;
            }
            // A tap queued whole, down then up, stops here: the touch shows Began this frame and
            // Ended the next.
            if (s.fingerChanged[e.finger]) return false;
            t->position = e.position;
            endTouch(*t, e.kind == EventKind::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled);
            return true;
        }
        case EventKind::KeyDown:
        case EventKind::KeyUp: {
            int k = keyIndex(e.key);
            if (k < 0 || k >= kKeyCount) return true;
            bool down = e.kind == EventKind::KeyDown;
            KeyState& key = s.keys[k];
            // Auto-repeats, and below them releases of keys not held, are consumed before the
            // change test, so they never hold up the queue.
            if (down && (e.repeat || key.held)) return true;
            if (!down && !key.held) return true;
            if (s.keyChanged[k]) return false;
            s.keyChanged[k] = true;
            key.held = down;
            (down ? key.down : key.up) = true;
            return true;
        }
        case EventKind::Text:
            s.text += e.text;
            return true;
        case EventKind::FocusLost:
            // Releases that happen while another window has the focus never reach us, so every
            // held finger and key lets go; what changed this frame lets go in the next one.
            for (auto& t : s.touches)
                if (live(t) && s.fingerChanged[t.fingerId]) return false;
            for (int k = 0; k < kKeyCount; ++k)
                if (s.keys[k].held && s.keyChanged[k]) return false;
            // With touch support off the mouse has no entry in touches, so its fresh press is
            // tested separately.
            if (s.mouseDown) return false;
            for (auto& t : s.touches)
                if (live(t)) endTouch(t, TouchPhase::Canceled);
            for (auto& k : s.keys)
                if (k.held) {
                    k.held = false;
                    k.up = true;
                }
            releaseMouse();
            return true;
        case EventKind::Resized:
            Input::setScreenSize(static_cast<int>(e.position.x), static_cast<int>(e.position.y));
            return true;
        default:
            return true;
    }
}

}  // namespace

void Input::feed(const DeviceEvent& event) {
    state().queue.push_back(event);
}

void Input::feed(std::span<const DeviceEvent> events) {
    for (auto& e : events) feed(e);
}

void Input::beginFrame(double realTime) {
    auto& s = state();
    s.frameTime = realTime;
    // Touches that ended last frame go first, so what remains lines up index by index with
    // previous; apply only appends to the list, which keeps that true below.
    std::erase_if(s.touches, [](const Touch& t) { return !live(t); });
    std::vector<Vector2> previous;
    previous.reserve(s.touches.size());
    for (auto& t : s.touches) {
        previous.push_back(t.position);
        t.phase = TouchPhase::Stationary;
    }
    std::fill(std::begin(s.fingerChanged), std::end(s.fingerChanged), false);
    std::fill(std::begin(s.keyChanged), std::end(s.keyChanged), false);
    for (auto& k : s.keys) k.down = k.up = false;
    s.mouseDown = s.mouseUp = false;
    s.text.clear();

    while (!s.queue.empty()) {
        if (!apply(s.queue.front(), realTime)) break;
        const DeviceEvent& applied = s.queue.front();
        // Counted once applied, so an event that has to wait is not counted again at each try.
        if (applied.kind == EventKind::PointerDown || (applied.kind == EventKind::KeyDown && !applied.repeat))
            ++s_Presses;
        s.queue.pop_front();
    }

    for (size_t i = 0; i < s.touches.size(); ++i) {
        Touch& t = s.touches[i];
        if (i < previous.size()) {
            // The change over the whole frame, however many moves arrived: from x 10 through 14 to
            // 19 gives 9. A touch that ended keeps its phase but still gets the delta.
            t.deltaPosition = t.position - previous[i];
            if (t.phase == TouchPhase::Stationary && (t.deltaPosition.x != 0 || t.deltaPosition.y != 0))
                t.phase = TouchPhase::Moved;
        } else {
            // A finger that came down this frame has no earlier position, so even if it moved
            // since, its delta is zero and it stays Began.
            t.deltaPosition = {};
        }
    }
}

int Input::touchCount() {
    return static_cast<int>(state().touches.size());
}

const Touch& Input::touch(int index) {
    auto& touches = state().touches;
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("touch index " + std::to_string(index) + " of " +
                                std::to_string(touches.size()));
    return touches[static_cast<size_t>(index)];
}

std::span<const Touch> Input::touches() {
    return state().touches;
}

void Input::setMultiTouchEnabled(bool enabled) {
    s_MultiTouch = enabled;
}

bool Input::mouseButton(int button) {
    return button == 0 && state().mouseHeld;
}

bool Input::mouseButtonDown(int button) {
    return button == 0 && state().mouseDown;
}

bool Input::mouseButtonUp(int button) {
    return button == 0 && state().mouseUp;
}

Vector2 Input::mousePosition() {
    return state().mousePosition;
}

namespace {

// Any listed touch takes precedence over the mouse, even when its test fails, so a second finger's
// press is not reported while an older touch is still first.
bool pointerQuery(Vector2* position, bool touchTest(const Touch&), bool mouseTest()) {
    bool result;
    Vector2 at;
    if (Input::touchCount() > 0) {
        const Touch& first = Input::touch(0);
        result = touchTest(first);
        at = first.position;
    } else {
        result = mouseTest();
        at = Input::mousePosition();
    }
    if (position) *position = result ? at : Vector2{};
    return result;
}

}  // namespace

bool Input::pointerHeld(Vector2* position) {
    return pointerQuery(
        position,
        [](const Touch& t) { return t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary; },
        [] { return Input::mouseButton(0); });
}

bool Input::pointerPressed(Vector2* position) {
    return pointerQuery(
        position, [](const Touch& t) { return t.phase == TouchPhase::Began; },
        [] { return Input::mouseButtonDown(0); });
}

bool Input::pointerReleased(Vector2* position) {
    return pointerQuery(
        position, [](const Touch& t) { return t.phase == TouchPhase::Ended; },
        [] { return Input::mouseButtonUp(0); });
}

bool Input::key(Key key) {
    int k = keyIndex(key);
    return k >= 0 && k < kKeyCount && state().keys[k].held;
}

bool Input::keyDown(Key key) {
    int k = keyIndex(key);
    return k >= 0 && k < kKeyCount && state().keys[k].down;
}

bool Input::keyUp(Key key) {
    int k = keyIndex(key);
    return k >= 0 && k < kKeyCount && state().keys[k].up;
}

bool Input::anyKeyDown() {
    auto& s = state();
    if (s.mouseDown) return true;
    for (auto& k : s.keys)
        if (k.down) return true;
    for (auto& t : s.touches)
        if (t.phase == TouchPhase::Began) return true;
    return false;
}

// The reference stays valid, but the next beginFrame replaces the text behind it; copy it to keep
// it.
const std::string& Input::inputString() {
    return state().text;
}

int Input::screenWidth() {
    return state().screenWidth;
}

int Input::screenHeight() {
    return state().screenHeight;
}

void Input::setScreenSize(int width, int height) {
    // A size with a zero or negative side is ignored and the last usable one stays.
    if (width <= 0 || height <= 0) return;
    state().screenWidth = width;
    state().screenHeight = height;
}

double Input::frameTime() {
    return state().frameTime;
}

void Input::reset() {
    auto& s = state();
    // Assigning State{} alone would put the screen back to 576 x 1024, so the current size is
    // carried across. Both touch switches return to true.
    int w = s.screenWidth, h = s.screenHeight;
    s = State{};
    s.screenWidth = w;
    s.screenHeight = h;
    s_TouchSupported = true;
    s_MultiTouch = true;
}

}  // namespace Braxo
