// Icon atlases from a table: a `kind: icon_atlas` document packs one picture a row (an SVG
// template filled from the row) into one texture, and writes beside it the sprite sheet, one
// material of that page, and the atlas data asset that lists the icons by ascending id.
//
//   kind: icon_atlas
//   path: Assets/ABResources/Atlas/ActionSkillIcon.asset    # the atlas data asset
//   bundle: uiatlas4
//   table: icons/action_skills.tsv   # an id column, a sprite name, the template's parameters
//   template: icons/skill             # SVG with ${...}; a "template" column may choose another
//   sprite: "skill{id:D4}"            # the sprite name of a row (default: the "sprite" column)
//   texture: ...                      # optional: the texture's path (default: beside the atlas)
//   material: ...                     # optional: the page material's path
//   scale: 1
#pragma once

#include <functional>
#include <string>

#include "bake/node.h"
#include "bake/plan.h"
#include "bake/sources.h"
#include "bake/table.h"

namespace Braxo::Bake {

inline constexpr const char* kIconAtlasClass = "Braxo.Common.soIconAtlas";

struct PlannedIconAtlas {
    std::string bundle;
    PlannedItem item;
};

// The letters a filled picture writes in its text elements, markup taken out; empty when it writes
// none. A document marked `pictures: true` (an icon atlas, or a family of icon pictures) refuses a
// row whose picture writes any: they stand in for a picture never drawn.
std::string lettersOf(const std::string& svg);

PlannedIconAtlas planIconAtlas(const Sources& sources, const std::string& file, const Node& doc,
                               const std::function<const Table&(const std::string&, const Where&)>& tableOf);

}  // namespace Braxo::Bake
