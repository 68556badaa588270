// The attack-pattern tool's damage collector: every frame it takes the damage off the targets, so
// that they never run out of life, and credits it to the tool's totals.
#pragma once

#include "battle/bullets/bullet_man.h"

namespace Braxo::Tool::PAT {

class mbPATDamageMan final : public Component {
    BRAXO_OBJECT(mbPATDamageMan, Component)
  public:
    Ref<Play::mbBulletMan> m_BulletMan;

    static void describe(Type<mbPATDamageMan>&) {}

  protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace Braxo::Tool::PAT
