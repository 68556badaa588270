/*
 * Shows a unit's large picture under one or two holder objects, and the element effects that go
 * with it. setUnit hides the holders and starts LoadPrefab, which waits for the resource loader,
 * puts one copy of the prefab under each holder, picks the parts for the display mode and shows
 * the holders again. Disabling drops the copies but keeps the unit's id, from which enabling loads
 * them anew. mbUI_HomeUnitEffect waits until the unit's data is there, turns on the effect of its
 * element and places its own camera between the scene's cameras.
 */
#include "screens/title_home/home_unit_image.h"

#include "content/asset_holders.h"
#include "content/asset_names.h"
#include "content/resources.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/layers.h"
#include "engine/ui/picture.h"
#include "framework/view_direction.h"
#include "screens/screen_kit.h"
#include "server/global_value.h"
#include "server/records/unit_records.h"

using namespace Braxo;
using Braxo::Sys::cDebug;
using Braxo::Sys::cGlobalValue;

namespace {

// Every object below `root` with that name, hidden ones included, depth first.
Ref<GameObject> findPart(GameObject& root, std::string_view name) {
    // The root itself is tested first and the search ends at the first match; null means that no
    // object has the name.
    if (root.name() == name) return Ref<GameObject>(&root);
    for (Transform* child : root.transform().children())
        if (auto found = findPart(child->gameObject(), name)) return found;
    return nullptr;
}

using ScreenKit::startOnManager;

void setLayerTree(GameObject& object, int layer) {
    object.setLayer(layer);
    for (Transform* child : object.transform().children()) setLayerTree(child->gameObject(), layer);
}

}  // namespace

void mbUI_HomeUnitImage::describe(Type<mbUI_HomeUnitImage>& type) {
    type.link("m_PosObj", &mbUI_HomeUnitImage::m_PosObj);
    type.link("m_PosObj2", &mbUI_HomeUnitImage::m_PosObj2);
    type.field("m_PosMode", &mbUI_HomeUnitImage::m_PosMode);
    type.field("ElementColor", &mbUI_HomeUnitImage::ElementColor);
}

const std::vector<Ref<GameObject>>& mbUI_HomeUnitImage::PosList() {
    // The list is built once, so holders linked after the first call are not seen. With neither
    // holder linked, the component's own object serves, so the list is never empty.
    if (!m_PosListMade) {
        m_PosListMade = true;
        for (auto* holder : {&m_PosObj, &m_PosObj2})
            if (*holder) m_PosList.push_back(*holder);
        if (m_PosList.empty()) m_PosList.push_back(object());
    }
    return m_PosList;
}

void mbUI_HomeUnitImage::setUnit(int64_t id, bool shadow) {
    m_LoadOK = false;
    m_Shadow = shadow;
    m_UnitID = id;
    // Hidden until LoadPrefab ends, so that the former unit does not show under the new id.
    for (auto& holder : PosList())
        if (auto* object = holder.get()) object->setActive(false);
    if (id > 0) Sys::cAssetNameManager::DownloadUnitLargeIconAssetBundle(static_cast<int>(id));
    startOnManager(LoadPrefab());
    cDebug::Log("unit id = " + std::to_string(id));
}

Routine mbUI_HomeUnitImage::LoadPrefab() {
    // The shared pointer keeps the component's memory valid across the waits, and isDestroyed is
    // asked after them because the object may have gone meanwhile. m_Loading lets one routine at a
    // time wait for the loader. The id is read after the wait: if setUnit(7) follows setUnit(5)
    // during it, both routines load 7, and the second replaces the copies of the first.
    auto self = std::static_pointer_cast<mbUI_HomeUnitImage>(shared_from_this());
    while (self->m_Loading) co_await nextFrame();
    if (self->isDestroyed()) co_return;
    self->m_LoadOK = false;
    if (self->m_UnitID >= 1) {
        cDebug::Log("homeunitloading");
        self->m_Loading = true;
        while (Sys::cResources::IsLoading()) co_await nextFrame();
        self->m_Loading = false;
        if (self->isDestroyed()) co_return;
        auto source = Sys::cResources::Load<GameObject>(
            Sys::cAssetNameManager::GetUnitLargeIconPrefabPath(static_cast<int>(self->m_UnitID)));
        // The list is swapped before AddImage runs, since correctMaterial and showImage work on
        // the whole list and must find only the new copies. The old ones are destroyed once the
        // new ones stand.
        auto old = self->m_ImageObjectList;
        self->m_ImageObjectList = std::make_shared<std::vector<Ref<GameObject>>>();
        if (auto* prefab = source.get()) {
            self->AddImage(*prefab);
            self->showImage(true);
        } else {
            self->UnloadPrefab();
            // With the id at 0 the holders stay hidden below, and onEnable does not try this unit
            // again.
            self->m_UnitID = 0;
        }
        for (auto& image : *old)
            if (image) destroy(image);
        cDebug::Log("homeunitloading over");
    }
    for (auto& holder : self->PosList())
        if (auto* object = holder.get()) object->setActive(self->m_UnitID != 0);
    // Means that loading has ended, not that a picture is there: it is also set for unit 0 and for
    // a prefab that was not found.
    self->m_LoadOK = true;
    self->ApplyShadow();
}

void mbUI_HomeUnitImage::AddImage(const GameObject& source) {
    for (auto& holder : PosList()) {
        auto* parent = holder.get();
        // Copies are added in holder order, so element 0 belongs to the first holder and element 1
        // to the second; showImage relies on this.
        auto copy = instantiate(source, parent ? &parent->transform() : nullptr, false);
        copy->setName(source.name());
        m_ImageObjectList->push_back(copy);
    }
    correctMaterial();
}

void mbUI_HomeUnitImage::correctMaterial() {
    auto white = Sys::cResources::Load<Sprite>(WHITE_SPRITE);
    m_ShadowList.clear();
    for (auto& image : *m_ImageObjectList) {
        for (const char* part : {"unit", "home"}) {
            Ref<Picture> picture;
            if (auto* object = image.get())
                if (auto found = findPart(*object, part)) picture = found->getComponent<Picture>();
            if (auto* p = picture.get()) p->setSprite(white);
            // A part that is missing is added as an empty entry, which ApplyShadow skips. The
            // colour of these pictures is set there, after loading.
            m_ShadowList.push_back(picture);
        }
    }
}

void mbUI_HomeUnitImage::showImage(bool sw) {
    auto& images = *m_ImageObjectList;
    if (images.empty() || !images[0]) return;
    GameObject& first = *images[0];
    auto unit = findPart(first, "unit");
    auto home = findPart(first, "home");
    auto gacha = findPart(first, "GachaGetUnit_Shadow");
    Ref<GameObject> unit2, home2, gacha2;
    if (images.size() >= 2 && images[1]) {
        unit2 = findPart(*images[1], "unit");
        home2 = findPart(*images[1], "home");
        gacha2 = findPart(*images[1], "GachaGetUnit_Shadow");
    }
    auto show = [](const Ref<GameObject>& part, bool on) {
        if (auto* object = part.get()) object->setActive(on);
    };
    auto enableImage = [](const Ref<GameObject>& part, bool on) {
        if (auto* object = part.get())
            if (auto picture = object->getComponent<Picture>()) picture->setEnabled(on);
    };
    // Home and Unit switch parts of the first copy only. Gacha uses both: the first copy's "home"
    // object is active with its own Picture off, and the second copy shows just its shadow part.
    switch (m_PosMode) {
        case ePosMode::Home:
            show(unit, false);
            show(home, sw);
            show(gacha, false);
            enableImage(home, true);
            break;
        case ePosMode::Unit:
            show(unit, sw);
            show(home, false);
            show(gacha, false);
            break;
        case ePosMode::Gacha:
            show(unit, false);
            show(home, sw);
            show(gacha, false);
            show(unit2, false);
            show(home2, false);
            show(gacha2, sw);
            enableImage(home, false);
            break;
        case ePosMode::None:
            break;
    }
}

void mbUI_HomeUnitImage::ApplyShadow() {
    // Everything is made transparent first, so with m_Shadow off the parts stay invisible. With it
    // on they take the first ElementColor, or black at about half opacity if none is set.
    for (auto& shadow : m_ShadowList)
        if (auto* picture = shadow.get()) picture->setColor(Color{0, 0, 0, 0});
    if (!m_Shadow) return;
    for (auto& shadow : m_ShadowList)
        if (auto* picture = shadow.get())
            picture->setColor(ElementColor.empty() ? Color{0, 0, 0, 128.0f / 255.0f} : ElementColor[0]);
}

void mbUI_HomeUnitImage::UnloadPrefab() {
    if (m_ImageObjectList) {
        for (auto& image : *m_ImageObjectList)
            if (image) destroy(image);
        m_ImageObjectList->clear();
    }
    m_LoadOK = false;
}

void mbUI_HomeUnitImage::resetUnit(bool OnlyDisable) {
    UnloadPrefab();
    // With OnlyDisable the id survives and the next onEnable loads the unit again; without it
    // onEnable finds 0 and does nothing.
    if (!OnlyDisable) m_UnitID = 0;
}

void mbUI_HomeUnitImage::onDisable() {
    m_LoadOK = false;
    UnloadPrefab();
}

void mbUI_HomeUnitImage::onEnable() {
    m_LoadOK = false;
    if (m_UnitID > 0) setUnit(m_UnitID, m_Shadow);
}

void mbUI_HomeUnitImage::startElementEffect(View::mbViewDirectionEffectInterlock* vd, bool force) {
    auto& holders = PosList();
    GameObject* parent = holders.empty() ? nullptr : holders[0].get();
    if (!parent) return;
    auto effects = parent->getComponentsInChildren<mbUI_HomeUnitEffect>(true);
    // Effects already in place are kept and only told the new unit, unless force asks for a
    // rebuild. On this path vd is not given any particle systems.
    if (!force && m_effsrc && !effects.empty()) {
        for (auto& effect : effects)
            if (auto* e = effect.get()) e->setUnitID(m_UnitID);
        return;
    }
    for (auto& effect : effects)
        if (auto* e = effect.get()) destroy(Ref<GameObject>(&e->gameObject()));
    for (const char* path : {EFFECT_BACK, EFFECT_FRONT}) {
        auto source = Sys::cGameAsset::Load<GameObject>(path);
        auto* prefab = source.get();
        if (!prefab) continue;
        // Keeps the first prefab that loads, which also marks that effects have been built before.
        if (!m_effsrc) m_effsrc = source;
        auto copy = instantiate(*prefab, &parent->transform(), true);
        if (auto effect = copy->getComponentInChildren<mbUI_HomeUnitEffect>(true))
            effect->setUnitID(m_UnitID);
    }
    if (vd) vd->setParticleSystems(getElementEffect());
}

void mbUI_HomeUnitImage::stopElementEffect() {
    auto& holders = PosList();
    GameObject* parent = holders.empty() ? nullptr : holders[0].get();
    if (!parent) return;
    // Stop hides the effects without destroying them, so a later startElementEffect can use them
    // again.
    for (auto& effect : parent->getComponentsInChildren<mbUI_HomeUnitEffect>(true))
        if (auto* e = effect.get()) startRoutine(e->Stop());
}

std::vector<Ref<ParticleSystem>> mbUI_HomeUnitImage::getElementEffect() const {
    return gameObject().getComponentsInChildren<ParticleSystem>(true);
}

Ref<Camera> mbUI_HomeUnitEffect::UICam;
Ref<Camera> mbUI_HomeUnitEffect::BGCam;
Ref<Camera> mbUI_HomeUnitEffect::UNCam;

void mbUI_HomeUnitEffect::describe(Type<mbUI_HomeUnitEffect>& type) {
    type.field("IsFront", &mbUI_HomeUnitEffect::IsFront);
    type.link("Cam", &mbUI_HomeUnitEffect::Cam);
    type.field("Effect", &mbUI_HomeUnitEffect::Effect);
}

void mbUI_HomeUnitEffect::onStart() {
    setup();
}

void mbUI_HomeUnitEffect::onEnable() {
    setup();
}

void mbUI_HomeUnitEffect::setup() {
    // Runs on start and on every enable, so each run begins by hiding what an earlier one turned
    // on.
    disableAll();
    setCam();
    if (m_UnitID != 0) startOnManager(setEffect(m_UnitID));
}

Routine mbUI_HomeUnitEffect::setEffect(int64_t unitId) {
    auto self = std::static_pointer_cast<mbUI_HomeUnitEffect>(shared_from_this());
    auto& global = cGlobalValue::instance();
    while (!global.unitList) co_await nextFrame();
    const Network::cUnitData* unit = nullptr;
    // The list is read afresh each frame while the unit is not in it. The routine gives up once
    // the effect is destroyed or has been given another unit, so an outdated wait cannot turn on
    // the wrong element.
    while (!(unit = global.unitList ? global.unitList->getUnitInfo(unitId) : nullptr)) {
        if (self->isDestroyed() || self->m_UnitID != unitId) co_return;
        co_await nextFrame();
    }
    if (self->isDestroyed() || self->m_UnitID != unitId) co_return;
    self->m_Element = static_cast<int>(unit->element);
    // Elements count from 1 and the list from 0: element 3 turns on Effect[2] and hides the rest,
    // and element 0 turns on none.
    for (size_t i = 0; i < self->Effect.size(); ++i)
        if (auto* effect = self->Effect[i].get())
            effect->setActive(static_cast<int>(i) == self->m_Element - 1);
}

Routine mbUI_HomeUnitEffect::Stop() {
    disableAll();
    co_return;
}

void mbUI_HomeUnitEffect::disableAll() {
    for (auto& effect : Effect)
        if (auto* object = effect.get()) object->setActive(false);
}

void mbUI_HomeUnitEffect::setCam() {
    // The three cameras are shared by all effects and looked up by name only while both BGCam and
    // UICam are empty.
    if (!BGCam && !UICam) {
        auto camera = [](const char* name) -> Ref<Camera> {
            auto object = GameObject::find(name);
            return object ? object->getComponent<Camera>() : nullptr;
        };
        BGCam = camera(BCam);
        UICam = camera(FCam);
        UNCam = camera(UCam);
    }
    auto* own = Cam.get();
    if (!own) return;
    auto depth = [](const Ref<Camera>& camera) { return camera ? camera->depth() : 0.0f; };
    // Halfway between two cameras: with depths of 0 for BGCam, 4 for UNCam and 10 for UICam, a
    // front effect gets 7 and a back effect 2. A camera that was not found counts as 0.
    own->setDepth(IsFront ? (depth(UICam) + depth(UNCam)) / 2 : (depth(UNCam) + depth(BGCam)) / 2);
    int layer = Layers::fromName(IsFront ? FRONTLAYER : BACKLAYER);
    // An unknown layer name leaves mask and layers untouched; a negative number could not be used
    // in the shift below.
    if (layer < 0) return;
    // The camera draws this one layer only, for layer 8 a mask of 256, so the whole tree has to
    // move to it or parts would vanish from its view.
    own->setCullingMask(1u << layer);
    setLayerTree(gameObject(), layer);
}
