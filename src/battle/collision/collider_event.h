// Receives the physics contacts of the unit with walls and gimmick bodies: the unit's input hears of
// the wall, a touched map gimmick of the unit. Colliders on its object are physics bodies, not hit shapes.
#pragma once

#include "engine/scene/component.h"

namespace Braxo {
class Body;
}

namespace Braxo::Play {

class mbColliderEvent final : public Component {
    BRAXO_OBJECT(mbColliderEvent, Component)
  public:
    static constexpr float HIT_TIMER = 0.1f;

    Ref<Body> m_rigidbody;
    int m_HitCount = 0;
    float m_HitWait = 0;

    void onStart() override;
    void onUpdate() override;
    void onContactEnter(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;
    void onContactExit(const Contact& contact) override;

    static void describe(Type<mbColliderEvent>& type);

  private:
    void OnContact(const Contact& contact, bool began);
};

}  // namespace Braxo::Play
