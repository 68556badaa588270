// What the server client's system-wide error reactions show, in the screens' own windows: the
// one network-error dialog, the retry window and the service-stopped dialog.
#pragma once

namespace Braxo::View {

// Names the screens to the server client, and where a download that a screen asked for fails.
void nameScreensForNetwork();

// Names, for content's display copies of units, where the view shown now puts them.
void nameShownOnForUnitCopies();

}  // namespace Braxo::View
