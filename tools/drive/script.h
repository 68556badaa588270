// A driver script: one command a line, read whole before anything runs so that a mistake on the last
// line is reported before the game boots. The language is described in docs/scenarios.md.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Braxo::Drive {

// A day of the calendar.
struct CalendarDay {
    int year = 1970, month = 1, day = 1;
    bool operator==(const CalendarDay&) const = default;
};

// What a developer action gives the signed-in user: coins, items, or an owned unit's over-limit
// count and level.
struct DeveloperGrant {
    struct Item {
        int64_t category = 0, id = 0, count = 0;
    };
    int64_t coins = 0;
    std::vector<Item> items;
    int64_t unit = 0;
    int level = 0, overLimit = 0;
};

// What a command acts on or looks for.
struct Target {
    enum class Kind {
        Text,    // a text shown on the screen, matched whole: "Start"
        Path,    // an object by absolute path: /Canvas/Menu/Start
        Name,    // an object by name: Start
        View,    // view NAME: the active object that roots a view
        Window,  // window NAME: the active object that roots a window
        Point,   // @X,Y: a point of the screen in pixels from its top left, as in the PNGs
        Alert,   // the native alert
    };
    Kind kind = Kind::Name;
    std::string value;
    float x = 0, y = 0;

    std::string describe() const;
};

struct Command {
    enum class Kind {
        Wait,          // wait N | wait Ns
        WaitFor,       // wait-for [no] TARGET [within Ns] [retrying COMMAND [; COMMAND...]]
        Expect,        // expect [no] TARGET
        ExpectScreen,  // expect screen WxH
        ExpectError,   // expect-error "text" [maybe]
        Tap,           // tap TARGET
        LongPress,     // long-press TARGET [Ns]
        Drag,          // drag TARGET to TARGET|by DX,DY [frames N]
        Scroll,        // scroll TARGET up|down|left|right [PIXELS] [frames N]
        Type,          // type "text"
        Press,         // press back|enter|backspace|delete|tab|left|right|up|down|home|end
        Away,          // away DURATION: to the background and back, as a phone call takes the game
        Answer,        // answer "Button" [within Ns]
        Png,           // png NAME
        Tree,          // tree [TARGET]; without one, every live scene
        Restart,       // restart [server|new-save]
        Open,          // open view NAME ["option"] | open window NAME
        ExpectFits,    // expect fits [TARGET]
        ExpectRims,    // expect rims [TARGET]
        Server,        // server fail|drop-before|drop-after|stall|garble|cut|refuse ACTION
                       // [after N] [times N] [code N]
                       // | server down|up
                       // | server clock +DURATION (Nd, Nh, Nm or Ns) | server clock HH:MM[:SS]
        Battle,        // battle STAGE PARTY [seed N]
        Sortie,        // sortie STAGE PARTY
        ClearWayTo,    // clear-way-to STAGE PARTY
        Party,         // party PARTY UNIT [UNIT...]
        Developer,     // developer coin N | developer item CATEGORY:ID:COUNT... |
                       // developer unit UNIT [over-limit N] [level N]
        Pilot,         // pilot DURATION [until win|boss|warning|lose] [collecting] [continuing [N]]
        SameScore,     // same-score
        ExpectCoins,   // expect-coins N: the battle's unit has picked up at least N coins
        Pickup,        // pickup ITEM
        ExpectStill,   // expect-still pause|time-stop DURATION
        HudAgrees,     // hud-agrees
        Check,         // check NAME [WORD...]: a check the runner brings (Options::checks)
        ScriptShown,   // script-shown
        UnitTap,       // unit-tap SLOT
        ExpectUnit,    // expect-unit SLOT [within DURATION]
        Wound,         // wound LIFE [all]
        Monkey,        // monkey COUNT [seed N]
        Seed,          // seed N: the next battle's random source
        Ledger,        // ledger NAME: what the server's accounts hold, to NAME.txt
        ExpectLedger,  // expect-ledger FILE
        When,          // when [no] TARGET COMMAND [; COMMAND...]: from here on, during waits
        Settle,        // settle [within DURATION]
        ExpectInput,   // expect input [within DURATION]
        ExpectSeen,    // expect seen TARGET
        Ready,         // ready view NAME [within DURATION]: its in-transition ends in time after the
                       // last reply or download it waited for
        FrameTimes,    // frame-times start | frame-times NAME [median MS] [p99 MS]
        Setting,       // setting NAME "VALUE" | setting NAME default: the game's setting at its next start
        SaveFile,      // save-file NAME "BYTES": a file of the game's save folder, for its next start
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string source;  // the line as written

    Target target;
    std::optional<Target> to;  // drag's destination
    bool absent = false;       // "no": the target must not be there; expect-error "maybe": none need come
    int frames = 0;            // a count of frames, already converted from seconds
    float dx = 0, dy = 0;      // drag by, scroll: screen pixels, y down as in the PNGs
    int width = 0, height = 0;
    std::string text;         // typed text, error text, button, picture name, key, server action, view option
    std::string name;         // open: the view or window name; restart: "server" or "new-save";
                              // setting: the setting; save-file: the file
    bool window = false;      // open: a window, not a view
    std::string fault;        // server: the fault, or "down" / "up"
    int after = 0;            // server: how many requests of the action go through before the fault
    int times = 1;            // server: how many requests the fault hits; monkey: how many acts
    std::optional<int> code;  // server fail: the error code to answer with
    int64_t stage = 0;        // battle: the stage id
    int party = 0;            // battle: the party's number, from 1; unit-tap, expect-unit: the slot
    int64_t life = 0;         // wound: the life left
    int64_t clockSeconds = 0;         // server clock: how far the server's clock moves on
    std::optional<int> timeOfDay;     // server clock HH:MM: the time of day it is set to, in seconds
    std::optional<CalendarDay> date;  // server clock YYYY-MM-DD: the day it is set to
    std::optional<bool> holdClock;    // server clock hold (true) or run (false)
    std::optional<int> weekday;       // server clock WEEKDAY: 0 Sunday .. 6 Saturday
    int64_t gemCap = 0;               // server gem-cap: the most gems an account may hold
    std::optional<uint32_t> seed;     // battle: the random seed the battle starts from; monkey: its own
    bool untilWin = false;            // pilot: the battle must be won within the time
    bool untilBoss = false;           // pilot: stops once a boss is on the field, which must come in time
    bool untilWarning = false;        // pilot: stops once the boss warning shows, which must come in time
    bool untilForm = false;           // pilot: stops once the boss on the field changes its form, in time
    bool untilLose = false;           // pilot: flies into the enemy bullets; the battle must be lost in time
    bool continuing = false;          // pilot: takes the continue offered after a loss
    bool collecting = false;          // pilot: goes for what lies on the field
    std::vector<int64_t> units;       // party: the unit ids of its members
    DeveloperGrant grant;             // developer: what the action gives
    std::optional<int> maxContinues;  // pilot: ... no more than this many times, or the run fails
    int item = 0;                     // pickup: the item kind
    bool timeStop = false;            // expect-still: the time stop (else the pause)
    std::vector<std::string> words;   // check: the words after its name
    double medianMs = 0, p99Ms = 0;   // frame-times: the limits of a frame's processor time, 0 none
    std::vector<Command> then;        // when: the commands, done in order; wait-for retrying: in turn
};

struct Script {
    std::string name;  // the file's name without its extension
    std::vector<Command> commands;
};

// Parses a script. On a mistake returns nothing and sets error to "NAME:LINE: what is wrong".
std::optional<Script> parseScript(std::string_view text, std::string name, std::string& error);

// Thrown while a line of a script or a sweep is read; becomes the error with the line number.
struct ScriptMistake {
    std::string what;
};

// Hands `parse` every line of `text` with its number, from 1. A ScriptMistake that it throws ends
// the reading: returns false and sets error to "NAME:LINE: what is wrong".
bool parseLines(std::string_view text, const std::string& name, std::string& error,
                const std::function<void(std::string_view line, int number)>& parse);

// Game seconds as whole frames, rounded up so that a wait is never shorter than asked.
int framesFor(double seconds);

// "HH:MM" or "HH:MM:SS" as seconds after midnight; nothing when it is no time of day.
std::optional<int> parseTimeOfDay(std::string_view text);

// "YYYY-MM-DD", a day that the calendar has, from 1970 to 9999; nothing otherwise.
std::optional<CalendarDay> parseCalendarDay(std::string_view text);

}  // namespace Braxo::Drive
