/*
 * Opens an SDL window with an OpenGL ES 3 context and translates SDL's events into the game's own,
 * with pointer positions in pixels of an upright, layout-shaped screen inside the window. Window
 * forwards to a State that holds the SDL handles, the finger slots and the focus and pause flags.
 * pollEvents() hands over the events queued by the game, then passes SDL's through
 * State::onEvent(), which updates those flags and slots as it reports. Sizes are worked out afresh
 * on each request, so drawing and pointer mapping follow a resize without stored copies.
 */
#include "engine/device/window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/leak_check.h"
#include "engine/device/system.h"

namespace Braxo {
namespace {

// Part of the monitor's usable height the window takes when it first opens.
constexpr float kMonitorShare = 0.92f;
// These bound both the first size chosen by fitToMonitor() and what the user can shrink the window
// to.
constexpr int kMinimumWidth = Window::kLayoutWidth / 4;
constexpr int kMinimumHeight = Window::kLayoutHeight / 4;

constexpr std::string_view kGlPackages = "libgles2 libegl1 libgl1-mesa-dri";

// Takes SDL's driver name, which is null while no video driver is running; null counts as not
// headless.
bool isHeadlessDriver(const char* driver) {
    std::string_view name = driver ? driver : "";
    return name == "offscreen" || name == "dummy";
}

// The back button of a phone and Escape are one key to the game. A key without a case here becomes
// Other, and onEvent() then adds its character code where it has one.
Key keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return Key::Other;
    }
}

// Largest size of the layout's shape that fits the usable part of the monitor.
void fitToMonitor(bool headless, int& width, int& height) {
    width = Window::kLayoutWidth;
    height = Window::kLayoutHeight;
    SDL_Rect usable{};
    if (headless || SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // The tighter direction decides. Where that is the height, a usable height of 1000 gives a
    // window about 920 high.
    float scale = std::min(usable.h * kMonitorShare / Window::kLayoutHeight,
                           usable.w * kMonitorShare / Window::kLayoutWidth);
    height = std::max(kMinimumHeight, static_cast<int>(Window::kLayoutHeight * scale));
    // Derived from the height already rounded and clamped, rather than from the scale, so that the
    // two keep the layout's shape to within a pixel.
    width = std::max(kMinimumWidth, height * Window::kLayoutWidth / Window::kLayoutHeight);
}

// The largest upright box of the layout's shape inside width x height.
void fitLayout(int width, int height, int& w, int& h) {
    w = width;
    h = height;
    // An empty area is passed back as it came, so callers must check for sizes of zero before
    // dividing by them.
    if (width <= 0 || height <= 0) return;
    // Cross-multiplying compares the two shapes without rounding, and 64 bits keep the products
    // from overflowing. With a 9:16 layout, 1000 x 1600 gives 16000 > 14400: the area is too wide,
    // the height stays and the width becomes 900. The floor of 1 keeps a very thin window from
    // giving an empty screen.
    if (int64_t(width) * Window::kLayoutHeight > int64_t(height) * Window::kLayoutWidth)
        w = std::max(1, int(int64_t(height) * Window::kLayoutWidth / Window::kLayoutHeight));
    else
        h = std::max(1, int(int64_t(width) * Window::kLayoutHeight / Window::kLayoutWidth));
}

// Where a picture of width x height shows when scaled to fit a box and centred in it.
Rect fitted(int width, int height, int boxWidth, int boxHeight) {
    // The picture's sides must be above zero. A 900 x 1600 picture in a 1000 x 800 box gets scale
    // 0.5, so it is 450 x 800 with bars of 275 on the left and right.
    float scale = std::min(float(boxWidth) / float(width), float(boxHeight) / float(height));
    float w = float(width) * scale, h = float(height) * scale;
    return {(float(boxWidth) - w) / 2, (float(boxHeight) - h) / 2, w, h};
}

}  // namespace

// Everything the window owns or remembers between polls. The input methods append to the list they
// are given, so the same code serves both the caller's list and `pending`.
struct Window::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool headless = false;
    bool focused = true;
    bool minimized = false;
    bool paused = false;
    // Both are zero while the screen follows the window; setResolution() writes them as a pair,
    // which lets onWindowEvent() test the width alone.
    int overrideWidth = 0, overrideHeight = 0;
    // SDL finger id held in each slot; 0 marks a free slot. The mouse owns slot 0 while pressed.
    std::array<SDL_FingerID, kMaxFingers> fingers{};
    bool mouseDown = false;
    // Events the game caused itself, delivered before the platform's.
    DeviceEvents pending;

    // Also the clean-up when open() fails half way, hence the null checks. The context goes before
    // its window, and both before the video subsystem they depend on.
    ~State() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // The size in window units, in which SDL reports the mouse. The drawable size in pixels can
    // differ from it on dense displays.
    void windowSize(int& w, int& h) const { SDL_GetWindowSize(window, &w, &h); }

    // The phone's screen: the largest upright layout-shaped box in the drawing area, whatever shape
    // the user gives the window, or the resolution the game set.
    void screenSize(int& w, int& h) const {
        // A set resolution is used as it is, without being fitted to the layout's shape.
        if (overrideWidth > 0 && overrideHeight > 0) {
            w = overrideWidth;
            h = overrideHeight;
            return;
        }
        int dw, dh;
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        fitLayout(dw, dh, w, h);
    }

    // Window coordinates (origin top left) to screen pixels (origin lower left). The screen shows
    // scaled to fit and centred, as Graphics::presentTarget draws it; a point on the bars beside it
    // lies off the screen.
    Vector2 fromWindow(float x, float y) const {
        int ww, wh, sw, sh;
        windowSize(ww, wh);
        screenSize(sw, sh);
        // Guards the divisions in fitted() and in the scale below.
        if (ww <= 0 || wh <= 0 || sw <= 0 || sh <= 0) return {};
        Rect shown = fitted(sw, sh, ww, wh);
        float scale = sw / shown.width;
        // The y axis is flipped, and the 1 makes the bottom row 0. For a 900 x 1600 screen in a
        // 450 x 800 window the scale is 2: the point (100, 799) becomes (200, 0), and the top row
        // becomes 1598. In a window 650 wide the picture starts at 100, so an x below that comes
        // out negative.
        return {(x - shown.x) * scale, (shown.yMax() - 1 - y) * scale};
    }

    // Touches come in shares of the window, measured to the pixel edge rather than its centre.
    Vector2 fromTouch(float x, float y) const {
        int ww, wh;
        windowSize(ww, wh);
        // The 1 taken off cancels the one in fromWindow(): with no bars, a share of 1 gives y = 0
        // and a share of 0 gives the full screen height.
        return fromWindow(x * ww, y * wh - 1);
    }

    // Takes the lowest free slot. When none is left the touch is dropped, and its later moves and
    // lift are ignored because findFinger() does not know it. Slot 0 is passed over while the
    // mouse is pressed, since both would report as finger 0.
    int claimFinger(SDL_FingerID id) {
        for (int slot = 0; slot < kMaxFingers; ++slot) {
            if (fingers[slot] == 0 && !(slot == 0 && mouseDown)) {
                fingers[slot] = id;
                return slot;
            }
        }
        return -1;
    }

    int findFinger(SDL_FingerID id) const {
        // An id of 0 must not match, or it would find a free slot.
        for (int slot = 0; slot < kMaxFingers; ++slot)
            if (fingers[slot] == id && id != 0) return slot;
        return -1;
    }

    void push(DeviceEvents& out, EventKind kind) {
        DeviceEvent event;
        event.kind = kind;
        out.push_back(std::move(event));
    }

    void pushPointer(DeviceEvents& out, EventKind kind, int finger, PointerSource source, Vector2 at) {
        DeviceEvent event;
        event.kind = kind;
        event.finger = finger;
        event.source = source;
        event.position = at;
        out.push_back(std::move(event));
    }

    // A finger still down when the application loses the user is cancelled, not lifted.
    void cancelPointers(DeviceEvents& out) {
        // Clearing the flag and the slots also silences what follows: when the button or finger is
        // really lifted later, no holder is found and no PointerUp is sent after the cancel.
        if (mouseDown) {
            mouseDown = false;
            pushPointer(out, EventKind::PointerCancel, 0, PointerSource::Mouse, {});
        }
        for (int slot = 0; slot < kMaxFingers; ++slot) {
            if (fingers[slot] == 0) continue;
            fingers[slot] = 0;
            pushPointer(out, EventKind::PointerCancel, slot, PointerSource::Touch, {});
        }
    }

    // The pause follows from two flags and is reported just when the result changes: losing focus
    // and then being minimized gives one Pause, and Resume waits until both are undone. Cancels go
    // out ahead of Pause, so the game has let go of its pointers by the time it stops.
    void updatePause(DeviceEvents& out) {
        bool shouldPause = !focused || minimized;
        if (shouldPause == paused) return;
        paused = shouldPause;
        if (paused) cancelPointers(out);
        push(out, paused ? EventKind::Pause : EventKind::Resume);
    }

    // The new screen size, not the window's, travels in the event's position.
    void pushResized(DeviceEvents& out) {
        DeviceEvent event;
        event.kind = EventKind::Resized;
        int w, h;
        screenSize(w, h);
        event.position = {static_cast<float>(w), static_cast<float>(h)};
        out.push_back(std::move(event));
    }

    void onWindowEvent(const SDL_WindowEvent& e, DeviceEvents& out) {
        switch (e.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                // The focus event is pushed before updatePause() runs, so FocusGained comes ahead
                // of Resume, and FocusLost ahead of the cancels and Pause. The flag's old value
                // filters out repeated reports.
                if (!focused) push(out, EventKind::FocusGained);
                focused = true;
                updatePause(out);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                if (focused) push(out, EventKind::FocusLost);
                focused = false;
                updatePause(out);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                minimized = true;
                updatePause(out);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            // A minimized window can come back straight to maximized, so this ends the minimized
            // state as well.
            case SDL_WINDOWEVENT_MAXIMIZED:
                minimized = false;
                updatePause(out);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // With a set resolution the screen keeps its size whatever the window does, so
                // there is nothing to report.
                if (overrideWidth == 0) pushResized(out);
                break;
            default:
                break;
        }
    }

    void onEvent(const SDL_Event& e, DeviceEvents& out) {
        switch (e.type) {
            case SDL_QUIT:
                push(out, EventKind::Quit);
                break;
            // Moving to the background is treated as being minimized and shares its flag.
            case SDL_APP_WILLENTERBACKGROUND:
                minimized = true;
                updatePause(out);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                minimized = false;
                updatePause(out);
                break;
            case SDL_WINDOWEVENT:
                onWindowEvent(e.window, out);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Mouse events that SDL makes out of touches are skipped, or one touch would
                // arrive twice.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                // While a touch holds slot 0 the press is ignored. The flag stays false, so the
                // drag and release that belong to it are ignored too.
                if (mouseDown || fingers[0] != 0) break;
                mouseDown = true;
                pushPointer(out, EventKind::PointerDown, 0, PointerSource::Mouse,
                            fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                // Movement without the button held gives no event: a finger has no hovering.
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) break;
                pushPointer(out, EventKind::PointerMove, 0, PointerSource::Mouse,
                            fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                if (!mouseDown) break;
                mouseDown = false;
                pushPointer(out, EventKind::PointerUp, 0, PointerSource::Mouse,
                            fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_FINGERDOWN: {
                // SDL uses 0 as a real finger id on some devices; keep 0 as the free marker.
                SDL_FingerID id = e.tfinger.fingerId + 1;
                int slot = claimFinger(id);
                if (slot >= 0)
                    pushPointer(out, EventKind::PointerDown, slot, PointerSource::Touch,
                                fromTouch(e.tfinger.x, e.tfinger.y));
                break;
            }
            case SDL_FINGERMOTION: {
                // The id is shifted by one exactly as in the finger-down case; the stored ids
                // match no other way.
                int slot = findFinger(e.tfinger.fingerId + 1);
                if (slot >= 0)
                    pushPointer(out, EventKind::PointerMove, slot, PointerSource::Touch,
                                fromTouch(e.tfinger.x, e.tfinger.y));
                break;
            }
            case SDL_FINGERUP: {
                int slot = findFinger(e.tfinger.fingerId + 1);
                if (slot < 0) break;
                // Freed at once, so a new touch within the same poll can take this slot. An
                // event's finger number names a slot, not a lasting identity.
                fingers[slot] = 0;
                pushPointer(out, EventKind::PointerUp, slot, PointerSource::Touch,
                            fromTouch(e.tfinger.x, e.tfinger.y));
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                DeviceEvent event;
                event.kind = e.type == SDL_KEYDOWN ? EventKind::KeyDown : EventKind::KeyUp;
                event.key = keyOf(e.key.keysym.sym);
                // A character key has its character as its keycode: 'a' gives code 97. Keys
                // without one, such as F1, carry the scancode bit and leave the code at its
                // default.
                if (event.key == Key::Other && e.key.keysym.sym < 0x110000 &&
                    !(e.key.keysym.sym & SDLK_SCANCODE_MASK))
                    event.code = static_cast<int>(e.key.keysym.sym);
                event.repeat = e.key.repeat != 0;
                out.push_back(std::move(event));
                break;
            }
            case SDL_TEXTINPUT: {
                DeviceEvent event;
                event.kind = EventKind::Text;
                // Typed text comes separately from the keys: pressing a letter usually gives a
                // KeyDown and a Text event, so a text field should take its letters from one of
                // them.
                event.text = e.text.text;
                out.push_back(std::move(event));
                break;
            }
            default:
                break;
        }
    }
};

// Returns null with `error` filled in on failure. The hints are set before SDL starts its video
// and event subsystems.
std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    // Touches come as touches; the mouse is turned into a finger here, not by SDL.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    UntrackedAllocations driver;  // the GL driver's lifelong allocations
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("No display to open the game window on (") + SDL_GetError() +
                "). Run it on a desktop, under Xvfb, or with SDL_VIDEODRIVER=offscreen.";
        return nullptr;
    }
    // Made after the subsystems have started, because its destructor shuts them down; a failed
    // start above must not reach it.
    auto state = std::make_unique<State>();
    state->headless = isHeadlessDriver(SDL_GetCurrentVideoDriver());

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    int width, height;
    fitToMonitor(state->headless, width, height);
    state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (state->window) state->context = SDL_GL_CreateContext(state->window);
    // One check covers both failures, as the context stays null when there is no window. The
    // message is built before `state` is destroyed, while SDL's error text still belongs to this
    // failure.
    if (!state->context) {
        error = std::string("Could not create an OpenGL ES 3 context (") + SDL_GetError() +
                "). Install the GL ES and EGL drivers: apt-get install " + std::string(kGlPackages);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(state->window, kMinimumWidth, kMinimumHeight);
    auto glText = [](GLenum which) {
        // glGetString() can return null, which a std::string must not be built from.
        auto text = reinterpret_cast<const char*>(glGetString(which));
        return std::string(text ? text : "");
    };
    // The strings can be asked for from here on, now that SDL has made the new context current.
    setGraphicsDevice(glText(GL_RENDERER), glText(GL_VENDOR), glText(GL_VERSION));
    // The frame pacer keeps time; a blocking swap would only fight it on monitors that are not 60 Hz.
    SDL_GL_SetSwapInterval(0);
    // A desktop has its keyboard at hand: text comes in from the start.
    SDL_StartTextInput();
    return std::unique_ptr<Window>(new Window(std::move(state)));
}

Window::Window(std::unique_ptr<State> state) : m_State(std::move(state)) {}
// Defined here, where State is complete, as the unique_ptr needs to delete it.
Window::~Window() = default;

// Appends to `out` without clearing it. Focus, pause and finger state change while this runs, so
// paused() tells what the latest call found.
void Window::pollEvents(DeviceEvents& out) {
    for (auto& event : m_State->pending) out.push_back(std::move(event));
    m_State->pending.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event)) m_State->onEvent(event, out);
}

// Covers the whole drawing area, including the bars beside the screen, and leaves the viewport set
// to it. An enabled scissor test or a closed write mask would limit what is cleared.
void Window::clear(Color colour) {
    glViewport(0, 0, drawableWidth(), drawableHeight());
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Window::present() {
    // The back buffer's content is undefined after the swap, so each frame has to be drawn whole.
    SDL_GL_SwapWindow(m_State->window);
}

int Window::screenWidth() const {
    int w, h;
    m_State->screenSize(w, h);
    return w;
}

int Window::screenHeight() const {
    int w, h;
    m_State->screenSize(w, h);
    return h;
}

// Pixels of the whole window, bars included; a resolution set by the game does not change it,
// unlike screenWidth().
int Window::drawableWidth() const {
    int w, h;
    SDL_GL_GetDrawableSize(m_State->window, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w, h;
    SDL_GL_GetDrawableSize(m_State->window, &w, &h);
    return h;
}

void Window::setResolution(int width, int height) {
    // One side of zero or less is enough to go back to following the window.
    bool reset = width <= 0 || height <= 0;
    int oldWidth = screenWidth(), oldHeight = screenHeight();
    m_State->overrideWidth = reset ? 0 : width;
    m_State->overrideHeight = reset ? 0 : height;
    // Compares the sizes as the game sees them, so setting a resolution equal to the fitted size
    // sends nothing. The event waits in `pending` for the next pollEvents().
    if (screenWidth() != oldWidth || screenHeight() != oldHeight) m_State->pushResized(m_State->pending);
}

void Window::requestQuit() {
    // Nothing closes here: the game meets this Quit at its next poll, like one from the platform.
    m_State->push(m_State->pending, EventKind::Quit);
}

bool Window::paused() const {
    return m_State->paused;
}

bool Window::headless() const {
    return m_State->headless;
}

std::string Window::rendererName() const {
    // Asks the driver directly, so the window's context must be current on the calling thread.
    auto name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

}  // namespace Braxo
