// A status icon that stays for a while, blinks near its end and removes its object.
#pragma once

#include <vector>

#include "battle/hud/color_value.h"
#include "engine/scene/component.h"

namespace Braxo {
class Picture;
}

namespace Braxo::Play {

class mbUIStatusIcon final : public Component {
    BRAXO_OBJECT(mbUIStatusIcon, Component)
  public:
    std::vector<cColorValue> m_Alphas{{1, 1, 1, 1, 0}, {1, 1, 1, 0, 0.5f}, {1, 1, 1, 1, 1}};
    float m_RemainTime = 20;
    float m_BlinkStartTime = 2;
    float m_BlinkCycle = 0.5f;
    std::vector<Ref<Picture>> m_TargetImages;

    float GetAlpha(float rate) const;
    void onUpdate() override;

    static void describe(Type<mbUIStatusIcon>& type);
};

}  // namespace Braxo::Play
