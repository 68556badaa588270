// Registers the story and tutorial components with the type system.
#pragma once

namespace Braxo::Story {
void registerStoryTypes();
}  // namespace Braxo::Story
