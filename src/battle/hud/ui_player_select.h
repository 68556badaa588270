// A unit-select control kept for templates that carry it; it has no behaviour.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Braxo::Play {

class mbUIPlayerSelect final : public Component {
    BRAXO_OBJECT(mbUIPlayerSelect, Component)
  public:
    int32_t m_ID = 0;

    void PlayerSelect() {}

    static void describe(Type<mbUIPlayerSelect>& type);
};

}  // namespace Braxo::Play
