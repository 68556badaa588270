// The game's window, which stands for a phone held upright: a 576 x 1024 layout scaled to fit the
// monitor, resizable, with an OpenGL ES 3 context. It turns the platform's events into
// DeviceEvents and reports the screen size the game sees.
#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/device/events.h"

namespace Braxo {

struct WindowOptions {
    std::string title = "Braxo";
};

class Window {
  public:
    static constexpr int kLayoutWidth = 576;
    static constexpr int kLayoutHeight = 1024;

    // Opens the window with a current GL ES 3 context. On failure returns null and sets error to a
    // message for the user that names what is missing.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Appends everything the platform delivered since the last call, in order.
    void pollEvents(DeviceEvents& out);
    // Fills the whole drawing area with one colour.
    void clear(Color colour);
    // Shows the frame drawn into the default framebuffer.
    void present();

    // The screen the game sees, in pixels: the largest upright box of the layout's shape in the
    // window's drawing area, whatever shape the window has, unless the game set a resolution of its
    // own. Either is shown scaled to fit and centred; the monitor is never touched.
    int screenWidth() const;
    int screenHeight() const;
    // The window's drawing area in pixels, which the frame is finally drawn to.
    int drawableWidth() const;
    int drawableHeight() const;
    // Sets the resolution the game renders at; 0 x 0 returns to the window's own size.
    void setResolution(int width, int height);

    // Queues a Quit event, so that quitting from the game and closing the window take one path.
    void requestQuit();

    bool paused() const;
    // No display: the window draws offscreen and no one sees it.
    bool headless() const;
    std::string rendererName() const;

  private:
    struct State;
    explicit Window(std::unique_ptr<State> state);
    std::unique_ptr<State> m_State;
};

}  // namespace Braxo
