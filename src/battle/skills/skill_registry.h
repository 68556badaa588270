// One row per action skill id: the class that serves it, the body it runs, how the unit's skill
// action creates it, which clears it survives, its tuning pair, cast effect, launch bases and
// sounds. The framework, the clears and the tests read the rows; nothing else lists the ids.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "content/gm_enums.h"

namespace Braxo::Play {

// How the unit's skill action reaches the class of an id (the order of its steps is the
// controller's).
enum class eSkillCreation {
    Add,           // a new component on every use; older ones stay
    Replace,       // the old component of the class goes, then a new one
    ReplaceYata,   // the beams of the previous use end first, then as Replace
    ReplaceStorm,  // the storms of the previous use end first, then as Replace
    PrePlaced,     // the unit controller placed it when the unit took the field; each use re-fires it
    Reuse,         // the existing component is re-fired, else a new one is added
};

// Which of the battle's clears leave the component in place.
enum class eSkillClearKeep {
    None,    // every clear removes it
    Bomb,    // a bomb leaves it; a unit change or a fall removes it
    Always,  // no clear removes it
};

struct sSkillRow {
    int id;                 // eActionSkill
    std::string_view body;  // the source that holds the body ("throw_shot")
    bool built;             // the body is in place; otherwise the class has the least behaviour
    bool typeA;             // stays while its icon exists
    bool typeB;             // goes at once without an icon
    eSkillCreation creation;
    eSkillClearKeep keep;
    GM::eUnitClass table;     // the tuning table of its busy and cool-down pair
    std::string_view pair;    // the pair's prefix ("BOUND" names BOUND_WAIT_SHOT); empty: none
    int castEffect;           // action-skill effect shown at the unit; -1: none
    float castLife;           // seconds the cast effect lives
    std::vector<int> bases;   // launch bases of "ActionSkillBullet" it fires or rewrites
    std::vector<int> sounds;  // eSeId values it plays
};

// All 129 rows, by id from 1.
std::span<const sSkillRow> SkillRows();
// The row of an id, or none outside 1 to 129.
const sSkillRow* FindSkillRow(int id);
// The row of a skill class by its unqualified name ("mbPlayerSkill017"), or none (the base itself,
// the auxiliary components).
const sSkillRow* FindSkillRow(std::string_view className);
// The least actionParam length the unit data of an id must carry.
int SkillParamLength(int id);

}  // namespace Braxo::Play
