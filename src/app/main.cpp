// Opens the game window and runs the frame loop: 60 frames a second, each 1/60 s of game time.
//   braxo [--frames N]   run N frames, then quit
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/device/events.h"
#include "engine/device/files.h"
#include "engine/device/frame_pacer.h"
#include "engine/device/prefs.h"
#include "engine/device/settings.h"
#include "engine/device/system.h"
#include "engine/device/window.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/scene/engine.h"

namespace {

// The deep blue-violet behind every screen.
constexpr Braxo::Color kBackdrop{0.106f, 0.082f, 0.255f, 1};

// The whole log of this run goes to a file in the data folder, the one before it is kept beside it;
// the terminal sees only warnings and errors.
void startLog(const std::filesystem::path& data) {
    std::error_code ignored;
    std::filesystem::create_directories(data, ignored);
    auto file = data / "braxo.log";
    std::filesystem::rename(file, data / "braxo.previous.log", ignored);
    Braxo::setLogFile(file.string());
}

// Application notices reach the game; what must survive a kill is saved when the application
// goes to the background.
void forward(const Braxo::DeviceEvent& event, Braxo::Engine& engine, Braxo::Prefs& prefs) {
    switch (event.kind) {
        case Braxo::EventKind::Pause:
            engine.notifyPause(true);
            prefs.save();
            break;
        case Braxo::EventKind::Resume:
            engine.notifyPause(false);
            break;
        case Braxo::EventKind::FocusGained:
            engine.notifyFocus(true);
            break;
        case Braxo::EventKind::FocusLost:
            engine.notifyFocus(false);
            break;
        case Braxo::EventKind::Quit:
            engine.quit();
            break;
        default:
            break;
    }
}

int usage() {
    std::fprintf(stderr, "usage: braxo [--frames N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    long long frames = -1;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            frames = std::strtoll(argv[++i], &end, 10);
            if (*end != '\0' || frames < 0) return usage();
        } else {
            return usage();
        }
    }

    auto data = Braxo::dataFolder();
    startLog(data);
    auto settings = Braxo::Settings::load(data / "settings.json");
    std::filesystem::path saves = settings.text("save_folder", data.string());
    Braxo::Prefs prefs(saves / "prefs.json");

    std::string error;
    auto window = Braxo::Window::open({}, error);
    if (!window) {
        Braxo::logError(error);
        return 1;
    }
    Braxo::logInfo("Screen " + std::to_string(window->screenWidth()) + " x " +
                   std::to_string(window->screenHeight()) + ", drawn by " + window->rendererName());

    Braxo::HttpOptions transport;
    transport.transportTimeoutSeconds =
        settings.integer("transport_timeout", transport.transportTimeoutSeconds);
    Braxo::HttpClient http(transport);
    Braxo::Alerts alerts;

    Braxo::Engine engine;
    Braxo::installInput(engine);
    Braxo::Input::setScreenSize(window->screenWidth(), window->screenHeight());
    engine.addSystem(Braxo::FrameStage::Input, [&] { alerts.poll(); });
    engine.addSystem(Braxo::FrameStage::Transfers, [&] { http.poll(); });
    engine.addSystem(Braxo::FrameStage::Draw, [&] { window->clear(kBackdrop); }, -1000);

    Braxo::FramePacer pacer;
    Braxo::DeviceEvents events;
    for (long long frame = 0; frames < 0 || frame < frames; ++frame) {
        events.clear();
        window->pollEvents(events);
        Braxo::Input::feed(events);
        for (const auto& event : events) forward(event, engine, prefs);
        engine.step();
        prefs.poll();
        if (engine.quitRequested()) break;
        window->present();
        pacer.waitForNextFrame();
    }
    prefs.save();
    return 0;
}
