// Straight-flying bullets with muzzle-flare objects in the colour of the element of the unit on the
// field. The container ages, blinks, ends and removes its bullets, and removes itself as soon as the
// unit that stood on the field when it began is no longer there.
#pragma once

#include "battle/bullets/bullet_base.h"

namespace Braxo::Play {

class mbPlayerActionBase;

class mbBulletBundle10 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle10, mbBulletBase)
  public:
    static constexpr float OUT_VAL_X_MINUS = -20;
    static constexpr float OUT_VAL_X_PLUS = 20;
    static constexpr float OUT_VAL_Z_PLUS = 26;
    static constexpr float OUT_VAL_Z_MINUS = -20;

    bool m_Initilized = false;
    std::vector<Ref<GameObject>> m_MuzzleFlareObj;
    Ref<GameObject> m_Transform;  // the container's own object
    Ref<mbPlayerActionBase> m_Pab;
    // Roster index of the unit on the field when the container took its first bullets; the launcher
    // may add other shooters' bullets later, and they all leave with this unit.
    int m_Owner = -1;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle10>& type);

  private:
    Routine InitAction();
};

}  // namespace Braxo::Play
