// The running game: its window (on a screen or offscreen), the engine with its systems installed,
// and the services the game reads (settings, preferences, HTTP, native alerts). main() runs it at 60
// frames a second; the script driver boots the same game and steps it frame by frame.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/device/events.h"

namespace Braxo {
class Alerts;
class Clock;
class Engine;
class Graphics;
class HttpClient;
class Prefs;
class Settings;
class Window;
}  // namespace Braxo

namespace Braxo::App {

struct GameOptions {
    GameOptions();
    ~GameOptions();
    GameOptions(GameOptions&&) noexcept;

    // Where the save, the settings and the log live; the user's data folder when empty.
    std::filesystem::path dataFolder;
    // The engine's real-time clock; a steady clock when null.
    std::unique_ptr<Clock> clock;
    // Whether the game starts on its boot scene; a harness that builds scenes of its own says no.
    bool bootScene = true;
    // Whether the boot scene opens its developer menu instead of going straight to the game.
    bool developerMenu = false;
    // Whether the boot seeds the game's random source from the device, so that each start of the
    // game draws anew; a harness that seeds it itself, for runs that repeat, says no.
    bool seedRandom = true;
};

class GameApp {
  public:
    // Starts the log, reads the settings and the save, opens the window, installs the systems, makes
    // every class known by name, names the layers and opens the boot set (the setting "boot_set", else
    // the one beside the program).
    // Null, with a message for the user in `error`, when the window cannot be opened.
    static std::unique_ptr<GameApp> boot(GameOptions options, std::string& error);
    // Saves what must survive and closes the window.
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Hands everything the window delivered since the last call to feed().
    void pumpEvents();
    // Device events into the game, whoever produced them: input goes to the input queue for the
    // next frame, application notices (pause, focus, resize, quit) to the engine.
    void feed(std::span<const DeviceEvent> events);
    // One frame of the engine, then the preference store saves what has waited long enough.
    void step();
    // Shows the frame just drawn, the screen target scaled into the window when the game set one.
    void present();
    // True once the game or the window asked to end.
    bool quitRequested() const;

    Engine& engine();
    Window& window();
    Graphics& graphics();
    HttpClient& http();
    Alerts& alerts();
    Prefs& prefs();
    const Settings& settings() const;

  private:
    struct Parts;
    explicit GameApp(std::unique_ptr<Parts> parts);
    void forward(const DeviceEvent& event);
    std::unique_ptr<Parts> m_Parts;
};

}  // namespace Braxo::App
