/*
 * Hands mbPlayerMan, mbPlayerInfo and soPlayerInfo to registerType, one call for each.
 */
#include "battle/party/types.h"

#include "battle/party/player_info.h"
#include "battle/party/player_man.h"

namespace Braxo::Play {

void registerPartyTypes() {
    registerType<mbPlayerMan>();
    registerType<mbPlayerInfo>();
    registerType<soPlayerInfo>();
}

}  // namespace Braxo::Play
