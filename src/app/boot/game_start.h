// Starting the game once the application has its window, engine, content store and sound: the
// phone's services are handed to the game and, unless a harness builds scenes of its own, the boot
// scene "00Entry" is loaded. On the desktop a stand-in takes the publisher SDK's place. Stopping takes the
// services back before the application lets them go.
#pragma once

#include "core/platform.h"

namespace Braxo::Sys {

// The boot scene's object that receives the publisher SDK's answers.
inline constexpr const char* PUBLISHER_RECEIVER = "PublisherReceiver";

void startGame(PlatformServices services, bool loadBootScene = true);
void stopGame();

}  // namespace Braxo::Sys
