/*
 * Wraps two icon atlases, the mascot's and the tutorial's, behind static functions that pass each
 * call to one shared instance. The mascot's unload also covers its voice, and one hook lets the
 * game manager unload both.
 */
#include "story/story_atlases.h"

#include "content/icon_atlas.h"
#include "core/game_manager.h"
#include "core/sound/voice.h"
#include "story/start_up_names.h"
#include "story/zuze_controller.h"

namespace Braxo::Story {

namespace {
// Built on first use from the bundle and path of cZuzeAtlas, then kept for the rest of the run;
// Unload is called on the instance and does not destroy it.
Common::cIconAtlas& zuze() {
    static Common::cIconAtlas s_instance{std::string(cZuzeAtlas::BUNDLE), std::string(cZuzeAtlas::PATH)};
    return s_instance;
}
Common::cIconAtlas& tutorial() {
    static Common::cIconAtlas s_instance{std::string(cTutorialAtlas::BUNDLE),
                                         std::string(cTutorialAtlas::PATH)};
    return s_instance;
}

}  // namespace

void cZuzeAtlas::Unload() {
    zuze().Unload();
    cZuzeVoice::Unload();
    Sys::cVoice::StopZuze(0);
}
void cZuzeAtlas::Download() {
    zuze().Download();
}
bool cZuzeAtlas::IsDownloaded() {
    return zuze().IsDownloaded();
}
Ref<Sprite> cZuzeAtlas::GetSprite(int id) {
    return zuze().GetSprite(id);
}
Ref<Material> cZuzeAtlas::GetMaterial(int id) {
    return zuze().GetMaterial(id);
}

void cTutorialAtlas::Download() {
    tutorial().Download();
}
bool cTutorialAtlas::IsDownloaded() {
    return tutorial().IsDownloaded();
}
void cTutorialAtlas::Unload() {
    tutorial().Unload();
}
Ref<Sprite> cTutorialAtlas::GetSprite(std::string_view name) {
    return tutorial().GetSprite(name);
}
Ref<Material> cTutorialAtlas::GetMaterial(std::string_view name) {
    return tutorial().GetMaterial(name);
}

// The game manager clears the story's atlases before a new start-up: named to it at start-up.
void nameStoryAtlasesClear() {
    // Only stores the function; nothing is unloaded until the manager's clear step calls it. It
    // captures nothing, so it can be kept for any length of time.
    Sys::cManagerSteps::clear(Sys::cManagerSteps::eClear::StoryAtlases) = [] {
        cZuzeAtlas::Unload();
        cTutorialAtlas::Unload();
    };
}

}  // namespace Braxo::Story
