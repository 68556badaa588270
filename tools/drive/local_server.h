// What the driver asks of the local server it runs beside the game: the settings that point the game
// at it, faults to inject into the game's next requests, and going down and up again. The local
// server implements this and hands the driver a factory (Options::server); without one, a script's
// server commands fail with "no local server".
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Braxo::Drive {

enum class Fault {
    Fail,        // answer with an error reply and change nothing
    DropBefore,  // close the connection before the action runs: no reply, nothing changed
    DropAfter,   // run the action and keep its changes, then close the connection without a reply
    Stall,       // hold the request without a reply until the game gives up on it
    Garble,      // answer with bytes that are no valid reply (or no valid file, for content)
    Cut,         // go down in the middle of the reply: the action runs and keeps its changes, part
                 // of the reply goes out, and connections are refused from then on, until up again
    Refuse,      // go away as the request comes, before the action runs: that request and every
                 // later connection are refused, until up again
};

struct FaultRule {
    Fault kind = Fault::Fail;
    // An API action as the game names it ("checkLaunchInfo"), or a file's path under the content root.
    std::string action;
    int after = 0;            // requests of that action let through first
    int times = 1;            // the next `times` requests of that action
    std::optional<int> code;  // Fail: the error code to answer with; the server's choice when absent
};

class LocalServer {
  public:
    virtual ~LocalServer() = default;

    // Settings for the game's settings file, such as the server's addresses and keys, written into
    // the fresh save before the game boots.
    virtual std::map<std::string, std::string> gameSettings() const = 0;
    // Arms a fault. False, with the reason, when the server cannot apply it (an unknown action).
    virtual bool inject(const FaultRule& rule, std::string& error) = 0;
    // Down: connections are refused. Up: served again, with the state kept.
    virtual void setDown(bool down) = 0;
    // Requests held by a stall and not yet given up by the game. The driver does not wait for these
    // when it paces frames to the network.
    virtual int heldRequests() const = 0;
    // Moves the server's clock on by that many seconds, for what the server counts by the calendar
    // or by time (the daily login bonus, stamina coming back); the game's own clock is untouched.
    virtual void advanceClock(int64_t seconds) = 0;
    // Sets the server's clock to that time of day (seconds after local midnight) on the day it
    // stands at, forwards or back; later moves go on from there, and a restarted server keeps it.
    virtual void setTimeOfDay(int seconds) = 0;
    // Sets the server's clock to that day, at the time of day it stands at; later moves go on from
    // there, and a restarted server keeps it.
    virtual void setDay(int year, int month, int day) = 0;
    // Held: the server's clock stands still at the second it reads now, so that what it draws from
    // the time (a summon's random source) is the same however long the requests on the way took.
    // Let go: it runs on from that second. A restarted server keeps where it stood, running.
    virtual void holdClock(bool held) = 0;
    // Moves the server's clock on to the next day of that weekday (0 Sunday .. 6 Saturday), or leaves
    // it on today when today is one, at the time of day it stands at.
    virtual void setWeekday(int weekday) {
        (void)weekday;
        throw std::runtime_error("this server's clock cannot be moved to a weekday");
    }
    // The most gems an account may hold, from now on and after a restart, in place of the server's
    // table; false with the reason when this server has no such setting.
    virtual bool setGemCap(int64_t gems, std::string& error) {
        (void)gems;
        error = "this server keeps no gem cap";
        return false;
    }
    // What the server's accounts hold, as lines of text that two runs granting the same agree on.
    virtual std::string ledger() = 0;
};

// Starts a server that keeps its state in `folder`, or returns null with the reason.
using LocalServerFactory =
    std::function<std::unique_ptr<LocalServer>(const std::filesystem::path& folder, std::string& error)>;

}  // namespace Braxo::Drive
