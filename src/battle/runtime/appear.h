// Grows an entering object from nothing to its size, then removes itself. While it exists the
// object is still entering: the collision layers leave it out.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Braxo::Play {

class mbAppear final : public Component {
    BRAXO_OBJECT(mbAppear, Component)
  public:
    float m_WaitTime = 0.2f;  // seconds the growth takes
    float m_DefaultScale = 1;
    float m_lapTime = 0;

    static void describe(Type<mbAppear>& type);

    // Whether an entering object lies at or below `root`: what a search of root's active children for
    // an mbAppear finds, found from the few that live instead (the collision layers ask for every
    // enemy every frame).
    static bool EnteringAtOrBelow(const GameObject& root);

  protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

  private:
    inline static std::vector<Ref<mbAppear>> s_Live;
};

}  // namespace Braxo::Play
