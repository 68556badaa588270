// Starting the game once the application has its window, engine, content store and sound: the
// phone's services are handed to the game and, unless a harness builds scenes of its own, the boot
// scene "00Entry" is loaded. Stopping takes the services back before the application lets them go.
#pragma once

#include "core/platform.h"

namespace Braxo::Sys {

void startGame(PlatformServices services, bool loadBootScene = true);
void stopGame();

}  // namespace Braxo::Sys
