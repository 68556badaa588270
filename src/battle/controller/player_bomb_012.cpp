/*
 * Runs the blood spray bomb on frame time. LaunchAction spawns the effects, waits out the lead-in,
 * then alternates a hit on the living targets with an interval in which enemy bullets are cleared
 * every frame. EndAction runs beside it and triggers the swarm's closing animation. Both depend on
 * busyTime, so onStart sets it before starting LaunchAction.
 */
#include "battle/controller/player_bomb_012.h"
#include "battle/effects/bomb_effects.h"

#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_man.h"
#include "battle/controller/battle_access.h"
#include "battle/effects/effect_kit.h"
#include "battle/effects/follow.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"

namespace Braxo::Play {

using namespace ControllerDetail;

namespace {
constexpr float kSwarmLinger = 3;
}  // namespace

void mbPlayerBomb012::describe(Type<mbPlayerBomb012>&) {}

void mbPlayerBomb012::onStart() {
    m_Bman = mbBulletMan::Instance();
    // Without an mbInfo on the unit busyTime stays 0: the effects still appear, but after the
    // lead-in no time is left for hits.
    if (unitHasInfo()) {
        float p0 = bombParam(0);
        busyTime = p0;
        makeUnitInvincible(p0);
        m_BombBusyCount = p0 + 1;
    }
    startRoutine(LaunchAction());
}

Routine mbPlayerBomb012::LaunchAction() {
    auto pm = mbPlayerMan::Instance();
    while (hudTutorialPaused()) co_await nextFrame();
    auto bman = m_Bman;
    const cNightwalkerEigenvalue* nw = pm ? pm->NIGHTWALKER.get() : nullptr;
    float before = nw ? nw->BLOOD_SPRAY_BEFORE_DAMAGE_TIME : 1;
    // The floor matters: with an interval of 0 the damage loop would neither wait a frame nor
    // reduce the remaining time, and would never end.
    float interval = std::max(nw ? nw->BLOOD_SPRAY_DAMAGE_INTERVAL : 0.3f, 0.01f);
    float endTime = nw ? nw->BLOOD_SPRAY_END_TIME : -2;
    int b = bombBase(0);
    auto layer = layerContainer(SkillKit::EFFECT_LAYER);
    if (bman)
        if (auto org = bman->GetSkillOrg(b + EFFECT_ID2))
            if (auto onUnit = instantiate(*org, bman->m_PlayerPos, Quaternion::identity())) {
                if (layer) onUnit->transform().setParent(&layer->transform());
                EffectKit::TintWithUnitElement(*onUnit);
                if (bman->m_PlayerObj) onUnit->addComponent<mbFollow>()->m_TargetObj = bman->m_PlayerObj;
                m_UnitEffect = onUnit;
            }
    if (bman)
        if (auto org = bman->GetSkillOrg(b + EFFECT_ID1))
            mainObj = instantiate(*org, Vector3(), Quaternion::identity());
    if (mainObj) {
        m_AudioSource = Sys::cSe::Play(Sys::eSeId::PL_BOM_BLOODMIST_bat_loop, true);
        if (layer) mainObj->transform().setParent(&layer->transform());
        EffectKit::TintWithUnitElement(*mainObj);
        if (auto spray = mainObj->getComponentInChildren<Eff_Kessammusho>(true))
            spray->_bomtime = bombParam(0);
    }
    // endTime is an offset from the end, negative in the fallback: a busyTime of 6 and -2 trigger
    // the closing animation after 4 seconds.
    startRoutine(EndAction(busyTime + endTime));
    for (float t = before; t > 0; t -= frameTime()) co_await nextFrame();
    // The lead-in is part of busyTime: 6 seconds with a lead-in of 1 leave 5 for hits.
    float remaining = busyTime - before;
    while (remaining > 0) {
        executeDamage();
        float wait = interval;
        while (wait > 0) {
            wait -= frameTime();
            if (auto* collision = mbCollisionMan::Instance()) collision->DestroyAllEnemyBullet();
            co_await nextFrame();
        }
        // Subtracts the time really spent. With an interval of 0.3 and frames of 0.125, three
        // frames pass, wait ends at -0.075 and 0.375 is taken off.
        remaining -= interval - wait;
    }
    stopLoop(m_AudioSource);
    if (mainObj) destroy(mainObj, kSwarmLinger);
    // The look on the unit goes with the swarm; otherwise every use would leave one on the unit.
    if (m_UnitEffect) destroy(m_UnitEffect, kSwarmLinger);
    removeSelf();
}

// A wait of 0 or less sets the trigger without waiting a frame.
Routine mbPlayerBomb012::EndAction(float wait) {
    while (wait > 0) {
        wait -= frameTime();
        co_await nextFrame();
    }
    if (mainObj)
        if (auto anim = mainObj->getComponentInChildren<Animator>(true)) anim->setTrigger("End");
}

void mbPlayerBomb012::onDestroy() {
    stopLoop(m_AudioSource);
}

}  // namespace Braxo::Play
