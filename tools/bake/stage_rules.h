// The rules a stage's script must keep for the battle to play it as written: checked on every
// template that carries a stage script, so that a mistake stops the bake at its line instead of
// leaving a wave that never comes or a stage that cannot be won.
#pragma once

#include "bake/node.h"

namespace Braxo::Bake {

// Throws SourceError at the offending line. `object` is a resolved template's root object.
void checkStageRules(const Node& object);

}  // namespace Braxo::Bake
