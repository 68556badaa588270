/*
 * Makes the tutorial overlay and the mascot controller known as component types.
 */
#include "story/types.h"

#include "story/ui_tutorial.h"
#include "story/zuze_controller.h"

namespace Braxo::Story {

void registerStoryTypes() {
    registerType<mbUI_Tutorial>();
    registerType<mbZuzeController>();
}

}  // namespace Braxo::Story
