// Covers the drawn bounds of a model, clipped to a box around the object, with a grid of sphere
// colliders, and follows the bounds as they change.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Braxo {
class SphereCollider;
}

namespace Braxo::Play {

class mbColliderBounds final : public Component {
    BRAXO_OBJECT(mbColliderBounds, Component)
  public:
    float m_WaitTime = 0.2f;
    bool m_StartOnly = false;
    float m_MaxRadius = 5;
    float m_MinRadius = 0.5f;
    float m_Sparse = 1;       // step factor of the grid
    Vector2 m_Min{-10, -10};  // x and z offsets from the object's position
    Vector2 m_Max{10, 50};
    Ref<GameObject> m_TargetObj;  // whose drawn bounds are covered
    Bounds m_Bounds;
    Bounds m_LastBounds;
    std::vector<Ref<SphereCollider>> m_Spheres;  // empty while absent

    void onStart() override;
    void onUpdate() override;
    void SetCollision();

    static void describe(Type<mbColliderBounds>& type);
};

}  // namespace Braxo::Play
