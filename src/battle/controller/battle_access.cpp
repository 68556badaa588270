/*
 * Gives the unit controllers null-tolerant access to the HUD and name searches over an object
 * tree. The pause queries answer false when there is no HUD, and both searches run on
 * forEachObject, so they share its depth-first order.
 */
#include "battle/controller/battle_access.h"

#include "battle/hud/ui_man.h"

namespace Braxo::Play::ControllerDetail {

mbUIMan* hud() {
    return mbUIMan::Instance();
}

bool hudTutorialPaused() {
    auto* ui = hud();
    return ui && ui->isTutorialPaused();
}

bool hudPaused() {
    auto* ui = hud();
    return ui && ui->isPaused();
}

void forEachObject(GameObject& root, const std::function<void(GameObject&)>& visit) {
    visit(root);
    for (Transform* child : root.transform().children()) forEachObject(child->gameObject(), visit);
}

Ref<GameObject> findLastNamed(GameObject& root, std::string_view name) {
    Ref<GameObject> found;
    forEachObject(root, [&](GameObject& o) {
        if (o.name() == name) found = Ref<GameObject>(&o);
    });
    return found;
}

Ref<GameObject> findFirstNamed(GameObject& root, std::string_view name) {
    Ref<GameObject> found;
    forEachObject(root, [&](GameObject& o) {
        // The walk has no early stop: later objects are still visited, and the check of found
        // keeps the first match.
        if (!found && o.name() == name) found = Ref<GameObject>(&o);
    });
    return found;
}

Ref<Component> componentByName(const GameObject& object, std::string_view className) {
    const TypeInfo* type = TypeInfo::find(className);
    return type ? object.getComponent(*type) : Ref<Component>();
}

}  // namespace Braxo::Play::ControllerDetail
