// Custom skills on the server's side: the record of a skill by its id (its type times 1000 and its
// grade, as presents and drops name it), the skills a battle gave that wait for a unit, and the
// setting of a skill into an opened slot of a unit.
#pragma once

#include <cstdint>
#include <vector>

#include "call.h"
#include "server/records/unit_records.h"

namespace Braxo::Local {

// The skill's type and grade from its id, its value the best its master row allows, and the runes
// it is worth once set aside.
Network::cCustomSkill customSkillRecord(Call& call, int64_t skillId);

// A skill won in battle, kept until it is set into a slot or exchanged for its runes.
void addWaitingCustomSkill(Call& call, int64_t user, int64_t skillId);
std::vector<Network::cCustomSkillComposeInfo> waitingCustomSkills(Call& call, int64_t user);

// Sets `skill` into the 1-based `slot` of the owned unit: refused when the slot is not opened (72)
// or when another slot of the unit holds a skill of the same type (73). A skill it replaces becomes
// its runes. Answers the unit as it is now.
Network::cUnitData setCustomSkill(Call& call, int64_t user, int64_t unitId, int32_t slot,
                                  const Network::cCustomSkill& skill);

}  // namespace Braxo::Local
