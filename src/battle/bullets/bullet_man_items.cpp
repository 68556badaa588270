// Drop items, number popups and critical marks launched through the bullet manager.
#include "battle/bullets/bullet_bundle_29.h"
#include "battle/bullets/bullet_bundle_30.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/hud/ui_man.h"
#include "battle/runtime/battle_links.h"
#include "content/icon_classes.h"
#include "engine/base/format.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/reflect/enum.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

// Launches drop items, number popups and critical marks as bullets of the item kinds. A drop item
// goes through LaunchBullet on a reserved launch base, then has its icon painted on its cube and
// its identity stored in its bundle. Numbers and marks bypass that path: roomyContainer finds or
// instantiates a container under the kind's collision layer, and the popup is emitted straight
// into it. The launchers return an empty reference when no item or container can be had.
constexpr int NUMBER_ROOM = 511;
// This much space must be left before a container is reused: one holding 483 particles still
// qualifies (483 + 28 = 511), one holding 484 is passed over.
constexpr int NUMBER_GLYPHS_MAX = 28;

// The number or mark container of an item kind with room, or a new one from its template.
Ref<mbBulletBase> roomyContainer(mbBulletMan& man, int itemKind, Vector3 at) {
    // The offset kind K indexes the layer and template tables, while m_ID below is compared with
    // the plain item kind.
    const int K = itemKind + mbBulletMan::GetKindHead(mbBulletMan::eBulletType::ITEM);
    if (K >= static_cast<int>(man.m_CollisionLayer.size())) return {};
    // A negative layer turns into a huge size_t here, so the one upper-bound check also rejects
    // it.
    const size_t layer = static_cast<size_t>(man.m_CollisionLayer[static_cast<size_t>(K)]);
    if (layer >= man.m_LayersObj.size() || !man.m_LayersObj[layer]) return {};
    GameObject& layerObj = *man.m_LayersObj[layer];
    for (Transform* child : layerObj.transform().children()) {
        auto base = child->gameObject().getComponent<mbBulletBase>();
        if (base && base->m_ID == itemKind && base->m_EmitNum + NUMBER_GLYPHS_MAX <= NUMBER_ROOM) return base;
    }
    const auto& original = man.m_BulletOrgs[static_cast<size_t>(K)];
    if (!original) return {};
    // The position matters only for a new container; a reused one stays where it was.
    auto made = instantiate(*original, at, Quaternion::identity(), &layerObj.transform());
    auto base = made ? made->getComponentInChildren<mbBulletBase>(true) : Ref<mbBulletBase>();
    if (!base) return {};
    // A new container is drawn at its own sorting order, and not at all with the effects off.
    if (auto drawer = made->getComponentInChildren<ParticleRenderer>(true)) {
        // An order of 0 or below leaves the template's own sorting order in place.
        if (base->m_SortingOrder > 0) drawer->setSortingOrder(base->m_SortingOrder);
        if (links::isEffectOff()) drawer->setEnabled(false);
    }
    return base;
}

// The icon of the dropped item on the item's cube: the icon's texture and its place on the atlas,
// and for rare items the rare background.
void ShowDropIcon(GameObject& item, GM::eItemCategory category, int64_t itemId, GM::eRarity rarity) {
    Ref<Sprite> sprite;
    Ref<Material> icon;
    if (category == GM::eItemCategory::Slate) {
        sprite = Common::cSlateIcon::GetSlateSprite(itemId, rarity);
        // Slates take their material by INVALID_ID, so it does not depend on the item; only the
        // sprite does.
        icon = Common::cSlateIcon::GetMaterial(Common::cIconAtlas::INVALID_ID);
    } else if (category == GM::eItemCategory::CustomSkill) {
        sprite = Common::cCustomSkillIcon::GetSprite(static_cast<int>(itemId));
        icon = Common::cCustomSkillIcon::GetMaterial(static_cast<int>(itemId));
    } else {
        sprite = Common::cItemIcon::GetSprite(category, itemId);
        icon = Common::cItemIcon::GetMaterial(category, itemId);
    }
    // Without both parts the cube keeps the look it came with.
    if (!sprite || !icon) return;
    Ref<Renderer> cube;
    for (auto& renderer : item.getComponentsInChildren<Renderer>(true)) {
        // The cube is found by its object name, inactive objects included, and the first match
        // wins.
        if (renderer->gameObject().name() == "Cube") {
            cube = renderer;
            break;
        }
    }
    if (!cube) return;
    auto face = cube->material();
    if (!face) return;
    const auto uv = sprite->uv();  // top left, bottom right, ...
    face->setTexture(icon->texture());
    // With uv[0] = (0.25, 0.75) and uv[1] = (0.5, 0.5) the offset is (0.25, 0.5) and the scale
    // (0.25, 0.25). The offset needs the lower v, hence the y of the bottom right corner.
    face->setTextureOffset("_MainTex", Vector2(uv[0].x, uv[1].y));
    face->setTextureScale("_MainTex", Vector2(uv[1].x - uv[0].x, uv[0].y - uv[1].y));
    if (static_cast<int>(rarity) >= static_cast<int>(GM::eRarity::_4)) {
        Transform* parent = cube->transform().parent();
        // CubeRare is looked up beside the cube, under the same parent, and only lends its
        // background texture.
        Transform* rare = parent ? parent->find("CubeRare") : nullptr;
        auto back = rare ? rare->gameObject().getComponent<Renderer>() : Ref<Renderer>();
        if (back && back->sharedMaterial())
            face->setTexture("_BGTex", back->sharedMaterial()->texture("_BGTex"));
    }
}

}  // namespace

Ref<GameObject> mbBulletMan::LaunchDropItem(Vector3 pos, GM::eItemCategory category, int64_t itemId,
                                            GM::eRarity rarity) {
    // The index has this size once MergeTables has run; before that, reading RESERVE_PAT would be
    // out of range.
    if (m_BaseIndex.size() != BASE_INDEX_NUM) return {};
    const int idx = m_BaseIndex[RESERVE_PAT] + DROP_ITEM_RESERVE_BASE_IDX;
    if (idx < 0 || idx >= static_cast<int>(m_BulletLaunchBase.size())) return {};
    m_BulletLaunchBase[static_cast<size_t>(idx)]->m_Kind = 3;
    auto at = GameObject::create(format("DropItem{0}_{1}", enumName(category), itemId));
    at->transform().setPosition(pos);
    // The named object only carries the launch position. Its removal is delayed, so it is still
    // alive during the LaunchBullet call below.
    destroy(at, 0.2f);
    auto item = LaunchBullet(*at, idx, 0, -1, eBulletType::ITEM, 0, 0, 0, 0, 0);
    if (!item) return {};
    ShowDropIcon(*item, category, itemId, rarity);
    if (auto* hud = mbUIMan::Instance(); hud && links::isEffectOff()) hud->SetShadowActive(item, false);
    // An item without this bundle is still returned, but carries no category, id or rarity.
    if (auto drop = item->getComponentInChildren<mbBulletBundle29>(true)) {
        drop->item_category = category;
        drop->item_id = itemId;
        drop->rarity = rarity;
    }
    return item;
}

Ref<GameObject> mbBulletMan::LaunchNumbers(Vector3 pos, int64_t number, float numScale, int col, bool isBoss,
                                           bool isDamage) {
    auto container = roomyContainer(*this, ITEM_DAMAGE_KIND, Vector3());
    // The template must hold an mbBulletBundle30; with another bundle type nothing is emitted.
    auto numbers = container ? container.as<mbBulletBundle30>() : Ref<mbBulletBundle30>();
    if (!numbers) return {};
    numbers->Emit(pos, number, numScale, col, isBoss, isDamage);
    return numbers->object();
}

Ref<GameObject> mbBulletMan::LaunchCritical(Vector3 pos) {
    auto container = roomyContainer(*this, ITEM_CRITICAL_KIND, pos);
    if (!container) return {};
    // A reused container still stands at its previous mark, so it is moved before the particle is
    // emitted.
    container->transform().setPosition(pos);
    if (auto system = container->gameObject().getComponentInChildren<ParticleSystem>(true)) system->emit(1);
    return container->object();
}

}  // namespace Braxo::Play
