// Services that clear or convert whole layers: cancelling enemy bullets, killing enemies and map
// gimmicks, removing a layer's objects at once, and turning enemy bullets and lasers into coins.
#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/hit_context.h"
#include "battle/collision/leaf_shapes.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/gimmicks/gimmick_action_008.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {
using L = eCollisionLayer;
}

// Ends every live bullet of one layer in place: the records stay in m_BulletWork with their life
// at zero and the bullet objects stay in the scene. Use DestroyBulletFast when the objects
// themselves have to go.
void mbCollisionMan::DestroyEnemyBullet(int layer) {
    GameObject* container = LayerObject(static_cast<L>(layer));
    if (!container) return;
    for (Transform* child : container->transform().children()) {
        auto bullets = child->gameObject().getComponent<mbBulletBase>();
        if (!bullets) continue;
        // Bounded by both the emitted count and the number of records, so m_EmitNum may exceed the
        // size of m_BulletWork.
        const int n = std::min(bullets->m_EmitNum, static_cast<int>(bullets->m_BulletWork.size()));
        for (int i = 0; i < n; ++i) {
            cBulletWork& w = bullets->m_BulletWork[static_cast<size_t>(i)];
            // Bullets already at zero are skipped, so calling this twice plays no second break
            // effect for them.
            if (w.m_Life <= 0) continue;
            w.m_Life = 0;
            BreakEffect(particlePosition(*bullets, i), bullets->m_ID);
        }
    }
}

void mbCollisionMan::DestroyAllEnemyBullet() {
    DestroyEnemyBullet(static_cast<int>(L::ENEMY_BULLET));
    DestroyEnemyBullet(static_cast<int>(L::BREAKABLE_BULLET));
}

// Only ENEMY and MAP_GIMMICK react. For another layer the walk changes nothing, and children
// without the matching action component are passed over. Kill is called on the component, so how
// the object ends is left to it.
void mbCollisionMan::KillLayersObject(eCollisionLayer layer) {
    GameObject* container = LayerObject(layer);
    if (!container) return;
    for (Transform* child : container->transform().children()) {
        if (layer == L::ENEMY) {
            if (auto enemy = child->gameObject().getComponent<mbEnemyActionBase>()) enemy->Kill();
        } else if (layer == L::MAP_GIMMICK) {
            if (auto gimmick = child->gameObject().getComponent<mbGimmickActionBase>()) gimmick->Kill();
        }
    }
}

void mbCollisionMan::DestroyBulletFast(eCollisionLayer layer) {
    GameObject* container = LayerObject(layer);
    if (!container) return;
    // Emptied together with the objects, so loops bounded by m_LeafNum, such as the one in
    // ChangeEnemyBulletToCoin, don't reach leaves that point at children being destroyed.
    if (auto info = container->getComponent<mbCollisionInfo>()) info->m_LeafNum = 0;
    for (Transform* child : container->transform().children()) destroy(Ref<GameObject>(&child->gameObject()));
}

void mbCollisionMan::DestroyAllPlayerBullet() {
    DestroyBulletFast(L::PLAYER_BULLET);
    DestroyBulletFast(L::PLAYER_SPECIAL);
    DestroyBulletFast(L::SHOCK_CHAIN);
    DestroyBulletFast(L::DESTROY_ENEMY_BULLET);
}

void mbCollisionMan::DestroyMapGimmick(int act) {
    GameObject* container = LayerObject(L::MAP_GIMMICK);
    if (!container) return;
    if (auto info = container->getComponent<mbCollisionInfo>()) info->m_LeafNum = 0;
    for (Transform* child : container->transform().children()) {
        auto gimmick = child->gameObject().getComponent<mbGimmickActionBase>();
        if (gimmick && gimmick->m_ActionTypeId == act) destroy(Ref<GameObject>(&child->gameObject()));
    }
}

// Works layer by layer: it ends the bullets or lasers, gathers their floor or particle positions
// in m_CoinPoints, then launches coins from those points. The list is cleared for each layer, so
// the coin scaling and its rounding apply per layer and not to the total.
void mbCollisionMan::ChangeEnemyBulletToCoin(GM::ePassiveSkill skill) {
    if (!m_BulletMan || !m_PlayerMan) return;
    const auto& etc = *m_PlayerMan->etc();
    auto camera = battleCamera();
    for (L layer : {L::ENEMY_BULLET, L::BREAKABLE_BULLET, L::ENEMY_LASER}) {
        GameObject* container = LayerObject(layer);
        if (!container) continue;
        m_CoinPoints.clear();
        auto onScreen = [](Vector3 p) { return cCalc::IsInCamera({p.x, p.z}, 1); };
        if (layer == L::ENEMY_LASER) {
            for (Transform* child : container->transform().children()) {
                GameObject& object = child->gameObject();
                if (auto laser = object.getComponentInChildren<mbGimmickAction008>(true)) {
                    // A laser that is already off yields no coins. Switching it off below also
                    // keeps a second call from converting it again.
                    if (!laser->m_LaserOn) continue;
                    laser->m_LaserOn = false;
                } else if (const TypeInfo* laserBundle = TypeInfo::find("Braxo.Play.mbBulletBundle12");
                           laserBundle && object.getComponentInChildren(*laserBundle, true)) {
                    // The colliders of this object are still read below, so destroy has to leave
                    // it usable until this pass is over.
                    destroy(Ref<GameObject>(&object));
                } else {
                    continue;
                }
                for (const auto& collider : object.getComponentsInChildren<Collider>(false)) {
                    if (!collider->enabled()) continue;
                    if (auto* capsule = dynamic_cast<CapsuleCollider*>(collider.get())) {
                        Vector3 a, b;
                        capsuleEnds(*capsule, a, b);
                        // Both ends are projected before the distance is taken, so the coins are
                        // evenly spaced on the floor and not along the raised capsule.
                        a = projectToFloor(camera.get(), a);
                        b = projectToFloor(camera.get(), b);
                        const Vector3 dir = b - a;
                        const float step = etc.COIN_STEP > 0 ? etc.COIN_STEP : 1;
                        // A length of 5 with a step of 2 gives n = 2 and points at 0, 2 and 4 from
                        // a. The end b gets a coin only when the length is a multiple of the step.
                        // A zero length gives n = 0 and a single point at a.
                        const int n = static_cast<int>(dir.magnitude() / step);
                        const Vector3 unit = dir.magnitude() > 0 ? dir * (1 / dir.magnitude()) : Vector3();
                        for (int k = 0; k <= n; ++k) {
                            const Vector3 p = a + unit * (step * static_cast<float>(k));
                            if (onScreen(p)) m_CoinPoints.push_back(p);
                        }
                    } else if (auto* sphere = dynamic_cast<SphereCollider*>(collider.get())) {
                        const Vector3 p = projectToFloor(camera.get(), sphere->worldCenter());
                        if (onScreen(p)) m_CoinPoints.push_back(p);
                    }
                }
            }
        } else {
            mbCollisionInfo* info = container->getComponent<mbCollisionInfo>().get();
            if (!info) continue;
            Ref<GameObject> current;
            int currentId = 0;
            for (int i = 0; i < info->m_LeafNum; ++i) {
                const cCollisionLeaf& leaf = info->m_CollisionLeaf[static_cast<size_t>(i)];
                // Neighbouring leaves of the same object share one look-up. The test of current
                // forces the look-up for the first leaf, whatever its index, and repeats it after
                // a failed one.
                if (!current || leaf.m_ObjIdx != currentId) {
                    current = FindTransform(container, leaf.m_ObjIdx);
                    currentId = leaf.m_ObjIdx;
                }
                auto bullets = current ? current->getComponent<mbBulletBase>() : Ref<mbBulletBase>();
                // bullets may be null here. The code below dereferences it once w is set, so
                // bulletRecord has to return null for a null bullet object.
                cBulletWork* w = bulletRecord(bullets.get(), leaf.m_PartIdx);
                if (!w || w->m_Life == 0) continue;
                const Vector3 p = particlePosition(*bullets, leaf.m_PartIdx);
                // Tested before the life is cleared: a bullet outside the camera area keeps flying
                // and gives no coin.
                if (!onScreen(p)) continue;
                // Besides ending the bullet, this makes a later leaf with the same record fail the
                // life test, so one bullet yields one coin point.
                w->m_Life = 0;
                m_CoinPoints.push_back(p);
                BreakEffect(p, bullets->m_ID);
            }
        }
        // Past this test the list has at least one entry, which the random pick further down
        // depends on.
        if (m_CoinPoints.empty()) continue;
        // Without a skill the value is 1, otherwise the skill's rate with its fraction cut off. It
        // is set before the launches so that it applies to this layer's coins.
        const int life = skill == GM::ePassiveSkill::None
                             ? 1
                             : static_cast<int>(m_PlayerMan->GetPassiveSkillRate(skill, -1));
        m_BulletMan->SetCoinSpeed(1, life);
        auto coin = [&](Vector3 p) {
            float aim = 0;
            m_BulletMan->LaunchBullet(aim, false, p, 21, 0, -1, mbBulletMan::eBulletType::ITEM, 0, 0, 0, 0,
                                      0);
        };
        if (m_PlayerMan->BlessingBell && etc.COIN_NUM_SCALE > 1) {
            const int whole = static_cast<int>(etc.COIN_NUM_SCALE);
            for (int r = 0; r < whole; ++r)
                for (const Vector3& p : m_CoinPoints) coin(p);
            // With a scale of 2.5 and 3 points, the whole part gives 2 x 3 = 6 coins and the rest
            // gives ceil(3 x 0.5) = 2 more, 8 in all. The extra ones pick their points at random,
            // and a point can be picked more than once.
            const int extra = static_cast<int>(std::ceil(static_cast<float>(m_CoinPoints.size()) *
                                                         (etc.COIN_NUM_SCALE - static_cast<float>(whole))));
            for (int i = 0; i < extra; ++i)
                coin(m_CoinPoints[static_cast<size_t>(
                    Engine::current().random().range(0, static_cast<int>(m_CoinPoints.size())))]);
        } else {
            for (const Vector3& p : m_CoinPoints) coin(p);
        }
    }
}

}  // namespace Braxo::Play
