// Hits of the party's skill and bomb objects and of the chained shock waves: damage through the
// party's service, the interval named by the skill, hit counts, and chain waves set off by kills.
#include "battle/bullets/bullet_base.h"
#include "battle/collision/hit_context.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/party/calc.h"
#include "battle/party/player_man.h"
#include "battle/skills/skill_info.h"

namespace Braxo::Play {

namespace {
using L = eCollisionLayer;
}

struct mbCollisionMan::SkillHit {
    mbSkillInfo& s;
    int u = 0;
    GM::eElement e{};
    int64_t a = 0;
    float p = 0;
    float chainRate = 0;
    float h = 0;
    bool c = false;
};

void mbCollisionMan::HitSkillObject(const cHitInfo& hit, GameObject& attacker, GameObject& targetLayer) {
    auto skill = attacker.getComponentInChildren<mbSkillInfo>(true);
    HitTarget target = findTarget(*this, hit, targetLayer);
    if (!skill || !m_PlayerMan || !target.object) return;
    GameObject& t = *target.object;
    mbPlayerMan& party = *m_PlayerMan;
    SkillHit k{*skill};
    k.u = skill->m_PlayerIndex;
    k.e = party.GetElement(k.u);
    k.a = party.GetAttack2(k.u, skill->m_AttackType, k.p);
    if (skill->m_AttackType == eAttackType::SKILL1)
        k.chainRate = party.GetPassiveSkillRate(GM::ePassiveSkill::ImpactChain, k.u) * 0.01f;
    k.h = skill->GetParams(DAMAGE_INTERVAL);
    const int id = static_cast<int>(attacker.instanceId());
    const int skillNo = static_cast<int>(skill->m_ActionSkill);
    const eAttackType type = skill->m_AttackType;
    auto service = [&](L layer, float rate) {
        return party.DamageSkillsEffect(layer, target.object, k.u, k.a, k.p, rate, type, k.c, false);
    };
    auto interval = [&] {
        if (k.h > 0) recordInterval(t, k.h, id, 0);
    };
    const float az = attacker.transform().position().z;
    const bool behindHit = skillNo == 9 && az > hit.m_Pos.z;
    const bool behindTarget = skillNo == 9 && az > t.transform().position().z;
    int d = 0;
    switch (hit.m_Layer2) {
        case L::ENEMY: {
            if (behindHit || intervalRuns(t, id, 0)) return;
            const bool shell = cCalc::GetInvincible(target.object, k.u);
            if (auto enemy = t.getComponent<mbEnemyActionBase>()) {
                int64_t v = service(L::ENEMY, party.ElementRatePlayerAttack(k.e, enemy->m_Element, d));
                v = shell ? 0 : applyShield(v, enemy->GetShieldEffect());
                if (v > 0) enemy->Damage(v, d, hit.m_Pos, k.c, k.u, type);
                skill->AddDamage();
                interval();
                if (k.chainRate > 0 && enemy->m_Health <= 0) ImpactChain(t.transform().position(), k.u, k.e);
            } else if (auto boss = t.getComponent<mbBossActionMain>()) {
                int64_t v = service(L::ENEMY, party.ElementRatePlayerAttack(k.e, boss->element(), d));
                v = shell ? 0 : applyShield(v, boss->GetShieldEffect());
                if (v > 0) boss->Damage(v, d, hit.m_Pos, k.c, k.u, type);
                skill->AddDamage();
                interval();
            }
            if (shell) blockedSound();
            return;
        }
        case L::ENEMY_BULLET:
            if (skillNo == 9 || skillNo == 16) return;
            BreakEnemyBullet(t, target.part);
            skill->AddDamage();
            return;
        case L::BREAKABLE_BULLET:
            if (skillNo == 9 || intervalRuns(t, id, 0)) return;
            DamageBreakable(t, target.part, k.a, k.e, true);
            skill->AddDamage();
            return;
        case L::MAP_GIMMICK: {
            if (intervalRuns(t, id, 0) || behindTarget) return;
            auto gimmick = t.getComponent<mbGimmickActionBase>();
            if (!gimmick) return;
            if (gimmick->m_ActionTypeId == 28) {
                const float rate = iceWallRate(k.e);
                if (rate <= 0) return;
                gimmick->Damage(service(L::MAP_GIMMICK, rate), 0, k.c, k.u, type);
            } else {
                const float rate = party.ElementRatePlayerAttack(k.e, gimmick->m_Element, d);
                gimmick->Damage(service(L::MAP_GIMMICK, rate), d, k.c, k.u, type);
            }
            interval();
            return;
        }
        case L::MONSTER_GIMMICK: {
            if (behindTarget || intervalRuns(t, id, 0)) return;
            auto monster = t.getComponent<mbMonsterGimmickActionBase>();
            if (!monster) {
                auto gimmick = t.getComponent<mbGimmickActionBase>();
                if (!gimmick) return;
                if (gimmick->m_ActionTypeId == 24) {
                    gimmick->Damage(service(L::MONSTER_GIMMICK, 1), 0, k.c, k.u, type);
                    interval();
                    hitSpark(hit.m_Pos, k.e, 0);
                } else if (gimmick->m_ActionTypeId == 5 &&
                           party.HaveSpecialSpec(GM::eSpecialSpec::ArrowLauncherInvalid, -1)) {
                    const float rate = party.ElementRatePlayerAttack(k.e, gimmick->m_Element, d);
                    gimmick->Damage(service(L::MONSTER_GIMMICK, rate), d, k.c, k.u, type);
                    interval();
                }
                return;
            }
            const float rate = party.ElementRatePlayerAttack(k.e, monster->m_Element, d);
            if (monster->m_ActionTypeId == 2 && monster->m_TargetObj) {
                k.c = false;
                BarrierHit(*monster, target.object, k.u, k.e, k.a, k.p, type, type, hit.m_Pos, d, k.c);
                hitSpark(hit.m_Pos, k.e, d);
                monster->Launch(0);
                interval();
            } else if (monster->m_ActionTypeId == 1) {
                monster->Damage(service(L::MONSTER_GIMMICK, rate), d, k.c);
                interval();
            }
            return;
        }
        case L::DAMAGE_OBSTACLE: {
            if (intervalRuns(t, id, 0) || behindTarget) return;
            auto gimmick = t.getComponent<mbGimmickActionBase>();
            if (!gimmick) return;
            const float rate = party.ElementRatePlayerAttack(k.e, gimmick->m_Element, d);
            gimmick->Damage(service(L::DAMAGE_OBSTACLE, rate), d, k.c, k.u, type);
            interval();
            return;
        }
        case L::TOMB_STONE: {
            if (behindTarget || intervalRuns(t, id, 0)) return;
            auto monster = t.getComponent<mbMonsterGimmickActionBase>();
            if (!monster) return;
            const float rate = party.ElementRatePlayerAttack(k.e, monster->m_Element, d);
            monster->Damage(service(L::TOMB_STONE, rate), d, k.c);
            interval();
            return;
        }
        case L::BURNING_FIRE: {
            if (k.e != GM::eElement::Flame && k.e != GM::eElement::Aqua) return;
            if (intervalRuns(t, id, 0)) return;
            auto gimmick = t.getComponent<mbGimmickActionBase>();
            if (!gimmick) return;
            gimmick->Damage(k.e == GM::eElement::Flame ? -1 : 1, 0, false, k.u, type);
            interval();
            return;
        }
        default:
            return;
    }
}

void mbCollisionMan::HitShockChain(const cHitInfo& hit, GameObject& attacker, GameObject& targetLayer) {
    auto skill = attacker.getComponentInChildren<mbSkillInfo>(true);
    auto container = attacker.getComponent<mbBulletBase>();
    mbCollisionInfo* info1 = LayerInfo(hit.m_Layer1);
    HitTarget target = findTarget(*this, hit, targetLayer);
    if (!skill || !m_PlayerMan || !info1 || !target.object) return;
    const int part = info1->m_CollisionLeaf[static_cast<size_t>(hit.m_Leaf1)].m_PartIdx;
    cBulletWork* record = bulletRecord(container.get(), part);
    GameObject& t = *target.object;
    mbPlayerMan& party = *m_PlayerMan;
    const int u = skill->m_PlayerIndex;
    const GM::eElement e = party.GetElement(u);
    float p = 0;
    int64_t a = party.GetAttack2(u, skill->m_AttackType, p);
    const float chainRate = party.GetPassiveSkillRate(GM::ePassiveSkill::ImpactChain, u) * 0.01f;
    if (chainRate > 0 && skill->m_AttackType == eAttackType::SHOT)
        a = static_cast<int64_t>(static_cast<float>(a) * chainRate);
    const eAttackType kType = record ? static_cast<eAttackType>(record->m_AttackIndex) : skill->m_AttackType;
    const eAttackType sType = skill->m_AttackType;
    const float h = skill->GetParams(DAMAGE_INTERVAL);
    const int id = static_cast<int>(attacker.instanceId());
    bool c = false;
    int d = 0;
    auto service = [&](L layer, float rate, eAttackType type) {
        return party.DamageSkillsEffect(layer, target.object, u, a, p, rate, type, c, false);
    };
    auto interval = [&] {
        if (h > 0) recordInterval(t, h, id, part);
    };
    if (intervalRuns(t, id, part)) return;
    switch (hit.m_Layer2) {
        case L::ENEMY: {
            const bool shell = cCalc::GetInvincible(target.object, u);
            auto enemy = t.getComponent<mbEnemyActionBase>();
            auto boss = enemy ? Ref<mbBossActionMain>() : t.getComponent<mbBossActionMain>();
            if (!enemy && !boss) return;
            const float rate =
                party.ElementRatePlayerAttack(e, enemy ? enemy->m_Element : boss->element(), d);
            int64_t v = service(L::ENEMY, rate, kType);
            v = shell ? 0 : applyShield(v, enemy ? enemy->GetShieldEffect() : boss->GetShieldEffect());
            if (shell) blockedSound();
            if (v < 1) {
                noDamageSpark(hit.m_Pos, e);
                return;
            }
            if (enemy)
                enemy->Damage(v, d, hit.m_Pos, c, u, kType);
            else
                boss->Damage(v, d, hit.m_Pos, c, u, kType);
            hitSpark(hit.m_Pos, e, d);
            skill->AddDamage();
            interval();
            if (enemy && chainRate > 0 && enemy->m_Health <= 0) ImpactChain(t.transform().position(), u, e);
            return;
        }
        case L::BREAKABLE_BULLET:
            DamageBreakable(t, target.part, a, e, true);
            skill->AddDamage();
            return;
        case L::MAP_GIMMICK: {
            auto gimmick = t.getComponent<mbGimmickActionBase>();
            if (!gimmick) return;
            if (gimmick->m_ActionTypeId == 28) {
                const float rate = iceWallRate(e);
                if (rate > 0) {
                    d = rate > 1 ? 1 : rate < 1 ? -1 : 0;
                    gimmick->Damage(service(L::MAP_GIMMICK, rate, kType), d, c, u, kType);
                }
            } else {
                const float rate = party.ElementRatePlayerAttack(e, GM::eElement::None, d);
                gimmick->Damage(service(L::MAP_GIMMICK, rate, kType), d, c, u, kType);
            }
            skill->AddDamage();
            hitSpark(hit.m_Pos, e, d);
            interval();
            const int type = gimmick->m_ActionTypeId;
            if (chainRate > 0 && gimmick->m_Health <= 0 && type != 1 && type != 2 && type != 19)
                ImpactChain(t.transform().position(), u, e);
            return;
        }
        case L::MONSTER_GIMMICK: {
            auto monster = t.getComponent<mbMonsterGimmickActionBase>();
            if (!monster) {
                auto gimmick = t.getComponent<mbGimmickActionBase>();
                if (!gimmick) return;
                const int type = gimmick->m_ActionTypeId;
                if (type != 24 &&
                    !(type == 5 && party.HaveSpecialSpec(GM::eSpecialSpec::ArrowLauncherInvalid, -1)))
                    return;
                const float rate = party.ElementRatePlayerAttack(e, gimmick->m_Element, d);
                gimmick->Damage(service(L::MONSTER_GIMMICK, rate, sType), d, c, u, sType);
                interval();
                hitSpark(hit.m_Pos, e, d);
                return;
            }
            const float rate = party.ElementRatePlayerAttack(e, monster->m_Element, d);
            if (monster->m_ActionTypeId == 3) {
                if (record && !party.HaveSpecialSpec(GM::eSpecialSpec::SlowFieldInvalid, -1))
                    record->m_EnterSlow = 2;
            } else if (monster->m_ActionTypeId == 2 && monster->m_TargetObj) {
                BarrierHit(*monster, target.object, u, e, a, p, sType, kType, hit.m_Pos, d, c);
                hitSpark(hit.m_Pos, e, d);
                monster->Launch(0);
                interval();
            } else if (monster->m_ActionTypeId == 1) {
                monster->Damage(service(L::MONSTER_GIMMICK, rate, sType), d, c);
                interval();
            }
            return;
        }
        case L::DAMAGE_OBSTACLE: {
            if (!party.HaveSpecialSpec(GM::eSpecialSpec::DamageObstacleInvalid, -1)) return;
            auto gimmick = t.getComponent<mbGimmickActionBase>();
            if (!gimmick) return;
            const float rate = party.ElementRatePlayerAttack(e, gimmick->m_Element, d);
            gimmick->Damage(service(L::DAMAGE_OBSTACLE, rate, sType), d, c, u, sType);
            hitSpark(hit.m_Pos, e, d);
            interval();
            return;
        }
        case L::TOMB_STONE: {
            auto monster = t.getComponent<mbMonsterGimmickActionBase>();
            if (!monster) return;
            const float rate = party.ElementRatePlayerAttack(e, GM::eElement::None, d);
            monster->Damage(service(L::TOMB_STONE, rate, kType), d, c);
            skill->AddDamage();
            hitSpark(hit.m_Pos, e, d);
            interval();
            if (chainRate > 0 && monster->m_Health <= 0 && monster->m_ActionTypeId == 10)
                ImpactChain(t.transform().position(), u, e);
            return;
        }
        case L::BURNING_FIRE: {
            if (e != GM::eElement::Flame && e != GM::eElement::Aqua) return;
            auto gimmick = t.getComponent<mbGimmickActionBase>();
            if (!gimmick) return;
            gimmick->Damage(e == GM::eElement::Flame ? -1 : 1, 0, false, u, sType);
            interval();
            return;
        }
        default:
            return;
    }
}

}  // namespace Braxo::Play
