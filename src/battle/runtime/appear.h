// Grows an entering object from nothing to its size, then removes itself. While it exists the
// object is still entering: the collision layers leave it out.
#pragma once

#include "engine/scene/component.h"

namespace Braxo::Play {

class mbAppear final : public Component {
    BRAXO_OBJECT(mbAppear, Component)
  public:
    float m_WaitTime = 0.2f;  // seconds the growth takes
    float m_DefaultScale = 1;
    float m_lapTime = 0;

    static void describe(Type<mbAppear>& type);

  protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace Braxo::Play
