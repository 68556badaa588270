/*
 * Swings bones by moving a tip point for each one and turning the bone's axis toward it.
 * cAutoBoneManager::onLateUpdate drives the work: it asks the wind source for a force at each bone
 * and hands that force, with the squared frame time, to UpdateBone, which ends in Step. The motion
 * is held in m_CurrentPosition and m_PrevPosition; their difference is the velocity, so both must
 * be set together to bring a tip to rest.
 */
#include "battle/effects/auto_bone.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace Braxo::Velk::App {

namespace {

float worldScale(const Transform& t) {
    return t.lossyScale().z;
}

// `from` turned toward `to` by at most `maxRadians`, keeping the length of `from`.
Vector3 rotateTowards(Vector3 from, Vector3 to, float maxRadians) {
    const Vector3 a = from.normalized(), b = to.normalized();
    // Rounding can put the dot product of two unit vectors slightly above 1, where acos gives NaN.
    const float cosine = std::clamp(Vector3::dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    if (angle <= maxRadians) return b * from.magnitude();
    Vector3 axis = Vector3::cross(a, b).normalized();
    // Opposite vectors give no axis to turn about, so one square to `a` is made with up, or right
    // is taken when `a` is itself vertical.
    if (axis.sqrMagnitude() == 0) axis = Vector3::cross(a, Vector3::up()).normalized();
    if (axis.sqrMagnitude() == 0) axis = Vector3::right();
    return Quaternion::angleAxis(maxRadians * kRad2Deg, axis) * from;
}

}  // namespace

// ---- colliders

Vector3 cAutoBoneCollider::Position() const {
    return transform().transformPoint(m_Offset);
}

float cAutoBoneCollider::Radius() const {
    return m_Radius * worldScale(transform());
}

void cAutoBoneCollider::describe(Type<cAutoBoneCollider>& type) {
    type.field("m_Radius", &cAutoBoneCollider::m_Radius);
    type.field("m_Offset", &cAutoBoneCollider::m_Offset);
}

// ---- bones

void cAutoBone::onCreate() {
    m_Transform = object();
    // Step returns the bone to this rotation before each turn, so it has to be taken before the
    // first swing.
    m_OriginalRotation = transform().localRotation();
}

void cAutoBone::onStart() {
    if (!m_Child) {
        logError("No Child.");
        return;
    }
    // The length is kept unscaled because Step multiplies it by the current scale. The two equal
    // points below start the tip with no velocity.
    m_OrigLength = m_Child->transform().localPosition().magnitude();
    m_PrevPosition = m_CurrentPosition = m_Child->transform().position();
}

// Puts the tip where the child is now and drops its velocity, so that a model moved while stopped
// does not whip its parts across the gap.
void cAutoBone::Reset() {
    if (!m_Child) return;
    m_PrevPosition = m_CurrentPosition = m_Child->transform().position();
}

Vector3 cAutoBone::OnRod(Vector3 p) const {
    const Vector3 origin = transform().position();
    return origin + (p - origin).normalized() * m_Length;
}

void cAutoBone::UpdateBone(float delta, Vector3 force) {
    Step(delta, force, Vector3());
}

void cAutoBone::Step(float delta, Vector3 force, Vector3 extra) {
    Transform& bone = transform();
    const float s = worldScale(bone);
    m_Scale = s;
    // The rest rotation goes back first, so that R and the axis below come from the rest pose
    // under the present parent and not from last frame's swing.
    bone.setLocalRotation(m_OriginalRotation);
    m_Length = m_OrigLength * s;

    const Quaternion R = bone.rotation();
    Vector3 a = R * (m_Axis * m_SpringPower) / delta * s;
    a += extra / delta * s;
    a += (m_PrevPosition - m_CurrentPosition) * m_SpringDecay / delta;
    // With delta = 1/3600 and scale 1, a gravity of -0.05 becomes -180 here, and the
    // multiplication at `p` turns it back into a move of -0.05.
    a += m_Gravity / delta * s;
    if (!m_IgnoreExternalForce) a += force / delta * s;

    const Vector3 p = (m_CurrentPosition - m_PrevPosition) + m_CurrentPosition + a * delta;
    const Vector3 before = m_CurrentPosition;
    m_CurrentPosition = OnRod(p);
    // The collider pushes below change only the current point, so the next step sees a push as
    // velocity.
    m_PrevPosition = before;

    const float r = m_Radius * s;
    // Colliders act in list order, each on the tip left by the one before. With both scaled radii
    // at 0.1, a tip 0.15 from the centre is pushed out to 0.2 and then brought back to the rod's
    // length.
    for (auto& collider : m_Collider) {
        if (!collider) continue;
        const Vector3 centre = collider->Position();
        const float reach = r + collider->Radius();
        if (Vector3::distance(centre, m_CurrentPosition) > reach) continue;
        m_CurrentPosition = centre + (m_CurrentPosition - centre).normalized() * reach;
        m_CurrentPosition = OnRod(m_CurrentPosition);
    }

    Vector3 d = m_CurrentPosition - bone.position();
    if (d.magnitude() <= 0) return;
    const Vector3 c = bone.transformDirection(m_Axis);
    // The limit holds back the bone's turn but not the simulated tip, which keeps its place for
    // the next step. 30 degrees become about 0.52 radians.
    if (m_LimitAngle > 0) d = rotateTowards(c, d, m_LimitAngle * LIMIT_PI / 180);
    bone.setRotation(Quaternion::fromToRotation(c, d) * bone.rotation());
}

void cAutoBone::describe(Type<cAutoBone>& type) {
    type.link("m_Child", &cAutoBone::m_Child);
    type.field("m_Axis", &cAutoBone::m_Axis);
    type.field("m_Radius", &cAutoBone::m_Radius);
    type.field("m_SpringPower", &cAutoBone::m_SpringPower);
    type.field("m_SpringDecay", &cAutoBone::m_SpringDecay);
    type.field("m_Gravity", &cAutoBone::m_Gravity);
    type.field("m_Collider", &cAutoBone::m_Collider);
    type.field("iPhoneIgnore", &cAutoBone::iPhoneIgnore);
    type.field("m_IgnoreExternalForce", &cAutoBone::m_IgnoreExternalForce);
    type.field("m_LimitAngle", &cAutoBone::m_LimitAngle);
    type.link("m_Transform", &cAutoBone::m_Transform);
    type.field("m_OrigLength", &cAutoBone::m_OrigLength);
    type.field("m_Length", &cAutoBone::m_Length);
    type.field("m_OriginalRotation", &cAutoBone::m_OriginalRotation);
    type.field("m_CurrentPosition", &cAutoBone::m_CurrentPosition);
    type.field("m_PrevPosition", &cAutoBone::m_PrevPosition);
    type.field("m_Scale", &cAutoBone::m_Scale);
}

// ---- bones with a periodic push

void cAutoBone2::onStart() {
    cAutoBone::onStart();
    InitLocalPower();
}

void cAutoBone2::InitLocalPower() {
    // A periodic push starts at phase pi, where LocalForce is zero, and swells from there: with a
    // period of 2 seconds it is full after 1 second and gone again after 2. Without a period the
    // phase stays at pi/2, a steady half of m_LocalPower. A changed period needs another call,
    // since the step reads only the derived values.
    m_LocalPowerPeriodCount = m_LocalPowerPeriod > 0 ? kPi : kPi / 2;
    m_LocalPowerPeriodDelta = m_LocalPowerPeriod > 0 ? PI2 / m_LocalPowerPeriod : 0;
}

void cAutoBone2::Reset() {
    cAutoBone::Reset();
}

Vector3 cAutoBone2::LocalForce() const {
    Vector3 f = m_LocalPower * (0.5f * std::cos(m_LocalPowerPeriodCount) + 0.5f);
    if (m_LocalPowerTransform) f = m_LocalPowerTransform->transform().rotation() * f;
    return f;
}

void cAutoBone2::UpdateBone(float delta, Vector3 force) {
    // The local push goes in as `extra`, so m_IgnoreExternalForce does not silence it.
    Step(delta, force, LocalForce());
    // The phase advances by the plain frame time, because `delta` is the squared one.
    m_LocalPowerPeriodCount += m_LocalPowerPeriodDelta * gameTime().deltaTime();
    if (m_LocalPowerPeriodCount > PI2) m_LocalPowerPeriodCount -= PI2;
}

void cAutoBone2::describe(Type<cAutoBone2>& type) {
    type.field("m_LocalPower", &cAutoBone2::m_LocalPower);
    type.field("m_LocalPowerPeriod", &cAutoBone2::m_LocalPowerPeriod);
    type.link("m_LocalPowerTransform", &cAutoBone2::m_LocalPowerTransform);
    type.field("m_LocalPowerPeriodCount", &cAutoBone2::m_LocalPowerPeriodCount);
    type.field("m_LocalPowerPeriodDelta", &cAutoBone2::m_LocalPowerPeriodDelta);
    type.method("InitLocalPower", &cAutoBone2::InitLocalPower);
}

// ---- wind

void cAutoBoneWindSource::onUpdate() {
    const float dt = gameTime().deltaTime();
    float t = m_t + dt;
    if (t > cAutoBone2::PI2) t -= cAutoBone2::PI2;
    m_t = t;
    // With m_Power 10 and m_Amp 5 the strength swings between 0.05 and 0.15; an amplitude above
    // the power would reverse the wind for part of the swing.
    m_p = (m_Amp * std::sin(m_Freq * t * cAutoBone2::PI2) + m_Power) * REDUCED_SCALE_POWER;
    m_LifeSpan -= dt;
    if (m_LifeSpan <= 0) destroy(object());
}

Vector3 cAutoBoneWindSource::getWindPower(const Transform& bone) const {
    switch (m_Type) {
        case eType::directional:
            return transform().rotation() * Vector3::back() * m_p;
        case eType::point: {
            const Vector3 from = transform().position(), to = bone.position();
            const float distance = Vector3::distance(from, to);
            // The push points away from the source and halves every 1 / m_Decay units: at a decay
            // of 0.5 it is half at distance 2 and a quarter at 4.
            return (to - from).normalized() * std::exp2(-distance * m_Decay) * m_p;
        }
    }
    return {};
}

// Turns the object, while getWindPower blows toward its back: Left faces left and so blows to the
// right.
void cAutoBoneWindSource::SetDirection(eDirection direction) {
    Vector3 face = Vector3::forward();
    switch (direction) {
        case eDirection::Forward:
            face = Vector3::forward();
            break;
        case eDirection::Back:
            face = Vector3::back();
            break;
        case eDirection::Left:
            face = Vector3::left();
            break;
        case eDirection::Right:
            face = Vector3::right();
            break;
        case eDirection::Up:  // the vertical two face the other way from their names
            face = Vector3::down();
            break;
        case eDirection::Down:
            face = Vector3::up();
            break;
    }
    // A look rotation needs an up vector that is not parallel to the face, so the vertical
    // directions use forward instead.
    const Vector3 up = std::fabs(face.y) > 0.5f ? Vector3::forward() : Vector3::up();
    transform().setRotation(Quaternion::lookRotation(face, up));
}

void cAutoBoneWindSource::setPresetParameter(ePreset preset) {
    const int p = static_cast<int>(preset);
    if (p < 0 || p > 14) {
        m_Type = eType::directional;
        m_Power = 100;
        m_Amp = 100;
        m_Freq = 10;
        return;
    }
    // Presets below 12 come in threes by direction, and the remainder picks the strength: 7 gives
    // the middle strength (7 % 3 = 1) and Left (6 to 8). The point presets leave the rotation
    // alone.
    m_Type = p >= 12 ? eType::point : eType::directional;
    if (p == static_cast<int>(ePreset::PointBreeze)) {
        m_Power = 10;
        m_Amp = 2;
        m_Freq = 1;
        m_Decay = 1;
    } else if (p % 3 == 0) {
        m_Power = 100;
        m_Amp = 100;
        m_Freq = 10;
    } else if (p % 3 == 1) {
        m_Power = 10;
        m_Amp = 5;
        m_Freq = 2;
        m_Decay = 0.5f;
    } else {
        m_Power = 5;
        m_Amp = 2.5f;
        m_Freq = 0.5f;
    }
    if (p < 3)
        SetDirection(eDirection::Forward);
    else if (p < 6)
        SetDirection(eDirection::Back);
    else if (p < 9)
        SetDirection(eDirection::Left);
    else if (p < 12)
        SetDirection(eDirection::Right);
}

void cAutoBoneWindSource::describe(Type<cAutoBoneWindSource>& type) {
    type.field("m_Type", &cAutoBoneWindSource::m_Type);
    type.field("m_Power", &cAutoBoneWindSource::m_Power);
    type.field("m_Amp", &cAutoBoneWindSource::m_Amp);
    type.field("m_Freq", &cAutoBoneWindSource::m_Freq);
    type.field("m_Decay", &cAutoBoneWindSource::m_Decay);
    type.field("m_LifeSpan", &cAutoBoneWindSource::m_LifeSpan);
    type.field("m_p", &cAutoBoneWindSource::m_p);
    type.field("m_t", &cAutoBoneWindSource::m_t);
}

// ---- manager

void cAutoBoneManager::Reset() {
    for (auto& bone : m_AutoBone)
        if (bone) bone->Reset();
}

void cAutoBoneManager::SetStop(bool stop) {
    const bool was = m_Stop;
    m_Stop = stop;
    // The reset belongs to the change from stopped to running; repeating SetStop(false) leaves the
    // swing undisturbed.
    if (was && !stop) Reset();
}

void cAutoBoneManager::onLateUpdate() {
    if (m_Stop) return;
    const float dt = gameTime().deltaTime();
    // A frame of no time (a pause) would divide every force by zero: the bones keep their pose.
    if (dt <= 0) return;
    const float delta = dt * dt;
    // A wind source destroys itself when its life runs out, so a dead reference is dropped here
    // and the bones get no wind.
    if (!m_WindSource.get()) m_WindSource = {};
    // Step reads world transforms, so a bone higher in the hierarchy has to come before the bones
    // it carries.
    for (auto& bone : m_AutoBone) {
        if (!bone) continue;
        const Vector3 wind = m_WindSource ? m_WindSource->getWindPower(bone->transform()) : Vector3();
        bone->UpdateBone(delta, wind);
    }
}

void cAutoBoneManager::describe(Type<cAutoBoneManager>& type) {
    type.field("m_AutoBone", &cAutoBoneManager::m_AutoBone);
    type.link("m_WindSource", &cAutoBoneManager::m_WindSource);
    type.field("m_Stop", &cAutoBoneManager::m_Stop);
    type.method("Reset", &cAutoBoneManager::Reset);
}

}  // namespace Braxo::Velk::App
