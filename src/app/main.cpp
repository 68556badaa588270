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
#include "engine/net/http.h"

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
    Braxo::FramePacer pacer;
    Braxo::DeviceEvents events;
    for (long long frame = 0; frames < 0 || frame < frames; ++frame) {
        events.clear();
        window->pollEvents(events);
        bool quit = false;
        for (const auto& event : events) {
            if (event.kind == Braxo::EventKind::Pause) prefs.save();
            if (event.kind == Braxo::EventKind::Quit) quit = true;
        }
        if (quit) break;
        http.poll();
        alerts.poll();
        prefs.poll();
        window->clear(kBackdrop);
        window->present();
        pacer.waitForNextFrame();
    }
    prefs.save();
    return 0;
}
