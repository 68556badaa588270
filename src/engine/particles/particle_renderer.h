// Draws the particles of the ParticleSystem on its object: one quad a particle, all of them in one
// draw call (one run of world geometry with the renderer's material).
//
// The quads reach the shader as world geometry: a_Position is the quad's corner, a_Uv the corner
// in the picture (the sheet's tile when there is one), a_Color the particle's current colour, and
// a_Normal the particle's centre, so that the data shaders can size a quad by what its colour says.
#pragma once

#include "engine/render/renderer.h"

namespace Braxo {

class ParticleSystem;

// Billboards face the camera; Stretched ones lie along their velocity as the camera sees it;
// Horizontal ones lie flat on the floor plane (XZ).
enum class ParticleRenderMode : uint8_t { Billboard, Stretched, Horizontal };
BRAXO_ENUM(ParticleRenderMode, Billboard, Stretched, Horizontal)

// The order quads are drawn in, later ones over earlier ones. None keeps the buffer's order.
enum class ParticleSortMode : uint8_t { None, Distance, OldestInFront, YoungestInFront };
BRAXO_ENUM(ParticleSortMode, None, Distance, OldestInFront, YoungestInFront)

class ParticleRenderer final : public Renderer {
    BRAXO_OBJECT(ParticleRenderer, Renderer)
  public:
    void setRenderMode(ParticleRenderMode mode) { m_RenderMode = mode; }

    // Around the live particles, in the object's space.
    Bounds localBounds() const override;
    Bounds worldBounds() const override;
    void collect(detail::DrawList& list, const Camera& camera) const override;

    void onCreate() override;
    static void describe(Type<ParticleRenderer>& type);

  private:
    const ParticleSystem* system() const;
    Bounds particleBounds(bool world) const;

    ParticleRenderMode m_RenderMode = ParticleRenderMode::Billboard;
    ParticleSortMode m_SortMode = ParticleSortMode::None;
    float m_LengthScale = 2;
    float m_SpeedScale = 0;
    // The system found last; looked for again only once it is gone.
    mutable Ref<ParticleSystem> m_System;
};

// Defines the particle shaders, once:
//   "Braxo/Particle", "Braxo/Particle Additive"  picture x _Color x particle colour; with _Soft 1 a
//                                                 round soft-edged dot
//   "Braxo/Particle Bullet"  a bullet of the enemy's: white-hot core, body in the particle's colour,
//                            dark edge
//   "Braxo/Particle Shot"    a shot of the party's: white-hot core, body in _Color (its element),
//                            dark rim; the particle's green is its solidity, its alpha its blink
//   "Braxo/Particle Number"  a digit from the sheet; red is the colour id / 8 (into _Color0 to
//                            _Color7), green and blue the width and height / 16 (in _GlyphSize units)
void addParticleShaders();

namespace detail {
// Added to the texture coordinates of a quad's right corners (u) and upper corners (v): the shaders
// take it off again and so know, whatever tile of a sheet the quad shows, where in the quad they are.
inline constexpr float kParticleCornerMark = 16;
// How far from a quad's centre towards its sides (x) and its ends (y) the material's program can
// draw anything, as a part of the quad's half size: 1 is the whole quad. The quad is drawn no
// larger, so that the pixels it would leave as they were are not shaded and blended for nothing.
Vector2 particleReach(const Material& material);
}  // namespace detail

}  // namespace Braxo
