// The server records by name: every request and reply record of the game's actions.
#pragma once

namespace Braxo::Network {

void registerServerRecordTypes();

}  // namespace Braxo::Network
