// Starts one of the spawn manager's bundle effects where its object stands, on its first frame.
#pragma once

#include "engine/scene/component.h"

namespace Braxo::Play {

class mbGenEffect final : public Component {
    BRAXO_OBJECT(mbGenEffect, Component)
  public:
    int m_EffectID = 0;

    static void describe(Type<mbGenEffect>& type);

  protected:
    void onStart() override;
};

}  // namespace Braxo::Play
