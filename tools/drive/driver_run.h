// The driver's run of one script, shared by the files that carry it out: driver.cpp (the run,
// the game's life and its frames), driver_commands.cpp (the command table), driver_touch.cpp
// (finding and touching targets, waiting), driver_pictures.cpp (pictures, seen targets, the tree)
// and driver_server.cpp (the local server's steps and its ledger). Private to the driver.
#pragma once

#include "driver.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

#include "app/game.h"
#include "battle/hud/ui_man.h"
#include "battle/runtime/test_main.h"
#include "battle_step.h"
#include "content/localization.h"
#include "engine/base/json.h"
#include "engine/base/leak_check.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/device/files.h"
#include "engine/device/settings.h"
#include "engine/device/system.h"
#include "engine/device/window.h"
#include "engine/net/http.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "finder.h"
#include "frame_figures.h"
#include "framework/view_controller.h"
#include "monkey.h"
#include "open_step.h"
#include "script_watch.h"
#include "server/global_value.h"
#include "server/http_client.h"
#include "sortie_step.h"
#include "sweep_table.h"
#include "text_fit.h"
#include "touch.h"

namespace Braxo::Drive::Running {

inline constexpr double kFrameSeconds = 1.0 / 60.0;
// Longest single wait on the network before the pacing looks again.
inline constexpr int kNetworkWaitMilliseconds = 5;
// The sign-in, the stage start and the battle's downloads together.
inline constexpr int kBattleEntryFrames = 120 * 60;
inline constexpr int kClearWayFrames =
    600 * 60;  // the way to a late stage is some thirty stage starts and ends
// How long a `when` target stays in view before the player acts on it, and how long the game must
// stay quiet for `settle`: a second, as a player reads before tapping.
inline constexpr int kSettleFrames = 60;
// How long a quiet game may keep refusing touches, as a presentation does while it plays, before
// the screen counts as stuck.
inline constexpr int kStuckFrames = 20 * 60;
// The longest a `ready` step waits for its view to come in.
inline constexpr int kReadyWaitFrames = 30 * 60;
// `expect seen`: a pixel is the target's own when leaving the target out changes a colour channel
// by more than this, and the target is seen when at least kSeenPixels and one in kSeenShare of the
// pixels where it lies are its own.
inline constexpr int kSeenChannelStep = 16;
inline constexpr int kSeenPixels = 16;
inline constexpr int kSeenShare = 50;

// Ends the run: the message says what went wrong at the command being run.
struct Failure {
    std::string message;
};

// Real time for the game as the driver steps it: one frame, 1/60 s, a step.
class SteppedClock final : public Clock {
  public:
    explicit SteppedClock(const double* now) : m_Now(now) {}
    double seconds() const override { return *m_Now; }

  private:
    const double* m_Now;
};

// Errors the game logs, collected from any thread and judged between frames.
class ErrorWatch {
  public:
    ErrorWatch() {
        m_Hook = addLogHook([this](LogLevel level, std::string_view message) {
            if (level != LogLevel::Error) return;
            std::lock_guard lock(m_Mutex);
            m_Errors.emplace_back(message);
        });
    }
    ~ErrorWatch() { removeLogHook(m_Hook); }
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;

    std::vector<std::string> take() {
        std::lock_guard lock(m_Mutex);
        return std::exchange(m_Errors, {});
    }

  private:
    int m_Hook = 0;
    std::mutex m_Mutex;
    std::vector<std::string> m_Errors;
};

// A fresh folder for the save, removed with everything in it at the end of the run.
class FreshFolder {
  public:
    FreshFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "braxo-drive-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw Failure{"cannot make a fresh save folder"};
        m_Path = pattern;
    }
    ~FreshFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;
    const std::filesystem::path& path() const { return m_Path; }

  private:
    std::filesystem::path m_Path;
};

DeviceEvent keyEvent(EventKind kind, Key key);
std::optional<Key> keyNamed(std::string_view name);
std::string secondsText(int frames);

class Run {
  public:
    Run(const Script& script, const Options& options)
        : m_Script(script),
          m_Options(options),
          m_Report(options.report ? *options.report : std::cout),
          m_Out(options.out.empty() ? std::filesystem::current_path() : options.out) {}

    Result play();

  private:
    // ---- the run itself, the game's life and its frames (driver.cpp)
    std::string where() const;
    void start();
    void writeGameSettings();
    void boot();

    // `restart`: the game again on the same save. `restart server`: the local server too, from the
    // state it kept. `restart new-save`: the game on a second, empty save (the server as it is).
    void restart(const std::string& how);

    // Closes the window as a player would: the quit notice runs in one last frame.
    void shutDown();

    void keepLog();
    App::GameApp& game();

    // One frame of the game with this input; drawn only when a picture is wanted.
    void frame(std::span<const DeviceEvent> input = {}, bool draw = false);

    void step();
    void frames(int count);

    // While the game waits for the network, game time may run no faster than real time, so that a
    // time-out the game counts never fires because the driver ran ahead. Requests a stall holds are
    // not waited for: their time-outs are meant to fire.
    void paceToNetwork();

    void afterFrame();
    void judgeErrors();
    void requireExpectedErrors();
    void noteAlert();
    void judgeTexts();

    // ---- the command table and the commands that need more than a line (driver_commands.cpp)
    void perform(const Command& c);
    void monkey(const Command& c);

    // Writes which members of the last battle's stage script appeared to STAGE.script.txt in the
    // output folder, and fails on any that did not.
    void scriptShown();

    BattleHost battleHost();

    // `seed N`: the battle that comes next starts its random source from N in the frame its scene
    // loaded, whatever the screens before it drew from the shared source.
    void reseedNewBattle();

    // `frame-times start` records each frame's processor time on the game's thread from here on;
    // `frame-times NAME` writes the figures of the frames recorded to NAME.txt and fails over the
    // limits given.
    void frameTimes(const Command& c);

    // ---- finding targets, touching them and waiting for the game (driver_touch.cpp)

    // Whether a command of `retrying` can be done now: a picture always, a touch on a point always,
    // an answer while the native alert waits, a touch once its target is drawn where a player could
    // see it, anything else once its target is shown.
    bool canRetry(const Command& again);

    // With `retry`, the player does it again each time the game has gone quiet without the target,
    // and the screen must then take input: a request refused or lost on the way leaves the player
    // where trying again is possible. Several commands are tried in turn, one each time.
    void waitFor(const Target& target, bool absent, int limit, const std::vector<Command>& retry = {});

    Vector2 pointOf(const Target& target);

    // A finger comes down on the target, moves `moves` frames toward `offset` (pixels, y down),
    // stays `hold` frames, and lifts in the frame after.
    void touch(const Target& target, Vector2 offset, int moves, int hold);

    void slide(Vector2 from, Vector2 to, int moves, int hold);
    void drag(const Command& c);
    void press(const std::string& name);
    void away(int frames);
    void answer(const std::string& button, int limit);

    // The `when` commands whose target has been in view for a second act, one a frame at most.
    void runHandlers();

    // Why a player's touch would reach nothing now, or empty when the screen takes input. The
    // native alert takes it whatever lies below.
    std::string inputRefused();

    // A request of the game's waits for its reply, or the loading window is up.
    bool isBusy();

    std::string busyWith();

    // `settle`: steps, acting on the `when` commands, until no request of the game's is waiting
    // and no loading window is up for a second, and the screen takes input; it fails when the quiet
    // game keeps refusing touches.
    void settle(int limit);

    // A transfer of the game's is on its way: a request waiting for its reply or queued, or a
    // download. Requests that the local server holds on purpose do not count.
    bool transferInFlight();

    // The view is there and shown whole: neither it nor its content is faded out, even in part.
    bool fadedIn(const Target& view);

    // `ready view NAME`: steps until the view is there and faded in, its change of view has run and
    // nothing is on its way, then fails when more game time than allowed passed between the end of
    // the last transfer and that moment. A view that comes in before its last transfer ends is
    // ready when that transfer ends.
    void ready(const Command& c);

    // ---- pictures, seen targets and the object tree (driver_pictures.cpp)
    void picture(const std::string& name);

    // `expect seen`: draws the next frame and fails unless the target shows in it where a player
    // could see it (seenRect), and leaving it out of the picture changes a part of the pixels
    // there: something of its own is drawn, not only the room it takes.
    // With `hidden`, the target must not show: absent, out of sight, or covered by what is drawn
    // over it.
    void expectSeen(const Target& target, bool hidden = false);

    void tree(const Command& c);

    // ---- the local server's steps and its ledger (driver_server.cpp)
    void server(const Command& c);
    std::string ledgerText();
    void writeLedger(const std::string& name);

    // Fails, with the lines that differ, unless the server holds what the file says; a relative
    // file is taken from the output folder.
    void expectLedger(const std::string& name);

    struct ExpectedError {
        std::string text;
        int line = 0;
        bool seen = false;
    };
    struct NetworkWait {
        std::chrono::steady_clock::time_point realStart;
        double gameStart = 0;
    };

    const Script& m_Script;
    const Options& m_Options;
    std::ostream& m_Report;
    std::filesystem::path m_Out;
    ErrorWatch m_Errors;
    std::unique_ptr<FreshFolder> m_Save;
    std::vector<std::unique_ptr<FreshFolder>> m_OtherSaves;  // saves of `restart new-save`
    std::filesystem::path m_GameFolder;                      // the game's save folder now
    std::map<std::string, std::string> m_SettingsSet;        // `setting`: over the server's own
    std::unique_ptr<LocalServer> m_Server;
    std::unique_ptr<App::GameApp> m_Game;
    const Command* m_Command = nullptr;
    const Alert* m_AlertSeen = nullptr;
    std::vector<ExpectedError> m_ExpectedErrors;
    // Each battle entered, in order, with the score its last pilot run ended with (none before one).
    std::vector<std::optional<int64_t>> m_BattleScores;
    std::optional<NetworkWait> m_NetworkWait;
    double m_Now = 0;
    std::optional<std::vector<double>> m_FrameTimes;  // frame-times: each frame's processor seconds
    struct Handler {
        const Command* command = nullptr;
        int shownFrames = 0;  // frames its target has been in view without a break
    };
    std::vector<Handler> m_Handlers;  // the `when` commands given so far
    bool m_InHandler = false;
    std::optional<uint32_t> m_PendingSeed;
    const Play::mbTestMain* m_SeededBattle = nullptr;
};

}  // namespace Braxo::Drive::Running
