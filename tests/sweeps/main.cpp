// braxo-sweep: braxo-drive with the checks of the battle sweeps.
//   braxo-sweep SCRIPT [--out DIR] [--server-time HH:MM]
// Exits 0 when the script passed, 1 when it failed (the message names the script line).
#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "drive_link.h"
#include "driver.h"
#include "sweep_battle.h"

int main(int argc, char** argv) {
    CLI::App app{"Plays a battle sweep from a script, headless, on a fresh save."};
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
    Braxo::Sweep::addEnemyChecks(options.checks);
    Braxo::Sweep::addBossChecks(options.checks);
    Braxo::Sweep::addGimmickChecks(options.checks);
    Braxo::Sweep::addRiderChecks(options.checks);
    Braxo::Sweep::addPartyChecks(options.checks);
    Braxo::Sweep::addHitChecks(options.checks);
    Braxo::Sweep::addHudChecks(options.checks);
    Braxo::Sweep::addBombChecks(options.checks);
    Braxo::Sweep::addSheetCheck(options.checks, out);
    Braxo::Sweep::addSoundChecks(options.checks, out);
    auto result = Braxo::Drive::runScriptFile(script, options);
    if (!result.passed) std::cerr << "braxo-sweep: " << result.message << "\n";
    return result.passed ? 0 : 1;
}
