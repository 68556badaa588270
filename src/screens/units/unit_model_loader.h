// The screens' one way to a unit's 3D model: the unit's bundle fetched through the asset registry
// (which loads one bundle at a time), its display model made from it, named, put on a render layer
// and posed. The unit menu, the party editor and the screen model component all make their models
// here.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/routine.h"

namespace Braxo {
class GameObject;
}

namespace Braxo::View {

class cUnitModelLoader {
  public:
    static constexpr const char* MODEL_NAME = "UNITMODEL";
    static constexpr const char* HOME_POSE = "Home_Pose";

    // Asks for the unit's model bundle for screen display; nothing for an id of 0 or less.
    static void Request(int64_t unitId);
    // Waits one frame, so that a request made now has reached the registry, then while the registry
    // loads. `giveUp`, when given, ends the wait early once it holds.
    static Routine WaitForRegistry(std::function<bool()> giveUp = {});
    // The unit's display model, named; none for an id of 0 or less or when its asset is missing.
    static Ref<GameObject> Instantiate(int64_t unitId);
    // Request, wait and instantiate: the model, or none, lands in `*made`. When `giveUp` ends the
    // wait nothing is made.
    static Routine Load(int64_t unitId, std::shared_ptr<Ref<GameObject>> made,
                        std::function<bool()> giveUp = {});

    // How the unit menus stand a model on their staging container: an empty object in the place of
    // a missing model, named, a child of `parent` at its origin turned 180 degrees about the
    // vertical axis, scaled, on the UI layer and posed.
    static Ref<GameObject> Stage(Ref<GameObject> model, GameObject& parent, Vector3 scale);
    // `root`'s descendants (and `root` itself when `withRoot`) on `layer`.
    static void SetLayer(GameObject& root, int layer, bool withRoot);
    // The home pose on the first animator in the model's hierarchy, when it has one.
    static void Pose(GameObject& model);
    // The home pose on every shown animator under `root`.
    static void PoseAll(GameObject& root);

    // The first model directly under `holder`, or none.
    static Ref<GameObject> Find(GameObject* holder);
    // Destroys the first model directly under `holder`, if any; it leaves its parent at once.
    static void DestroyOn(GameObject* holder);
    // Destroys every object under a staging container.
    static void Clear(GameObject* container);
};

}  // namespace Braxo::View
