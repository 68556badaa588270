// The beam containers: age, end or stop, turning, child volleys, sounds and the locked-on hit.
#include "battle/bullets/laser_bundles.h"

#include <cmath>

#include "battle/bullets/bullet_kit.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/effects/follow.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "core/sound/se.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using namespace BulletKit;
using eAttackType = mbPlayerActionBase::eAttackType;

namespace {

// The shooter: the first object with mbInfo from the follow component's target upward.
Ref<GameObject> findShooter(const GameObject& self) {
    auto follow = self.getComponentInChildren<mbFollow>(true);
    // An empty result is allowed. Most beams then skip the check on the shooter's life, but
    // mbBulletBundle23 treats it as a reason to stop.
    if (!follow || !follow->m_TargetObj) return {};
    return mbInfo::GetRootObject(follow->m_TargetObj);
}

bool firstOfVolley(const mbBulletBase& c) {
    // Serial 0x300 is the first of its volley and 0x301 is not. This keeps a volley of several
    // beams from playing the same one-shot sound several times.
    return !c.m_BulletWork.empty() && (c.m_BulletWork.front().m_SerialNo & 0xFF) == 0;
}

// One turning step of a beam; guided beams home on the unit.
void turnBeam(mbBulletBase& c, cBulletWork& w, float dt, bool guided) {
    const cBulletLaunchBase* B = BaseOf(w.m_BaseIdx);
    if (!B || B->m_TurningRotation == 0) return;
    // Time since turning began; outside 0 to m_TurningTimer the beam keeps its angle.
    const float t = w.m_Age - B->m_TimeChangeDirection;
    if (t < 0 || t > B->m_TurningTimer) return;
    // True only in the frame that enters the window. With a start of 1, an age of 1.01 and a dt of
    // 0.02, t is 0.01, so the countdown is cut to almost nothing and the first step happens at
    // once. With a dt of 0 it cannot be true.
    if (dt > t) w.m_SubTimer = 0.0001f;
    float s = w.m_SubTimer - dt;
    if (s <= 0) {
        const float step = TurnStep(*B, dt);
        if (guided && B->m_GuidanceSwitch) {
            auto* man = mbBulletMan::Instance();
            // Without a bullet manager the beam homes on a default Vector3 instead of the unit.
            Home(w.m_Angle, AngleTo(c.transform().position(), man ? man->m_PlayerPos : Vector3()), step);
        } else {
            w.m_Angle = WrapOnce(w.m_Angle + step);
        }
        // Bullet angles and yaw run in opposite directions with an offset of 90: angle 0 is yaw
        // 90, angle 90 is yaw 0 and angle 180 is yaw -90. The rotation is local, so a turning
        // parent still turns the beam.
        c.transform().setLocalRotation(Quaternion::euler(0, 90 - w.m_Angle, 0));
        // Adding to the remainder, rather than setting the countdown anew, keeps the average rate
        // steady when frames do not match it. At most one step is made per frame.
        s += B->m_TurningRate;
    }
    w.m_SubTimer = s;
}

void beamChildren(mbBulletBase& c, cBulletWork& w, float dt) {
    ChildSeries(c, w, c.transform().position(), w.m_Age, dt, true);
}

}  // namespace

void mbBulletBundle12::describe(Type<mbBulletBundle12>&) {}
void mbBulletBundle14::describe(Type<mbBulletBundle14>&) {}
void mbBulletBundle15::describe(Type<mbBulletBundle15>&) {}
void mbBulletBundle23::describe(Type<mbBulletBundle23>&) {}
// onStart of this class does not search for the laser control as the other beams do, so the check
// on the shooter's life in onUpdate depends on this link.
void mbBulletBundle26::describe(Type<mbBulletBundle26>& type) {
    type.link("m_LaserControl", &mbBulletBundle26::m_LaserControl);
}

void mbBulletBundle12::onStart() {
    StartBase();
    m_TargetObj = findShooter(gameObject());
    m_LaserControl = FindEffect(gameObject(), "Eff_LaserControl");
    // Decided once and handed to the routine, so the charge and shot sounds come from the same
    // beam.
    const bool shot = firstOfVolley(*this);
    if (shot) Sys::cSe::PlayOneShot(Sys::eSeId::BO_BULLET_charge);
    startRoutine(SoundAction(shot));
    m_Alive = true;
}

Routine mbBulletBundle12::SoundAction(bool shot) {
    // The laser look gives the charge time; without it no laser sound is asked for.
    if (!m_LaserControl) co_return;
    const float charge = EffectFloat(*m_LaserControl, "_timingA");
    co_await seconds(charge);
    m_Eman = Ref<mbEntryMan>(mbEntryMan::Instance());
    // The loop is asked for by each beam, while the shot sound below is left to the first of the
    // volley.
    if (m_Eman) m_Eman->PlaySe(Sys::eSeId::BO_BULLET_laser_loop);
    if (shot) Sys::cSe::PlayOneShot(Sys::eSeId::BO_BULLET_laser_shot);
    m_LaserSE = true;
    // Checked again because the effect may have gone during the charge wait. With a charge of 1
    // and a fade-out at 3, the wait is 2 and the loop sounds from 1 to 3 seconds.
    if (m_LaserControl)
        co_await seconds(EffectFloat(*m_LaserControl, "_fadeOutTiming") - charge);
    else
        co_await nextFrame();
    ReleaseSound();
}

// Ends a living beam whose time is up (it fades out) or whose target has no life left (the beam
// stops where it is); true when it ended in this frame.
template <class Beam>
bool endBeamLife(Beam& beam, const cBulletWork& w) {
    if (!beam.m_Alive) return false;
    // Age is tested before the shooter's life, so a beam whose time is up fades out even if the
    // shooter falls in the same frame.
    if (w.m_Age >= w.m_LifeTime) {
        beam.m_Alive = false;
        // The object outlives this call by FADE_TIME; clearing m_Alive first keeps later updates
        // from asking for its destruction again.
        destroy(beam.object(), Beam::FADE_TIME);
        return true;
    }
    if (beam.m_LaserControl && beam.m_TargetObj && cCalc::GetHP(beam.m_TargetObj) == 0) {
        beam.m_Alive = false;
        SetEffectBool(*beam.m_LaserControl, "_laserStop", true);
        return true;
    }
    return false;
}

void mbBulletBundle12::ReleaseSound() {
    // The routine, the end of the beam and onDestroy all come here. The flag lets whichever is
    // first stop the loop and turns the other calls into no-ops.
    if (!m_LaserSE) return;
    if (m_Eman) m_Eman->StopSe(Sys::eSeId::BO_BULLET_laser_loop);
    m_LaserSE = false;
}

void mbBulletBundle12::onDestroy() {
    ReleaseSound();
}

void mbBulletBundle12::onUpdate() {
    UpdateBase();
    if (m_BulletWork.empty()) return;
    cBulletWork& w = m_BulletWork.front();
    auto* hud = mbUIMan::Instance();
    // A dt of 0 during a time stop freezes age and turning together. The other beams in these
    // containers use the plain frame time.
    const float dt = hud && hud->m_TimeStop ? 0 : gameTime().deltaTime();
    w.m_Age += dt;
    if (endBeamLife(*this, w)) ReleaseSound();
    // Simple beams still age and end, but neither turn nor fire child volleys.
    if (w.m_Simple) return;
    turnBeam(*this, w, dt, true);
    beamChildren(*this, w, dt);
}

void mbBulletBundle14::onStart() {
    StartBase();
    m_TargetObj = findShooter(gameObject());
    m_LaserControl = FindEffect(gameObject(), "Eff_LaserControl");
    m_GroupAlive = 1;
    m_Alive = true;
}

void mbBulletBundle14::onUpdate() {
    UpdateBase();
    if (m_BulletWork.empty()) return;
    cBulletWork& w = m_BulletWork.front();
    const float dt = gameTime().deltaTime();
    w.m_Age += dt;
    // The result is not needed, as this beam has no loop sound to release.
    endBeamLife(*this, w);
    if (w.m_Simple) return;
    turnBeam(*this, w, dt, true);
    beamChildren(*this, w, dt);
}

void mbBulletBundle15::onStart() {
    StartBase();
    m_TargetObj1 = findShooter(gameObject());
    m_LaserControl = FindEffect(gameObject(), "Eff_LaserControl");
    // Taken at launch, so the delayed hit is credited to this index even if the active unit
    // changes during the wait.
    if (auto player = mbPlayerMan::Instance()) m_PlayIndex = player->PlayIndex();
    startRoutine(DamageAction());
    m_Alive = true;
}

Routine mbBulletBundle15::DamageAction() {
    auto player = mbPlayerMan::Instance();
    const float wait = player && player->hunter() ? player->hunter()->TXZ_LASER_WAIT : 0;
    if (wait > 0) co_await seconds(wait);
    // Target and obstruction are read after the wait, so m_TargetObj2 must be set by then and an
    // obstacle that appears meanwhile prevents the hit. Without a laser control there is no
    // obstruction test and the hit goes ahead.
    if (m_TargetObj2 && !(m_LaserControl && EffectBool(*m_LaserControl, "Obstructed"))) {
        if (auto root = mbInfo::GetRootObject(m_TargetObj2))
            cCalc::ExecDamage(root, root->transform().position(), true, eAttackType::SHOT, 1, m_PlayIndex);
    }
    co_await nextFrame();
}

void mbBulletBundle15::onUpdate() {
    UpdateBase();
    if (m_BulletWork.empty()) return;
    cBulletWork& w = m_BulletWork.front();
    w.m_Age += gameTime().deltaTime();
    if (!m_Alive) return;
    if (w.m_Age >= w.m_LifeTime) {
        m_Alive = false;
        destroy(object(), FADE_TIME);
    } else if (m_LaserControl && m_TargetObj1 && cCalc::GetHP(m_TargetObj1) == 0) {
        m_Alive = false;
        SetEffectBool(*m_LaserControl, "_laserStop", true);
    }
}

void mbBulletBundle23::onStart() {
    StartBase();
    m_TargetObj = findShooter(gameObject());
    m_LaserControl = FindEffect(gameObject(), "Eff_LaserControl");
    m_Alive = true;
}

void mbBulletBundle23::onUpdate() {
    UpdateBase();
    if (m_BulletWork.empty()) return;
    cBulletWork& w = m_BulletWork.front();
    const float dt = gameTime().deltaTime();
    w.m_Age += dt;
    if (m_Alive) {
        if (w.m_Age >= w.m_LifeTime) {
            m_Alive = false;
            destroy(object(), FADE_TIME);
        } else if (m_LaserControl && !m_TargetObj) {
            // Reached when the shooter no longer exists or was never found; zero life alone does
            // not stop this beam.
            m_Alive = false;
            SetEffectBool(*m_LaserControl, "_laserStop", true);
        }
    }
    if (w.m_Simple) return;
    turnBeam(*this, w, dt, true);
}

void mbBulletBundle26::start2() {
    auto rotation = FindEffect(gameObject(), "Eff_Radius_Rotation");
    auto player = mbPlayerMan::Instance();
    // An early return leaves the effect's own settings untouched.
    if (!rotation || !player || !player->Param()) return;
    const auto& p = player->Param()->actionParam;
    // A first parameter of 5 gives 3; a missing or negative one counts as 0 and gives -2.
    SetEffectFloat(*rotation, "_pos_X", std::max(p.empty() ? 0.0f : p[0], 0.0f) - 2);
    SetEffectFloat(*rotation, "_pow", p.size() > 1 ? p[1] : 0.0f);
}

void mbBulletBundle26::onStart() {
    start2();
    StartBase();
    m_TargetObj = findShooter(gameObject());
    startRoutine(SeAction());
    m_Alive = true;
}

Routine mbBulletBundle26::SeAction() {
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_YATA_on);
    m_audioSource = Sys::cSe::Play(Sys::eSeId::PL_ACT_YATA_move_loop, true);
    auto player = mbPlayerMan::Instance();
    const float time = player && player->knight() ? player->knight()->YATA1_EFFECT_TIME : 5;
    // The loop runs slightly longer than the effect: 5.1 seconds when there are no knight values.
    co_await seconds(time + 0.1f);
    if (auto* source = m_audioSource.get()) source->stop();
    m_audioSource.reset();
}

void mbBulletBundle26::onDestroy() {
    // Stops the loop when the object is destroyed before the routine has done so; after the
    // routine's reset there is no source left to stop.
    if (auto* source = m_audioSource.get()) source->stop();
    m_audioSource.reset();
}

void mbBulletBundle26::onUpdate() {
    UpdateBase();
    if (m_BulletWork.empty()) return;
    cBulletWork& w = m_BulletWork.front();
    const float dt = gameTime().deltaTime();
    w.m_Age += dt;
    if (m_Alive) {
        if (w.m_Age >= w.m_LifeTime) {
            m_Alive = false;
            // The rotation effect is told to fade before the delayed destruction, so that it has
            // FADE_TIME to do it.
            if (auto rotation = FindEffect(gameObject(), "Eff_Radius_Rotation"))
                SetEffectBool(*rotation, "_fadeOut", true);
            destroy(object(), FADE_TIME);
        } else if (m_LaserControl && m_TargetObj && cCalc::GetHP(m_TargetObj) == 0) {
            m_Alive = false;
            SetEffectBool(*m_LaserControl, "_laserStop", true);
        }
    }
    if (w.m_Simple) return;
    // Not guided: the beam sweeps by the step of its launch base and does not home on the unit.
    turnBeam(*this, w, dt, false);
}

}  // namespace Braxo::Play
