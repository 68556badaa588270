// The driver's run of a script: the run itself, the game's life (start, restart, shut down) and
// its frames; the commands are carried out in the files named in driver_run.h.
#include "driver.h"

#include "driver_run.h"
#include "engine/ui/overlay_gui.h"

namespace Braxo::Drive {
namespace Running {

DeviceEvent keyEvent(EventKind kind, Key key) {
    DeviceEvent event;
    event.kind = kind;
    event.key = key;
    return event;
}

// Names match exactly, lower case included; an unknown name gives nullopt, so the caller decides
// how to report it.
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

// Failures travel here as exceptions from start(), the commands or the checks, and become the
// result's message. where() reads m_Command, so it points at the command being carried out until
// the message is built.
Result Run::play() {
    Result result;
    try {
        start();
        for (const Command& command : m_Script.commands) {
            m_Command = &command;
            m_Report << m_Script.name << ":" << command.line << ": " << command.source << "\n";
            perform(command);
            // Catches errors logged by a command after its last frame, or by one that steps no
            // frame, while m_Command still names its line.
            judgeErrors();
        }
        // A failure from here on belongs to no command, so the message carries the script's name
        // without a line.
        m_Command = nullptr;
        shutDown();
        // Errors logged while shutting down count too, and must be matched before the expectations
        // are checked, since one of them may be what the script expected.
        judgeErrors();
        requireExpectedErrors();
        result.passed = true;
    } catch (const Failure& failure) {
        result.message = where() + failure.message;
    } catch (const std::exception& error) {
        result.message = where() + "the driver failed: " + error.what();
    }
    // After a pass the game is already gone. This ends the one that a failure left running, before
    // its log is copied.
    if (m_Game) {
        m_Command = nullptr;
        shutDown();
    }
    keepLog();
    m_Report << (result.passed ? "passed" : "FAILED: " + result.message) << "\n";
    return result;
}

std::string Run::where() const {
    return m_Script.name + ":" + (m_Command ? std::to_string(m_Command->line) + ": " : " ");
}

// The order matters: the environment is set before the game boots, and the server starts before
// the settings are written, because they take its values and boot() needs them in the game's
// folder. The last argument of setenv tells a forced value (1) from a default that the environment
// may override (0).
void Run::start() {
    // The game runs headless, with no sound device needed; nothing else in it changes.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A link the game opens goes nowhere: a run never starts a browser, and no mail program takes a
    // mail, as on a machine that has none.
    setAddressOpener("false");
    // The support site and mail address of a local run, unless the environment names others.
    ::setenv(Settings::environmentName("support_site").c_str(), "https://example.org/", 0);
    ::setenv(Settings::environmentName("support_mail").c_str(), "support@example.org", 0);
    // The save is the fresh folder, whatever the environment says.
    ::unsetenv(Settings::environmentName("save_folder").c_str());
    std::error_code ignored;
    std::filesystem::create_directories(m_Out, ignored);
    // Made even when a save folder is given: the local server keeps its files under it, and
    // keepLog() finds that server's log there.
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

// With no server and nothing set by the run, a settings file already in the save folder stays
// untouched. Otherwise the file is written from these values alone, the server's first and
// m_SettingsSet after them.
void Run::writeGameSettings() {
    if (!m_Server && m_SettingsSet.empty()) return;
    Json settings = Json::object();
    if (m_Server)
        for (const auto& [name, value] : m_Server->gameSettings()) settings.set(name, Json(value));
    for (const auto& [name, value] : m_SettingsSet) settings.set(name, Json(value));
    std::string error;
    if (!writeFileAtomically(m_GameFolder / "settings.json", settings.dump(2), &error))
        throw Failure{"cannot write the game's settings: " + error};
}

// The game's clock reads m_Now through a pointer, so the Run must outlive the game, and game time
// goes on across a restart instead of beginning again. With an onBoot hook the boot scene is left
// out and the hook is called in its place.
void Run::boot() {
    App::GameOptions options;
    options.dataFolder = m_GameFolder;
    options.clock = std::make_unique<SteppedClock>(&m_Now);
    options.bootScene = !m_Options.onBoot;
    options.developerMenu = m_Options.developerMenu;
    // Runs repeat: the random source goes on from its fixed start (and the script's seeds).
    options.seedRandom = false;
    std::string error;
    m_Game = App::GameApp::boot(std::move(options), error);
    if (!m_Game) throw Failure{"the game did not start: " + error};
    m_Game->engine().setDrawing(false);
    m_Game->alerts().hold(true);
    // Alerts are told apart by address, and one in the new game could lie where an old one did.
    m_AlertSeen = nullptr;
    if (m_Options.onBoot) m_Options.onBoot(*m_Game);
    judgeErrors();
}

// "server" also restarts the local server on its same folder, "new-save" moves the game to an
// empty folder while the server stays as it is, and any other word boots again on the same save.
// Only m_Game is tested, not game(), so a game that has quit by itself can still be restarted.
void Run::restart(const std::string& how) {
    if (!m_Game) throw Failure{"the game is not running"};
    shutDown();
    if (how == "server") {
        if (!m_Server) throw Failure{"no local server"};
        // The old server must be gone before the new one opens the same folder.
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

// Does nothing without a game, so it may be called twice. The quit goes in by feed() and step()
// rather than frame(), whose checks could throw in the middle of the shut-down; judging the errors
// is left to the caller.
void Run::shutDown() {
    if (!m_Game) return;
    if (!m_Game->quitRequested()) {
        DeviceEvent quit;
        quit.kind = EventKind::Quit;
        m_Game->feed(std::span(&quit, 1));
        step();
    }
    m_Game.reset();
}

// Copies what there is and ignores copy errors, so that a missing log does not hide the run's own
// result. The names start with the script's, as in "shop.braxo.log". After a "new-save" restart
// the game's logs come from the newest save folder.
void Run::keepLog() {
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

// A game that has quit stays in m_Game until shutDown(), so both states are tested here.
App::GameApp& Run::game() {
    if (!m_Game) throw Failure{"the game is not running"};
    if (m_Game->quitRequested()) throw Failure{"the game has quit; only restart brings it back"};
    return *m_Game;
}

void Run::frame(std::span<const DeviceEvent> input, bool draw) {
    App::GameApp& g = game();
    paceToNetwork();
    g.pumpEvents();
    g.feed(input);
    g.engine().setDrawing(draw);
    step();
    // Drawing goes off before afterFrame(), which may throw.
    g.engine().setDrawing(false);
    afterFrame();
}

void Run::step() {
    // Time moves first, so the game's step already sees the new frame's time.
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

void Run::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

// Game time normally runs as fast as frames can be stepped, which would let the game's own
// time-outs pass before a real answer arrives. While a request is in flight, beyond those the
// local server holds back, a frame therefore waits until real time has caught up with it.
void Run::paceToNetwork() {
    HttpClient& http = m_Game->http();
    int held = m_Server ? m_Server->heldRequests() : 0;
    if (http.inFlight() <= held) {
        m_NetworkWait.reset();
        return;
    }
    auto now = std::chrono::steady_clock::now();
    // The start is kept over all frames of one wait, so a slow frame is made up by shorter waits
    // after it.
    if (!m_NetworkWait) m_NetworkWait = NetworkWait{now, m_Now};
    for (;;) {
        double real =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - m_NetworkWait->realStart)
                .count();
        // If the wait began at game time 10 and 0.5 s have really passed, a frame that ends at
        // 10.5205 is 0.0205 s ahead and waits at most 20 + 1 = 21 ms. The added one keeps a
        // remainder under a millisecond from becoming a wait of zero. The loop measures again,
        // since the wait may be capped or end early.
        double ahead = m_Now + kFrameSeconds - (m_NetworkWait->gameStart + real);
        if (ahead <= 0) return;
        int milliseconds = std::min(kNetworkWaitMilliseconds, static_cast<int>(ahead * 1000) + 1);
        http.wait(milliseconds);
    }
}

// The alert is noted before the texts are judged, so the report shows it even when its own text
// fails the run.
void Run::afterFrame() {
    reseedNewBattle();
    judgeErrors();
    noteAlert();
    judgeTexts();
}

// An expectation matches any error that contains its text, and may match several. Each error marks
// only the first expectation that fits, so of two overlapping ones the earlier is marked.
void Run::judgeErrors() {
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

void Run::requireExpectedErrors() {
    for (auto& e : m_ExpectedErrors)
        if (!e.seen)
            throw Failure{"line " + std::to_string(e.line) + " expected an error with \"" + e.text +
                          "\", and none was logged"};
}

// An alert stays waiting over many frames; comparing it with the last one seen reports it once.
void Run::noteAlert() {
    const Alert* alert = m_Game->alerts().waiting();
    if (!alert || alert == m_AlertSeen) return;
    m_AlertSeen = alert;
    m_Report << "  alert \"" << alert->title << "\": \"" << alert->message << "\" [";
    for (size_t i = 0; i < alert->buttons.size(); ++i) m_Report << (i ? ", " : "") << alert->buttons[i];
    m_Report << "]\n";
}

void Run::judgeTexts() {
    const TextKeyTest& isKey = m_Options.isTextKey;
    for (const ShownText& shown : shownTexts(m_Game->alerts())) {
        bool key = isKey ? isKey(shown.text) : looksLikeTextKey(shown.text);
        // Empty means either that the language is not judged or that nothing foreign was found, so
        // one test below covers both.
        std::string_view foreign = m_Options.englishTexts && Sys::cLocalization::language() == "English"
                                       ? firstCjkCharacter(shown.text)
                                       : std::string_view();
        if (!key && foreign.empty()) continue;
        // A text without a living object is taken to be the native alert's.
        auto object = shown.object.lock();
        std::string where = object ? "on " + pathOf(*object) : std::string("in the native alert");
        if (key) throw Failure{"a text key is shown in place of its text: \"" + shown.text + "\" " + where};
        throw Failure{"an English screen shows \"" + std::string(foreign) + "\" in \"" + shown.text + "\" " +
                      where};
    }
    // The developer tools' overlay speaks the screen's language too; its labels name fields and
    // enumerations in the code's own words, so only their characters are judged.
    if (!m_Options.englishTexts || Sys::cLocalization::language() != "English") return;
    for (const auto& placed : OverlayGui::placedTexts())
        if (std::string_view foreign = firstCjkCharacter(placed.text); !foreign.empty())
            throw Failure{"an English screen shows \"" + std::string(foreign) + "\" in \"" + placed.text +
                          "\" on the developer overlay"};
}

}  // namespace Running

Result runScript(const Script& script, const Options& options) {
    return Running::Run(script, options).play();
}

// An unreadable file or a parse error comes back as a failed result, not as an exception. The
// file's stem becomes the script's name, and so the start of its messages and log names.
Result runScriptFile(const std::filesystem::path& file, const Options& options) {
    std::ifstream in(file, std::ios::binary);
    std::string name = file.stem().string();
    if (!in) return {false, name + ": cannot read " + file.string()};
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    // Only the exact extension ".sweep" selects the sweep parser; every other file is read as a
    // plain script.
    auto script = file.extension() == ".sweep" ? parseSweep(text.str(), name, error)
                                               : parseScript(text.str(), name, error);
    if (!script) return {false, error};
    return runScript(*script, options);
}

}  // namespace Braxo::Drive
