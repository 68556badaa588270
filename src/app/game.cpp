#include "app/game.h"

#include <random>

#include "app/boot/entry_main.h"
#include "app/boot/game_start.h"
#include "app/register_types.h"
#include "core/layer_names.h"
#include "engine/assets/asset_store.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/device/files.h"
#include "engine/device/prefs.h"
#include "engine/device/settings.h"
#include "engine/device/system.h"
#include "engine/device/window.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_system.h"

namespace Braxo::App {
namespace {

// The whole log of this run goes to a file in the data folder, the one before it is kept beside it;
// the terminal sees only warnings and errors.
void startLog(const std::filesystem::path& data) {
    std::error_code ignored;
    std::filesystem::create_directories(data, ignored);
    auto file = data / "braxo.log";
    std::filesystem::rename(file, data / "braxo.previous.log", ignored);
    setLogFile(file.string());
}

// A touch or key that begins something; the moves, lifts and cancels of a finger already down go on.
bool startsInput(const DeviceEvent& event) {
    return event.kind == EventKind::PointerDown || event.kind == EventKind::KeyDown ||
           event.kind == EventKind::Text;
}

HttpOptions transportOptions(const Settings& settings) {
    HttpOptions options;
    options.transportTimeoutSeconds = settings.integer("transport_timeout", options.transportTimeoutSeconds);
    return options;
}

}  // namespace

GameOptions::GameOptions() = default;
GameOptions::~GameOptions() = default;
GameOptions::GameOptions(GameOptions&&) noexcept = default;

// Declared in the order they are made; they end in the reverse order, the engine before the window
// whose context its drawing uses.
struct GameApp::Parts {
    explicit Parts(const std::filesystem::path& data)
        : folder(data),
          settings(Settings::load(data / "settings.json")),
          prefs(std::filesystem::path(settings.text("save_folder", data.string())) / "prefs.json"),
          http(transportOptions(settings)) {}

    ~Parts() {
        // The scenes close while the game's services are still there: a battle that is left as
        // the game closes still stores what it keeps on the device.
        if (engine) {
            for (Scene* scene : engine->scenes().loadedScenes()) engine->scenes().unload(scene->name());
            engine->scenes().applyPending();
        }
        Sys::stopGame();
        audio.reset();
        assets.reset();
        graphics.reset();
        engine.reset();
        window.reset();
        prefs.save();
        setLogFile("");
    }

    std::filesystem::path folder;
    Settings settings;
    Prefs prefs;
    std::unique_ptr<Window> window;
    HttpClient http;
    Alerts alerts;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<AssetStore> assets;
    std::unique_ptr<AudioSystem> audio;
    DeviceEvents events;
};

std::unique_ptr<GameApp> GameApp::boot(GameOptions options, std::string& error) {
    auto data = options.dataFolder.empty() ? Braxo::dataFolder() : options.dataFolder;
    startLog(data);
    auto parts = std::make_unique<Parts>(data);

    parts->window = Window::open({}, error);
    if (!parts->window) {
        logError(error);
        return nullptr;
    }
    Window& window = *parts->window;
    logInfo("Screen " + std::to_string(window.screenWidth()) + " x " + std::to_string(window.screenHeight()) +
            ", drawn by " + window.rendererName());

    if (options.seedRandom) Random::shared().reseed(std::random_device{}());
    parts->engine = std::make_unique<Engine>(std::move(options.clock));
    Engine& engine = *parts->engine;
    Parts* p = parts.get();
    engine.addSystem(FrameStage::Input, [p] { p->alerts.poll(); });
    engine.addSystem(FrameStage::Transfers, [p] { p->http.poll(); });

    registerAllTypes();
    Sys::nameLayers();
    parts->graphics = std::make_unique<Graphics>(engine);
    parts->graphics->setScreenSize(window.screenWidth(), window.screenHeight());
    // The game draws its upright screen off the window, which shows it scaled to fit between bars.
    parts->graphics->setScreenTarget(
        Ref<RenderTexture>(RenderTexture::create(window.screenWidth(), window.screenHeight())));
    std::string gpuError;
    if (!parts->graphics->attachGpu(gpuError)) logError(gpuError);
    installUi(engine, parts->graphics.get());
    Input::setScreenSize(window.screenWidth(), window.screenHeight());
    parts->audio = std::make_unique<AudioSystem>(engine);

    parts->assets = std::make_unique<AssetStore>();
    AssetStore::installSceneBuilder(engine.scenes());
    std::string bootError;
    if (!parts->assets->openBootSet(bootSetPath(parts->settings.text("boot_set")), bootError))
        logError("The boot set does not open: " + bootError);
    Sys::PlatformServices services{&parts->prefs,  &parts->settings,
                                   &parts->alerts, &parts->http,
                                   nullptr,        parts->settings.text("save_folder", data.string())};
    Sys::mbEntryMain::s_DeveloperMenu = options.developerMenu;
    Sys::startGame(std::move(services), options.bootScene);

    return std::unique_ptr<GameApp>(new GameApp(std::move(parts)));
}

GameApp::GameApp(std::unique_ptr<Parts> parts) : m_Parts(std::move(parts)) {}

GameApp::~GameApp() = default;

void GameApp::pumpEvents() {
    auto& events = m_Parts->events;
    events.clear();
    m_Parts->window->pollEvents(events);
    // A native alert lies over the game: new touches and keys are its own until it is answered.
    if (m_Parts->alerts.showing()) std::erase_if(events, startsInput);
    feed(events);
}

void GameApp::feed(std::span<const DeviceEvent> events) {
    Input::feed(events);
    for (const auto& event : events) forward(event);
}

// Application notices reach the game; what must survive a kill is saved when the application goes
// to the background.
void GameApp::forward(const DeviceEvent& event) {
    Engine& engine = *m_Parts->engine;
    switch (event.kind) {
        case EventKind::Pause:
            engine.notifyPause(true);
            m_Parts->audio->setApplicationPaused(true);
            m_Parts->prefs.save();
            break;
        case EventKind::Resume:
            m_Parts->audio->setApplicationPaused(false);
            engine.notifyPause(false);
            break;
        case EventKind::FocusGained:
            engine.notifyFocus(true);
            break;
        case EventKind::FocusLost:
            engine.notifyFocus(false);
            break;
        case EventKind::Resized:
            m_Parts->graphics->setScreenSize(toInt(event.position.x), toInt(event.position.y));
            break;
        case EventKind::Quit:
            engine.quit();
            break;
        default:
            break;
    }
}

void GameApp::step() {
    m_Parts->engine->step();
    m_Parts->prefs.poll();
}

void GameApp::present() {
    Window& window = *m_Parts->window;
    m_Parts->graphics->presentTarget(window.drawableWidth(), window.drawableHeight());
    window.present();
}

bool GameApp::quitRequested() const {
    return m_Parts->engine->quitRequested();
}

Engine& GameApp::engine() {
    return *m_Parts->engine;
}

Window& GameApp::window() {
    return *m_Parts->window;
}

Graphics& GameApp::graphics() {
    return *m_Parts->graphics;
}

HttpClient& GameApp::http() {
    return m_Parts->http;
}

Alerts& GameApp::alerts() {
    return m_Parts->alerts;
}

Prefs& GameApp::prefs() {
    return m_Parts->prefs;
}

const Settings& GameApp::settings() const {
    return m_Parts->settings;
}

}  // namespace Braxo::App
