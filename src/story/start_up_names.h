// What the story answers for the folders below it, named by the start-up (app/upcalls).
#pragma once

namespace Braxo::Story {

// The game manager clears the story's atlases before a new start-up.
void nameStoryAtlasesClear();
// The back key does nothing while the tutorial shows.
void nameTutorialForBackKey();

}  // namespace Braxo::Story
