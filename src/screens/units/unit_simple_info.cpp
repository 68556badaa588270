/*
 * Fills a small unit card from an owned unit, a ranking record or loose values. Both record
 * overloads pass through the overload with plain values, which shows or hides the card and sets
 * its texts and icons, and then add the frame for the overlimit count. SimpleSet is a shorter path
 * that sets just the picture, class, rarity and element. Both paths share setRarity, whose
 * m_starsHidden flag carries over from one fill to the next, so a card can be reused for another
 * unit.
 */
#include "screens/units/unit_simple_info.h"

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "engine/base/format.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "framework/window_controller.h"
#include "screens/screen_kit.h"
#include "screens/units/unit_face.h"
#include "screens/units/unit_info.h"
#include "screens/units/window_get_unit.h"
#include "server/records/ranking_records.h"
#include "server/records/unit_records.h"

namespace Braxo::UI {

using Common::cIconManager;

namespace {

using ScreenKit::kWhite;

// Rarity 6 is still drawn as stars; 7 is the first shown as a number.
constexpr int kStarsShownBelow = 7;  // from this rarity on the number stands for the stars

// While the acquisition presentation is the current window, its own frames stand.
bool acquisitionShown() {
    // With no controller or no current window this is false, and the card's frame is set as usual.
    auto* windows = View::mbWindowController::instance();
    auto* current = windows ? windows->windowObj().get() : nullptr;
    return current && current->getComponent<View::mbWindow_GetUnit>();
}

}  // namespace

// m_starsHidden is not registered: it is run-time state that setRarity keeps.
void mbUI_UnitSimpleInfo::describe(Type<mbUI_UnitSimpleInfo>& type) {
    type.link("m_unitImage", &mbUI_UnitSimpleInfo::m_unitImage);
    type.field("m_unitLevel", &mbUI_UnitSimpleInfo::m_unitLevel);
    type.link("m_unitAttack", &mbUI_UnitSimpleInfo::m_unitAttack);
    type.link("m_unitHp", &mbUI_UnitSimpleInfo::m_unitHp);
    type.link("m_scorePoint", &mbUI_UnitSimpleInfo::m_scorePoint);
    type.link("m_unitClass", &mbUI_UnitSimpleInfo::m_unitClass);
    type.link("m_unitElement", &mbUI_UnitSimpleInfo::m_unitElement);
    type.field("m_unitRarity", &mbUI_UnitSimpleInfo::m_unitRarity);
    type.link("m_rarityText", &mbUI_UnitSimpleInfo::m_rarityText);
    type.link("m_nameText", &mbUI_UnitSimpleInfo::m_nameText);
    type.link("m_longNameTextBg", &mbUI_UnitSimpleInfo::m_longNameTextBg);
    type.link("m_unitFrame", &mbUI_UnitSimpleInfo::m_unitFrame);
}

void mbUI_UnitSimpleInfo::setText(const Ref<Text>& text, const std::string& context) {
    if (auto* t = text.get()) t->setText(context);
}

void mbUI_UnitSimpleInfo::setUnitParameter(const Network::cUnitData* unitInfo) {
    if (!unitInfo) {
        setUnitDisable();
        return;
    }
    setUnitParameter(unitInfo->unit_id, unitInfo->level, unitInfo->attack, unitInfo->life,
                     unitInfo->score_point, static_cast<int>(unitInfo->class_), unitInfo->getRarity(),
                     static_cast<int>(unitInfo->element));
    // Set apart from the rest because the overload above takes no overlimit count. It also runs
    // when that overload stopped early for icons not yet downloaded.
    setUnitIconFrame(unitInfo->overlimit_count);
}

void mbUI_UnitSimpleInfo::setUnitParameter(const Network::cRankingUserInfo* unitInfo) {
    if (!unitInfo) {
        setUnitDisable();
        return;
    }
    // avatar_id serves as the unit id, and zeros are passed for attack, life and score.
    setUnitParameter(unitInfo->avatar_id, unitInfo->level, 0, 0, 0, static_cast<int>(unitInfo->class_),
                     static_cast<int>(unitInfo->rarity), static_cast<int>(unitInfo->element));
    setUnitIconFrame(unitInfo->over_limit);
}

void mbUI_UnitSimpleInfo::setUnitParameter(int64_t unitId, int level, int64_t attack, int64_t hp, float score,
                                           int class_, int rarity, int element) {
    // Both 0 and -1 stand for an empty slot and hide the card.
    if (unitId == 0 || unitId == -1) {
        setUnitDisable();
        return;
    }
    // Undoes an earlier setUnitDisable, so a hidden card can be filled again.
    gameObject().setActive(true);
    if (auto* image = m_unitImage.get()) image->setColor(kWhite);
    UnitFace::showLevel(m_unitLevel, level);
    UnitFace::showValues(m_unitAttack, m_unitHp, m_scorePoint, attack, hp, score);
    // The level and values are already set by now, so they show without the icons. Picture, class,
    // rarity, element and name keep their former state until the card is filled again after the
    // download.
    if (!Common::cUnitIcon::IsDownloaded()) return;
    UnitFace::putPicture(m_unitImage.get(), unitId);
    cIconManager::GetUnitClassIcon(m_unitClass.get(), static_cast<GM::eUnitClass>(class_));
    setRarity(rarity);
    cIconManager::GetElementIcon(m_unitElement.get(), static_cast<GM::eElement>(element));
    if (m_nameText) setText(m_nameText, mbUI_UnitInfo::LongName(unitId));
}

void mbUI_UnitSimpleInfo::setUnitDisable() {
    gameObject().setActive(false);
}

void mbUI_UnitSimpleInfo::SetLongNameBg(Color colour) {
    if (auto* bg = m_longNameTextBg.get()) bg->setColor(colour);
}

// The number and the stars are both set on every fill: an icon refilled with a lower rarity after
// the number shows its stars again, the first one with them.
void mbUI_UnitSimpleInfo::setRarity(int rarity) {
    // Without a number text, a rarity of 7 or more falls through to the loop and lights every
    // star. With one, going from rarity 8 to 4 first shows "8" and hides all stars, then hides the
    // number, turns star 0 back on and lights stars 1 to 3.
    if (auto* number = m_rarityText.get()) {
        const bool over = rarity >= kStarsShownBelow;
        number->gameObject().setActive(over);
        if (over) {
            // Star 0 is hidden here too, though the loop at the end never touches it; the flag
            // records that it has to be brought back.
            for (const Ref<Picture>& star : m_unitRarity)
                if (auto* s = star.get()) s->gameObject().setActive(false);
            number->setText(format("{0}", rarity));
            m_starsHidden = true;
            return;
        }
        // Star 0 comes back only if this method hid it, so one authored as hidden stays hidden.
        if (m_starsHidden && !m_unitRarity.empty())
            if (auto* first = m_unitRarity[0].get()) first->gameObject().setActive(true);
        m_starsHidden = false;
    }
    // Star 0 keeps its authored state: rarity r shows r stars.
    for (size_t i = 1; i < m_unitRarity.size(); ++i)
        if (auto* star = m_unitRarity[i].get()) star->gameObject().setActive(static_cast<int>(i) < rarity);
}

void mbUI_UnitSimpleInfo::setUnitIconFrame(int64_t overlimitCount) {
    if (acquisitionShown()) return;
    // A frame found by the search is kept in m_unitFrame, so later calls skip the search; when
    // none is found, the next call looks again.
    if (!m_unitFrame) m_unitFrame = mbUI_UnitInfo::FindIconFrame(m_unitImage.get());
    if (!m_unitFrame) return;
    cIconManager::PutUIAtlasSprite(m_unitFrame.get(), mbUI_UnitInfo::FrameSpriteName(overlimitCount));
}

// Neither activates the object nor checks the id or the icon download, so a card hidden by
// setUnitDisable stays hidden. Level, values, name and frame keep what an earlier fill left there.
void mbUI_UnitSimpleInfo::SimpleSet(int64_t unitId, int class_, int rare, int elem) {
    UnitFace::putPicture(m_unitImage.get(), unitId);
    if (m_unitClass) cIconManager::GetUnitClassIcon(m_unitClass.get(), static_cast<GM::eUnitClass>(class_));
    setRarity(rare);
    if (m_unitElement) cIconManager::GetElementIcon(m_unitElement.get(), static_cast<GM::eElement>(elem));
}

void mbUI_UnitSimpleInfo::SetCustomSkillCorrectValue(const Network::cUnitData* unitInfo) {
    // Works on the same three texts that setUnitParameter fills, so it has to come after it; a
    // later fill puts the plain values back. A null unit leaves the texts alone.
    if (unitInfo) UnitFace::showCorrectedValues(m_unitAttack, m_unitHp, m_scorePoint, *unitInfo);
}

}  // namespace Braxo::UI
