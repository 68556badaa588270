// A body makes the colliders of its object and of its descendants move as one physical thing. Each
// physics step it moves by its velocity, is pushed out of the colliders it runs into on the layers
// it collides with, never along a frozen axis, and reports contacts: onContactEnter on the first
// step two colliders touch, onContactStay on each step after, onContactExit on the first step they
// no longer do (triggers: onTriggerEnter/Stay/Exit).
// Both sides hear of it, on the components of each collider's object and of its body's object.
//
// A kinematic body moves but is never pushed; it still reports contacts. Bodies have no gravity
// and never turn. At time scale 0 the step does not run, so nothing moves and no contact changes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Braxo {

namespace detail {
class PhysicsWorld;
}

class Body final : public Component {
    BRAXO_OBJECT(Body, Component)
  public:
    // Constraint flags; a frozen position axis never changes in a step.
    enum Constraint : int {
        FreezePositionX = 2,
        FreezePositionY = 4,
        FreezePositionZ = 8,
        FreezeRotationX = 16,
        FreezeRotationY = 32,
        FreezeRotationZ = 64,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    };

    Vector3 velocity() const { return m_Velocity; }  // world units per second
    void setVelocity(Vector3 velocity) { m_Velocity = velocity; }
    bool isKinematic() const { return m_Kinematic; }
    void setKinematic(bool kinematic) { m_Kinematic = kinematic; }
    int constraints() const { return m_Constraints; }
    void setConstraints(int flags) { m_Constraints = flags; }

    // The layers whose colliders this body touches and is pushed out of, by name.
    void setCollidesWith(std::vector<std::string> layers) { m_CollidesWith = std::move(layers); }
    uint32_t collisionMask() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    static void describe(Type<Body>& type);

  private:
    friend class detail::PhysicsWorld;
    Vector3 m_Velocity;
    bool m_Kinematic = false;
    int m_Constraints = 0;
    std::vector<std::string> m_CollidesWith;
};

}  // namespace Braxo
