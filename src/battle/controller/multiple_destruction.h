// The explosion left behind when a unit with the wizard's multiple-destruction passive skill takes a
// hit it would not survive.
#pragma once

#include "engine/scene/component.h"

namespace Braxo::Play {

class mbMultipleDestruction : public Component {
    BRAXO_OBJECT(mbMultipleDestruction, Component)
  public:
    float m_DeleteTime = 2;

    static void describe(Type<mbMultipleDestruction>& type);

  protected:
    void onStart() override;
};

}  // namespace Braxo::Play
