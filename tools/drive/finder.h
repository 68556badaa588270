// Finding what a script names in the running game: objects by path or name, shown texts, and the
// point of the screen where a touch on them lands.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "script.h"

namespace Braxo {
class Alerts;
class GameObject;
}  // namespace Braxo

namespace Braxo::Drive {

struct ShownText {
    std::string text;
    Ref<GameObject> object;  // none for the native alert's texts
};

// Every text on the screen now: those of active, enabled text components, and the title, message
// and buttons of the native alert that waits.
std::vector<ShownText> shownTexts(const Alerts& alerts);

// Whether the target is there now. A text counts only where a player can see it (see seenRect);
// an object by name or path counts while it is active. The texts of the developer tools' overlay
// count too, and a touch on one lands on the centre of what shows of it.
bool isPresent(const Target& target, const Alerts& alerts);

// The active object a target names (the one carrying the text, for a text), or none.
Ref<GameObject> findObject(const Target& target, const Alerts& alerts);

// The centre of a UI object's rectangle on the screen, in pixels from the lower left; none for an
// object that is not on a canvas.
std::optional<Vector2> throughCanvas(const GameObject& object);

// The part of a UI object's rectangle that a player can see now, in screen pixels from the lower
// left: not when a canvas group above it is at alpha 0, nor what the masks above it cut off, nor
// what lies off the screen. Nothing, with the reason, when none of it shows.
std::optional<Rect> seenRect(const GameObject& object, Vector2 screen, std::string& why);

// "/Root/Child/Leaf".
std::string pathOf(const GameObject& object);

// Where a touch on the target lands, in screen pixels from the lower left: the centre of the part
// of a UI object that shows, a scene object's position as the topmost camera that sees its layer
// shows it, or the point given. Nothing, with the reason, when the target is not there or a player
// could not see it: faded out by a canvas group, cut off by masks, or off the screen.
std::optional<Vector2> touchPoint(const Target& target, const Alerts& alerts, Vector2 screen,
                                  std::string& why);

// The object tree of every live scene (or from one object down): names, inactive marks, layers
// other than 0, component classes and shown texts, indented by depth.
void printTree(std::ostream& out, const GameObject* from);

}  // namespace Braxo::Drive
