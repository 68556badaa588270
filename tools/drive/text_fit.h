// Whether what a window shows has room: a text fits when no line is wider than its rectangle, its
// lines stand within its height, no line was cut off by it and none runs off the screen; and no
// two buttons of one window or view lie over each other.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace Braxo {
class GameObject;
}

namespace Braxo::Drive {

// One line per shown text that spills out of its box, loses lines to it or runs past an edge of
// the screen: its path, what it reads and by how much it misses. Only texts under `under` are
// judged, or all of them when it is null.
std::vector<std::string> overflowingTexts(const GameObject* under, Vector2 screen);

// One line per pair of shown buttons of the same window or view (under `under`, or anywhere) of
// which one covers a good part of the other, so that a player cannot see or tap both.
std::vector<std::string> crowdedButtons(const GameObject* under, Vector2 screen);

// One line per shown button (under `under`, or anywhere) that runs past an edge of the screen, so
// that part of it is cut off; buttons under a mask are the mask's to cut.
std::vector<std::string> buttonsPastScreenEdge(const GameObject* under, Vector2 screen);

// One line per shown text that runs onto the rim of the box it sits in, the nearest picture drawn
// above it (a field, a row, a button): its ink comes within a few units of the box's edge, or past
// it, so that it reads as cut by the box or crowding out of it. A text wholly clear of its box, as a
// caption under an icon, reads. Boxes stop at a mask: a list's rows are clipped by its viewport by
// design.
std::vector<std::string> textsOnRims(const GameObject* under);

}  // namespace Braxo::Drive
