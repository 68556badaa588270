// Makes every class of the game known to the reflection, so that content can name it: creation by
// class name, and the class schema the bake checks scenes and templates against.
#pragma once

namespace Braxo {

// Also names the upward calls (`nameUpcalls`). Safe to call more than once.
void registerAllTypes();

}  // namespace Braxo
