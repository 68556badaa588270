// The bar of one unit value (life, attack or score point). The value is laid on a slider along a
// scale of six weighted segments, so that small and large values both read well; the bar can also
// draw the overlay that previews a gain, and cut its own picture to the value.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class RectTransform;
class Slider;
}  // namespace Braxo

namespace Braxo::UI {

enum class eParamGauge { None = 0, Life = 1, Atk = 2, Score = 3 };
BRAXO_ENUM(eParamGauge, None, Life, Atk, Score)

class mbUI_UnitParamBar final : public Component {
    BRAXO_OBJECT(mbUI_UnitParamBar, Component)
  public:
    static constexpr float BAR_WIDTH_MIN = 50;

    float m_GaugeLength = 300;
    eParamGauge m_ParamGauge = eParamGauge::None;
    float m_Limit = 10000;
    float m_Rate1 = 1, m_Rate2 = 1, m_Rate3 = 1, m_Rate4 = 1, m_Rate5 = 1, m_Rate6 = 1;
    std::vector<float> m_LifeRange{1000, 2000, 3000, 4000, 5000};
    std::vector<float> m_AtkRange{1000, 2000, 3000, 4000, 5000};
    std::vector<float> m_ScoreRange{1.2f, 1.4f, 1.6f, 1.8f, 2.0f};
    Vector3 m_BasePosition{};
    bool m_IsInit = false;

    // The fraction of the bar for a value of the bar's kind (0 for None).
    float CalculateGaugeValue(float value) const;
    float CalculateScoreGaugeValue(float value) const;
    // Bar type 0 shows the fraction as it is; any other keeps the bar at least 50 units long,
    // growing from the same left edge.
    void SetGaugeValue(float value, int barType);
    void AdgustPos(float fraction);
    // The overlay of a future value, beside the bar's end; hidden when it is no gain.
    void CalculateRizeGauge(float value, RectTransform* rizeRectT, RectTransform* lid);
    void CalculateRarityUpRizeGauge(float value, RectTransform* rizeRectT, RectTransform* lid);
    // Cuts the bar's picture to the shown value and fills the slider.
    void ChangeImageLength();
    eParamGauge GetParamGauge() const { return m_ParamGauge; }
    // Bar length per value unit of the life and attack scale.
    float GrowBaseValue(float diff, float rastRange) const;

    void onStart() override;
    static void describe(Type<mbUI_UnitParamBar>& type);

  private:
    void firstLayout();
    float weight(int i) const;
    // Border i of a range, the last one again past a short table.
    static float border(const std::vector<float>& range, int i);
    float sliderValue() const;
    Slider* slider() const;
};

}  // namespace Braxo::UI
