/*
 * Chooses the component that runs downloads, asking for the game manager on each call so that it
 * takes over from the fallback once it exists.
 */
#include "content/download_host.h"

#include "core/game_manager.h"
#include "engine/scene/game_object.h"

namespace Braxo::Sys {

Component& downloadHost() {
    if (mbGameManager* manager = mbGameManager::instance()) return *manager;
    static Ref<mbDownloadHost> s_host;
    // Tests the reference, not a made-once flag, so an empty one gets a new host.
    if (!s_host) {
        Ref<GameObject> object = GameObject::create("cWWW");
        s_host = object->addComponent<mbDownloadHost>();
    }
    return *s_host;
}

}  // namespace Braxo::Sys
