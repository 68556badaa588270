// The launch points of a shooter: the child objects that mark them, and each point's position and
// velocity, kept every frame so that volleys fired between frames start where the point was then.
// A boss switches its whole set of points when it changes form.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Braxo::Play {

class mbLaunchPosition final : public Component {
    BRAXO_OBJECT(mbLaunchPosition, Component)
  public:
    // One form's launch points.
    class cPositionObjects {
      public:
        std::vector<Ref<GameObject>> m_PositionObject;

        static void describe(Type<cPositionObjects>& type);
    };

    std::vector<Ref<GameObject>> m_PositionObject;    // an entry may be empty
    std::vector<cPositionObjects> m_PositionsObject;  // by form id
    Vector3 m_LastPos0;
    Vector3 m_Pos0;
    Vector3 m_Vel0;
    std::vector<Vector3> m_LastPos;
    std::vector<Vector3> m_Pos;
    std::vector<Vector3> m_Vel;  // units per second

    // Takes the current point set afresh: present positions, zero velocities.
    void ChangePosition();
    // Switches to the point set of a form; nothing for an id without a set.
    void ChangeForm(int id);

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbLaunchPosition>& type);
};

}  // namespace Braxo::Play
