/*
 * Writes a slider's value behind a fixed label into the text component of its own object.
 */
#include "battle/hud/ui_text.h"

#include "engine/base/format.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Braxo::Play {

void mbUIText::describe(Type<mbUIText>& type) {
    type.field("m_LabelName", &mbUIText::m_LabelName);
    type.field("m_Slider", &mbUIText::m_Slider);
    type.method("OnChangeValue", &mbUIText::OnChangeValue);
}

void mbUIText::OnChangeValue() {
    if (!m_Slider) return;
    // A label "Size " and a slider at 0.5 give "Size 0.5".
    if (auto text = getComponent<Text>()) text->setText(m_LabelName + format("{0}", m_Slider->value()));
}

}  // namespace Braxo::Play
