// Owned-unit records made from the unit master data, for the developer path that starts a stage
// without the server: a unit's base record and its values at a level, between two level steps.
#pragma once

#include <memory>
#include <optional>

#include "content/master/master_records.h"

namespace Braxo::GM {

class cUnitParam {
  public:
    static constexpr std::string_view ASSET_BUNDLE_NAME = "munitdata";
    static constexpr std::string_view RES_PATH = "Assets/ABResources/GameMaster/UnitData.asset";

    // Loads the unit data and keeps its arrays; false (with a warning) without it.
    static bool load();
    static const cUnitBaseData* findBase(eUnitId id);
    // The values at `level`, between the steps below and at or above it; zeros above the last step.
    static cUnitParameter getUnitParameter(eUnitId id, eRarity rarity, int level);
    // 1 for the first unit built in the process, then 2, 3, ...
    static int64_t nextSerial() { return ++s_serial; }

    // An owned-unit record of a unit at a level, in the server's unit record type, with its action
    // skill first and its passive skills at level 1; none when the data or the unit is missing.
    template <class UnitData>
    static std::shared_ptr<UnitData> GetUnitData(eUnitId id, int level);

  private:
    static std::shared_ptr<const soUnitData> s_data;
    static int64_t s_serial;
};

template <class UnitData>
std::shared_ptr<UnitData> cUnitParam::GetUnitData(eUnitId id, int level) {
    if (!load()) return nullptr;
    const cUnitBaseData* base = findBase(id);
    if (!base) return nullptr;
    auto unit = std::make_shared<UnitData>();
    unit->unit_id = static_cast<decltype(unit->unit_id)>(id);
    unit->rarity = static_cast<decltype(unit->rarity)>(base->rarity);
    unit->element = static_cast<decltype(unit->element)>(base->element);
    unit->class_ = static_cast<decltype(unit->class_)>(base->class_);
    unit->gender = static_cast<decltype(unit->gender)>(base->gender);
    unit->family = static_cast<decltype(unit->family)>(base->family);
    unit->cost = 3;
    unit->evolve_id = static_cast<decltype(unit->evolve_id)>(base->evolveId);
    unit->bomb = static_cast<decltype(unit->bomb)>(base->bomb);
    unit->shot_type = static_cast<decltype(unit->shot_type)>(base->shotType);
    if (!base->specialSpec.empty()) unit->spec = base->specialSpec.front();
    unit->action_skill.skill_id = base->actionSkill.skill;
    unit->action_skill.level = 1;
    unit->action_skill.param.clear();
    using SkillEntry = typename decltype(unit->skill)::value_type;
    using PassiveEntry = typename decltype(unit->passive_skills)::value_type;
    SkillEntry action{};
    action.skill = static_cast<decltype(action.skill)>(base->actionSkill.skill);
    action.level = 1;
    action.is_action = true;
    unit->skill.push_back(action);
    for (const sPassiveSkill& passive : base->passiveSkill) {
        PassiveEntry entry{};
        entry.skill_id = passive.skill;
        entry.level = 1;
        unit->passive_skills.push_back(entry);
        SkillEntry listed{};
        listed.skill = static_cast<decltype(listed.skill)>(passive.skill);
        listed.level = 1;
        unit->skill.push_back(listed);
    }
    unit->id = static_cast<decltype(unit->id)>(nextSerial());
    unit->level = level;
    unit->max_level = 30;
    unit->max_over_limit = 3;
    unit->max_strengthen_composition = 10;
    cUnitParameter p = getUnitParameter(id, base->rarity, level);
    unit->attack = p.attack;
    unit->life = p.life;
    unit->critical_rate = p.criticalRate;
    unit->critical_damage = p.criticalDamage;
    unit->cool_down_time = p.coolDownTime;
    unit->score_point = p.scorePoint;
    unit->bomb_recovery = p.bombRecovery;
    return unit;
}

}  // namespace Braxo::GM
