// Audio lists made from a table of sounds: each row is one player of a list, synthesised at bake
// time, either an effect from its row of synthesis parameters or a piece of music from a score
// (whose intro and loop become the players "intro" and "loop"). Each list bakes to a template
// whose root carries the game's audio-list component and one child with a player per sound.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bake/node.h"
#include "bake/plan.h"
#include "bake/sources.h"
#include "bake/table.h"

namespace Braxo::Bake {

// The component classes the lists are made of.
inline constexpr const char* kAudioListClass = "Braxo.Sys.mbAudioList";
inline constexpr const char* kAudioSourceClass = "Braxo.AudioSource";

struct PlannedSound {
    std::string bundle;
    PlannedItem item;
};

// `doc` is a `kind: sounds` document of `file`; `defaultBundle` is the bundle its rule gives (empty
// when none does). Throws SourceError at the first mistake.
std::vector<PlannedSound> planSounds(const Sources& sources, const std::string& file, const Node& doc,
                                     const Table& table, const std::string& defaultBundle);

}  // namespace Braxo::Bake
