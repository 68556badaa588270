/*
 * Gives the game its access to engine and device state: layer numbers, screen resolution, memory
 * class, scenes, and the process's memory and CPU use. Most of it is static state that starts with
 * a usable default and is replaced by an Init or a later call. The usage figures are read from the
 * /proc files as text, cut into fields, parsed with overflow checks and joined into one three-line
 * string. Scene calls go to the current engine's scene list, and several of them first check that
 * the scene is there.
 */
#include "core/game_manager.h"

#include <unistd.h>
#include <fstream>
#include <regex>

#include "core/debug_setting.h"
#include "engine/base/format.h"
#include "engine/device/system.h"
#include "engine/render/graphics.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"

namespace Braxo::Sys {

// These numbers hold until Init replaces them with what the engine's layer table gives for each
// name.
int eLayer::Default = 0;
int eLayer::TransparentFX = 1;
int eLayer::IgnoreRaycast = 2;
int eLayer::Water = 4;
int eLayer::UI = 5;
int eLayer::Background = 29;
int eLayer::UIEffect = 30;
int eLayer::SceneUI = 31;
int eLayer::Player = 8;
int eLayer::Enemy = 9;
int eLayer::PlayerBullet = 10;
int eLayer::EnemyBullet = 11;
int eLayer::Item = 12;

void eLayer::Init() {
    struct Named {
        int* layer;
        const char* name;
    };
    // Pairs each variable with its layer name; a layer left out of this table keeps its starting
    // number.
    const Named all[] = {{&Default, "Default"},
                         {&TransparentFX, "TransparentFX"},
                         {&IgnoreRaycast, "IgnoreRaycast"},
                         {&Water, "Water"},
                         {&UI, "UI"},
                         {&Background, "Background"},
                         {&UIEffect, "UIEffect"},
                         {&SceneUI, "SceneUI"},
                         {&Player, "Player"},
                         {&Enemy, "Enemy"},
                         {&PlayerBullet, "PlayerBullet"},
                         {&EnemyBullet, "EnemyBullet"},
                         {&Item, "Item"}};
    for (const auto& named : all) *named.layer = Layers::fromName(named.name);
}

int cSys::s_targetFrameRate = -1;
bool cSys::s_isDoneHalfRes = false;

void cSys::reportBadEnum(std::string_view enumName, std::string_view text) {
    cDebug::LogException(format("Requested value '{0}' was not found in {1}.", text, enumName),
                         "cSys.EnumParse");
}

// The flag makes repeated calls harmless: 1920x1080 becomes 960x540 once, and a second call with
// true does not halve it again. Without graphics the flag stays as it was, so a later call can
// still take effect.
void cSys::HalfResolution(bool half) {
    Graphics* graphics = Graphics::current();
    if (!graphics) return;
    const int width = graphics->screenWidth();
    const int height = graphics->screenHeight();
    if (half && !s_isDoneHalfRes) {
        graphics->setScreenSize(width / 2, height / 2);
        s_isDoneHalfRes = true;
    } else if (!half && s_isDoneHalfRes) {
        graphics->setScreenSize(width * 2, height * 2);
        s_isDoneHalfRes = false;
    }
}

eSysMemory cSysInfo::s_sysMemory = eSysMemory::_2G;
bool cSysInfo::s_isHalfResolution = false;

// Only records the device's memory class and whether its screen is large; the resolution itself
// changes in cSys::HalfResolution.
void cSysInfo::Init() {
    s_sysMemory = getSysMemory();
    s_isHalfResolution = getHalfRes();
}

eSysMemory cSysInfo::getSysMemory() {
    // The limits are inclusive: 1024 MB is _1G and 1025 MB is already _2G, which also stands for
    // everything larger.
    const int megabytes = deviceInfo().memoryMegabytes;
    if (megabytes <= 512) return eSysMemory::_512M;
    if (megabytes <= 1024) return eSysMemory::_1G;
    return eSysMemory::_2G;
}

bool cSysInfo::getHalfRes() {
    Graphics* graphics = Graphics::current();
    if (!graphics) return false;
    // Either side may reach the limit, so the answer is the same in portrait and landscape.
    return graphics->screenHeight() >= 1920 || graphics->screenWidth() >= 1920;
}

void cSceneManager::LoadScene(std::string_view sceneName, LoadMode mode) {
    cDebug::LogFormat("LoadScene({0},{1})", sceneName, mode == LoadMode::Single ? "Single" : "Additive");
    Engine::current().scenes().load(std::string(sceneName), mode);
}

void cSceneManager::LoadSceneAdditive(std::string_view sceneName) {
    Engine::current().scenes().load(std::string(sceneName), LoadMode::Additive);
}

bool cSceneManager::UnloadScene(std::string_view sceneName) {
    auto& scenes = Engine::current().scenes();
    if (!scenes.find(sceneName)) return false;
    scenes.unload(sceneName);
    return true;
}

bool cSceneManager::SetActiveScene(std::string_view name) {
    auto& scenes = Engine::current().scenes();
    Scene* scene = scenes.find(name);
    // A scene can be in the list before it has finished loading; it is not made active until then.
    if (!scene || !scene->loaded()) return false;
    scenes.setActive(*scene);
    return true;
}

void cSceneManager::MoveObjectToScene(GameObject& object, std::string_view sceneName) {
    auto& scenes = Engine::current().scenes();
    Scene* scene = scenes.find(sceneName);
    // An object already in the target scene returns here and keeps its parent; one that is moved
    // ends as a root.
    if (!scene || !scene->loaded() || object.scene() == scene) return;
    // An object takes the scene of its parent: pass it through a holder made in the target scene,
    // then make it a root there.
    Scene& previous = scenes.active();
    scenes.setActive(*scene);
    Ref<GameObject> holder = GameObject::create("MoveObjectToScene");
    // The active scene is put back at once, or objects created later would land in the target
    // scene.
    scenes.setActive(previous);
    object.transform().setParent(&holder->transform());
    object.transform().setParent(nullptr);
    destroyImmediate(holder);
}

// The VmRSS line gives the resident size in kB, so "VmRSS: 20480 kB" returns 20480. A file that
// cannot be opened yields no lines and ends in 0.
int cMemInfo::getResidentSize(int processId) {
    std::ifstream status(format("/proc/{0}/status", processId));
    static const std::regex digits("\\d+");
    std::string line;
    while (std::getline(status, line)) {
        if (line.find("VmRSS") == std::string::npos) continue;
        std::smatch match;
        if (std::regex_search(line, match, digits)) return parseInt(match.str()).value_or(0);
        return 0;
    }
    return 0;
}

std::string_view cMemInfo::getParamNumber(std::string_view line, size_t index) {
    // Counting starts after the ")" because the process name before it may contain spaces. In "12
    // (my app) S 1", index 0 is "S" and index 1 is "1".
    const auto close = line.find(')');
    if (close == std::string_view::npos) return {};
    size_t at = close + 1;
    for (size_t field = 0;; ++field) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        if (at >= line.size()) return {};
        const size_t end = line.find_first_of(" \t", at);
        const size_t stop = end == std::string_view::npos ? line.size() : end;
        if (field == index) return line.substr(at, stop - at);
        at = stop;
    }
}

std::optional<uint64_t> cMemInfo::getUlongValue(std::string_view text) {
    // The largest 64-bit value has 20 digits. Empty text, which getParamNumber returns for a field
    // that is not there, is refused here too.
    if (text.empty() || text.size() > 20) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, because unsigned overflow would wrap silently.
        // 18446744073709551615 still passes; the same number ending in 6 is refused.
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// User and system time are fields 14 and 15 of the stat line, the 12th and 13th after the ")".
uint64_t cMemInfo::getProcessCpuTime(int processId) {
    std::ifstream stat(format("/proc/{0}/stat", processId));
    std::string line;
    if (!std::getline(stat, line)) return 0;
    auto user = getUlongValue(getParamNumber(line, 11));
    auto system = getUlongValue(getParamNumber(line, 12));
    // One unreadable field makes the whole result 0 rather than half a sum.
    if (!user || !system) return 0;
    return *user + *system;
}

float cMemInfo::getCpuInfo(int processId) {
    // One call in DELT_MAX measures; the others return the last percentage without opening the
    // stat file.
    if (--m_delt > 0) return percent;
    m_delt = DELT_MAX;
    const uint64_t now = getProcessCpuTime(processId);
    // Clock ticks used since the last measurement, divided by the seconds between, taken as
    // DELT_MAX / frame rate. This relies on one call per frame and on 100 ticks per second: 30
    // ticks over 60 calls at 60 frames per second give 30%.
    percent = static_cast<float>(now - m_beforeTime) * static_cast<float>(cSys::targetFrameRate()) /
              static_cast<float>(DELT_MAX);
    m_beforeTime = now;
    return percent;
}

std::string cMemInfo::ToString() {
    const int pid = static_cast<int>(::getpid());
    const float resident = static_cast<float>(getResidentSize(pid)) / 1024.0f;
    const float cpu = getCpuInfo(pid);
    // The peak is the highest size seen by this method, so a spike between two calls is not
    // counted. Each call also advances getCpuInfo's countdown.
    s_peakAllocMB = std::max(s_peakAllocMB, resident);
    return format("{0,6:0.0}MB\n{1,6:0.0}MB\n{2,6:0.0}%", resident, s_peakAllocMB, cpu);
}

}  // namespace Braxo::Sys
