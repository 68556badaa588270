/*
 * Deals the repeated area damage of a blast from its own position. onStart starts InitAction,
 * which stores the roster index of the unit on the field, and onUpdate does nothing until that has
 * run. From then on each update turns the age into a radius and hands it to ExecuteRangeDamage,
 * which hits live targets first and breakable bullets second. The pacing of the hits is not kept
 * here: it lives in the invincibility time set on each victim's mbInfo.
 */
#include "battle/bullets/bullet_bundle_09.h"

#include <cmath>

#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/party/calc.h"
#include "battle/party/player_man.h"
#include "engine/base/numbers.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using eAttackType = mbPlayerActionBase::eAttackType;

void mbBulletBundle09::describe(Type<mbBulletBundle09>& type) {
    type.field("m_LifeTime", &mbBulletBundle09::m_LifeTime);
    type.field("m_CollisionLifeTime", &mbBulletBundle09::m_CollisionLifeTime);
    type.field("m_CollisionSize", &mbBulletBundle09::m_CollisionSize);
    type.field("m_BombRadius", &mbBulletBundle09::m_BombRadius);
    type.field("m_DamageInterval", &mbBulletBundle09::m_DamageInterval);
}

void mbBulletBundle09::onStart() {
    startRoutine(InitAction());
    StartBase();
}

Routine mbBulletBundle09::InitAction() {
    // Taken once, so damage is still credited to this unit after another one takes the field. With
    // no player manager the index stays 0.
    if (auto player = mbPlayerMan::Instance()) m_PlayIndex = player->PlayIndex();
    m_Initilized = true;
    co_await nextFrame();
}

void mbBulletBundle09::onUpdate() {
    if (!m_Initilized) return;
    UpdateBase();
    if (m_Age >= m_LifeTime) destroy(object());
    // Damage ends before the object does: with the defaults, at 1.5 s of a 2 s life. The zero test
    // also protects the division below.
    if (m_Age >= m_CollisionLifeTime || m_CollisionLifeTime <= 0) return;
    // With the defaults, age 0.75 is half of 1.5, where the curve gives 1 and the radius is the
    // full 0.8. Shares under 0.01 count as nothing, so a blast at age 0 hits nobody.
    float s = clamp01(m_CollisionSize.evaluate(m_Age / m_CollisionLifeTime));
    if (s < 0.01f) s = 0;
    _CollisionRadius = m_BombRadius * s;
    if (_CollisionRadius > 0) ExecuteRangeDamage(transform().position(), _CollisionRadius);
}

namespace {

// How far a target part reaches beyond its centre.
float reachOf(const GameObject& part) {
    if (auto sphere = part.getComponent<SphereCollider>()) return sphere->radius();
    if (auto capsule = part.getComponent<CapsuleCollider>()) return capsule->radius();
    if (auto box = part.getComponent<BoxCollider>()) return box->size().x * 0.5f;
    return 1;
}

}  // namespace

void mbBulletBundle09::ExecuteRangeDamage(Vector3 p, float r) {
    auto* man = mbBulletMan::Instance();
    auto player = mbPlayerMan::Instance();
    if (!man || !player) return;
    float pow = 0;
    const int64_t A = player->GetAttack2(m_PlayIndex, static_cast<eAttackType>(m_AttackType), pow);
    const GM::eElement E = player->GetElement(player->PlayIndex());
    const Vector3 F = cCalc::GetFloorPos(man->m_c1, p);
    for (const auto& part : cCalc::GetAliveTarget(127, 0)) {
        if (!part) continue;
        const Vector3 G = cCalc::GetFloorPos(man->m_c1, part->transform().position());
        // Reach is added to the radius so that touching the edge is enough: a box 2 wide reaches
        // 1, so a blast of 0.8 hits it up to 1.8 from its centre.
        if ((F - G).magnitude() > reachOf(*part) + r) continue;
        auto root = mbInfo::GetRootObject(part);
        auto info = root ? root->getComponent<mbInfo>() : Ref<mbInfo>();
        // Invincibility is read from the root, which several parts may share, so one hit covers
        // them all until the interval ends.
        if (!info || info->Invincible()) continue;
        cCalc::ExecDamage(root, part->transform().position(), true, eAttackType::SKILL1, 1, m_PlayIndex);
        if (info) info->SetInvincible(m_DamageInterval, eCauseInvincible::DAMAGE_INTERVAL);
    }
    const size_t layer = static_cast<size_t>(eCollisionLayer::BREAKABLE_BULLET);
    if (layer >= man->m_LayersObj.size() || !man->m_LayersObj[layer]) return;
    for (Transform* child : man->m_LayersObj[layer]->transform().children()) {
        auto container = child->gameObject().getComponentInChildren<mbBulletBase>();
        auto info = child->gameObject().getComponent<mbInfo>();
        if (!container || !info || info->Invincible()) continue;
        // m_EmitNum may exceed the records held, so the smaller count bounds the loop.
        const int n = std::min(container->m_EmitNum, static_cast<int>(container->m_BulletWork.size()));
        for (int i = 0; i < n && i < static_cast<int>(container->m_Particles.size()); ++i) {
            if ((container->m_Particles[static_cast<size_t>(i)].position - p).magnitude() > r) continue;
            auto& w = container->m_BulletWork[static_cast<size_t>(i)];
            int updown = 0;
            const float rate =
                player->ElementRatePlayerAttack(E, static_cast<GM::eElement>(w.m_Element), updown);
            // Life stops at 0: an attack of 100 at rate 1.5 takes a bullet with 120 left to 0, not
            // to -30.
            w.m_Life = std::max<int64_t>(0, w.m_Life - static_cast<int64_t>(static_cast<float>(A) * rate));
        }
        info->SetInvincible(m_DamageInterval, eCauseInvincible::DAMAGE_INTERVAL);
    }
}

}  // namespace Braxo::Play
