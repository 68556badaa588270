// braxo-drive's engine room: boots the real game offscreen on a fresh save, plays a script into it
// through the real input path, steps frames as fast as the game allows, and judges the run.
//
// A run fails on the first of: a command that cannot be carried out, a wait that runs out, an error
// logged that the script did not declare with expect-error, a shown text that looks like a text key
// (or, when asked, one that holds Japanese or Chinese on a screen in English), and an expected error
// that was never logged.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle_step.h"
#include "local_server.h"
#include "script.h"
#include "text_keys.h"

namespace Braxo::App {
class GameApp;
}

namespace Braxo::Drive {

// Nine in the morning: far from the end of the day, so that a run that moves the clock on some
// hours stays within its day.
constexpr int kServerTimeOfDay = 9 * 3600;

struct Options {
    // Where pictures and the game's log are written; the current folder when empty.
    std::filesystem::path out;
    // Starts the local server beside the game; without it server commands fail.
    LocalServerFactory server;
    // The time of day, in seconds after local midnight, at which the local server's clock starts on
    // the fresh save, so that what the server counts by the calendar or the hour (the day's login
    // bonus, a stage open for an hour) never depends on when the run was started; the wall clock
    // when empty. A script's `server clock HH:MM` sets another.
    std::optional<int> serverTimeOfDay = kServerTimeOfDay;
    // Runs after every boot of the game, before its first frame.
    std::function<void(App::GameApp&)> onBoot;
    // The checks a runner brings to its scripts, by name: `check NAME WORD...` calls the check with
    // the words after the name. A check steps frames through the host as it needs and throws
    // std::runtime_error with what it found wrong.
    using Check = std::function<void(const BattleHost&, const std::vector<std::string>&)>;
    std::map<std::string, Check, std::less<>> checks;
    // Tells a text key from a text; looksLikeTextKey when empty.
    TextKeyTest isTextKey;
    // Fails the run on a shown text that holds a Japanese or Chinese character while the game's
    // language is English.
    bool englishTexts = false;
    // Where the run reports the commands it runs, alerts, trees and its verdict; standard output when
    // null.
    std::ostream* report = nullptr;
    // Boots the game on its developer menu (the game's own start option).
    bool developerMenu = false;
    // The game's save folder, kept after the run, so that a run goes on from the save of an earlier
    // one; a fresh folder, removed afterwards, when empty.
    std::filesystem::path saveFolder;
};

struct Result {
    bool passed = false;
    // Empty when passed; otherwise "SCRIPT:LINE: what went wrong".
    std::string message;
};

// Plays one script from a fresh save, which is removed afterwards.
Result runScript(const Script& script, const Options& options);
// Reads, parses and plays a script file.
Result runScriptFile(const std::filesystem::path& file, const Options& options);

}  // namespace Braxo::Drive
