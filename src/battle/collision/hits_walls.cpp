// Hits of the party's shields (they swallow enemy bullets, the reflect shield fires back), of walls
// and tombstones (they stop enemy bullets and bounce coins) and of the saws of the saw walls.
#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/hit_context.h"
#include "battle/effects/barriers.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/party/calc.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"

namespace Braxo::Play {

namespace {

using L = eCollisionLayer;

// The object a follower component follows, read through its reflected field.
Ref<GameObject> followTarget(const GameObject& object) {
    static const TypeInfo* follow = TypeInfo::find("Braxo.Play.mbFollow");
    if (!follow) follow = TypeInfo::find("Braxo.Play.mbFollow");
    if (!follow) return {};
    auto component = object.getComponent(*follow);
    const FieldInfo* field = follow->field("m_TargetObj");
    if (!component || !field || field->type->kind != FieldKind::Link) return {};
    return field->type->getLink(field->in(component.get())).as<GameObject>();
}

}  // namespace

void mbCollisionMan::HitShield(const cHitInfo& hit, GameObject& attacker, GameObject& targetLayer) {
    if (hit.m_Layer2 != L::ENEMY_BULLET && hit.m_Layer2 != L::BREAKABLE_BULLET) return;
    mbCollisionInfo* info1 = LayerInfo(hit.m_Layer1);
    if (!info1) return;
    const int part = info1->m_CollisionLeaf[static_cast<size_t>(hit.m_Leaf1)].m_PartIdx;
    auto container = attacker.getComponent<mbBulletBase>();
    if (container) {
        cBulletWork* own = bulletRecord(container.get(), part);
        if (own && own->m_Life == 0) return;
    }
    HitTarget target = findTarget(*this, hit, targetLayer);
    if (!target.object || intervalRuns(*target.object, static_cast<int>(attacker.instanceId()), part)) return;
    auto enemyBullets = target.object->getComponent<mbBulletBase>();
    if (!enemyBullets) return;
    // The barrier's look shows that it swallowed something.
    if (auto barrier = attacker.getComponentInChildren<Eff_PlayerBarrier>()) barrier->_takeInTrigger = true;
    const Vector3 where = particlePosition(*enemyBullets, target.part);
    BreakEnemyBullet(*target.object, target.part);
    if (container && container->m_ID == static_cast<int>(ShotID::REFLECT_SHIELD) && m_BulletMan &&
        m_BulletMan->m_BaseIndex.size() > 7 && m_PlayerMan) {
        const Vector3 positions[1] = {where};
        m_BulletMan->LaunchShot(positions, {}, m_BulletMan->m_BaseIndex[7] + REFLECT_SHIELD_ABSORB_ID, 0, 0,
                                m_PlayerMan->PlayIndex(), 3, 1000, 0);
    }
}

void mbCollisionMan::HitWall(const cHitInfo& hit, GameObject&, GameObject& targetLayer) {
    HitTarget target = findTarget(*this, hit, targetLayer);
    if (!target.object) return;
    if (hit.m_Layer2 == L::ENEMY_BULLET || hit.m_Layer2 == L::BREAKABLE_BULLET) {
        if (cBulletWork* w = bulletRecord(target.object->getComponent<mbBulletBase>().get(), target.part))
            w->m_Life = 0;
    } else if (hit.m_Layer2 == L::ITEM) {
        static const TypeInfo* coins = TypeInfo::find("Braxo.Play.mbBulletBundle03");
        if (!coins) coins = TypeInfo::find("Braxo.Play.mbBulletBundle03");
        if (!coins) return;
        if (auto bundle = target.object->getComponent(*coins)) {
            const MethodInfo* reflect = coins->method("Reflect");
            if (reflect) {
                const Value args[2] = {Value(target.part), Value(hit.m_Pos)};
                reflect->invoke(bundle.get(), args);
            }
        }
    }
}

void mbCollisionMan::HitSaw(const cHitInfo& hit, GameObject& attacker, GameObject& targetLayer) {
    auto root = mbInfo::GetRootObject(followTarget(attacker).get());
    auto owner = root ? root->getComponent<mbGimmickActionBase>() : Ref<mbGimmickActionBase>();
    mbCollisionInfo* info1 = LayerInfo(hit.m_Layer1);
    if (!owner || !m_PlayerMan || !info1) return;
    const int part = info1->m_CollisionLeaf[static_cast<size_t>(hit.m_Leaf1)].m_PartIdx;
    const int sawId = static_cast<int>(attacker.instanceId());
    const GM::eElement e = owner->m_Element;
    const int64_t a = owner->m_Attack;
    const float h = m_PlayerMan->gimmick()->ROTATING_SAW_DAMAGE_INTERVAL;
    HitTarget target = findTarget(*this, hit, targetLayer);
    if (!target.object) return;
    GameObject& t = *target.object;
    if (intervalRuns(t, sawId, part)) return;
    int d = 0;
    switch (hit.m_Layer2) {
        case L::ENEMY: {
            const bool shell = cCalc::GetInvincible(target.object, -1);
            auto enemy = t.getComponent<mbEnemyActionBase>();
            auto boss = enemy ? Ref<mbBossActionMain>() : t.getComponent<mbBossActionMain>();
            if (!enemy && !boss) return;
            const float rate =
                m_PlayerMan->ElementRatePlayerAttack(e, enemy ? enemy->m_Element : boss->element(), d);
            int64_t v = halfEven(static_cast<double>(a) * rate);
            v = shell ? 0 : applyShield(v, enemy ? enemy->GetShieldEffect() : boss->GetShieldEffect());
            if (v < 1) {
                noDamageSpark(hit.m_Pos, e);
                return;
            }
            if (enemy)
                enemy->Damage(v, d, hit.m_Pos, false, 0, eAttackType::SELF_DESTRUCTION);
            else
                boss->Damage(v, d, hit.m_Pos, false, 0, eAttackType::SELF_DESTRUCTION);
            hitSpark(hit.m_Pos, e, d);
            if (h > 0) recordInterval(t, h, sawId, part);
            return;
        }
        case L::BREAKABLE_BULLET:
            DamageBreakable(t, target.part, a, e, true);
            return;
        case L::MAP_GIMMICK: {
            auto gimmick = t.getComponent<mbGimmickActionBase>();
            if (!gimmick) return;
            const float rate = m_PlayerMan->ElementRatePlayerAttack(e, GM::eElement::None, d);
            const int64_t before = gimmick->m_Health;
            gimmick->Damage(halfEven(static_cast<double>(a) * rate), d, false, 0,
                            eAttackType::SELF_DESTRUCTION);
            if (gimmick->m_Health == before) return;
            hitSpark(hit.m_Pos, e, d);
            if (h > 0) recordInterval(t, h, sawId, part);
            return;
        }
        case L::MONSTER_GIMMICK: {
            auto monster = t.getComponent<mbMonsterGimmickActionBase>();
            if (!monster || monster->m_ActionTypeId != 1) return;
            const float rate = m_PlayerMan->ElementRatePlayerAttack(e, monster->m_Element, d);
            monster->Damage(halfEven(static_cast<double>(a) * rate), d, false);
            if (h > 0) recordInterval(t, h, sawId, part);
            return;
        }
        case L::TOMB_STONE: {
            auto monster = t.getComponent<mbMonsterGimmickActionBase>();
            if (!monster) return;
            const float rate = m_PlayerMan->ElementRatePlayerAttack(e, GM::eElement::None, d);
            monster->Damage(halfEven(static_cast<double>(a) * rate), d, false);
            hitSpark(hit.m_Pos, e, d);
            if (h > 0) recordInterval(t, h, sawId, part);
            return;
        }
        default:
            return;
    }
}

}  // namespace Braxo::Play
