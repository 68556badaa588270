// The persistent game manager: the one component that lives for the whole run. It sits on an
// object of the boot scene and survives every scene load; it sets up the process-wide services,
// runs the start-up sequence (manifest, version list, text table, background atlas, device-local
// values), drives the per-frame services (indicator, sound, asset registry) and hosts the routines
// that must outlive a screen or a scene. Beside it: the render layer names, the device class and
// half resolution, the scene loading wrapper, the enumeration parser and the memory probe.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/debug.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace Braxo {
class AudioMixer;
class Font;
class Text;
}  // namespace Braxo

namespace Braxo::Sys {

// The named render layers, looked up by name when the manager is created.
struct eLayer {
    static int Default, TransparentFX, IgnoreRaycast, Water, UI, Background, UIEffect, SceneUI, Player, Enemy,
        PlayerBullet, EnemyBullet, Item;
    static void Init();
};

struct eCameraDepth {
    static constexpr float DEFAULT = 0.0f;
};

enum class eSysMemory { _512M = 0, _1G = 1, _2G = 2 };
BRAXO_ENUM(eSysMemory, _512M, _1G, _2G)

class cSys {
  public:
    static constexpr int LAYOUT_WIDTH = 576;
    static constexpr int LAYOUT_HEIGHT = 1024;
    static constexpr float LAYOUT_ASPECT = 0.5625f;

    // The frame rate the application asks of the platform; -1 until the manager sets 60.
    static int targetFrameRate() { return s_targetFrameRate; }
    static void setTargetFrameRate(int rate) { s_targetFrameRate = rate; }

    // The value of an enumeration named by text, exactly, case included. Empty text gives the
    // default quietly; a name of no value gives it with an error line.
    template <NamedEnum E>
    static E EnumParse(std::string_view str, E def) {
        if (str.empty()) return def;
        if (auto value = parseEnum<E>(str)) return *value;
        reportBadEnum(enumInfoOf<E>().name(), str);
        return def;
    }

    // Halves the screen (true) or brings it back (false), once each way.
    static void HalfResolution(bool half);

  private:
    static void reportBadEnum(std::string_view enumName, std::string_view text);
    static int s_targetFrameRate;
    static bool s_isDoneHalfRes;
};

class cSysInfo {
  public:
    static void Init();
    static eSysMemory getSysMemory();
    // The screen is 1920 pixels or more on either side.
    static bool getHalfRes();
    static bool isLowMemory() { return s_sysMemory == eSysMemory::_512M; }
    static bool isEnoughMemory() { return s_sysMemory == eSysMemory::_2G; }
    static bool isHalfResolution() { return s_isHalfResolution; }
    static void setIsHalfResolution(bool v) { s_isHalfResolution = v; }

  private:
    static eSysMemory s_sysMemory;
    static bool s_isHalfResolution;
};

// Every scene change of the game goes through here.
class cSceneManager {
  public:
    static void LoadScene(std::string_view sceneName, LoadMode mode = LoadMode::Single);
    static void LoadSceneAdditive(std::string_view sceneName);
    static bool UnloadScene(std::string_view sceneName);
    static bool SetActiveScene(std::string_view name);
    static void MoveObjectToScene(GameObject& object, std::string_view sceneName);
};

// The resident size, its peak and the CPU share of the process, for the developer indicator.
// Reads 0 where the process files are missing.
class cMemInfo {
  public:
    static constexpr int DELT_MAX = 10;

    std::string ToString();
    int getResidentSize(int processId);
    float getCpuInfo(int processId);
    uint64_t getProcessCpuTime(int processId);
    // Field `index` of a process stat line, counted from the first one after the command name's
    // ")" (0 is the state); empty when the line has no such field.
    static std::string_view getParamNumber(std::string_view line, size_t index);
    // An unsigned decimal number; none for anything else.
    static std::optional<uint64_t> getUlongValue(std::string_view text);

  private:
    float s_peakAllocMB = 0;
    int m_delt = 0;
    uint64_t m_beforeTime = 0;
    float percent = 0;
};

// A download that failed and waits to be tried again; the content downloads are such. One that a
// screen asked for may also be given up: it is then out of the way, and asked for again when next
// needed.
class iRetryDownload {
  public:
    virtual ~iRetryDownload() = default;
    virtual void retry() = 0;
    virtual bool canGiveUp() const { return false; }
    virtual void giveUp() {}
};

// What the folders above do at the game manager's start-up, once a frame and before a restart.
// They name their part here as the program starts; a part no folder named is skipped.
class cManagerSteps {
  public:
    // What is cleared before a new start-up, in this order (the sounds' own clips go between the
    // atlases and the assets).
    enum class eClear { Icons, StoryAtlases, Atlases, Assets, Count };

    // The built-in boot text table loaded and the language chosen.
    static std::function<void()>& localize();
    // The content's start-up, run to its end before the manager is done.
    static std::function<Routine()>& startup();
    // Once a frame, after the sounds.
    static std::function<void()>& update();
    // A text of the text table, by key.
    static std::function<std::string(std::string_view key)>& text();
    static std::function<void()>& clear(eClear step);
    // A download failed: the screens, when they are up, take it into their own retry window, where
    // the player may also give it up, and answer true; false leaves it to the one retry alert.
    static std::function<bool(const std::shared_ptr<iRetryDownload>&)>& downloadFailed();
};

class mbGameManager final : public Component {
    BRAXO_OBJECT(mbGameManager, Component)
  public:
    static constexpr std::string_view ALERT_CB_NAME = "_alertCB";

    mbGameManager();
    ~mbGameManager() override;

    // Authored.
    Ref<Text> m_InfoText;
    Ref<GameObject> m_PanelUpRight;
    Ref<Object> m_mixer;  // the mixer, or the data asset that describes one

    // The manager, or none before the boot scene made it.
    static mbGameManager* instance() { return s_inst; }
    // Starts the start-up sequence on the manager (nothing without one).
    static void Startup();
    static bool IsDoneStartup() { return s_isDone; }
    // Unloads what start-up and play loaded, before a restart.
    static void RemoveBeforeStartup();
    static bool isReboot() { return s_isReboot; }
    static void setIsReboot(bool v) { s_isReboot = v; }
    static Ref<Font> optionFont();
    static void setOptionFont(const Ref<Font>& font);
    // Queues a failed download for the one retry alert (nothing without a manager).
    static void OpenWWWError(std::shared_ptr<iRetryDownload> www);
    // A native two-button alert whose answer reaches `callback` once.
    static void OpenAlert(std::string_view title, std::string_view message, std::string_view button0,
                          std::string_view button1, std::function<void(std::string)> callback);
    // Loads the built-in boot text table and selects English.
    static void startupLocalize();

    // Stops every routine on the manager and loads the boot scene alone.
    void Reboot();
    // Answer of the download-failure alert: retries every queued download in order.
    void WWWErrorCB(std::string index);
    // Answer of the two-button alert.
    void _alertCB(std::string button);

    // Failed downloads waiting for the retry, in the order they failed.
    size_t pendingRetries() const { return m_errorWWW ? m_errorWWW->size() : 0; }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    static void describe(Type<mbGameManager>& type);

  private:
    Routine startupSequence();
    void initMeasureFps();
    void updateIndicator();
    void openWWWError(std::shared_ptr<iRetryDownload> www);
    void tellWhenSavesFail();

    std::unique_ptr<cMeasureFps> m_measureFps;
    float m_minFps = 0;
    int m_frameRate = 0;
    cMemInfo m_meminfo;
    std::unique_ptr<std::vector<std::shared_ptr<iRetryDownload>>> m_errorWWW;
    std::function<void(std::string)> alertCB;
    bool m_isCopy = false;  // a second manager that gave itself up
    bool m_toldSavesFail = false;

    static mbGameManager* s_inst;
    static bool s_isDone;
    static bool s_isReboot;
};

}  // namespace Braxo::Sys
