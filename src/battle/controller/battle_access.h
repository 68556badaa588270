// Small shared look-ups of the unit controller: the battle's managers, the clocks, and walks over
// the components below an object.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

class mbUIMan;

namespace ControllerDetail {

inline float frameTime() {
    return gameTime().deltaTime();
}
inline float unscaledFrameTime() {
    return gameTime().unscaledDeltaTime();
}
inline float timeScale() {
    return gameTime().timeScale();
}
inline double realTime() {
    return gameTime().realtimeSinceStartup();
}

mbUIMan* hud();
bool hudTutorialPaused();
bool hudPaused();

// Every object at and below `root`, depth first, the root first.
void forEachObject(GameObject& root, const std::function<void(GameObject&)>& visit);
// The last object below `root` (itself included) of that name, or none.
Ref<GameObject> findLastNamed(GameObject& root, std::string_view name);
Ref<GameObject> findFirstNamed(GameObject& root, std::string_view name);
// The component of that registered class name on the object, or none when the class is unknown.
Ref<Component> componentByName(const GameObject& object, std::string_view className);

}  // namespace ControllerDetail
}  // namespace Braxo::Play
