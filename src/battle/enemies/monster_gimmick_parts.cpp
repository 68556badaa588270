/*
 * Finds gimmick templates, makes named copies of them and looks up the host's components for the
 * gimmick kinds. A missing manager, slot, container or host is answered with null, an empty Ref or
 * an empty string, so callers can chain these calls and test just the final result.
 */
#include "battle/enemies/monster_gimmick_parts.h"

#include "battle/bullets/bullet_man.h"
#include "battle/bullets/gen_shadow.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/gimmick_info.h"

namespace Braxo::Play {

GameObject* monsterGimmickTemplate(int slot) {
    auto* entry = mbEntryMan::Instance();
    if (!entry) return nullptr;
    const auto& orgs = entry->MonsterGimmickOrgs();
    // The sign is tested first because a negative slot, such as a kind of 0 less 1, would become a
    // huge index once cast.
    return slot >= 0 && slot < static_cast<int>(orgs.size()) ? orgs[static_cast<size_t>(slot)].get()
                                                             : nullptr;
}

Ref<GameObject> copyMonsterGimmick(int slot, Vector3 pos, Transform* parent, const std::string& name) {
    GameObject* original = monsterGimmickTemplate(slot);
    if (!original) return {};
    auto copy = instantiate(*original, pos, Quaternion::identity(), parent);
    if (copy) copy->setName(name);
    return copy;
}

Transform* layerContainer(eCollisionLayer layer) {
    auto* bullets = mbBulletMan::Instance();
    const int index = static_cast<int>(layer);
    // Callers hand the result straight on as a parent, so null here means that a copy is made
    // without a container.
    if (!bullets || index < 0 || index >= static_cast<int>(bullets->m_LayersObj.size())) return nullptr;
    GameObject* container = bullets->m_LayersObj[static_cast<size_t>(index)].get();
    return container ? &container->transform() : nullptr;
}

Ref<mbEnemyActionBase> hostEnemy(const GameObject* host) {
    return host ? host->getComponentInChildren<mbEnemyActionBase>(true) : Ref<mbEnemyActionBase>();
}

Ref<mbBossActionMain> hostBoss(const GameObject* host) {
    return host ? host->getComponentInChildren<mbBossActionMain>(true) : Ref<mbBossActionMain>();
}

Ref<mbGimmickInfo> hostSizeRecord(const GameObject* host) {
    return host ? host->getComponentInChildren<mbGimmickInfo>(true) : Ref<mbGimmickInfo>();
}

Ref<mbGenShadow> hostShadow(const GameObject* host) {
    return host ? host->getComponentInChildren<mbGenShadow>(true) : Ref<mbGenShadow>();
}

std::string nameOf(const GameObject* object) {
    return object ? object->name() : std::string();
}

}  // namespace Braxo::Play
