// What the game asks of the phone outside its own window: the native alert, opening an address in
// the browser or the mail program, and facts about the device.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Braxo {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  // one or two; the first is the default
};

// Native alerts. show() returns at once; the answer, the index of the pressed button, comes to
// the callback from poll() on the main thread. With no display to show it on, an alert is logged
// and answered with its default button.
class Alerts {
  public:
    using Answer = std::function<void(int button)>;

    void show(Alert alert, Answer answer);
    // Called once a frame by the loop: shows the alerts that are waiting and delivers answers.
    void poll();

    // A driver that plays the game from a script answers alerts itself: while held, alerts stay
    // waiting until answer() is called.
    void hold(bool on) { m_Held = on; }
    const Alert* waiting() const { return m_Queue.empty() ? nullptr : &m_Queue.front().alert; }
    // Answers the oldest waiting alert. False when none waits or the button does not exist.
    bool answer(int button);

  private:
    struct Pending {
        Alert alert;
        Answer answer;
    };
    std::deque<Pending> m_Queue;
    bool m_Held = false;
};

// True for the addresses the game may hand to the system: http, https and mailto, with no
// control characters.
bool isOpenableAddress(std::string_view address);

// Opens an address with the desktop's opener, started directly with the address as its one
// argument (no shell). Anything but isOpenableAddress() is refused and logged. False when refused
// or the opener cannot be started.
bool openAddress(std::string_view address);
// The program openAddress starts; "xdg-open" unless set.
void setAddressOpener(std::string program);

enum class MemoryClass { Low, Medium, High };  // up to 512 MiB, up to 1 GiB, more

struct DeviceInfo {
    int memoryMegabytes = 0;
    std::string model;             // the machine, e.g. "x86_64 desktop"
    std::string name;              // the host's name
    std::string operatingSystem;   // e.g. "Linux 6.1.0"
    std::string kind = "Desktop";  // the device kind: a phone would say "Handheld"
    // The drawing device and its maker, as the graphics driver names them; empty until a window
    // has made its drawing context.
    std::string graphicsDeviceName;
    std::string graphicsDeviceVendor;
    std::string graphicsDeviceVersion;
};

DeviceInfo deviceInfo();
// Recorded by the window once its drawing context exists.
void setGraphicsDevice(std::string name, std::string vendor, std::string version);
MemoryClass memoryClass(int memoryMegabytes);

// A random identifier made on first use and kept in the save folder, so that it is stable for a
// save and new for a fresh one. Empty when it can neither be read nor stored.
std::string deviceId(const std::filesystem::path& saveFolder);

}  // namespace Braxo
