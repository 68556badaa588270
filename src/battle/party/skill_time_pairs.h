// The skill time pairs: which tuning-table pair (a prefix with WAIT_SHOT and COOL_DOWN_TIME) an
// action skill id writes when a unit with its own busy time and cool-down takes the field.
#pragma once

#include <string>

#include "content/gm_enums.h"
#include "engine/reflect/type.h"

namespace Braxo::Play {

struct sSkillTimePairRow {
    int firstId;  // action skill ids (eActionSkill) first..last
    int lastId;
    GM::eUnitClass table;  // the class table that holds the pair
    const char* prefix;    // "BOUND" names BOUND_WAIT_SHOT and BOUND_COOL_DOWN_TIME
};

// The row of an action skill id, or none for the ids that write no pair (59, 120 and up).
const sSkillTimePairRow* FindSkillTimePair(int actionSkill);

// Writes the pair of `prefix` into a class table; false when the table has no such pair.
bool WriteSkillTimePair(const TypeInfo& tableType, void* table, const char* prefix, float waitShot,
                        float coolDownTime);
template <class Table>
bool WriteSkillTimePair(Table& table, const char* prefix, float waitShot, float coolDownTime) {
    return WriteSkillTimePair(typeOf<Table>(), &table, prefix, waitShot, coolDownTime);
}
// Reads a pair back; false when the table has no such pair.
bool ReadSkillTimePair(const TypeInfo& tableType, const void* table, const char* prefix, float& waitShot,
                       float& coolDownTime);

}  // namespace Braxo::Play
