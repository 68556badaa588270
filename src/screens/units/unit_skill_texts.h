// What the unit detail windows share for a unit's skills: the shot's level and description with
// the numbers of its battle record, and the cycle of voices that the voice button plays.
#pragma once

#include <string>
#include <utility>

#include "core/sound/voice.h"

namespace Braxo::Network {
class cUnitData;
}
namespace Braxo::Play {
class cPlayerInformation;
}

namespace Braxo::UI {

class cUnitSkillTexts {
  public:
    // The key of the text shown for no shot or no bomb.
    static constexpr const char* NONE_TEXT = "Skill_None";

    // The shot level shown for a party member: its shot level less the correction of its shown
    // rarity, plus 1.
    static int ShownShotLevel(const Network::cUnitData& unit);
    // The shot's name without level, or the text of NONE_TEXT for no shot; the bomb's name likewise.
    static std::string ShotName(int shot);
    static std::string BombName(int bomb);
    // The shot's description with the smallest and largest rates of its level (and the shot
    // kinds' own third values), from the unit's battle record.
    static std::string ShotDescription(const Network::cUnitData& unit, const Play::cPlayerInformation& info);
    // The same with both rates as percentages of whole numbers, whatever their size, as the simple
    // detail window shows them.
    static std::string ShotPercentDescription(const Network::cUnitData& unit,
                                              const Play::cPlayerInformation& info);
    // The smallest and largest power rate of the options of the unit's shot level. A record without
    // rates for that level fires each shot at its full power, as the battle does: 1 and 1.
    static std::pair<float, float> ShotRateRange(const Network::cUnitData& unit,
                                                 const Play::cPlayerInformation& info);
    // The bomb's description with its power.
    static std::string BombDescription(const Network::cUnitData& unit, const Play::cPlayerInformation& info);
    // The voice that follows `current` on the voice button.
    static Sys::eVoiceKind NextVoice(Sys::eVoiceKind current, const Network::cUnitData& unit);
};

}  // namespace Braxo::UI
