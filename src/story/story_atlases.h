// The picture atlases of the mascot and the tutorial overlay, as start-up and restart see them.
#pragma once

namespace Braxo::Story {

// The mascot's atlas and voices.
class cZuzeAtlas {
  public:
    // Releases the mascot's atlas and stops and releases its voices.
    static void Unload();
    // Queues the atlas's bundle.
    static void Download();
    static bool IsDownloaded();
};

class cTutorialAtlas {
  public:
    static void Unload();
};

}  // namespace Braxo::Story
