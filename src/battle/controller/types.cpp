/*
 * Registers the component types of the battle controllers with the engine's type system in a
 * single call. The function holds no state and makes no choices; it is a fixed list, with the
 * action, input and support components first and the bombs last.
 */
#include "battle/controller/types.h"

#include "battle/controller/multiple_destruction.h"
#include "battle/controller/player_action_001.h"
#include "battle/controller/player_action_002.h"
#include "battle/controller/player_bomb_001.h"
#include "battle/controller/player_bomb_002.h"
#include "battle/controller/player_bomb_003.h"
#include "battle/controller/player_bomb_004.h"
#include "battle/controller/player_bomb_006.h"
#include "battle/controller/player_bomb_007.h"
#include "battle/controller/player_bomb_008.h"
#include "battle/controller/player_bomb_009.h"
#include "battle/controller/player_bomb_010.h"
#include "battle/controller/player_bomb_011.h"
#include "battle/controller/player_bomb_012.h"
#include "battle/controller/player_event.h"
#include "battle/controller/player_icon.h"
#include "battle/controller/player_input.h"
#include "battle/controller/security.h"

namespace Braxo::Play {

// mbPlayerActionBase comes before the numbered actions and mbPlayerBombBase before the numbered
// bombs; keep that order when adding a type. A new controller component needs its own line here to
// be registered by this call.
void registerControllerTypes() {
    registerType<mbPlayerActionBase>();
    registerType<mbPlayerAction001>();
    registerType<mbPlayerAction002>();
    registerType<mbPlayerInput>();
    registerType<mbSecurity>();
    registerType<mbMultipleDestruction>();
    registerType<mbPlayerEvent>();
    registerType<mbPlayerIcon>();
    registerType<mbPlayerBombBase>();
    registerType<mbPlayerBomb001>();
    registerType<mbPlayerBomb002>();
    registerType<mbPlayerBomb003>();
    registerType<mbPlayerBomb004>();
    registerType<mbPlayerBomb005>();
    registerType<mbPlayerBomb006>();
    registerType<mbPlayerBomb007>();
    registerType<mbPlayerBomb008>();
    registerType<mbPlayerBomb009>();
    registerType<mbPlayerBomb010>();
    registerType<mbPlayerBomb011>();
    registerType<mbPlayerBomb012>();
    registerType<mbPlayerBomb013>();
}

}  // namespace Braxo::Play
