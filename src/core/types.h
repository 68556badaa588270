// Makes the core folder's components and records known to creation by name and to the class
// schema.
#pragma once

namespace Braxo::Sys {

void registerCoreTypes();

}  // namespace Braxo::Sys
