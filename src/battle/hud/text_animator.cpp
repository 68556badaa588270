/*
 * Looks up a target value by the text's preferred width and moves the animator's float toward it a
 * little each frame. The target is looked up again when the width differs from the remembered one,
 * or at once through ForceUpdate.
 */
#include "battle/hud/text_animator.h"

#include "engine/animation/animator.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"
#include "engine/ui/text.h"

namespace Braxo::Play {

void mbTextAnimator::describe(Type<mbTextAnimator>& type) {
    type.field("m_Text", &mbTextAnimator::m_Text);
    type.field("m_TargetAnim", &mbTextAnimator::m_TargetAnim);
    type.field("m_ParameterName", &mbTextAnimator::m_ParameterName);
    type.field("m_Width", &mbTextAnimator::m_Width);
    type.field("m_Value", &mbTextAnimator::m_Value);
    type.field("m_Speed", &mbTextAnimator::m_Speed);
    type.method("ForceUpdate", &mbTextAnimator::ForceUpdate);
}

float mbTextAnimator::valueForWidth(float width) const {
    if (m_Value.empty()) return m_TargetValue;
    // With a step of 20, a width of 60 picks entry 3. Widths past the table use its last entry,
    // and a step of zero or less picks entry 0.
    int k = m_Width > 0 ? toInt(width / m_Width) : 0;
    if (k < 0) k = 0;
    if (k >= static_cast<int>(m_Value.size())) k = static_cast<int>(m_Value.size()) - 1;
    return m_Value[static_cast<size_t>(k)];
}

float mbTextAnimator::GetParam() const {
    // Computes the value afresh and leaves the remembered width and target alone.
    return m_Text ? valueForWidth(m_Text->preferredWidth()) : m_TargetValue;
}

void mbTextAnimator::ForceUpdate() {
    if (!m_Text) return;
    m_LastPreferredWidth = m_Text->preferredWidth();
    m_TargetValue = valueForWidth(m_LastPreferredWidth);
}

void mbTextAnimator::onUpdate() {
    if (!m_Text || !m_TargetAnim) return;
    if (m_Text->preferredWidth() != m_LastPreferredWidth) ForceUpdate();
    float value = m_TargetAnim->getFloat(m_ParameterName);
    const float step = Engine::current().time().unscaledDeltaTime() * m_Speed;
    // The limits keep a long frame from overshooting the target and swinging around it.
    if (value < m_TargetValue)
        value = std::min(value + step, m_TargetValue);
    else if (value > m_TargetValue)
        value = std::max(value - step, m_TargetValue);
    m_TargetAnim->setFloat(m_ParameterName, value);
}

}  // namespace Braxo::Play
