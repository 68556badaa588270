/*
 * Turns the unit's body in two steps per frame: CalculatePlayerAngle picks the target angle, then
 * UpdateAngle moves the rotators toward it. Dead units and busy Samurai units leave onUpdate early
 * and skip the first step. m_BombRot carries the choice of bomb speed from one step to the other.
 */
#include "battle/controller/player_action_001.h"

#include "battle/controller/battle_access.h"
#include "battle/hud/ui_man.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"

namespace Braxo::Play {

using namespace ControllerDetail;

namespace {

// Skills during whose busy time the turning unit faces front.
bool skillFacesFront(GM::eActionSkill skill) {
    using enum GM::eActionSkill;
    switch (skill) {
        case Throw:
        case UTurn:
        case ShiningSpear:
        case DoubleSpear:
        case GuardianShield:
        case ReflectShield:
        case Purification:
        case MeteorLine:
        case SingleMeteor:
        case ReflectStorm:
        case StickyBolt:
        case BranchBolt:
        case RevolveShield:
        case WindBlades:
        case ThreeStepThrust:
        case RainSlashing:
        case BloodTrading:
        case BloodOfBlood:
        case MadBlood:
        case NightwalkerAS001:
            return true;
        default:
            return false;
    }
}

bool bombFacesFront(GM::eBombId bomb) {
    using enum GM::eBombId;
    return bomb == Saint || bomb == UncleanAnnihilator || bomb == DanceOfFlame || bomb == HolyLight ||
           bomb == CuttingInTwo || bomb == BloodSpray;
}

}  // namespace

void mbPlayerAction001::describe(Type<mbPlayerAction001>& type) {
    type.field("MAX_ROT_SPEED", &mbPlayerAction001::MAX_ROT_SPEED);
}

void mbPlayerAction001::onStart() {
    mbPlayerActionBase::onStart();
    m_BombRot = false;
    m_ForceFrontTime = 0;
}

void mbPlayerAction001::onUpdate() {
    if (hudTutorialPaused()) return;
    updateBase();
    auto* pm = m_PlayerMan.get();
    if (!pm) return;
    if (pm->m_HP < 1) {
        m_TargetAngle = 0;
        UpdateAngle(false);
        return;
    }
    if (pm->m_Param && pm->m_Param->playerClass == GM::eUnitClass::Samurai) {
        auto* ui = hud();
        // The target angle is left as it was, so the body finishes its earlier turn while the
        // action runs.
        if (m_SamuraiActionBusy) {
            UpdateAngle(false);
            return;
        }
        if (ui && ui->m_BombCutInBusy) {
            m_TargetAngle = 0;
            m_BombRot = true;
            UpdateAngle(true);
            return;
        }
    }
    CalculatePlayerAngle();
    if (m_UnitChangeTime > 0) {
        m_VelAngle = 180;
        // The angle is set at once, not stepped. Setting m_Moved lets the ordinary turning take
        // over from here when the time runs out.
        SetAngle(180);
        m_Moved = true;
    } else if (m_Moved) {
        UpdateAngle(m_BombRot);
    } else if (m_VelAngle != 0) {
        // Until the first movement the body isn't stepped at all. This frame only raises the flag,
        // and turning begins with the next one.
        m_Moved = true;
    }
}

void mbPlayerAction001::CalculatePlayerAngle() {
    auto* pm = m_PlayerMan.get();
    auto* ui = hud();
    m_BombRot = false;
    if (m_ForceFrontTime > 0) {
        // The frame that uses up the time still faces front: with 0.01 left and a frame of 0.02
        // the timer becomes 0 and the target is 0 once more.
        m_ForceFrontTime = std::max(m_ForceFrontTime - frameTime(), 0.0f);
        m_TargetAngle = 0;
    } else if (SkillBusy() && skillFacesFront(pm->m_ActionSkill)) {
        m_TargetAngle = 0;
    } else if (ui && ui->BombMotionBusy() && bombFacesFront(pm->m_Bomb)) {
        m_TargetAngle = 0;
        m_BombRot = true;
    } else {
        m_TargetAngle = m_VelAngle;
    }
}

void mbPlayerAction001::UpdateAngle(bool bomb) {
    auto* pm = m_PlayerMan.get();
    // Replaces the described field's value at each step while ETC is present.
    if (pm && pm->ETC) MAX_ROT_SPEED = pm->ETC->UNIT_TURN_SPEED;
    // At a speed of 10 and a frame of 0.02 in both clocks, the step is 0.2, or 0.4 for a bomb.
    stepRotators(MAX_ROT_SPEED * (bomb ? 2 * unscaledFrameTime() : frameTime()));
}

}  // namespace Braxo::Play
