// Hits of party bullets and lasers: damage through the party's service, pierce or use-up, the hit
// intervals that keep one bullet from hitting one target again too soon, sparks and follow-ups.
#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/hit_context.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/skills/skill_info.h"
#include "engine/physics/collider.h"

namespace Braxo::Play {

namespace {

using L = eCollisionLayer;
using S = mbCollisionMan::ShotID;

bool isOneOf(int id, std::initializer_list<S> ids) {
    for (S s : ids)
        if (static_cast<int>(s) == id) return true;
    return false;
}

// These shots go through map gimmicks and damage obstacles unless the target's info sets
// m_NonPenetrableWall. That flag does not hold back a bullet whose id is set in m_PenetrateTable.
bool passThroughShot(int id) {
    return isOneOf(id, {S::SHURIKEN, S::KNIGHT_PIERCE1, S::HUNTER_SEARCH_PIERCE1, S::KNIGHT_TRIPLE_THRUST,
                        S::HUNTER_PIERCE1_ADD});
}

// Asked at the end of BulletOnDamageObstacle to spare a shot from being used up. The list holds
// all five ids of passThroughShot, so a non-penetrable obstacle denies those shots the keepGoing
// step but still does not use them up.
bool obstacleProofShot(int id) {
    return isOneOf(
        id, {S::BOUND, S::REFLECT_BULLET, S::FORMATION_DRONE_LASER, S::SHURIKEN, S::MAGIC_SWORD, S::TORNADE,
             S::STICKY_BOLT, S::BRANCH_BOLT, S::DANCE_OF_FLAME, S::STICKY_BOLT_CENTER, S::BRANCH_BOLT_CENTER,
             S::KNIGHT_PIERCE1, S::HUNTER_SEARCH_PIERCE1, S::WIZARD_BRANCH_BOLT1, S::BRANCH_BOLT1_CENTER,
             S::KNIGHT_TRIPLE_THRUST, S::HUNTER_PIERCE1_ADD, S::HEALER_HOLY_LIGHT_1, S::REFLECT_STORM});
}

// An id that is negative or past the end of the table reads as false, so a short or empty table
// simply grants nothing.
bool tableBit(const std::vector<bool>& table, int id) {
    return id >= 0 && id < static_cast<int>(table.size()) && table[static_cast<size_t>(id)];
}

}  // namespace

// The state of one party bullet's hit, worked out before the target is looked at.
struct mbCollisionMan::BulletHit {
    mbCollisionMan& man;
    mbPlayerMan& party;
    GameObject& attacker;
    mbBulletBase& container;
    cBulletWork& w;
    const cBulletLaunchBase* base;
    const cHitInfo& hit;
    // The bullet's m_EntryTableIndex, which selects the party unit whose element, attack and
    // passive rate are used and who is named in the damage calls.
    int u = 0;
    GM::eElement e{};
    // Set from m_PenetrateTable by id alone. It implies pierce, which can also come from the
    // launch base; map gimmicks and damage obstacles look at pierceAll and ignore plain pierce.
    bool pierceAll = false;
    bool pierce = false;
    eAttackType t{};
    int64_t a = 0;
    float p = 0;
    // Stays 0 for attacks other than SKILL1, which keeps ImpactChain from being launched for them.
    float chainRate = 0;
    // The time that keepGoing records as the hit interval, taken from the launch base's
    // m_HitFrequency, or 0 when there is no launch base.
    float h = 0;
    bool c = false;

    int id() const { return container.m_ID; }
    // Hit intervals are keyed by this id together with m_AttackerPart, so two bullets of one
    // container hold separate intervals on the same target.
    int attackerId() const { return static_cast<int>(attacker.instanceId()); }

    // For a bullet that survives its hit. Besides recording the interval, it marks the target of a
    // guided bullet as lost. Both use the part index that HitPlayerBullet stored in
    // m_AttackerPart.
    void keepGoing(GameObject& target) {
        recordInterval(target, h, attackerId(), man.m_AttackerPart);
        if (base && base->m_GuidanceSwitch) w.m_TargetLost = true;
    }
    // For a bullet that ends at its hit. Life 0 makes HitPlayerBullet drop further hits of the
    // same record. The info handed to the container can be empty, as several callers pass none.
    void useUp(const Ref<mbInfo>& info) {
        w.m_Life = 0;
        container.OnDestroyBullet(man.m_AttackerPart, hit.m_Pos, info);
    }
    // Reads the attack and power as they stand, so it must run after HitPlayerBullet has applied
    // its scaling. The layer tells the party's service what kind of target is hit, and the rate is
    // the element rate or a fixed one.
    int64_t serviceDamage(L layer, const Ref<GameObject>& object, float rate) {
        return party.DamageSkillsEffect(layer, object, u, a, p, rate, t, c, false);
    }
};

// Launches a follow-up shot at the place of a defeated enemy. The element goes in lowered by one,
// so element 3 is passed as 2. The unit is written into the new shot's skill info afterwards, when
// there is one; without a bullet manager or a launched shot nothing happens.
void mbCollisionMan::ImpactChain(Vector3 pos, int unit, GM::eElement element) {
    if (!m_BulletMan) return;
    float aim = 0;
    auto wave = m_BulletMan->LaunchBullet(aim, false, pos, IMPACT_CHAIN_LAUNCH_INDEX, 0,
                                          static_cast<int>(element) - 1,
                                          mbBulletMan::eBulletType::PLAYER_SHOT, 0, 0, 0, 0, 0);
    if (!wave) return;
    if (auto skill = wave->getComponentInChildren<mbSkillInfo>(true)) skill->m_PlayerIndex = unit;
}

// Ends the bullet at once, whatever its remaining life, the attack or the element. Used for the
// two laser-like layers in BulletOnEnemyBullet, while other bullets go through DamageBreakable.
void mbCollisionMan::BreakEnemyBullet(GameObject& target, int part) {
    auto container = target.getComponent<mbBulletBase>();
    cBulletWork* record = bulletRecord(container.get(), part);
    if (!record) return;
    record->m_Life = 0;
    BreakEffect(particlePosition(*container, part), container->m_ID);
}

void mbCollisionMan::DamageBreakable(GameObject& target, int part, int64_t attack, GM::eElement element,
                                     bool applyDamage) {
    auto container = target.getComponent<mbBulletBase>();
    cBulletWork* record = bulletRecord(container.get(), part);
    if (!record || !m_PlayerMan) return;
    int updown = 0;
    const float rate =
        m_PlayerMan->ElementRatePlayerAttack(element, static_cast<GM::eElement>(record->m_Element), updown);
    // The product is truncated: attack 15 at rate 1.5 is 22.5 and takes 22 life. A record with 20
    // life then falls to -2, is set back to 0 and breaks.
    if (applyDamage) record->m_Life -= static_cast<int>(static_cast<float>(attack) * rate);
    // Tested even when applyDamage is false, so a record that already has no life still shows its
    // break effect.
    if (record->m_Life < 1) {
        record->m_Life = 0;
        BreakEffect(particlePosition(*container, part), container->m_ID);
    }
    record->m_DamageCount = m_PlayerMan->etc()->BREAKABLE_BULLET_DAMAGE_TIME;
}

void mbCollisionMan::HitPlayerBullet(const cHitInfo& hit, GameObject& attacker, GameObject& targetLayer) {
    mbPlayerMan* party = m_PlayerMan.get();
    auto container = attacker.getComponent<mbBulletBase>();
    mbCollisionInfo* info1 = LayerInfo(hit.m_Layer1);
    if (!party || !container || !info1) return;
    // Must be set before anything else here: the record lookup, the interval checks and
    // OnDestroyBullet all depend on this part index.
    m_AttackerPart = info1->m_CollisionLeaf[static_cast<size_t>(hit.m_Leaf1)].m_PartIdx;
    cBulletWork* record = bulletRecord(container.get(), m_AttackerPart);
    // A bullet used up by an earlier hit still has its record, so a further hit of that record
    // ends here and cannot deal damage twice.
    if (!record || record->m_Life == 0) return;
    const auto& bases = m_BulletMan->m_BulletLaunchBase;
    const int baseIdx = container->m_BaseIdx;
    // An index out of range leaves the base null. The bullet then has a hit interval of 0 and
    // pierces only if m_PenetrateTable says so.
    const cBulletLaunchBase* base = baseIdx >= 0 && baseIdx < static_cast<int>(bases.size())
                                        ? bases[static_cast<size_t>(baseIdx)].get()
                                        : nullptr;
    BulletHit b{*this, *party, attacker, *container, *record, base, hit};
    b.u = record->m_EntryTableIndex;
    b.e = party->GetElement(b.u);
    b.pierceAll = tableBit(m_PenetrateTable, b.id());
    b.t = static_cast<eAttackType>(record->m_AttackIndex);
    // Attack and power are fetched first and scaled afterwards, so the steps below must stay after
    // this call.
    b.a = party->GetAttack2(b.u, b.t, b.p);
    if (b.t == eAttackType::SKILL1) {
        // The passive rate is a percentage: 25 becomes 0.25. The handlers only test whether it is
        // above 0.
        b.chainRate = party->GetPassiveSkillRate(GM::ePassiveSkill::ImpactChain, b.u) * 0.01f;
        // For SKILL1 a power of 0 or less means no scaling, whereas a SHOT is always multiplied,
        // so a power of 0 there brings it to 0.
        if (record->m_Power > 0) b.p *= record->m_Power;
    } else if (b.t == eAttackType::SHOT) {
        b.p *= record->m_Power;
    }
    // The centre shots of the two bolts carry a share of the attack, cut to a whole number: attack
    // 101 with a factor of 0.5 gives 50.
    if (b.id() == static_cast<int>(S::BRANCH_BOLT_CENTER))
        b.a = static_cast<int64_t>(static_cast<float>(b.a) * party->wizard()->BRANCH_BOLT_CENTER_ATTACK);
    if (b.id() == static_cast<int>(S::STICKY_BOLT_CENTER))
        b.a = static_cast<int64_t>(static_cast<float>(b.a) * party->wizard()->STICKY_BOLT_CENTER_ATTACK);
    b.h = base ? base->m_HitFrequency : 0;
    b.pierce = b.pierceAll || (base && base->m_PierceSwitch);

    HitTarget target = findTarget(*this, hit, targetLayer);
    // Layers without a case are ignored: the bullet keeps its life and no interval is recorded.
    switch (hit.m_Layer2) {
        case L::ENEMY:
            BulletOnEnemy(b, target);
            break;
        case L::ENEMY_BULLET:
        case L::BREAKABLE_BULLET:
            BulletOnEnemyBullet(b, target);
            break;
        case L::MAP_GIMMICK:
            BulletOnMapGimmick(b, target);
            break;
        case L::MONSTER_GIMMICK:
            BulletOnMonsterGimmick(b, target);
            break;
        case L::DAMAGE_OBSTACLE:
            BulletOnDamageObstacle(b, target);
            break;
        case L::TOMB_STONE:
            BulletOnTombStone(b, target);
            break;
        case L::BURNING_FIRE:
            BulletOnBurningFire(b, target);
            break;
        default:
            break;
    }
}

void mbCollisionMan::BulletOnEnemy(BulletHit& b, const HitTarget& target) {
    // BOUND shots are dropped here without damage, spark or use-up, and the other target handlers
    // do the same; only the two laser layers in BulletOnEnemyBullet act before asking.
    if (b.id() == static_cast<int>(S::BOUND) || !target.object) return;
    GameObject& t = *target.object;
    if (intervalRuns(t, b.attackerId(), m_AttackerPart)) return;
    const bool shell = cCalc::GetInvincible(target.object, b.u);
    int d = 0;
    bool noDamage = false;
    // These ids deal no damage by touching an enemy. They still run the pierce or use-up step
    // below and show a normal hit spark, because noDamage stays false.
    if (!isOneOf(b.id(), {S::THROWING_BOMB, S::BOMB_THROWING, S::LINE_DETONATION_BOMB, S::MAGIC_BUBBLE})) {
        if (auto enemy = t.getComponent<mbEnemyActionBase>()) {
            const float rate = b.party.ElementRatePlayerAttack(b.e, enemy->m_Element, d);
            int64_t v = b.serviceDamage(L::ENEMY, target.object, rate);
            // The shield factor can bring a small hit to nothing: 1 times 0.5 truncates to 0.
            // Damage is then not called and the no-damage spark is shown. An invincible target
            // forces the same 0.
            v = shell ? 0 : applyShield(v, enemy->GetShieldEffect());
            if (v < 1)
                noDamage = true;
            else
                enemy->Damage(v, d, b.hit.m_Pos, b.c, b.u, b.t);
            // Health is read after Damage, so the killing hit itself sets off the chain. The boss
            // branch has no such step.
            if (b.chainRate > 0 && enemy->m_Health <= 0) ImpactChain(t.transform().position(), b.u, b.e);
        } else if (auto boss = t.getComponent<mbBossActionMain>()) {
            const float rate = b.party.ElementRatePlayerAttack(b.e, boss->element(), d);
            int64_t v = b.serviceDamage(L::ENEMY, target.object, rate);
            v = shell ? 0 : applyShield(v, boss->GetShieldEffect());
            if (v < 1)
                noDamage = true;
            else
                boss->Damage(v, d, b.hit.m_Pos, b.c, b.u, b.t);
        }
    }
    // This laser is neither used up nor given an interval. Its first child that has a collider
    // gets that collider switched off, and the search stops there.
    if (b.id() == static_cast<int>(S::TXZ_LASER)) {
        for (Transform* child : b.attacker.transform().children()) {
            if (auto collider = child->gameObject().getComponent<Collider>()) {
                collider->setEnabled(false);
                break;
            }
        }
    } else if (b.pierce) {
        // An invincible target does not set off the extra launch, though the bullet still goes on
        // through it.
        if (b.container.m_ShotType == mbBulletBase::eShotType::MAD_BLOOD && !shell) MadBloodHit(b);
        b.keepGoing(t);
    } else {
        b.useUp(t.getComponent<mbInfo>());
    }
    // Invincibility is asked first because it also gives zero damage; in the other order a blocked
    // hit on an enemy would show the no-damage spark instead of playing the block sound.
    if (shell)
        blockedSound();
    else if (noDamage)
        noDamageSpark(b.hit.m_Pos, b.e);
    else
        hitSpark(b.hit.m_Pos, b.e, d);
    if (b.t == eAttackType::SKILL1 &&
        isOneOf(b.id(), {S::THROW, S::UTURN, S::SHINING_SPEAR, S::DOUBLE_SPEAR}) && m_BulletMan &&
        m_BulletMan->m_BaseIndex.size() > 7) {
        float aim = 0;
        m_BulletMan->LaunchBullet(aim, false, b.hit.m_Pos, m_BulletMan->m_BaseIndex[7] + 10, 0, -1,
                                  mbBulletMan::eBulletType::EFFECT, 0, 0, 0, 0, 0);
    }
}

// Sets off one extra launch at the hit point and moves the attacker's bundle component to state 2.
// The component is reached through type information, by field name, so renaming the class or
// either field makes this step silently do nothing.
void mbCollisionMan::MadBloodHit(BulletHit& b) {
    static const TypeInfo* bundle = TypeInfo::find("Braxo.Play.mbBulletBundle25");
    if (!bundle) bundle = TypeInfo::find("Braxo.Play.mbBulletBundle25");
    // Everything the launch needs is checked before the state changes, so a failed check does not
    // spend the one launch.
    if (!bundle || !m_BulletMan || m_BulletMan->m_BaseIndex.size() <= 7) return;
    auto component = b.attacker.getComponent(*bundle);
    const FieldInfo* state = bundle->field("m_MadBloodState");
    const FieldInfo* timer = bundle->field("m_MadBloodHitTimer");
    if (!component || !state || !timer) return;
    int& madState = *static_cast<int*>(state->in(component.get()));
    // State 2 is written below, so further hits stop here for as long as the state stays above 1.
    if (madState > 1) return;
    madState = 2;
    *static_cast<float*>(timer->in(component.get())) = 0;
    // The launch takes an object rather than a position, so a temporary one is placed at the hit
    // point and removed after a delay of 0.2.
    auto point = GameObject::create("hit");
    point->transform().setPosition(b.hit.m_Pos);
    float aim = 0;
    m_BulletMan->LaunchBullet(aim, false, *point, m_BulletMan->m_BaseIndex[7] + 128, 0,
                              static_cast<int>(b.e) - 1, mbBulletMan::eBulletType::PLAYER_SHOT, 0,
                              m_PlayerMan->PlayIndex(), 3, 0, 0);
    destroy(point, 0.2f);
}

void mbCollisionMan::BulletOnEnemyBullet(BulletHit& b, const HitTarget& target) {
    if (!target.object) return;
    GameObject& t = *target.object;
    const L first = b.hit.m_Layer1;
    // Both layers break the enemy bullet outright, without recording an interval. PLAYER_LASER2 is
    // not used up by this. PAIR_ANNIHILATION is, unless its launch base pierces; m_PenetrateTable
    // is not consulted for it.
    if (first == L::PLAYER_LASER2 || first == L::PAIR_ANNIHILATION) {
        if (intervalRuns(t, b.attackerId(), m_AttackerPart)) return;
        BreakEnemyBullet(t, target.part);
        if (first == L::PAIR_ANNIHILATION && !(b.base && b.base->m_PierceSwitch)) b.useUp({});
        return;
    }
    if (b.id() == static_cast<int>(S::BOUND) || intervalRuns(t, b.attackerId(), m_AttackerPart)) return;
    // MAGIC_BUBBLE takes no life from the enemy bullet but still sets its damage count.
    DamageBreakable(t, target.part, b.a, b.e, b.id() != static_cast<int>(S::MAGIC_BUBBLE));
    // Records the interval directly instead of through keepGoing, so a guided bullet does not lose
    // its target by piercing an enemy bullet.
    if (b.pierce)
        recordInterval(t, b.h, b.attackerId(), m_AttackerPart);
    else
        b.useUp({});
}

void mbCollisionMan::BulletOnMapGimmick(BulletHit& b, const HitTarget& target) {
    if (b.id() == static_cast<int>(S::BOUND) || b.id() == static_cast<int>(S::REFLECT_BULLET) ||
        !target.object)
        return;
    GameObject& t = *target.object;
    auto gimmick = t.getComponent<mbGimmickActionBase>();
    auto info = t.getComponent<mbInfo>();
    // A launch base's pierce switch does not count here; a bullet passes by its id alone, through
    // the list or the table.
    const bool pass = (passThroughShot(b.id()) && !(info && info->m_NonPenetrableWall)) || b.pierceAll;
    // The interval guards damage only. The use-up step below runs regardless, so a bullet that
    // cannot pass is stopped even while an interval is running.
    if (!intervalRuns(t, b.attackerId(), m_AttackerPart)) {
        if (pass || b.id() == static_cast<int>(S::FORMATION_DRONE_LASER)) b.keepGoing(t);
        if (gimmick) {
            // Action type 28 takes its rate from the ice wall table instead of the element rate. A
            // rate of 0 or less deals no damage and plays the block sound.
            if (gimmick->m_ActionTypeId == 28) {
                const float rate = iceWallRate(b.e);
                if (rate > 0)
                    gimmick->Damage(b.serviceDamage(L::MAP_GIMMICK, target.object, rate), 0, b.c, b.u, b.t);
                else
                    blockedSound();
            } else {
                int d = 0;
                const float rate = b.party.ElementRatePlayerAttack(b.e, gimmick->m_Element, d);
                gimmick->Damage(b.serviceDamage(L::MAP_GIMMICK, target.object, rate), d, b.c, b.u, b.t);
                hitSpark(b.hit.m_Pos, b.e, d);
            }
        }
    }
    // A target without a gimmick component counts as type 0 and so takes the ordinary branch: a
    // bullet that cannot pass is used up with a plain spark.
    const int type = gimmick ? gimmick->m_ActionTypeId : 0;
    if (type == 1 || type == 2 || type == 14 || type == 19) {
        // SHOOT_DISTURBANCE is spared at these four types only; at other gimmicks it is used up
        // like any bullet that cannot pass.
        if (pass || b.id() == static_cast<int>(S::SHOOT_DISTURBANCE)) return;
        b.useUp(info);
        noDamageSpark(b.hit.m_Pos, b.e);
        blockedSound();
    } else if (!pass) {
        b.useUp(info);
        hitSpark(b.hit.m_Pos, b.e, 0);
    }
}

// A barrier's hit: the host takes its share of its own computed damage, the barrier its own.
void mbCollisionMan::BarrierHit(mbMonsterGimmickActionBase& barrier, const Ref<GameObject>& barrierObject,
                                int u, GM::eElement e, int64_t attack, float power, eAttackType type,
                                eAttackType hostType, Vector3 hitPos, int& d, bool& critical) {
    // The barrier's m_TargetObj may be a part of a larger object, so its root is what takes the
    // host's share.
    auto host = mbInfo::GetRootObject(barrier.m_TargetObj.get());
    const float rate = m_PlayerMan->ElementRatePlayerAttack(e, barrier.m_Element, d);
    const int64_t own = m_PlayerMan->DamageSkillsEffect(L::MONSTER_GIMMICK, barrierObject, u, attack, power,
                                                        rate, type, critical, false);
    if (host) {
        const bool shell = cCalc::GetInvincible(host, u);
        // The host has an up/down value of its own, since its element can differ from the
        // barrier's.
        int dR = 0;
        auto enemy = host->getComponentInChildren<mbEnemyActionBase>();
        auto boss = enemy ? Ref<mbBossActionMain>() : host->getComponentInChildren<mbBossActionMain>();
        if (enemy || boss) {
            const float rateR =
                m_PlayerMan->ElementRatePlayerAttack(e, enemy ? enemy->m_Element : boss->element(), dR);
            const int64_t hv = m_PlayerMan->DamageSkillsEffect(L::ENEMY, host, u, attack, power, rateR, type,
                                                               critical, false);
            // With 1000 computed for the host and a damage rate of 0.25, the host takes 250. A
            // computed 3 truncates to 0, and the host is then left alone.
            const auto share = static_cast<int64_t>(static_cast<float>(hv) * barrier.m_DamageRate);
            if (!shell && share > 0) {
                if (enemy)
                    enemy->Damage(share, dR, hitPos, critical, u, type);
                else
                    boss->Damage(share, dR, hitPos, critical, u, hostType);
            }
        }
    }
    // The barrier takes its full own damage even when the host is invincible, absent or owed no
    // share.
    barrier.Damage(own, d, critical);
}

void mbCollisionMan::BulletOnMonsterGimmick(BulletHit& b, const HitTarget& target) {
    if (b.id() == static_cast<int>(S::BOUND) || !target.object) return;
    GameObject& t = *target.object;
    if (intervalRuns(t, b.attackerId(), m_AttackerPart)) return;
    int d = 0;
    auto monster = t.getComponent<mbMonsterGimmickActionBase>();
    // The layer carries two families of objects. Without the monster kind, an ordinary gimmick is
    // accepted if its type is 5 or 24; other types return early and leave the bullet flying.
    if (!monster) {
        auto gimmick = t.getComponent<mbGimmickActionBase>();
        if (!gimmick) return;
        float rate = 1;
        if (gimmick->m_ActionTypeId == 5) {
            // Type 5 can be damaged only by a party with this special spec and not by a reflected
            // bullet. Type 24 has no such condition and keeps the rate of 1.
            if (!b.party.HaveSpecialSpec(GM::eSpecialSpec::ArrowLauncherInvalid, -1) ||
                b.id() == static_cast<int>(S::REFLECT_BULLET))
                return;
            rate = b.party.ElementRatePlayerAttack(b.e, gimmick->m_Element, d);
        } else if (gimmick->m_ActionTypeId != 24) {
            return;
        }
        gimmick->Damage(b.serviceDamage(L::MONSTER_GIMMICK, target.object, rate), d, b.c, b.u, b.t);
    } else {
        const float rate = b.party.ElementRatePlayerAttack(b.e, monster->m_Element, d);
        switch (monster->m_ActionTypeId) {
            case 3:
                // Type 3 marks the bullet instead of taking damage. No interval is recorded and
                // the bullet is not used up, so each further hit sets the mark to 2 again.
                if (!b.party.HaveSpecialSpec(GM::eSpecialSpec::SlowFieldInvalid, -1)) b.w.m_EnterSlow = 2;
                return;
            case 2:
                // A barrier without a target object is ignored, and the bullet flies on.
                if (!monster->m_TargetObj) return;
                BarrierHit(*monster, target.object, b.u, b.e, b.a, b.p, b.t, b.t, b.hit.m_Pos, d, b.c);
                if (b.pierce) {
                    b.keepGoing(t);
                } else {
                    BreakEffect(b.hit.m_Pos, b.id());
                    b.useUp(t.getComponent<mbInfo>());
                }
                hitSpark(b.hit.m_Pos, b.e, d);
                // Runs for piercing and used-up bullets alike, after the damage has been dealt.
                monster->Launch(0);
                return;
            case 1:
                monster->Damage(b.serviceDamage(L::MONSTER_GIMMICK, target.object, rate), d, b.c);
                break;
            default:
                return;
        }
    }
    if (b.pierce)
        b.keepGoing(t);
    else
        b.useUp(t.getComponent<mbInfo>());
    hitSpark(b.hit.m_Pos, b.e, d);
}

void mbCollisionMan::BulletOnDamageObstacle(BulletHit& b, const HitTarget& target) {
    if (b.id() == static_cast<int>(S::BOUND) || b.id() == static_cast<int>(S::REFLECT_BULLET) ||
        !target.object)
        return;
    GameObject& t = *target.object;
    // The special spec decides whether the obstacle takes damage. Without it the obstacle still
    // stops bullets through the use-up step below.
    if (b.party.HaveSpecialSpec(GM::eSpecialSpec::DamageObstacleInvalid, -1) &&
        !intervalRuns(t, b.attackerId(), m_AttackerPart)) {
        auto info = t.getComponent<mbInfo>();
        const bool pass = (passThroughShot(b.id()) && !(info && info->m_NonPenetrableWall)) || b.pierceAll;
        if (pass || b.id() == static_cast<int>(S::FORMATION_DRONE_LASER)) b.keepGoing(t);
        if (auto gimmick = t.getComponent<mbGimmickActionBase>()) {
            int d = 0;
            const float rate = b.party.ElementRatePlayerAttack(b.e, gimmick->m_Element, d);
            gimmick->Damage(b.serviceDamage(L::DAMAGE_OBSTACLE, target.object, rate), d, b.c, b.u, b.t);
            hitSpark(b.hit.m_Pos, b.e, d);
        }
    }
    // The interval is asked again because keepGoing may just have recorded one; a shot let through
    // above must not be used up by the same hit.
    if (b.pierceAll || obstacleProofShot(b.id()) || intervalRuns(t, b.attackerId(), m_AttackerPart)) return;
    b.useUp({});
    noDamageSpark(b.hit.m_Pos, b.e);
    blockedSound();
}

void mbCollisionMan::BulletOnTombStone(BulletHit& b, const HitTarget& target) {
    if (b.id() == static_cast<int>(S::BOUND) || b.id() == static_cast<int>(S::REFLECT_BULLET) ||
        !target.object)
        return;
    GameObject& t = *target.object;
    if (intervalRuns(t, b.attackerId(), m_AttackerPart)) return;
    auto monster = t.getComponent<mbMonsterGimmickActionBase>();
    // Only type 10 reacts; other targets on this layer leave the bullet as it was.
    if (!monster || monster->m_ActionTypeId != 10) return;
    int d = 0;
    // The returned rate is not used: the service below gets a fixed 1, so the element does not
    // scale the damage.
    b.party.ElementRatePlayerAttack(b.e, monster->m_Element, d);
    monster->Damage(b.serviceDamage(L::TOMB_STONE, target.object, 1), d, b.c);
    // A bit in m_PenetrateEnemyTable cancels piercing here, so a bullet that has it is used up
    // even when its pierce flag is set.
    if (!tableBit(m_PenetrateEnemyTable, b.id()) && b.pierce)
        b.keepGoing(t);
    else
        b.useUp(t.getComponent<mbInfo>());
    noDamageSpark(b.hit.m_Pos, b.e);
}

void mbCollisionMan::BulletOnBurningFire(BulletHit& b, const HitTarget& target) {
    if (b.id() == static_cast<int>(S::BOUND)) return;
    if (b.e != GM::eElement::Flame && b.e != GM::eElement::Aqua) return;
    if (!target.object) return;
    GameObject& t = *target.object;
    if (intervalRuns(t, b.attackerId(), m_AttackerPart)) return;
    auto gimmick = t.getComponent<mbGimmickActionBase>();
    if (!gimmick) return;
    const bool flame = b.e == GM::eElement::Flame;
    // The amount is a fixed -1 for Flame or 1 for Aqua; the bullet's attack and power play no
    // part.
    gimmick->Damage(flame ? -1 : 1, 0, false, b.u, b.t);
    // A piercing shot goes on. A Flame shot that does not pierce is not used up either, but gets
    // the fire's own fixed interval. An Aqua shot is used up only if the fire still has health
    // after the damage, so the shot that brings it to 0 flies on.
    if (b.pierce)
        b.keepGoing(t);
    else if (flame)
        recordInterval(t, b.party.gimmick()->BURNING_FIRE_HIT_INTERVAL, b.attackerId(), m_AttackerPart);
    else if (gimmick->m_Health > 0)
        b.useUp(t.getComponent<mbInfo>());
}

// The element's number is the index into the table. An element outside it gets 1, so a short table
// means normal damage rather than a blocked hit.
float mbCollisionMan::iceWallRate(GM::eElement e) const {
    const auto& rates = m_PlayerMan->gimmick()->ICE_WALL_ATTACK_RATE;
    const int i = static_cast<int>(e);
    return i >= 0 && i < static_cast<int>(rates.size()) ? rates[static_cast<size_t>(i)] : 1.0f;
}

}  // namespace Braxo::Play
