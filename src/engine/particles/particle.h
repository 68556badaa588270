// The records of the particle system: one particle as callers read and write it, the values that
// settings are made of (ranges, curves, gradients), and the settings of each part of a system.
// Everything here is plain data with reflection, so that templates configure it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/easing.h"
#include "engine/base/math.h"
#include "engine/reflect/type.h"

namespace Braxo {

class ParticleSystem;
class Random;

// One particle, as getParticles copies it out and setParticles takes it back. The buffer keeps start
// values; what a particle looks like now (its colour and size over its life) is worked out from them.
struct Particle {
    Vector3 position;             // in the system's simulation space
    Vector3 velocity;             // units per second
    float startSize = 1;          // diameter
    float rotation = 0;           // degrees, clockwise as seen by the camera (or from above)
    float angularVelocity = 0;    // degrees per second
    Color32 startColor;           // often data rather than colour: special shaders decode it
    float remainingLifetime = 1;  // seconds; the particle ends when it reaches 0
    float startLifetime = 1;      // seconds
    uint32_t randomSeed = 0;

    // 0 at birth, 1 at the end of its life.
    float normalizedAge() const;

    static void describe(Type<Particle>& type);
};

// A start value: a constant, or a random pick between two bounds (both included).
struct ParticleRange {
    float min = 0;
    float max = 0;

    ParticleRange() = default;
    ParticleRange(float value) : min(value), max(value) {}
    ParticleRange(float lo, float hi) : min(lo), max(hi) {}

    // The value a caller reads as "the" start value: the upper bound.
    float constant() const { return max; }
    float pick(Random& random) const;
    ParticleRange scaled(float factor) const { return {min * factor, max * factor}; }

    static void describe(Type<ParticleRange>& type);
};

struct ParticleKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    bool operator==(const ParticleKey&) const = default;

    static void describe(Type<ParticleKey>& type);
};

// A curve over a particle's normalised age, times a multiplier. No keys means the constant 1.
class ParticleCurve {
  public:
    ParticleCurve() = default;
    ParticleCurve(std::vector<ParticleKey> keys, float multiplier = 1);
    static ParticleCurve linear(float from, float to, float multiplier = 1);

    std::vector<ParticleKey> keys;
    float multiplier = 1;

    float evaluate(float t) const;
    // The keys as a base curve, remade only when the keys have changed.
    const Curve& compiled() const;

    static void describe(Type<ParticleCurve>& type);

  private:
    mutable Curve m_Compiled;
    mutable std::vector<ParticleKey> m_CompiledKeys;
    mutable bool m_Built = false;
};

struct ParticleColorKey {
    Color color;
    float time = 0;
    bool operator==(const ParticleColorKey&) const = default;
    static void describe(Type<ParticleColorKey>& type);
};
struct ParticleAlphaKey {
    float alpha = 1;
    float time = 0;
    bool operator==(const ParticleAlphaKey&) const = default;
    static void describe(Type<ParticleAlphaKey>& type);
};

// A colour over a particle's normalised age. No keys means opaque white.
class ParticleGradient {
  public:
    ParticleGradient() = default;
    ParticleGradient(std::vector<ParticleColorKey> colors, std::vector<ParticleAlphaKey> alphas);

    std::vector<ParticleColorKey> colorKeys;
    std::vector<ParticleAlphaKey> alphaKeys;

    Color evaluate(float t) const;
    const Gradient& compiled() const;

    static void describe(Type<ParticleGradient>& type);

  private:
    mutable Gradient m_Compiled;
    mutable std::vector<ParticleColorKey> m_CompiledColors;
    mutable std::vector<ParticleAlphaKey> m_CompiledAlphas;
    mutable bool m_Built = false;
};

// Where positions live: relative to the system's object (they move with it), or in the world.
enum class SimulationSpace : uint8_t { Local, World };
BRAXO_ENUM(SimulationSpace, Local, World)

// What the object's scale does: Local scales shape and particles by the object's own scale,
// Hierarchy by its world scale, Shape scales the emitter shape only and never the particles.
enum class ScalingMode : uint8_t { Local, Hierarchy, Shape };
BRAXO_ENUM(ScalingMode, Local, Hierarchy, Shape)

struct ParticleMain {
    float duration = 5;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    ParticleRange startLifetime{5};
    ParticleRange startSpeed{5};
    ParticleRange startSize{1};
    ParticleRange startRotation{0};  // degrees
    Color startColor = Color::white();
    float gravity = 0;  // times 9.81 units per second squared, downward (-y)
    SimulationSpace simulationSpace = SimulationSpace::Local;
    ScalingMode scalingMode = ScalingMode::Local;
    float playbackSpeed = 1;  // multiplies every step, automatic or by hand
    int maxParticles = 1000;
    bool autoRandomSeed = true;
    uint32_t randomSeed = 0;  // used when autoRandomSeed is off

    static void describe(Type<ParticleMain>& type);
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int minCount = 30;
    int maxCount = 30;
    int cycles = 1;          // how many times it fires in a cycle (0: for as long as the cycle lasts)
    float interval = 0.01f;  // seconds between repeats
    float probability = 1;

    static void describe(Type<ParticleBurst>& type);
};

struct ParticleEmission {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;

    static void describe(Type<ParticleEmission>& type);
};

// The emitter's shape, in the object's space: the floor is the XZ plane, forward is +z.
enum class ParticleShapeKind : uint8_t { Point, Sphere, Hemisphere, Cone, Circle, Box };
BRAXO_ENUM(ParticleShapeKind, Point, Sphere, Hemisphere, Cone, Circle, Box)

struct ParticleShape {
    bool enabled = true;
    ParticleShapeKind kind = ParticleShapeKind::Cone;
    float radius = 1;
    float radiusThickness = 1;  // 0 emits from the edge only, 1 from the whole volume
    float angle = 25;           // cone half-angle in degrees
    float arc = 360;            // degrees of a circle or cone that emit
    Vector3 boxSize{1, 1, 1};
    Vector3 position;  // offset of the shape
    bool randomDirection = false;

    static void describe(Type<ParticleShape>& type);
};

struct ParticleColorOverLifetime {
    bool enabled = false;
    ParticleGradient gradient;
    static void describe(Type<ParticleColorOverLifetime>& type);
};

struct ParticleSizeOverLifetime {
    bool enabled = false;
    ParticleCurve size;
    static void describe(Type<ParticleSizeOverLifetime>& type);
};

// Pictures from a grid of tiles, numbered row by row from the top left.
enum class SheetFrameMode : uint8_t { Lifetime, Fixed };
BRAXO_ENUM(SheetFrameMode, Lifetime, Fixed)

struct ParticleTextureSheet {
    bool enabled = false;
    int tilesX = 1;
    int tilesY = 1;
    // Lifetime: the frame is the curve (in frames) at the particle's normalised age, `cycles` times
    // over its life. Fixed: always `startFrame`.
    SheetFrameMode mode = SheetFrameMode::Lifetime;
    ParticleCurve frameOverTime;
    int cycles = 1;
    int startFrame = 0;

    int frameCount() const;
    // The tile shown at a normalised age, from 0 to frameCount() - 1.
    int frameAt(float normalizedAge) const;
    // The tile's texture rectangle (GL texture space: v grows upward).
    Rect tileUv(int frame) const;

    static void describe(Type<ParticleTextureSheet>& type);
};

// Another system that emits where this one's particles are born or die.
enum class SubEmitterEvent : uint8_t { Birth, Death };
BRAXO_ENUM(SubEmitterEvent, Birth, Death)

struct SubEmitter {
    SubEmitterEvent event = SubEmitterEvent::Death;
    Ref<ParticleSystem> system;
    // On death, particles emitted at the dying one. On birth, particles emitted at the new one; a
    // birth child also streams at its own rate over time from every live particle.
    int count = 1;
    bool inheritColor = false;

    static void describe(Type<SubEmitter>& type);
};

// Values for emit(); what is left out comes from the system's settings and shape. Positions and
// velocities are in the system's simulation space.
struct EmitParams {
    std::optional<Vector3> position;
    std::optional<Vector3> velocity;
    std::optional<float> startSize;
    std::optional<float> startLifetime;
    std::optional<float> remainingLifetime;  // defaults to the start lifetime
    std::optional<float> rotation;
    std::optional<float> angularVelocity;
    std::optional<Color32> startColor;
    std::optional<uint32_t> randomSeed;
    // With a position given, the shape's point is added to it when set.
    bool applyShapeToPosition = false;
};

}  // namespace Braxo
