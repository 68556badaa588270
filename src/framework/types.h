// Makes the screen framework's components (views, windows, their controllers, the widgets that
// screens and the battle share) known to creation by name and to the class schema.
#pragma once

namespace Braxo::View {

void registerFrameworkTypes();

}  // namespace Braxo::View
