// Builds a ring (or part of one) of sphere colliders on its first frame.
#pragma once

#include "engine/scene/component.h"

namespace Braxo::Play {

class mbColliderTorus final : public Component {
    BRAXO_OBJECT(mbColliderTorus, Component)
  public:
    float m_RadiusMin = 1;
    float m_RadiusMax = 5;
    int m_Num = 8;
    Vector3 m_Center;
    bool m_StartEnable = false;
    bool m_Partial = false;
    float m_CenterAng = 0;  // degrees from +X toward +Z
    float m_RangeAng = 0;

    void onStart() override;
    bool AngleOk(float deg) const;

    static void describe(Type<mbColliderTorus>& type);
};

}  // namespace Braxo::Play
