// The driver's way into a battle and its pilot. `battle STAGE PARTY` signs in, takes the user's
// units and parties, sends the real stage start for the stage with that party (its number in the
// party list, from 1) and loads the battle scene in place of the screens. The pilot plays the battle
// through the touch input alone: it keeps a finger on the field and drags the unit away from the
// enemy bullets nearest to it, else into line with the enemy lowest on the field, and taps the bomb
// button when several bullets close in while the bomb is charged.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/device/events.h"
#include "script.h"

namespace Braxo::Drive {

// A listener for a request that a step sends and waits on. A step that fails (a time-out, an error
// in the log) leaves while its request may still be in flight, and the game hands the late answer,
// even at the shut-down, to the listener it was given: so each lives as long as the driver does.
template <class Listener>
Listener& lastingListener() {
    static auto* all = new std::vector<std::unique_ptr<Listener>>();
    return *all->emplace_back(std::make_unique<Listener>());
}

// What the battle commands need of the driver: one frame with some input, and the screen's size.
struct BattleHost {
    std::function<void(std::span<const DeviceEvent>)> frame;
    std::function<Vector2()> screen;
    // Taps the first active object of that name as a finger would; false when there is none or
    // the screen takes no touch yet.
    std::function<bool(const std::string&)> tapNamed;
    // Moves the local server's clock on by that many seconds, as when the player waits; null
    // without a local server.
    std::function<void(int64_t)> waitServerTime;
};

// Opens every adventure stage on every difficulty for the signed-in user (the server's
// developer action), so that a step may start any stage of a fresh save; throws
// std::runtime_error when refused or on time.
void openAdventure(const BattleHost& host, int& budget);

// Steps frames until the battle scene is loaded and has fetched what it plays with (its start
// presentation or its play has begun); throws std::runtime_error with what failed. With a seed, the
// game's random source starts from it as the scene loads, so that the battle repeats: the steps
// after this one count their frames from the same moment of the battle however long its downloads
// took (the first battle of a run fetches bundles that a second one finds at hand).
void enterBattle(const BattleHost& host, int64_t stageId, int party, int timeoutFrames,
                 std::optional<uint32_t> seed = std::nullopt);

// Signs in as a battle's entry does and makes the party (from 1) of these units (the user's own, by
// unit id; up to four, the rest of the slots empty) through the party editor's request; throws
// std::runtime_error with what failed.
void setParty(const BattleHost& host, int party, const std::vector<int64_t>& units, int timeoutFrames);

// Signs in as a battle's entry does and sends the server's developer action for the grant (the
// coins, the items, or the unit's over-limit count and level), then takes the unit list again, so
// that a test starts from an account that has them; throws std::runtime_error with what failed.
void grantByDeveloper(const BattleHost& host, const DeveloperGrant& grant, int timeoutFrames);

struct ClearedWay {
    int stages = 0;           // the stages ended on the way
    std::vector<int> levels;  // the party's units' levels after the last of them
};

// Plays a player's way to a stage for the party (from 1) at the server: every adventure stage that a
// player clears before it (those before it on its own difficulty, and the first chapter of each
// easier difficulty, which opens the next) is started and ended through the game's own stage start
// and stage end requests, as a won play with nothing scored, so that the party's units gain what
// those clears give them. Short of the stamina for a stage on the way or for the stage itself, the
// player waits for it (the server's clock moves on). Signs in first, as a battle's entry does, and leaves a
// battle still on; throws std::runtime_error with what failed.
ClearedWay clearWayTo(const BattleHost& host, int64_t stageId, int party, int timeoutFrames);

struct PilotResult {
    // The battle's status name when it ended ("Win" and the statuses after it, "Lose",
    // "UIContinue"), or empty on time.
    std::string ended;
    int64_t score = 0;              // the battle's score when the pilot let go
    int continues = 0;              // continues taken
    int frames = 0;                 // frames played
    int64_t life = 0, maxLife = 0;  // the party's life left when the pilot let go, and its whole life
    // The battle's clock ran out on the way (a boss fight's count-down or a time-limit stage's): the
    // battle may still be won, but the stage end then says the time was up, which clears nothing.
    bool timeUp = false;

    // The battle was won (it reached "Win" or a status after it on the way to the result).
    bool won() const;
    // ... and won in time, so that its stage end clears the stage.
    bool cleared() const { return won() && !timeUp; }
};

// Where the HUD shows something other than the battle's own values: the score and the coins
// against the battle's totals, each unit's life bar against that unit's life (the unit on the
// field keeps its live life in the party manager) and its icon's mark against the unit on the
// field, the bomb gauge against the bomb's charge, a running combo's number against the chain, and
// the boss bar against the boss's life over its forms. One line a difference; empty when they agree.
std::vector<std::string> hudDisagreements();

// The unit on the field takes an item of that kind, as when it touches one; empty when it did,
// else why not.
std::string pickUp(int item);

// Steps `frames` frames and says what moved that a stop of time holds: in the pause the enemies,
// their bullets, the unit and its shots and the score; in the time stop the enemies and their
// bullets, while the unit's shots must go on flying. One line a fault; empty when all held.
std::vector<std::string> stillnessFaults(const BattleHost& host, int frames, bool timeStop);

// What ends a pilot run early besides the battle's end.
// With `Lose` the pilot seeks the enemy bullets instead of dodging them.
enum class PilotStop { End, Boss, Warning, Lose, Form };

// Plays at most `frames` frames, ending early once the battle is won or lost; with `Boss` as soon
// as a boss stands on the field (ended is then "Boss"), with `Warning` as soon as the boss warning
// shows (ended is then "Warning").
// With `continuing`, a lost battle is continued from the continue offer (its "Yes" button) as
// long as the offer comes. With `collecting`, the unit goes for the coins and items that lie on the
// field whenever no bullet presses it, as a player gathers what the enemies drop.
PilotResult pilotBattle(const BattleHost& host, int frames, PilotStop stop = PilotStop::End,
                        bool continuing = false, bool collecting = false);

// Taps the unit bar's slot `slot` (from 1) through the touch input, as a player asks for a unit.
void tapUnitSlot(const BattleHost& host, int slot);

// Taps the bomb button through the touch input, as a player sets off the bomb.
void tapBombButton(const BattleHost& host);

// The party's slot (from 1) of the unit on the field, or 0 while no battle runs.
int unitOnField();

// The life of the unit on the field, or 0 while no battle runs.
int64_t lifeOnField();

// Leaves the unit on the field `life` points of life (at least 1), so that a hit fells it.
// With `all`, every unit of the party that still stands is left that much life.
void woundUnit(int64_t life, bool all = false);

}  // namespace Braxo::Drive
