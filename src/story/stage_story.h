// The story holders under the names the battle and the screens use.
#pragma once

#include "content/story_sources.h"

namespace Braxo::Story {
using Common::cPreStageStory;
using Common::cStageStory;
using Common::cUnitStory;
}  // namespace Braxo::Story
