// What the growth window and the detail windows share: the level table's arithmetic (where a sum of
// experience lands, what a selection of sprites costs and reaches), the shot level shown for a
// rarity, the element and class pictures of a unit, and the shared steps of the detail windows.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "content/gm_enums.h"

namespace Braxo {
class GameObject;
class Picture;
class Routine;
class Text;
template <class T>
class Ref;
}  // namespace Braxo

namespace Braxo::Sys {
enum class eVoiceKind;
}

namespace Braxo::Network {
struct cUnitExpInfo;
class cUnitData;
}  // namespace Braxo::Network

namespace Braxo::UI {

// A level table: entry k holds the total experience at which level k + 1 begins, so a unit at level
// L has entry L - 1 at the start of its level and entry L at the start of the next.
class cLevelTable {
  public:
    explicit cLevelTable(const std::vector<Network::cUnitExpInfo>* entries) : m_Entries(entries) {}

    int size() const;
    // The entry, or 0 outside the table.
    int64_t at(int index) const;
    bool holds(int index) const { return index >= 0 && index < size(); }
    // The fraction of level `level` at `exp`; a level whose next entry lies past the table reads as
    // full, and so does one of no span.
    float Fraction(int level, int64_t exp) const;

    // Where `exp` lands for a unit at `level`: the levels gained and the fraction of the level
    // reached. The count never passes the table's last entry; experience beyond it shows that
    // level with a full bar.
    struct Landing {
        int gained = 0;
        int level = 0;
        float fraction = 0;
    };
    Landing Land(int level, int64_t exp) const;
    // The same walked down from `level` + `gained` while the experience lies at or below the start
    // of the level, never below `level`.
    Landing LandDown(int level, int gained, int64_t exp) const;

  private:
    const std::vector<Network::cUnitExpInfo>* m_Entries;
};

// The shot level correction for a shown rarity: 4 gives 1, 5 and 6 give 2, any other 0.
int GetCorrectionShotLevel(int rarity);

// The unit-related icon numbers of an element's background and of its picture (0 = none; the
// picture has no entry for `Nothing`, which keeps what it shows).
int ElementBgIcon(GM::eElement element);
int ElementImageIcon(GM::eElement element);
bool HasElementImage(GM::eElement element);

// The class label: Knight, Hunter and Wizard are unit-related icons; Healer, Samurai and
// Nightwalker UI-atlas sprites; any other class shows the Knight's. The label is sized to its
// sprite.
void SetClassLabel(Picture* image, GM::eUnitClass unitClass);

// The try-out of a shown unit: the black cover fades in (when it has a transition), then the try-out
// stage of the unit starts over `host`. Both detail windows run it as their own routine.
Routine DirectionTestRoom(Ref<GameObject> black, Ref<GameObject> host, int unitId);

// The voice button of the detail windows: plays the kind that `nextKind` moves on to for the unit
// that `unitId` gives (0 = none, which ends it), and each time `*clicked` is raised while a voice
// plays, cuts it and plays the next kind; it ends when a voice has played to its end. `clicked` is a
// field of the window that runs the routine, so it lives as long as the routine does.
Routine PlayVoiceCycle(std::function<int()> unitId, std::function<Sys::eVoiceKind()> nextKind, bool* clicked);

// Opens the platform's share area for the shown unit.
void OpenUnitShare();

// The custom skills' additions to attack, life and score point: each text shows "+N" and only when
// the unit has an addition of that kind.
void ShowCustomSkillCorrection(const Network::cUnitData& unit, const Ref<Text>& attack, const Ref<Text>& life,
                               const Ref<Text>& score);

// The help pages' pictures of the unit's skill and shot, from its screenshot bundle once that is in;
// before that the pictures keep what they show.
void ShowUnitScreenShots(int unitId, const Ref<Picture>& skill, const Ref<Picture>& shot);

}  // namespace Braxo::UI
