/*
 * Works on skill ids that carry type and grade in one number. An id is expanded into a full record
 * from the master data and the rune table, and the other functions build on that expansion. Won
 * skills wait as rows in waiting_custom_skills until a caller places or exchanges them; placing
 * one here writes only the unit's slot, so the caller removes the waiting row itself.
 */
#include "custom_skills.h"

#include "accounts.h"
#include "master.h"
#include "tables.h"
#include "units.h"

namespace Braxo::Local {

using Network::cErrorCode;

// Id 3005 splits into type 3 and grade 5. Neither loop stops at a match, so the last matching row
// wins; with no match the value or the runes keep their defaults.
Network::cCustomSkill customSkillRecord(Call& call, int64_t skillId) {
    Network::cCustomSkill skill;
    skill.skill_id = skillId;
    skill.type = static_cast<GM::eCustomSkillType>(skillId / 1000);
    skill.grade = static_cast<GM::eCustomSkillGrade>(skillId % 1000);
    for (const auto& row : call.master.customSkills.data)
        if (row.type == skill.type && row.grade == skill.grade) skill.value = row.maxValue;
    const Table& runes = call.tables.table("custom_skill_runes");
    for (size_t i = 0; i < runes.size(); ++i)
        if (runes[i].integer("grade") == static_cast<int64_t>(skill.grade)) {
            skill.unuse_item.item_category = static_cast<GM::eItemCategory>(runes[i].integer("category"));
            skill.unuse_item.item_id = runes[i].integer("item_id");
            skill.unuse_item.item_count = static_cast<int32_t>(runes[i].integer("count"));
        }
    return skill;
}

// Refuses ids that do not split into a usable type and grade: 999 has type 0 and 2010 has grade
// 10.
void addWaitingCustomSkill(Call& call, int64_t user, int64_t skillId) {
    const auto type = skillId / 1000;
    const auto grade = skillId % 1000;
    if (type < 1 || grade < 1 || grade > 9) refuse(cErrorCode::Error_InvalidParams);
    call.store.run("INSERT INTO waiting_custom_skills (user_id, skill_id, created) VALUES (?1, ?2, ?3)",
                   {user, skillId, call.now});
}

// The row id goes out with each skill, since the same skill may wait twice and a later request
// names the row, not the skill.
std::vector<Network::cCustomSkillComposeInfo> waitingCustomSkills(Call& call, int64_t user) {
    std::vector<Network::cCustomSkillComposeInfo> list;
    Statement rows =
        call.store.prepare("SELECT id, skill_id FROM waiting_custom_skills WHERE user_id = ?1 ORDER BY id");
    rows.bind({user});
    while (rows.step()) {
        Network::cCustomSkillComposeInfo skill;
        static_cast<Network::cCustomSkill&>(skill) = customSkillRecord(call, rows.integer(1));
        skill.id = rows.integer(0);
        list.push_back(skill);
    }
    return list;
}

Network::cUnitData setCustomSkill(Call& call, int64_t user, int64_t unitId, int32_t slot,
                                  const Network::cCustomSkill& skill) {
    Network::cUnitData unit = unitData(call, user, unitId);
    if (slot < 1 || slot > static_cast<int32_t>(unit.custom_skills.size()))
        refuse(cErrorCode::Error_SlotNotReleased);
    // The target slot is left out of the comparison, so a skill may replace one of its own type.
    for (const auto& held : unit.custom_skills)
        if (held.slot != slot && held.type == skill.type) refuse(cErrorCode::Error_CustomSkillDuplicate);
    const Network::cCustomSkill& old = unit.custom_skills[static_cast<size_t>(slot - 1)];
    if (old.type != GM::eCustomSkillType::None) {
        const Network::cCustomSkill back = customSkillRecord(call, old.skill_id);
        if (back.unuse_item.item_id > 0 && back.unuse_item.item_count > 0)
            addItem(call, user, static_cast<int64_t>(back.unuse_item.item_category), back.unuse_item.item_id,
                    back.unuse_item.item_count);
    }
    call.store.run(
        "UPDATE unit_custom_skills SET skill_id = ?1, type = ?2, grade = ?3, value = ?4 WHERE user_id = ?5 "
        "AND "
        "unit_id = ?6 AND slot = ?7",
        {skill.skill_id, static_cast<int64_t>(skill.type), static_cast<int64_t>(skill.grade),
         static_cast<double>(skill.value), user, unit.unit_id, static_cast<int64_t>(slot)});
    // Read afresh, because `unit` still holds the slot as it was before the update.
    return unitData(call, user, unitId);
}

}  // namespace Braxo::Local
