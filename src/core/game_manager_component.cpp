#include <algorithm>

#include "core/debug_setting.h"
#include "core/game_config.h"
#include "core/game_manager.h"
#include "core/local_value.h"
#include "core/misc.h"
#include "core/platform.h"
#include "core/sound/bgm.h"
#include "core/sound/sound.h"
#include "core/sound/voice.h"
#include "core/support.h"
#include "engine/assets/asset_types.h"
#include "engine/audio/audio_mixer.h"
#include "engine/base/format.h"
#include "engine/device/prefs.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"

namespace Braxo::Sys {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr int kMeasureRateWhenUnset = 100;
constexpr float kMeasureInterval = 0.5f;

Ref<Font>& optionFontSlot() {
    static Ref<Font> font;
    return font;
}

// The authored mixer: an engine mixer, or the data asset describing one.
std::shared_ptr<AudioMixer> mixerOf(const Ref<Object>& authored) {
    if (auto mixer = authored.as<AudioMixer>()) return mixer.lock();
    auto asset = authored.as<DataAsset>();
    if (!asset) return nullptr;
    auto description = asset->record<MixerDescription>();
    if (!description) return nullptr;
    std::string error;
    auto mixer = AudioMixer::create(*description, error, "Mixer");
    if (!mixer) cDebug::LogError("mixer: " + error);
    return mixer;
}

}  // namespace

std::function<void()>& cManagerSteps::localize() {
    static std::function<void()> step;
    return step;
}

std::function<Routine()>& cManagerSteps::startup() {
    static std::function<Routine()> step;
    return step;
}

std::function<void()>& cManagerSteps::update() {
    static std::function<void()> step;
    return step;
}

std::function<std::string(std::string_view)>& cManagerSteps::text() {
    static std::function<std::string(std::string_view)> step;
    return step;
}

std::function<void()>& cManagerSteps::clear(eClear step) {
    static std::function<void()> steps[static_cast<size_t>(eClear::Count)];
    return steps[static_cast<size_t>(step)];
}

std::function<bool(const std::shared_ptr<iRetryDownload>&)>& cManagerSteps::downloadFailed() {
    static std::function<bool(const std::shared_ptr<iRetryDownload>&)> step;
    return step;
}

mbGameManager* mbGameManager::s_inst = nullptr;
bool mbGameManager::s_isDone = false;
bool mbGameManager::s_isReboot = false;

mbGameManager::mbGameManager() = default;

mbGameManager::~mbGameManager() {
    if (s_inst == this) s_inst = nullptr;
}

void mbGameManager::describe(Type<mbGameManager>& type) {
    type.field("m_InfoText", &mbGameManager::m_InfoText);
    type.field("m_PanelUpRight", &mbGameManager::m_PanelUpRight);
    type.field("m_mixer", &mbGameManager::m_mixer);
    type.method("Reboot", &mbGameManager::Reboot);
    type.method("WWWErrorCB", &mbGameManager::WWWErrorCB);
    type.method("_alertCB", &mbGameManager::_alertCB);
}

Ref<Font> mbGameManager::optionFont() {
    return optionFontSlot();
}

void mbGameManager::setOptionFont(const Ref<Font>& font) {
    optionFontSlot() = font;
}

void mbGameManager::onCreate() {
    if (s_inst && s_inst != this) {
        m_isCopy = true;
        destroy(object());
        return;
    }
    s_inst = this;
    Engine::current().scenes().keepAcrossScenes(gameObject().transform().root().gameObject());
    s_isReboot = false;
    cSys::setTargetFrameRate(kTargetFrameRate);
    cDebugSetting::Init();
    initMeasureFps();
    updateIndicator();
    eLayer::Init();
    cSound::Init(mixerOf(m_mixer));
    cSysInfo::Init();
}

void mbGameManager::onStart() {
    if (m_isCopy) return;
    // The window is portrait on every platform this runs on, so there is no rotation to limit.
    cFontTextureRebuildCallback::setCallback();
    startupLocalize();
}

void mbGameManager::onDestroy() {
    if (s_inst == this) s_inst = nullptr;
}

void mbGameManager::onUpdate() {
    if (m_isCopy) return;
    updateIndicator();
    tellWhenSavesFail();
    // A full collection every thirtieth frame has no counterpart here: memory is freed as it is
    // released.
    cSound::Update();
    if (const auto& update = cManagerSteps::update()) update();
}

void mbGameManager::Startup() {
    if (!s_inst) return;
    s_isDone = false;
    s_inst->startRoutine(s_inst->startupSequence());
}

void mbGameManager::startupLocalize() {
    if (const auto& localize = cManagerSteps::localize()) localize();
}

Routine mbGameManager::startupSequence() {
    if (const auto& startup = cManagerSteps::startup()) co_await startup();
    cLocalValue::Init();
    s_isDone = true;
}

void mbGameManager::RemoveBeforeStartup() {
    using eClear = cManagerSteps::eClear;
    for (eClear step : {eClear::Icons, eClear::StoryAtlases, eClear::Atlases})
        if (const auto& clear = cManagerSteps::clear(step)) clear();
    cBgm::Unload();
    cVoice::Unload();
    if (const auto& clear = cManagerSteps::clear(eClear::Assets)) clear();
}

void mbGameManager::Reboot() {
    stopAllRoutines();
    cSceneManager::LoadScene("00Entry");
}

// A data folder that is full or read-only keeps nothing the game stores on the device: the player
// is told once a run, the first time a write fails.
void mbGameManager::tellWhenSavesFail() {
    if (m_toldSavesFail || !Platform::installed() || !Platform::prefs().saveFailing()) return;
    m_toldSavesFail = true;
    const auto& text = cManagerSteps::text();
    auto get = [&text](std::string_view key) { return text ? text(key) : std::string(key); };
    cAlertView::Open(get("Error_SaveTitle"), get("Error_SaveFailed"), get("WindowButtonText_Confirm"), "",
                     "");
}

void mbGameManager::OpenWWWError(std::shared_ptr<iRetryDownload> www) {
    if (s_inst) s_inst->openWWWError(std::move(www));
}

void mbGameManager::openWWWError(std::shared_ptr<iRetryDownload> www) {
    if (!m_errorWWW) m_errorWWW = std::make_unique<std::vector<std::shared_ptr<iRetryDownload>>>();
    // One dialog at a time: while the alert is up every failure joins it. Otherwise a download that
    // a screen asked for goes to the screens' retry window, beside the requests that failed with it,
    // where the player can also give it up: the alert's one button would bring it back for as long
    // as the server stays away.
    if (m_errorWWW->empty())
        if (const auto& screens = cManagerSteps::downloadFailed(); screens && www && screens(www)) return;
    if (m_errorWWW->empty()) {
        const auto& text = cManagerSteps::text();
        auto get = [&text](std::string_view key) { return text ? text(key) : std::string(key); };
        // Settings that cannot reach the servers fail every download: the player is told what to
        // mend rather than to check the connection.
        const std::string_view settings = cGameConfig::serverSettingsNotice();
        cAlertView::Open(get(settings.empty() ? "Error_Title" : "Error_SettingsTitle"),
                         get(settings.empty() ? "Error_WWW_Failed" : settings), get("Error_MessageBox_Ok"),
                         gameObject().name(), "WWWErrorCB");
    }
    if (std::find(m_errorWWW->begin(), m_errorWWW->end(), www) == m_errorWWW->end())
        m_errorWWW->push_back(std::move(www));
}

void mbGameManager::WWWErrorCB(std::string) {
    if (!m_errorWWW) return;
    auto failed = std::move(*m_errorWWW);
    m_errorWWW->clear();
    for (auto& www : failed)
        if (www) www->retry();
}

void mbGameManager::OpenAlert(std::string_view title, std::string_view message, std::string_view button0,
                              std::string_view button1, std::function<void(std::string)> callback) {
    if (!s_inst) return;
    s_inst->alertCB = std::move(callback);
    cAlertView::Open(title, message, button0, button1, s_inst->gameObject().name(), ALERT_CB_NAME);
}

void mbGameManager::_alertCB(std::string button) {
    auto callback = std::exchange(alertCB, nullptr);
    if (callback) callback(std::move(button));
}

void mbGameManager::initMeasureFps() {
    m_measureFps = std::make_unique<cMeasureFps>(kMeasureInterval);
    int rate = cSys::targetFrameRate();
    if (rate < 0) {
        cSys::setTargetFrameRate(kTargetFrameRate);
        rate = kMeasureRateWhenUnset;
    }
    m_frameRate = rate;
    m_minFps = static_cast<float>(rate);
}

void mbGameManager::updateIndicator() {
    std::string text;
    if (cDebugSetting::isFpsIndicate()) {
        if (m_frameRate == cSys::targetFrameRate()) {
            m_measureFps->Update();
        } else {
            initMeasureFps();
        }
        const float fps = m_measureFps->FPS();
        m_minFps = std::min(m_minFps, fps);
        text += format("{0,5:0.00}FPS\n{1,5:0.00}FPS", fps, m_minFps);
    }
    if (cDebugSetting::isMemIndicate()) text += m_meminfo.ToString() + "\n";
    if (m_InfoText) m_InfoText->setText(text);
    if (m_PanelUpRight) m_PanelUpRight->setActive(!text.empty());
}

}  // namespace Braxo::Sys
