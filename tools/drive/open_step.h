// The driver's way to a view or window that no screen leads to yet: `open view NAME` changes to the
// view as a screen would (pushing the current one on the view stack), `open window NAME` opens the
// window of that name from the current view's own templates. Neither adds a button to the game.
#pragma once

#include <string>

namespace Braxo::Drive {

// Throws std::runtime_error when there is no view manager, no view of that name, or no such window
// among the current view's templates (the message lists those it has).
void openView(const std::string& name, const std::string& option);
void openWindow(const std::string& name);

}  // namespace Braxo::Drive
