/*
 * Fetches a unit's model bundle and turns it into a posed object under a staging parent. Load
 * chains the request, the wait and the instantiation across frames; Stage then places the result.
 * MODEL_NAME ties the steps together: Instantiate and Stage write it, and Find and DestroyOn
 * search by it.
 */
#include "screens/units/unit_model_loader.h"

#include "content/asset_names.h"
#include "content/resources.h"
#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"

namespace Braxo::View {

void cUnitModelLoader::Request(int64_t unitId) {
    if (unitId > 0) Sys::cAssetNameManager::DownloadUnitAssetBundle(static_cast<int>(unitId), false);
}

Routine cUnitModelLoader::WaitForRegistry(std::function<bool()> giveUp) {
    co_await nextFrame();
    while (Sys::cResources::IsLoading()) {
        // The wait ends without telling whether loading finished or giveUp held, which is why Load
        // asks giveUp again before it makes anything.
        if (giveUp && giveUp()) co_return;
        co_await nextFrame();
    }
}

Ref<GameObject> cUnitModelLoader::Instantiate(int64_t unitId) {
    if (unitId <= 0) return {};
    Ref<GameObject> model = Sys::cAssetNameManager::LoadUnitAssetInstance(static_cast<int>(unitId));
    if (auto* object = model.get()) object->setName(MODEL_NAME);
    return model;
}

// The coroutine holds `made` and giveUp by value, so both stay alive across the waits even if the
// caller's own copies are gone. On giving up, `*made` keeps what it held.
Routine cUnitModelLoader::Load(int64_t unitId, std::shared_ptr<Ref<GameObject>> made,
                               std::function<bool()> giveUp) {
    Request(unitId);
    co_await WaitForRegistry(giveUp);
    if (giveUp && giveUp()) co_return;
    *made = Instantiate(unitId);
}

Ref<GameObject> cUnitModelLoader::Stage(Ref<GameObject> model, GameObject& parent, Vector3 scale) {
    // The named placeholder lets Find and DestroyOn handle a failed load like a real model.
    if (!model) model = GameObject::create(MODEL_NAME);
    GameObject& object = *model;
    object.setName(MODEL_NAME);
    object.transform().setParent(&parent.transform(), false);
    object.transform().setLocalPosition({0, 0, 0});
    object.transform().setLocalEulerAngles({0, 180, 0});
    object.transform().setLocalScale(scale);
    if (int ui = Layers::fromName("UI"); ui >= 0) SetLayer(object, ui, true);
    Pose(object);
    return model;
}

// withRoot matters for the topmost object only: the recursion passes true, so the whole subtree
// below it changes layer.
void cUnitModelLoader::SetLayer(GameObject& root, int layer, bool withRoot) {
    if (withRoot) root.setLayer(layer);
    for (Transform* child : root.transform().children()) SetLayer(child->gameObject(), layer, true);
}

void cUnitModelLoader::Pose(GameObject& model) {
    if (auto animator = model.getComponentInChildren<Animator>(true)) animator->setTrigger(HOME_POSE);
}

void cUnitModelLoader::PoseAll(GameObject& root) {
    for (auto& animator : root.getComponentsInChildren<Animator>(false)) animator->setTrigger(HOME_POSE);
}

Ref<GameObject> cUnitModelLoader::Find(GameObject* holder) {
    if (!holder) return nullptr;
    for (Transform* child : holder->transform().children())
        if (child->gameObject().name() == MODEL_NAME) return Ref<GameObject>(&child->gameObject());
    return nullptr;
}

void cUnitModelLoader::DestroyOn(GameObject* holder) {
    if (auto model = Find(holder)) {
        // Detached first, so that a Find on the holder right after this cannot return the old
        // model.
        model->transform().setParent(nullptr, false);
        destroy(model);
    }
}

void cUnitModelLoader::Clear(GameObject* container) {
    if (!container) return;
    // Goes by parentage and not by name, unlike DestroyOn.
    for (Transform* child : container->transform().children()) destroy(Ref<GameObject>(&child->gameObject()));
}

}  // namespace Braxo::View
