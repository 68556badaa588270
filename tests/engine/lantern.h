// A test behaviour written the way game behaviours are: a lantern that burns for its fuse, lights its
// flame, and takes its object away when it has burnt out.
#pragma once

#include "engine/scene/component.h"

namespace Braxo::Testing {

class Lantern : public Component {
    BRAXO_OBJECT(Lantern, Component)
  public:
    static void describe(Type<Lantern>& type);

    float m_Fuse = 0.5f;  // seconds of game time
    int m_Brightness = 1;
    Ref<GameObject> m_Flame;
    Ref<Lantern> m_Neighbour;
    bool m_BurntOut = false;

    void Brighten(int amount) { m_Brightness += amount; }
    void onStart() override;

  private:
    Routine Burn();
};

}  // namespace Braxo::Testing
