// The shadow container: each particle is the blob shadow or magic-circle marker of one battle
// object; every frame it follows its owner, takes the owner's size and colour, and fades out once
// the owner is gone.
#pragma once

#include "battle/bullets/bullet_base.h"

namespace Braxo::Play {

// The owner, colour and size of one shadow slot.
class cShadowWork {
  public:
    Ref<GameObject> m_TargetObj;
    Color m_Color{1, 1, 1, 1};
    float m_Size = 1;

    static void describe(Type<cShadowWork>& type);
};

class mbBulletBundle11 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle11, mbBulletBase)
  public:
    static constexpr float OUT_VAL_Z_MINUS = -20;

    float m_WallXLeft = -15;  // x of the parking position
    float m_FadeTime = 1;     // seconds
    bool m_Initilized = false;
    Ref<GameObject> m_ShadowObj;  // holds the particle system that is drawn
    std::vector<cShadowWork> m_ShadowWork;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle11>& type);

  private:
    Routine InitAction();
};

}  // namespace Braxo::Play
