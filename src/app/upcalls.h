// The calls that lower folders make to upper ones while the game runs: a lower folder keeps a hook
// and goes without it until the upper folder that answers it is named here, at start-up.
#pragma once

namespace Braxo {

// Names every upward call of the program. Safe to call more than once; `registerAllTypes` calls it.
void nameUpcalls();

}  // namespace Braxo
