/*
 * Derives values from owned-unit records and searches or changes the lists and parties that hold
 * them. Experience ratios, skill indexes and accessory sums are worked out from the stored fields
 * on each call, so nothing has to be refreshed after a record changes. Names and line messages
 * come from RecordServices, keyed by unit_id. The battle conversion in the header builds on the
 * skill indexes, the merged accessory effects and the line look-up defined here. Unit list
 * look-ups compare unit_id, while party slots are addressed by an index from 0 to 3.
 */
#include "server/records/unit_records.h"

#include "engine/base/log.h"
#include "server/records/record_services.h"

namespace Braxo::Network {

// The three experience fields are running totals, so the start of the level is subtracted from
// both parts: with current_level_exp 100, next_level_exp 300 and exp 150 the ratio is 50 / 200 =
// 0.25.
float cUnitData::getExpRatio() const {
    // A unit at the level cap has no next threshold and reads 0, not 1; callers that want a full
    // bar there must test for the cap themselves.
    if (next_level_exp < 1) return 0;
    return static_cast<float>(exp - current_level_exp) /
           static_cast<float>(next_level_exp - current_level_exp);
}

std::string cUnitData::getUnitName() const {
    return RecordServices::unitName(unit_id);
}

// An empty result means there is no such line, which lets the battle conversion keep the text
// already in its slot.
std::optional<std::string> cUnitData::lineMessage(int number) const {
    return RecordServices::unitLineMessage(unit_id, number);
}

int cUnitData::getActionSkillIndex() const {
    for (size_t i = 0; i < skill.size(); ++i)
        if (skill[i].is_action) return static_cast<int>(i);
    // 0 is also the answer when no entry is an action skill or the list is empty, so check `skill`
    // before indexing with it.
    return 0;
}

// The results are positions in `skill`, not in passive_skills, and they keep the order of `skill`.
std::vector<int> cUnitData::getPassiveSkillIndex() const {
    std::vector<int> out;
    for (size_t i = 0; i < skill.size(); ++i)
        if (!skill[i].is_action) out.push_back(static_cast<int>(i));
    return out;
}

// Merges one effect into the caller's list by kind. Adding kind X with 5, kind Y with 3 and X
// again with 2 leaves two entries, X 7 and Y 3.
void cUnitData::addAccessoryEffect(std::vector<cAccessoryEffectInfomation>& effects,
                                   const cEquipEffectParam* param) {
    // A null entry is logged and leaves the sums as they are, so one missing entry doesn't stop
    // the others from being added.
    if (!param) {
        logError("cUnitData.addaccessoryEffect(): param is null.");
        return;
    }
    for (auto& entry : effects) {
        if (entry.effect == param->effect) {
            entry.param += param->value;
            return;
        }
    }
    // The first effect of a kind opens its entry, which fixes its place in the result.
    effects.emplace_back(param->effect, param->value);
}

// Both sources go into one list, so an effect found on an accessory and in a composition ends up
// as a single sum. The list is built anew on each call.
std::vector<cAccessoryEffectInfomation> cUnitData::getAccessoryEffects() const {
    std::vector<cAccessoryEffectInfomation> effects;
    for (const auto& param : equip_correct) addAccessoryEffect(effects, param.get());
    for (const auto& param : composition_correct) addAccessoryEffect(effects, param.get());
    return effects;
}

// Registers the stored fields only; derived values such as Attack() or getRarity() have no entry.
// A new data member needs its own line here to be part of the described record.
void cUnitData::describe(Type<cUnitData>& type) {
    type.field("unit_id", &cUnitData::unit_id);
    type.field("rarity", &cUnitData::rarity);
    type.field("element", &cUnitData::element);
    type.field("class_", &cUnitData::class_);
    type.field("gender", &cUnitData::gender);
    type.field("family", &cUnitData::family);
    type.field("evolve_id", &cUnitData::evolve_id);
    type.field("move_speed", &cUnitData::move_speed);
    type.field("shot_interval", &cUnitData::shot_interval);
    type.field("equip_set", &cUnitData::equip_set);
    type.field("bomb", &cUnitData::bomb);
    type.field("shot_type", &cUnitData::shot_type);
    type.field("cost", &cUnitData::cost);
    type.field("party_skill", &cUnitData::party_skill);
    type.field("party_skill_lv", &cUnitData::party_skill_lv);
    type.field("party_skill_value", &cUnitData::party_skill_value);
    type.field("spec", &cUnitData::spec);
    type.field("spec_info", &cUnitData::spec_info);
    type.field("skill", &cUnitData::skill);
    type.field("action_skill", &cUnitData::action_skill);
    type.field("passive_skills", &cUnitData::passive_skills);
    type.field("id", &cUnitData::id);
    type.field("overlimit_count", &cUnitData::overlimit_count);
    type.field("rarityup_count", &cUnitData::rarityup_count);
    type.field("compose_count", &cUnitData::compose_count);
    type.field("exp", &cUnitData::exp);
    type.field("level", &cUnitData::level);
    type.field("class_change", &cUnitData::class_change);
    type.field("is_new", &cUnitData::is_new);
    type.field("grade_up", &cUnitData::grade_up);
    type.field("skill_level", &cUnitData::skill_level);
    type.field("skill_exp", &cUnitData::skill_exp);
    type.field("attack", &cUnitData::attack);
    type.field("life", &cUnitData::life);
    type.field("critical_rate", &cUnitData::critical_rate);
    type.field("critical_damage", &cUnitData::critical_damage);
    type.field("cool_down_time", &cUnitData::cool_down_time);
    type.field("score_point", &cUnitData::score_point);
    type.field("bomb_recovery", &cUnitData::bomb_recovery);
    type.field("equip_correct_attack", &cUnitData::equip_correct_attack);
    type.field("equip_correct_life", &cUnitData::equip_correct_life);
    type.field("equip_correct_critical_rate", &cUnitData::equip_correct_critical_rate);
    type.field("equip_correct_critical_damage", &cUnitData::equip_correct_critical_damage);
    type.field("equip_correct_cool_down_time", &cUnitData::equip_correct_cool_down_time);
    type.field("equip_correct_score_point", &cUnitData::equip_correct_score_point);
    type.field("equip_correct_bomb_recovery", &cUnitData::equip_correct_bomb_recovery);
    type.field("current_level_exp", &cUnitData::current_level_exp);
    type.field("next_level_exp", &cUnitData::next_level_exp);
    type.field("max_level_exp", &cUnitData::max_level_exp);
    type.field("current_skill_level_exp", &cUnitData::current_skill_level_exp);
    type.field("next_skill_level_exp", &cUnitData::next_skill_level_exp);
    type.field("max_skill_level_exp", &cUnitData::max_skill_level_exp);
    type.field("max_skill_level", &cUnitData::max_skill_level);
    type.field("custom_skill_correct_attack", &cUnitData::custom_skill_correct_attack);
    type.field("custom_skill_correct_life", &cUnitData::custom_skill_correct_life);
    type.field("custom_skill_correct_score_point", &cUnitData::custom_skill_correct_score_point);
    type.field("equip_correct", &cUnitData::equip_correct);
    type.field("composition_correct", &cUnitData::composition_correct);
    type.field("custom_skills", &cUnitData::custom_skills);
    type.field("max_custom_skill", &cUnitData::max_custom_skill);
    type.field("max_level", &cUnitData::max_level);
    type.field("max_over_limit", &cUnitData::max_over_limit);
    type.field("max_rarity_up", &cUnitData::max_rarity_up);
    type.field("max_strengthen_composition", &cUnitData::max_strengthen_composition);
    type.field("max_compose_count", &cUnitData::max_compose_count);
    type.field("max_grade_up", &cUnitData::max_grade_up);
    type.field("bomb_param", &cUnitData::bomb_param);
    type.field("shot_level", &cUnitData::shot_level);
    type.field("compose_level", &cUnitData::compose_level);
    type.field("compose_to_current_level", &cUnitData::compose_to_current_level);
    type.field("compose_to_next_level", &cUnitData::compose_to_next_level);
}

// The pointer leads into unit_list itself, so edits through it change the list. Appending to or
// erasing from the vector can invalidate it.
cUnitData* cUserUnitList::getUnitInfo(int64_t unitId) {
    for (auto& unit : unit_list)
        if (unit.unit_id == unitId) return &unit;
    return nullptr;
}

const cUnitData* cUserUnitList::getUnitInfo(int64_t unitId) const {
    // The search changes nothing, so dropping const for the call is harmless, and the result
    // becomes const again on return.
    return const_cast<cUserUnitList*>(this)->getUnitInfo(unitId);
}

// Finds the same unit as getUnitInfo, as both stop at the first match; -1 means not found.
int cUserUnitList::getUnitInfoIndex(int64_t unitId) const {
    for (size_t i = 0; i < unit_list.size(); ++i)
        if (unit_list[i].unit_id == unitId) return static_cast<int>(i);
    return -1;
}

// A known unit is overwritten whole and keeps its index. An unknown one goes to the end, which may
// move the vector's storage and invalidate pointers from getUnitInfo.
void cUserUnitList::updateUnitInfo(const cUnitData* unit) {
    if (!unit) return;
    if (cUnitData* known = getUnitInfo(unit->unit_id))
        *known = *unit;
    else
        unit_list.push_back(*unit);
}

// An index outside 0 to 3 gives -1, the same value as an empty slot.
int64_t cPartyInfo::GetUnitId(int index) const {
    switch (index) {
        case 0:
            return member01;
        case 1:
            return member02;
        case 2:
            return member03;
        case 3:
            return member04;
        default:
            return -1;
    }
}

// Returns the id just stored, or -1 with the party unchanged for an index outside 0 to 3. Emptying
// a slot by storing -1 returns -1 too.
int64_t cPartyInfo::SetUnitId(int index, int64_t unitId) {
    switch (index) {
        case 0:
            member01 = unitId;
            break;
        case 1:
            member02 = unitId;
            break;
        case 2:
            member03 = unitId;
            break;
        case 3:
            member04 = unitId;
            break;
        default:
            return -1;
    }
    return unitId;
}

// Testing for above 0 skips both -1 and the 0 of a slot never filled: members -1, 0, 205, 300 give
// 205.
int64_t cPartyInfo::getFirstUnitId() const {
    for (int i = 0; i < kSlotCount; ++i)
        if (GetUnitId(i) > 0) return GetUnitId(i);
    return -1;
}

}  // namespace Braxo::Network
