#include "engine/device/system.h"

#include <SDL2/SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "engine/base/log.h"
#include "engine/device/files.h"

extern char** environ;

namespace Braxo {
namespace {

bool canShowAlerts() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return !driver.empty() && driver != "offscreen" && driver != "dummy";
}

// The pressed button, or -1 when the box could not be shown.
int showBox(const Alert& alert, SDL_Window* parent) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
        Uint32 flags = 0;
        if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (i + 1 == alert.buttons.size()) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        buttons.push_back({flags, static_cast<int>(i), alert.buttons[i].c_str()});
    }
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.window = parent;
    data.title = alert.title.c_str();
    data.message = alert.message.c_str();
    data.numbuttons = static_cast<int>(buttons.size());
    data.buttons = buttons.data();
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) return -1;
    return pressed < 0 ? closedAlertButton(alert) : pressed;
}

void deliver(const Alerts::Answer& answer, int button) {
    if (!answer) return;
    try {
        answer(button);
    } catch (const std::exception& e) {
        logError(std::string("An alert's answer failed: ") + e.what());
    }
}

std::mutex g_OpenerLock;
std::string g_Opener = "xdg-open";

bool startsWithScheme(std::string_view address, std::string_view scheme) {
    if (address.size() < scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        char c = address[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != scheme[i]) return false;
    }
    return true;
}

// The desktop's message box runs in a fork of the game, which shares the game's connection to the
// display: the children of the game's threads that run the game's own program.
void closeBoxProcesses() {
    std::error_code ignored;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ignored);
    if (self.empty()) return;
    try {
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ignored)) {
            std::ifstream children(task.path() / "children");
            for (pid_t child; children >> child;) {
                auto program =
                    std::filesystem::read_symlink("/proc/" + std::to_string(child) + "/exe", ignored);
                if (program == self) ::kill(child, SIGKILL);
            }
        }
    } catch (const std::filesystem::filesystem_error&) {
        // A thread that ended while it was listed; what is left of the box goes with the game.
    }
}

}  // namespace

Alerts::~Alerts() {
    if (showing() && !m_Box) closeBoxProcesses();
}

void Alerts::show(Alert alert, Answer answer) {
    if (alert.buttons.empty()) alert.buttons.push_back("OK");
    if (alert.buttons.size() > 2) alert.buttons.resize(2);
    m_Queue.push_back({std::move(alert), std::move(answer)});
}

void Alerts::poll() {
    if (m_Held) return;
    if (m_Shown.valid()) {
        if (m_Shown.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        int button = m_Shown.get();
        Pending pending = std::move(m_Queue.front());
        m_Queue.pop_front();
        if (button < 0) {
            logWarning("Could not show an alert, answered \"" + pending.alert.buttons[0] +
                       "\": " + pending.alert.title + ": " + pending.alert.message);
            button = 0;
        }
        // The next alert shows from the next frame on, so a retry loop cannot spin inside one.
        deliver(pending.answer, button);
        return;
    }
    if (m_Queue.empty()) return;
    if (m_Box) {
        showFront(m_Box);
    } else if (canShowAlerts()) {
        // The window is read here, on the main thread; the box waits for the player on its own.
        SDL_Window* parent = SDL_GetKeyboardFocus();
        showFront([parent](const Alert& alert) { return showBox(alert, parent); });
    } else {
        answerWithoutDisplay();
    }
}

// Only the alerts that were waiting when the frame began: an answer that opens a new alert sees it
// answered next frame, so a retry loop cannot spin inside one frame.
void Alerts::answerWithoutDisplay() {
    for (std::size_t count = m_Queue.size(); count > 0 && !m_Queue.empty(); --count) {
        Pending pending = std::move(m_Queue.front());
        m_Queue.pop_front();
        logInfo("Alert with no display to show it on, answered \"" + pending.alert.buttons[0] +
                "\": " + pending.alert.title + ": " + pending.alert.message);
        deliver(pending.answer, 0);
    }
}

// The thread holds its own copies and the promise, so a game that quits while the box is up does
// not wait for the player to close it.
void Alerts::showFront(const Box& box) {
    std::promise<int> pressed;
    m_Shown = pressed.get_future();
    std::thread([box, alert = m_Queue.front().alert, pressed = std::move(pressed)]() mutable {
        int button = -1;
        try {
            button = box(alert);
        } catch (...) {
            button = -1;
        }
        pressed.set_value(button);
    }).detach();
}

int closedAlertButton(const Alert& alert) {
    return alert.buttons.empty() ? 0 : static_cast<int>(alert.buttons.size()) - 1;
}

bool Alerts::answer(int button) {
    if (m_Queue.empty() || m_Shown.valid() || button < 0 ||
        button >= static_cast<int>(m_Queue.front().alert.buttons.size()))
        return false;
    Pending pending = std::move(m_Queue.front());
    m_Queue.pop_front();
    deliver(pending.answer, button);
    return true;
}

bool isOpenableAddress(std::string_view address) {
    for (unsigned char c : address)
        if (c < 0x20 || c == 0x7f) return false;
    return startsWithScheme(address, "http://") || startsWithScheme(address, "https://") ||
           startsWithScheme(address, "mailto:");
}

void setAddressOpener(std::string program) {
    std::lock_guard lock(g_OpenerLock);
    g_Opener = std::move(program);
}

namespace {
// Starts the opener on the address; `answer`, when given, learns whether the opener took it (ended
// with status 0) once it has ended.
bool startOpener(std::string_view address, std::shared_ptr<std::promise<bool>> answer) {
    if (!isOpenableAddress(address)) {
        logWarning("Refused to open an address that is not http, https or mailto: " +
                   std::string(address.substr(0, 200)));
        return false;
    }
    std::string program;
    {
        std::lock_guard lock(g_OpenerLock);
        program = g_Opener;
    }
    std::string argument(address);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        logWarning("Could not start " + program + " to open " + argument + ": " +
                   std::generic_category().message(error));
        return false;
    }
    // The opener hands the address on and ends; collect it so that it leaves no zombie behind.
    std::thread([child, answer = std::move(answer)] {
        int status = 0;
        pid_t done = -1;
        while ((done = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) {
        }
        if (answer) answer->set_value(done == child && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }).detach();
    return true;
}
}  // namespace

bool openAddress(std::string_view address) {
    return startOpener(address, nullptr);
}

std::shared_future<bool> openAddressAnswered(std::string_view address) {
    auto answer = std::make_shared<std::promise<bool>>();
    std::shared_future<bool> taken = answer->get_future().share();
    if (!startOpener(address, answer)) answer->set_value(false);
    return taken;
}

MemoryClass memoryClass(int memoryMegabytes) {
    if (memoryMegabytes <= 512) return MemoryClass::Low;
    if (memoryMegabytes <= 1024) return MemoryClass::Medium;
    return MemoryClass::High;
}

namespace {
struct GraphicsDevice {
    std::string name, vendor, version;
};
GraphicsDevice& graphicsDevice() {
    static GraphicsDevice device;
    return device;
}
}  // namespace

void setGraphicsDevice(std::string name, std::string vendor, std::string version) {
    graphicsDevice() = {std::move(name), std::move(vendor), std::move(version)};
}

DeviceInfo deviceInfo() {
    DeviceInfo info;
    info.graphicsDeviceName = graphicsDevice().name;
    info.graphicsDeviceVendor = graphicsDevice().vendor;
    info.graphicsDeviceVersion = graphicsDevice().version;
    info.memoryMegabytes = SDL_GetSystemRAM();
    utsname names{};
    if (::uname(&names) == 0) {
        info.model = std::string(names.machine) + " desktop";
        info.name = names.nodename;
        info.operatingSystem = std::string(names.sysname) + " " + names.release;
    }
    return info;
}

namespace {

constexpr std::size_t kDeviceIdLength = 32;

bool isDeviceId(std::string_view id) {
    return id.size() == kDeviceIdLength && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string_view trimmedId(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

std::string deviceId(const std::filesystem::path& saveFolder, std::string_view remembered) {
    auto file = saveFolder / "device-id";
    std::error_code code;
    const bool present = std::filesystem::exists(file, code);
    if (present) {
        auto stored = readWholeFile(file);
        if (stored && isDeviceId(trimmedId(*stored))) return std::string(trimmedId(*stored));
        // What the file held may be all that is left of the account's id: it is kept.
        auto copy = setAsideDamaged(file);
        if (copy.empty()) {
            logWarning("The device id file " + file.string() + " holds no id and could not be set aside");
            return isDeviceId(remembered) ? std::string(remembered) : std::string();
        }
        logWarning("The device id file " + file.string() + " holds no id; it was set aside as " +
                   copy.string());
    }
    std::string id;
    if (isDeviceId(remembered)) {
        id = remembered;
        if (present)
            logWarning("The device id is taken from the preferences, where the last sign-in kept it");
    } else {
        std::random_device source;
        static constexpr char kDigits[] = "0123456789abcdef";
        while (id.size() < kDeviceIdLength) {
            auto bits = source();
            for (int i = 0; i < 8 && id.size() < kDeviceIdLength; ++i, bits >>= 4) id += kDigits[bits & 15];
        }
    }
    std::string error;
    if (!writeFileAtomically(file, id + "\n", &error)) {
        logWarning("The device id could not be stored: " + error);
        return "";
    }
    return id;
}

}  // namespace Braxo
