// The local server as braxo-drive asks for it: a server on a free port beside the game, with a
// fresh random protocol key, whose faults and going down and up the scripts command.
#pragma once

#include "drive/local_server.h"

namespace Braxo::Local {

Drive::LocalServerFactory driveServerFactory();

}  // namespace Braxo::Local
