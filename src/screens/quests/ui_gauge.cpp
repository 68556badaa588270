/*
 * Animates experience gains as a position made of a level plus a fill rate, moved from start to
 * end over a given time. The unit panel hands its total experience to its gauge, starts the run
 * and then fills its parameter rows. While the run lasts, mbUI_Gauge::run moves the bar and calls
 * the virtual runValueUp at a level change, which refreshes the rows with the number of levels
 * gained. The rows work out their own value from that number, so their values must be set apart
 * from the gauge's. m_isRun and m_finished tie the routine to callers that wait for it or skip it.
 */
#include "screens/quests/ui_gauge.h"

#include <cmath>
#include <cstdlib>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "screens/screen_kit.h"
#include "screens/units/unit_info.h"
#include "server/global_value.h"
#include "server/records/stage_play_records.h"
#include "server/records/unit_records.h"

namespace Braxo::View {

namespace {
using ScreenKit::frameTime;
using ScreenKit::showObjectOf;

// Whole values round to the nearest integer with halves away from zero, so 12.5 gives 13; others
// keep two decimals, so 1.234 gives 1.23.
float roundTo(float value, bool whole) {
    return whole ? std::round(value) : std::round(value * 100.f) / 100.f;
}
}  // namespace

// ---------------------------------------------------------------- parameter rows

void mbUI_GaugeParamUpInfo::describe(Type<mbUI_GaugeParamUpInfo>& type) {
    // Registers the texts, formats and display flag by name. The base, step and end values are
    // left out because setValue and setValueList fill them at run time.
    type.field("m_defaultParamText", &mbUI_GaugeParamUpInfo::m_defaultParamText);
    type.field("m_paramText", &mbUI_GaugeParamUpInfo::m_paramText);
    type.field("m_paramUpText", &mbUI_GaugeParamUpInfo::m_paramUpText);
    type.field("m_paramFormat", &mbUI_GaugeParamUpInfo::m_paramFormat);
    type.field("m_paramUpFormat", &mbUI_GaugeParamUpInfo::m_paramUpFormat);
    type.field("m_isDisplayParamNotUp", &mbUI_GaugeParamUpInfo::m_isDisplayParamNotUp);
}

std::string mbUI_GaugeParamUpInfo::getText(const std::string& format, float value) const {
    // The cast cuts the fraction off and does not round: 135.7 prints as 135. updateParameter
    // rounds the end value first for that reason.
    if (m_isLong) return Braxo::format(format, static_cast<int64_t>(value));
    return Braxo::format(format, value);
}

void mbUI_GaugeParamUpInfo::setValue(float baseValue, float addValue, float endValue, bool isLong) {
    // An old list would win over the base and step in updateParameter, so it is dropped before the
    // refresh.
    m_valueList.clear();
    m_baseValue = baseValue;
    m_addValue = addValue;
    m_endValue = endValue;
    m_isLong = isLong;
    updateParameter(0);
    if (m_defaultParamText) m_defaultParamText->setText(getText(m_paramFormat, m_baseValue));
    // Comes last to hide a value text that an earlier run left visible; updateParameter shows it
    // again from the first level gained.
    showObjectOf(m_paramText, m_isDisplayParamNotUp);
}

void mbUI_GaugeParamUpInfo::setValueList(const std::vector<float>& valueList, bool isLong) {
    m_valueList = valueList;
    m_isLong = isLong;
    // With a list, index 0 is the value before any gain and the last entry is the end value. An
    // empty list sets the base to 0 and leaves the step and end value as they were.
    m_baseValue = valueList.empty() ? 0.f : valueList.front();
    if (!valueList.empty()) m_endValue = valueList.back();
    updateParameter(0);
    if (m_defaultParamText) m_defaultParamText->setText(getText(m_paramFormat, m_baseValue));
}

void mbUI_GaugeParamUpInfo::setActiveDefaultValue(bool enable) {
    showObjectOf(m_defaultParamText, enable);
}

void mbUI_GaugeParamUpInfo::updateParameter(int index) {
    if (index > 0 || m_isDisplayParamNotUp) showObjectOf(m_paramText, true);
    if (index > 0) showObjectOf(m_defaultParamText, true);
    float value;
    if (!m_valueList.empty()) {
        // An index outside the list keeps the texts already shown.
        if (index < 0 || static_cast<size_t>(index) >= m_valueList.size()) return;
        value = m_valueList[static_cast<size_t>(index)];
    } else {
        // Without a list the value grows by a fixed step: base 100 and step 12 give 136 at index
        // 3.
        value = m_baseValue + static_cast<float>(index) * m_addValue;
    }
    // Snaps to the end value when both round alike, so the last level shows the exact result. A
    // whole row at 135.7 with an end of 136.2 becomes 136, where the cast in getText would have
    // printed 135.
    if (roundTo(value, m_isLong) == roundTo(m_endValue, m_isLong)) value = roundTo(m_endValue, m_isLong);
    if (m_paramText) m_paramText->setText(getText(m_paramFormat, value));
    if (!m_paramUpText) return;
    if (m_isLong) {
        auto gain = static_cast<int64_t>(value - m_baseValue);
        showObjectOf(m_paramUpText, gain != 0);
        if (gain != 0) m_paramUpText->setText(Braxo::format(m_paramUpFormat, gain));
        return;
    }
    // Compare what the player reads, not the raw floats.
    double shown = std::strtod(getText(m_paramFormat, value).c_str(), nullptr);
    // Both numbers are read back from their printed text, so 1.23 and 1.30 on screen give a gain
    // of 0.07. strtod stops at the first character that is not part of a number, so m_paramFormat
    // has to begin with the value; text in front of it would make both sides 0 and hide the gain.
    double base = std::strtod(getText(m_paramFormat, m_baseValue).c_str(), nullptr);
    double gain = shown - base;
    showObjectOf(m_paramUpText, gain > 0.001);
    if (gain > 0.001) m_paramUpText->setText(Braxo::format(m_paramUpFormat, static_cast<float>(gain)));
}

// ---------------------------------------------------------------- level gauge

void mbUI_Gauge::describe(Type<mbUI_Gauge>& type) {
    type.field("m_text", &mbUI_Gauge::m_text);
    type.field("m_gauge", &mbUI_Gauge::m_gauge);
    type.field("m_defaultGauge", &mbUI_Gauge::m_defaultGauge);
    type.field("m_updateParamList", &mbUI_Gauge::m_updateParamList);
    type.field("m_gaugeUpRateText", &mbUI_Gauge::m_gaugeUpRateText);
    type.field("m_upDirection", &mbUI_Gauge::m_upDirection);
    type.field("m_gaugeUpSe", &mbUI_Gauge::m_gaugeUpSe);
    type.field("m_paramUpSe", &mbUI_Gauge::m_paramUpSe);
    type.field("m_gaugeEffAnim", &mbUI_Gauge::m_gaugeEffAnim);
}

bool mbUI_Gauge::isRunGaugeEffAnim() const {
    // No animator counts as not running, while an animator without a current clip counts as
    // running. Callers that wait on this go on once the idle clip is reached.
    if (!m_gaugeEffAnim) return false;
    auto clip = m_gaugeEffAnim->currentClip();
    // Clips are known by their file names, which the content store keeps in lower case.
    return !clip || !equalsIgnoreCase(clip->name(), EffectIdleClip);
}

std::string mbUI_Gauge::gainedExpText(int64_t totalExp, int startValue, float startRate, int endValue,
                                      float endRate, int currentValue, float currentRate) {
    if (totalExp <= 0) return Braxo::format("+{0:F0}", 0.0);
    double rise = (endRate + endValue) - (startRate + startValue);
    // A run that does not rise has nothing to count up: it shows what was gained.
    if (std::abs(rise) < 1e-9) return Braxo::format("+{0:F0}", static_cast<double>(totalExp));
    // Level and rate add up to one position. From 3 at 0.5 to 5 at 0.25 the rise is 1.75; at 4 and
    // 0.375 the part done is 0.875, so a total of 200 shows +100. A rate of 1 or more not yet
    // wrapped gives the same sum as after the wrap.
    double done = (currentRate + currentValue) - (startRate + startValue);
    return Braxo::format("+{0:F0}", static_cast<double>(totalExp) * done / rise);
}

void mbUI_Gauge::setText(const Ref<Text>& text, const std::string& content) {
    if (text) text->setText(content);
}

void mbUI_Gauge::playSe(Sys::eSeId id) {
    if (id != Sys::eSeId::None) Sys::cSe::PlayOneShot(id);
}

void mbUI_Gauge::setGauge(const std::string& format, int value, float rate) {
    setText(m_text, Braxo::format(format, value));
    if (m_gauge) m_gauge->setFillAmount(rate);
    // The second bar stays at the start rate while m_gauge moves, marking where the run began,
    // until runValueUp hides it.
    if (m_defaultGauge) {
        m_defaultGauge->setFillAmount(rate);
        m_defaultGauge->gameObject().setActive(true);
    }
}

void mbUI_Gauge::refreshRows(int index) {
    for (auto& row : m_updateParamList)
        if (row) row->updateParameter(index);
}

void mbUI_Gauge::runGauge(const std::string& formatStr, int startValue, float startRate, int endValue,
                          float endRate, float time) {
    // Clears a skip left from an earlier run, which would otherwise end this one at once. m_isRun
    // is raised here, so IsRunGauge is already true when the caller gets control back.
    m_finished = false;
    m_isRun = true;
    m_levelUpSteps = 0;
    gameObject().setActive(true);
    startRoutine(run(formatStr, startValue, startRate, endValue, endRate, time));
    if (m_upDirection) m_upDirection->setActive(false);
    if (m_defaultGauge) m_defaultGauge->gameObject().setActive(true);
}

void mbUI_Gauge::runValueUp(const std::string& formatStr) {
    ++m_levelUpSteps;
    setText(m_text, Braxo::format(formatStr, m_currentValue));
    if (m_upDirection) m_upDirection->setActive(true);
    playSe(m_paramUpSe);
    // The start mark belongs to the level just left, so it goes once the bar has wrapped.
    if (m_defaultGauge) m_defaultGauge->gameObject().setActive(false);
    // The rows want levels gained, not the level itself: going from 3 to 5 passes 2. The absolute
    // value keeps the index from going negative if the end level is the lower one.
    refreshRows(std::abs(m_currentValue - m_startValue));
    if (m_gaugeEffAnim) m_gaugeEffAnim->setTrigger("Start");
}

// The format is taken by value because the routine outlives the call, and runGauge may have been
// given a temporary string.
Routine mbUI_Gauge::run(std::string formatStr, int startValue, float startRate, int endValue, float endRate,
                        float time) {
    m_currentValue = startValue;
    m_startValue = startValue;
    m_currentRate = startRate;
    setGauge(formatStr, m_currentValue, m_currentRate);
    setText(m_text, Braxo::format(formatStr, m_currentValue));
    refreshRows(0);
    float span = static_cast<float>(endValue + endRate) - static_cast<float>(startValue + startRate);
    // Levels per unit of time: a span of 1.75 over 3 is about 0.583. A time of 0 or less skips the
    // loop and goes straight to the end state.
    float rise = time > 0 ? span / time : 0.f;
    int levelsAdded = 0;
    float timer = 0;
    Ref<AudioSource> loop;
    // A run with nothing to fill stays silent. The same flag guards the stop below, so a looping
    // sound that was started is also stopped after a skip.
    bool looping = m_gaugeUpSe != Sys::eSeId::None && (startValue != endValue || startRate != endRate);
    if (looping) loop = Sys::cSe::Play(m_gaugeUpSe, true);
    while (timer < time && !m_finished) {
        // Worked out anew from the timer, so frame errors do not add up. Starting at 0.5 with a
        // rise of 0.583, time 1 gives 1.083, which wraps to 0.083 on the next level.
        m_currentRate = startRate + rise * timer - static_cast<float>(levelsAdded);
        setText(m_gaugeUpRateText, gainedExpText(m_totalExp, startValue, startRate, endValue, endRate,
                                                 m_currentValue, m_currentRate));
        // One frame wraps at most one level. If a long frame crosses several, the following frames
        // catch up, because levelsAdded is taken off the recomputed rate.
        if (m_currentRate >= 1.f) {
            ++levelsAdded;
            m_currentRate -= 1.f;
            m_currentValue = startValue + levelsAdded;
            runValueUp(formatStr);
        }
        if (m_gauge) m_gauge->setFillAmount(m_currentRate);
        timer += frameTime();
        co_await nextFrame();
    }
    if (looping) Sys::cSe::Stop(m_gaugeUpSe);
    // Kept before the overwrite to tell whether the end level was already announced. A skip at
    // level 3 of a run to 5 makes one runValueUp call with 2 levels gained. A run ending at rate 0
    // usually gets its last level here too, as the loop stops short of a full bar.
    int shown = m_currentValue;
    m_currentRate = endRate;
    m_currentValue = endValue;
    if (shown != endValue) runValueUp(formatStr);
    setText(m_text, Braxo::format(formatStr, m_currentValue));
    if (m_gauge) m_gauge->setFillAmount(endRate);
    setText(m_gaugeUpRateText, gainedExpText(m_totalExp, startValue, startRate, endValue, endRate,
                                             m_currentValue, m_currentRate));
    // Lowered after the last runValueUp, so whatever that call switches on still sees a running
    // gauge.
    m_isRun = false;
}

// ---------------------------------------------------------------- user level gauge

void mbUI_UserLevelGauge::describe(Type<mbUI_UserLevelGauge>& type) {
    type.field("m_defaultValueText", &mbUI_UserLevelGauge::m_defaultValueText);
}

void mbUI_UserLevelGauge::runGauge(const std::string& formatStr, int startValue, float startRate,
                                   int endValue, float endRate, float time) {
    mbUI_Gauge::runGauge(formatStr, startValue, startRate, endValue, endRate, time);
    if (m_defaultValueText) {
        m_defaultValueText->gameObject().setActive(true);
        m_defaultValueText->setText(Braxo::format("{0}", startValue));
    }
    // Hides the row's default text for the start of the run; updateParameter brings it back at the
    // first level gained.
    if (auto row = gameObject().getComponent<mbUI_GaugeParamUpInfo>()) row->setActiveDefaultValue(false);
}

void mbUI_UserLevelGauge::runValueUp(const std::string& formatStr) {
    mbUI_Gauge::runValueUp(formatStr);
    // The start level stays visible until the current level has really passed it.
    if (m_defaultValueText) m_defaultValueText->gameObject().setActive(m_startValue >= m_currentValue);
}

// ---------------------------------------------------------------- unit panel

void mbUI_UnitExpInfo::describe(Type<mbUI_UnitExpInfo>& type) {
    type.field("m_unitImage", &mbUI_UnitExpInfo::m_unitImage);
    type.field("m_unitLevel", &mbUI_UnitExpInfo::m_unitLevel);
    type.field("m_attackParam", &mbUI_UnitExpInfo::m_attackParam);
    type.field("m_hpParam", &mbUI_UnitExpInfo::m_hpParam);
    type.field("m_pointRateParam", &mbUI_UnitExpInfo::m_pointRateParam);
    type.field("m_levelParam", &mbUI_UnitExpInfo::m_levelParam);
    type.field("m_unitFrame", &mbUI_UnitExpInfo::m_unitFrame);
}

mbUI_Gauge* mbUI_UnitExpInfo::gauge() const {
    return gameObject().getComponentInChildren<mbUI_Gauge>(true).get();
}

bool mbUI_UnitExpInfo::endUnitParameter() const {
    auto* g = gauge();
    // A panel without a gauge answers false, so nobody waits on it.
    return g && (g->IsRunGauge() || g->isRunGaugeEffAnim());
}

std::string mbUI_UnitExpInfo::frameSpriteName(int overlimitCount) {
    // The result's unit gauges wear the same over-limit frames as the unit cards.
    return UI::mbUI_UnitInfo::FrameSpriteName(overlimitCount);
}

void mbUI_UnitExpInfo::setUnitDisable() {
    if (m_unitImage) {
        // Drops the icon material and greys the picture for an empty slot. The gauge is not
        // started here.
        m_unitImage->setMaterial({});
        m_unitImage->setColor(Color(0.5f, 0.5f, 0.5f, 1.f));
    }
    if (m_unitLevel) m_unitLevel->setText("Lv.---");
}

void mbUI_UnitExpInfo::setUnitIconFrame(int64_t unitId) {
    if (!m_unitFrame) return;
    auto& units = Sys::cGlobalValue::instance().unitList;
    const Network::cUnitData* unit = units ? units->getUnitInfo(unitId) : nullptr;
    // A unit missing from the player's list keeps the frame the panel already has.
    if (!unit) return;
    Common::cIconManager::PutUIAtlasSprite(m_unitFrame.get(),
                                           frameSpriteName(static_cast<int>(unit->overlimit_count)));
}

void mbUI_UnitExpInfo::setDirectionParameter(const Ref<mbUI_GaugeParamUpInfo>& row,
                                             const Network::cGaugeDirectionParam& param, bool isLong) {
    if (row) row->setValue(param.base_value, param.add_value, param.result_value, isLong);
}

void mbUI_UnitExpInfo::setUnitParameter(const Network::cStageResultExpInfo* unitInfo) {
    if (!unitInfo || unitInfo->unit_id < 1) {
        setUnitDisable();
        return;
    }
    // Must be set before the other overload runs, since that one passes m_totalExp to the gauge
    // ahead of the start.
    m_totalExp = unitInfo->exp - unitInfo->before_exp;
    setUnitParameter(unitInfo->unit_id, unitInfo->before_level, unitInfo->before_exp_rate, unitInfo->level,
                     unitInfo->exp_rate);
    // Without direction values the three rows keep their content. Attack and life are whole
    // numbers, the score rate has decimals.
    if (const auto& direction = unitInfo->direction_param) {
        setDirectionParameter(m_attackParam, direction->attack_param, true);
        setDirectionParameter(m_hpParam, direction->life_param, true);
        setDirectionParameter(m_pointRateParam, direction->score_point_param, false);
    }
    if (m_levelParam)
        m_levelParam->setValue(static_cast<float>(unitInfo->before_level), 1.f,
                               static_cast<float>(unitInfo->level), true);
}

void mbUI_UnitExpInfo::setUnitParameter(int64_t unitId, int beforeLevel, float beforeExpRate, int level,
                                        float expRate) {
    if (unitId < 1) {
        setUnitDisable();
        return;
    }
    if (m_unitImage) {
        // White undoes the grey of setUnitDisable. The picture stays hidden until
        // waitDownloadIconCoroutine has put the new icon in, so an old one is not seen.
        m_unitImage->setColor(Color(1, 1, 1, 1));
        m_unitImage->gameObject().setActive(false);
    }
    gameObject().setActive(true);
    startRoutine(waitDownloadIconCoroutine(unitId));
    if (auto* g = gauge()) {
        g->SetTotalExp(m_totalExp);
        g->runGauge("Lv.{0}", beforeLevel, beforeExpRate, level, expRate, 3.f);
    }
    setUnitIconFrame(unitId);
}

Routine mbUI_UnitExpInfo::waitDownloadIconCoroutine(int64_t unitId) {
    co_await until([] { return Common::cUnitIcon::Arrived(); });
    co_await nextFrame();
    // Checked after the waits, because the picture may have gone in the meantime.
    if (!m_unitImage) co_return;
    m_unitImage->setMaterial(Common::cUnitIcon::GetMaterial(static_cast<int>(unitId)));
    m_unitImage->setSprite(Common::cUnitIcon::GetSprite(static_cast<int>(unitId)));
    m_unitImage->gameObject().setActive(true);
}

}  // namespace Braxo::View
