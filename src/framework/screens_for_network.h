// What the server client's system-wide error reactions show, in the screens' own windows: the
// one network-error dialog, the retry window and the service-stopped dialog.
#pragma once

namespace Braxo::View {

// Installs the screens for the server client (once a process).
void installScreensForNetwork();

}  // namespace Braxo::View
