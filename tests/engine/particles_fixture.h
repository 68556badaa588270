// Particle tests: a scene engine and systems that emit only what a test asks for.
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "scene_fixture.h"

namespace Braxo::Testing {

class ParticleTest : public SceneTest {
  protected:
    // A playing system with no emission of its own and long-lived particles.
    Ref<ParticleSystem> quietSystem(const std::string& name = "Particles") {
        auto ps = GameObject::create(name)->addComponent<ParticleSystem>();
        ps->emission().enabled = false;
        ps->main().startLifetime = 100;
        ps->main().startSpeed = 0;
        ps->main().simulationSpace = SimulationSpace::World;
        return ps;
    }
    static EmitParams at(Vector3 position, Vector3 velocity = {}, float size = 1) {
        EmitParams p;
        p.position = position;
        p.velocity = velocity;
        p.startSize = size;
        return p;
    }
};

}  // namespace Braxo::Testing
