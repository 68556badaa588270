// The rules an effect component's authored values must keep for the battle to show it as written:
// checked on every template, so that an effect that would never hurt, or would divide by zero, stops
// the bake at its line.
#pragma once

#include "bake/node.h"

namespace Braxo::Bake {

// Throws SourceError at the offending component. `object` is a resolved template's root object.
void checkEffectRules(const Node& object);

}  // namespace Braxo::Bake
