// Drop items, number popups and critical marks launched through the bullet manager.
#include "battle/bullets/bullet_bundle_29.h"
#include "battle/bullets/bullet_bundle_30.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "engine/base/format.h"
#include "engine/particles/particle_system.h"
#include "engine/reflect/enum.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

constexpr int NUMBER_ROOM = 511;
constexpr int NUMBER_GLYPHS_MAX = 28;

// The number or mark container of an item kind with room, or a new one from its template.
Ref<mbBulletBase> roomyContainer(mbBulletMan& man, int itemKind, Vector3 at) {
    const int K = itemKind + mbBulletMan::GetKindHead(mbBulletMan::eBulletType::ITEM);
    if (K >= static_cast<int>(man.m_CollisionLayer.size())) return {};
    const size_t layer = static_cast<size_t>(man.m_CollisionLayer[static_cast<size_t>(K)]);
    if (layer >= man.m_LayersObj.size() || !man.m_LayersObj[layer]) return {};
    GameObject& layerObj = *man.m_LayersObj[layer];
    for (Transform* child : layerObj.transform().children()) {
        auto base = child->gameObject().getComponent<mbBulletBase>();
        if (base && base->m_ID == itemKind && base->m_EmitNum + NUMBER_GLYPHS_MAX <= NUMBER_ROOM) return base;
    }
    const auto& original = man.m_BulletOrgs[static_cast<size_t>(K)];
    if (!original) return {};
    auto made = instantiate(*original, at, Quaternion::identity(), &layerObj.transform());
    return made ? made->getComponentInChildren<mbBulletBase>(true) : Ref<mbBulletBase>();
}

}  // namespace

Ref<GameObject> mbBulletMan::LaunchDropItem(Vector3 pos, GM::eItemCategory category, int64_t itemId,
                                            GM::eRarity rarity) {
    if (m_BaseIndex.size() != BASE_INDEX_NUM) return {};
    const int idx = m_BaseIndex[RESERVE_PAT] + DROP_ITEM_RESERVE_BASE_IDX;
    if (idx < 0 || idx >= static_cast<int>(m_BulletLaunchBase.size())) return {};
    m_BulletLaunchBase[static_cast<size_t>(idx)]->m_Kind = 3;
    auto at = GameObject::create(format("DropItem{0}_{1}", enumName(category), itemId));
    at->transform().setPosition(pos);
    destroy(at, 0.2f);
    auto item = LaunchBullet(*at, idx, 0, -1, eBulletType::ITEM, 0, 0, 0, 0, 0);
    if (!item) return {};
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
    auto numbers = container ? container.as<mbBulletBundle30>() : Ref<mbBulletBundle30>();
    if (!numbers) return {};
    numbers->Emit(pos, number, numScale, col, isBoss, isDamage);
    return numbers->object();
}

Ref<GameObject> mbBulletMan::LaunchCritical(Vector3 pos) {
    auto container = roomyContainer(*this, ITEM_CRITICAL_KIND, pos);
    if (!container) return {};
    container->transform().setPosition(pos);
    if (auto system = container->gameObject().getComponentInChildren<ParticleSystem>(true)) system->emit(1);
    return container->object();
}

}  // namespace Braxo::Play
