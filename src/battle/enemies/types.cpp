#include "battle/enemies/types.h"

#include "battle/enemies/boss_action_base.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/enemy_event.h"
#include "battle/enemies/monster_gimmick_action_base.h"

namespace Braxo::Play {

void registerEnemyTypes() {}

}  // namespace Braxo::Play
