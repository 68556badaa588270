// Small pieces that many effect components share: the stop-aware frame time, the element colour
// table, particle start-size and start-speed rescaling, burst counts, own-material colour writes and
// the ready-marker fade.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/particles/particle.h"
#include "engine/scene/component.h"

namespace Braxo {
class ParticleSystem;
class Renderer;
class Material;
}  // namespace Braxo

namespace Braxo::Play {

class Eff_ColorJoint;

namespace EffectKit {

// The scaled frame time.
float FrameTime();
// The unscaled frame time.
float UnscaledFrameTime();
// The engine's fixed time step (one physics step), whatever the frame time.
float FixedFrameTime();
// The frame time, or 0 while the HUD exists and its time stop is set.
float StopAwareFrameTime();
// Whether the HUD exists and its time stop is set.
bool TimeStopped();

// The six default element colours: grey, red, blue, green, pale yellow, purple.
std::vector<Color> DefaultElementColors();
// Entry `index` of `colors`; an index outside the list gives entry 0 (white for an empty list).
Color ElementColor(const std::vector<Color>& colors, int index);

// The start size and start speed of a set of emitters, captured once, so that they can be scaled
// from the authored values again and again.
class ParticleScaleKit {
  public:
    void Capture(const std::vector<Ref<ParticleSystem>>& systems);
    // Each captured system's start size and speed = authored × factor.
    void Apply(float sizeFactor, float speedFactor) const;
    void Apply(float factor) const { Apply(factor, factor); }
    size_t size() const { return m_Systems.size(); }
    // The authored constant start size and speed of entry i (0 for an empty entry).
    float StartSize(size_t i) const;
    float StartSpeed(size_t i) const;

  private:
    struct Entry {
        Ref<ParticleSystem> system;
        ParticleRange size, speed;
    };
    std::vector<Entry> m_Systems;
};

// Every particle system in an object and its children, inactive ones included.
std::vector<Ref<ParticleSystem>> SystemsUnder(const GameObject& object);

// A random particle count of an emitter's first burst, drawn with the maximum as the first bound of
// the integer range (so from minimum + 1 to maximum; equal counts give that count). -1 when it has
// no burst.
int BurstCount(const ParticleSystem& system);
// Emits one burst of the first burst's count, when there is a burst.
void EmitBurst(ParticleSystem& system);

// Sets a colour on every own material of a renderer that has the property.
void SetRendererColor(Renderer& renderer, std::string_view property, Color value);

// The ready-marker fade of cursors: the level moves toward 0 while ready and toward 1 while not, at
// dt / fadeTime a frame, and the marker joints get (1, 1, 1, 1 - level × depth).
float MarkerLevel(float level, bool active, float dt, float fadeTime);
void MarkerColor(const std::vector<Ref<Eff_ColorJoint>>& joints, float level, float depth);

// A copy of an effect that lives on its own in the monster-gimmick layer container (loose in the scene
// without a bullet manager), at a world position and rotation, scaled uniformly, and removed after
// `lifeTime` seconds that do not run while time is stopped.
Ref<GameObject> SpawnInMonsterGimmickLayer(const GameObject& original, Vector3 position, Quaternion rotation,
                                           float scale, float lifeTime);

// Gives every element tint in an object tree the element of the unit on the field.
void TintWithUnitElement(GameObject& object);

// Fractional part of a float (x - trunc(x)).
float Frac(float x);

}  // namespace EffectKit
}  // namespace Braxo::Play
