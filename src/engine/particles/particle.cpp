/*
 * Turns the particle settings into values: ages, random start values, curves, gradients and the
 * tiles of a texture sheet. The describe functions register public fields with the reflection
 * under fixed names, and a field that is not registered there stays unknown to it. Curves and
 * gradients keep their keys as plain editable lists and make an evaluable form from them on
 * demand, inside const calls. For a texture sheet, frameAt turns an age into a tile number and
 * tileUv turns that number into a rectangle, both resting on the same lower limit of one tile per
 * side.
 */
#include "engine/particles/particle.h"

#include <algorithm>
#include <cmath>

#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"

namespace Braxo {

// Counts down from the start lifetime: 4 seconds at the start with 1 remaining gives 0.75. More
// time remaining than the start lifetime clamps to 0.
float Particle::normalizedAge() const {
    // Written as a negation so that a lifetime that is not a number counts as ended too, along
    // with zero and negative ones, and the division below never sees them.
    if (!(startLifetime > 0)) return 1;
    return clamp01(1.0f - remainingLifetime / startLifetime);
}

void Particle::describe(Type<Particle>& type) {
    type.field("position", &Particle::position);
    type.field("velocity", &Particle::velocity);
    type.field("startSize", &Particle::startSize);
    type.field("rotation", &Particle::rotation);
    type.field("angularVelocity", &Particle::angularVelocity);
    type.field("startColor", &Particle::startColor);
    type.field("remainingLifetime", &Particle::remainingLifetime);
    type.field("startLifetime", &Particle::startLifetime);
    type.field("randomSeed", &Particle::randomSeed);
}

float ParticleRange::pick(Random& random) const {
    // Equal bounds return without touching the generator, so a constant setting does not shift the
    // random values drawn after it. Unequal bounds are passed on as they stand, without being put
    // in order.
    return min == max ? min : random.range(min, max);
}

void ParticleRange::describe(Type<ParticleRange>& type) {
    type.field("min", &ParticleRange::min);
    type.field("max", &ParticleRange::max);
}

void ParticleKey::describe(Type<ParticleKey>& type) {
    type.field("time", &ParticleKey::time);
    type.field("value", &ParticleKey::value);
    type.field("inTangent", &ParticleKey::inTangent);
    type.field("outTangent", &ParticleKey::outTangent);
}

ParticleCurve::ParticleCurve(std::vector<ParticleKey> k, float m) : keys(std::move(k)), multiplier(m) {}

ParticleCurve ParticleCurve::linear(float from, float to, float m) {
    // The two keys lie one unit of time apart, so the difference of the values is also the slope:
    // from 1 to 0 gives the tangent -1 on both keys.
    const float slope = to - from;
    return ParticleCurve({{0, from, slope, slope}, {1, to, slope, slope}}, m);
}

// The returned reference points into this curve, and a later call after a key change rewrites what
// it refers to. The call may write the cache although it is const, so one curve must not be
// evaluated on two threads at once.
const Curve& ParticleCurve::compiled() const {
    // The keys are public and change without notice, hence the comparison with the copy from the
    // last build, tangents included. The flag covers a first call without keys, where both lists
    // are empty and would compare equal. The multiplier is no part of the build, so changing it
    // costs none.
    if (!m_Built || m_CompiledKeys != keys) {
        std::vector<Keyframe> frames;
        frames.reserve(keys.size());
        for (const ParticleKey& k : keys) frames.push_back({k.time, k.value, k.inTangent, k.outTangent});
        m_Compiled.setKeys(std::move(frames));
        m_CompiledKeys = keys;
        m_Built = true;
    }
    return m_Compiled;
}

float ParticleCurve::evaluate(float t) const {
    // A curve without keys counts as 1, which leaves just the multiplier, and nothing is built.
    if (keys.empty()) return multiplier;
    return compiled().evaluate(t) * multiplier;
}

// The cache members are left out; keys written through reflection are still noticed, because
// compiled() compares them.
void ParticleCurve::describe(Type<ParticleCurve>& type) {
    type.field("keys", &ParticleCurve::keys);
    type.field("multiplier", &ParticleCurve::multiplier);
}

void ParticleColorKey::describe(Type<ParticleColorKey>& type) {
    type.field("color", &ParticleColorKey::color);
    type.field("time", &ParticleColorKey::time);
}

void ParticleAlphaKey::describe(Type<ParticleAlphaKey>& type) {
    type.field("alpha", &ParticleAlphaKey::alpha);
    type.field("time", &ParticleAlphaKey::time);
}

ParticleGradient::ParticleGradient(std::vector<ParticleColorKey> colors, std::vector<ParticleAlphaKey> alphas)
    : colorKeys(std::move(colors)), alphaKeys(std::move(alphas)) {}

const Gradient& ParticleGradient::compiled() const {
    // A change in either list rebuilds the whole gradient. The flag makes the first call build
    // even when both lists are empty, so the result then comes from a Gradient given empty lists.
    if (!m_Built || m_CompiledColors != colorKeys || m_CompiledAlphas != alphaKeys) {
        std::vector<GradientColorKey> colors;
        for (const auto& k : colorKeys) colors.push_back({k.color, k.time});
        std::vector<GradientAlphaKey> alphas;
        for (const auto& k : alphaKeys) alphas.push_back({k.alpha, k.time});
        m_Compiled = Gradient(std::move(colors), std::move(alphas));
        m_CompiledColors = colorKeys;
        m_CompiledAlphas = alphaKeys;
        m_Built = true;
    }
    return m_Compiled;
}

Color ParticleGradient::evaluate(float t) const {
    return compiled().evaluate(t);
}

void ParticleGradient::describe(Type<ParticleGradient>& type) {
    type.field("colorKeys", &ParticleGradient::colorKeys);
    type.field("alphaKeys", &ParticleGradient::alphaKeys);
}

void ParticleMain::describe(Type<ParticleMain>& type) {
    type.field("duration", &ParticleMain::duration);
    type.field("looping", &ParticleMain::looping);
    type.field("playOnAwake", &ParticleMain::playOnAwake);
    type.field("startLifetime", &ParticleMain::startLifetime);
    type.field("startSpeed", &ParticleMain::startSpeed);
    type.field("startSize", &ParticleMain::startSize);
    type.field("startRotation", &ParticleMain::startRotation);
    type.field("startColor", &ParticleMain::startColor);
    type.field("gravity", &ParticleMain::gravity);
    type.field("simulationSpace", &ParticleMain::simulationSpace);
    type.field("scalingMode", &ParticleMain::scalingMode);
    type.field("playbackSpeed", &ParticleMain::playbackSpeed);
    type.field("maxParticles", &ParticleMain::maxParticles);
    type.field("autoRandomSeed", &ParticleMain::autoRandomSeed);
    type.field("randomSeed", &ParticleMain::randomSeed);
}

void ParticleBurst::describe(Type<ParticleBurst>& type) {
    type.field("time", &ParticleBurst::time);
    type.field("minCount", &ParticleBurst::minCount);
    type.field("maxCount", &ParticleBurst::maxCount);
    type.field("cycles", &ParticleBurst::cycles);
    type.field("interval", &ParticleBurst::interval);
    type.field("probability", &ParticleBurst::probability);
}

void ParticleEmission::describe(Type<ParticleEmission>& type) {
    type.field("enabled", &ParticleEmission::enabled);
    type.field("rateOverTime", &ParticleEmission::rateOverTime);
    type.field("bursts", &ParticleEmission::bursts);
}

void ParticleShape::describe(Type<ParticleShape>& type) {
    type.field("enabled", &ParticleShape::enabled);
    type.field("kind", &ParticleShape::kind);
    type.field("radius", &ParticleShape::radius);
    type.field("radiusThickness", &ParticleShape::radiusThickness);
    type.field("angle", &ParticleShape::angle);
    type.field("arc", &ParticleShape::arc);
    type.field("boxSize", &ParticleShape::boxSize);
    type.field("position", &ParticleShape::position);
    type.field("randomDirection", &ParticleShape::randomDirection);
}

void ParticleColorOverLifetime::describe(Type<ParticleColorOverLifetime>& type) {
    type.field("enabled", &ParticleColorOverLifetime::enabled);
    type.field("gradient", &ParticleColorOverLifetime::gradient);
}

void ParticleSizeOverLifetime::describe(Type<ParticleSizeOverLifetime>& type) {
    type.field("enabled", &ParticleSizeOverLifetime::enabled);
    type.field("size", &ParticleSizeOverLifetime::size);
}

int ParticleTextureSheet::frameCount() const {
    // Tile counts below 1 count as 1, so there is at least one frame and the upper limit in
    // frameAt never falls below 0.
    return std::max(tilesX, 1) * std::max(tilesY, 1);
}

int ParticleTextureSheet::frameAt(float normalizedAge) const {
    const int last = frameCount() - 1;
    if (mode == SheetFrameMode::Fixed) return std::clamp(startFrame, 0, last);
    float t = clamp01(normalizedAge);
    // Keeps the fraction of the current cycle: age 0.75 with 2 cycles becomes 1.5, then 0.5. A
    // single cycle skips this, so that age 1 stays 1 instead of wrapping to 0.
    if (cycles > 1) {
        t *= float(cycles);
        t -= std::floor(t);
    }
    // Without keys the frames run evenly from the first to the last over the cycle.
    const float value = frameOverTime.keys.empty() ? t * float(frameCount()) : frameOverTime.evaluate(t);
    // The start frame shifts the result and the clamp holds it at the last tile without wrapping.
    // On a 4 by 4 sheet without keys, age 0.5 gives frame 8; with a start frame of 10 that makes
    // 18, held at 15.
    const int frame = toInt(std::floor(value)) + startFrame;
    return std::clamp(frame, 0, last);
}

// Expects a frame from 0 to frameCount() - 1, as frameAt returns; it does no clamping itself.
Rect ParticleTextureSheet::tileUv(int frame) const {
    const int nx = std::max(tilesX, 1), ny = std::max(tilesY, 1);
    const int column = frame % nx, row = frame / nx;
    const float w = 1.0f / float(nx), h = 1.0f / float(ny);
    // Rows count from the top while v grows upward, so the lower edge of a row is measured down
    // from 1. On a sheet 4 wide and 2 high, frame 5 is column 1, row 1, and gives x 0.25, y 0,
    // width 0.25 and height 0.5.
    return {float(column) * w, 1.0f - float(row + 1) * h, w, h};
}

void ParticleTextureSheet::describe(Type<ParticleTextureSheet>& type) {
    type.field("enabled", &ParticleTextureSheet::enabled);
    type.field("tilesX", &ParticleTextureSheet::tilesX);
    type.field("tilesY", &ParticleTextureSheet::tilesY);
    type.field("mode", &ParticleTextureSheet::mode);
    type.field("frameOverTime", &ParticleTextureSheet::frameOverTime);
    type.field("cycles", &ParticleTextureSheet::cycles);
    type.field("startFrame", &ParticleTextureSheet::startFrame);
}

void SubEmitter::describe(Type<SubEmitter>& type) {
    type.field("event", &SubEmitter::event);
    // This is a Ref to another system, not a value held here, and is registered through link
    // instead of field.
    type.link("system", &SubEmitter::system);
    type.field("count", &SubEmitter::count);
    type.field("inheritColor", &SubEmitter::inheritColor);
}

}  // namespace Braxo
