/*
 * Runs a laser bomb held on the unit. onStart makes the laser object from its template, SetParams
 * fills the timing and placing fields from the skill info found on that object, and onUpdate moves
 * the laser while it exists. The sound and the delayed deletion run in two separate routines.
 * m_BombObj is the sign of life for the whole bomb: once it tests empty, onUpdate removes the
 * bomb.
 */
#include "battle/controller/player_bomb_001.h"
#include "battle/effects/bomb_effects.h"

#include "battle/bullets/bullet_man.h"
#include "battle/controller/battle_access.h"
#include "battle/controller/player_action_base.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/skills/skill_info.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/audio/audio_source.h"

namespace Braxo::Play {

using namespace ControllerDetail;

void mbPlayerBomb001::describe(Type<mbPlayerBomb001>& type) {
    type.field("m_DeleteTime", &mbPlayerBomb001::m_DeleteTime);
    type.field("m_OffsetPos", &mbPlayerBomb001::m_OffsetPos);
    type.field("m_LaserSeStart", &mbPlayerBomb001::m_LaserSeStart);
    type.field("m_LaserSeStop", &mbPlayerBomb001::m_LaserSeStop);
    type.field("m_TargetName", &mbPlayerBomb001::m_TargetName);
}

void mbPlayerBomb001::onStart() {
    m_Eman = Ref<mbEntryMan>(mbEntryMan::Instance());
    m_Bman = mbBulletMan::Instance();
    if (!m_Eman || !m_Bman) {
        removeSelf();
        return;
    }
    auto unit = m_Bman->m_PlayerObj;
    auto org = m_Eman->GetBombOrg(BOMB_ID);
    // No removeSelf is needed on this path: m_BombObj is still empty, so onUpdate removes the
    // bomb.
    if (!org || !unit || !unit->getComponentInChildren<mbPlayerActionBase>(true)) return;
    m_BombObj = instantiate(*org, m_Bman->m_PlayerPos, Quaternion::identity());
    if (!m_BombObj) return;
    startRoutine(SeAction());
    auto info = m_BombObj->getComponentInChildren<mbSkillInfo>(true);
    auto pm = mbPlayerMan::Instance();
    if (info && pm && pm->KNIGHT) info->SetParams("DamageInterval", pm->KNIGHT->SAINT_DAMAGE_INTERVAL);
    // The laser's own life and scale belong to its effect component; without one the bomb keeps the
    // unit invincible only for its motion.
    if (auto beam = m_BombObj->getComponentInChildren<Eff_Saint>(true)) {
        beam->_lefiTime = bombParam(0);
        beam->_scale = bombParam(1);
        makeUnitInvincible(beam->_lefiTime);
    }
    // Has to come before the placing below, which reads m_TargetName and m_OffsetPos, and before
    // SkillAction, which reads m_DeleteTime.
    SetParams();
    EffectKit::TintWithUnitElement(*m_BombObj);
    if (auto container = layerContainer(SkillKit::PLAYER_SPECIAL_LAYER))
        m_BombObj->transform().setParent(&container->transform());
    // With a named part the offset is local to that part and turns with it. Without one it serves
    // as a plain position until onUpdate adds it to the unit's position.
    if (!m_TargetName.empty()) m_TargetObj = findLastNamed(*unit, m_TargetName);
    if (m_TargetObj)
        m_BombObj->transform().setPosition(m_TargetObj->transform().transformPoint(m_OffsetPos));
    else
        m_BombObj->transform().setPosition(m_OffsetPos);
    startRoutine(SkillAction());
}

void mbPlayerBomb001::SetParams() {
    auto info = m_BombObj ? m_BombObj->getComponentInChildren<mbSkillInfo>(true) : Ref<mbSkillInfo>();
    if (!info) return;
    m_OffsetPos = Vector3(info->GetParams("OffsetX"), info->GetParams("OffsetY"), info->GetParams("OffsetZ"));
    float laserTime = bombParam(0);
    // The object outlives the laser by one second: a laser time of 3 gives a delete time of 4.
    m_DeleteTime = laserTime + 1;
    float busy = bombParam(2);
    // A bomb parameter of 0 or less means "not set", and the skill info's BusyTime is used
    // instead.
    m_BombBusyCount = busy > 0 ? busy : info->GetParams("BusyTime");
    m_LaserSeStart = info->GetParams("LaserSeStart");
    m_LaserSeStop = laserTime;
    m_TargetName = info->m_TargetName;
    info->m_PlayerIndex = playIndex();
    info->m_AttackType = static_cast<eAttackType>(m_AttackIndex);
}

void mbPlayerBomb001::onUpdate() {
    if (m_BombObj) {
        Transform& laser = m_BombObj->transform();
        if (m_TargetObj) {
            laser.setPosition(m_TargetObj->transform().transformPoint(m_OffsetPos));
        } else if (Ref<mbBulletMan> bman(mbBulletMan::Instance()); bman && bman->m_PlayerObj) {
            laser.setPosition(bman->m_PlayerObj->transform().position() + m_OffsetPos);
        }
    }
    updateBase();
    if (!m_BombObj) removeSelf();
}

// The second wait counts from the start of the loop, not of the bomb: with 0.1 and 3 the loop
// stops about 3.1 seconds in.
Routine mbPlayerBomb001::SeAction() {
    co_await seconds(m_LaserSeStart);
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_BOM_SAINT_shot);
    m_AudioSource = Sys::cSe::Play(Sys::eSeId::PL_BOM_SAINT_laser_loop, true);
    co_await seconds(m_LaserSeStop);
    stopLoop(m_AudioSource);
}

Routine mbPlayerBomb001::SkillAction() {
    co_await nextFrame();
    destroy(m_BombObj, m_DeleteTime);
}

// Covers a bomb that is removed before SeAction has reached its own stopLoop.
void mbPlayerBomb001::onDestroy() {
    stopLoop(m_AudioSource);
}

}  // namespace Braxo::Play
