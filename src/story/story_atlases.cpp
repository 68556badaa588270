#include "story/story_atlases.h"

#include "core/sound/voice.h"

namespace Braxo::Story {

void cZuzeAtlas::Unload() {
    // No atlas is held before the story player downloads one; the voices are the sound system's.
    Sys::cVoice::StopZuze(0);
}

void cTutorialAtlas::Unload() {
    // Nothing is held before the tutorial overlay downloads its atlas.
}

}  // namespace Braxo::Story
