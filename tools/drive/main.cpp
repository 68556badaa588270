// braxo-drive: plays the real game from a script, without a window.
//   braxo-drive SCRIPT [--out DIR] [--server-time HH:MM] [--developer-menu] [--server URL] [--save DIR]
//               [--english-texts]
// Exits 0 when the script passed, 1 when it failed (the message names the script line).
#include <iostream>
#include <string>

#include "command_line.h"

int main(int argc, char** argv) {
    CLI::App app{"Plays the game from a script, headless, on a fresh save."};
    Braxo::Drive::CommandLine line;
    Braxo::Drive::addCommandLine(app, line);
    CLI11_PARSE(app, argc, argv);

    Braxo::Drive::Options options = Braxo::Drive::optionsFrom(line);
    auto result = Braxo::Drive::runScriptFile(line.script, options);
    if (!result.passed) std::cerr << "braxo-drive: " << result.message << "\n";
    return result.passed ? 0 : 1;
}
