// A number text that blinks through colour keys and fades out through alpha keys; the unit-damage
// numbers get one at run time.
#pragma once

#include <vector>

#include "battle/hud/color_value.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class mbUIBlinkText final : public Component {
    BRAXO_OBJECT(mbUIBlinkText, Component)
  public:
    std::vector<cColorValue> m_Colors{{1, 0.92f, 0.016f, 1, 0}, {1, 0, 0, 1, 0.5f}, {1, 0.92f, 0.016f, 1, 1}};
    std::vector<cColorValue> m_Alphas{{1, 1, 1, 1, 0}, {1, 1, 1, 1, 0.5f}, {1, 1, 1, 0, 1}};
    float m_BlinkSpeed = 100;  // cycles per second
    float m_FadeTime = 1;      // seconds to the end of the alpha keys
    float m_BlinkTime = 0;
    float m_NormalTime = 0;

    Color GetColor(float rate, float alpha) const;
    float GetAlpha(float rate) const;
    // One blink step of `dt` seconds; the HUD runs one with 0 right after styling a number.
    void Step(float dt);
    void onUpdate() override;

    static void describe(Type<mbUIBlinkText>& type);
};

}  // namespace Braxo::Play
