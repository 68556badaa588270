// The event pump, fed with the platform's own events as a desktop would deliver them.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <cstring>
#include <string>

#include "engine/device/window.h"

namespace Braxo {
namespace {

class WindowTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        window = Window::open({}, error);
        ASSERT_TRUE(window) << error;
        DeviceEvents startup;
        window->pollEvents(startup);
    }

    void push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = button;
            event.button.x = x;
            event.button.y = y;
        }
        push(event);
    }
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        push(event);
    }
    void windowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        push(event);
    }
    void key(Uint32 type, SDL_Keycode code) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        push(event);
    }
    DeviceEvents poll() {
        DeviceEvents events;
        window->pollEvents(events);
        return events;
    }

    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, HeadlessWindowIsTheLayoutSize) {
    EXPECT_TRUE(window->headless());
    EXPECT_EQ(window->screenWidth(), Window::kLayoutWidth);
    EXPECT_EQ(window->screenHeight(), Window::kLayoutHeight);
    EXPECT_FALSE(window->rendererName().empty());
    window->clear(Color{0.1f, 0.1f, 0.3f, 1});
    window->present();
}

TEST_F(WindowTest, TheMouseIsFingerZeroWithYUp) {
    mouse(SDL_MOUSEMOTION, 5, 5);  // hovering is no touch
    mouse(SDL_MOUSEBUTTONDOWN, 10, 0);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 0, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEMOTION, 20, 1023);
    mouse(SDL_MOUSEBUTTONUP, 30, 500);
    auto events = poll();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, EventKind::PointerDown);
    EXPECT_EQ(events[0].finger, 0);
    EXPECT_EQ(events[0].source, PointerSource::Mouse);
    EXPECT_EQ(events[0].position, Vector2(10, 1023));
    EXPECT_EQ(events[1].kind, EventKind::PointerMove);
    EXPECT_EQ(events[1].position, Vector2(20, 0));
    EXPECT_EQ(events[2].kind, EventKind::PointerUp);
    EXPECT_EQ(events[2].position, Vector2(30, 523));
}

TEST_F(WindowTest, FingersTakeTheLowestFreeSlot) {
    finger(SDL_FINGERDOWN, 70, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 0, 0.25f, 1.0f);  // id 0 is a real finger on some devices
    finger(SDL_FINGERUP, 70, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 71, 0, 0);
    finger(SDL_FINGERMOTION, 0, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 99, 0, 0);  // never went down
    auto events = poll();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].finger, 0);
    EXPECT_EQ(events[0].source, PointerSource::Touch);
    EXPECT_EQ(events[0].position, Vector2(288, 768));
    EXPECT_EQ(events[1].finger, 1);
    EXPECT_EQ(events[1].position, Vector2(144, 0));
    EXPECT_EQ(events[2].kind, EventKind::PointerUp);
    EXPECT_EQ(events[2].finger, 0);
    EXPECT_EQ(events[3].kind, EventKind::PointerDown);
    EXPECT_EQ(events[3].finger, 0);
    EXPECT_EQ(events[4].kind, EventKind::PointerMove);
    EXPECT_EQ(events[4].finger, 1);
}

TEST_F(WindowTest, TenFingersAtMost) {
    for (int id = 1; id <= kMaxFingers + 2; ++id) finger(SDL_FINGERDOWN, id, 0.5f, 0.5f);
    auto events = poll();
    ASSERT_EQ(events.size(), static_cast<std::size_t>(kMaxFingers));
    EXPECT_EQ(events.back().finger, kMaxFingers - 1);
}

TEST_F(WindowTest, EscapeIsTheBackKey) {
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_a);
    auto events = poll();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, EventKind::KeyDown);
    EXPECT_EQ(events[0].key, Key::Back);
    EXPECT_EQ(events[1].kind, EventKind::KeyUp);
    EXPECT_EQ(events[1].key, Key::Back);
    EXPECT_EQ(events[2].key, Key::Other);
    EXPECT_EQ(events[2].code, 'a');
}

TEST_F(WindowTest, LosingFocusPausesAndCancelsTouches) {
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    mouse(SDL_MOUSEBUTTONUP, 10, 10);  // the cancelled press does not lift
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    auto events = poll();
    std::vector<EventKind> kinds;
    for (const auto& event : events) kinds.push_back(event.kind);
    EXPECT_EQ(kinds,
              (std::vector<EventKind>{EventKind::PointerDown, EventKind::FocusLost, EventKind::PointerCancel,
                                      EventKind::Pause, EventKind::FocusGained, EventKind::Resume}));
    EXPECT_FALSE(window->paused());
}

TEST_F(WindowTest, MinimisingPausesUntilRestored) {
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    auto events = poll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, EventKind::Pause);
    EXPECT_TRUE(window->paused());
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    events = poll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, EventKind::Resume);
}

TEST_F(WindowTest, ResolutionOfItsOwnIsScaledToTheWindow) {
    window->setResolution(288, 512);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 1023);
    auto events = poll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, EventKind::Resized);
    EXPECT_EQ(events[0].position, Vector2(288, 512));
    EXPECT_EQ(window->screenWidth(), 288);
    EXPECT_EQ(events[1].position, Vector2(50, 0));
    window->setResolution(288, 512);
    EXPECT_TRUE(poll().empty());
    window->setResolution(0, 0);
    events = poll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].position, Vector2(576, 1024));
}

// A window of any shape shows the upright screen whole, scaled to fit between bars, and the mouse
// lands where the picture shows.
TEST_F(WindowTest, AnyWindowShapeShowsTheUprightScreen) {
    struct Case {
        int windowWidth, windowHeight;
        Vector2 screen;
        int mouseX, mouseY;
        Vector2 touched;
    };
    const Case cases[] = {
        {1024, 512, {288, 512}, 368 + 144, 256, {144, 255}},  // wide: bars left and right
        {1024, 512, {288, 512}, 10, 0, {-358, 511}},          // on the left bar, off the screen
        {576, 2048, {576, 1024}, 288, 512, {288, 1023}},      // tall: bars above and below
        {1152, 2048, {1152, 2048}, 576, 2047, {576, 0}},      // the layout's shape, larger
    };
    SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
    ASSERT_TRUE(sdlWindow);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight));
        SDL_SetWindowSize(sdlWindow, c.windowWidth, c.windowHeight);
        poll();
        EXPECT_EQ(Vector2(window->screenWidth(), window->screenHeight()), c.screen);
        mouse(SDL_MOUSEBUTTONDOWN, c.mouseX, c.mouseY);
        mouse(SDL_MOUSEBUTTONUP, c.mouseX, c.mouseY);
        auto events = poll();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].position, c.touched);
    }
    SDL_SetWindowSize(sdlWindow, 576, 2048);
    auto events = poll();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, EventKind::Resized);
    EXPECT_EQ(events.back().position, Vector2(576, 1024));
    finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    events = poll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].position, Vector2(288, 512));
}

TEST_F(WindowTest, QuitComesFromTheGameOrTheWindow) {
    window->requestQuit();
    SDL_Event event{};
    event.type = SDL_QUIT;
    push(event);
    auto events = poll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, EventKind::Quit);
    EXPECT_EQ(events[1].kind, EventKind::Quit);
}

TEST_F(WindowTest, TypedText) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strcpy(event.text.text, "あa");
    push(event);
    auto events = poll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, EventKind::Text);
    EXPECT_EQ(events[0].text, "あa");
}

}  // namespace
}  // namespace Braxo
