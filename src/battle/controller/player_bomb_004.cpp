/*
 * Fires a stream of shots at random angles around the unit's aim for as long as the busy count is
 * above zero. onStart works out the times and starts two routines side by side, SeAction for the
 * sounds and LaunchAction for the shots. Each shot also creates or moves one shared muzzle flare.
 * onUpdate drops the flare when the busy count runs out and removes the bomb once both routines
 * have ended.
 */
#include "battle/controller/player_bomb_004.h"

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_collider.h"
#include "battle/bullets/launch_position.h"
#include "battle/controller/battle_access.h"
#include "battle/controller/player_action_base.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/player_man.h"
#include "core/debug.h"
#include "core/sound/se.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"

namespace Braxo::Play {

using namespace ControllerDetail;

void mbPlayerBomb004::describe(Type<mbPlayerBomb004>& type) {
    type.field("m_BomLaunchTime", &mbPlayerBomb004::m_BomLaunchTime);
    type.field("m_SeStart", &mbPlayerBomb004::m_SeStart);
    type.field("m_LoopSeStart", &mbPlayerBomb004::m_LoopSeStart);
}

void mbPlayerBomb004::onStart() {
    m_PlayerMan = mbPlayerMan::Instance();
    m_BomLaunchTime = bombParam(1);
    // The loop sound gets what is left of the launch time after the two lead-in waits. With a
    // launch time of 3 and waits of 0.1 and 0.2 it plays for 2.7 seconds, and the busy count below
    // comes back to 3.
    m_LoopSeStop = m_BomLaunchTime - (m_SeStart + m_LoopSeStart);
    m_BombBusyCount = m_LoopSeStop + (m_SeStart + m_LoopSeStart);
    m_ActionBase = gameObject().getComponentInChildren<mbPlayerActionBase>(true);
    m_Bman = mbBulletMan::Instance();
    // Set before the routines start, since both the shots and the flare pass it to LaunchBullet.
    // It is one less than the element's value, so 3 becomes 2.
    m_Atr = static_cast<int>(unitElement()) - 1;
    // Both handles are kept because onUpdate asks them whether the bomb is finished.
    m_Se = startRoutine(SeAction());
    m_Launch = startRoutine(LaunchAction());
    Sys::cLog::info("========== 乱れ撃ち");
    makeUnitInvincible(m_SeStart + m_LoopSeStart + m_LoopSeStop);
    m_LaunchCollider = gameObject().getComponentInChildren<mbLaunchCollider>(true);
}

// Falls back to object() when there is no launch position or its first entry is empty. Callers use
// the result without checking it, so that fallback must stay.
Ref<GameObject> mbPlayerBomb004::firstLaunchPoint() const {
    auto lp = gameObject().getComponentInChildren<mbLaunchPosition>(true);
    if (lp && !lp->m_PositionObject.empty() && lp->m_PositionObject[0]) return lp->m_PositionObject[0];
    return object();
}

Routine mbPlayerBomb004::LaunchAction() {
    Ref<mbBulletMan> bman(mbBulletMan::Instance());
    if (!bman) co_return;
    int i = bombBase(BULLET_LAUNCH_BASE_ID);
    auto pm = m_PlayerMan;
    if (i >= 0 && i < static_cast<int>(bman->m_BulletLaunchBase.size()) && pm && pm->HUNTER)
        bman->m_BulletLaunchBase[i]->m_HitFrequency = pm->HUNTER->SHOOT_DISTURBANCE_DAMAGE_INTERVAL;
    // Without HUNTER data the shots come 0.01 seconds apart.
    float interval = pm && pm->HUNTER ? pm->HUNTER->SHOOT_DISTURBANCE_LAUNCH_INTERVAL : 0.01f;
    if (m_BombBusyCount <= 0) co_return;
    float spread = bombParam(0);
    co_await fireAtInterval(
        interval, [this] { return m_BombBusyCount > 0; },
        [this, bman, i, spread](float waitStart) {
            auto point = firstLaunchPoint();
            SetMuzzleFlarePos();
            // The aim is the unit's on the field now: after a unit change the shots follow the new one.
            m_ActionBase = gameObject().getComponentInChildren<mbPlayerActionBase>(true);
            float aim = m_ActionBase ? m_ActionBase->m_LaunchAngle : 0;
            // The spread is the full width, centred on the aim: a spread of 30 with an aim of 10
            // gives angles from -5 to 25.
            float angle = Random::shared().range(-spread / 2, spread / 2) + aim;
            auto shot = bman->LaunchBullet(point->transform().position(), i, angle, m_Atr,
                                           mbBulletMan::eBulletType::PLAYER_SHOT, 0, playIndex(),
                                           static_cast<int>(eAttackType::BOMB), 0, waitStart);
            if (shot) claimSkillInfo(*shot, playIndex());
        });
}

void mbPlayerBomb004::CreateMuzzleFlare() {
    Ref<mbBulletMan> bman(mbBulletMan::Instance());
    // The flag allows one flare per burst. It is set even if the launch below returns nothing, so
    // a failed flare is not tried again on every shot.
    if (m_MuzzleFlare || !bman) return;
    auto point = firstLaunchPoint();
    float yaw = bman->m_PlayerObj ? bman->m_PlayerObj->transform().eulerAngles().y : 0;
    m_EffectObj = bman->LaunchBullet(point->transform().position(), EFFECT_ID, -yaw, m_Atr,
                                     mbBulletMan::eBulletType::EFFECT, 0, playIndex(), 0, 0, 0);
    m_MuzzleFlare = true;
}

void mbPlayerBomb004::SetMuzzleFlarePos() {
    // Called for every shot, but a flare is made only on the first. Later calls just move it, so
    // it keeps up with a launch point that moves or turns.
    CreateMuzzleFlare();
    if (!m_EffectObj) return;
    auto point = firstLaunchPoint();
    m_EffectObj->transform().setPosition(point->transform().position());
    m_EffectObj->transform().setRotation(point->transform().rotation());
}

void mbPlayerBomb004::onUpdate() {
    updateBase();
    // Checked after updateBase, so the flare goes in the same frame in which the count is seen to
    // be used up. Clearing the reference keeps destroy from being called again on later frames.
    if (m_BombBusyCount <= 0) {
        if (m_EffectObj) destroy(m_EffectObj);
        m_EffectObj = nullptr;
        m_MuzzleFlare = false;
    }
    // Waits for both routines, because removing the bomb when the shots end could cut off the
    // sound routine before it stops its loop.
    if (!m_Launch.running() && !m_Se.running()) removeSelf();
}

// The three waits add up to m_BomLaunchTime, so the loop ends together with the launch time.
// m_LoopSeStart counts from the single shot sound, not from the start of the bomb.
Routine mbPlayerBomb004::SeAction() {
    co_await seconds(m_SeStart);
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_BOM_RANDOMSHOT_shot);
    co_await seconds(m_LoopSeStart);
    auto loop = Sys::cSe::Play(Sys::eSeId::PL_BOM_RANDOMSHOT_shot_loop, true);
    co_await seconds(m_LoopSeStop);
    stopLoop(loop);
}

}  // namespace Braxo::Play
