// One step of a particle system: age and remove the dead, move by velocity x dt, emit what the
// rate and bursts owe, and feed the sub-emitters.
#include <algorithm>
#include <cmath>

#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"

namespace Braxo {

namespace {

// Multiplied by the system's own gravity setting, so a setting of 1 adds 9.81 units per second of
// fall each second, and a negative one makes particles rise.
constexpr float kGravity = 9.81f;
// A cycle shorter than this would make the emission loop spin; it is treated as this long.
constexpr float kShortestCycle = 0.001f;
// Sub-emitters may feed sub-emitters, but a system listed under itself must not recurse forever.
constexpr int kDeepestChild = 4;
// Shared by all systems: emitChild raises it around the emission it causes and lowers it
// afterwards, so it counts how deeply such emissions are nested at the moment.
int g_ChildDepth = 0;

// An even height z and an even angle phi spread the directions evenly over the sphere, without
// crowding at the poles. With z = 0.6 the circle at that height has r = 0.8. The max keeps
// rounding from handing sqrt a negative number.
Vector3 randomUnitVector(Random& random) {
    const float z = random.range(-1.0f, 1.0f);
    const float phi = random.range(0.0f, 2.0f * kPi);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

// A distance from the centre for an even spread over a disc (power 2) or a ball (power 3), from
// the inner edge given by the thickness out to the radius.
float spreadRadius(Random& random, float radius, float thickness, int power) {
    // Thickness 1 fills the shape to its centre, 0 leaves only the rim. The root undoes the growth
    // of area or volume with distance: for radius 2, thickness 0.5 and power 2, lo is 0.25, and a
    // draw of 0.64 gives 2 x 0.8 = 1.6.
    const float inner = 1.0f - clamp01(thickness);
    const float lo = power == 2 ? inner * inner : inner * inner * inner;
    const float u = random.range(lo, 1.0f);
    return radius * (power == 2 ? std::sqrt(u) : std::cbrt(u));
}

Vector3 scaled(Vector3 a, Vector3 s) {
    return {a.x * s.x, a.y * s.y, a.z * s.z};
}

}  // namespace

// The order matters. Birth children read the ages from before this step, the dead go before
// anything moves, and new particles come after the movement loops because emitAged advances them
// by their own share of the step.
void ParticleSystem::step(float dt) {
    ensureSeeded();
    // Written as a negated test so that a NaN step becomes 0 as well as a negative one.
    if (!(dt > 0)) dt = 0;
    // A system marked as a child skips its own rate and bursts further down; it still ages and
    // moves its particles here.
    for (auto& sub : m_SubEmitters)
        if (auto* child = sub.system.get()) child->m_IsChild = true;

    // Birth children stream at their own rate from every live particle, dying ones included.
    if (dt > 0) streamBirthChildren(dt);

    {
        // The loops below read the columns through plain pointers, so that the compiler need not
        // fetch each column's start again after every store.
        float* remaining = m_Remaining.data();
        for (size_t i = 0; i < m_Count; ++i) remaining[i] -= dt;
    }
    // Death spots cost a colour and a world position for each dead particle, so they are gathered
    // only when some living sub-emitter wants them.
    bool deathChildren = false;
    for (auto& sub : m_SubEmitters)
        if (sub.event == SubEmitterEvent::Death && sub.system) deathChildren = true;
    std::vector<Spot> deaths;
    removeDead(deathChildren ? &deaths : nullptr);

    Vector3* position = m_Position.data();
    Vector3* velocity = m_Velocity.data();
    float* rotation = m_Rotation.data();
    const float* spin = m_AngularVelocity.data();
    const size_t count = m_Count;
    // Velocity changes before position, so the fall already counts in this step: with gravity 1
    // and dt 0.1 the speed drops by 0.981 and the particle by a further 0.0981.
    if (m_Main.gravity != 0) {
        const float fall = m_Main.gravity * kGravity * dt;
        for (size_t i = 0; i < count; ++i) velocity[i].y -= fall;
    }
    for (size_t i = 0; i < count; ++i) position[i] += velocity[i] * dt;
    for (size_t i = 0; i < count; ++i) rotation[i] += spin[i] * dt;

    // Each pass covers the part of the step that lies in one cycle. With a looping duration of 1,
    // m_Time 0.9 and dt 0.3, the first pass emits for 0.9 to 1 and leaves 0.2, the second emits
    // for 0 to 0.2.
    if (m_State == State::Playing && m_Emitting && !m_IsChild && m_Emission.enabled) {
        float left = dt;
        const float cycle = std::max(m_Main.duration, kShortestCycle);
        // A long step by hand may run through several cycles.
        while (m_Emitting) {
            const float to = std::min(m_Time + left, cycle);
            emitScheduled(m_Time, to);
            left -= to - m_Time;
            m_Time = to;
            if (m_Time < cycle) break;
            if (!m_Main.looping) {
                m_Emitting = false;
                break;
            }
            m_Time = 0;
            // Every burst may fire again in the new cycle; without this reset its count would stay
            // used up after the first one.
            m_BurstFired.assign(m_Emission.bursts.size(), 0);
            if (!(left > 0)) break;
        }
    } else if (m_State == State::Playing && m_Emitting) {
        // Children and systems with emission switched off only keep their clock running, so a
        // system that does not loop still reaches its end.
        m_Time += dt;
        const float cycle = std::max(m_Main.duration, kShortestCycle);
        if (m_Time >= cycle) {
            if (m_Main.looping)
                m_Time = std::fmod(m_Time, cycle);
            else
                m_Emitting = false;
        }
    }
    // The end of emission is not yet the end of playing: the last particles live out their time
    // first.
    if (m_State == State::Playing && !m_Emitting && m_Count == 0) m_State = State::Stopped;

    // Runs last, on a list of its own, so that particles a system receives as its own sub-emitter
    // are neither moved nor aged in the same step.
    if (!deaths.empty()) emitChildren(SubEmitterEvent::Death, deaths);
}

// Closes the gaps in place and keeps the survivors in order. If slot 1 of 5 dies, slots 2, 3 and 4
// move to 1, 2 and 3 and the count becomes 4. The columns keep their size; only m_Count says which
// slots are live.
void ParticleSystem::removeDead(std::vector<Spot>* deaths) {
    size_t keep = 0;
    for (size_t i = 0; i < m_Count; ++i) {
        if (m_Remaining[i] <= 0) {
            // Slot i still holds its own particle here, because survivors are only ever copied to
            // slots at or before the one being read.
            if (deaths) deaths->push_back({toWorld(m_Position[i]), currentColor(i)});
            continue;
        }
        if (keep != i) {
            // Every column has to move together. A new per-particle column needs its line here, or
            // survivors would take over the values of the dead.
            m_Position[keep] = m_Position[i];
            m_Velocity[keep] = m_Velocity[i];
            m_StartSize[keep] = m_StartSize[i];
            m_Rotation[keep] = m_Rotation[i];
            m_AngularVelocity[keep] = m_AngularVelocity[i];
            m_StartColor[keep] = m_StartColor[i];
            m_Remaining[keep] = m_Remaining[i];
            m_StartLifetime[keep] = m_StartLifetime[i];
            m_Seed[keep] = m_Seed[i];
        }
        ++keep;
    }
    m_Count = keep;
}

// Emits what falls due between `from` and `to` seconds of the cycle. A particle due at time t is
// aged and moved by the rest of the step, `to` - t, so that a stream comes out evenly spaced.
void ParticleSystem::emitScheduled(float from, float to) {
    const float span = to - from;
    if (m_Emission.rateOverTime > 0 && span > 0) {
        // The fraction left over is carried to the next call, so low rates are not lost at short
        // steps: rate 10 over 0.25 s owes 2.5, emits 2 and keeps 0.5.
        m_RateCarry += m_Emission.rateOverTime * span;
        const int due = toInt(std::floor(m_RateCarry));
        m_RateCarry -= float(due);
        // Each particle falls in the middle of its equal slice of the span, oldest first. Two over
        // 0.25 s get the ages 0.1875 and 0.0625.
        for (int k = 0; k < due; ++k) emitAged(1, span * (float(due - k) - 0.5f) / float(due));
    }
    // Bursts added since the cycle began start with nothing fired; the counts of the earlier ones
    // stay.
    m_BurstFired.resize(m_Emission.bursts.size(), 0);
    const float cycle = std::max(m_Main.duration, kShortestCycle);
    for (size_t b = 0; b < m_Emission.bursts.size(); ++b) {
        const ParticleBurst& burst = m_Emission.bursts[b];
        // The floor also ends the loop below for a burst without a cycle limit: its time must keep
        // growing to reach `to`.
        const float interval = std::max(burst.interval, kShortestCycle);
        while (burst.cycles <= 0 || m_BurstFired[b] < burst.cycles) {
            const float at = burst.time + float(m_BurstFired[b]) * interval;
            // The end is left out, so a burst due exactly at `to` waits for the call that starts
            // there and does not fire twice. One set at or beyond the cycle's length does not fire
            // at all.
            if (at >= cycle || at >= to) break;
            // Counted before the chance is drawn, so a burst that loses its draw has still used up
            // that repetition.
            ++m_BurstFired[b];
            if (at < from) continue;  // behind the cycle's start (bursts changed while playing)
            if (burst.probability < 1 && m_Random.value() > burst.probability) continue;
            const int lo = std::min(burst.minCount, burst.maxCount);
            const int hi = std::max(burst.minCount, burst.maxCount);
            emitAged(lo == hi ? lo : m_Random.range(lo, hi + 1), to - at);
        }
    }
}

// The shape's point and direction in the object's space.
Particle ParticleSystem::shapeParticle() {
    // The direction travels back in the particle's velocity field, and emit multiplies it by the
    // start speed. With the shape switched off it stays forward.
    Vector3 point, direction = Vector3::forward();
    if (m_Shape.enabled) {
        Random& r = m_Random;
        const float arc = clamp(m_Shape.arc, 0.0f, 360.0f) * kDeg2Rad;
        switch (m_Shape.kind) {
            case ParticleShapeKind::Point:
                break;
            case ParticleShapeKind::Sphere:
            case ParticleShapeKind::Hemisphere: {
                direction = randomUnitVector(r);
                // Mirroring the lower half keeps the spread even and needs no second draw.
                if (m_Shape.kind == ParticleShapeKind::Hemisphere && direction.z < 0)
                    direction.z = -direction.z;
                point = direction * spreadRadius(r, m_Shape.radius, m_Shape.radiusThickness, 3);
                break;
            }
            case ParticleShapeKind::Cone: {
                const float a = r.range(0.0f, arc);
                const float d = spreadRadius(r, m_Shape.radius, m_Shape.radiusThickness, 2);
                // Directions open out with the distance from the axis; a cone without a base spreads
                // at random inside its angle.
                const float share = m_Shape.radius > 0 ? d / m_Shape.radius : r.value();
                // With angle 30 and radius 2, a particle starting at distance 1 has share 0.5 and
                // leans out by 15 degrees, while one on the rim leans by the full 30.
                const float tilt = clamp(m_Shape.angle, 0.0f, 90.0f) * kDeg2Rad * share;
                point = {std::cos(a) * d, std::sin(a) * d, 0};
                direction = {std::cos(a) * std::sin(tilt), std::sin(a) * std::sin(tilt), std::cos(tilt)};
                break;
            }
            case ParticleShapeKind::Circle: {
                const float a = r.range(0.0f, arc);
                const float d = spreadRadius(r, m_Shape.radius, m_Shape.radiusThickness, 2);
                // The circle lies in the XZ plane and its particles fly outwards in it, unlike the
                // cone, whose base lies in XY and which opens along z.
                direction = {std::cos(a), 0, std::sin(a)};
                point = direction * d;
                break;
            }
            case ParticleShapeKind::Box:
                point = {r.range(-0.5f, 0.5f) * m_Shape.boxSize.x, r.range(-0.5f, 0.5f) * m_Shape.boxSize.y,
                         r.range(-0.5f, 0.5f) * m_Shape.boxSize.z};
                break;
        }
        // Only the flight direction is replaced; the starting point keeps the shape's spread.
        if (m_Shape.randomDirection) direction = randomUnitVector(r);
        point += m_Shape.position;
    }
    Particle p;
    p.position = point;
    p.velocity = direction;
    return p;
}

int ParticleSystem::emit(int count) {
    return emit(EmitParams{}, count);
}

// Returns how many were really made, which is less than `count` once the system is full. Values
// missing from `params` come from the main settings and the shape; a given position or velocity is
// taken as being in the simulation space already.
int ParticleSystem::emit(const EmitParams& params, int count) {
    ensureSeeded();
    const bool world = m_Main.simulationSpace == SimulationSpace::World && object();
    const Vector3 shapeScale = !object()                                  ? Vector3::one()
                               : m_Main.scalingMode == ScalingMode::Local ? transform().localScale()
                                                                          : transform().lossyScale();
    int made = 0;
    std::vector<Spot> births;
    const bool birthChildren = std::any_of(
        m_SubEmitters.begin(), m_SubEmitters.end(),
        [](const SubEmitter& s) { return s.event == SubEmitterEvent::Birth && s.system && s.count > 0; });
    for (int n = 0; n < count; ++n) {
        // A negative limit is raised to 0 before the conversion, since as a size_t it would turn
        // into a huge one.
        if (m_Count >= size_t(std::max(m_Main.maxParticles, 0))) break;
        const bool needShape = !params.position || !params.velocity || params.applyShapeToPosition;
        Particle shaped = needShape ? shapeParticle() : Particle{};
        // Into the simulation space: a world system places the shape with the object's placement.
        Vector3 offset = shaped.position, direction = shaped.velocity;
        if (world) {
            // Scale comes before rotation, as it applies along the object's own axes. The
            // direction is only rotated, so a large object does not throw its particles faster.
            offset = transform().rotation() * scaled(offset, shapeScale);
            direction = transform().rotation() * direction;
        }
        Particle p;
        if (params.position)
            p.position = *params.position + (params.applyShapeToPosition ? offset : Vector3());
        else
            p.position = world ? transform().position() + offset : offset;
        p.velocity = params.velocity ? *params.velocity : direction * m_Main.startSpeed.pick(m_Random);
        p.startSize = params.startSize ? *params.startSize : m_Main.startSize.pick(m_Random);
        p.rotation = params.rotation ? *params.rotation : m_Main.startRotation.pick(m_Random);
        p.angularVelocity = params.angularVelocity.value_or(0.0f);
        p.startColor = params.startColor ? *params.startColor : Color32(m_Main.startColor);
        p.startLifetime = params.startLifetime ? *params.startLifetime : m_Main.startLifetime.pick(m_Random);
        p.remainingLifetime = params.remainingLifetime.value_or(p.startLifetime);
        p.randomSeed = params.randomSeed ? *params.randomSeed : m_Random.nextBits();
        append(p);
        ++made;
        if (birthChildren) births.push_back({toWorld(p.position), p.startColor});
    }
    // Children are fed once the loop is over, from copied spots, so a system that is its own child
    // does not grow in the middle of its own emission.
    if (!births.empty()) emitChildren(SubEmitterEvent::Birth, births);
    return made;
}

// Only the slots added by this call are touched, however few emit made. A particle whose lifetime
// is shorter than its age here ends with nothing left and is removed in the next step.
void ParticleSystem::emitAged(int count, float sinceEmission) {
    const size_t first = m_Count;
    emit(EmitParams{}, count);
    if (!(sinceEmission > 0)) return;
    for (size_t i = first; i < m_Count; ++i) {
        m_Remaining[i] -= sinceEmission;
        m_Position[i] += m_Velocity[i] * sinceEmission;
    }
}

Vector3 ParticleSystem::toWorld(Vector3 p) const {
    if (m_Main.simulationSpace == SimulationSpace::World || !object()) return p;
    return transform().transformPoint(p);
}

Vector3 ParticleSystem::fromWorld(Vector3 p) const {
    if (m_Main.simulationSpace == SimulationSpace::World || !object()) return p;
    return transform().inverseTransformPoint(p);
}

void ParticleSystem::streamBirthChildren(float dt) {
    std::vector<Spot> at;
    for (const SubEmitter& sub : m_SubEmitters) {
        const ParticleSystem* child = sub.system.get();
        if (sub.event != SubEmitterEvent::Birth || !child) continue;
        const float rate = child->m_Emission.rateOverTime;
        if (!(rate > 0)) continue;
        at.clear();
        for (size_t i = 0; i < m_Count; ++i) {
            // The number due follows from the age alone, so no carry is stored per particle. At
            // rate 10, an age of 0.25 and dt 0.1 give floor(3.5) - floor(2.5) = 1.
            const float age = m_StartLifetime[i] - m_Remaining[i];
            const int due = toInt(std::floor((age + dt) * rate)) - toInt(std::floor(age * rate));
            for (int k = 0; k < due; ++k) at.push_back({toWorld(m_Position[i]), m_StartColor[i]});
        }
        // One particle per spot, because a parent that owes several is already listed that many
        // times.
        emitChild(sub, at, 1);
    }
}

void ParticleSystem::emitChildren(SubEmitterEvent event, std::span<const Spot> at) {
    for (const SubEmitter& sub : m_SubEmitters)
        if (sub.event == event) emitChild(sub, at, sub.count);
}

// All feeding of children passes through here. The early return comes before the depth is raised,
// so each raise is matched by the lowering at the end.
void ParticleSystem::emitChild(const SubEmitter& sub, std::span<const Spot> at, int each) {
    ParticleSystem* child = sub.system.get();
    if (!child || each <= 0 || at.empty() || g_ChildDepth >= kDeepestChild) return;
    child->m_IsChild = true;
    ++g_ChildDepth;
    for (const Spot& spot : at) {
        EmitParams params;
        // Spots are kept in world space because parent and child may simulate in different spaces.
        // The child's shape is added around the spot, and its velocity, size and lifetime come
        // from its own settings.
        params.position = child->fromWorld(spot.position);
        params.applyShapeToPosition = true;
        if (sub.inheritColor) params.startColor = Color32(Color(spot.color) * child->m_Main.startColor);
        child->emit(params, each);
    }
    --g_ChildDepth;
}

}  // namespace Braxo
