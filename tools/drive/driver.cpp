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
#include "core/global_value.h"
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
#include "monkey.h"
#include "open_step.h"
#include "screens/framework/view_controller.h"
#include "script_watch.h"
#include "server/http_client.h"
#include "sortie_step.h"
#include "sweep_table.h"
#include "text_fit.h"
#include "touch.h"

namespace Braxo::Drive {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// Longest single wait on the network before the pacing looks again.
constexpr int kNetworkWaitMilliseconds = 5;
// The sign-in, the stage start and the battle's downloads together.
constexpr int kBattleEntryFrames = 120 * 60;
constexpr int kClearWayFrames = 600 * 60;  // the way to a late stage is some thirty stage starts and ends
// How long a `when` target stays in view before the player acts on it, and how long the game must
// stay quiet for `settle`: a second, as a player reads before tapping.
constexpr int kSettleFrames = 60;
// How long a quiet game may keep refusing touches, as a presentation does while it plays, before
// the screen counts as stuck.
constexpr int kStuckFrames = 20 * 60;
// The longest a `ready` step waits for its view to come in.
constexpr int kReadyWaitFrames = 30 * 60;
// `expect seen`: a pixel is the target's own when leaving the target out changes a colour channel
// by more than this, and the target is seen when at least kSeenPixels and one in kSeenShare of the
// pixels where it lies are its own.
constexpr int kSeenChannelStep = 16;
constexpr int kSeenPixels = 16;
constexpr int kSeenShare = 50;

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

DeviceEvent keyEvent(EventKind kind, Key key) {
    DeviceEvent event;
    event.kind = kind;
    event.key = key;
    return event;
}

std::optional<Key> keyNamed(std::string_view name) {
    static const std::map<std::string_view, Key> keys = {
        {"back", Key::Back},     {"enter", Key::Enter}, {"backspace", Key::Backspace},
        {"delete", Key::Delete}, {"tab", Key::Tab},     {"left", Key::Left},
        {"right", Key::Right},   {"up", Key::Up},       {"down", Key::Down},
        {"home", Key::Home},     {"end", Key::End},
    };
    auto found = keys.find(name);
    if (found == keys.end()) return std::nullopt;
    return found->second;
}

std::string secondsText(int frames) {
    std::ostringstream text;
    text << frames * kFrameSeconds << " s";
    return text.str();
}

class Run {
  public:
    Run(const Script& script, const Options& options)
        : m_Script(script),
          m_Options(options),
          m_Report(options.report ? *options.report : std::cout),
          m_Out(options.out.empty() ? std::filesystem::current_path() : options.out) {}

    Result play() {
        Result result;
        try {
            start();
            for (const Command& command : m_Script.commands) {
                m_Command = &command;
                m_Report << m_Script.name << ":" << command.line << ": " << command.source << "\n";
                perform(command);
                judgeErrors();
            }
            m_Command = nullptr;
            shutDown();
            judgeErrors();
            requireExpectedErrors();
            result.passed = true;
        } catch (const Failure& failure) {
            result.message = where() + failure.message;
        } catch (const std::exception& error) {
            result.message = where() + "the driver failed: " + error.what();
        }
        if (m_Game) {
            m_Command = nullptr;
            shutDown();
        }
        keepLog();
        m_Report << (result.passed ? "passed" : "FAILED: " + result.message) << "\n";
        return result;
    }

  private:
    std::string where() const {
        return m_Script.name + ":" + (m_Command ? std::to_string(m_Command->line) + ": " : " ");
    }

    // ---- the game's life

    void start() {
        // The game runs headless, with no sound device needed; nothing else in it changes.
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        // A link the game opens goes nowhere: a run never starts a browser.
        setAddressOpener("true");
        // The save is the fresh folder, whatever the environment says.
        ::unsetenv(Settings::environmentName("save_folder").c_str());
        std::error_code ignored;
        std::filesystem::create_directories(m_Out, ignored);
        m_Save = std::make_unique<FreshFolder>();
        m_GameFolder = m_Options.saveFolder.empty() ? m_Save->path() / "game" : m_Options.saveFolder;
        std::filesystem::create_directories(m_GameFolder);
        if (m_Options.server) {
            std::string error;
            m_Server = m_Options.server(m_Save->path() / "server", error);
            if (!m_Server) throw Failure{"the local server did not start: " + error};
            if (m_Options.serverTimeOfDay) m_Server->setTimeOfDay(*m_Options.serverTimeOfDay);
        }
        writeGameSettings();
        boot();
    }

    void writeGameSettings() {
        if (!m_Server) return;
        Json settings = Json::object();
        for (const auto& [name, value] : m_Server->gameSettings()) settings.set(name, Json(value));
        std::string error;
        if (!writeFileAtomically(m_GameFolder / "settings.json", settings.dump(2), &error))
            throw Failure{"cannot write the game's settings: " + error};
    }

    void boot() {
        App::GameOptions options;
        options.dataFolder = m_GameFolder;
        options.clock = std::make_unique<SteppedClock>(&m_Now);
        options.bootScene = !m_Options.onBoot;
        options.developerMenu = m_Options.developerMenu;
        std::string error;
        m_Game = App::GameApp::boot(std::move(options), error);
        if (!m_Game) throw Failure{"the game did not start: " + error};
        m_Game->engine().setDrawing(false);
        m_Game->alerts().hold(true);
        m_AlertSeen = nullptr;
        if (m_Options.onBoot) m_Options.onBoot(*m_Game);
        judgeErrors();
    }

    // `restart`: the game again on the same save. `restart server`: the local server too, from the
    // state it kept. `restart new-save`: the game on a second, empty save (the server as it is).
    void restart(const std::string& how) {
        if (!m_Game) throw Failure{"the game is not running"};
        shutDown();
        if (how == "server") {
            if (!m_Server) throw Failure{"no local server"};
            m_Server.reset();
            std::string error;
            m_Server = m_Options.server(m_Save->path() / "server", error);
            if (!m_Server) throw Failure{"the local server did not start again: " + error};
            writeGameSettings();
        } else if (how == "new-save") {
            m_OtherSaves.push_back(std::make_unique<FreshFolder>());
            m_GameFolder = m_OtherSaves.back()->path() / "game";
            std::filesystem::create_directories(m_GameFolder);
            writeGameSettings();
        }
        boot();
    }

    // Closes the window as a player would: the quit notice runs in one last frame.
    void shutDown() {
        if (!m_Game) return;
        if (!m_Game->quitRequested()) {
            DeviceEvent quit;
            quit.kind = EventKind::Quit;
            m_Game->feed(std::span(&quit, 1));
            step();
        }
        m_Game.reset();
    }

    void keepLog() {
        if (!m_Save) return;
        std::error_code ignored;
        for (const char* name : {"braxo.previous.log", "braxo.log"}) {
            auto from = m_GameFolder / name;
            if (std::filesystem::exists(from))
                std::filesystem::copy_file(from, m_Out / (m_Script.name + "." + name),
                                           std::filesystem::copy_options::overwrite_existing, ignored);
        }
        // The local server's line a request, faults included, beside the game's.
        auto server = m_Save->path() / "server" / "server.log";
        if (std::filesystem::exists(server))
            std::filesystem::copy_file(server, m_Out / (m_Script.name + ".server.log"),
                                       std::filesystem::copy_options::overwrite_existing, ignored);
    }

    App::GameApp& game() {
        if (!m_Game) throw Failure{"the game is not running"};
        if (m_Game->quitRequested()) throw Failure{"the game has quit; only restart brings it back"};
        return *m_Game;
    }

    // ---- frames

    // One frame of the game with this input; drawn only when a picture is wanted.
    void frame(std::span<const DeviceEvent> input = {}, bool draw = false) {
        App::GameApp& g = game();
        paceToNetwork();
        g.pumpEvents();
        g.feed(input);
        g.engine().setDrawing(draw);
        step();
        g.engine().setDrawing(false);
        afterFrame();
    }

    void step() {
        m_Now += kFrameSeconds;
        // A frame drawn for a picture is no frame of logic alone: it is left out of the figures.
        if (!m_FrameTimes || m_Game->engine().drawing()) {
            m_Game->step();
            return;
        }
        const double before = threadSeconds();
        m_Game->step();
        m_FrameTimes->push_back(threadSeconds() - before);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }

    // While the game waits for the network, game time may run no faster than real time, so that a
    // time-out the game counts never fires because the driver ran ahead. Requests a stall holds are
    // not waited for: their time-outs are meant to fire.
    void paceToNetwork() {
        HttpClient& http = m_Game->http();
        int held = m_Server ? m_Server->heldRequests() : 0;
        if (http.inFlight() <= held) {
            m_NetworkWait.reset();
            return;
        }
        auto now = std::chrono::steady_clock::now();
        if (!m_NetworkWait) m_NetworkWait = NetworkWait{now, m_Now};
        for (;;) {
            double real =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - m_NetworkWait->realStart)
                    .count();
            double ahead = m_Now + kFrameSeconds - (m_NetworkWait->gameStart + real);
            if (ahead <= 0) return;
            int milliseconds = std::min(kNetworkWaitMilliseconds, static_cast<int>(ahead * 1000) + 1);
            http.wait(milliseconds);
        }
    }

    void afterFrame() {
        reseedNewBattle();
        judgeErrors();
        noteAlert();
        judgeTexts();
    }

    void judgeErrors() {
        for (auto& error : m_Errors.take()) {
            bool expected = false;
            for (auto& e : m_ExpectedErrors) {
                if (error.find(e.text) == std::string::npos) continue;
                e.seen = true;
                expected = true;
                break;
            }
            if (!expected) throw Failure{"an error was logged: " + error};
        }
    }

    void requireExpectedErrors() {
        for (auto& e : m_ExpectedErrors)
            if (!e.seen)
                throw Failure{"line " + std::to_string(e.line) + " expected an error with \"" + e.text +
                              "\", and none was logged"};
    }

    void noteAlert() {
        const Alert* alert = m_Game->alerts().waiting();
        if (!alert || alert == m_AlertSeen) return;
        m_AlertSeen = alert;
        m_Report << "  alert \"" << alert->title << "\": \"" << alert->message << "\" [";
        for (size_t i = 0; i < alert->buttons.size(); ++i) m_Report << (i ? ", " : "") << alert->buttons[i];
        m_Report << "]\n";
    }

    void judgeTexts() {
        const TextKeyTest& isKey = m_Options.isTextKey;
        for (const ShownText& shown : shownTexts(m_Game->alerts())) {
            bool key = isKey ? isKey(shown.text) : looksLikeTextKey(shown.text);
            if (!key) continue;
            auto object = shown.object.lock();
            throw Failure{"a text key is shown in place of its text: \"" + shown.text + "\" " +
                          (object ? "on " + pathOf(*object) : std::string("in the native alert"))};
        }
    }

    // ---- commands

    void perform(const Command& c) {
        using K = Command::Kind;
        switch (c.kind) {
            case K::Wait:
                frames(c.frames);
                break;
            case K::WaitFor:
                waitFor(c.target, c.absent, c.frames, c.then);
                break;
            case K::Expect:
                if (isPresent(c.target, game().alerts()) == c.absent)
                    throw Failure{"expected " + std::string(c.absent ? "no " : "") + c.target.describe()};
                break;
            case K::ExpectScreen: {
                Window& window = game().window();
                if (window.screenWidth() != c.width || window.screenHeight() != c.height)
                    throw Failure{"the screen is " + std::to_string(window.screenWidth()) + "x" +
                                  std::to_string(window.screenHeight()) + ", not " + std::to_string(c.width) +
                                  "x" + std::to_string(c.height)};
                break;
            }
            case K::ExpectError:
                // "maybe": an error that may come, or not, as the timing of the run has it.
                m_ExpectedErrors.push_back({c.text, c.line, c.absent});
                break;
            case K::Tap:
                touch(c.target, {}, 0, 0);
                break;
            case K::LongPress:
                touch(c.target, {}, 0, c.frames);
                break;
            case K::Drag:
            case K::Scroll:
                drag(c);
                break;
            case K::Type: {
                DeviceEvent text;
                text.kind = EventKind::Text;
                text.text = c.text;
                frame(std::span(&text, 1));
                break;
            }
            case K::Press:
                press(c.text);
                break;
            case K::Answer:
                answer(c.text, c.frames);
                break;
            case K::Png:
                picture(c.text);
                break;
            case K::Tree:
                tree(c);
                break;
            case K::Restart:
                restart(c.name);
                break;
            case K::Open:
                try {
                    game();
                    if (c.window)
                        openWindow(c.name);
                    else
                        openView(c.name, c.text);
                } catch (const std::runtime_error& e) {
                    throw Failure{std::string("cannot open it: ") + e.what()};
                }
                frame();
                break;
            case K::ExpectFits: {
                game();
                Ref<GameObject> under;
                if (!c.target.value.empty() || c.target.kind != Target::Kind::Name) {
                    under = findObject(c.target, m_Game->alerts());
                    if (!under) throw Failure{"there is no " + c.target.describe()};
                }
                std::vector<std::string> wrong = overflowingTexts(under.get());
                if (!wrong.empty()) {
                    std::string all;
                    for (const std::string& line : wrong) all += (all.empty() ? "" : "; ") + line;
                    throw Failure{"a text does not fit its box: " + all};
                }
                break;
            }
            case K::Server:
                server(c);
                break;
            case K::Battle:
                m_BattleScores.push_back(std::nullopt);
                try {
                    enterBattle(battleHost(), c.stage, c.party, kBattleEntryFrames, c.seed);
                } catch (const std::runtime_error& e) {
                    throw Failure{std::string("cannot enter the battle: ") + e.what()};
                }
                break;
            case K::Sortie:
                m_BattleScores.push_back(std::nullopt);
                try {
                    enterBattleBySortie(battleHost(), c.stage, c.party, kBattleEntryFrames);
                } catch (const std::runtime_error& e) {
                    throw Failure{std::string("cannot start the stage: ") + e.what()};
                }
                break;
            case K::Party:
                try {
                    setParty(battleHost(), c.party, c.units, kBattleEntryFrames);
                } catch (const std::runtime_error& e) {
                    throw Failure{std::string("cannot make the party: ") + e.what()};
                }
                break;
            case K::Developer:
                try {
                    grantByDeveloper(battleHost(), c.grant, kBattleEntryFrames);
                } catch (const std::runtime_error& e) {
                    throw Failure{std::string("the developer action failed: ") + e.what()};
                }
                break;
            case K::ClearWayTo:
                try {
                    const ClearedWay way = clearWayTo(battleHost(), c.stage, c.party, kClearWayFrames);
                    m_Report << "  the way to " << c.stage << ": " << way.stages << " stage(s) cleared";
                    if (!way.levels.empty()) {
                        m_Report << ", the party at level";
                        for (size_t i = 0; i < way.levels.size(); ++i)
                            m_Report << (i ? ", " : " ") << way.levels[i];
                    }
                    m_Report << "\n";
                } catch (const std::runtime_error& e) {
                    throw Failure{std::string("cannot clear the way: ") + e.what()};
                }
                break;
            case K::Pilot: {
                PilotStop stop = c.untilBoss      ? PilotStop::Boss
                                 : c.untilWarning ? PilotStop::Warning
                                 : c.untilLose    ? PilotStop::Lose
                                 : c.untilForm    ? PilotStop::Form
                                                  : PilotStop::End;
                PilotResult result = pilotBattle(battleHost(), c.frames, stop, c.continuing, c.collecting);
                const std::string& ended = result.ended;
                m_Report << "  pilot: " << (ended.empty() ? "time up" : ended) << ", score " << result.score;
                if (result.continues) m_Report << ", " << result.continues << " continue(s)";
                m_Report << ", " << result.frames / 60 << " s played, party life " << result.life << " of "
                         << result.maxLife;
                m_Report << "\n";
                if (!m_BattleScores.empty()) m_BattleScores.back() = result.score;
                bool won =
                    ended == "Win" || ended == "PreStageClear" || ended == "UIClear" || ended == "UIResult";
                if (c.untilBoss && ended != "Boss")
                    throw Failure{"no boss came: " + (ended.empty() ? std::string("time up") : ended)};
                if (c.untilWarning && ended != "Warning")
                    throw Failure{"no boss warning came: " +
                                  (ended.empty() ? std::string("time up") : ended)};
                if (c.untilForm && ended != "Form")
                    throw Failure{"the boss did not change its form: " +
                                  (ended.empty() ? std::string("time up") : ended)};
                if (c.untilLose && ended != "Lose" && ended != "UIContinue")
                    throw Failure{"the pilot did not lose: " +
                                  (ended.empty() ? std::string("time up") : ended)};
                if (c.untilWin && !won)
                    throw Failure{"the pilot did not win: " +
                                  (ended.empty() ? std::string("time up") : ended)};
                if (c.maxContinues && result.continues > *c.maxContinues)
                    throw Failure{"the pilot took " + std::to_string(result.continues) +
                                  " continues, more than " + std::to_string(*c.maxContinues)};
                break;
            }
            case K::ScriptShown:
                scriptShown();
                break;
            case K::UnitTap:
                try {
                    tapUnitSlot(battleHost(), c.party);
                } catch (const std::runtime_error& e) {
                    throw Failure{e.what()};
                }
                break;
            case K::ExpectUnit:
                for (int waited = 0; waited < c.frames && unitOnField() != c.party; ++waited) frame();
                if (unitOnField() != c.party)
                    throw Failure{"the unit on the field is the party's " + std::to_string(unitOnField()) +
                                  " (life " + std::to_string(lifeOnField()) + "), not its " +
                                  std::to_string(c.party)};
                break;
            case K::Wound:
                try {
                    woundUnit(c.life, c.absent);
                } catch (const std::runtime_error& e) {
                    throw Failure{e.what()};
                }
                break;
            case K::HudAgrees: {
                // The HUD draws what the battle changed on its next update.
                battleHost().frame({});
                std::vector<std::string> wrong = hudDisagreements();
                if (!wrong.empty()) {
                    std::string all;
                    for (const std::string& line : wrong) all += (all.empty() ? "" : "; ") + line;
                    throw Failure{"the HUD disagrees with the battle: " + all};
                }
                break;
            }
            case K::Pickup: {
                std::string why = pickUp(c.item);
                if (!why.empty()) throw Failure{"cannot pick up item " + std::to_string(c.item) + ": " + why};
                break;
            }
            case K::ExpectStill: {
                std::vector<std::string> wrong = stillnessFaults(battleHost(), c.frames, c.timeStop);
                if (!wrong.empty()) {
                    std::string all;
                    for (const std::string& line : wrong) all += (all.empty() ? "" : "; ") + line;
                    throw Failure{std::string(c.timeStop ? "the time stop" : "the pause") +
                                  " let go: " + all};
                }
                break;
            }
            case K::Check: {
                auto check = m_Options.checks.find(c.text);
                if (check == m_Options.checks.end()) throw Failure{"no check is called \"" + c.text + "\""};
                try {
                    check->second(battleHost(), c.words);
                } catch (const std::runtime_error& e) {
                    throw Failure{c.text + ": " + e.what()};
                }
                break;
            }
            case K::Monkey:
                monkey(c);
                break;
            case K::Seed:
                m_PendingSeed = c.seed;
                m_SeededBattle = Play::mbTestMain::Instance();
                break;
            case K::Ledger:
                writeLedger(c.text);
                break;
            case K::ExpectLedger:
                expectLedger(c.text);
                break;
            case K::When:
                m_Handlers.push_back({&c, 0});
                break;
            case K::Settle:
                settle(c.frames);
                break;
            case K::Ready:
                ready(c);
                break;
            case K::FrameTimes:
                frameTimes(c);
                break;
            case K::ExpectInput:
                if (std::string why = inputRefused(); !why.empty())
                    throw Failure{"the screen takes no input: " + why};
                break;
            case K::ExpectSeen:
                expectSeen(c.target, c.absent);
                break;
            case K::ExpectCoins:
                // The coins the HUD counts are those the unit drew in and took, one a coin's worth.
                if (Play::mbUIMan::m_CoinNum < c.times)
                    throw Failure{"the battle's unit picked up " + std::to_string(Play::mbUIMan::m_CoinNum) +
                                  " coins, fewer than " + std::to_string(c.times)};
                break;
            case K::SameScore: {
                const size_t n = m_BattleScores.size();
                if (n < 2 || !m_BattleScores[n - 1] || !m_BattleScores[n - 2])
                    throw Failure{"same-score needs two battles played by the pilot before it"};
                if (*m_BattleScores[n - 1] != *m_BattleScores[n - 2])
                    throw Failure{"the last two battles scored " + std::to_string(*m_BattleScores[n - 2]) +
                                  " and " + std::to_string(*m_BattleScores[n - 1])};
                break;
            }
        }
    }

    void monkey(const Command& c) {
        MonkeyHands hands;
        hands.frame = [this](std::span<const DeviceEvent> input) { frame(input); };
        hands.screen = [this] {
            Window& window = game().window();
            return Vector2{static_cast<float>(window.screenWidth()),
                           static_cast<float>(window.screenHeight())};
        };
        hands.alerts = [this]() -> Alerts& { return game().alerts(); };
        hands.quit = [this] { return !m_Game || m_Game->quitRequested(); };
        hands.progress = [this](int act, int frames) {
            m_Report << "  monkey: " << act << " acts, " << frames << " frames" << std::endl;
        };
        hands.restart = [this] {
            m_Report << "  the game quit; started again\n";
            restart("");
        };
        MonkeyTally tally;
        try {
            tally = playMonkey(hands, c.times, *c.seed);
        } catch (const std::runtime_error& e) {
            throw Failure{std::string("the monkey found a screen that takes no input: ") + e.what()};
        }
        m_Report << "  monkey: " << tally.aimedTaps << " aimed taps, " << tally.blindTaps
                 << " taps anywhere, " << tally.drags << " drags, " << tally.longPresses << " long presses, "
                 << tally.backs << " back keys, " << tally.trips << " trips away, " << tally.waits
                 << " waits, " << tally.answers << " alerts answered, " << tally.restarts << " restarts, "
                 << tally.frames << " frames\n";
    }

    // Writes which members of the last battle's stage script appeared to STAGE.script.txt in the
    // output folder, and fails on any that did not.
    void scriptShown() {
        const auto& entries = scriptEntries();
        if (entries.empty()) throw Failure{"no stage script was watched"};
        const int64_t stage = Sys::cGlobalValue::instance().getStageId();
        std::ofstream out(m_Out / (std::to_string(stage) + ".script.txt"));
        std::string missing;
        size_t shown = 0;
        for (const ScriptEntry& e : entries) {
            out << (e.seen ? "shown  " : "MISSING") << " block " << e.block << " \"" << e.blockName
                << "\" member " << e.member << ": " << e.what << "\n";
            if (e.seen) {
                ++shown;
                continue;
            }
            if (!missing.empty()) missing += "; ";
            missing += "block " + std::to_string(e.block) + " \"" + e.blockName + "\" member " +
                       std::to_string(e.member) + " (" + e.what + ")";
        }
        m_Report << "  script of " << stage << ": " << shown << " of " << entries.size()
                 << " members shown\n";
        if (!missing.empty()) throw Failure{"not shown in " + std::to_string(stage) + ": " + missing};
    }

    BattleHost battleHost() {
        BattleHost host;
        host.frame = [this](std::span<const DeviceEvent> input) { frame(input); };
        host.tapNamed = [this](const std::string& name) {
            Target target;
            target.kind = Target::Kind::Name;
            target.value = name;
            // A player waits for the button to take the touch: a window that comes in over a few
            // frames takes none until it is in.
            if (!isPresent(target, game().alerts()) || !inputRefused().empty()) return false;
            touch(target, {}, 0, 0);
            return true;
        };
        if (m_Server) host.waitServerTime = [this](int64_t seconds) { m_Server->advanceClock(seconds); };
        host.screen = [this] {
            Window& window = game().window();
            return Vector2{static_cast<float>(window.screenWidth()),
                           static_cast<float>(window.screenHeight())};
        };
        return host;
    }

    // Whether a command of `retrying` can be done now: a picture always, a touch on a point always,
    // an answer while the native alert waits, a touch once its target is drawn where a player could
    // see it, anything else once its target is shown.
    bool canRetry(const Command& again) {
        using K = Command::Kind;
        if (again.kind == K::Png || again.target.kind == Target::Kind::Point) return true;
        // An answer names a button of the native alert, not a target of its own.
        if (again.kind == K::Answer) return game().alerts().waiting();
        if (!isPresent(again.target, game().alerts())) return false;
        // A touch waits until a player could see what it touches.
        if (again.kind == K::Tap || again.kind == K::LongPress || again.kind == K::Drag ||
            again.kind == K::Scroll) {
            Window& window = game().window();
            Vector2 screen{static_cast<float>(window.screenWidth()),
                           static_cast<float>(window.screenHeight())};
            std::string why;
            return touchPoint(again.target, game().alerts(), screen, why).has_value();
        }
        return true;
    }

    // With `retry`, the player does it again each time the game has gone quiet without the target,
    // and the screen must then take input: a request refused or lost on the way leaves the player
    // where trying again is possible. Several commands are tried in turn, one each time.
    void waitFor(const Target& target, bool absent, int limit, const std::vector<Command>& retry = {}) {
        int quiet = 0;
        size_t next = 0;
        for (int waited = 0;; ++waited) {
            runHandlers();
            if (isPresent(target, game().alerts()) != absent) return;
            if (waited >= limit) break;
            if (!retry.empty()) {
                quiet = isBusy() ? 0 : quiet + 1;
                std::string refused = quiet >= kSettleFrames ? inputRefused() : std::string();
                if (quiet >= kStuckFrames && !refused.empty())
                    throw Failure{"waiting for " + target.describe() + ", the game went quiet on a screen " +
                                  "that takes no input: " + refused};
                if (quiet >= kSettleFrames && refused.empty()) {
                    quiet = 0;
                    const Command& again = retry[next];
                    next = (next + 1) % retry.size();
                    if (canRetry(again)) {
                        m_Report << "  retrying: " << again.source << "\n";
                        perform(again);
                    }
                }
            }
            frame();
        }
        std::string why;
        if (!retry.empty()) {
            auto shown = std::find_if(retry.begin(), retry.end(),
                                      [&](const Command& again) { return canRetry(again); });
            why = isBusy()                  ? " (the game was still busy: " + busyWith() + ")"
                  : !inputRefused().empty() ? " (" + inputRefused() + ")"
                  : shown == retry.end() ? " (there was no " + retry.front().target.describe() + " to retry)"
                                         : "";
        }
        throw Failure{"waited " + secondsText(limit) + " for " + (absent ? "no " : "") + target.describe() +
                      "; it " + (absent ? "stayed" : "did not come") + why};
    }

    Vector2 pointOf(const Target& target) {
        Window& window = game().window();
        Vector2 screen{static_cast<float>(window.screenWidth()), static_cast<float>(window.screenHeight())};
        std::string why;
        auto point = touchPoint(target, game().alerts(), screen, why);
        if (!point) throw Failure{"cannot touch " + target.describe() + ": " + why};
        return *point;
    }

    // A finger comes down on the target, moves `moves` frames toward `offset` (pixels, y down),
    // stays `hold` frames, and lifts in the frame after.
    void touch(const Target& target, Vector2 offset, int moves, int hold) {
        Vector2 from = pointOf(target);
        Vector2 to{from.x + offset.x, from.y - offset.y};
        slide(from, to, moves, hold);
    }

    void slide(Vector2 from, Vector2 to, int moves, int hold) {
        DeviceEvent down = touchEvent(EventKind::PointerDown, from);
        frame(std::span(&down, 1));
        for (int i = 1; i <= moves; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(moves);
            DeviceEvent move = touchEvent(EventKind::PointerMove, from + (to - from) * t);
            frame(std::span(&move, 1));
        }
        frames(hold);
        DeviceEvent up = touchEvent(EventKind::PointerUp, to);
        frame(std::span(&up, 1));
    }

    void drag(const Command& c) {
        if (c.to) {
            Vector2 from = pointOf(c.target);
            Vector2 to = pointOf(*c.to);
            // One still frame at the end, so that a scroll stops where it was taken rather than flung.
            slide(from, to, c.frames, c.kind == Command::Kind::Scroll ? 1 : 0);
            return;
        }
        touch(c.target, {c.dx, c.dy}, c.frames, c.kind == Command::Kind::Scroll ? 1 : 0);
    }

    void press(const std::string& name) {
        auto key = keyNamed(name);
        if (!key) throw Failure{"no key is called \"" + name + "\""};
        DeviceEvent down = keyEvent(EventKind::KeyDown, *key);
        frame(std::span(&down, 1));
        DeviceEvent up = keyEvent(EventKind::KeyUp, *key);
        frame(std::span(&up, 1));
    }

    void answer(const std::string& button, int limit) {
        Target alert{Target::Kind::Alert, {}, 0, 0};
        waitFor(alert, false, limit);
        const Alert* shown = game().alerts().waiting();
        for (size_t i = 0; i < shown->buttons.size(); ++i) {
            if (shown->buttons[i] != button) continue;
            game().alerts().answer(static_cast<int>(i));
            m_AlertSeen = nullptr;
            frame();
            return;
        }
        std::string buttons;
        for (auto& b : shown->buttons) buttons += (buttons.empty() ? "\"" : ", \"") + b + "\"";
        throw Failure{"the alert \"" + shown->title + "\" has no button \"" + button + "\" (it has " +
                      buttons + ")"};
    }

    void picture(const std::string& name) {
        // Frames that draw are left out of the leak check; the game's logic runs under it in every
        // other frame.
        UntrackedAllocations driver;
        frame({}, true);
        auto file = m_Out / (name + ".png");
        std::string error;
        if (!m_Game->graphics().saveScreenshot(file.string(), error))
            throw Failure{"cannot write " + file.string() + ": " + error};
        m_Game->present();
        m_Report << "  wrote " << file.string() << "\n";
    }

    // `expect seen`: draws the next frame and fails unless the target shows in it where a player
    // could see it (seenRect), and leaving it out of the picture changes a part of the pixels
    // there: something of its own is drawn, not only the room it takes.
    // With `hidden`, the target must not show: absent, out of sight, or covered by what is drawn
    // over it.
    void expectSeen(const Target& target, bool hidden = false) {
        UntrackedAllocations driver;
        frame({}, true);
        auto object = findObject(target, game().alerts()).lock();
        if (!object) {
            if (hidden) return;
            throw Failure{"there is no " + target.describe()};
        }
        Window& window = game().window();
        Vector2 screen{static_cast<float>(window.screenWidth()), static_cast<float>(window.screenHeight())};
        std::string why;
        auto rect = seenRect(*object, screen, why);
        if (!rect) {
            if (hidden) return;
            throw Failure{target.describe() + " cannot be seen: " + why};
        }
        Graphics& graphics = m_Game->graphics();
        Image with = graphics.capture();
        if (with.empty()) throw Failure{"nothing is drawn: no OpenGL ES context"};
        // The picture again without the target: a group of its own at alpha 0 leaves it out.
        Ref<CanvasGroup> group = object->getComponent<CanvasGroup>();
        const bool added = !group;
        if (added) group = object->addComponent<CanvasGroup>();
        const float alpha = group->alpha();
        group->setAlpha(0);
        graphics.draw();
        Image without = graphics.capture();
        group->setAlpha(alpha);
        if (added) destroyImmediate(Ref<Object>(group));
        m_Game->present();
        const int x0 = std::clamp(static_cast<int>(rect->xMin()), 0, with.width);
        const int x1 = std::clamp(static_cast<int>(std::ceil(rect->xMax())), 0, with.width);
        const int top = std::clamp(with.height - static_cast<int>(std::ceil(rect->yMax())), 0, with.height);
        const int bottom = std::clamp(with.height - static_cast<int>(rect->yMin()), 0, with.height);
        int changed = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint8_t* a = with.at(x, y);
                const uint8_t* b = without.at(x, y);
                int most = 0;
                for (int k = 0; k < 3; ++k) most = std::max(most, std::abs(int(a[k]) - int(b[k])));
                if (most > kSeenChannelStep) ++changed;
            }
        const int area = std::max(0, x1 - x0) * std::max(0, bottom - top);
        m_Report << "  " << target.describe() << ": " << changed << " of " << area << " pixels its own\n";
        const bool seen = changed >= kSeenPixels && changed * kSeenShare >= area;
        if (hidden) {
            if (seen)
                throw Failure{target.describe() + " is seen: " + std::to_string(changed) + " of the " +
                              std::to_string(area) + " pixels where it lies change without it"};
            return;
        }
        if (!seen)
            throw Failure{target.describe() + " is not seen: only " + std::to_string(changed) + " of the " +
                          std::to_string(area) + " pixels where it lies change without it"};
    }

    void tree(const Command& c) {
        game();
        if (c.target.value.empty() && c.target.kind == Target::Kind::Name) {
            printTree(m_Report, nullptr);
            return;
        }
        auto object = findObject(c.target, m_Game->alerts()).lock();
        if (!object) throw Failure{"there is no " + c.target.describe()};
        printTree(m_Report, object.get());
    }

    void server(const Command& c) {
        if (!m_Server) throw Failure{"no local server"};
        if (c.fault == "down" || c.fault == "up") {
            m_Server->setDown(c.fault == "down");
            return;
        }
        if (c.fault == "gem-cap") {
            std::string error;
            if (!m_Server->setGemCap(c.gemCap, error)) throw Failure{error};
            return;
        }
        if (c.fault == "clock") {
            if (c.holdClock)
                m_Server->holdClock(*c.holdClock);
            else if (c.date)
                m_Server->setDay(c.date->year, c.date->month, c.date->day);
            else if (c.weekday)
                m_Server->setWeekday(*c.weekday);
            else if (c.timeOfDay)
                m_Server->setTimeOfDay(*c.timeOfDay);
            else
                m_Server->advanceClock(c.clockSeconds);
            return;
        }
        static const std::map<std::string_view, Fault> faults = {
            {"fail", Fault::Fail},     {"drop-before", Fault::DropBefore}, {"drop-after", Fault::DropAfter},
            {"stall", Fault::Stall},   {"garble", Fault::Garble},          {"cut", Fault::Cut},
            {"refuse", Fault::Refuse},
        };
        FaultRule rule;
        rule.kind = faults.at(c.fault);
        rule.action = c.text;
        rule.after = c.after;
        rule.times = c.times;
        rule.code = c.code;
        std::string error;
        if (!m_Server->inject(rule, error)) throw Failure{"the local server refused the fault: " + error};
    }

    // ---- faults and what the server holds

    // `seed N`: the battle that comes next starts its random source from N in the frame its scene
    // loaded, whatever the screens before it drew from the shared source.
    void reseedNewBattle() {
        if (!m_PendingSeed) return;
        Play::mbTestMain* battle = Play::mbTestMain::Instance();
        if (!battle || battle == m_SeededBattle) return;
        Random::shared().reseed(*m_PendingSeed);
        m_PendingSeed.reset();
        m_SeededBattle = battle;
    }

    // The `when` commands whose target has been in view for a second act, one a frame at most.
    void runHandlers() {
        if (m_InHandler || m_Handlers.empty() || !m_Game || m_Game->quitRequested()) return;
        for (Handler& handler : m_Handlers) {
            const Command& when = *handler.command;
            if (isPresent(when.target, m_Game->alerts()) == when.absent) {
                handler.shownFrames = 0;
                continue;
            }
            if (++handler.shownFrames < kSettleFrames) continue;
            handler.shownFrames = 0;
            m_Report << "  " << when.source << "\n";
            m_InHandler = true;
            try {
                for (const Command& then : when.then) perform(then);
            } catch (...) {
                m_InHandler = false;
                throw;
            }
            m_InHandler = false;
            return;
        }
    }

    // Why a player's touch would reach nothing now, or empty when the screen takes input. The
    // native alert takes it whatever lies below.
    std::string inputRefused() {
        App::GameApp& g = game();
        if (g.alerts().waiting()) return {};
        if (!EventSystem::current()) return "no event system takes touches";
        Target loading{Target::Kind::Window, "WINDOW_Loading", 0, 0};
        if (isPresent(loading, g.alerts())) return "the loading window is up";
        Target blocker{Target::Kind::Path, "/PublisherOverlay/Blocker", 0, 0};
        if (isPresent(blocker, g.alerts())) return "the input blocker is up";
        if (auto* views = View::mbViewController::instance(); views && views->isRunDirection())
            return "a change of view is still running";
        return {};
    }

    // A request of the game's waits for its reply, or the loading window is up.
    bool isBusy() { return !busyWith().empty(); }

    std::string busyWith() {
        if (Network::cHttpClient::requestingCount() > 0)
            return std::to_string(Network::cHttpClient::requestingCount()) + " request(s) in flight";
        if (Network::cHttpClient::queuedCount() > 0)
            return std::to_string(Network::cHttpClient::queuedCount()) + " request(s) queued";
        if (game().http().inFlight() > 0) return "a download in flight";
        Target loading{Target::Kind::Window, "WINDOW_Loading", 0, 0};
        if (isPresent(loading, m_Game->alerts())) return "the loading window is up";
        return {};
    }

    // `settle`: steps, acting on the `when` commands, until no request of the game's is waiting
    // and no loading window is up for a second, and the screen takes input; it fails when the quiet
    // game keeps refusing touches.
    void settle(int limit) {
        int quiet = 0;
        for (int waited = 0; waited < limit; ++waited) {
            runHandlers();
            quiet = isBusy() ? 0 : quiet + 1;
            if (quiet >= kSettleFrames) {
                std::string refused = inputRefused();
                if (refused.empty()) return;
                if (quiet >= kStuckFrames)
                    throw Failure{"the game settled on a screen that takes no input: " + refused};
            }
            frame();
        }
        throw Failure{"the game did not settle within " + secondsText(limit) + ": " +
                      (isBusy() ? std::string("requests stayed in flight") : inputRefused())};
    }

    std::string ledgerText() {
        if (!m_Server) throw Failure{"no local server"};
        return m_Server->ledger();
    }

    // A transfer of the game's is on its way: a request waiting for its reply or queued, or a
    // download. Requests that the local server holds on purpose do not count.
    bool transferInFlight() {
        const int held = m_Server ? m_Server->heldRequests() : 0;
        return static_cast<int>(Network::cHttpClient::requestingCount()) > held ||
               Network::cHttpClient::queuedCount() > 0 || static_cast<int>(game().http().inFlight()) > held;
    }

    // The view is there and shown whole: neither it nor its content is faded out, even in part.
    bool fadedIn(const Target& view) {
        Ref<GameObject> root = findObject(view, game().alerts());
        if (!root) return false;
        if (CanvasGroup::alphaOf(*root) < 1) return false;
        Transform& t = root->transform();
        for (size_t i = 0; i < t.childCount(); ++i) {
            GameObject& child = t.child(i).gameObject();
            if (child.name() == "Content" && child.activeInHierarchy() && CanvasGroup::alphaOf(child) < 1)
                return false;
        }
        return true;
    }

    // `ready view NAME`: steps until the view is there and faded in, its change of view has run and
    // nothing is on its way, then fails when more game time than allowed passed between the end of
    // the last transfer and that moment. A view that comes in before its last transfer ends is
    // ready when that transfer ends.
    void ready(const Command& c) {
        const double start = m_Now;
        std::optional<double> lastTransfer;
        for (int i = 0; i < kReadyWaitFrames; ++i) {
            const bool busy = transferInFlight();
            if (busy) lastTransfer = m_Now;
            auto* views = View::mbViewController::instance();
            if (!busy && views && !views->isRunDirection() && fadedIn(c.target)) {
                const double gap = m_Now - lastTransfer.value_or(start);
                char seconds[32];
                std::snprintf(seconds, sizeof seconds, "%.3f", gap);
                m_Report << "  ready: " << c.target.describe() << " " << seconds << " s after "
                         << (lastTransfer ? "its last transfer" : "the step began (no transfer)") << "\n";
                if (gap > c.frames * kFrameSeconds + kFrameSeconds / 2)
                    throw Failure{c.target.describe() + " came in " + seconds + " s after " +
                                  (lastTransfer ? "its last transfer" : "the step began") + ", over " +
                                  secondsText(c.frames)};
                return;
            }
            frame();
        }
        throw Failure{"waited " + secondsText(kReadyWaitFrames) + " for " + c.target.describe() +
                      " to come in and nothing to be on its way"};
    }

    // `frame-times start` records each frame's processor time on the game's thread from here on;
    // `frame-times NAME` writes the figures of the frames recorded to NAME.txt and fails over the
    // limits given.
    void frameTimes(const Command& c) {
        if (c.text == "start") {
            m_FrameTimes.emplace();
            return;
        }
        if (!m_FrameTimes) throw Failure{"no frame-times start came before"};
        const FrameFigures figures = figuresOf(std::move(*m_FrameTimes));
        m_FrameTimes.reset();
        const std::string text = describe(figures);
        auto file = m_Out / (c.text + ".txt");
        std::string error;
        if (!writeFileAtomically(file, text + "\n", &error))
            throw Failure{"cannot write " + file.string() + ": " + error};
        m_Report << "  frame times: " << text << "\n";
        if (figures.frames == 0) throw Failure{"no frame was recorded"};
        if (c.medianMs > 0 && figures.medianMs > c.medianMs)
            throw Failure{"the median frame took " + describe(figures) + ", over " +
                          std::to_string(c.medianMs) + " ms"};
        if (c.p99Ms > 0 && figures.p99Ms > c.p99Ms)
            throw Failure{"the 99th percentile frame took " + describe(figures) + ", over " +
                          std::to_string(c.p99Ms) + " ms"};
    }

    void writeLedger(const std::string& name) {
        auto file = m_Out / (name + ".txt");
        std::string error;
        if (!writeFileAtomically(file, ledgerText(), &error))
            throw Failure{"cannot write " + file.string() + ": " + error};
        m_Report << "  wrote " << file.string() << "\n";
    }

    // Fails, with the lines that differ, unless the server holds what the file says; a relative
    // file is taken from the output folder.
    void expectLedger(const std::string& name) {
        std::filesystem::path file = m_Out / name;
        std::ifstream in(file, std::ios::binary);
        if (!in) throw Failure{"cannot read the ledger " + file.string()};
        std::ostringstream expected;
        expected << in.rdbuf();
        std::string now = ledgerText();
        if (now == expected.str()) return;
        auto split = [](const std::string& text) {
            std::vector<std::string> lines;
            std::istringstream stream(text);
            for (std::string line; std::getline(stream, line);) lines.push_back(line);
            return lines;
        };
        std::vector<std::string> want = split(expected.str()), have = split(now);
        std::string differences;
        for (const std::string& line : want)
            if (std::find(have.begin(), have.end(), line) == have.end()) differences += "\n  lacks: " + line;
        for (const std::string& line : have)
            if (std::find(want.begin(), want.end(), line) == want.end()) differences += "\n  has:   " + line;
        std::ofstream(m_Out / "ledger.txt", std::ios::trunc) << now;
        throw Failure{"the server holds other than " + file.string() + ":" + differences};
    }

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

}  // namespace

Result runScript(const Script& script, const Options& options) {
    return Run(script, options).play();
}

Result runScriptFile(const std::filesystem::path& file, const Options& options) {
    std::ifstream in(file, std::ios::binary);
    std::string name = file.stem().string();
    if (!in) return {false, name + ": cannot read " + file.string()};
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto script = file.extension() == ".sweep" ? parseSweep(text.str(), name, error)
                                               : parseScript(text.str(), name, error);
    if (!script) return {false, error};
    return runScript(*script, options);
}

}  // namespace Braxo::Drive
