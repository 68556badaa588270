/*
 * Registers the particle system and its renderer as types, then adds the particle shaders.
 */
#include "engine/particles/particles.h"

#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"

namespace Braxo {

void registerParticleTypes() {
    registerType<ParticleSystem>();
    registerType<ParticleRenderer>();
    addParticleShaders();
}

}  // namespace Braxo
