/*
 * Static drawing helpers that write into the pictures and texts the caller hands over and keep no
 * state of their own. Missing pictures and texts are skipped, so a panel may leave out those it
 * lacks. The plain and the corrected values go to the same kind of texts, so the later call wins.
 * The party check reads the session's shared party list.
 */
#include "screens/units/unit_face.h"

#include <string>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "engine/base/format.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "framework/digit_row.h"
#include "server/global_value.h"
#include "server/records/unit_records.h"

namespace Braxo::UI::UnitFace {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBonus{0.2f, 1, 1, 1};

void write(const Ref<Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

// Sets the colour on both branches, so a text tinted for one unit turns white again for the next.
// write leaves the colour alone, so after showValues a text still has the tint of its last paint.
void paint(const Ref<Text>& text, const std::string& value, bool bonus) {
    if (auto* t = text.get()) {
        t->setText(value);
        t->setColor(bonus ? kBonus : kWhite);
    }
}

}  // namespace

void putPicture(Picture* image, int64_t unitId) {
    if (!image) return;
    image->setMaterial(Common::cUnitIcon::GetMaterial(static_cast<int>(unitId)));
    image->setSprite(Common::cUnitIcon::GetSprite(static_cast<int>(unitId)));
}

void showLevel(const std::vector<Ref<Picture>>& digits, int level) {
    const std::vector<int> places = View::cDigitRow::FromLeft(level, digits.size());
    for (size_t i = 0; i < digits.size(); ++i) {
        auto* image = digits[i].get();
        if (!image) continue;
        // A digit image is hidden when its place lies past the returned list or is negative. Level
        // 42 over three images shows 4 and 2 and hides the third.
        const bool shown = i < places.size() && places[i] >= 0;
        image->gameObject().setActive(shown);
        if (shown) Common::cIconManager::GetUnitLevelIcon(image, places[i]);
    }
}

void showValues(const Ref<Text>& attackText, const Ref<Text>& lifeText, const Ref<Text>& scoreText,
                int64_t attack, int64_t life, float score) {
    write(attackText, std::to_string(attack));
    write(lifeText, std::to_string(life));
    write(scoreText, format("{0:F2}", score));
}

void showCorrectedValues(const Ref<Text>& attackText, const Ref<Text>& lifeText, const Ref<Text>& scoreText,
                         const Network::cUnitData& unit) {
    paint(attackText, std::to_string(unit.Attack()), unit.custom_skill_correct_attack >= 1);
    paint(lifeText, std::to_string(unit.Life()), unit.custom_skill_correct_life >= 1);
    paint(scoreText, format("{0:F2}", unit.Scorepoint()), unit.custom_skill_correct_score_point > 0);
}

bool standsInAParty(int64_t unitId) {
    const auto& parties = Sys::cGlobalValue::instance().partyList;
    // Without a party list in the session no unit counts as placed.
    if (!parties) return false;
    for (const auto& party : parties->party_list)
        for (int slot = 0; slot < Network::cPartyInfo::kSlotCount; ++slot)
            if (party.GetUnitId(slot) == unitId) return true;
    return false;
}

}  // namespace Braxo::UI::UnitFace
