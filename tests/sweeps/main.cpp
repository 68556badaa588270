// braxo-sweep: braxo-drive with the checks of the battle sweeps.
//   braxo-sweep SCRIPT [--out DIR] [--server-time HH:MM]
// Exits 0 when the script passed, 1 when it failed (the message names the script line).
#include <iostream>
#include <string>

#include "command_line.h"
#include "sweep_battle.h"

int main(int argc, char** argv) {
    CLI::App app{"Plays a battle sweep from a script, headless, on a fresh save."};
    Braxo::Drive::CommandLine line;
    Braxo::Drive::addCommandLine(app, line);
    CLI11_PARSE(app, argc, argv);

    Braxo::Drive::Options options = Braxo::Drive::optionsFrom(line);
    Braxo::Sweep::addEnemyChecks(options.checks);
    Braxo::Sweep::addBossChecks(options.checks);
    Braxo::Sweep::addGimmickChecks(options.checks);
    Braxo::Sweep::addRiderChecks(options.checks);
    Braxo::Sweep::addPartyChecks(options.checks);
    Braxo::Sweep::addHitChecks(options.checks);
    Braxo::Sweep::addHudChecks(options.checks);
    Braxo::Sweep::addBombChecks(options.checks);
    Braxo::Sweep::addVolleyChecks(options.checks);
    Braxo::Sweep::addWardChecks(options.checks);
    Braxo::Sweep::addSheetCheck(options.checks, line.out);
    Braxo::Sweep::addSoundChecks(options.checks, line.out);
    auto result = Braxo::Drive::runScriptFile(line.script, options);
    if (!result.passed) std::cerr << "braxo-sweep: " << result.message << "\n";
    return result.passed ? 0 : 1;
}
