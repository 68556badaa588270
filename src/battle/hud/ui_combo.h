// The combo widget: a counter of hits chained within a time window, its tier and rate, the timer
// bar, and the fades of the widget and of its number.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Braxo::Play {

class mbUICombo final : public Component {
    BRAXO_OBJECT(mbUICombo, Component)
  public:
    Ref<GameObject> m_BarAllObj;
    Ref<GameObject> m_BarObj;
    Ref<GameObject> m_NumObj;
    float m_TimerMax = 2;  // seconds a combo lasts after its last hit
    float m_FadeInSpeed = 10;
    float m_FadeOutSpeed = 20;
    float m_FadeOutNumSpeed = 10;
    bool m_Combo = false;  // automatic combo, for trying the widget
    float m_ComboTimer = 0.5f;
    float m_NumFontSize = 28;
    float m_TimerMaxBonus = 0;
    float m_Timer = 0;  // seconds left; 0: no combo
    int32_t m_ComboNumMax = 0;
    int32_t m_ComboNum = 0;
    float m_BarAlpha = 0;
    float m_NumAlpha = 0;
    float m_ComboRate = 1;
    float m_FontScale = 1;
    float m_AddTimer = 0;  // hold; 10000 or more holds until released
    int32_t m_ComboIdx = 0;
    static constexpr std::array<int32_t, 9> m_ComboTable{0, 2, 11, 21, 41, 71, 101, 201, 401};
    static constexpr std::array<float, 9> m_ComboRates{1, 1.5f, 2, 2.5f, 3, 4, 5, 6, 8};
    static constexpr std::array<float, 9> m_FontScales{1, 1, 1.4f, 1.8f, 2.2f, 2.5f, 2.7f, 2.9f, 3.0f};
    std::vector<std::string> m_AnimNames{"Count10",  "Count20",  "Count40",  "Count70",
                                         "Count100", "Count200", "Count400", "Count401"};
    std::string m_CountOutName = "CountOut";
    bool m_ComboAction = false;

    void AddCombo();
    void CalcComboRate();
    int32_t GetComboNum() const { return m_ComboNum; }
    int32_t GetComboNumMax() const { return m_ComboNumMax; }
    float GetComboRate() const { return m_ComboRate; }
    void SetComboTimerMax(float seconds);
    static void SetRenderers(const Ref<GameObject>& obj, float alpha);
    Routine ComboAction();
    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbUICombo>& type);

    // The tier of a count: t where table[t] <= count < table[t + 1], else 8.
    static int32_t tierOf(int32_t count);
};

}  // namespace Braxo::Play
