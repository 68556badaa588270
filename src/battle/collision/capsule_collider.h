// Drives one capsule collider along curves over normalised time: local position, height, radius and
// whether the object's colliders are on.
#pragma once

#include "battle/party/tuning_curve.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class mbCapsuleCollider final : public Component {
    BRAXO_OBJECT(mbCapsuleCollider, Component)
  public:
    float m_CurveTime = 1;  // seconds
    // Over the run's normalised time, 0 to 1.
    cTuningCurve m_R{{0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}};  // radius
    cTuningCurve m_H{{0, 1}, {0.5f, 1}, {1, 1}};           // height
    cTuningCurve m_X{{0, 0}, {0.5f, 0}, {1, 0}};           // local position
    cTuningCurve m_Y{{0, 0}, {0.5f, 0}, {1, 0}};
    cTuningCurve m_Z{{0, 0}, {0.5f, 0}, {1, 0}};
    cTuningCurve m_Active{{0, 0}, {0.5f, 0.5f}, {1, 0}};  // on while above 0
    float m_curTime = 0;
    bool m_ccActive = false;

    void onStart() override;
    void onUpdate() override;
    void SetColliders(bool val);

    static void describe(Type<mbCapsuleCollider>& type);
};

}  // namespace Braxo::Play
