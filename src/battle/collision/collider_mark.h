// Drives the danger-area marker around the unit from the collision manager's three danger levels.
#pragma once

#include "engine/scene/component.h"

namespace Braxo {
class Animator;
}

namespace Braxo::Play {

class mbCollisionMan;
class mbPlayerMan;
class mbBulletMan;
class Eff_AnimatorTrigger;

class mbColliderMark final : public Component {
    BRAXO_OBJECT(mbColliderMark, Component)
  public:
    Ref<GameObject> m_TargetObj;  // the marker's visual object
    Ref<mbCollisionMan> m_CollisionMan;
    Ref<mbPlayerMan> m_PlayerMan;
    Ref<mbBulletMan> m_BulletMan;
    Ref<Eff_AnimatorTrigger> m_AnimTrigger;
    Ref<Animator> m_RubAnim;
    Ref<Animator> m_BerserkAnim;
    bool m_RubOn = false;
    bool m_BerserkOn = false;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbColliderMark>& type);

  private:
    void SetRub(bool on);
};

}  // namespace Braxo::Play
