// The boss HP bar: the gauge, the boss's name and time limit, and a marker where each form ends.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Slider;
class Text;
}  // namespace Braxo

namespace Braxo::Play {

class mbBossHp final : public Component {
    BRAXO_OBJECT(mbBossHp, Component)
  public:
    Ref<Slider> m_slider;
    Ref<Text> m_time;
    Ref<Text> m_name;  // its parent is the name plate
    Color m_timeRed{0, 0, 0, 0};
    Color m_timeWhite{0, 0, 0, 0};
    Ref<GameObject> m_divideTarget;
    Ref<GameObject> m_dividePrefab;

    void SetGauge(float rate);
    void SetName(std::string_view name);
    void SetTimeActive(bool on);
    void SetTime(float seconds, bool red);
    void SetDivide(const std::vector<float>& points);
    void setDivide(float point);
    void onStart() override;

    static void describe(Type<mbBossHp>& type);
};

// "{0}.<size={2}>{1}</size>": whole seconds, the tenths digit at two thirds of `fontSize`.
std::string bossTimeText(float seconds, int fontSize);
// "{0,2}:{1:00.00}": minutes in two places, then the seconds, the shown time rounded to hundredths first.
std::string stageClockText(float seconds);

}  // namespace Braxo::Play
