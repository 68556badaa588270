// What every panel that shows a unit draws the same way: the unit's picture, its level in digit
// images, its plain and its corrected values, and whether it stands in a saved party. The unit
// card, the compact unit icon and the accessory screens' unit icon draw through these.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/reflect/object.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
class cUnitData;
}  // namespace Braxo::Network

namespace Braxo::UI::UnitFace {

// The unit's picture from the unit icon atlas.
void putPicture(Picture* image, int64_t unitId);
// The level written in decimal, one digit an image from the left; images past the last digit are
// hidden and missing ones skipped.
void showLevel(const std::vector<Ref<Picture>>& digits, int level);
// Attack, life and score point as given (the score with two decimals); a missing text is skipped.
void showValues(const Ref<Text>& attackText, const Ref<Text>& lifeText, const Ref<Text>& scoreText,
                int64_t attack, int64_t life, float score);
// The values with the unit's custom-skill correction, each in the bonus tint while its correction
// counts (at least 1 for attack and life, above 0 for the score), else white.
void showCorrectedValues(const Ref<Text>& attackText, const Ref<Text>& lifeText, const Ref<Text>& scoreText,
                         const Network::cUnitData& unit);
// Whether the unit stands in any slot of any party the session holds.
bool standsInAParty(int64_t unitId);

}  // namespace Braxo::UI::UnitFace
