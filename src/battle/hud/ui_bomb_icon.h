// The bomb button's gauge: it fills over time with the unit's modifiers, signals once when full,
// and shows its fill on the button's slider.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class mbUIBombIcon final : public Component {
    BRAXO_OBJECT(mbUIBombIcon, Component)
  public:
    Ref<GameObject> m_Bar;  // the slider "Slider-BombGauge"
    float m_LastRate = -1;
    float m_Rate = 1;          // 0 to 1; the bomb fires only at 1
    float m_CoolSpeed = 0.1f;  // base fill per second
    Vector3 m_TargetPos;

    void SetValue();
    void FullChargeEffect();
    void FullCharge();
    void PartialCharge(float addRate);
    // The full fill time; `remain` the time to full from now, `base` the time at the base speed.
    float GetCooldownTime(float& remain, float& base) const;
    void UseSkill1() {}
    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbUIBombIcon>& type);
};

}  // namespace Braxo::Play
