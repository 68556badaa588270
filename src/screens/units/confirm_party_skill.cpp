/*
 * Finds party members whose passive skills or special specs collide, decides whose takes effect,
 * and fills the window's cards with them. IsOverlap is the base test; the id-based tests look
 * units up in the session and pass the records to it, and IsOnSkill ranks two colliding units.
 * SetDisplay stores the party in m_PartyList before it asks IsUnitPSkill, which reads that list.
 * The tap functions are kept until a button handler hands them to the window controller, to run as
 * the window closes.
 */
#include "screens/units/confirm_party_skill.h"

#include "content/localize.h"
#include "content/master/master_records.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "framework/window_controller.h"
#include "screens/screen_kit.h"
#include "screens/units/unit_info.h"
#include "server/global_value.h"
#include "server/records/unit_records.h"

namespace Braxo::View {
namespace {

using Network::cUnitData;

// Null while the session has no unit list, so callers check the result before use.
const cUnitData* ownedUnit(int64_t unitId) {
    auto& units = Sys::cGlobalValue::instance().unitList;
    return units ? units->getUnitInfo(unitId) : nullptr;
}

// A spec without its info record counts as no spec, which lets IsOverlap read spec_info once this
// has returned true.
bool hasSpec(const cUnitData& unit) {
    return unit.spec != GM::eSpecialSpec::None && unit.spec_info;
}

// Higher wins in IsOnSkill. Only the first passive skill's priority is read; a unit without
// passive skills ranks as 1, and a missing spec record as 0.
int precedence(const cUnitData& unit, bool bySpec) {
    if (bySpec) return unit.spec_info ? static_cast<int>(unit.spec_info->effectPriority) : 0;
    return unit.passive_skills.empty() ? 1 : static_cast<int>(unit.passive_skills.front().effect_priority);
}

using ScreenKit::show;

}  // namespace

void mbWindow_ConfirmPartySkill::describe(Type<mbWindow_ConfirmPartySkill>& type) {
    type.field("m_UnitInfo", &mbWindow_ConfirmPartySkill::m_UnitInfo);
    type.link("m_okBtn", &mbWindow_ConfirmPartySkill::m_okBtn);
    type.link("m_cancelBtn", &mbWindow_ConfirmPartySkill::m_cancelBtn);
    type.link("m_confirmBtn", &mbWindow_ConfirmPartySkill::m_confirmBtn);
    type.method("OnClick_OK", &mbWindow_ConfirmPartySkill::OnClick_OK);
    type.method("OnClick_Cancel", &mbWindow_ConfirmPartySkill::OnClick_Cancel);
    type.method("OnClick_Confirm", &mbWindow_ConfirmPartySkill::OnClick_Confirm);
}

// Two specs collide when their type ids match, and a spec never collides with plain passive
// skills. Otherwise one shared passive type is enough: types {3, 7} and {7, 9} overlap through 7.
// Null records, ids of 0 or less and a unit paired with itself do not overlap.
bool mbWindow_ConfirmPartySkill::IsOverlap(const cUnitData* x, const cUnitData* y) {
    if (!x || !y) return false;
    if (x->unit_id <= 0 || y->unit_id <= 0 || x->unit_id == y->unit_id) return false;
    bool xs = hasSpec(*x), ys = hasSpec(*y);
    if (xs && ys) return x->spec_info->typeId == y->spec_info->typeId;
    if (xs || ys) return false;
    for (const auto& a : x->passive_skills)
        for (const auto& b : y->passive_skills)
            if (a.type_id == b.type_id) return true;
    return false;
}

bool mbWindow_ConfirmPartySkill::IsOverlapPartySkill(int64_t targetUnitId1, int64_t targetUnitId2) {
    if (targetUnitId1 <= 0 || targetUnitId2 <= 0 || targetUnitId1 == targetUnitId2) return false;
    return IsOverlap(ownedUnit(targetUnitId1), ownedUnit(targetUnitId2));
}

// The party may contain the target itself and empty slots, since IsOverlapPartySkill answers false
// for equal ids and for ids of 0 or less.
bool mbWindow_ConfirmPartySkill::ChackOverlapPartySkill(const std::vector<int64_t>& party,
                                                        int64_t targetUnitId) {
    for (int64_t id : party)
        if (IsOverlapPartySkill(targetUnitId, id)) return true;
    return false;
}

// True when x's skill takes effect beside y's. Priority decides first, then skill level, then the
// lower party position: with equal priority and both at level 3, position 0 beats position 2.
bool mbWindow_ConfirmPartySkill::IsOnSkill(const cUnitData& x, const cUnitData& y, int xNum, int yNum) {
    if (!IsOverlap(&x, &y)) return true;
    // Overlapping units either both have a spec or both lack one, so testing x alone picks the
    // right scale for the two.
    bool bySpec = hasSpec(x);
    int px = precedence(x, bySpec), py = precedence(y, bySpec);
    if (px != py) return px > py;
    if (x.skill_level != y.skill_level) return x.skill_level > y.skill_level;
    return xNum < yNum;
}

// The unit has to win against each overlapping member; one loss is enough for false. Only as many
// party positions as there are cards are compared, and a unit the session does not know counts as
// active.
bool mbWindow_ConfirmPartySkill::IsUnitPSkill(int64_t unitId, int num) const {
    const cUnitData* x = ownedUnit(unitId);
    if (!x) return true;
    for (size_t y = 0; y < m_UnitInfo.size() && y < m_PartyList.size(); ++y) {
        int64_t other = m_PartyList[y];
        if (other == unitId || other <= 0) continue;
        const cUnitData* record = ownedUnit(other);
        if (record && !IsOnSkill(*x, *record, num, static_cast<int>(y))) return false;
    }
    return true;
}

void mbWindow_ConfirmPartySkill::SetDisplay(const std::vector<int64_t>* unitIdList) {
    if (!unitIdList) return;
    m_PartyList = *unitIdList;
    // Automatic closing is switched back on here, so SetAutoClose(false) has to be called after
    // SetDisplay to last.
    m_IsAutoClose = true;
    size_t k = 0;
    for (size_t num = 0; num < m_UnitInfo.size(); ++num) {
        // The card shown below is number k, which never exceeds num, so it has already been
        // through this hiding step and no later pass hides it again.
        if (auto* card = m_UnitInfo[num].get())
            if (Transform* parent = card->gameObject().transform().parent())
                parent->gameObject().setActive(false);
        int64_t id = num < m_PartyList.size() ? m_PartyList[num] : -1;
        if (!ChackOverlapPartySkill(m_PartyList, id)) continue;
        const cUnitData* unit = ownedUnit(id);
        auto* card = k < m_UnitInfo.size() ? m_UnitInfo[k].get() : nullptr;
        if (!unit || !card) continue;
        card->setUnitParameter(unit);
        if (Transform* parent = card->gameObject().transform().parent()) parent->gameObject().setActive(true);
        // The tie-break compares party positions, so this passes num and not the card index k.
        bool on = IsUnitPSkill(id, static_cast<int>(num));
        for (auto& text : card->gameObject().getComponentsInChildren<Text>(false)) {
            std::string_view name = text->gameObject().name();
            // The text's role is its object name without the first five characters. A shorter name
            // gives an empty role, and that text only has its opacity changed.
            std::string_view tail = name.size() > 5 ? name.substr(5) : std::string_view();
            if (tail == "UnitName") {
                text->setText(unit->getUnitName());
            } else if (tail == "SkillName") {
                if (unit->spec != GM::eSpecialSpec::None)
                    text->setText(GM::cLocalize::Get(unit->spec));
                else
                    text->setText(GM::cLocalize::Get(
                        static_cast<GM::ePassiveSkill>(unit->skill.size() > 1 ? unit->skill[1].skill : 0),
                        static_cast<GM::eEffectPriority>(
                            UI::mbUI_UnitInfo::GetPriority(unit->passive_skills))));
            } else if (tail == "SkillLv") {
                text->setText(format("LV{0:D2}", unit->skill_level));
            }
            Color c = text->color();
            // Both cases write the alpha, so a card reused for an active skill returns from the
            // faded 80/255 (about 0.31) to full opacity.
            c.a = on ? 1.0f : 80 / 255.0f;
            text->setColor(c);
        }
        ++k;
    }
}

// Either this or setOneTapFunction sets up the buttons: each shows its own and hides the other's,
// so the last call decides the layout.
void mbWindow_ConfirmPartySkill::setTapFunction(dChangeViewFunction okFunc, dChangeViewFunction cancelFunc) {
    show(m_okBtn, true);
    show(m_cancelBtn, true);
    show(m_confirmBtn, false);
    m_okFunction = std::move(okFunc);
    m_cancelFunction = std::move(cancelFunc);
}

void mbWindow_ConfirmPartySkill::setOneTapFunction(dChangeViewFunction confirmFunc) {
    show(m_okBtn, false);
    show(m_cancelBtn, false);
    show(m_confirmBtn, true);
    m_confirmFunction = std::move(confirmFunc);
}

void mbWindow_ConfirmPartySkill::OnClick_OK() {
    // The callback is copied into the closure, so it does not depend on this window still existing
    // when the controller runs it. With automatic closing off, it runs at once and the window
    // stays open.
    auto ok = m_okFunction;
    if (!m_IsAutoClose) {
        if (ok) ok();
        return;
    }
    if (auto* w = mbWindowController::instance())
        w->closeWindow([ok] {
            if (ok) ok();
        });
}

// Cancelling closes the window whatever m_IsAutoClose says.
void mbWindow_ConfirmPartySkill::OnClick_Cancel() {
    auto cancel = m_cancelFunction;
    if (auto* w = mbWindowController::instance())
        w->closeWindow([cancel] {
            if (cancel) cancel();
        });
}

void mbWindow_ConfirmPartySkill::OnClick_Confirm() {
    auto confirm = m_confirmFunction;
    if (auto* w = mbWindowController::instance())
        w->closeWindow([confirm] {
            if (confirm) confirm();
        });
}

}  // namespace Braxo::View
