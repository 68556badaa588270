// The stage kind and time limit authored on a stage object.
#pragma once

#include "content/gm_enums.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class mbPlayData final : public Component {
    BRAXO_OBJECT(mbPlayData, Component)
  public:
    GM::eStageType m_StageType = GM::eStageType::Normal;
    float m_LimitTime = 90;  // seconds

    static void describe(Type<mbPlayData>& type);
};

}  // namespace Braxo::Play
