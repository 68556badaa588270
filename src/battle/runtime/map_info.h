// The length of a map part along the scroll axis, authored on the part's template.
#pragma once

#include "engine/scene/component.h"

namespace Braxo::Play {

class mbMapInfo final : public Component {
    BRAXO_OBJECT(mbMapInfo, Component)
  public:
    float m_ForwardSize = 50;

    static void describe(Type<mbMapInfo>& type);
};

}  // namespace Braxo::Play
