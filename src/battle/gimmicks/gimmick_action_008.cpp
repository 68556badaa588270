/*
 * Runs a launcher through an endless cycle of charging, firing while it turns, and swinging back.
 * SetParams gives the beam effect its first timings, and onStart launches LaserAction, which
 * drives the angle and starts small side routines for the charge sound and the launch animation.
 * m_LaserOn is also an input: when it is cleared from outside, the sweep goes on without beam or
 * sound until the next cycle. m_PlaySe and m_ChargeSe record which loops are running, so that each
 * is stopped once, even if the object is destroyed midway.
 */
#include "battle/gimmicks/gimmick_action_008.h"

#include <algorithm>

#include "battle/effects/laser_control.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "engine/animation/animator.h"
#include "engine/base/numbers.h"

namespace Braxo::Play {

namespace {
constexpr auto CHARGE_SE = static_cast<Sys::eSeId>(6329);
constexpr auto FIRE_SE = static_cast<Sys::eSeId>(6313);
constexpr float MIN_TURNING_TIME = 0.1f;
constexpr float DEFAULT_SIGN_OFF_TIME = -0.3f;

void playLoop(Sys::eSeId id) {
    if (auto eman = mbEntryMan::Instance()) eman->PlaySe(id);
}
void stopLoopSe(Sys::eSeId id) {
    if (auto eman = mbEntryMan::Instance()) eman->StopSe(id);
}
}  // namespace

void mbGimmickAction008::SetParams(const std::vector<float>& vals) {
    m_StartTime = Param(vals, 0, m_StartTime);
    m_LaunchAngle = Param(vals, 1, m_LaunchAngle);
    m_LaserLength = Param(vals, 2, m_LaserLength);
    m_TurningAngle = Param(vals, 3, m_TurningAngle);
    // LaserAction divides by this time, so the lower bound of 0.1 keeps a zero or negative record
    // value out of the division.
    m_TurningTime = std::max(Param(vals, 4, m_TurningTime), MIN_TURNING_TIME);
    m_RestartTime = Param(vals, 5, m_RestartTime);
    m_Element = GM::eElement(toInt(Param(vals, 6)));
    m_Attack = toLong(Param(vals, 7, float(m_Attack)));
    SetElementColor();
    auto party = mbPlayerMan::Instance();
    const cGimmickEigenvalue* tuning = party && party->gimmick() ? party->gimmick().get() : nullptr;
    const float width = tuning ? tuning->LASER_WIDTH : 1.0f;
    if (auto laser = getComponentInChildren<Eff_LaserControl>(true)) {
        laser->_timingA = m_StartTime;
        // The sign-off offset is negative by default, so with a start time of 1.5 this falls at
        // 1.2, before the beam fires.
        laser->_timingB = m_StartTime + (tuning ? tuning->LASER_SIGN_OFF_TIME : DEFAULT_SIGN_OFF_TIME);
        laser->_timingASpeed = tuning ? tuning->LASER_SPEED : 1.0f;
        laser->_fadeOutTiming = m_TurningTime + m_StartTime;
        laser->_scale = width;
        laser->_length = m_LaserLength;
    }
    SetRotValue(m_LaunchAngle);
}

// Overrides the base hook with an empty body, so a reported contact has no effect through this
// path.
void mbGimmickAction008::HitPlayer(Ref<GameObject>) {}

void mbGimmickAction008::onStart() {
    mbGimmickActionBase::onStart();
    startRoutine(LaserAction());
}

void mbGimmickAction008::onUpdate() {
    DriftWithMap();
    CheckVisible();
}

// The side routines may not get to their own stop calls once the object goes, so a loop still
// flagged is stopped here before the base clean-up.
void mbGimmickAction008::onDestroy() {
    if (m_PlaySe) stopLoopSe(FIRE_SE);
    if (m_ChargeSe) stopLoopSe(CHARGE_SE);
    m_PlaySe = m_ChargeSe = false;
    mbGimmickActionBase::onDestroy();
}

void mbGimmickAction008::SetRotValue(float ang) {
    TurnTo(ang);
}

// Plays the charge loop for wait2 seconds after a delay of wait1. The flag goes up before the
// sound starts and down before it stops, which keeps onDestroy from stopping it a second time.
Routine mbGimmickAction008::ChargeSeAction(float wait1, float wait2) {
    if (wait1 > 0) co_await seconds(wait1);
    m_ChargeSe = true;
    playLoop(CHARGE_SE);
    if (wait2 > 0) co_await seconds(wait2);
    m_ChargeSe = false;
    stopLoopSe(CHARGE_SE);
}

Routine mbGimmickAction008::AnimAction(float wait) {
    // A start time below 0.5 makes the wait negative, for example 0.3 - 0.5 = -0.2, and the
    // trigger is then set without delay.
    if (wait > 0) co_await seconds(wait);
    if (auto anim = m_Anim.get()) anim->setTrigger("Start");
}

Routine mbGimmickAction008::LaserAction() {
    startRoutine(ChargeSeAction(0, m_StartTime));
    // Done before AnimAction starts, because that routine reads m_Anim and may have no wait at
    // all. Without a child named "Anim" the trigger is skipped.
    for (auto& anim : gameObject().getComponentsInChildren<Animator>()) {
        if (anim && anim->gameObject().name() == "Anim") {
            m_Anim = anim;
            break;
        }
    }
    startRoutine(AnimAction(m_StartTime + LAUNCH_ANIM_TIME));
    co_await seconds(m_StartTime);
    while (true) {
        m_PlaySe = m_LaserOn = true;
        playLoop(FIRE_SE);
        for (float t = m_TurningTime; t > 0;) {
            // Catches a beam switched off from outside during the sweep. Clearing m_PlaySe makes
            // this run once per sweep and keeps the block after the loop from stopping the sound
            // again.
            if (!m_LaserOn && m_PlaySe) {
                if (auto laser = getComponentInChildren<Eff_LaserControl>(true)) laser->_laserStop = true;
                m_PlaySe = false;
                stopLoopSe(FIRE_SE);
            }
            t -= BattleDeltaTime();
            // Goes from the launch angle to the full turn as t runs down: with a turn of 20 over 4
            // seconds, 1 second left gives 20 * (1 - 0.25) = 15. The last step can take t below
            // zero, and the clamp holds the angle at its end value.
            SetRotValue(m_LaunchAngle + m_TurningAngle * (1 - clamp01(t / m_TurningTime)));
            co_await nextFrame();
        }
        if (m_PlaySe) {
            m_LaserOn = m_PlaySe = false;
            stopLoopSe(FIRE_SE);
        }
        m_LaserOn = false;
        co_await nextFrame();
        if (auto laser = getComponentInChildren<Eff_LaserControl>(true)) {
            laser->_restart = true;
            // Without this reset, a beam cut short in one cycle would keep its stop request in the
            // next.
            laser->_laserStop = false;
            const cGimmickEigenvalue* t =
                mbPlayerMan::Instance() ? mbPlayerMan::Instance()->gimmick().get() : nullptr;
            // These timings count from the restart, not from the launcher's creation: a rest of 2
            // and a sweep of 4 put the fade-out at 6.
            laser->_timingA = m_RestartTime;
            laser->_timingB = m_RestartTime + (t ? t->LASER_SIGN_OFF_TIME : DEFAULT_SIGN_OFF_TIME);
            laser->_fadeOutTiming = m_RestartTime + m_TurningTime;
        }
        startRoutine(ChargeSeAction(0, m_RestartTime));
        startRoutine(AnimAction(m_RestartTime + LAUNCH_ANIM_TIME));
        for (float t = m_RestartTime; t > 0;) {
            t -= BattleDeltaTime();
            // Retraces the sweep backwards, ending at the launch angle where the next one begins.
            // With a rest time of 0 the loop body never runs, so nothing is divided by zero.
            SetRotValue(m_LaunchAngle + m_TurningAngle * clamp01(t / m_RestartTime));
            co_await nextFrame();
        }
    }
}

void mbGimmickAction008::describe(Type<mbGimmickAction008>& type) {
    type.field("m_StartTime", &mbGimmickAction008::m_StartTime);
    type.field("m_LaunchAngle", &mbGimmickAction008::m_LaunchAngle);
    type.field("m_LaserLength", &mbGimmickAction008::m_LaserLength);
    type.field("m_TurningAngle", &mbGimmickAction008::m_TurningAngle);
    type.field("m_TurningTime", &mbGimmickAction008::m_TurningTime);
    type.field("m_RestartTime", &mbGimmickAction008::m_RestartTime);
    type.field("m_LaserOn", &mbGimmickAction008::m_LaserOn);
}

}  // namespace Braxo::Play
