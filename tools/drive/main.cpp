// braxo-drive: plays the real game from a script, without a window.
//   braxo-drive SCRIPT [--out DIR]
// Exits 0 when the script passed, 1 when it failed (the message names the script line).
#include <CLI/CLI.hpp>

#include <iostream>

#include "drive_link.h"
#include "driver.h"

int main(int argc, char** argv) {
    CLI::App app{"Plays the game from a script, headless, on a fresh save."};
    std::string script;
    std::string out;
    app.add_option("SCRIPT", script, "the script to play")->required();
    app.add_option("--out", out, "folder for pictures and the game's log (default: the current folder)");
    CLI11_PARSE(app, argc, argv);

    Braxo::Drive::Options options;
    options.out = out;
    options.server = Braxo::Local::driveServerFactory();
    auto result = Braxo::Drive::runScriptFile(script, options);
    if (!result.passed) std::cerr << "braxo-drive: " << result.message << "\n";
    return result.passed ? 0 : 1;
}
