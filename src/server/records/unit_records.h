// An owned unit as the server sends it, with its skill, bomb, accessory and custom-skill parts, the
// list of owned units, and the parties. The battle record of a unit is filled from here.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/reflect/type.h"
#include "server/records/item_reference.h"
#include "server/records/master_types.h"
#include "server/request_param_base.h"

namespace Braxo::Network {

// One entry of cUnitData::skill. The id is a plain integer because the list mixes action and
// passive skills; is_action tells which kind it is.
struct cUnitSkillData {
    int32_t skill = 0;
    int32_t level = 0;
    bool is_action = false;

    static void describe(Type<cUnitSkillData>& type) {
        type.field("skill", &cUnitSkillData::skill);
        type.field("level", &cUnitSkillData::level);
        type.field("is_action", &cUnitSkillData::is_action);
    }
};

// Source of the action-skill part of the battle record, which takes the parameters, power and both
// times from here but not skill_id or level.
struct cActionSkillData {
    GM::eActionSkill skill_id = GM::eActionSkill::None;
    int32_t level = 0;
    float restart_shot_time = 0;
    float cool_down_time = 0;
    float power = 0;
    std::vector<float> param;

    static void describe(Type<cActionSkillData>& type) {
        type.field("skill_id", &cActionSkillData::skill_id);
        type.field("level", &cActionSkillData::level);
        type.field("restart_shot_time", &cActionSkillData::restart_shot_time);
        type.field("cool_down_time", &cActionSkillData::cool_down_time);
        type.field("power", &cActionSkillData::power);
        type.field("param", &cActionSkillData::param);
    }
};

// Detail record held in cUnitData::passive_skills. The battle conversion does not read it: it
// takes levels from the `skill` entries, and base and maximum values from the record's own slots.
struct cPassiveSkillData {
    GM::ePassiveSkill skill_id = GM::ePassiveSkill::None;
    GM::ePassiveSkill type_id = GM::ePassiveSkill::None;
    int32_t lv1_param = 0;
    int32_t lvmax_param = 0;
    int32_t level = 0;
    GM::eEffectPriority effect_priority = GM::eEffectPriority::None;

    static void describe(Type<cPassiveSkillData>& type) {
        type.field("skill_id", &cPassiveSkillData::skill_id);
        type.field("type_id", &cPassiveSkillData::type_id);
        type.field("lv1_param", &cPassiveSkillData::lv1_param);
        type.field("lvmax_param", &cPassiveSkillData::lvmax_param);
        type.field("level", &cPassiveSkillData::level);
        type.field("effect_priority", &cPassiveSkillData::effect_priority);
    }
};

struct cBombParam {
    GM::eBombId bomb_id = GM::eBombId::None;
    float power = 0;

    static void describe(Type<cBombParam>& type) {
        type.field("bomb_id", &cBombParam::bomb_id);
        type.field("power", &cBombParam::power);
    }
};

// A single contribution to an accessory effect. Several entries may name the same effect;
// cUnitData::addAccessoryEffect adds their values together.
struct cEquipEffectParam {
    GM::eAccessoryEffect effect = GM::eAccessoryEffect::None;
    float value = 0;

    static void describe(Type<cEquipEffectParam>& type) {
        type.field("effect", &cEquipEffectParam::effect);
        type.field("value", &cEquipEffectParam::value);
    }
};

// The battle conversion uses only the type and the value, and passes over an entry whose type is
// None.
struct cCustomSkill {
    int64_t id = 0;
    int32_t slot = 0;
    int64_t skill_id = 0;
    GM::eCustomSkillType type = GM::eCustomSkillType::None;
    GM::eCustomSkillGrade grade = GM::eCustomSkillGrade::None;
    float value = 0;
    cItemInfoLightness unuse_item;  // what the skill turns into when taken off or replaced

    static void describe(Type<cCustomSkill>& type) {
        type.field("id", &cCustomSkill::id);
        type.field("slot", &cCustomSkill::slot);
        type.field("skill_id", &cCustomSkill::skill_id);
        type.field("type", &cCustomSkill::type);
        type.field("grade", &cCustomSkill::grade);
        type.field("value", &cCustomSkill::value);
        type.field("unuse_item", &cCustomSkill::unuse_item);
    }
};

// Has the fields of its base and adds none, so its describe registers nothing.
struct cCustomSkillComposeInfo : cCustomSkill {
    BRAXO_RECORD(cCustomSkillComposeInfo, cCustomSkill)
    static void describe(Type<cCustomSkillComposeInfo>&) {}
};

// The accessory and custom-skill entries of a unit's battle record.
struct cAccessoryEffectInfomation {
    GM::eAccessoryEffect effect = GM::eAccessoryEffect::None;
    float param = 0;

    cAccessoryEffectInfomation() = default;
    // Lets addAccessoryEffect build an entry in place from an effect and its first value.
    cAccessoryEffectInfomation(GM::eAccessoryEffect e, float p) : effect(e), param(p) {}
};

struct cCustomSkillInfomation {
    GM::eCustomSkillType skillType = GM::eCustomSkillType::None;
    float param = 0;

    cCustomSkillInfomation() = default;
    // Used by the battle conversion to append a custom skill straight from its type and value.
    cCustomSkillInfomation(GM::eCustomSkillType type, float p) : skillType(type), param(p) {}
};

class cUnitData {
  public:
    int64_t unit_id = 0;  // the unit kind: the key of the unit list, party slots and look-ups
    GM::eRarity rarity = GM::eRarity::None;
    GM::eElement element = GM::eElement::None;
    GM::eUnitClass class_ = GM::eUnitClass::None;
    GM::eUnitGender gender = GM::eUnitGender::None;
    GM::eFamily family = GM::eFamily::None;
    int64_t evolve_id = 0;
    int64_t move_speed = 0;
    float shot_interval = 0;
    int64_t equip_set = 0;
    int32_t bomb = 0;
    int32_t shot_type = 0;
    int32_t cost = 0;
    GM::ePartySkill party_skill = GM::ePartySkill::None;
    int64_t party_skill_lv = 0;
    float party_skill_value = 0;
    GM::eSpecialSpec spec = GM::eSpecialSpec::None;
    // Null until set, so test it before use.
    std::shared_ptr<GM::cSpecialSpecData> spec_info;
    std::vector<cUnitSkillData> skill;  // the one with is_action is the action skill
    cActionSkillData action_skill;
    std::vector<cPassiveSkillData> passive_skills;
    // Separate from unit_id; the look-ups in cUserUnitList do not compare it.
    int64_t id = 0;
    int64_t overlimit_count = 0;
    // Counts as steps on top of `rarity` in getRarity().
    int64_t rarityup_count = 0;
    int64_t compose_count = 0;
    // A running total on the same scale as current_level_exp and next_level_exp, not the amount
    // gained within the level.
    int64_t exp = 0;
    int32_t level = 0;
    int64_t class_change = 0;
    bool is_new = false;
    int64_t grade_up = 0;
    // Raises the unit's passive skills together in the battle conversion, where 1 is the neutral
    // value.
    int64_t skill_level = 0;
    int64_t skill_exp = 0;
    int64_t attack = 0;
    int64_t life = 0;
    float critical_rate = 0;
    float critical_damage = 0;
    float cool_down_time = 0;
    float score_point = 0;
    float bomb_recovery = 0;
    // The equip_correct_ numbers stay apart from the base values: neither Attack(), Life() and
    // Scorepoint() nor the battle conversion adds them.
    int64_t equip_correct_attack = 0;
    int64_t equip_correct_life = 0;
    float equip_correct_critical_rate = 0;
    float equip_correct_critical_damage = 0;
    float equip_correct_cool_down_time = 0;
    float equip_correct_score_point = 0;
    float equip_correct_bomb_recovery = 0;
    // The total at which the present level begins; getExpRatio measures progress from here.
    int64_t current_level_exp = 0;
    int64_t next_level_exp = 0;  // below 1 at the level cap
    int64_t max_level_exp = 0;
    int64_t current_skill_level_exp = 0;
    int64_t next_skill_level_exp = 0;
    int64_t max_skill_level_exp = 0;
    int64_t max_skill_level = 0;
    // Added by Attack(), Life() and Scorepoint() on each call, so `attack`, `life` and
    // `score_point` must stay without them or they would count twice.
    int64_t custom_skill_correct_attack = 0;
    int64_t custom_skill_correct_life = 0;
    float custom_skill_correct_score_point = 0;
    // Entries may arrive as null; they are skipped where the effects are summed.
    std::vector<std::shared_ptr<cEquipEffectParam>> equip_correct;
    // May hold null entries like equip_correct, and is summed after it.
    std::vector<std::shared_ptr<cEquipEffectParam>> composition_correct;
    std::vector<cCustomSkill> custom_skills;
    int32_t max_custom_skill = 0;
    int32_t max_level = 0;
    int32_t max_over_limit = 0;
    int32_t max_rarity_up = 0;
    int32_t max_strengthen_composition = 0;
    int32_t max_compose_count = 0;
    int32_t max_grade_up = 0;
    cBombParam bomb_param;
    int64_t shot_level = 0;
    int64_t compose_level = 0;
    int64_t compose_to_current_level = 0;
    int64_t compose_to_next_level = 0;

    // Attack, life and score point with the custom-skill corrections.
    int64_t Attack() const { return attack + custom_skill_correct_attack; }
    int64_t Life() const { return life + custom_skill_correct_life; }
    float Scorepoint() const { return score_point + custom_skill_correct_score_point; }
    // The shown rarity.
    int32_t getRarity() const { return static_cast<int32_t>(rarity) + static_cast<int32_t>(rarityup_count); }
    // Both values are totals, so the difference is what is still missing: next_level_exp 300 and
    // exp 150 leave 150. At the level cap the answer is 0.
    int64_t getNeedExpForNextLevel() const { return next_level_exp < 1 ? 0 : next_level_exp - exp; }
    float getExpRatio() const;
    std::string getUnitName() const;
    static std::vector<cUnitData>& sortAscendingId(std::vector<cUnitData>& units) { return units; }
    int getActionSkillIndex() const;
    std::vector<int> getPassiveSkillIndex() const;
    // The accessory effects of the equipped accessories, then of the compositions, one entry a kind
    // in the order of first appearance.
    std::vector<cAccessoryEffectInfomation> getAccessoryEffects() const;
    // Static because it works only on the list passed in; `effects` must already hold the sums
    // gathered so far.
    static void addAccessoryEffect(std::vector<cAccessoryEffectInfomation>& effects,
                                   const cEquipEffectParam* param);

    // Fills the battle record of the unit. The record comes with its passive-skill and line slots
    // made; the passive-skill entries are built from (skill, base value, maximum value, level,
    // priority). The custom-skill corrections are not added here.
    template <class PlayerInformation>
    PlayerInformation& convert2PlayerInformation(PlayerInformation& info) const;

    static void describe(Type<cUnitData>& type);

  private:
    // The unit's line message `number` (from 1), or none.
    std::optional<std::string> lineMessage(int number) const;
};

// Stays in the header because it is instantiated for the caller's record type, which only needs
// members with the names used below. It writes into the given record and returns the same one;
// members not named here keep their values.
template <class PlayerInformation>
PlayerInformation& cUnitData::convert2PlayerInformation(PlayerInformation& info) const {
    // Takes the stored fields rather than Attack(), Life() and Scorepoint(); custom skills reach
    // the record as separate entries further down.
    info.attack = attack;
    info.criticalRate = critical_rate;
    info.powerOfCritical = critical_damage;
    info.life = life;
    info.level = level;
    info.SP = score_point;
    // The rarity-ups are included: a rarity of value 3 with two rarity-ups becomes the enum value
    // 5. Nothing limits the sum here.
    info.rarity = static_cast<GM::eRarity>(getRarity());
    info.shotClassLevel = static_cast<int>(shot_level);

    // Worked out once, as the same indexes are searched for each slot.
    const std::vector<int> passives = getPassiveSkillIndex();
    // The record's slots decide what is filled in. A slot whose skill the unit lacks stays as it
    // came, and a passive skill without a slot is left out.
    for (auto& slot : info.passiveSkills) {
        for (int index : passives) {
            const cUnitSkillData& own = skill[static_cast<size_t>(index)];
            // The unit stores the id as a plain integer and the slot as an enum, so the comparison
            // is made on integers.
            if (own.skill != static_cast<int32_t>(slot.passiveSkill)) continue;
            using Entry = std::decay_t<decltype(slot)>;
            // Both levels count from 1, so one is taken off to avoid counting the first step
            // twice: own level 3 with skill_level 2 gives 4, and skill_level 1 leaves the own
            // level unchanged.
            const int skillLevel = own.level + static_cast<int>(skill_level) - 1;
            // The slot is rebuilt from its own skill, values and priority; only the level is new.
            slot = Entry(slot.passiveSkill, slot.befv, slot.mefv, skillLevel, slot.prio);
            // The first matching skill wins, so a duplicate further down the list has no effect.
            break;
        }
    }

    // These come from action_skill, not from the `skill` entry marked is_action.
    info.actionParam = action_skill.param;
    info.powerOfSkill1 = action_skill.power;
    info.WaitShotTimeOfSkill1 = action_skill.restart_shot_time;
    info.CoolDownTimeOfSkill1 = action_skill.cool_down_time;

    // The same value as info.life, so the two start out equal.
    info.hP = life;
    info.accessoryEffects = getAccessoryEffects();

    // Emptied first because the loop appends; a record converted twice would otherwise hold its
    // custom skills twice.
    info.customSkills.clear();
    for (const cCustomSkill& custom : custom_skills) {
        // Unset entries are dropped without leaving a gap, so a position in info.customSkills need
        // not match one in custom_skills: three entries with the middle one unset give two.
        if (custom.type == GM::eCustomSkillType::None) continue;
        info.customSkills.emplace_back(custom.type, custom.value);
    }

    // The record's slot count sets how many lines are asked for. Slots count from 0 and messages
    // from 1, so slot 0 takes message 1.
    for (size_t i = 0; i < info.lines.size(); ++i) {
        // A missing message leaves the slot's present text in place.
        if (auto line = lineMessage(static_cast<int>(i) + 1)) info.lines[i] = *line;
    }
    return info;
}

// Owned units keyed by unit_id. Look-ups scan from the front, and nothing keeps unit_list sorted
// or free of duplicates; with two units of one kind only the first is found or updated.
class cUserUnitList : public cRequestParamBase {
    BRAXO_RECORD(cUserUnitList, cRequestParamBase)
    std::vector<cUnitData> unit_list;

    // The first unit of that kind, or nullptr.
    cUnitData* getUnitInfo(int64_t unitId);
    const cUnitData* getUnitInfo(int64_t unitId) const;
    // Unlike a pointer from getUnitInfo, the index still fits after updateUnitInfo, which never
    // moves a unit to another position.
    int getUnitInfoIndex(int64_t unitId) const;
    // Replaces the unit of the same kind, or appends it.
    void updateUnitInfo(const cUnitData* unit);

    static void describe(Type<cUserUnitList>& type) { type.field("unit_list", &cUserUnitList::unit_list); }
};

// One party of four: unit ids, -1 for an empty slot.
struct cPartyInfo : cRequestParamBase {
    BRAXO_RECORD(cPartyInfo, cRequestParamBase)
    static constexpr int kSlotCount = 4;

    int64_t user_id = 0;
    int32_t party_no = 0;
    // The members start at 0, not at -1; getFirstUnitId treats both as empty, and other code
    // reading the slots should do the same.
    int64_t member01 = 0;
    int64_t member02 = 0;
    int64_t member03 = 0;
    int64_t member04 = 0;

    cPartyInfo() = default;
    // Sets only the owner and the party number; the four members stay 0 until SetUnitId fills
    // them.
    cPartyInfo(int64_t userId, int32_t partyId) : user_id(userId), party_no(partyId) {}

    int64_t GetUnitId(int index) const;
    // Stores the id without checking it: neither ownership nor a repeat of the same unit in
    // another slot is tested here.
    int64_t SetUnitId(int index, int64_t unitId);
    // The first member above 0, or -1.
    int64_t getFirstUnitId() const;

    static void describe(Type<cPartyInfo>& type) {
        type.field("user_id", &cPartyInfo::user_id);
        type.field("party_no", &cPartyInfo::party_no);
        type.field("member01", &cPartyInfo::member01);
        type.field("member02", &cPartyInfo::member02);
        type.field("member03", &cPartyInfo::member03);
        type.field("member04", &cPartyInfo::member04);
    }
};

// Plain container for parties; a party's number is in its party_no, and there is no look-up by
// that number here.
class cPartyList : public cRequestParamBase {
    BRAXO_RECORD(cPartyList, cRequestParamBase)
    std::vector<cPartyInfo> party_list;

    static void describe(Type<cPartyList>& type) { type.field("party_list", &cPartyList::party_list); }
};

// The owned units with the parties, in one reply.
struct cAllUserUnitInfo : cUserUnitList {
    // The units and their look-ups come from cUserUnitList, so only the parties are added and
    // registered here.
    BRAXO_RECORD(cAllUserUnitInfo, cUserUnitList)
    std::vector<cPartyInfo> party_list;

    static void describe(Type<cAllUserUnitInfo>& type) {
        type.field("party_list", &cAllUserUnitInfo::party_list);
    }
};

}  // namespace Braxo::Network
