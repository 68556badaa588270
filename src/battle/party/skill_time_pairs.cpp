/*
 * Maps an action skill id to a name prefix, and uses that prefix to reach two float fields of a
 * class table through reflection. A caller first finds the row for the id, then passes the row's
 * prefix, together with the table its class names, to the write or read function. Both of those
 * resolve the field pair through one shared helper, so they accept and refuse the same tables. No
 * state is kept here; the rows are constant and the values live in the caller's table.
 */
#include "battle/party/skill_time_pairs.h"

namespace Braxo::Play {

namespace {

using enum GM::eUnitClass;

// Both ends of a range are inclusive and no two ranges overlap, so row order does not affect the
// result. Id 45 falls in 44 to 46 and gives Samurai with "SKILL", that is SKILL_WAIT_SHOT and
// SKILL_COOL_DOWN_TIME. Several rows can share a pair: ids 44 to 46 and 100 to 109 all lead to the
// same two Samurai fields, so the last write wins. A prefix has to match the field names of its
// class table exactly, since a misspelt one still compiles and only shows as a false result at run
// time.
constexpr sSkillTimePairRow kPairs[] = {
    {1, 1, Knight, "BOUND"},
    {2, 2, Knight, "THROW"},
    {3, 3, Knight, "UTURN"},
    {4, 4, Knight, "SHINING_SPEAR"},
    {5, 5, Knight, "DOUBLE_SPEAR"},
    {6, 6, Knight, "ROLLING_SHIELD"},
    {7, 7, Knight, "GUARDIAN_SHIELD"},
    {8, 8, Knight, "REFLECT_SHIELD"},
    {9, 9, Knight, "PURIFICATION"},
    {10, 10, Knight, "YATA1"},
    {11, 11, Hunter, "V_DRONE"},
    {12, 12, Hunter, "FOLLOW_DRONE"},
    {13, 13, Hunter, "SEARCH_DRONE"},
    {14, 14, Hunter, "FIX_DRONE"},
    {15, 15, Hunter, "FORMATION_DRONE"},
    {16, 16, Hunter, "HUNTING_DRONE"},
    {17, 17, Hunter, "THROWING_BOMB"},
    {18, 18, Hunter, "BOMB_THROWING"},
    {19, 19, Hunter, "SHURIKEN_FIRE"},
    {20, 20, Hunter, "BIG_BOOMERANG"},
    {21, 21, Wizard, "METEOR_LINE"},
    {22, 22, Wizard, "SINGLE_METEOR"},
    {23, 23, Wizard, "ROLLING_SAW"},
    {24, 24, Wizard, "MAGIC_SWORD"},
    {25, 25, Wizard, "TORNADO"},
    {26, 26, Wizard, "REFLECT_STORM"},
    {27, 27, Wizard, "STICKY_BOLT"},
    {28, 28, Wizard, "BRANCH_BOLT"},
    {29, 29, Wizard, "LOCK_ON_MAGIC"},
    {30, 30, Wizard, "WEB_MAGIC"},
    {31, 31, Knight, "GUARDIAN_SHIELD_L"},
    {32, 32, Hunter, "RAPID_BOOMERANG"},
    {33, 33, Wizard, "MAGIC_SAW"},
    {34, 34, Knight, "REVOLVE_SHIELD"},
    {35, 35, Hunter, "LINE_DETONATION"},
    {36, 36, Hunter, "SPRINKLE_DRONE"},
    {37, 37, Hunter, "CROSSFIX"},
    {38, 38, Wizard, "MAGIC_BUBBLE"},
    {39, 39, Wizard, "INDIGNATION"},
    {40, 43, Healer, "SKILL"},
    {44, 46, Samurai, "SKILL"},
    {47, 49, Nightwalker, "SKILL"},
    {50, 52, Bard, "SKILL"},
    {53, 55, Ninja, "SKILL"},
    {56, 56, Hunter, "CLEAVE_BOOMERANG"},
    {57, 57, Knight, "UTURNW"},
    {58, 58, Wizard, "MAGIC_SWORD2"},
    {60, 69, Knight, "SKILL"},
    {70, 79, Hunter, "SKILL"},
    {80, 89, Wizard, "SKILL"},
    {90, 99, Healer, "SKILL"},
    {100, 109, Samurai, "SKILL"},
    {110, 119, Nightwalker, "SKILL"},
};

// Gives both fields or two nulls, never half a pair, which is why the callers test only the first
// pointer.
std::pair<const FieldInfo*, const FieldInfo*> pairFields(const TypeInfo& type, const char* prefix) {
    std::string p = prefix;
    const FieldInfo* wait = type.field(p + "_WAIT_SHOT");
    const FieldInfo* cool = type.field(p + "_COOL_DOWN_TIME");
    // The null tests come first so that kind is read only from fields that exist. The Float check
    // guards the callers' casts to float*: an int field of the right name would otherwise be
    // overwritten with float bits.
    bool floats =
        wait && cool && wait->type->kind == FieldKind::Float && cool->type->kind == FieldKind::Float;
    return floats ? std::pair{wait, cool} : std::pair<const FieldInfo*, const FieldInfo*>{};
}

}  // namespace

// The returned pointer refers to a constant row with static lifetime, so it stays valid and must
// not be freed. Zero and negative ids also give null.
const sSkillTimePairRow* FindSkillTimePair(int actionSkill) {
    for (const sSkillTimePairRow& row : kPairs)
        if (actionSkill >= row.firstId && actionSkill <= row.lastId) return &row;
    return nullptr;
}

// The table must really be an object of tableType, because it arrives as an untyped pointer and
// the field addresses are worked out from that type. Both fields are resolved before either is
// stored, so a false result leaves the table unchanged.
bool WriteSkillTimePair(const TypeInfo& tableType, void* table, const char* prefix, float waitShot,
                        float coolDownTime) {
    auto [wait, cool] = pairFields(tableType, prefix);
    if (!wait) return false;
    *static_cast<float*>(wait->in(table)) = waitShot;
    *static_cast<float*>(cool->in(table)) = coolDownTime;
    return true;
}

bool ReadSkillTimePair(const TypeInfo& tableType, const void* table, const char* prefix, float& waitShot,
                       float& coolDownTime) {
    auto [wait, cool] = pairFields(tableType, prefix);
    // On failure the two output arguments keep whatever the caller had in them.
    if (!wait) return false;
    waitShot = *static_cast<const float*>(wait->in(table));
    coolDownTime = *static_cast<const float*>(cool->in(table));
    return true;
}

}  // namespace Braxo::Play
