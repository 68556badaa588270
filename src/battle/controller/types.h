// Makes the components of the unit on the field, touch input and the bombs known to creation by name and to
// the class schema.
#pragma once

namespace Braxo::Play {

void registerControllerTypes();

}  // namespace Braxo::Play
