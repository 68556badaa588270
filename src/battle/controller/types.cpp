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

void registerControllerTypes() {}

}  // namespace Braxo::Play
