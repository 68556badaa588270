/*
 * Runs the holy light bomb as two independent routines started from onStart. BombAction shows the
 * cross, waits, places the laser for bombParam(1) seconds, then stops the loop sound and removes
 * the component. HealAction starts only when the HP share is under the threshold in bombParam(2).
 * Timings come from the HEALER table, each with a built-in fallback for when that table is absent.
 * Both routines read m_bulletManager, so onStart sets it before starting them.
 */
#include "battle/controller/player_bomb_010.h"

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/controller/battle_access.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/effect_kit.h"
#include "battle/effects/follow.h"
#include "battle/effects/laser_control.h"
#include "battle/hud/ui_man.h"
#include "battle/party/healer_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/audio/audio_source.h"

namespace Braxo::Play {

using namespace ControllerDetail;

namespace {

constexpr int kLaserContainerId = 4001;
// Serves both as the full life of the cross, heal effect and icon, and as the extra time the laser
// object keeps after its L seconds.
constexpr float kEffectLife = 2;

// HP as a fraction of boostLife: 300 of 1200 gives 0.25. A missing parameter block or a boostLife
// of 0 or less counts as full health, which also avoids the division.
float hpShare(const mbPlayerMan& pm) {
    if (!pm.m_Param || pm.m_Param->boostLife <= 0) return 1;
    return static_cast<float>(static_cast<double>(pm.m_HP) / static_cast<double>(pm.m_Param->boostLife));
}

}  // namespace

void mbPlayerBomb010::describe(Type<mbPlayerBomb010>&) {}

void mbPlayerBomb010::onStart() {
    auto pm = mbPlayerMan::Instance();
    m_entrymanager = Ref<mbEntryMan>(mbEntryMan::Instance());
    m_bulletManager = mbBulletMan::Instance();
    if (!m_entrymanager || !m_bulletManager || !pm) {
        removeSelf();
        return;
    }
    startRoutine(BombAction());
    // bombParam(2) is a percentage, hence the factor 100: with 30 and a share of 0.25, 30 > 25
    // starts the heal.
    if (bombParam(2) > hpShare(*pm) * 100) startRoutine(HealAction());
    // Without a unit carrying an mbInfo the bomb still plays, but sets no busy time or
    // invincibility. The check also covers the use of m_PlayerObj below.
    if (!unitHasInfo()) return;
    float t = bombParam(1);
    const auto* healer = pm->HEALER.get();
    if (auto unit = m_bulletManager->m_PlayerObj->getComponentInChildren<mbPlayerActionBase>(true))
        unit->m_ForceFrontTime = t + (healer ? healer->HOLY_LIGHT_TIME0 : 0.5f);
    // Busy time runs past the invincibility by HOLY_LIGHT_TIME4: with the fallback, a 3 second
    // laser keeps the unit busy for 3.5 seconds and invincible for 3.
    m_BombBusyCount = t + (healer ? healer->HOLY_LIGHT_TIME4 : 0.5f);
    makeUnitInvincible(t);
}

Routine mbPlayerBomb010::BombAction() {
    auto pm = mbPlayerMan::Instance();
    auto bman = m_bulletManager;
    if (!pm || !bman) co_return;
    float L = bombParam(1);
    GM::eElement e = unitElement();
    int b = bombBase(0);
    auto unit = bman->m_PlayerObj;
    const auto* healer = pm->HEALER.get();

    Sys::cSe::PlayOneShot(Sys::eSeId::PL_BOM_HOLYLIGHT_flash);
    if (auto cross = bman->GetSkillOrg(b + CROSS_ID)) {
        auto obj = instantiate(*cross, bman->m_PlayerPos, Quaternion::identity());
        if (obj) {
            if (auto layer = layerContainer(SkillKit::EFFECT_LAYER))
                obj->transform().setParent(&layer->transform());
            EffectKit::TintWithUnitElement(*obj);
            destroy(obj, kEffectLife);
        }
    }
    co_await seconds(healer ? healer->HOLY_LIGHT_TIME1 : 0.5f);
    m_AudioSource = Sys::cSe::Play(Sys::eSeId::PL_BOM_HOLYLIGHT_laser_loop, true);

    int i = b + LASER_ID;
    if (i >= 0 && i < static_cast<int>(bman->m_BulletLaunchBase.size())) {
        // This is a reference into the manager's table, so the values stay there after the bomb.
        // They are written before the laser that uses index i is created.
        auto& base = *bman->m_BulletLaunchBase[i];
        base.m_LifeTime = L;
        base.m_LaunchSpeed = 0;
        base.m_HitFrequency = healer ? healer->HOLY_LIGHT_DAMAGE_INTERVAL : 0.25f;
    }
    if (auto org = bman->GetSkillOrg(i)) {
        Vector3 at = unit ? unit->transform().position() : bman->m_PlayerPos;
        if (auto laser = instantiate(*org, at, Quaternion::identity())) {
            // The laser's own collision layer picks its parent; an object without mbInfo goes to
            // the player-special layer.
            auto info = laser->getComponent<mbInfo>();
            auto layer = layerContainer(info ? static_cast<int>(info->m_CollisionLayer)
                                             : SkillKit::PLAYER_SPECIAL_LAYER);
            if (layer) laser->transform().setParent(&layer->transform());
            auto container = laser->addComponent<mbBulletBase>();
            container->m_BulletWork = {cBulletWork(i, 1000, 1, 0, true, 1, playIndex(),
                                                   static_cast<int>(eAttackType::BOMB), 0,
                                                   static_cast<int>(e), 1, 1)};
            container->m_ID = kLaserContainerId;
            container->m_BaseIdx = i;
            const auto& parts = laser->transform().children();
            for (Transform* part : parts) {
                if (auto control = part->gameObject().getComponentInChildren<Eff_LaserControl>(true)) {
                    control->_scale = bombParam(0);
                    control->_fadeOutTiming = bombParam(1);
                }
                EffectKit::TintWithUnitElement(part->gameObject());
            }
            // The unit moves while the beam stands, so the laser follows it; with no unit or no
            // parts it stays where it was placed.
            if (!parts.empty() && unit) laser->addComponent<mbFollow>()->m_TargetObj = unit;
            // With L = 3 the object is destroyed after 5 seconds, while the routine stops the
            // sound and removes the component after 3.
            destroy(laser, L + kEffectLife);
        }
    }
    co_await seconds(L);
    stopLoop(m_AudioSource);
    removeSelf();
}

Routine mbPlayerBomb010::HealAction() {
    auto pm = mbPlayerMan::Instance();
    auto bman = m_bulletManager;
    if (!pm || !bman) co_return;
    const auto* healer = pm->HEALER.get();
    co_await seconds(healer ? healer->HOLY_LIGHT_TIME2 : 0.5f);
    int b = bombBase(0);
    if (auto org = bman->GetSkillOrg(b + HEAL_ID)) {
        if (auto heal = instantiate(*org, bman->m_PlayerPos, Quaternion::identity())) {
            if (auto layer = layerContainer(SkillKit::EFFECT_LAYER))
                heal->transform().setParent(&layer->transform());
            if (bman->m_PlayerObj) heal->addComponent<mbFollow>()->m_TargetObj = bman->m_PlayerObj;
            destroy(heal, kEffectLife);
        }
    }
    if (auto icon = bman->GetSkillOrg(b + HEAL_UI_ID))
        if (auto* ui = hud())
            if (auto shown = ui->PlayerEffect(icon, pm->m_PlayIndex)) destroy(shown, kEffectLife);
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_HEALER_flash);
    co_await seconds(healer ? healer->HOLY_LIGHT_TIME3 : 1.5f);
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_HEALER_heal);
    // The share is measured again after both waits, because HP may have changed since onStart.
    // With a target of 0.3 and a share of 0.25 the heal rate is 0.05; at 0.3 or above nothing is
    // healed.
    float target = bombParam(2) * 0.01f;
    float r = hpShare(*pm);
    if (r < target) pm->HealByRate(target - r, pm->m_PlayIndex, nullptr);
}

// Covers a component destroyed before BombAction reaches its own stopLoop. After a normal end the
// reference is already null and this does nothing.
void mbPlayerBomb010::onDestroy() {
    stopLoop(m_AudioSource);
}

}  // namespace Braxo::Play
