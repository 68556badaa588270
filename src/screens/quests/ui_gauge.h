// The gauges of the result's experience panel: a level gauge that fills from a start level and rate
// to an end level and rate, wrapping at each level-up and counting the gained experience up; the
// user-level variant; the parameter rows that show a value per level; and the unit panel.
#pragma once

#include <cstdint>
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
struct cStageResultExpInfo;
struct cGaugeDirectionParam;
}  // namespace Braxo::Network

namespace Braxo::View {

// One row of values by level: stamina, party cost, life, attack or score rate.
class mbUI_GaugeParamUpInfo final : public Component {
    BRAXO_OBJECT(mbUI_GaugeParamUpInfo, Component)
  public:
    Ref<Text> m_defaultParamText;
    Ref<Text> m_paramText;
    Ref<Text> m_paramUpText;
    std::string m_paramFormat = "{0}";
    std::string m_paramUpFormat = "+{0}";
    bool m_isDisplayParamNotUp = false;
    float m_baseValue = 0;
    float m_addValue = 0;
    float m_endValue = 0;
    bool m_isLong = false;
    std::vector<float> m_valueList;

    void setValue(float baseValue, float addValue, float endValue, bool isLong);
    void setValueList(const std::vector<float>& valueList, bool isLong);
    // Refreshes the texts for `index` levels gained.
    void updateParameter(int index);
    void setActiveDefaultValue(bool enable);
    std::string getText(const std::string& format, float value) const;

    static void describe(Type<mbUI_GaugeParamUpInfo>& type);
};

class mbUI_Gauge : public Component {
    BRAXO_OBJECT(mbUI_Gauge, Component)
  public:
    static constexpr const char* EffectIdleClip = "Result_GaugeEFFWait";

    Ref<Text> m_text;
    Ref<Picture> m_gauge;
    Ref<Picture> m_defaultGauge;
    std::vector<Ref<mbUI_GaugeParamUpInfo>> m_updateParamList;
    Ref<Text> m_gaugeUpRateText;
    Ref<GameObject> m_upDirection;
    Sys::eSeId m_gaugeUpSe = Sys::eSeId::None;
    Sys::eSeId m_paramUpSe = Sys::eSeId::None;
    Ref<Animator> m_gaugeEffAnim;

    int m_startValue = 0;
    int m_currentValue = 0;
    float m_currentRate = 0;
    bool m_finished = false;
    bool m_isRun = false;
    int64_t m_totalExp = 0;
    int m_levelUpSteps = 0;  // level-up steps of the current run

    virtual void runGauge(const std::string& formatStr, int startValue, float startRate, int endValue,
                          float endRate, float time);
    virtual void runValueUp(const std::string& formatStr);

    bool IsRunGauge() const { return m_isRun; }
    bool isRunGaugeEffAnim() const;
    void skipDirection() { m_finished = true; }
    void SetTotalExp(int64_t exp) { m_totalExp = exp; }
    const std::vector<Ref<mbUI_GaugeParamUpInfo>>& getGaugeParamUpInfo() const { return m_updateParamList; }

    // The gained experience shown at a point of the run: the share of the whole rise reached, times
    // the total. A run that does not rise shows the whole total.
    static std::string gainedExpText(int64_t totalExp, int startValue, float startRate, int endValue,
                                     float endRate, int currentValue, float currentRate);

    static void describe(Type<mbUI_Gauge>& type);

  protected:
    Routine run(std::string formatStr, int startValue, float startRate, int endValue, float endRate,
                float time);
    void setGauge(const std::string& format, int value, float rate);
    static void setText(const Ref<Text>& text, const std::string& content);
    static void playSe(Sys::eSeId id);
    void refreshRows(int index);
};

class mbUI_UserLevelGauge final : public mbUI_Gauge {
    BRAXO_OBJECT(mbUI_UserLevelGauge, mbUI_Gauge)
  public:
    Ref<Text> m_defaultValueText;

    void runGauge(const std::string& formatStr, int startValue, float startRate, int endValue, float endRate,
                  float time) override;
    void runValueUp(const std::string& formatStr) override;

    static void describe(Type<mbUI_UserLevelGauge>& type);
};

// One party unit's panel: icon, level gauge and the attack, life, score-rate and level rows.
class mbUI_UnitExpInfo final : public Component {
    BRAXO_OBJECT(mbUI_UnitExpInfo, Component)
  public:
    Ref<Picture> m_unitImage;
    Ref<Text> m_unitLevel;
    Ref<mbUI_GaugeParamUpInfo> m_attackParam;
    Ref<mbUI_GaugeParamUpInfo> m_hpParam;
    Ref<mbUI_GaugeParamUpInfo> m_pointRateParam;
    Ref<mbUI_GaugeParamUpInfo> m_levelParam;
    Ref<Picture> m_unitFrame;
    int64_t m_totalExp = 0;

    void setUnitParameter(const Network::cStageResultExpInfo* unitInfo);
    void setUnitParameter(int64_t unitId, int beforeLevel, float beforeExpRate, int level, float expRate);
    void setUnitDisable();
    void setUnitIconFrame(int64_t unitId);
    static void setDirectionParameter(const Ref<mbUI_GaugeParamUpInfo>& row,
                                      const Network::cGaugeDirectionParam& param, bool isLong);
    // True while the panel's gauge runs or its effect plays.
    bool endUnitParameter() const;
    // The frame sprite for an over-limit count.
    static std::string frameSpriteName(int overlimitCount);

    static void describe(Type<mbUI_UnitExpInfo>& type);

  private:
    Routine waitDownloadIconCoroutine(int64_t unitId);
    mbUI_Gauge* gauge() const;
};

}  // namespace Braxo::View
