/*
 * Turns a value into a fraction of the bar's length by adding up weighted segments, and shows it
 * on the Slider of the same object. The first layout fits the rect to m_GaugeLength and records
 * the base position that later shifts start from. SetGaugeValue then fills the slider, and the
 * overlay methods measure a gain from the value the slider holds, so they need to run after it.
 * ChangeImageLength comes last, since it replaces the slider's value with 1.
 */
#include "screens/units/unit_param_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace Braxo::UI {

// m_BasePosition and m_IsInit are not registered; firstLayout sets them at run time.
void mbUI_UnitParamBar::describe(Type<mbUI_UnitParamBar>& type) {
    type.field("m_GaugeLength", &mbUI_UnitParamBar::m_GaugeLength);
    type.field("m_ParamGauge", &mbUI_UnitParamBar::m_ParamGauge);
    type.field("m_Limit", &mbUI_UnitParamBar::m_Limit);
    type.field("m_Rate1", &mbUI_UnitParamBar::m_Rate1);
    type.field("m_Rate2", &mbUI_UnitParamBar::m_Rate2);
    type.field("m_Rate3", &mbUI_UnitParamBar::m_Rate3);
    type.field("m_Rate4", &mbUI_UnitParamBar::m_Rate4);
    type.field("m_Rate5", &mbUI_UnitParamBar::m_Rate5);
    type.field("m_Rate6", &mbUI_UnitParamBar::m_Rate6);
    type.field("m_LifeRange", &mbUI_UnitParamBar::m_LifeRange);
    type.field("m_AtkRange", &mbUI_UnitParamBar::m_AtkRange);
    type.field("m_ScoreRange", &mbUI_UnitParamBar::m_ScoreRange);
}

// Segments count from 1, and an index outside 1 to 6 takes the nearest rate.
float mbUI_UnitParamBar::weight(int i) const {
    const float rates[] = {m_Rate1, m_Rate2, m_Rate3, m_Rate4, m_Rate5, m_Rate6};
    return rates[std::clamp(i, 1, 6) - 1];
}

float mbUI_UnitParamBar::border(const std::vector<float>& range, int i) {
    if (range.empty()) return 0;
    return range[std::min(static_cast<size_t>(i), range.size() - 1)];
}

// The unit is chosen so that a value of m_Limit fills the bar exactly. With the default life
// range, limit and rates, step is 1000 and unit is 300 / 10000 = 0.03. A value of 2500 then adds
// 30 for the first segment, 30 for the second and 0.03 * 500 = 15 for the third: 75 of 300, or
// 0.25.
float mbUI_UnitParamBar::CalculateGaugeValue(float value) const {
    if (m_ParamGauge == eParamGauge::None) return 0;
    if (m_ParamGauge == eParamGauge::Score) return CalculateScoreGaugeValue(value);
    const std::vector<float>& rr = m_ParamGauge == eParamGauge::Life ? m_LifeRange : m_AtkRange;
    const float G = m_GaugeLength;
    const float step = border(rr, 1) - border(rr, 0);
    const float unit =
        G / (step * (m_Rate1 + m_Rate2 + m_Rate3 + m_Rate4 + m_Rate5) + m_Rate6 * (m_Limit - border(rr, 4)));
    // The first segment counts as one step long and fmod below measures from multiples of step, so
    // the life and attack tables have to start at one step and rise evenly, as 1000, 2000, 3000
    // do.
    float d = weight(1) * unit * (value > border(rr, 0) ? step : value);
    for (int i = 0; i < 5 && border(rr, i) < value; ++i) {
        float length;
        if (i < 4 && border(rr, i + 1) <= value)
            length = step;
        else if (i < 4)
            length = step != 0 ? std::fmod(value, step) : 0;
        else
            length = value - border(rr, 4);
        d += unit * length * weight(i + 2);
    }
    return G != 0 ? d / G : 0;
}

// Here the first segment runs from 0 to the first border, which may differ from the step, and a
// partly filled segment is measured from its own border. With the default range and rates and a
// limit of 3, unit is 300 / 3 = 100, so 1.5 gives 100 * (1.2 + 0.2 + 0.1) = 150, or 0.5.
float mbUI_UnitParamBar::CalculateScoreGaugeValue(float v) const {
    const std::vector<float>& ss = m_ScoreRange;
    const float G = m_GaugeLength;
    const float step = border(ss, 1) - border(ss, 0);
    const float unit = G / (border(ss, 0) * m_Rate1 + step * (m_Rate2 + m_Rate3 + m_Rate4 + m_Rate5) +
                            m_Rate6 * (m_Limit - border(ss, 4)));
    float d = weight(1) * unit * (v > border(ss, 0) ? border(ss, 0) : v);
    for (int i = 0; i < 5 && border(ss, i) < v; ++i) {
        float length = i < 4 && border(ss, i + 1) <= v ? step : v - border(ss, i);
        d += unit * length * weight(i + 2);
    }
    return G != 0 ? d / G : 0;
}

// The same unit as in CalculateGaugeValue, with the step passed as diff and the last border as
// rastRange.
float mbUI_UnitParamBar::GrowBaseValue(float diff, float rastRange) const {
    return m_GaugeLength /
           ((m_Rate1 + m_Rate2 + m_Rate3 + m_Rate4 + m_Rate5) * diff + m_Rate6 * (m_Limit - rastRange));
}

Slider* mbUI_UnitParamBar::slider() const {
    return gameObject().getComponent<Slider>().get();
}

float mbUI_UnitParamBar::sliderValue() const {
    Slider* s = slider();
    return s ? s->value() : 0;
}

void mbUI_UnitParamBar::onStart() {
    firstLayout();
}

void mbUI_UnitParamBar::firstLayout() {
    // Runs once, from onStart or from the first SetGaugeValue, whichever comes first; a second run
    // would take an already shifted position as the base.
    if (m_IsInit) return;
    m_IsInit = true;
    if (auto* rect = gameObject().getComponent<RectTransform>().get()) {
        Vector2 size = rect->sizeDelta();
        Vector2 at = rect->anchoredPosition();
        // Half the change in width goes into the position, so a rect with a centred pivot keeps
        // its left edge: growing from 200 to 300 moves it by 50.
        at.x += (m_GaugeLength - rect->size().x) / 2;
        rect->setSizeDelta({size.x + (m_GaugeLength - rect->size().x), size.y});
        rect->setAnchoredPosition(at);
    }
    m_BasePosition = transform().localPosition();
}

void mbUI_UnitParamBar::SetGaugeValue(float value, int barType) {
    firstLayout();
    float f = CalculateGaugeValue(value);
    Slider* s = slider();
    if (barType == 0) {
        if (s) s->setValue(f);
        return;
    }
    const float least = m_GaugeLength > 0 ? BAR_WIDTH_MIN / m_GaugeLength : 0;
    if (s) s->setValue(std::max(f, least));
    // Gets the true fraction and not the raised one, because the shift depends on how far the
    // value falls short of the minimum.
    AdgustPos(f);
}

void mbUI_UnitParamBar::AdgustPos(float fraction) {
    // Starts from the base position, so repeated calls do not add up. At length 300 a fraction of
    // 0.1 is 30 units long, 20 short of the minimum, and the bar moves left by 10.
    Vector3 at = m_BasePosition;
    if (m_GaugeLength > 0 && fraction < BAR_WIDTH_MIN / m_GaugeLength)
        at.x = m_BasePosition.x - (BAR_WIDTH_MIN - m_GaugeLength * fraction) / 2;
    transform().setLocalPosition(at);
}

void mbUI_UnitParamBar::CalculateRizeGauge(float value, RectTransform* rizeRectT, RectTransform* lid) {
    const float G = m_GaugeLength;
    const float slider = sliderValue();
    // The gain is measured from the shown slider value, which SetGaugeValue may have raised to the
    // minimum. At length 300, going from 0.25 to 0.5 gives a width of 75, an overlay centre at
    // 37.5 - 14 + 37.5 = 61 and the lid at 39.5.
    const float w = G * (CalculateGaugeValue(value) - slider);
    if (rizeRectT) {
        rizeRectT->setSizeDelta({w, rizeRectT->sizeDelta().y});
        rizeRectT->gameObject().setActive(w > 0);
        rizeRectT->transform().setLocalPosition({G * slider / 2 - 14 + w / 2, 0, 0});
    }
    if (lid) lid->transform().setLocalPosition({w / 2 + 2, 0, 0});
}

void mbUI_UnitParamBar::CalculateRarityUpRizeGauge(float value, RectTransform* rizeRectT,
                                                   RectTransform* lid) {
    const float G = m_GaugeLength;
    const float slider = sliderValue();
    const float w = G * (CalculateGaugeValue(value) - slider);
    // Unlike in CalculateRizeGauge, the overlay is placed without adding half its width, and the
    // lid takes the full width and is hidden along with it. For the same step from 0.25 to 0.5, x
    // is 23.5 and the lid sits at 93.5.
    const float x = G * slider / 2 - 14;
    if (rizeRectT) {
        rizeRectT->setSizeDelta({w, rizeRectT->sizeDelta().y});
        rizeRectT->gameObject().setActive(w > 0);
        rizeRectT->transform().setLocalPosition({x, 0, 0});
    }
    if (lid) {
        lid->gameObject().setActive(w > 0);
        lid->transform().setLocalPosition({w - 5 + x, 0, 0});
    }
}

void mbUI_UnitParamBar::ChangeImageLength() {
    Slider* s = slider();
    // Read before the slider is set to 1, as the new width comes from it: 0.25 of 300 cuts the
    // rect to 75. Another cut needs a new SetGaugeValue first, or it would read 1 and give the
    // full length.
    const float v = s ? s->value() : 0;
    if (s) s->setValue(1);
    if (auto* rect = gameObject().getComponent<RectTransform>().get()) {
        const float width = v * m_GaugeLength;
        Vector2 at = rect->anchoredPosition();
        at.x += (width - rect->size().x) / 2;
        rect->setSizeDelta({rect->sizeDelta().x + (width - rect->size().x), rect->sizeDelta().y});
        rect->setAnchoredPosition(at);
    }
}

}  // namespace Braxo::UI
