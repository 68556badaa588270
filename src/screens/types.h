// Makes the screens folder's components known to creation by name and to the class schema.
#pragma once

namespace Braxo::View {

void registerScreensTypes();

}  // namespace Braxo::View
