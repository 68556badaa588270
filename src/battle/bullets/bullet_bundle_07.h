// The fade-only container: its particles move by the particle system's own simulation; it only parks
// the bullets that were ended and shrinks the ones that fade out.
#pragma once

#include "battle/bullets/bullet_base.h"

namespace Braxo::Play {

class mbBulletBundle07 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle07, mbBulletBase)
  public:
    static constexpr float OUT_VAL_X_MINUS = -20;
    static constexpr float OUT_VAL_X_PLUS = 20;
    static constexpr float OUT_VAL_Z_PLUS = 26;
    static constexpr float OUT_VAL_Z_MINUS = -20;

    bool m_Initilized = false;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle07>& type);

  private:
    Routine InitAction();
};

}  // namespace Braxo::Play
