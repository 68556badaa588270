// The stage gimmicks that seal the bomb or the action skill, each lifted by its special spec.
#pragma once

namespace Braxo::Play {
class mbPlayerMan;
}

namespace Braxo::Play::hud {

bool skillSealed(const mbPlayerMan& player);
bool bombSealed(const mbPlayerMan& player);
// The skill-speed curse's divisor, or 1 while it does not hold.
float curseOfDork(const mbPlayerMan& player);

}  // namespace Braxo::Play::hud
