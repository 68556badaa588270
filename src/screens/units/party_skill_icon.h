// The party-skill icon of the unit detail windows: which icon a party skill shows, on one or two
// images, with the skill's state text as its label.
#pragma once

#include <optional>
#include <vector>

#include "engine/reflect/object.h"

namespace Braxo {
class GameObject;
class Picture;
}  // namespace Braxo

namespace Braxo::UI {

class cPartySkillIcon {
  public:
    // The icon a party skill shows: the skill itself, or for a name that is another skill's name
    // with "2" added (not in first place), that other skill; none when no such skill exists.
    static std::optional<int> IconId(int skill);
    // The icon of skill `s` on `images` and its label on the first text under `parent`; `parent`
    // is shown only when the skill has an icon to show (its state text is neither missing nor the
    // hidden one). True when shown.
    static bool Set(const std::vector<Ref<Picture>>& images, const Ref<GameObject>& parent, int s);
};

}  // namespace Braxo::UI
