// The templates that a party member's action skill has the battle load before it starts: player-shot
// templates by index, shot identities, skill-effect templates and bomb templates. The bullet
// manager's marks read them; so do the checks that the content holds every template they name.
#pragma once

#include <vector>

namespace Braxo::Play {

struct sLoadMarks {
    std::vector<int> shots;   // template indices
    std::vector<int> ids;     // shot identities, marked as a list
    std::vector<int> skills;  // skill-effect templates
    std::vector<int> bombs;   // bomb templates
};

// What an action skill needs loaded; none for an id that needs nothing of its own.
const sLoadMarks* ActionSkillLoadMarks(int actionSkill);

}  // namespace Braxo::Play
