// Makes the core folder's components and records known to creation by name and to the class
// schema, and teaches the content store to read sound clips.
#pragma once

namespace Braxo::Sys {

void registerCoreTypes();

}  // namespace Braxo::Sys
