#include "story/types.h"

#include "story/ui_tutorial.h"

namespace Braxo::Story {

void registerStoryTypes() {
    registerType<mbUI_Tutorial>();
}

}  // namespace Braxo::Story
