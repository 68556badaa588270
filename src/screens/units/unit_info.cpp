/*
 * Fills a unit card from a unit record or from loose values and answers taps on it. The record
 * overloads first store a private copy in m_Unit, which later calls read for the frame, the
 * corrected values, the marks and the tap callbacks, so a fill has to come before them. Texts and
 * pictures the card lacks are mostly skipped, which lets differently equipped cards share this
 * code. The gray state has no flag: it is the colour of the unit image.
 */
#include "screens/units/unit_info.h"

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "screens/screen_kit.h"
#include "screens/units/unit_face.h"
#include "server/global_value.h"
#include "server/records/accessory_records.h"
#include "server/records/unit_records.h"

namespace Braxo::UI {
namespace {

using Common::cIconManager;
using Network::cUnitData;

using ScreenKit::kWhite;
using ScreenKit::show;

void showParent(const Ref<Text>& text, bool show) {
    if (auto* t = text.get())
        if (Transform* parent = t->gameObject().transform().parent()) parent->gameObject().setActive(show);
}

// Acts through the first image present and stops there, so it switches one parent; the list is
// taken to share it. A list with no image present changes nothing.
void showParent(const std::vector<Ref<Picture>>& images, bool show) {
    for (auto& image : images)
        if (auto* p = image.get()) {
            if (Transform* parent = p->gameObject().transform().parent())
                parent->gameObject().setActive(show);
            return;
        }
}

// The two images under a text's parent: the background and the icon.
std::pair<Picture*, Picture*> imagesBeside(const Ref<Text>& text) {
    auto* t = text.get();
    if (!t) return {nullptr, nullptr};
    Transform* parent = t->gameObject().transform().parent();
    if (!parent) return {nullptr, nullptr};
    // The order of the returned pictures decides the roles: first the background, second the icon.
    // With fewer than two, the absent one comes back as nullptr, which putPicture skips.
    auto images = parent->gameObject().getComponentsInChildren<Picture>(true);
    Picture* first = images.size() > 0 ? images[0].get() : nullptr;
    Picture* second = images.size() > 1 ? images[1].get() : nullptr;
    return {first, second};
}

void putPicture(Picture* image, Ref<Material> material, Ref<Sprite> sprite) {
    if (!image) return;
    image->setMaterial(std::move(material));
    image->setSprite(std::move(sprite));
}

// A unit with a special spec is named by that spec, and its passive skill is not looked at.
// Otherwise the key joins the second entry of skill with the priority of the passive skills: skill
// 12 at priority 3 gives "PassiveSkillName_0012_03". A unit with fewer than two skills uses 0 for
// the skill.
std::string partySkillName(const cUnitData& unit) {
    if (unit.spec != GM::eSpecialSpec::None)
        return GM::cLocalize::Get(format("SpecialSpecName_{0:D4}", static_cast<int>(unit.spec)));
    int passive = unit.skill.size() > 1 ? unit.skill[1].skill : 0;
    return GM::cLocalize::Get(
        format("PassiveSkillName_{0:D4}_{1:D2}", passive, mbUI_UnitInfo::GetPriority(unit.passive_skills)));
}

// Chooses by the same rule as partySkillName, so that the type shown belongs to the name shown;
// change the two together.
std::string partySkillType(const cUnitData& unit) {
    if (unit.spec != GM::eSpecialSpec::None)
        return GM::cLocalize::Get(format("SpecialSpecType_{0:D4}", static_cast<int>(unit.spec)));
    int passive = unit.skill.size() > 1 ? unit.skill[1].skill : 0;
    return GM::cLocalize::Get(
        format("PassiveSkillType_{0:D4}_{1:D2}", passive, mbUI_UnitInfo::GetPriority(unit.passive_skills)));
}

}  // namespace

// Ties each member to a name given as a string. Single references go through link, the image lists
// and the gray colour through field, and the two tap handlers through method. The string does not
// follow a renamed member by itself.
void mbUI_UnitInfo::describe(Type<mbUI_UnitInfo>& type) {
    type.link("m_unitImage", &mbUI_UnitInfo::m_unitImage);
    type.field("m_unitLevel", &mbUI_UnitInfo::m_unitLevel);
    type.link("m_unitAttack", &mbUI_UnitInfo::m_unitAttack);
    type.link("m_unitHp", &mbUI_UnitInfo::m_unitHp);
    type.link("m_scorePoint", &mbUI_UnitInfo::m_scorePoint);
    type.link("m_unitClass", &mbUI_UnitInfo::m_unitClass);
    type.link("m_unitElement", &mbUI_UnitInfo::m_unitElement);
    type.field("m_unitRarity", &mbUI_UnitInfo::m_unitRarity);
    type.field("m_UnitAccImage", &mbUI_UnitInfo::m_UnitAccImage);
    type.link("m_NoneImageObj", &mbUI_UnitInfo::m_NoneImageObj);
    type.link("m_UnitObj", &mbUI_UnitInfo::m_UnitObj);
    type.link("m_newMark", &mbUI_UnitInfo::m_newMark);
    type.link("m_partyMark", &mbUI_UnitInfo::m_partyMark);
    type.link("m_cautionMark", &mbUI_UnitInfo::m_cautionMark);
    type.link("m_UnitName", &mbUI_UnitInfo::m_UnitName);
    type.link("m_Shot", &mbUI_UnitInfo::m_Shot);
    type.link("m_ActionSkill", &mbUI_UnitInfo::m_ActionSkill);
    type.link("m_Bom", &mbUI_UnitInfo::m_Bom);
    type.link("m_PassiveSkills", &mbUI_UnitInfo::m_PassiveSkills);
    type.link("m_PartySkill", &mbUI_UnitInfo::m_PartySkill);
    type.link("m_UnitOverRarity", &mbUI_UnitInfo::m_UnitOverRarity);
    type.link("m_Cost", &mbUI_UnitInfo::m_Cost);
    type.link("m_NameText", &mbUI_UnitInfo::m_NameText);
    type.link("m_LongNameTextBg", &mbUI_UnitInfo::m_LongNameTextBg);
    type.link("m_CautionAnim", &mbUI_UnitInfo::m_CautionAnim);
    type.link("m_UnitFrame", &mbUI_UnitInfo::m_UnitFrame);
    type.link("m_PSkillType", &mbUI_UnitInfo::m_PSkillType);
    type.link("m_CompletedAcquisitionMark", &mbUI_UnitInfo::m_CompletedAcquisitionMark);
    type.field("m_GrayColor", &mbUI_UnitInfo::m_GrayColor);
    type.link("m_ShotTypeTxt", &mbUI_UnitInfo::m_ShotTypeTxt);
    type.method("OnClick_Icon", &mbUI_UnitInfo::OnClick_Icon);
    type.method("OnClick_IconLongTap", &mbUI_UnitInfo::OnClick_IconLongTap);
}

void mbUI_UnitInfo::setText(const Ref<Text>& text, const std::string& context) {
    if (auto* t = text.get()) t->setText(context);
}

void mbUI_UnitInfo::setUnitParameter(const cUnitData* unitInfo) {
    if (!unitInfo) {
        setUnitDisable();
        return;
    }
    // The copy is stored before the values are drawn because SetUnitIconFrame, reached through the
    // call below, reads overlimit_count from m_Unit and not from the arguments.
    m_Unit = std::make_shared<cUnitData>(*unitInfo);
    setUnitParameter(unitInfo->unit_id, unitInfo->level, unitInfo->attack, unitInfo->life,
                     unitInfo->score_point, static_cast<int>(unitInfo->class_), unitInfo->getRarity(),
                     static_cast<int>(unitInfo->element));
}

void mbUI_UnitInfo::setUnitParameter(int64_t unitId, int level, int64_t attack, int64_t hp, float score,
                                     int class_, int rarity, int element) {
    // Ids 0 and -1 both mean no unit and hide the whole card. -1 is also what GetUnitId returns
    // while no record is held.
    if (unitId == 0 || unitId == -1) {
        setUnitDisable();
        return;
    }
    gameObject().setActive(true);
    // White undoes SetGray, so a card that should stay gray must be grayed again after each fill.
    if (auto* image = m_unitImage.get()) image->setColor(kWhite);
    UnitFace::showLevel(m_unitLevel, level);
    UnitFace::showValues(m_unitAttack, m_unitHp, m_scorePoint, attack, hp, score);
    // Level and values are already written here; while the unit icons are not downloaded, the
    // picture, frame, class, element and rarity keep what they showed before.
    if (!Common::cUnitIcon::IsDownloaded()) return;
    UnitFace::putPicture(m_unitImage.get(), unitId);
    SetUnitIconFrame();
    cIconManager::GetUnitClassIcon(m_unitClass.get(), static_cast<GM::eUnitClass>(class_));
    cIconManager::GetElementIcon(m_unitElement.get(), static_cast<GM::eElement>(element));
    setRarity(rarity);
}

// Both the stars and the number are set on every fill, so that a card refilled with a lower
// rarity shows its stars again.
void mbUI_UnitInfo::setRarity(int rarity) {
    for (size_t i = 0; i < m_unitRarity.size(); ++i)
        if (auto* star = m_unitRarity[i].get()) star->gameObject().setActive(static_cast<int>(i) < rarity);
    if (!m_UnitOverRarity) return;
    // Up to 6 the stars show the rarity; from 7 on their parent is hidden and the number stands
    // in. Rarity 4 lights the first four stars, rarity 7 shows the text "7". A card without the
    // number object returned above and has stars alone.
    bool over = rarity > 6;
    showParent(m_unitRarity, !over);
    m_UnitOverRarity->setActive(over);
    if (over)
        if (auto text = m_UnitOverRarity->getComponentInChildren<Text>(true))
            text->setText(std::to_string(rarity));
}

void mbUI_UnitInfo::setUnitIcon(const cUnitData* unitInfo) {
    if (!unitInfo) {
        setUnitDisable();
        return;
    }
    m_Unit = std::make_shared<cUnitData>(*unitInfo);
    UnitFace::putPicture(m_unitImage.get(), unitInfo->unit_id);
    SetUnitIconFrame();
}

// Hides the card but keeps m_Unit, so GetUnitId still answers with the last record. A later
// setUnitParameter with a valid unit shows the card again.
void mbUI_UnitInfo::setUnitDisable() {
    gameObject().setActive(false);
}

int64_t mbUI_UnitInfo::GetUnitId() const {
    return m_Unit ? m_Unit->unit_id : -1;
}

// Shows one value at a time: mode 3 attack, 4 life, 5 score, and any other mode the level. The
// corrected values are then written over the plain ones from the fill, with their tint.
void mbUI_UnitInfo::SwitchSortIcon(int sortMode) {
    showParent(m_unitLevel, sortMode != 3 && sortMode != 4 && sortMode != 5);
    showParent(m_unitAttack, sortMode == 3);
    showParent(m_unitHp, sortMode == 4);
    showParent(m_scorePoint, sortMode == 5);
    SetCustomSkillCorrectValue();
}

void mbUI_UnitInfo::SetCustomSkillCorrectValue() {
    if (m_Unit) UnitFace::showCorrectedValues(m_unitAttack, m_unitHp, m_scorePoint, *m_Unit);
}

void mbUI_UnitInfo::SetTapFunction(dCallBackFunc shortTapFunk, dCallBackFunc longTapFunk) {
    m_ShortTapFunction = std::move(shortTapFunk);
    m_LongTapFunction = std::move(longTapFunk);
}

// Compares the image's colour with m_GrayColor, so painting the image in another colour ends the
// gray state and lets short taps through again. Without a unit image the card never counts as
// gray.
bool mbUI_UnitInfo::IsGray() const {
    auto* image = m_unitImage.get();
    return image && image->color() == m_GrayColor;
}

void mbUI_UnitInfo::OnClick_Icon() {
    if (!m_ShortTapFunction || !m_Unit || IsGray()) return;
    // The callback and the unit are held in locals for the length of the call, so the callback may
    // refill this card or replace its tap functions without destroying what is still in use.
    auto call = m_ShortTapFunction;
    auto unit = m_Unit;
    call(*unit);
}

void mbUI_UnitInfo::OnClick_IconLongTap() {
    if (!m_LongTapFunction || !m_Unit) return;
    // A gray card ignores long taps unless m_IsLongTapGrayFunc is set; the short tap has no such
    // exception.
    if (!m_IsLongTapGrayFunc && IsGray()) return;
    auto call = m_LongTapFunction;
    auto unit = m_Unit;
    call(*unit);
}

void mbUI_UnitInfo::SetGray(bool enable) {
    if (auto* image = m_unitImage.get()) image->setColor(enable ? m_GrayColor : kWhite);
}

void mbUI_UnitInfo::SetNotUnit(bool notUnit) {
    show(m_NoneImageObj, notUnit);
    show(m_UnitObj, !notUnit);
}

// Unlike SetNotUnit, this leaves m_UnitObj itself active and switches just its first child, so the
// object and its other children stay as they are during a drag.
void mbUI_UnitInfo::DragUnit(bool notUnitEnable) {
    show(m_NoneImageObj, notUnitEnable);
    if (auto* unit = m_UnitObj.get())
        if (unit->transform().childCount() > 0)
            unit->transform().child(0).gameObject().setActive(!notUnitEnable);
}

void mbUI_UnitInfo::SetLongNameBg(Color colour) {
    if (auto* bg = m_LongNameTextBg.get()) bg->setColor(colour);
}

// Resets all four marks: new and party are worked out from the held unit, caution and completed
// are switched off. SetSpriteCautionMark and SetCompletedAcquisitionMark therefore have to come
// after it to last.
void mbUI_UnitInfo::SetMark(const std::vector<Network::cAccessoryStatus>*) {
    show(m_newMark, m_Unit && m_Unit->is_new);
    show(m_partyMark, IsSetParty());
    show(m_cautionMark, false);
    show(m_CompletedAcquisitionMark, false);
}

bool mbUI_UnitInfo::IsSetParty() const {
    return UnitFace::standsInAParty(GetUnitId());
}

// Decides the party mark while a party is being edited. isAdd turns it on at once; otherwise the
// saved parties are searched, except that the current one is judged by editUnits. A unit just
// taken out of the current party thus loses its mark although the saved party still lists it.
void mbUI_UnitInfo::SetPartyMark(const std::vector<int64_t>* editUnits, const Network::cPartyList* partylist,
                                 bool isAdd) {
    bool on = isAdd;
    if (!on && partylist) {
        int64_t id = GetUnitId();
        int current = Sys::cGlobalValue::instance().PartyId();
        for (size_t p = 0; p < partylist->party_list.size() && !on; ++p) {
            // PartyId is compared with the position in the list. Without editUnits the current
            // party is passed over altogether, and its saved slots do not count.
            if (static_cast<int>(p) == current) {
                if (!editUnits) continue;
                for (int64_t unit : *editUnits)
                    if (unit == id) on = true;
                continue;
            }
            for (int slot = 0; slot < Network::cPartyInfo::kSlotCount; ++slot)
                if (partylist->party_list[p].GetUnitId(slot) == id) on = true;
        }
    }
    show(m_partyMark, on);
}

// Hides the other three marks whichever value is passed, so false leaves the card with no mark at
// all.
void mbUI_UnitInfo::SetCompletedAcquisitionMark(bool isCompletedAcquisitionMark) {
    show(m_newMark, false);
    show(m_partyMark, false);
    show(m_cautionMark, false);
    show(m_CompletedAcquisitionMark, isCompletedAcquisitionMark);
}

void mbUI_UnitInfo::SetSpriteCautionMark(bool isEnable) {
    show(m_cautionMark, isEnable);
}

// Keeps the first two parts of a name divided by full-width commas and puts them on two lines:
// parts A, B and C become A, a line break and B, with C dropped. A name without that comma comes
// back whole. The comma takes three bytes in UTF-8, hence the skip by comma.size().
std::string mbUI_UnitInfo::LongName(int64_t unitId) {
    std::string name = GM::cLocalize::Get(format("UnitLongName_{0:D4}", unitId));
    static const std::string comma = "\xEF\xBC\x8C";  // the full-width comma
    size_t first = name.find(comma);
    if (first == std::string::npos) return name;
    std::string rest = name.substr(first + comma.size());
    size_t second = rest.find(comma);
    if (second != std::string::npos) rest = rest.substr(0, second);
    return name.substr(0, first) + "\n" + rest;
}

void mbUI_UnitInfo::SetPartyFormationParam(const cUnitData* unitInfo) {
    setUnitParameter(unitInfo);
    // For a null unit the call above has already hidden the card, and there is nothing to read
    // below.
    if (!unitInfo) return;
    const cUnitData& u = *unitInfo;
    int actionSkill = static_cast<int>(u.action_skill.skill_id);
    if (m_Shot) setText(m_Shot, GM::cLocalize::Get(format("PlayerShotName_{0:D4}", u.shot_type)));
    if (m_ActionSkill)
        setText(m_ActionSkill, GM::cLocalize::Get(format("ActionSkillName_{0:D4}", actionSkill)));
    if (m_Bom) setText(m_Bom, GM::cLocalize::Get(format("BombName_{0:D4}", u.bomb)));
    // Gives a skill row its background by the unit's element, the same for shot, action skill and
    // bomb, and its icon from the pictures passed in. The pictures are found by their place beside
    // the text, so a row's text must stay under the parent that holds them.
    auto dress = [&](const Ref<Text>& text, Ref<Material> material, Ref<Sprite> sprite) {
        auto [bg, icon] = imagesBeside(text);
        putPicture(bg, Common::cActionSkillIcon::GetBgMaterial(u.element),
                   Common::cActionSkillIcon::GetBgSprite(u.element));
        putPicture(icon, std::move(material), std::move(sprite));
    };
    if (m_Shot)
        dress(m_Shot, Common::cShotIcon::GetMaterial(u.shot_type), Common::cShotIcon::GetSprite(u.shot_type));
    if (m_ActionSkill)
        dress(m_ActionSkill, Common::cActionSkillIcon::GetMaterial(actionSkill),
              Common::cActionSkillIcon::GetSprite(actionSkill));
    if (m_Bom) dress(m_Bom, Common::cBombIcon::GetMaterial(u.bomb), Common::cBombIcon::GetSprite(u.bomb));
    // Both texts receive the same party skill name, since a card may have either of them. The
    // row's parent is switched on again in case it was hidden.
    for (const Ref<Text>* text : {&m_PassiveSkills, &m_PartySkill}) {
        if (!*text) continue;
        showParent(*text, true);
        setText(*text, partySkillName(u));
    }
    if (m_PSkillType) setText(m_PSkillType, partySkillType(u));
    if (m_ShotTypeTxt)
        setText(m_ShotTypeTxt, GM::cLocalize::Get(format("PlayerShotType_{0:D4}", u.shot_type)));
    if (m_UnitName) setText(m_UnitName, u.getUnitName());
    if (m_Cost) setText(m_Cost, std::to_string(u.cost));
    if (m_NameText) setText(m_NameText, LongName(u.unit_id));
}

// Breaks a line in front of the bracket when the bracketed part would straddle maxCount. Positions
// count code points, not UTF-8 bytes, so a Japanese character counts as one. With maxCount 8, an
// opening bracket at 5 and a closing one at 9 give a break before the opening one; with the
// closing one at 7 the result is nullopt and the text stays as it is.
std::optional<std::string> mbUI_UnitInfo::BrokenLine(const std::string& text, int maxCount) {
    std::u32string points = decodeUtf8(text);
    size_t open = points.find(U'【');
    size_t close = points.find(U'】');
    if (open == std::u32string::npos || close == std::u32string::npos) return std::nullopt;
    if (!(static_cast<int>(open) < maxCount && static_cast<int>(close) >= maxCount)) return std::nullopt;
    std::u32string out;
    for (char32_t c : points) {
        // Each opening bracket gets a break, not just the first one that was tested.
        if (c == U'【') out += U'\n';
        out += c;
    }
    return encodeUtf8(out);
}

// Works on the text already on the card, so it belongs after SetPartyFormationParam. The party
// text is read first and the passive one stands in if there is none. Run it once for each fill: a
// second run reads the broken text back and may add another break.
void mbUI_UnitInfo::MakeLine(int maxCount) {
    std::string text;
    if (auto* party = m_PartySkill.get())
        text = party->text();
    else if (auto* passive = m_PassiveSkills.get())
        text = passive->text();
    auto broken = BrokenLine(text, maxCount);
    if (!broken) return;
    setText(m_PassiveSkills, *broken);
    setText(m_PartySkill, *broken);
}

// The first entry alone decides; without entries the priority is 1, which gives the "_01" ending
// in the skill keys.
int mbUI_UnitInfo::GetPriority(const std::vector<Network::cPassiveSkillData>& datas) {
    return datas.empty() ? 1 : static_cast<int>(datas.front().effect_priority);
}

void mbUI_UnitInfo::SetIsEquipAccs(const std::vector<Network::cAccessoryStatus>* accList, int64_t uId) {
    if (!accList) return;
    int taken = 0;
    for (const auto& acc : *accList) {
        if (acc.unit_id != uId) continue;
        // Handles at most six records of the unit. A record counts even if its slot has no image,
        // and the seventh ends the loop.
        if (taken++ >= 6) break;
        if (acc.slot >= m_UnitAccImage.size()) continue;
        auto* image = m_UnitAccImage[acc.slot].get();
        if (!image) continue;
        if (acc.is_equiped) {
            putPicture(image, Common::cAccessoryIcon::GetMaterial(static_cast<int>(acc.accessory_id)),
                       Common::cAccessoryIcon::GetSprite(static_cast<int>(acc.accessory_id)));
            continue;
        }
        // A record without materials counts as enough, since no entry can fall short. One material
        // with 2 held of 3 needed makes it false, and then can_equip alone can still choose
        // "Unit010" over "Unit018".
        bool enough = true;
        for (const auto& material : acc.materials)
            if (material.item_count < material.item_need) enough = false;
        cIconManager::PutUIAtlasSprite(image, format("Unit{0:D3}", (enough || acc.can_equip) ? 10 : 18));
    }
}

// Counts 1 to 4 have their own frames; 0 and everything else fall back to the plain one, so a
// fifth step needs a new case here.
std::string mbUI_UnitInfo::FrameSpriteName(int64_t overlimitCount) {
    switch (overlimitCount) {
        case 1:
            return "Info158";
        case 2:
            return "Info159";
        case 3:
            return "Info160";
        case 4:
            return "Info161";
        default:
            return "thumbnail19";
    }
}

Ref<Picture> mbUI_UnitInfo::FindIconFrame(Picture* unitImage) {
    Transform* parent = unitImage ? unitImage->gameObject().transform().parent() : nullptr;
    if (!parent) return nullptr;
    auto images = parent->gameObject().getComponentsInChildren<Picture>(false);
    // The search starts at the second picture, so the first under the parent is never taken as the
    // frame; the unit image is passed over too. With a background, the unit image and one more
    // picture, it returns the third.
    for (size_t i = 1; i < images.size(); ++i)
        if (images[i].get() != unitImage) return images[i];
    return nullptr;
}

void mbUI_UnitInfo::SetUnitIconFrame() {
    // The search runs just while m_UnitFrame is unset; a frame linked beforehand or found earlier
    // is kept.
    if (!m_UnitFrame) m_UnitFrame = FindIconFrame(m_unitImage.get());
    if (!m_UnitFrame) return;
    // With no held record the count is 0, which gives the plain frame.
    cIconManager::PutUIAtlasSprite(m_UnitFrame.get(), FrameSpriteName(m_Unit ? m_Unit->overlimit_count : 0));
}

}  // namespace Braxo::UI
