// The buffer, playback and the engine's once-a-frame advance. The simulation itself is in
// particle_simulation.cpp.
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"

namespace Braxo {

namespace {

// Enabled systems in the order they were enabled, which is also the order they are stepped in.
// `installedOn` is the engine that already has the advance; it is only compared, never
// dereferenced.
struct Registry {
    std::vector<Ref<ParticleSystem>> enabled;
    uint64_t nextEnableOrder = 0;
    const Engine* installedOn = nullptr;
};

Registry& registry() {
    static Registry r;
    return r;
}

// Lives as long as the engine keeps the advance it was installed with, so that a new engine (each
// test makes one) gets the advance again.
struct Installation {
    const Engine* engine;
    ~Installation() {
        // The comparison protects a newer engine's mark: if another engine has been installed
        // meanwhile, the end of the older one's installation must leave it alone.
        if (registry().installedOn == engine) registry().installedOn = nullptr;
    }
};

// Does nothing without an engine or when the current one already has the advance, so onCreate and
// onEnable can both call it; a second installation would step each system twice a frame.
void installAdvance() {
    if (!Engine::exists()) return;
    Engine& engine = Engine::current();
    Registry& r = registry();
    if (r.installedOn == &engine) return;
    // Shared, so that copies of the callable hold one Installation and its destructor runs once,
    // when the last copy goes. Held by value, each discarded copy would clear the mark.
    auto installation = std::make_shared<Installation>(&engine);
    engine.addSystem(FrameStage::Particles,
                     [installation] { ParticleSystem::advanceAll(gameTime().deltaTime()); });
    r.installedOn = &engine;
}

// Mixes the bits by steps that can each be undone (odd multipliers modulo 2^32, xor with a right
// shift), so different inputs give different seeds. Zero stays zero.
uint32_t seedFrom(uint32_t id) {
    uint32_t x = id * 0x9E3779B9u;
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    return x;
}

// An automatic seed: the n-th system seeded since the game's random source was last seeded takes
// the n-th seed of a sequence that starts from that seed. It draws nothing from the game's source,
// and depends on nothing else the process made: a seeded battle's effects come out the same whatever
// objects the screens before it, the drawing or a tool around the game made (an object id would
// shift with every one of them).
uint32_t automaticSeed() {
    static uint32_t seedings = 0, count = 0;
    const Random& game = Random::shared();
    // The count restarts when `seedings()` changes, not when `seed()` does.
    if (game.seedings() != seedings) {
        seedings = game.seedings();
        count = 0;
    }
    // The inner mix keeps neighbouring game seeds apart: with plain sums, the second system under
    // seed 5 (5 + 2) would get the same seed as the first under seed 6 (6 + 1).
    return seedFrom(seedFrom(game.seed()) + ++count);
}

}  // namespace

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

// Describes the settings only; the particle buffer and the playback state are left out.
void ParticleSystem::describe(Type<ParticleSystem>& type) {
    type.field("main", &ParticleSystem::m_Main);
    type.field("emission", &ParticleSystem::m_Emission);
    type.field("shape", &ParticleSystem::m_Shape);
    type.field("colorOverLifetime", &ParticleSystem::m_ColorOverLifetime);
    type.field("sizeOverLifetime", &ParticleSystem::m_SizeOverLifetime);
    type.field("textureSheet", &ParticleSystem::m_TextureSheet);
    type.field("subEmitters", &ParticleSystem::m_SubEmitters);
}

void ParticleSystem::onCreate() {
    installAdvance();
    for (auto& sub : m_SubEmitters)
        if (auto* child = sub.system.get()) child->m_IsChild = true;
}

void ParticleSystem::onEnable() {
    installAdvance();
    Registry& r = registry();
    // Keeps the list free of duplicates, since a system listed twice would be stepped twice a
    // frame. The first order number given is 1, so 0 means never enabled.
    if (std::none_of(r.enabled.begin(), r.enabled.end(),
                     [&](const Ref<ParticleSystem>& s) { return s == this; })) {
        r.enabled.push_back(Ref<ParticleSystem>(this));
        m_EnableOrder = ++r.nextEnableOrder;
    }
    for (auto& sub : m_SubEmitters)
        if (auto* child = sub.system.get()) child->m_IsChild = true;
    // Applies on every enable, not just the first. A system disabled while playing or paused keeps
    // that state, so it carries on from where it was instead of restarting.
    if (m_Main.playOnAwake && m_State == State::Stopped) startPlaying();
}

void ParticleSystem::onDisable() {
    auto& list = registry().enabled;
    // Also sweeps out references whose system is gone. State and particles are left as they are.
    std::erase_if(list, [&](const Ref<ParticleSystem>& s) { return !s || s == this; });
}

std::vector<Ref<ParticleSystem>> ParticleSystem::all() {
    std::vector<Ref<ParticleSystem>> out;
    for (auto& s : registry().enabled)
        if (auto* system = s.get(); system && system->isActiveAndEnabled()) out.push_back(s);
    return out;
}

void ParticleSystem::advanceAll(float deltaTime) {
    auto& list = registry().enabled;
    std::erase_if(list, [](const Ref<ParticleSystem>& s) { return !s; });
    // Iterates over a copy because enabling or disabling a system during a step changes the list.
    // One enabled meanwhile waits for the next frame; one disabled is caught by the check below.
    const std::vector<Ref<ParticleSystem>> snapshot = list;
    for (const auto& ref : snapshot) {
        auto system = ref.lock();
        if (!system || !system->isActiveAndEnabled()) continue;
        // Reads and clears the mark, so several simulate() calls still skip only one advance. It
        // comes before the pause test so that a paused system uses up its mark too.
        if (std::exchange(system->m_SteppedByHand, false)) continue;
        if (system->m_State == State::Paused) continue;
        // A stopped system is still stepped until its last particle has died.
        if (system->m_State != State::Playing && system->m_Count == 0) continue;
        // A failure in one system is logged and the rest still advance.
        try {
            system->step(deltaTime * system->m_Main.playbackSpeed);
        } catch (const std::exception& e) {
            logError(std::string("particles of '") + system->name() + "': " + e.what());
        }
    }
}

// Playback.

std::vector<ParticleSystem*> ParticleSystem::targets(bool withChildren) {
    // A system without an object has no hierarchy to search, so it stands for itself alone.
    if (!withChildren || !object()) return {this};
    std::vector<ParticleSystem*> out;
    for (auto& system : gameObject().getComponentsInChildren<ParticleSystem>(true))
        if (auto* s = system.get()) out.push_back(s);
    return out;
}

// Stores the automatic seed in the settings, where randomSeed() can report it. Stopping and
// playing again does not reseed, so a replay continues the random sequence.
void ParticleSystem::ensureSeeded() {
    if (m_Seeded) return;
    if (m_Main.autoRandomSeed) m_Main.randomSeed = automaticSeed();
    m_Random.reseed(m_Main.randomSeed);
    m_Seeded = true;
}

// Resumes a paused system with its time, carry and bursts intact, and leaves one that is already
// emitting alone. Otherwise it begins a new cycle, keeping the particles that are still there.
void ParticleSystem::startPlaying() {
    ensureSeeded();
    if (m_State == State::Paused) {
        m_State = State::Playing;
        return;
    }
    if (m_State == State::Playing && m_Emitting) return;
    m_State = State::Playing;
    m_Emitting = true;
    m_Time = 0;
    m_RateCarry = 0;
    m_BurstFired.assign(m_Emission.bursts.size(), 0);
}

void ParticleSystem::play(bool withChildren) {
    for (ParticleSystem* s : targets(withChildren)) s->startPlaying();
}

void ParticleSystem::pause(bool withChildren) {
    // A stopped system with particles is paused as well, which freezes them; an empty one stays
    // stopped.
    for (ParticleSystem* s : targets(withChildren))
        if (s->m_State == State::Playing || s->m_Count > 0) s->m_State = State::Paused;
}

void ParticleSystem::stop(bool withChildren, StopBehavior behavior) {
    for (ParticleSystem* s : targets(withChildren)) {
        s->m_State = State::Stopped;
        s->m_Emitting = false;
        // Emptying the buffer only resets the count; the arrays keep their storage for reuse.
        if (behavior == StopBehavior::StopEmittingAndClear) s->m_Count = 0;
    }
}

void ParticleSystem::clear(bool withChildren) {
    for (ParticleSystem* s : targets(withChildren)) s->m_Count = 0;
}

void ParticleSystem::simulate(float seconds, bool withChildren, bool restart) {
    for (ParticleSystem* s : targets(withChildren)) {
        // The state must be reset too: startPlaying() returns early for a system that is playing
        // and emitting, and would leave its time and bursts as they were.
        if (restart) {
            s->m_Count = 0;
            s->m_State = State::Stopped;
            s->m_Emitting = false;
        }
        // A stopped system that still holds particles is not started; the step only moves and ages
        // them. With playback speed 2, `simulate(0.5)` makes one step of 1 second.
        if (s->m_State == State::Stopped && s->m_Count == 0) s->startPlaying();
        s->step(seconds * s->m_Main.playbackSpeed);
        s->m_SteppedByHand = true;
    }
}

// The buffer.

void ParticleSystem::setMaxParticles(int count) {
    m_Main.maxParticles = std::max(count, 0);
    // Drops particles from the end, so the lower indices survive: 10 particles cut to 4 leaves 0
    // to 3.
    if (m_Count > size_t(m_Main.maxParticles)) m_Count = size_t(m_Main.maxParticles);
}

// Grows all the columns together, with the size of `m_Position` standing for the rest, so a new
// column must be resized here too. At least doubling keeps repeated appends cheap: 4 rows asked
// for 5 become 8. Growth can move the storage, which invalidates spans handed out earlier.
void ParticleSystem::resizeArrays(size_t capacity) {
    if (m_Position.size() >= capacity) return;
    capacity = std::max(capacity, m_Position.size() * 2);
    m_Position.resize(capacity);
    m_Velocity.resize(capacity);
    m_StartSize.resize(capacity);
    m_Rotation.resize(capacity);
    m_AngularVelocity.resize(capacity);
    m_StartColor.resize(capacity);
    m_Remaining.resize(capacity);
    m_StartLifetime.resize(capacity);
    m_Seed.resize(capacity);
}

// Does not check maxParticles; that is up to the caller. The row must exist before writeRows()
// fills it, and the count grows past it in the same call.
void ParticleSystem::append(const Particle& p) {
    resizeArrays(m_Count + 1);
    writeRows(&p, m_Count++, 1);
}

Particle ParticleSystem::read(size_t i) const {
    Particle p;
    getParticles(std::span<Particle>(&p, 1), i);
    return p;
}

Particle ParticleSystem::particle(size_t i) const {
    if (i >= m_Count)
        throw std::out_of_range("particle " + std::to_string(i) + " of " + std::to_string(m_Count));
    return read(i);
}

// The bullets read and write their whole buffers every frame: the fields are copied one by one
// into place, with no particle assembled on the side, through plain pointers to the columns (a
// colour's bytes may alias anything, so the compiler would fetch each column's start again after
// every store).

size_t ParticleSystem::getParticles(std::span<Particle> out, size_t offset) const {
    // Also keeps the unsigned subtraction below from wrapping. With 10 particles, offset 8 and
    // room for 5, two are copied.
    if (offset >= m_Count) return 0;
    const size_t n = std::min(out.size(), m_Count - offset);
    const Vector3* position = m_Position.data() + offset;
    const Vector3* velocity = m_Velocity.data() + offset;
    const float* startSize = m_StartSize.data() + offset;
    const float* rotation = m_Rotation.data() + offset;
    const float* angularVelocity = m_AngularVelocity.data() + offset;
    const Color32* startColor = m_StartColor.data() + offset;
    const float* remaining = m_Remaining.data() + offset;
    const float* startLifetime = m_StartLifetime.data() + offset;
    const uint32_t* seed = m_Seed.data() + offset;
    Particle* to = out.data();
    for (size_t k = 0; k < n; ++k) {
        Particle& p = to[k];
        p.position = position[k];
        p.velocity = velocity[k];
        p.startSize = startSize[k];
        p.rotation = rotation[k];
        p.angularVelocity = angularVelocity[k];
        p.startColor = startColor[k];
        p.remainingLifetime = remaining[k];
        p.startLifetime = startLifetime[k];
        p.randomSeed = seed[k];
    }
    return n;
}

void ParticleSystem::writeRows(const Particle* from, size_t at, size_t n) {
    Vector3* position = m_Position.data() + at;
    Vector3* velocity = m_Velocity.data() + at;
    float* startSize = m_StartSize.data() + at;
    float* rotation = m_Rotation.data() + at;
    float* angularVelocity = m_AngularVelocity.data() + at;
    Color32* startColor = m_StartColor.data() + at;
    float* remaining = m_Remaining.data() + at;
    float* startLifetime = m_StartLifetime.data() + at;
    uint32_t* seed = m_Seed.data() + at;
    for (size_t k = 0; k < n; ++k) {
        const Particle& p = from[k];
        position[k] = p.position;
        velocity[k] = p.velocity;
        startSize[k] = p.startSize;
        rotation[k] = p.rotation;
        angularVelocity[k] = p.angularVelocity;
        startColor[k] = p.startColor;
        remaining[k] = p.remainingLifetime;
        startLifetime[k] = p.startLifetime;
        seed[k] = p.randomSeed;
    }
}

void ParticleSystem::setParticles(std::span<const Particle> particles) {
    // A negative limit counts as 0; converted straight to size_t it would become huge. An empty
    // span empties the buffer.
    const size_t n = std::min(particles.size(), size_t(std::max(m_Main.maxParticles, 0)));
    resizeArrays(n);
    m_Count = n;
    writeRows(particles.data(), 0, n);
}

void ParticleSystem::setParticles(std::span<const Particle> particles, size_t count) {
    // `first` requires a count no larger than the span, hence the min.
    setParticles(particles.first(std::min(count, particles.size())));
}

Color32 ParticleSystem::currentColor(size_t i) const {
    if (i >= m_Count) throw std::out_of_range("particle " + std::to_string(i));
    if (!m_ColorOverLifetime.enabled) return m_StartColor[i];
    // Age runs from 0 at birth to 1 at death: 1 second left of 4 gives 0.75. A zero lifetime
    // counts as fully aged, which avoids the division, and the clamp covers more time remaining
    // than the start lifetime.
    const float age = m_StartLifetime[i] > 0 ? clamp01(1.0f - m_Remaining[i] / m_StartLifetime[i]) : 1.0f;
    return Color32(Color(m_StartColor[i]) * m_ColorOverLifetime.gradient.evaluate(age));
}

float ParticleSystem::currentSize(size_t i) const {
    if (i >= m_Count) throw std::out_of_range("particle " + std::to_string(i));
    if (!m_SizeOverLifetime.enabled) return m_StartSize[i];
    const float age = m_StartLifetime[i] > 0 ? clamp01(1.0f - m_Remaining[i] / m_StartLifetime[i]) : 1.0f;
    // The curve is a multiplier: start size 2 at a curve value of 0.5 gives 1.
    return m_StartSize[i] * m_SizeOverLifetime.size.evaluate(age);
}

void ParticleSystem::setRandomSeed(uint32_t seed) {
    m_Main.autoRandomSeed = false;
    m_Main.randomSeed = seed;
    m_Random.reseed(seed);
    // Marked as seeded so that the next start does not reseed and rewind the sequence.
    m_Seeded = true;
}

float ParticleSystem::sizeScale() const {
    if (m_Main.scalingMode == ScalingMode::Shape || !object()) return 1;
    const Vector3 s =
        m_Main.scalingMode == ScalingMode::Local ? transform().localScale() : transform().lossyScale();
    // Takes the largest axis without its sign, so a mirrored object keeps positive sizes: scale
    // (1, -3, 2) gives 3.
    return std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

}  // namespace Braxo
