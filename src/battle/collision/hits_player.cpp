// Hits on the unit on the field: enemy bodies, bullets, lasers, saws, floors, trails, explosions, the
// time-up ogre and burning fires, each turned into one damage request through the party's service.
#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/hit_context.h"
#include "battle/controller/player_action_base.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_004.h"
#include "battle/gimmicks/gimmick_action_008.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_table.h"

namespace Braxo::Play {

namespace {

using L = eCollisionLayer;

// Holds what stays the same for one hit, so each case in HitPlayer only works out damage, element,
// attack type and reduction before it calls hurt.
struct UnitHit {
    mbPlayerMan& party;
    mbPlayerActionBase& unit;
    L layer;
    Ref<GameObject> source;

    // Steps 1 and 2: the party's damage service, then the unit controller's damage.
    void hurt(int64_t damage, GM::eElement element, eAttackType type, float reduce) {
        // One rate serves twice: it goes into the party's service with the raw damage, and
        // ConvElement turns it into the value the unit's Damage takes.
        const float rate = cCalc::ElementRate(element, unit.GetElement(), true);
        const int64_t value = party.DamageSomethingEffect(layer, source, damage, rate, element, reduce, type);
        unit.Damage(value, cCalc::ConvElement(rate), false, false, false);
    }
};

float floorReduce(mbPlayerMan& party) {
    // Without the special spec there is no reduction. With it the configured value is held between
    // 0 and 1, so a setting of 1.5 counts as 1.
    if (!party.HaveSpecialSpec(GM::eSpecialSpec::DamageFloorInvalid, -1)) return 0;
    return std::clamp(party.gimmick()->DAMAGE_FLOOR_DAMAGE_REDUCE, 0.0f, 1.0f);
}

// The map gimmick that owns a source: its own, or that of the battle object its follower follows.
Ref<mbGimmickActionBase> owningGimmick(GameObject& source) {
    // A gimmick on the source itself wins. Otherwise the follower component's target is resolved
    // to its root object and asked; an empty result means no owner was found, and HitPlayer then
    // drops the hit.
    if (auto own = source.getComponent<mbGimmickActionBase>()) return own;
    static const TypeInfo* follow = TypeInfo::find("Braxo.Play.mbFollow");
    if (!follow) follow = TypeInfo::find("Braxo.Play.mbFollow");
    if (!follow) return {};
    auto component = source.getComponent(*follow);
    if (!component) return {};
    const FieldInfo* target = follow->field("m_TargetObj");
    // The kind is checked before the field is read as a link.
    if (!target || target->type->kind != FieldKind::Link) return {};
    auto followed = target->type->getLink(target->in(component.get())).as<GameObject>();
    auto root = mbInfo::GetRootObject(followed.get());
    return root ? root->getComponent<mbGimmickActionBase>() : Ref<mbGimmickActionBase>();
}

// The mine's blast attack, a field of its own class.
int64_t blastAttackOf(const Component& mine) {
    const FieldInfo* field = mine.type().field("m_BlastAttack");
    // A mine whose class lacks the field, or holds it as another kind, gives 0; the check must
    // come before the cast below.
    if (!field || field->type->kind != FieldKind::Int64) return 0;
    return *static_cast<const int64_t*>(field->in(static_cast<const void*>(&mine)));
}

}  // namespace

// Power is a percentage and the result is truncated: power 150 with attack 200 gives 300, power 50
// with attack 25 gives 12.
int64_t mbCollisionMan::EnemyBulletDamage(float power, int64_t attack) {
    return static_cast<int64_t>(power * 0.01f * static_cast<float>(attack));
}

void mbCollisionMan::HitPlayer(const cHitInfo& hit, GameObject& attacker, GameObject& targetLayer) {
    mbPlayerMan* party = m_PlayerMan.get();
    // The roles are turned round here: the attacker argument holds the unit that gets hurt, and
    // the target layer holds what hurts it.
    auto unit = attacker.getComponentInChildren<mbPlayerActionBase>();
    // A running damage timer makes the unit immune to everything below, the ogre included, and a
    // party without HP takes no further hits.
    if (!party || !unit || unit->GetDamageTimer() != 0 || party->HP() < 1) return;
    const L second = hit.m_Layer2;
    // Handled before the target lookup because it needs no source object. The damage is a
    // percentage of boostLife, so 2000 life with ONI_ATTACK 50 gives 1000. It goes straight to the
    // unit, without element rate or the party's damage service.
    if (second == L::OGRE) {
        const auto& param = party->Param();
        if (!param) return;
        const auto damage =
            static_cast<int64_t>(static_cast<float>(param->boostLife) * party->etc()->ONI_ATTACK * 0.01f);
        unit->Damage(damage, 0, false, false, false);
        return;
    }
    HitTarget target = findTarget(*this, hit, targetLayer);
    if (!target.object) return;
    GameObject& t = *target.object;
    UnitHit unitHit{*party, *unit, second, target.object};

    switch (second) {
        case L::ENEMY_BULLET:
        case L::BREAKABLE_BULLET:
        case L::ENEMY_LASER:
        case L::ROTATING_SAW: {
            // The spec cancels only lasers whose object has mbGimmickAction008; lasers from other
            // sources still hurt.
            if (second == L::ENEMY_LASER && party->HaveSpecialSpec(GM::eSpecialSpec::LaserInvalid, -1) &&
                t.getComponent<mbGimmickAction008>())
                return;
            if (!m_EntryTable) return;
            if (auto container = t.getComponent<mbBulletBase>()) {
                cBulletWork* w = bulletRecord(container.get(), target.part);
                if (!w) return;
                // A positive m_DirectAttack is used as it is. Otherwise the damage comes from the
                // shooter's attack in the entry table, scaled by the launch base's power.
                int64_t damage = w->m_DirectAttack;
                if (damage <= 0) {
                    const auto& bases = m_BulletMan->m_BulletLaunchBase;
                    const int base = container->m_BaseIdx;
                    // With no usable launch base the power is 100, which leaves the attack
                    // unscaled.
                    const float power =
                        base >= 0 && base < static_cast<int>(bases.size()) && bases[static_cast<size_t>(base)]
                            ? bases[static_cast<size_t>(base)]->m_Power
                            : 100.0f;
                    damage = EnemyBulletDamage(power, m_EntryTable->GetAttack(w->m_EntryTableIndex));
                }
                unitHit.hurt(damage, static_cast<GM::eElement>(w->m_Element),
                             static_cast<eAttackType>(w->m_AttackIndex), 0);
                return;
            }
            // Reached when the source is no bullet container, such as a saw or laser that belongs
            // to a gimmick. The owner supplies attack and element and is told of the hit after the
            // damage.
            auto gimmick = owningGimmick(t);
            if (!gimmick) return;
            unitHit.hurt(gimmick->m_Attack, gimmick->m_Element, eAttackType::ENEMY_SHOT, 0);
            gimmick->HitPlayer(target.object);
            return;
        }
        case L::ENEMY: {
            if (auto enemy = t.getComponent<mbEnemyActionBase>())
                unitHit.hurt(enemy->m_Attack, enemy->m_Element, eAttackType::ENEMY_BODY, 0);
            else if (auto boss = t.getComponent<mbBossActionMain>())
                unitHit.hurt(boss->attack(), boss->element(), eAttackType::ENEMY_BODY, 0);
            return;
        }
        case L::DAMAGE_FLOOR: {
            auto gimmick = t.getComponent<mbGimmickActionBase>();
            if (!gimmick) return;
            unitHit.hurt(gimmick->m_Attack, gimmick->m_Element, eAttackType::GIMMICK_BODY_SHOT,
                         floorReduce(*party));
            gimmick->HitPlayer(target.object);
            return;
        }
        case L::PAIN_TRAIL:
        case L::ENERGY_EXPLOSION: {
            // The monster kind is tried first and ends the case, so the gimmick path below serves
            // only sources without that component.
            if (auto monster = t.getComponent<mbMonsterGimmickActionBase>()) {
                int64_t damage = monster->m_DirectAttack;
                float reduce = 0;
                // Type 11 deals its blast attack instead of m_DirectAttack, and the MineInvalid
                // spec drops the hit completely. Type 4 keeps its direct attack but is reduced
                // like a damage floor.
                if (monster->m_ActionTypeId == 11) {
                    if (party->HaveSpecialSpec(GM::eSpecialSpec::MineInvalid, -1)) return;
                    damage = blastAttackOf(*monster);
                } else if (monster->m_ActionTypeId == 4) {
                    reduce = floorReduce(*party);
                }
                unitHit.hurt(damage, monster->m_Element, eAttackType::GIMMICK_BODY_SHOT, reduce);
                return;
            }
            auto gimmick = t.getComponent<mbGimmickActionBase>();
            if (!gimmick) return;
            int64_t damage = gimmick->m_Attack;
            float reduce = 0;
            // The same split for gimmicks: a mine uses its blast attack or is cancelled by the
            // spec, and mbGimmickAction003, matched by its exact type name, gets the floor
            // reduction.
            if (auto mine = gimmick.as<mbGimmickAction004>()) {
                if (party->HaveSpecialSpec(GM::eSpecialSpec::MineInvalid, -1)) return;
                damage = mine->m_BlastAttack;
            } else if (gimmick->type().name() == "Braxo.Play.mbGimmickAction003") {
                reduce = floorReduce(*party);
            }
            unitHit.hurt(damage, gimmick->m_Element, eAttackType::GIMMICK_BODY_SHOT, reduce);
            return;
        }
        case L::BURNING_FIRE: {
            auto gimmick = t.getComponent<mbGimmickActionBase>();
            // A fire with no health left neither hurts the unit nor is told of the contact.
            if (!gimmick || gimmick->m_Health <= 0) return;
            unitHit.hurt(gimmick->m_Attack, gimmick->m_Element, eAttackType::GIMMICK_BODY_SHOT, 0);
            gimmick->HitPlayer(target.object);
            return;
        }
        default:
            return;
    }
}

}  // namespace Braxo::Play
