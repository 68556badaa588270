// Whether the texts on the screen fit their boxes: a text fits when no line is wider than its
// rectangle, its lines stand within its height, and no line was cut off by it.
#pragma once

#include <string>
#include <vector>

namespace Braxo {
class GameObject;
}

namespace Braxo::Drive {

// One line per shown text that spills out of its box or loses lines to it: its path, what it reads
// and by how much it misses. Only texts under `under` are judged, or all of them when it is null.
std::vector<std::string> overflowingTexts(const GameObject* under);

}  // namespace Braxo::Drive
