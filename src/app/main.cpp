// Opens the game window and runs the frame loop: 60 frames a second, each 1/60 s of game time.
//   braxo [--frames N]   run N frames, then quit
//   braxo --developer-menu  open the boot scene's developer menu instead of the game
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/game.h"
#include "engine/device/frame_pacer.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: braxo [--frames N] [--developer-menu]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    long long frames = -1;
    Braxo::App::GameOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            frames = std::strtoll(argv[++i], &end, 10);
            if (*end != '\0' || frames < 0) return usage();
        } else if (arg == "--developer-menu") {
            options.developerMenu = true;
        } else {
            return usage();
        }
    }

    std::string error;
    auto game = Braxo::App::GameApp::boot(std::move(options), error);
    if (!game) return 1;
    Braxo::FramePacer pacer;
    for (long long frame = 0; frames < 0 || frame < frames; ++frame) {
        game->pumpEvents();
        game->step();
        if (game->quitRequested()) break;
        game->present();
        pacer.waitForNextFrame();
    }
    return 0;
}
