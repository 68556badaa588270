// Drives one capsule collider along curves over normalised time: local position, height, radius and
// whether the object's colliders are on.
#pragma once

#include "engine/base/easing.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class mbCapsuleCollider final : public Component {
    BRAXO_OBJECT(mbCapsuleCollider, Component)
  public:
    mbCapsuleCollider();

    float m_CurveTime = 1;  // seconds
    Curve m_R, m_H, m_X, m_Y, m_Z, m_Active;
    float m_curTime = 0;
    bool m_ccActive = false;

    void onStart() override;
    void onUpdate() override;
    void SetColliders(bool val);

    static void describe(Type<mbCapsuleCollider>& type);
};

}  // namespace Braxo::Play
