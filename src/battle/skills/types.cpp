#include "battle/skills/types.h"

#include "battle/skills/player_skill_base.h"
#include "battle/skills/skill_info.h"

namespace Braxo::Play {

void registerSkillTypes() {
    registerType<mbPlayerSkillBase>();
    registerType<mbSkillInfo>();
}

}  // namespace Braxo::Play
