/*
 * Runs two bombs that deal damage on a beat instead of through bullets. Both make their effect
 * with makeAreaEffect, derive their times from bomb parameter 0, and leave the hits to
 * skillAction, which also destroys the effect and removes the bomb at the end. The first stays
 * where it was made and clears enemy bullets on each beat; the second follows the unit and has a
 * loop sound that its own routine stops.
 */
#include "battle/controller/player_bomb_003.h"
#include "battle/effects/bomb_effects.h"
#include "battle/effects/piece_movers.h"

#include "battle/bullets/bullet_man.h"
#include "battle/controller/battle_access.h"
#include "battle/controller/player_action_base.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/audio/audio_source.h"

namespace Braxo::Play {

using namespace ControllerDetail;

namespace {

// A speed of 0.7 gives a bomb of 2 seconds, and a speed of 1.4 one of 1 second.
constexpr float kGhoulsDistance = 1.4f;  // the bomb lasts this over its speed parameter

// The effect object of an area bomb, made from its template; none when the bomb cannot run.
Ref<GameObject> makeAreaEffect(int bombId, Vector3 at) {
    auto* eman = mbEntryMan::Instance();
    Ref<mbBulletMan> bman(mbBulletMan::Instance());
    if (!eman || !bman) return nullptr;
    auto unit = bman->m_PlayerObj;
    auto org = eman->GetBombOrg(bombId);
    // An empty result covers a missing unit, template or action component alike, so callers have
    // just one failure to handle, and they answer it with removeSelf.
    if (!unit || !org || !unit->getComponentInChildren<mbPlayerActionBase>(true)) return nullptr;
    return instantiate(*org, at, Quaternion::identity());
}

}  // namespace

void mbPlayerBomb003::describe(Type<mbPlayerBomb003>& type) {
    type.field("m_BombTime", &mbPlayerBomb003::m_BombTime);
    type.field("m_DamageInterval", &mbPlayerBomb003::m_DamageInterval);
}

void mbPlayerBomb003::onStart() {
    auto pm = mbPlayerMan::Instance();
    m_entrymanager = Ref<mbEntryMan>(mbEntryMan::Instance());
    m_bulletManager = mbBulletMan::Instance();
    float p0 = bombParam(0);
    // A speed of 0 would make the bomb last for ever; such a bomb does nothing.
    if (!m_entrymanager || !m_bulletManager || p0 == 0) {
        removeSelf();
        return;
    }
    m_bombObj = makeAreaEffect(BOMB_ID, Vector3());
    if (!m_bombObj) {
        removeSelf();
        return;
    }
    m_DamageInterval = pm && pm->KNIGHT ? pm->KNIGHT->GHOULS_SCARE_OFF_DAMAGE_INTERVAL : 0.3f;
    m_BombTime = m_BombBusyCount = kGhoulsDistance / p0;
    EffectKit::TintWithUnitElement(*m_bombObj);
    if (auto spin = m_bombObj->getComponentInChildren<Eff_CrazyShuriken>(true))
        spin->_lifeTime = m_BombBusyCount;
    // The walls of light close in at the bomb's own speed.
    if (auto walls = m_bombObj->getComponentInChildren<Eff_UDLR_Translate>(true)) {
        // The start offsets grow with the square of the speed: 0.7 gives 0.49, so up and right
        // start at -0.49, down and left at 0.49.
        const float q = p0 * p0;
        walls->_pos_U_Start = -q;
        walls->_pos_D_Start = q;
        walls->_pos_L_Start = q;
        walls->_pos_R_Start = -q;
    }
    if (auto layer = layerContainer(SkillKit::EFFECT_LAYER))
        m_bombObj->transform().setParent(&layer->transform());
    makeUnitInvincible(m_BombTime);
    startRoutine(skillAction());
}

Routine mbPlayerBomb003::skillAction() {
    co_await nextFrame();
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_BOM_AKKI_shockwave);
    // The floor keeps the loop finite: with an interval of 0 the timer would never go down.
    float step = std::max(m_DamageInterval, 0.01f);
    // The first beat falls at once and the last may run past the end. With a time of 2 and a step
    // of 0.3 the timer goes 2.0, 1.7 and so on to 0.2, which makes 7 beats over about 2.1 seconds.
    for (float timer = m_BombTime; timer > 0; timer -= step) {
        // Bullets are cleared on every beat, so those fired between two beats last until the next
        // one.
        vanishEnemyBullet();
        executeDamage();
        co_await seconds(step);
    }
    destroy(m_bombObj);
    removeSelf();
}

void mbPlayerBomb005::describe(Type<mbPlayerBomb005>& type) {
    type.field("m_BombTime", &mbPlayerBomb005::m_BombTime);
    type.field("m_DamageInterval", &mbPlayerBomb005::m_DamageInterval);
}

void mbPlayerBomb005::onStart() {
    auto pm = mbPlayerMan::Instance();
    m_entrymanager = Ref<mbEntryMan>(mbEntryMan::Instance());
    m_bulletManager = mbBulletMan::Instance();
    if (!m_entrymanager || !m_bulletManager) {
        removeSelf();
        return;
    }
    auto unit = m_bulletManager->m_PlayerObj;
    m_bombObj = makeAreaEffect(BOMB_ID, m_bulletManager->m_PlayerPos);
    if (!m_bombObj) {
        removeSelf();
        return;
    }
    float p0 = bombParam(0);
    m_DamageInterval = pm && pm->HUNTER ? pm->HUNTER->CRAZY_SHURIKEN_DAMAGE_INTERVAL : 0.3f;
    m_BombBusyCount = p0;
    // The effect is followed for one second longer than the busy time: a parameter of 2 gives 2
    // busy seconds and a bomb time of 3.
    m_BombTime = p0 + 1;
    EffectKit::TintWithUnitElement(*m_bombObj);
    if (auto spin = m_bombObj->getComponentInChildren<Eff_CrazyShuriken>(true))
        spin->_lifeTime = m_BombBusyCount;
    if (auto layer = layerContainer(SkillKit::EFFECT_LAYER))
        m_bombObj->transform().setParent(&layer->transform());
    // Covers the busy time only, not the extra second in m_BombTime.
    makeUnitInvincible(p0);
    // Stored before seAction starts, because that routine and onDestroy both stop the loop through
    // this field.
    m_AudioSource = Sys::cSe::Play(Sys::eSeId::PL_BOM_CRAZYDART_shot_loop, true);
    startRoutine(seAction());
    startRoutine(moveAction(unit));
    startRoutine(skillAction());
}

Routine mbPlayerBomb005::seAction() {
    for (float t = m_BombBusyCount; t > 0; t -= frameTime()) co_await nextFrame();
    stopLoop(m_AudioSource);
}

// Follows the object handed over at the start, not whatever m_PlayerObj holds later. It ends early
// if the unit or the effect is gone, so neither is used after that.
Routine mbPlayerBomb005::moveAction(Ref<GameObject> unitObject) {
    for (float t = m_BombTime; t > 0 && m_bombObj && unitObject; t -= frameTime()) {
        m_bombObj->transform().setPosition(unitObject->transform().position());
        co_await nextFrame();
    }
}

Routine mbPlayerBomb005::skillAction() {
    co_await nextFrame();
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_BOM_CRAZYDART_shot);
    // Same floor as in the other bomb: a step of 0 would keep the loop running for ever.
    float step = std::max(m_DamageInterval, 0.01f);
    for (float timer = m_BombBusyCount; timer > 0; timer -= step) {
        executeDamage();
        co_await seconds(step);
    }
    float tail = m_BombTime - m_BombBusyCount;
    if (tail > 0) co_await seconds(tail);
    destroy(m_bombObj);
    removeSelf();
}

// Stops the loop sound when the bomb is removed before seAction has run out.
void mbPlayerBomb005::onDestroy() {
    stopLoop(m_AudioSource);
}

}  // namespace Braxo::Play
