/*
 * Shows one unit's 3D model under this object, placed and turned as its fields say, and removes it
 * when the component is disabled. SetUnit stores the id, asks the loader for the model and starts
 * Load3DChara, which waits for the loader's registry, makes the model and hands it to InitMotion
 * for placing and posing. Loading and unloading both wait on m_Loading, so an unload asked for
 * during a load runs after it.
 */
#include "screens/title_home/home_unit_model.h"

#include "core/game_manager.h"
#include "engine/scene/layers.h"
#include "framework/view_direction.h"
#include "screens/screen_kit.h"
#include "screens/units/unit_model_loader.h"

using namespace Braxo;

namespace {

// Depth-first search that skips hidden objects with everything under them, so a shown match below
// a hidden parent is not found.
Ref<GameObject> firstShownNamed(GameObject& root, std::string_view name) {
    if (!root.activeSelf()) return nullptr;
    if (root.name() == name) return Ref<GameObject>(&root);
    for (Transform* child : root.transform().children())
        if (auto found = firstShownNamed(child->gameObject(), name)) return found;
    return nullptr;
}

using ScreenKit::startOnManager;

}  // namespace

void mbUI_HomeUnitModel::describe(Type<mbUI_HomeUnitModel>& type) {
    type.field("LayerName", &mbUI_HomeUnitModel::LayerName);
    type.field("m_DirectionParent", &mbUI_HomeUnitModel::m_DirectionParent);
    type.field("InitialPosition", &mbUI_HomeUnitModel::InitialPosition);
    type.field("InitialRotation", &mbUI_HomeUnitModel::InitialRotation);
    type.field("InitialScale", &mbUI_HomeUnitModel::InitialScale);
}

void mbUI_HomeUnitModel::SetUnit(int64_t id) {
    m_UnitID = id;
    // The directions are gathered once per enable; onDisable clears the list and the flag, so the
    // next SetUnit looks them up afresh.
    if (!m_DirectionParent.empty() && !m_DirectionMade) {
        m_DirectionMade = true;
        for (auto& parent : m_DirectionParent)
            m_Direction.push_back(parent ? parent->getComponent<View::mbViewDirection>() : nullptr);
    }
    View::cUnitModelLoader::Request(id);
    startOnManager(Load3DChara());
}

void mbUI_HomeUnitModel::setRot(float degrees) {
    m_rotY = degrees;
    if (auto* part = m_RotParent.get()) part->transform().setLocalEulerAngles({0, degrees, 0});
}

Routine mbUI_HomeUnitModel::Load3DChara() {
    auto self = std::static_pointer_cast<mbUI_HomeUnitModel>(shared_from_this());
    while (self->m_Loading) co_await nextFrame();
    self->m_LoadOk = false;
    // Unit 0 means no unit: the old model goes, and the load still counts as done, so callers
    // polling IsLoadOK are not left waiting.
    if (self->m_UnitID == 0) {
        co_await self->UnLoad3DChara();
        self->m_LoadOk = true;
        co_return;
    }
    self->m_Loading = true;
    co_await View::cUnitModelLoader::WaitForRegistry();
    // Nothing below suspends, so a routine waiting on m_Loading resumes only after the new model
    // is fully in place.
    self->m_Loading = false;
    if (self->isDestroyed()) co_return;
    // The id is read after the wait: if SetUnit(5) is followed by SetUnit(7) during it, the first
    // routine already makes unit 7.
    auto model = View::cUnitModelLoader::Instantiate(self->m_UnitID);
    if (auto* instance = model.get()) {
        instance->transform().setParent(&self->transform(), false);
        if (self->m_Chara3D) destroy(self->m_Chara3D);
        self->m_Chara3D = model;
        int layer = self->LayerName.empty() ? -1 : Layers::fromName(self->LayerName);
        if (layer >= 0) View::cUnitModelLoader::SetLayer(*instance, layer, false);
        for (auto& direction : self->m_Direction)
            if (auto* d = direction.get()) d->setModelList(instance);
        self->InitMotion();
    }
    self->m_LoadOk = true;
}

Routine mbUI_HomeUnitModel::UnLoad3DChara() {
    auto self = std::static_pointer_cast<mbUI_HomeUnitModel>(shared_from_this());
    while (self->m_Loading) co_await nextFrame();
    if (self->m_Chara3D) destroy(self->m_Chara3D);
    self->m_Chara3D = nullptr;
}

void mbUI_HomeUnitModel::InitMotion() {
    InitPosition();
    if (auto* model = m_Chara3D.get()) View::cUnitModelLoader::Pose(*model);
}

void mbUI_HomeUnitModel::InitPosition() {
    auto* model = m_Chara3D.get();
    if (!model) return;
    model->transform().setLocalPosition(InitialPosition);
    model->transform().setLocalEulerAngles(InitialRotation);
    model->transform().setLocalScale(InitialScale);
    // The turned part belongs to the model just placed, so it is looked up again for each model,
    // and the stored angle is then applied to it.
    m_RotParent = nullptr;
    if (auto offset = firstShownNamed(*model, PARENT_NAME); offset && offset->transform().childCount() > 0)
        m_RotParent = Ref<GameObject>(&offset->transform().child(0).gameObject());
    setRot(m_rotY);
}

void mbUI_HomeUnitModel::onEnable() {
    SetUnit(m_UnitID);
}

void mbUI_HomeUnitModel::onDisable() {
    m_Direction.clear();
    m_DirectionMade = false;
    startOnManager(UnLoad3DChara());
}
