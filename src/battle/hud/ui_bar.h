// A small HP bar that follows a battle object across the screen; enemies and gimmicks get one on
// their first hit, write its rate and drop it after a while.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class mbUIBar final : public Component {
    BRAXO_OBJECT(mbUIBar, Component)
  public:
    Ref<GameObject> m_Bar;  // its horizontal scale shows the rate
    Ref<GameObject> m_BackGround;
    Ref<GameObject> m_TargetObj;
    Vector3 m_OffsetWorldPos;
    Vector2 m_OffsetPos;
    float m_Rate = 1;
    float m_DestroyTime = 1;  // seconds; 0 or less: unlimited

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbUIBar>& type);
};

}  // namespace Braxo::Play
