// The attack preview's three targets: unit cubes in the enemy layer, each a small enemy that stands
// still, with a sphere the shots hit and the element colour of the unit in the same party slot.
#include "battle/collision/collider_event.h"
#include "battle/collision/info.h"
#include "battle/effects/color_joint.h"
#include "battle/enemies/enemy_action001.h"
#include "battle/party/player_man.h"
#include "devtools/pat_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace Braxo::Tool::PAT {

namespace {

constexpr float kTargetSpacing = 6.5f;
constexpr float kTargetHeight = 2;
constexpr float kTargetDepth = 5;
constexpr float kTargetScale = 4;
// Used for both the life and the health of a target, so each one starts at full health.
constexpr int64_t kTargetLife = 10000;
// Height and every rotation locked.
constexpr int kTargetConstraints = Body::FreezePositionY | Body::FreezeRotation;

}  // namespace

// Removes the old targets first, so calling it again leaves one set and not two. Target i takes
// its element and colour from party slot i as they are at this moment; a later change of the party
// does not recolour it.
void mbPATManager::InitEnemyObj() {
    DeleteEnemyObj();
    const auto layer = static_cast<size_t>(Play::eCollisionLayer::ENEMY);
    // The targets hang under the enemy layer's object when there is one, and are created without a
    // parent otherwise.
    Transform* parent = m_Bman && layer < m_Bman->m_LayersObj.size() && m_Bman->m_LayersObj[layer]
                            ? &m_Bman->m_LayersObj[layer]->transform()
                            : nullptr;
    for (int i = 0; i < ENEMY_OBJECT_NUM; ++i) {
        const GM::eElement element = m_Pman ? m_Pman->GetElement(i) : GM::eElement::None;
        auto target = createPrimitive(PrimitiveKind::Cube, "PATTarget" + std::to_string(i + 1), parent);
        // Centres the row on x = 0: the three targets stand at -6.5, 0 and 6.5.
        target->transform().setPosition(
            {kTargetSpacing * static_cast<float>(i) - kTargetSpacing, kTargetHeight, kTargetDepth});
        target->transform().setLocalScale(Vector3::one() * kTargetScale);
        auto tint = target->addComponent<Play::Eff_ColorJoint>();
        tint->_matColor = SlotColor(i);
        tint->_renderer = target->getComponent<Renderer>();
        auto info = target->addComponent<Play::mbInfo>();
        info->m_CollisionLayer = Play::eCollisionLayer::ENEMY;
        info->m_Comment = "PAT敵オブジェクト" + std::to_string(i + 1);
        // The cube's box is switched off so that shots meet only the sphere on the child object
        // made below.
        target->addComponent<BoxCollider>()->setEnabled(false);
        target->addComponent<Body>()->setConstraints(kTargetConstraints);
        target->addComponent<Play::mbColliderEvent>();
        auto shots = GameObject::create("ShotCollider", &target->transform());
        shots->addComponent<SphereCollider>();
        auto enemy = target->addComponent<Play::mbEnemyAction001>();
        enemy->m_Speed = 0;
        enemy->m_Id = i;
        enemy->m_Element = element;
        enemy->m_Life = kTargetLife;
        enemy->m_Health = kTargetLife;
        m_EnemyObj[static_cast<size_t>(i)] = target;
    }
}

// Empties each slot as well as destroying its object, so a second call finds nothing to do and the
// label in DrawPlay doesn't read an old target.
void mbPATManager::DeleteEnemyObj() {
    for (auto& target : m_EnemyObj) {
        if (target) destroy(target);
        target = {};
    }
}

void mbPATManager::SetPossibleEnemyObj(bool possible) {
    for (auto& target : m_EnemyObj) {
        if (!target) continue;
        target->setActive(possible);
        // The spheres sit on child objects, so they are switched explicitly along with the target.
        // The search is told to include inactive objects, as the target has just been made
        // inactive when hiding.
        for (auto& sphere : target->getComponentsInChildren<SphereCollider>(true))
            sphere->setEnabled(possible);
    }
}

}  // namespace Braxo::Tool::PAT
