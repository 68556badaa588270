/*
 * Carries a container's bullets through one particle pass and supplies the small motion steps used
 * inside it. Read copies the system's particles into m_Particles, the steps edit single entries
 * there, and Finish hands the buffer back with the count or clears the system. The launch tables
 * are borrowed from the bullet manager, so those lookups give null while there is none. The last
 * group reaches components through reflection, by class and field name.
 */
#include "battle/bullets/bullet_kit.h"

#include <algorithm>
#include <cmath>

#include "battle/bullets/bullet_man.h"
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"

namespace Braxo::Play::BulletKit {

void Bind(mbBulletBase& c, Ref<ParticleSystem> system) {
    if (!system) system = c.gameObject().getComponentInChildren<ParticleSystem>(true);
    c.m_Shuriken = system;
    if (!system) return;
    system->emission().enabled = false;
    // The capacity is raised before the particles are handed over, and it is never lowered here.
    if (static_cast<int>(c.m_Particles.size()) > system->maxParticles())
        system->setMaxParticles(static_cast<int>(c.m_Particles.size()));
    system->setParticles(std::span<const Particle>(c.m_Particles), static_cast<size_t>(c.m_EmitNum));
}

int Read(mbBulletBase& c) {
    auto* system = c.m_Shuriken.get();
    if (!system) return 0;
    // The buffer grows but never shrinks, so entries past the returned count are stale. The resize
    // can also move the buffer, so take references to particles only after this call.
    if (c.m_Particles.size() < system->particleCount()) c.m_Particles.resize(system->particleCount());
    return static_cast<int>(system->getParticles(std::span<Particle>(c.m_Particles)));
}

void Finish(mbBulletBase& c, int n, bool anyLive) {
    auto* system = c.m_Shuriken.get();
    if (anyLive) {
        // A single live bullet is enough to write back all n slots, parked ones included, so every
        // slot keeps its index.
        c.m_EmitNum = n;
        if (system) system->setParticles(std::span<const Particle>(c.m_Particles), static_cast<size_t>(n));
    } else {
        c.m_EmitNum = 0;
        if (system) system->clear(false);
    }
}

void Park(Particle& p, Vector3 at) {
    p.velocity = Vector3();
    p.startSize = 0;
    p.position = at;
}

// With m_Fade at 0.5 and an amount of 0.2, the fade drops to 0.3 and the size to 0.3 of m_Scale.
// On reaching zero the size is written as 0 first, then m_Fade becomes -1 to mark the end; a
// further call with a positive amount clamps back to 0 and returns false again.
bool FadeStep(cBulletWork& w, Particle& p, float amount) {
    w.m_Fade = clamp01(w.m_Fade - amount);
    p.startSize = w.m_Fade * w.m_Scale;
    if (w.m_Fade <= 0) {
        w.m_Fade = -1;
        return false;
    }
    return true;
}

// One correction is enough only for inputs strictly between -540 and 540. 190 becomes -170, and
// 180 itself becomes -180.
float WrapOnce(float a) {
    if (a >= 180) return a - 360;
    if (a <= -180) return a + 360;
    return a;
}

// Both angles must already lie within -180 to 180, because the difference is corrected once to get
// the shorter way round. From 170 to -170 the raw difference of -340 becomes 20, so a step of 15
// gives 185, stored as -175. The step is capped by the difference, so the turn never overshoots.
bool Home(float& angle, float target, float step) {
    float d = target - angle;
    if (d >= 180)
        d -= 360;
    else if (d <= -180)
        d += 360;
    if (d > 0) {
        angle += std::min(step, d);
        if (angle >= 180) angle -= 360;
        return true;
    }
    if (d < 0) {
        angle -= std::min(step, -d);
        if (angle <= -180) angle += 360;
        return true;
    }
    return false;
}

// Height is ignored: 0 degrees points along +x and 90 along +z, as in Dir. Coinciding points give
// 0.
float AngleTo(Vector3 from, Vector3 to) {
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    if (dx == 0 && dz == 0) return 0;
    return std::atan2(dz, dx) * kRad2Deg;
}

bool OffField(Vector3 p) {
    return p.x < -OUT_X || p.x > OUT_X || p.z < OUT_Z_MINUS || p.z > OUT_Z_PLUS;
}

// The gain is added once per call, not scaled by frame time. With a value of 0.4, a start at 1
// second and a ramp of 2 seconds, age 2 adds 0.2. `changed` is only ever set to true, so the
// caller must clear it beforehand.
float Accelerate(const cBulletLaunchBase& B, float speed, float t, bool& changed) {
    if (B.m_AccelValAfterLaunch == 0 || t < B.m_TimeAfterLaunch) return speed;
    float a = B.m_AccelValAfterLaunch;
    if (B.m_AccelTimeAfterLaunch > 0) a *= clamp01((t - B.m_TimeAfterLaunch) / B.m_AccelTimeAfterLaunch);
    changed = true;
    // The floor keeps a braking bullet from stopping or flying backwards.
    return std::max(speed + a, 0.001f);
}

bool TurnWindow(cBulletWork& w, const cBulletLaunchBase& B, float t, float s, bool& due, float& h) {
    due = false;
    if (B.m_TurningRotation == 0) return false;
    const float d = t - B.m_TimeChangeDirection;
    if (d < 0 || d > B.m_TurningTimer) return false;
    // The first step inside the window restarts the clock just above zero, so a normal frame step
    // makes a turn due at once. With s 0.016 and a rate of 0.1, h is -0.0159 and EndTurn stores
    // 0.0841; the sixth step after that is due again. The clock advances only through EndTurn,
    // which must therefore follow every true result.
    if (d < s) w.m_SubTimer = 0.0001f;
    h = w.m_SubTimer - s;
    due = h <= 0;
    return true;
}

float Blink(const mbBulletBase& c, float t) {
    if (c.m_BlinkTime == 0) return 1;
    // With m_BlinkTime 0.5 and m_RBlinkTime 2, age 0.75 is on the way back at 0.25, which gives
    // the midpoint of the two values.
    return lerp(c.m_BlinkVal1, c.m_BlinkVal2, pingPong(t, c.m_BlinkTime) * c.m_RBlinkTime);
}

void BlinkAlpha(const mbBulletBase& c, Particle& p, float t) {
    if (c.m_BlinkTime == 0) return;
    // Blink values may lie outside 0 to 1, so they are clamped before the cast to a byte; adding
    // 0.5 rounds to nearest.
    p.startColor.a = static_cast<uint8_t>(std::clamp(Blink(c, t), 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The pointer is borrowed from the manager's table and is null for a bad index or an empty entry.
const cBulletLaunchBase* BaseOf(int idx) {
    auto* man = mbBulletMan::Instance();
    if (!man || idx < 0 || idx >= static_cast<int>(man->m_BulletLaunchBase.size())) return nullptr;
    return man->m_BulletLaunchBase[static_cast<size_t>(idx)].get();
}

const cBulletLaunchPattern* ChildPattern(const cBulletLaunchBase& B) {
    auto* man = mbBulletMan::Instance();
    if (!man || !B.m_UseSpawn || B.m_SpawnId < 0 ||
        B.m_SpawnId >= static_cast<int>(man->m_BulletLaunchPattern.size()))
        return nullptr;
    return man->m_BulletLaunchPattern[static_cast<size_t>(B.m_SpawnId)].get();
}

namespace {

const TypeInfo* effectType(std::string_view className) {
    static std::vector<std::pair<std::string, const TypeInfo*>> cache;
    for (const auto& [name, type] : cache)
        if (name == className) return type;
    const TypeInfo* found = nullptr;
    for (const TypeInfo* type : TypeInfo::all()) {
        if (type->isObject() && type->shortName() == className) {
            found = type;
            break;
        }
    }
    // Misses are stored as null too, so an unknown name costs the full type scan only once.
    cache.emplace_back(std::string(className), found);
    return found;
}

template <class T>
T* fieldOf(const Component& effect, std::string_view field, FieldKind kind) {
    T* found = nullptr;
    // The cast to void gives the address of the most derived object, which goes with the dynamic
    // type used for the field walk.
    auto* self = dynamic_cast<void*>(const_cast<Component*>(&effect));
    forEachField(effect.type(), self, [&](const FieldInfo& info, void* at) {
        // The kind check is what makes the cast to T valid, so callers must pair T with its
        // matching FieldKind.
        if (!found && info.name == field && info.type->kind == kind) found = static_cast<T*>(at);
    });
    return found;
}

}  // namespace

Ref<Component> FindEffect(const GameObject& obj, std::string_view className) {
    const TypeInfo* type = effectType(className);
    return type ? obj.getComponentInChildren(*type, true) : Ref<Component>();
}

bool SetEffectFloat(Component& effect, std::string_view field, float value) {
    float* at = fieldOf<float>(effect, field, FieldKind::Float);
    if (at) *at = value;
    return at != nullptr;
}

bool SetEffectBool(Component& effect, std::string_view field, bool value) {
    bool* at = fieldOf<bool>(effect, field, FieldKind::Bool);
    if (at) *at = value;
    return at != nullptr;
}

bool SetEffectVector3(Component& effect, std::string_view field, Vector3 value) {
    Vector3* at = fieldOf<Vector3>(effect, field, FieldKind::Vector3);
    if (at) *at = value;
    return at != nullptr;
}

// A missing field reads as a zero vector, which the caller cannot tell from a stored zero.
Vector3 EffectVector3(const Component& effect, std::string_view field) {
    const Vector3* at = fieldOf<Vector3>(effect, field, FieldKind::Vector3);
    return at ? *at : Vector3();
}

float EffectFloat(const Component& effect, std::string_view field, float fallback) {
    const float* at = fieldOf<float>(effect, field, FieldKind::Float);
    return at ? *at : fallback;
}

bool EffectBool(const Component& effect, std::string_view field) {
    const bool* at = fieldOf<bool>(effect, field, FieldKind::Bool);
    return at && *at;
}

}  // namespace Braxo::Play::BulletKit
