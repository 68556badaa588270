/*
 * Each frame, the damage that the enemy-layer targets have taken is read as life minus health,
 * handed to the tool's manager under the target's id, and then healed.
 */
#include "devtools/pat_damage_man.h"

#include "battle/collision/info.h"
#include "battle/enemies/enemy_action_base.h"
#include "devtools/pat_manager.h"
#include "engine/scene/game_object.h"

namespace Braxo::Tool::PAT {

void mbPATDamageMan::onStart() {
    m_BulletMan = Ref<Play::mbBulletMan>(Play::mbBulletMan::Instance());
}

void mbPATDamageMan::onUpdate() {
    // The tool's scene starts its bullet manager once the battle assets are in.
    if (!m_BulletMan) m_BulletMan = Ref<Play::mbBulletMan>(Play::mbBulletMan::Instance());
    auto* bullets = m_BulletMan.get();
    const auto layer = static_cast<size_t>(Play::eCollisionLayer::ENEMY);
    if (!bullets || layer >= bullets->m_LayersObj.size() || !bullets->m_LayersObj[layer]) return;
    auto manager = GameObject::find("EditorManager");
    auto* tool = manager ? manager->getComponent<mbPATManager>().get() : nullptr;
    for (Transform* child : bullets->m_LayersObj[layer]->transform().children()) {
        auto enemy = child->gameObject().getComponent<Play::mbEnemyActionBase>();
        if (!enemy) break;
        if (enemy->m_Health >= enemy->m_Life) continue;
        // Crediting has to come before the refill, which wipes out the difference: with life 1000
        // and health 940, 60 is credited and health returns to 1000. Without a manager the targets
        // are still refilled.
        if (tool) tool->SumDamage(enemy->m_Life - enemy->m_Health, enemy->m_Id);
        enemy->m_Health = enemy->m_Life;
    }
}

}  // namespace Braxo::Tool::PAT
