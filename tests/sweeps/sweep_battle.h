// What the battle sweeps share: the checks they add to the driver, and the steps of a check that
// plays in the live battle scene: waiting for the play, quieting the stage script so that only what
// a check brings stands on the field, finding rows of the stage's entry table, counting bullets,
// and steering the unit with a finger on the field as a player does.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver.h"
#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/device/events.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play {
class mbEntryMan;
enum class eCollisionLayer : int32_t;
}  // namespace Braxo::Play

namespace Braxo::Sweep {

using Checks = std::map<std::string, Drive::Options::Check, std::less<>>;
using Words = std::vector<std::string>;

void addEnemyChecks(Checks& checks);
void addBossChecks(Checks& checks);
void addGimmickChecks(Checks& checks);
void addRiderChecks(Checks& checks);
void addPartyChecks(Checks& checks);
void addHitChecks(Checks& checks);
void addHudChecks(Checks& checks);
void addBombChecks(Checks& checks);
void addVolleyChecks(Checks& checks);
void addWardChecks(Checks& checks);
// `check sheet NAME PICTURE...`: lays the pictures of the out folder side by side in NAME.png.
void addSheetCheck(Checks& checks, std::string out);
// `check listen`, `check heard NAME [music] [under]`: the game's mix measured, NAME.wav and NAME.txt.
void addSoundChecks(Checks& checks, std::string out);

constexpr float FRAME = 1.0f / 60.0f;

template <class... Args>
[[noreturn]] void fail(std::string_view pattern, const Args&... args) {
    throw std::runtime_error(format(pattern, args...));
}
inline void expect(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error(what);
}

// The battle in the running game, reached through the driver's host. Unless a check says otherwise no
// finger touches the field: the unit stands where it came in and fires on its own, and the battle
// runs at the slower pace of a field left alone, so the checks count battle time rather than frames.
class Field {
  public:
    explicit Field(const Drive::BattleHost& host) : m_Host(host) {}

    // One frame.
    void step(int frames = 1);
    void seconds(float s) { step(static_cast<int>(s * 60 + 0.5f)); }
    // Steps until `done`, at most `limit` seconds; fails with `what` when it never came.
    void until(const std::function<bool()>& done, float limit, const std::string& what);

    // Waits for the play to begin after the start presentation.
    void waitForPlay();
    // Stops the stage script from bringing anything more, and clears the field of what it brought:
    // enemies are killed, gimmicks and bullets taken away.
    void quiet();

    // The first row of the stage's entry table of that category (and kind, when not 0); fails when
    // there is none.
    int row(int category, int kind = 0) const;
    Play::mbEntryMan& entryMan() const;
    Ref<GameObject> stage() const;

    // The layer container of the battle's game space.
    static Ref<GameObject> layer(Play::eCollisionLayer layer);
    // Live bullets of a bullet layer; with an entry row, only those launched for that row.
    static int liveBullets(Play::eCollisionLayer layer, int entryRow = -1);
    // The unit on the field, if one stands there.
    static std::optional<Vector3> unit();

    // The enemy that the stage's block brings with a monster gimmick of this kind on it, made by the
    // spawn manager with that member's row and record, but in the unit's line of fire; the gimmick
    // is put on it by the spawn manager with its own member's row and record.
    struct Ridden {
        Ref<GameObject> host;
        Ref<GameObject> rider;
    };
    Ridden bringRidden(int kind);

    // From now on a finger stays on the field and drags the unit toward the nearest enemy bullet, as a
    // careless player does; step carries it out every frame.
    void intoFire() { m_IntoFire = true; }
    // ... or toward this point of the field, as a player who aims for it does.
    void toward(Vector3 point) {
        m_IntoFire = true;
        m_Toward = point;
    }
    // Lifts that finger and stops dragging: a finger left down keeps the HUD's buttons from taps.
    void lift();

    const Drive::BattleHost& host() const { return m_Host; }

  private:
    void steer(std::vector<DeviceEvent>& events);

    const Drive::BattleHost& m_Host;
    bool m_IntoFire = false;
    std::optional<Vector3> m_Toward;
    bool m_Down = false;
    Vector2 m_Finger;
};

// Straight up the screen from the unit, which stands where it came in and fires on its own, on the
// floor at the height the stage script gives its enemies.
Vector3 inFire(float z = 12);

// The object's own scale along x; -1 for none.
float localScaleOf(const Ref<GameObject>& object);

}  // namespace Braxo::Sweep
