#include "story/story_atlases.h"

#include "content/resources.h"
#include "core/sound/voice.h"

namespace Braxo::Story {

void cZuzeAtlas::Unload() {
    // No atlas is held before the story player downloads one; the voices are the sound system's.
    Sys::cVoice::StopZuze(0);
}

namespace {
constexpr std::string_view ZUZE_ATLAS_BUNDLE = "zuzeatlas";
}

void cZuzeAtlas::Download() {
    Sys::cResources::PreloadAssetBundles({std::string(ZUZE_ATLAS_BUNDLE)});
}

bool cZuzeAtlas::IsDownloaded() {
    return Sys::cResources::IsRegistAssetBundle(ZUZE_ATLAS_BUNDLE);
}

void cTutorialAtlas::Unload() {
    // Nothing is held before the tutorial overlay downloads its atlas.
}

}  // namespace Braxo::Story
