// The short-lived sphere that erases enemy bullets around the unit when a bullet-erasing effect of
// a hit triggers.
#pragma once

#include "engine/scene/component.h"

namespace Braxo {
class SphereCollider;
}

namespace Braxo::Play {

class mbSkillInfo;

class mbSecurity : public Component {
    BRAXO_OBJECT(mbSecurity, Component)
  public:
    float m_Radius = 1;
    Ref<GameObject> m_TargetObj;
    float m_DamageTimer = 0.1f;
    Ref<SphereCollider> m_SphereCollider;
    Ref<mbSkillInfo> m_SkillInfo;

    Routine SecurityAction();

    static void describe(Type<mbSecurity>& type);

  protected:
    void onStart() override;
};

}  // namespace Braxo::Play
