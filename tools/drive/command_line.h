// The command line that braxo-drive and the programs built on it share: the script, the folder for
// pictures and the log, the local server's time of day at the start, or a game server of its own
// process, and the save to go on from.
#pragma once

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <string>

#include "drive_link.h"
#include "driver.h"
#include "outside_server.h"

namespace Braxo::Drive {

struct CommandLine {
    std::string script;
    std::string out;
    std::string serverTime;
    bool developerMenu = false;
    std::string server;
    std::string save;
    bool englishTexts = false;
};

inline void addCommandLine(CLI::App& app, CommandLine& line) {
    app.add_option("SCRIPT", line.script, "the script to play")->required();
    app.add_option("--out", line.out, "folder for pictures and the game's log (default: the current folder)");
    app.add_option("--server-time", line.serverTime,
                   "the local server's time of day at the start, HH:MM or HH:MM:SS (default 09:00)")
        ->envname("BRAXO_DRIVE_SERVER_TIME")
        ->check([](const std::string& text) {
            return parseTimeOfDay(text) ? std::string() : "not a time of day: " + text;
        });
    app.add_flag("--developer-menu", line.developerMenu, "boot the game on its developer menu");
    app.add_option("--server", line.server,
                   "a game server running in a process of its own, by its address; its protocol key "
                   "comes from BRAXO_PROTOCOL_KEY (default: a local server beside the game)")
        ->envname("BRAXO_DRIVE_SERVER");
    app.add_option("--save", line.save, "the game's save folder, kept after the run (default: a fresh one)");
    app.add_flag("--english-texts", line.englishTexts,
                 "fail when a text shown in English holds Japanese or Chinese characters");
}

// A run against the local server, with what the command line asked for.
inline Options optionsFrom(const CommandLine& line) {
    Options options;
    options.out = line.out;
    options.server = Local::driveServerFactory();
    if (!line.serverTime.empty()) options.serverTimeOfDay = parseTimeOfDay(line.serverTime);
    if (!line.server.empty()) {
        const char* key = std::getenv("BRAXO_PROTOCOL_KEY");
        options.server = outsideServerFactory(line.server, key ? key : "");
        // The outside server keeps its own clock.
        options.serverTimeOfDay.reset();
    }
    options.saveFolder = line.save;
    options.developerMenu = line.developerMenu;
    options.englishTexts = line.englishTexts;
    return options;
}

}  // namespace Braxo::Drive
