// The level gauge of the growth screens: the bar of the level's fraction, the level, the levels and
// experience gained, the experience still missing, and the level-up effects. It runs from a start
// (level, fraction) to an end, wrapping at each level passed and slowing down by halves as it goes;
// a run can be broken off, skipped, or chained on from where the bar stopped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/se_id.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace Braxo {
class Animator;
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cUnitExpInfo;
}

namespace Braxo::View {
class mbUI_GaugeParamUpInfo;
}

namespace Braxo::UI {

class mbUI_UnitDetailGauge final : public Component {
    BRAXO_OBJECT(mbUI_UnitDetailGauge, Component)
  public:
    static constexpr float RATE_MIN = 0.05f;
    static constexpr const char* EffectIdleClip = "Result_GaugeEFFWait";

    Ref<Text> m_text;
    Ref<Picture> m_gauge;
    Ref<Picture> m_defaultGauge;
    std::vector<Ref<View::mbUI_GaugeParamUpInfo>> m_updateParamList;
    Ref<Text> m_gaugeUpRateText;
    Ref<Text> m_gaugeUpLevelText;
    Ref<Text> m_updateLevel;
    Sys::eSeId m_gaugeUpSe = Sys::eSeId::None;
    Sys::eSeId m_paramUpSe = Sys::eSeId::None;
    Ref<GameObject> m_upDirection;
    std::vector<Ref<Text>> m_UpdateLvTexts;
    std::string m_UpdateLvTextFormat = "LV.{0:D2}";
    Ref<Animator> m_gaugeEffAnim;
    Ref<Animator> m_upEffAnim;
    Ref<Text> m_restExp;

    int m_startValue = 0, m_endValue = 0, m_currentValue = 0;
    float m_startRate = 0, m_endRate = 0, m_currentRate = 0;
    bool m_finished = false;
    bool m_IsBreak = false;
    bool m_IsRun = false;
    int m_TotalAddValue = 0;
    float m_TotalAddRate = 0;
    int m_MaxLevel = 0;
    int64_t m_TotalExp = 0;
    bool m_runUpEff = false;
    std::shared_ptr<std::vector<Network::cUnitExpInfo>> m_ExpInfo;

    void SetMaxLevel(int max) { m_MaxLevel = max; }
    void SetTotalExp(int64_t exp) { m_TotalExp = exp; }
    void SetExpInfo(const std::vector<Network::cUnitExpInfo>& table);
    void setGauge(const std::string& formatStr, int value, float rate, bool init);
    void setRestExp(int64_t rest);
    void SetText(int value, float rate, int addValue, int maxValue, float totalRate);
    void SetEndGauge(float defaultRate, bool isDefaultGauge);
    void SetEndValue();
    virtual void runGauge(const std::string& formatStr, int startValue, float startRate, int endValue,
                          float endRate, float time, bool isAdd);
    Routine ContinuityNext(int nextValue, float nextRate, float time, bool isAdd);
    void Break() { m_IsBreak = true; }
    void skipDirection() { m_finished = true; }
    void Skip();
    bool IsRun() const { return m_IsRun; }
    bool isRunGaugeEffAnim() const;
    bool isRunUpEffAnim() const { return m_runUpEff; }
    void ClearUpDirection();
    float GetTotalRate() const { return m_TotalAddRate; }
    int GetUpdateLevel() const;
    float GetCurrentRate() const { return m_currentRate; }
    const std::vector<Ref<View::mbUI_GaugeParamUpInfo>>& getGaugeParamUpInfo() const {
        return m_updateParamList;
    }
    static void setText(const Ref<Text>& text, const std::string& content);
    static void playSe(Sys::eSeId id);

    static void describe(Type<mbUI_UnitDetailGauge>& type);

  protected:
    virtual void runValueUp(const std::string& formatStr);

  private:
    Routine run(std::string formatStr, int sv, float sr, int ev, float er, float time);
    Routine minusRun(std::string formatStr, int sv, float sr, int ev, float er, float time);
    Routine levelUpEffect();
    // The run up or down that is going on; Skip ends it, so that its own end does not settle the
    // totals a second time.
    RoutineHandle m_RunRoutine;
    // The span of level v in the table (0 outside it).
    int64_t span(int level) const;
    void fill(float rate, int level);
    void writeRest(int level, float fraction);
    void refreshRows(int index);
};

}  // namespace Braxo::UI
