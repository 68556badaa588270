// The debugger, when one is attached: a break stops the program there; without one it does nothing.
#pragma once

namespace Braxo {

// Whether a debugger traces this process.
bool debuggerAttached();
// Stops in the attached debugger; nothing when none is attached.
void debugBreak();

}  // namespace Braxo
