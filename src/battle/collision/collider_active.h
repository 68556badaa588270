// Switches its object's colliders off on its first frame and on again after a delay.
#pragma once

#include "engine/scene/component.h"

namespace Braxo::Play {

class mbColliderActive final : public Component {
    BRAXO_OBJECT(mbColliderActive, Component)
  public:
    float m_OnTime = 1;              // seconds of game time
    bool m_IgnoreRigidbody = false;  // all colliders, not only those on objects with a body

    void onStart() override;
    void SetColliders(bool val);

    static void describe(Type<mbColliderActive>& type);

  private:
    Routine SwitchOn();
};

}  // namespace Braxo::Play
