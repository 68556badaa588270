/*
 * Colours the texts below the object from two clocks that one step advances: a wrapping one picks
 * the blink colour, a clamped one the alpha.
 */
#include "battle/hud/ui_blink_text.h"

#include <cmath>

#include "engine/base/numbers.h"
#include "engine/scene/engine.h"
#include "engine/ui/text.h"

namespace Braxo::Play {

void mbUIBlinkText::describe(Type<mbUIBlinkText>& type) {
    type.field("m_Colors", &mbUIBlinkText::m_Colors);
    type.field("m_Alphas", &mbUIBlinkText::m_Alphas);
    type.field("m_BlinkSpeed", &mbUIBlinkText::m_BlinkSpeed);
    type.field("m_FadeTime", &mbUIBlinkText::m_FadeTime);
}

Color mbUIBlinkText::GetColor(float rate, float alpha) const {
    Color c = blendColorKeys(m_Colors, rate);
    c.a = alpha;
    return c;
}

float mbUIBlinkText::GetAlpha(float rate) const {
    return blendColorKeys(m_Alphas, rate).a;
}

void mbUIBlinkText::Step(float dt) {
    m_BlinkTime += dt * m_BlinkSpeed;
    m_NormalTime += dt;
    // A fade time of 0 or less avoids the division and goes straight to the last alpha key.
    const float fade = m_FadeTime > 0 ? clamp01(m_NormalTime / m_FadeTime) : 1.0f;
    const float alpha = GetAlpha(fade);
    // Keeps the fraction only: a blink time of 1.6 gives phase 0.6, between the default keys at
    // 0.5 and 1.
    const float phase = m_BlinkTime - std::floor(m_BlinkTime);
    const Color colour = GetColor(phase, alpha);
    for (auto& text : gameObject().getComponentsInChildren<Text>(true)) text->setColor(colour);
}

void mbUIBlinkText::onUpdate() {
    Step(Engine::current().time().deltaTime());
}

}  // namespace Braxo::Play
