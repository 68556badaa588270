// braxo-drive: plays the real game from a script, without a window.
//   braxo-drive SCRIPT [--out DIR] [--server-time HH:MM]
// Exits 0 when the script passed, 1 when it failed (the message names the script line).
#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "drive_link.h"
#include "driver.h"

int main(int argc, char** argv) {
    CLI::App app{"Plays the game from a script, headless, on a fresh save."};
    std::string script;
    std::string out;
    app.add_option("SCRIPT", script, "the script to play")->required();
    app.add_option("--out", out, "folder for pictures and the game's log (default: the current folder)");
    std::string serverTime;
    app.add_option("--server-time", serverTime,
                   "the local server's time of day at the start, HH:MM or HH:MM:SS (default 09:00)")
        ->envname("BRAXO_DRIVE_SERVER_TIME")
        ->check([](const std::string& text) {
            return Braxo::Drive::parseTimeOfDay(text) ? std::string() : "not a time of day: " + text;
        });
    CLI11_PARSE(app, argc, argv);

    Braxo::Drive::Options options;
    options.out = out;
    options.server = Braxo::Local::driveServerFactory();
    if (!serverTime.empty()) options.serverTimeOfDay = Braxo::Drive::parseTimeOfDay(serverTime);
    auto result = Braxo::Drive::runScriptFile(script, options);
    if (!result.passed) std::cerr << "braxo-drive: " << result.message << "\n";
    return result.passed ? 0 : 1;
}
