/*
 * Gathers the registration of the concrete enemy, boss and monster gimmick components in a single
 * function, one registerType call per class. It keeps no state of its own. The action base classes
 * and the character fade have their headers included here but are not registered by this function.
 */
#include "battle/enemies/types.h"

#include "battle/enemies/boss_action001.h"
#include "battle/enemies/boss_action002.h"
#include "battle/enemies/boss_action003.h"
#include "battle/enemies/boss_action004.h"
#include "battle/enemies/boss_action005.h"
#include "battle/enemies/boss_action_base.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/character_fade.h"
#include "battle/enemies/enemy_action001.h"
#include "battle/enemies/enemy_action002.h"
#include "battle/enemies/enemy_action003.h"
#include "battle/enemies/enemy_action004.h"
#include "battle/enemies/enemy_action005.h"
#include "battle/enemies/enemy_action006.h"
#include "battle/enemies/enemy_action007.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/enemy_event.h"
#include "battle/enemies/monster_gimmick_action001.h"
#include "battle/enemies/monster_gimmick_action002.h"
#include "battle/enemies/monster_gimmick_action003.h"
#include "battle/enemies/monster_gimmick_action004.h"
#include "battle/enemies/monster_gimmick_action005.h"
#include "battle/enemies/monster_gimmick_action006.h"
#include "battle/enemies/monster_gimmick_action007.h"
#include "battle/enemies/monster_gimmick_action008.h"
#include "battle/enemies/monster_gimmick_action009.h"
#include "battle/enemies/monster_gimmick_action010.h"
#include "battle/enemies/monster_gimmick_action011.h"
#include "battle/enemies/monster_gimmick_action_base.h"

namespace Braxo::Play {

// A component left out of this list is not registered here, even if its header is included above,
// so a new action class needs both the include and a line of its own. The call has to come before
// anything creates one of these components by name. The order follows the groups: the enemy event,
// the small enemies' actions, the boss main and its actions, then the gimmicks 001 to 011.
void registerEnemyTypes() {
    registerType<mbEnemyEvent>();
    registerType<mbEnemyAction001>();
    registerType<mbEnemyAction002>();
    registerType<mbEnemyAction003>();
    registerType<mbEnemyAction004>();
    registerType<mbEnemyAction005>();
    registerType<mbEnemyAction006>();
    registerType<mbEnemyAction007>();
    registerType<mbBossActionMain>();
    registerType<mbBossAction001>();
    registerType<mbBossAction002>();
    registerType<mbBossAction003>();
    registerType<mbBossAction004>();
    registerType<mbBossAction005>();
    registerType<mbMonsterGimmickAction001>();
    registerType<mbMonsterGimmickAction002>();
    registerType<mbMonsterGimmickAction003>();
    registerType<mbMonsterGimmickAction004>();
    registerType<mbMonsterGimmickAction005>();
    registerType<mbMonsterGimmickAction006>();
    registerType<mbMonsterGimmickAction007>();
    registerType<mbMonsterGimmickAction008>();
    registerType<mbMonsterGimmickAction009>();
    registerType<mbMonsterGimmickAction010>();
    registerType<mbMonsterGimmickAction011>();
}

}  // namespace Braxo::Play
