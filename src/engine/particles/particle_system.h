// A particle system: a buffer of particles that is game state, and the settings that emit, move and
// age them. Every bullet of the battle is one particle, so the buffer is flat arrays in a stable
// order: index k stays particle k until something before it dies, and deaths keep the order of the
// rest. The engine advances every playing system once a frame after animation and late updates
// (FrameStage::Particles), whether or not it is drawn: it ages the particles, removes the dead,
// adds velocity x dt once, and emits. A ParticleRenderer on the same object draws it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/random.h"
#include "engine/particles/particle.h"
#include "engine/scene/component.h"

namespace Braxo {

enum class StopBehavior : uint8_t { StopEmitting, StopEmittingAndClear };

class ParticleSystem final : public Component {
    BRAXO_OBJECT(ParticleSystem, Component)
  public:
    ParticleSystem();
    ~ParticleSystem() override;

    // Settings, changed in place.
    ParticleMain& main() { return m_Main; }
    const ParticleMain& main() const { return m_Main; }
    ParticleEmission& emission() { return m_Emission; }
    const ParticleEmission& emission() const { return m_Emission; }
    ParticleShape& shape() { return m_Shape; }
    ParticleColorOverLifetime& colorOverLifetime() { return m_ColorOverLifetime; }
    ParticleSizeOverLifetime& sizeOverLifetime() { return m_SizeOverLifetime; }
    const ParticleSizeOverLifetime& sizeOverLifetime() const { return m_SizeOverLifetime; }
    ParticleTextureSheet& textureSheet() { return m_TextureSheet; }
    const ParticleTextureSheet& textureSheet() const { return m_TextureSheet; }
    std::vector<SubEmitter>& subEmitters() { return m_SubEmitters; }

    // Playback. A stopped system still moves and ages the particles it has, and emit() works on it.
    // `withChildren` also reaches the particle systems below this object.
    void play(bool withChildren = true);
    void pause(bool withChildren = true);
    void stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void clear(bool withChildren = true);
    // Advances by `seconds` (times the playback speed) now, in one step. A system stepped by hand is
    // left out of the engine's own advance of that frame, so it runs at the caller's pace. `restart`
    // clears it and starts its cycle over first.
    void simulate(float seconds, bool withChildren = false, bool restart = false);

    bool isPlaying() const { return m_State == State::Playing; }
    bool isPaused() const { return m_State == State::Paused; }
    bool isStopped() const { return m_State == State::Stopped && m_Count == 0; }
    bool isEmitting() const { return m_State == State::Playing && m_Emitting; }
    // Emitting, or holding particles.
    bool isAlive() const { return isEmitting() || m_Count > 0; }
    // Seconds into the current cycle.
    float time() const { return m_Time; }
    float duration() const { return m_Main.duration; }

    // The buffer.
    size_t particleCount() const { return m_Count; }
    int maxParticles() const { return m_Main.maxParticles; }
    void setMaxParticles(int count);
    // Copies particles offset, offset + 1, ... into `out`, as many as fit and exist; returns how
    // many were copied. Nothing beyond that is touched.
    size_t getParticles(std::span<Particle> out, size_t offset = 0) const;
    // Replaces the whole set with these (at most maxParticles of them, in order).
    void setParticles(std::span<const Particle> particles);
    void setParticles(std::span<const Particle> particles, size_t count);
    // Appends particles, readable at once at the end of the buffer. Returns how many fitted.
    int emit(int count);
    int emit(const EmitParams& params, int count = 1);

    // Direct reads of the flat arrays, index for index.
    std::span<const Vector3> positions() const { return {m_Position.data(), m_Count}; }
    std::span<const Vector3> velocities() const { return {m_Velocity.data(), m_Count}; }
    std::span<const float> startSizes() const { return {m_StartSize.data(), m_Count}; }
    std::span<const float> rotations() const { return {m_Rotation.data(), m_Count}; }
    std::span<const Color32> startColors() const { return {m_StartColor.data(), m_Count}; }
    std::span<const float> remainingLifetimes() const { return {m_Remaining.data(), m_Count}; }
    std::span<const float> startLifetimes() const { return {m_StartLifetime.data(), m_Count}; }
    Particle particle(size_t index) const;  // checked
    // What particle `index` looks like now: start values through the over-lifetime settings.
    Color32 currentColor(size_t index) const;
    float currentSize(size_t index) const;

    // Restarts the system's random sequence (it then stops using an automatic seed).
    void setRandomSeed(uint32_t seed);
    uint32_t randomSeed() const { return m_Main.randomSeed; }

    // The factor the object's scale gives particle sizes under the scaling mode.
    float sizeScale() const;

    // Engine-internal: the automatic advance of every enabled system, once a frame.
    static void advanceAll(float deltaTime);
    // Every enabled system of an active object, in the order they were enabled.
    static std::vector<Ref<ParticleSystem>> all();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    static void describe(Type<ParticleSystem>& type);

  private:
    enum class State : uint8_t { Stopped, Playing, Paused };
    // Where a sub-emitter emits: a point in the world and the colour it may inherit.
    struct Spot {
        Vector3 position;
        Color32 color;
    };

    // This system, or with `withChildren` every system from this object down.
    std::vector<ParticleSystem*> targets(bool withChildren);
    void startPlaying();
    void resizeArrays(size_t capacity);
    void append(const Particle& p);
    // Writes n particles into the rows from `at` on (which must exist).
    void writeRows(const Particle* from, size_t at, size_t n);
    Particle read(size_t index) const;  // unchecked
    void removeDead(std::vector<Spot>* deaths);
    void step(float seconds);
    void emitScheduled(float from, float to);
    void emitAged(int count, float sinceEmission);
    Particle shapeParticle();
    void streamBirthChildren(float seconds);
    void emitChildren(SubEmitterEvent event, std::span<const Spot> at);
    void emitChild(const SubEmitter& sub, std::span<const Spot> at, int each);
    Vector3 toWorld(Vector3 simulationPoint) const;
    Vector3 fromWorld(Vector3 worldPoint) const;
    void ensureSeeded();

    ParticleMain m_Main;
    ParticleEmission m_Emission;
    ParticleShape m_Shape;
    ParticleColorOverLifetime m_ColorOverLifetime;
    ParticleSizeOverLifetime m_SizeOverLifetime;
    ParticleTextureSheet m_TextureSheet;
    std::vector<SubEmitter> m_SubEmitters;

    // The buffer: one entry a particle in each array, the first m_Count in use.
    size_t m_Count = 0;
    std::vector<Vector3> m_Position;
    std::vector<Vector3> m_Velocity;
    std::vector<float> m_StartSize;
    std::vector<float> m_Rotation;
    std::vector<float> m_AngularVelocity;
    std::vector<Color32> m_StartColor;
    std::vector<float> m_Remaining;
    std::vector<float> m_StartLifetime;
    std::vector<uint32_t> m_Seed;

    State m_State = State::Stopped;
    bool m_Emitting = false;
    bool m_Seeded = false;
    bool m_SteppedByHand = false;
    bool m_IsChild = false;  // a sub-emitter of another system: it emits only when told
    float m_Time = 0;
    float m_RateCarry = 0;  // the fraction of a particle owed by the rate over time
    std::vector<int> m_BurstFired;
    Random m_Random;
    uint64_t m_EnableOrder = 0;
};

}  // namespace Braxo
