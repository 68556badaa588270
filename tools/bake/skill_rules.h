// The unit data the action skills read: every row of the action-skill table must give its skill
// at least as many values as the skill reads, so that a short list is caught here rather than
// read as zeros in battle.
#pragma once

#include <string>

#include "bake/table.h"

namespace Braxo::Bake {

// The class of the master data the rule applies to.
inline constexpr const char* ACTION_SKILL_DATA_CLASS = "Braxo.GM.soActionSkillData";

// Throws SourceError at the first row whose "param" list is shorter than its "skillId" reads, or
// that names no skill.
void checkActionSkillParams(const Table& table);

}  // namespace Braxo::Bake
