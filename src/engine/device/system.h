// What the game asks of the phone outside its own window: the native alert, opening an address in
// the browser or the mail program, and facts about the device.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <future>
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
// and answered with its default button. With one, the alerts show one at a time in boxes of the
// desktop, each waiting on a thread of its own, so that the game's frames (and its transfers) go
// on beneath it as they do beneath a phone's alert.
class Alerts {
  public:
    using Answer = std::function<void(int button)>;
    // Shows a box and waits for the player: the pressed button, or -1 when it could not be shown.
    // Runs on a thread of its own.
    using Box = std::function<int(const Alert& alert)>;

    Alerts() = default;
    // A box still up is taken down: it is a process of the game's that would keep the game's
    // window on the screen until the player answered it.
    ~Alerts();
    Alerts(const Alerts&) = delete;
    Alerts& operator=(const Alerts&) = delete;

    void show(Alert alert, Answer answer);
    // Called once a frame by the loop: shows the alerts that are waiting and delivers answers.
    void poll();
    // True while a box is up: it lies over the game, which takes no new touches or keys meanwhile.
    bool showing() const { return m_Shown.valid(); }
    // Shows alerts with `box` in place of the desktop's message box.
    void setBox(Box box) { m_Box = std::move(box); }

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
    void answerWithoutDisplay();
    void showFront(const Box& box);

    std::deque<Pending> m_Queue;
    bool m_Held = false;
    Box m_Box;
    // The button of the box that shows the front alert, while it is up.
    std::future<int> m_Shown;
};

// The button an alert counts as answered with when the player closes its box without pressing
// one (the window's close button): the last, as Escape presses it. A question with two buttons
// is declined that way; an alert with one is answered with it.
int closedAlertButton(const Alert& alert);

// True for the addresses the game may hand to the system: http, https and mailto, with no
// control characters.
bool isOpenableAddress(std::string_view address);

// Opens an address with the desktop's opener, started directly with the address as its one
// argument (no shell). Anything but isOpenableAddress() is refused and logged. False when refused
// or the opener cannot be started.
bool openAddress(std::string_view address);
// The same, and the answer becomes whether the opener took the address: false at once when it is
// refused or the opener cannot be started, else false when the opener ends with a failure (no
// program for that kind of address answers).
std::shared_future<bool> openAddressAnswered(std::string_view address);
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

// A random identifier made on first use and kept in the save folder's "device-id" file, so that it
// is stable for a save and new for a fresh one; white space round the stored id is ignored. A file
// that holds no id is set aside as "device-id.damaged-N". When the file is missing or set aside,
// `remembered` (the id the save last signed in with) is stored in its place if it is an id, and a
// new id is made only when it is not. Empty when no id can be stored.
std::string deviceId(const std::filesystem::path& saveFolder, std::string_view remembered = {});

}  // namespace Braxo
