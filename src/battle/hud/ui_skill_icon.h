// The action-skill button's gauge: it fills after each use with the unit's modifiers, announces the
// full charge a little early, counts the uses of multi-use skills, and drives the gauge at the unit.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class Eff_SkillDelayTime;

class mbUISkillIcon final : public Component {
    BRAXO_OBJECT(mbUISkillIcon, Component)
  public:
    static constexpr float FULL_CHARGE_WAIT = 0.5f;

    Ref<GameObject> m_Bar;  // the image "Image-SkillGauge"
    float m_LastRate = -1;
    float m_Rate = 1;  // the skill may be used only at exactly 1
    float m_CoolSpeed = 0.1f;
    Vector3 m_TargetPos;
    bool m_Sealed = false;  // holds the gauge at 0
    Ref<GameObject> m_SkillGaugeObj;
    Ref<Eff_SkillDelayTime> m_SkillDelayTime;
    bool m_FullChargeAction = false;

    void SetValue();
    void SetSkillCount();
    void FullChargeEffect();
    void FullCharge();
    Routine FullChargeAction(float waitTime);
    float GetCooldownTime(float& remain, float& base) const;
    void UseSkill1() {}
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    static void describe(Type<mbUISkillIcon>& type);

  private:
    // The fill speed per second with every modifier but the seal.
    float fillSpeed() const;
};

}  // namespace Braxo::Play
