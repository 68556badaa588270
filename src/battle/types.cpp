/*
 * Gathers the registration of all battle folders into one call.
 */
#include "battle/types.h"

#include "battle/bullets/types.h"
#include "battle/collision/types.h"
#include "battle/controller/types.h"
#include "battle/effects/types.h"
#include "battle/enemies/types.h"
#include "battle/gimmicks/types.h"
#include "battle/hud/types.h"
#include "battle/party/types.h"
#include "battle/runtime/types.h"
#include "battle/skills/types.h"

namespace Braxo::Play {

// Each folder registers its own components, so a new component belongs in its folder's function;
// only a new folder needs another call here.
void registerBattleTypes() {
    registerRuntimeTypes();
    registerPartyTypes();
    registerControllerTypes();
    registerBulletTypes();
    registerCollisionTypes();
    registerEnemyTypes();
    registerGimmickTypes();
    registerHudTypes();
    registerSkillTypes();
    registerEffectTypes();
}

}  // namespace Braxo::Play
