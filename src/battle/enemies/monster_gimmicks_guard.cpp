// Monster gimmicks that guard their host: orbiting shields, the reflect barrier and the slow field.
#include "battle/effects/barriers.h"
#include "battle/effects/effect_helpers.h"
#include "battle/enemies/battle_time.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action001.h"
#include "battle/enemies/monster_gimmick_action002.h"
#include "battle/enemies/monster_gimmick_action003.h"
#include "battle/enemies/monster_gimmick_parts.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/runtime/gimmick_info.h"
#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

namespace {

// All three parts are needed: HPBarUpdate returns early while the count is 0, the HUD call
// announces the hit on this object, and the dirty flag makes the next update write the new rate to
// the bar.
void reportHit(mbMonsterGimmickActionBase& gimmick, int64_t val, int updown, bool critical) {
    gimmick.m_HPBarCount = mbMonsterGimmickActionBase::HP_BAR_WAIT;
    if (auto* hud = mbUIMan::Instance()) hud->MonsterGimmickDamage(gimmick.object(), val, updown, critical);
    gimmick.m_DirtyHP = true;
}

}  // namespace

// ---- 001 shields

void mbMonsterGimmickAction001::SetParams(const std::vector<float>& vals) {
    // Runs on a set-up object that makes the real shields and then destroys itself. The copies get
    // their fields by hand below; calling SetParams on a copy would make it spawn shields of its
    // own.
    m_ParentIndex = static_cast<int>(paramAt(vals, 0));
    m_ShieldNum = std::max(static_cast<int>(paramAt(vals, 1, 1)), 1);
    // The lower limit keeps the radius above 0, because the next line divides by it.
    m_Radius = std::max(paramAt(vals, 2, 10) * RADIUS_RATE, 0.01f);
    // Dividing by the radius keeps the speed along the orbit the same: twice the radius gives half
    // the degrees per second.
    m_Speed = paramAt(vals, 3, 1) * ROTATE_RATE / m_Radius;
    m_Element = static_cast<GM::eElement>(static_cast<int>(paramAt(vals, 4, 1)));
    m_Life = m_Health = static_cast<int64_t>(paramAt(vals, 5, 1000));
    // The value is a percentage: 50 becomes a factor of 0.5. A shorter record leaves the host's
    // damage unchanged with 1.
    m_DamageRate = vals.size() > 6 ? paramAt(vals, 6, 100) * 0.01f : 1.0f;
    GameObject* host = m_TargetObj.get();
    auto enemy = hostEnemy(host);
    // The boss is looked up just when there is no enemy component, so at most one of the two is
    // set and the branches below can test enemy alone.
    auto boss = enemy ? Ref<mbBossActionMain>() : hostBoss(host);
    if (!enemy && !boss) return;
    if (enemy)
        enemy->SetOffset(m_Radius);
    else
        boss->SetOffset(m_Radius);
    // Sized in advance so that a failed copy leaves an empty entry at its index and the other
    // shields keep their places.
    std::vector<Ref<GameObject>> shields(static_cast<size_t>(m_ShieldNum));
    auto size = hostSizeRecord(host);
    GameObject* original = monsterGimmickTemplate(SHIELD_ID);
    for (int k = 0; k < m_ShieldNum; ++k) {
        auto copy = copyMonsterGimmick(SHIELD_ID, transform().position(), transform().parent(),
                                       nameOf(host) + "_" + nameOf(original) + "_" + std::to_string(k));
        if (!copy) continue;
        auto shield = copy->addComponent<mbMonsterGimmickAction001>();
        shield->m_ParentIndex = m_ParentIndex;
        shield->m_ShieldNum = m_ShieldNum;
        shield->m_Radius = m_Radius;
        shield->m_Speed = m_Speed;
        shield->m_Element = m_Element;
        shield->m_ActionTypeId = m_ActionTypeId;
        shield->m_StageObj = m_StageObj;
        shield->m_BlockIndex = m_BlockIndex;
        shield->m_TargetObj = m_TargetObj;
        shield->m_TableIndex = m_TableIndex;
        shield->m_DamageRate = m_DamageRate;
        shield->m_Health = m_Health;
        shield->m_Life = m_Health;
        // Spreads the shields evenly: four of them start at 0, 90, 180 and 270 degrees.
        shield->m_OrbitAngle = static_cast<float>(k) * 360.0f / static_cast<float>(m_ShieldNum);
        if (size) {
            shield->m_TargetOffset = size->m_ShieldOffset;
            if (auto sphere = copy->getComponentInChildren<SphereCollider>(true))
                sphere->setRadius(sphere->radius() * size->m_ShieldScale);
        }
        // A shield with the barrier effect gets its starting place on the orbit from this
        // rotation, since onUpdate does not read m_OrbitAngle for it; a plain shield uses the
        // field instead.
        copy->transform().setLocalEulerAngles({0, shield->m_OrbitAngle, 0});
        if (auto look = copy->getComponentInChildren<Eff_EnemyBarrier>(true)) {
            if (size) look->_Scale = size->m_ShieldScale;
            look->_rotaSpeedo = m_Speed;
            look->_radiusLingth = m_Radius;
        }
        shield->SetElementColor();
        shields[static_cast<size_t>(k)] = copy;
    }
    if (enemy)
        enemy->m_Shields = shields;
    else
        boss->m_Shields = shields;
    // The copies carry on alone from here. The host already holds them in m_Shields, and nothing
    // refers to this object for their sake.
    destroy(object());
}

// A shield whose look carries the barrier effect follows the host, and the effect turns its orbiting
// part (and the collider with it); a plainer shield rides its orbit by itself.
void mbMonsterGimmickAction001::onUpdate() {
    HPBarUpdate();
    GameObject* host = m_TargetObj.get();
    if (!host) {
        destroy(object());
        return;
    }
    if (getComponentInChildren<Eff_EnemyBarrier>(true)) {
        FollowHost();
        return;
    }
    m_OrbitAngle += m_Speed * battleDeltaTime();
    // One subtraction is enough while a frame turns the shield by less than a full circle: 350
    // plus 20 gives 370, which becomes 10.
    if (m_OrbitAngle >= 360) m_OrbitAngle -= 360;
    const float a = m_OrbitAngle * static_cast<float>(M_PI) / 180.0f;
    // The orbit lies flat in x and z. With a radius of 2, an angle of 0 gives (2, 0, 0) and an
    // angle of 90 gives (0, 0, 2).
    const Vector3 ring{std::cos(a) * m_Radius, 0, std::sin(a) * m_Radius};
    transform().setPosition(host->transform().position() + m_TargetOffset + ring);
    transform().setLocalScale(host->transform().localScale() * m_StartScale);
    // A broken shield stays with its host out of sight.
    if (m_Health <= 0)
        for (const auto& renderer : gameObject().getComponentsInChildren<Renderer>(true))
            renderer->setEnabled(false);
}

void mbMonsterGimmickAction001::Damage(int64_t val, int updown, bool critical) {
    if (m_Health < 1) return;
    // A hit equal to the remaining health breaks the shield: 300 against 300 goes past this
    // branch. Breaking does not destroy the object; health stays at 0, so later hits return at the
    // top, and the effect learns of it through its life points.
    if (val < m_Health) {
        m_Health -= val;
        Sys::cSe::PlayOneShot(cCalc::GetEnemyDamageSe(cCalc::ConvSignToElement(updown)));
        reportHit(*this, val, updown, critical);
        return;
    }
    m_Health = 0;
    if (auto look = getComponentInChildren<Eff_EnemyBarrier>(true)) look->_barrierLifePoint = 0;
}

// ---- 002 reflect barrier

void mbMonsterGimmickAction002::SetParams(const std::vector<float>& vals) {
    m_ParentIndex = static_cast<int>(paramAt(vals, 0));
    m_DirectAttack = static_cast<int>(paramAt(vals, 1, 10));
    m_Element = static_cast<GM::eElement>(static_cast<int>(paramAt(vals, 2, 1)));
    m_Life = m_Health = static_cast<int64_t>(paramAt(vals, 3, 1000));
    const int pattern = static_cast<int>(paramAt(vals, 4, 1));
    m_LaunchInterval = paramAt(vals, 5, 1);
    m_DamageRate = vals.size() > 6 ? paramAt(vals, 6, 100) * 0.01f : 1.0f;
    GameObject* host = m_TargetObj.get();
    // Without a size record the barrier follows the host itself, unscaled and without offset.
    auto size = hostSizeRecord(host);
    // The barrier may ride on a part of the host, so the object it follows and the host itself are
    // kept apart: m_TargetObj gives the position, m_TargetRootObj the HP that Damage asks for.
    Ref<GameObject> followed = size && size->m_AttachObject ? size->m_AttachObject : m_TargetObj;
    GameObject* original = monsterGimmickTemplate(OBJ_ID);
    auto copy = copyMonsterGimmick(OBJ_ID, transform().position(), transform().parent(),
                                   nameOf(host) + "_" + nameOf(original));
    if (copy) {
        auto barrier = copy->addComponent<mbMonsterGimmickAction002>();
        barrier->m_ParentIndex = m_ParentIndex;
        barrier->m_DirectAttack = m_DirectAttack;
        barrier->m_Element = m_Element;
        barrier->m_ActionTypeId = m_ActionTypeId;
        barrier->m_StageObj = m_StageObj;
        barrier->m_BlockIndex = m_BlockIndex;
        barrier->m_TargetRootObj = m_TargetObj;
        barrier->m_TargetObj = followed;
        barrier->m_TargetOffset = size ? size->m_ReflectBarrierOffset : Vector3();
        const float scale = size ? size->m_ReflectBarrierScale : 1.0f;
        // This scale lasts because the barrier's onUpdate sets just the position. A call to
        // FollowHost there would replace it with one derived from the followed object.
        copy->transform().setLocalScale({scale, scale, scale});
        if (auto enemy = hostEnemy(host))
            enemy->m_ReflectBarrier = copy;
        else if (auto boss = hostBoss(host))
            boss->m_ReflectBarrier = copy;
        barrier->m_Health = m_Health;
        barrier->m_Life = m_Health;
        barrier->m_TableIndex = m_TableIndex;
        // LaunchAction reads entry 0 and checks it against the pattern table, so the number is
        // stored here unchecked.
        barrier->m_BulletPatternIndex = {pattern};
        barrier->m_LaunchInterval = m_LaunchInterval;
        barrier->m_DamageRate = m_DamageRate;
        copy->transform().setLocalRotation(Quaternion::identity());
        barrier->SetElementColor();
    }
    destroy(object());
}

void mbMonsterGimmickAction002::onUpdate() {
    HPBarUpdate();
    GameObject* followed = m_TargetObj.get();
    if (!followed) {
        destroy(object());
        return;
    }
    // A broken barrier stops moving and plays its end where it broke, but it still goes at once
    // when the followed object does.
    if (m_Health > 0) transform().setPosition(followed->transform().position() + m_TargetOffset);
}

void mbMonsterGimmickAction002::Damage(int64_t val, int updown, bool critical) {
    if (m_Health < 1) return;
    // A dead host takes its barrier along on the next hit, whatever the damage. With 500 health
    // left and a hit of 10, health is set to 0 here, the test below fails and the break follows.
    if (m_TargetRootObj && cCalc::GetHP(m_TargetRootObj) == 0) {
        m_Health = 0;
        m_DirtyHP = true;
    }
    // Played ahead of the decision, so the breaking hit sounds both the damage and the destroy
    // effect.
    Sys::cSe::PlayOneShot(Sys::eSeId::MAP_PUB_refshield_damage);
    if (m_Health > 0 && val < m_Health) {
        m_Health -= val;
        reportHit(*this, val, updown, critical);
        return;
    }
    Sys::cSe::PlayOneShot(Sys::eSeId::MAP_PUB_refshield_destroy);
    m_Health = 0;
    if (auto* hud = mbUIMan::Instance()) hud->SetTimeStop(object(), false);
    if (auto animator = getComponentInChildren<Animator>(true)) animator->setTrigger("Dead");
    // The object stays for its animation, so the colliders have to be switched off here to stop it
    // from taking part in further hits.
    for (const auto& collider : gameObject().getComponentsInChildren<Collider>(true))
        collider->setEnabled(false);
}

// ---- 003 slow field

void mbMonsterGimmickAction003::SetParams(const std::vector<float>& vals) {
    m_ParentIndex = static_cast<int>(paramAt(vals, 0));
    m_Radius = std::max(paramAt(vals, 1, 20) * RADIUS_RATE, 0.01f);
    GameObject* host = m_TargetObj.get();
    auto enemy = hostEnemy(host);
    auto boss = enemy ? Ref<mbBossActionMain>() : hostBoss(host);
    if (!enemy && !boss) return;
    if (enemy)
        enemy->SetOffset(m_Radius);
    else
        boss->SetOffset(m_Radius);
    GameObject* original = monsterGimmickTemplate(OBJ_ID);
    auto copy = copyMonsterGimmick(OBJ_ID, transform().position(), transform().parent(),
                                   nameOf(host) + "_" + nameOf(original) + "_0");
    if (copy) {
        auto field = copy->addComponent<mbMonsterGimmickAction003>();
        field->m_ParentIndex = m_ParentIndex;
        field->m_Radius = m_Radius;
        field->m_ActionTypeId = m_ActionTypeId;
        field->m_StageObj = m_StageObj;
        field->m_BlockIndex = m_BlockIndex;
        field->m_TargetObj = m_TargetObj;
        field->m_TableIndex = m_TableIndex;
        // The slow-field effect sizes its look and collider; without it the collider takes half the
        // field's size as its radius.
        if (auto look = copy->getComponentInChildren<Eff_SlowField>(true))
            look->_size = m_Radius;
        else if (auto sphere = copy->getComponentInChildren<SphereCollider>(true))
            sphere->setRadius(m_Radius * 0.5f);
        copy->transform().setLocalRotation(Quaternion::identity());
        // Started on the copy, not on this set-up object, which is destroyed just below while the
        // field has to go on watching the host's HP.
        field->startRoutine(field->StartAction());
    }
    destroy(object());
}

Routine mbMonsterGimmickAction003::StartAction() {
    co_await nextFrame();
    while (cCalc::GetHP(m_TargetObj) != 0) co_await nextFrame();
    auto look = getComponentInChildren<Eff_SlowField>(true);
    // The effect's own collider comes first, as that is the one it sizes; the search covers looks
    // without the effect or without a collider set.
    Ref<SphereCollider> sphere =
        look && look->_collider ? look->_collider : getComponentInChildren<SphereCollider>(true);
    // Ends the slowing as soon as the host is dead, while the look still plays its end. The
    // routine does not destroy the field itself.
    if (sphere) sphere->setEnabled(false);
    if (auto animator = getComponentInChildren<Animator>(true)) animator->setTrigger("End");
}

}  // namespace Braxo::Play
