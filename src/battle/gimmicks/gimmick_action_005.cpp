/*
 * Drives a launcher that can be shot down, using two routines started by SetParams. SensorAction
 * holds the sensor off for a moment, while RotateAction sweeps, calls Sense once a frame, and on a
 * hit warns, waits, fires and recovers before sweeping on. The routines meet in m_SensorOk, and
 * Sense reports back through m_Hit. Damage runs beside them, and RotateAction polls m_Health to
 * know when to stop.
 */
#include "battle/gimmicks/gimmick_action_005.h"

#include <cmath>

#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/effects/gimmick_effects.h"
#include "battle/party/calc.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "core/sound/se.h"
#include "engine/base/numbers.h"
#include "engine/render/camera.h"

namespace Braxo::Play {

namespace {
constexpr auto ACTION005_DAMAGE_SE = static_cast<Sys::eSeId>(6331);
constexpr auto ACTION005_DESTROY_SE = static_cast<Sys::eSeId>(6330);
constexpr auto ACTION005_ALERT_SE = static_cast<Sys::eSeId>(6327);
constexpr auto SHOT_SE = static_cast<Sys::eSeId>(6312);

// Runs from 0 up to length and back down, over and over.
float pingpong(float t, float length) {
    // Keeps fmod from dividing by 0, which would yield NaN.
    if (length <= 0) return 0;
    float m = std::fmod(t, 2 * length);
    // fmod keeps the sign of t, so a negative remainder is moved up into the range from 0 to 2 *
    // length.
    if (m < 0) m += 2 * length;
    // With length 5, t = 3 gives 3 and t = 7 gives 10 - 7 = 3 on the way back.
    return m <= length ? m : 2 * length - m;
}
}  // namespace

// The fields are stored before the routines start, since RotateAction copies the sweep time,
// direction and cone into its own locals and the mark only once. Each call starts a new pair of
// routines, so call it once per launcher.
void mbGimmickAction005::SetParams(const std::vector<float>& vals) {
    m_SensorDirection = Param(vals, 0, m_SensorDirection);
    m_SensorLength = Param(vals, 1, m_SensorLength);
    m_InnerAngle = Param(vals, 2, m_InnerAngle);
    m_RotateAngle = Param(vals, 3, m_RotateAngle);
    m_RotateTime = Param(vals, 4, m_RotateTime);
    m_AttackWait = Param(vals, 5, m_AttackWait);
    m_RecoveryTime = Param(vals, 6, m_RecoveryTime);
    m_BulletPatternIndex = toInt(Param(vals, 7));
    m_Element = GM::eElement(toInt(Param(vals, 8)));
    m_Attack = toLong(Param(vals, 9, float(m_Attack)));
    m_Life = m_Health = vals.size() < 11 ? 1 : toLong(Param(vals, 10, 1));
    if (auto party = mbPlayerMan::Instance(); party && party->gimmick()) {
        m_Score = party->gimmick()->ARROW_SCORE;
        m_CoinNum = party->gimmick()->ARROW_COIN_NUM;
    }
    SetElementColor();
    startRoutine(SensorAction());
    startRoutine(RotateAction());
}

void mbGimmickAction005::Damage(int64_t val, int updown, bool critical, int playIdx, eAttackType attackType) {
    DamageSub(val, updown, critical, playIdx, attackType, ACTION005_DAMAGE_SE, ACTION005_DESTROY_SE);
}

void mbGimmickAction005::onStart() {
    mbGimmickActionBase::onStart();
    // Sense does nothing until this camera is set, as it needs it to find the floor point.
    m_c1 = cCalc::GetMainCamera(false);
}

void mbGimmickAction005::onUpdate() {
    DriftWithMap();
    UpdateHPBar();
    CheckVisible();
}

void mbGimmickAction005::SetRotValue(float ang) {
    TurnTo(ang);
}

// The sweep is already moving during this wait; only the sensing is held back.
Routine mbGimmickAction005::SensorAction() {
    m_SensorOk = false;
    co_await seconds(SENSOR_WAIT);
    m_SensorOk = true;
}

Routine mbGimmickAction005::RotateAction() {
    // Without a bullet manager or a child object the routine ends here, and the launcher neither
    // turns nor fires.
    if (!mbBulletMan::Instance() || transform().childCount() == 0) co_return;
    m_ControlTrans = Ref<GameObject>(&transform().child(0).gameObject());
    // The sensor's fan on the floor: it breathes while sweeping, flashes once the unit is seen and
    // lights the shot.
    Ref<Eff_AttackMarkArea> mark = getComponentInChildren<Eff_AttackMarkArea>(true);
    auto showMark = [&mark](bool sweeping, bool seen, bool shot) {
        if (auto m = mark.get()) {
            m->_attackSine = sweeping;
            m->_playerHit = seen;
            m->_shotActive = shot;
        }
    };
    if (auto m = mark.get()) {
        m->_attackSine = true;
        m->_depth = m_SensorLength;
        m->_angle = m_InnerAngle;
    }
    // If no launch position is found, m_SensorTrans stays empty, Sense returns early, and the
    // launcher sweeps without firing.
    if (auto lp = getComponentInChildren<mbLaunchPosition>().get(); lp && !lp->m_PositionObject.empty())
        m_SensorTrans = lp->m_PositionObject.front();
    const float half = m_RotateTime / 2;
    float ang = m_SensorDirection;
    // Starting a quarter of the way through the cycle puts the first angle on the centre. With a
    // sweep time of 10, half is 5 and t is 2.5, so 2.5 * (2 / 5) - 1 = 0; t = 5 gives +1, one end
    // of the sweep, and t = 10 gives -1, the other.
    float t = half / 2;
    while (true) {
        while (!m_Hit) {
            // A sweep time of 0 or less holds the launcher on its centre direction.
            ang = half > 0 ? m_SensorDirection + m_RotateAngle * (pingpong(t, half) * (2 / half) - 1)
                           : m_SensorDirection;
            SetRotValue(ang);
            Sense();
            co_await nextFrame();
            // Checked after the frame, because the launcher may have been shot down meanwhile.
            // This break leaves only the sweep loop; the same test below leaves the outer one.
            if (m_Health == 0) break;
            // Time advances only while sweeping, so after a shot the sweep goes on from where it
            // stopped instead of jumping.
            t += BattleDeltaTime();
        }
        if (m_Health == 0) break;
        showMark(false, true, false);
        Sys::cSe::PlayOneShot(ACTION005_ALERT_SE);
        // Reaching 0 health cuts the warning short, and the test after the loop then prevents the
        // shot.
        for (float w = m_AttackWait; w > 0 && m_Health > 0;) {
            w -= BattleDeltaTime();
            co_await nextFrame();
        }
        if (m_Health == 0) break;
        Sys::cSe::PlayOneShot(SHOT_SE);
        if (auto m = mark.get()) m->_shotActive = true;
        // Fires along the angle at which the unit was seen; ang is not updated during the warning,
        // so the unit can step aside.
        startRoutine(LaunchAction(m_BulletPatternIndex, ang));
        // Cleared here so that the sweep resumes after recovery. Nothing sets it again in between,
        // because Sense is called only from the sweep loop.
        m_Hit = false;
        for (float w = m_RecoveryTime; w > 0 && m_Health > 0;) {
            w -= BattleDeltaTime();
            co_await nextFrame();
        }
        showMark(true, false, false);
    }
    // Shot down: the fan goes back to rest.
    showMark(true, false, false);
}

void mbGimmickAction005::Sense() {
    auto bullets = mbBulletMan::Instance();
    auto sensor = m_SensorTrans.get();
    // An early return leaves m_Hit as it was, which is false during a sweep.
    if (!m_SensorOk || !bullets || !bullets->m_PlayerObj || !m_c1 || !sensor || !UnitOnField()) return;
    Vector3 origin = cCalc::GetFloorPos(m_c1, sensor->transform().position());
    Vector3 v = bullets->m_PlayerPos - origin;
    // Height is removed from both the offset and the forward direction, so the cone is tested flat
    // on the floor.
    v.y = 0;
    float length = v.magnitude();
    Vector3 forward = sensor->transform().forward();
    forward.y = 0;
    forward = forward.normalized();
    // The field holds the full opening, so half is used: 20 degrees gives cos(10), about 0.985,
    // and the unit must lie within 10 degrees of forward.
    float cone = std::cos(m_InnerAngle / 2 * kDeg2Rad);
    // A unit almost on the origin counts as seen, which also avoids dividing by a length of 0.
    m_Hit = length < m_SensorLength && (length < 0.001f || Vector3::dot(v * (1 / length), forward) >= cone);
}

// The object and camera references are left out, as they are found again at run time.
void mbGimmickAction005::describe(Type<mbGimmickAction005>& type) {
    type.field("m_SensorDirection", &mbGimmickAction005::m_SensorDirection);
    type.field("m_SensorLength", &mbGimmickAction005::m_SensorLength);
    type.field("m_InnerAngle", &mbGimmickAction005::m_InnerAngle);
    type.field("m_RotateAngle", &mbGimmickAction005::m_RotateAngle);
    type.field("m_RotateTime", &mbGimmickAction005::m_RotateTime);
    type.field("m_AttackWait", &mbGimmickAction005::m_AttackWait);
    type.field("m_RecoveryTime", &mbGimmickAction005::m_RecoveryTime);
    type.field("m_BulletPatternIndex", &mbGimmickAction005::m_BulletPatternIndex);
    type.field("m_Hit", &mbGimmickAction005::m_Hit);
    type.field("m_SensorOk", &mbGimmickAction005::m_SensorOk);
}

}  // namespace Braxo::Play
