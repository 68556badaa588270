// What the server client's system-wide error reactions show, in the screens' own windows: the
// one network-error dialog, the retry window and the service-stopped dialog.
#pragma once

namespace Braxo::View {

// Installs the screens for the server client (once a process).
void installScreensForNetwork();

// Names, for content's display copies of units, where the view shown now puts them.
void nameShownOnForUnitCopies();

}  // namespace Braxo::View
