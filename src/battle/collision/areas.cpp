// The area checks run after the pair tests: the three danger levels around the unit, security
// objects that cancel enemy bullets, the barrage-guard count and the choice area.
#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/hit_context.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/skills/skill_info.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {
using L = eCollisionLayer;
}

// Answers with the first hostile layer that touches the player area as it stands now, so
// CheckDanger can call it again after changing the radius. The call that has to fetch the bullet
// manager returns false, and testing starts with the next one.
bool mbCollisionMan::CheckForPlayerArea() {
    if (!m_PlayerMan) return false;
    if (!m_BulletMan) {
        m_BulletMan = Ref<mbBulletMan>(mbBulletMan::Instance());
        return false;
    }
    static const L hostile[] = {
        L::ENEMY,        L::ENEMY_BULLET, L::BREAKABLE_BULLET, L::ENEMY_LASER, L::DAMAGE_OBSTACLE,
        L::DAMAGE_FLOOR, L::PAIN_TRAIL,   L::ENERGY_EXPLOSION, L::OGRE,        L::ROTATING_SAW};
    for (L layer : hostile) {
        if (m_LayersCount[static_cast<int>(layer)] < 1) continue;
        if (CheckCollisionSimple(LayerObject(L::PLAYER_AREA), LayerObject(layer))) return true;
    }
    return false;
}

// Finds the level by shrinking one sphere: the area is tested as it stands, then at DISTANCE1,
// then at DISTANCE2. With distances 12, 6 and 2.5 and a bullet touching at 4, m_Danger and
// m_Danger1 become true and m_Danger2 stays false.
void mbCollisionMan::CheckDanger() {
    m_Danger = CheckForPlayerArea();
    GameObject* area = LayerObject(L::PLAYER_AREA);
    mbCollisionInfo* info = LayerInfo(L::PLAYER_AREA);
    if (m_Danger && area && info && area->transform().childCount() > 0 && m_PlayerMan) {
        const auto& etc = *m_PlayerMan->etc();
        auto sphere = area->transform().child(0).gameObject().getComponentInChildren<SphereCollider>(true);
        // The trial radii rebuild this layer's collision data, so the counters and bounds are kept
        // here and put back afterwards; later readers then see the full-size area.
        const int childCount = info->m_ChildCount, leafNum = info->m_LeafNum, nodeIndex = info->m_NodeIndex,
                  nodeNum = info->m_NodeNum, treeLeafNum = info->m_TreeLeafNum;
        const bool treePending = info->m_TreePending;
        const Rect bounds = info->m_AABB;
        // Copied into tables kept from frame to frame, which keep their room and their leaves'
        // circle lists; they are swapped back below.
        m_SavedArea.leaves = info->m_CollisionLeaf;
        m_SavedArea.index = info->m_LeafIndex;
        m_SavedArea.nodes = info->m_Nodes;
        // The order matters: the new radius must be set before the collision data is refreshed,
        // and the layer count is taken from the refreshed leaf number before the layers are
        // tested.
        auto test = [&](float radius) {
            if (sphere) sphere->setRadius(radius);
            info->CheckCollisionInfo(false);
            m_LayersCount[static_cast<int>(L::PLAYER_AREA)] = info->m_LeafNum;
            return CheckForPlayerArea();
        };
        if (etc.KASLI_BERSERK_DISTANCE1 > 0) {
            m_Danger1 = test(etc.KASLI_BERSERK_DISTANCE1);
            // The innermost radius is tried only after a contact at DISTANCE1. Each contact at
            // DISTANCE2 restarts the hold time in full.
            if (m_Danger1 && etc.KASLI_BERSERK_DISTANCE2 > 0) {
                m_Danger2 = test(etc.KASLI_BERSERK_DISTANCE2);
                if (m_Danger2) m_Danger2Wait = etc.KASLI_BERSERK_TIME;
            } else {
                m_Danger2 = false;
            }
        } else {
            m_Danger1 = m_Danger2 = false;
        }
        // Goes back to the configured outer distance, the same value mbColliderMark::onStart gives
        // its sphere when the table is present.
        if (sphere) sphere->setRadius(etc.KASLI_BERSERK_DISTANCE0);
        info->m_ChildCount = childCount;
        info->m_LeafNum = leafNum;
        info->m_NodeIndex = nodeIndex;
        info->m_NodeNum = nodeNum;
        info->m_AABB = bounds;
        info->m_TreeLeafNum = treeLeafNum;
        info->m_TreePending = treePending;
        // Swapping returns the saved tables without another copy, and leaves the trial tables in
        // m_SavedArea as storage for the next frame to overwrite.
        std::swap(info->m_CollisionLeaf, m_SavedArea.leaves);
        std::swap(info->m_LeafIndex, m_SavedArea.index);
        std::swap(info->m_Nodes, m_SavedArea.nodes);
        m_LayersCount[static_cast<int>(L::PLAYER_AREA)] = leafNum;
    } else if (!m_Danger) {
        m_Danger1 = m_Danger2 = false;
    }
    // Keeps level 2 on for a while after contact ends. With a hold of 0.05 s and frames of 0.02 s,
    // the remainder goes 0.03, 0.01, then below zero, so the flag lasts two more frames and drops
    // on the third.
    if (!m_Danger2 && m_Danger2Wait > 0) {
        m_Danger2Wait -= gameTime().deltaTime();
        if (m_Danger2Wait > 0)
            m_Danger2 = true;
        else
            m_Danger2Wait = 0;
    }
}

void mbCollisionMan::CheckSecurity() {
    m_HitArray.clear();
    if (m_LayersCount[static_cast<int>(L::DESTROY_ENEMY_BULLET)] > 0) {
        if (m_LayersCount[static_cast<int>(L::BREAKABLE_BULLET)] >= 1)
            CheckCollisionSub2(LayerObject(L::DESTROY_ENEMY_BULLET), LayerObject(L::BREAKABLE_BULLET));
        if (m_LayersCount[static_cast<int>(L::ENEMY_BULLET)] >= 1)
            CheckCollisionSub2(LayerObject(L::DESTROY_ENEMY_BULLET), LayerObject(L::ENEMY_BULLET));
    }
    if (m_HitArray.empty()) {
        m_HitInfo.clear();
        return;
    }
    // The loop walks a copy, so m_HitArray may be refilled without disturbing it.
    m_HitInfo = m_HitArray;
    for (const cHitInfo& hit : m_HitInfo) {
        if (hit.m_Layer1 != L::DESTROY_ENEMY_BULLET) continue;
        if (hit.m_Layer2 != L::ENEMY_BULLET && hit.m_Layer2 != L::BREAKABLE_BULLET) continue;
        GameObject* layer1 = LayerObject(hit.m_Layer1);
        GameObject* layer2 = LayerObject(hit.m_Layer2);
        mbCollisionInfo* info1 = LayerInfo(hit.m_Layer1);
        if (!layer1 || !layer2 || !info1) continue;
        // A hit names a leaf, not an object; the leaf's m_ObjIdx leads to the transform below the
        // layer object.
        auto security =
            FindTransform(layer1, info1->m_CollisionLeaf[static_cast<size_t>(hit.m_Leaf1)].m_ObjIdx);
        HitTarget target = findTarget(*this, hit, *layer2);
        if (!security || !target.object) continue;
        auto skill = security->getComponentInChildren<mbSkillInfo>(true);
        // Without a skill the bullet is left unbroken, since its cost could not be charged.
        if (!skill) continue;
        BreakEnemyBullet(*target.object, target.part);
        // Charged per handled hit: two bullets broken in one pass cost the skill two calls.
        skill->AddDamage();
    }
}

// Adds up contacts over three enemy layers; 3 bullets, 2 breakable ones and 1 laser give 6. With
// the passive's rate at 0 it returns before the write and leaves BarrageGuardCount alone.
void mbCollisionMan::CheckBarrageGuard() {
    if (!m_PlayerMan || m_PlayerMan->GetPassiveSkillRate(GM::ePassiveSkill::BarrageGuard, -1) == 0) return;
    int total = 0;
    GameObject* guard = LayerObject(L::BARRAGE_GUARD);
    if (m_LayersCount[static_cast<int>(L::ENEMY_BULLET)] >= 1)
        total = CountCollisionSimple(guard, LayerObject(L::ENEMY_BULLET));
    if (m_LayersCount[static_cast<int>(L::BREAKABLE_BULLET)] > 0)
        total += CountCollisionSimple(guard, LayerObject(L::BREAKABLE_BULLET));
    if (m_LayersCount[static_cast<int>(L::ENEMY_LASER)] > 0)
        total += CountCollisionSimple(guard, LayerObject(L::ENEMY_LASER));
    m_PlayerMan->BarrageGuardCount = total;
}

void mbCollisionMan::CheckKasliChoice() {
    if (!m_PlayerMan) return;
    // The sum is compared with 0, so either passive alone is enough to run the test.
    if (m_PlayerMan->GetPassiveSkillRate(GM::ePassiveSkill::KasliChoice, -1) +
            m_PlayerMan->GetPassiveSkillRate(GM::ePassiveSkill::HighRiskHighReturn, -1) ==
        0)
        return;
    bool contact = false;
    for (L layer : {L::ENEMY, L::ENEMY_BULLET, L::BREAKABLE_BULLET, L::ENEMY_LASER, L::OGRE}) {
        // One contact settles the answer, so the remaining layers are skipped. If none touches,
        // false is written and clears the previous result.
        if (contact) break;
        if (m_LayersCount[static_cast<int>(layer)] < 1) continue;
        contact = CheckCollisionSimple(LayerObject(L::KASLI_CHOICE), LayerObject(layer));
    }
    m_PlayerMan->KasliChoiceHit = contact;
}

}  // namespace Braxo::Play
