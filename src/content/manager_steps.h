// The content's part in what the game manager and the sounds do: named to them, below this folder,
// as the program starts.
#pragma once

namespace Braxo::Sys {

void nameContentSteps();

}  // namespace Braxo::Sys
