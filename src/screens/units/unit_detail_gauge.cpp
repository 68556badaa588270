/*
 * Animates an experience bar between two points, each a level plus a fraction of it, along with
 * the level, gain and remaining-experience texts. setGauge places the bar at rest, while runGauge
 * starts run for a rise or minusRun for a fall. These routines move m_currentValue and
 * m_currentRate frame by frame and clear m_IsRun when they end, which is what ContinuityNext waits
 * for before chaining another run. The m_TotalAdd fields carry the gain from one run of a chain to
 * the next. During a run, m_IsBreak stops the bar where it stands and m_finished jumps it to its
 * end.
 */
#include "screens/units/unit_detail_gauge.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "content/localize.h"
#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "screens/quests/ui_gauge.h"
#include "server/records/growth_records.h"

namespace Braxo::UI {

namespace {

// The experience still missing to the next level, under the gauge; a text of the tables.
constexpr const char* kRestKey = "UnitGauge_RestExp";

std::string restText(const std::string& amount) {
    return format(GM::cLocalize::Get(kRestKey), amount);
}

std::string restNone() {
    return restText("---");
}

std::string restText(double missing) {
    return restText(format("{0:F0}", missing));
}

float detailGaugeFrameTime() {
    return Engine::current().time().deltaTime();
}

}  // namespace

void mbUI_UnitDetailGauge::describe(Type<mbUI_UnitDetailGauge>& type) {
    type.link("m_text", &mbUI_UnitDetailGauge::m_text);
    type.link("m_gauge", &mbUI_UnitDetailGauge::m_gauge);
    type.link("m_defaultGauge", &mbUI_UnitDetailGauge::m_defaultGauge);
    type.field("m_updateParamList", &mbUI_UnitDetailGauge::m_updateParamList);
    type.link("m_gaugeUpRateText", &mbUI_UnitDetailGauge::m_gaugeUpRateText);
    type.link("m_gaugeUpLevelText", &mbUI_UnitDetailGauge::m_gaugeUpLevelText);
    type.link("m_updateLevel", &mbUI_UnitDetailGauge::m_updateLevel);
    type.field("m_gaugeUpSe", &mbUI_UnitDetailGauge::m_gaugeUpSe);
    type.field("m_paramUpSe", &mbUI_UnitDetailGauge::m_paramUpSe);
    type.link("m_upDirection", &mbUI_UnitDetailGauge::m_upDirection);
    type.field("m_UpdateLvTexts", &mbUI_UnitDetailGauge::m_UpdateLvTexts);
    type.field("m_UpdateLvTextFormat", &mbUI_UnitDetailGauge::m_UpdateLvTextFormat);
    type.link("m_gaugeEffAnim", &mbUI_UnitDetailGauge::m_gaugeEffAnim);
    type.link("m_upEffAnim", &mbUI_UnitDetailGauge::m_upEffAnim);
    type.link("m_restExp", &mbUI_UnitDetailGauge::m_restExp);
}

void mbUI_UnitDetailGauge::setText(const Ref<Text>& text, const std::string& content) {
    if (text) text->setText(content);
}

void mbUI_UnitDetailGauge::playSe(Sys::eSeId id) {
    if (id != Sys::eSeId::None) Sys::cSe::PlayOneShot(id);
}

// Takes a copy, so the gauge does not depend on how long the caller's table lives.
void mbUI_UnitDetailGauge::SetExpInfo(const std::vector<Network::cUnitExpInfo>& table) {
    m_ExpInfo = std::make_shared<std::vector<Network::cUnitExpInfo>>(table);
}

// Level L runs from entry L - 1 to entry L: with entries 0, 100, 300, level 2 spans 200. Level 0
// and levels past the table give 0, as does a gauge without a table.
int64_t mbUI_UnitDetailGauge::span(int level) const {
    if (!m_ExpInfo || level < 1 || level >= static_cast<int>(m_ExpInfo->size())) return 0;
    return (*m_ExpInfo)[static_cast<size_t>(level)].exp - (*m_ExpInfo)[static_cast<size_t>(level) - 1].exp;
}

// From m_MaxLevel on, the bar is drawn full whatever the rate.
void mbUI_UnitDetailGauge::fill(float rate, int level) {
    if (m_gauge) m_gauge->setFillAmount(level < m_MaxLevel ? rate : 1.0f);
}

// `index` is the number of levels between the start of the run and the level shown, not a level
// itself.
void mbUI_UnitDetailGauge::refreshRows(int index) {
    for (auto& row : m_updateParamList)
        if (row) row->updateParameter(index);
}

// `init` starts afresh: it clears the totals and rewrites the level and remaining-experience
// texts. run and minusRun pass false, because clearing the totals would lose what earlier runs of
// the chain gained.
void mbUI_UnitDetailGauge::setGauge(const std::string& formatStr, int value, float rate, bool init) {
    if (init) {
        m_IsRun = false;
        m_TotalAddValue = 0;
        m_TotalAddRate = 0;
        if (m_gauge) m_gauge->setFillAmount(rate);
        for (const auto& label : m_UpdateLvTexts) setText(label, format(m_UpdateLvTextFormat, value));
        if (m_upDirection) m_upDirection->setActive(false);
        // A span of 200 with the bar at 0.25 leaves 150 to go. Without a table the text is left as
        // it is.
        if (m_ExpInfo && m_restExp)
            m_restExp->setText(value < m_MaxLevel ? restText(static_cast<double>(span(value)) * (1.0 - rate))
                                                  : restNone());
    }
    setText(m_text, format(formatStr, value));
    fill(rate, value);
    if (m_defaultGauge) {
        m_defaultGauge->setFillAmount(rate);
        m_defaultGauge->gameObject().setActive(true);
    }
}

void mbUI_UnitDetailGauge::setRestExp(int64_t rest) {
    if (!m_restExp) return;
    m_restExp->setText(rest < 1 ? restNone() : restText(format("{0}", rest)));
}

// Levels beyond the maximum are taken off the gain shown: value 82 with maximum 80 and 5 added
// reads "+3", and the level reads 80.
void mbUI_UnitDetailGauge::SetText(int value, float rate, int addValue, int maxValue, float totalRate) {
    setText(m_gaugeUpLevelText, format("+{0}", value < maxValue ? addValue : addValue + maxValue - value));
    setText(m_updateLevel, format("{0}", std::min(value, maxValue)));
    setText(m_gaugeUpRateText, format("+{0}", static_cast<int>(totalRate)));
    if (m_gauge) m_gauge->setFillAmount(value < maxValue ? rate : 1.0f);
    if (m_upDirection) m_upDirection->setActive(addValue > 0);
    SetEndGauge(rate, true);
}

void mbUI_UnitDetailGauge::SetEndGauge(float defaultRate, bool isDefaultGauge) {
    if (!m_defaultGauge) return;
    m_defaultGauge->setFillAmount(defaultRate);
    m_defaultGauge->gameObject().setActive(isDefaultGauge);
}

void mbUI_UnitDetailGauge::SetEndValue() {
    m_IsRun = false;
    m_TotalAddValue = m_endValue - m_startValue;
    m_TotalAddRate = (m_endValue + m_endRate) - (m_startValue + m_startRate);
}

void mbUI_UnitDetailGauge::runGauge(const std::string& formatStr, int startValue, float startRate,
                                    int endValue, float endRate, float time, bool isAdd) {
    // The flags are reset before the routine starts, since both routines test them in their loops
    // and one left raised would end the new run early.
    m_IsRun = true;
    m_finished = false;
    m_IsBreak = false;
    gameObject().setActive(true);
    if (m_gaugeUpRateText) m_gaugeUpRateText->gameObject().setActive(true);
    // A full bar is the same point as the next level at 0, and the run starts from that form.
    if (startRate == 1.0f) {
        ++startValue;
        startRate = 0;
    }
    if (isAdd)
        m_RunRoutine = startRoutine(run(formatStr, startValue, startRate, endValue, endRate, time));
    else
        m_RunRoutine = startRoutine(minusRun(formatStr, startValue, startRate, endValue, endRate, time));
    if (isAdd && m_upDirection) m_upDirection->setActive(false);
    // The second bar marks the lower end of the movement: the start of a rise, or the end of a
    // fall. In a fall across levels that end belongs to another level, so the bar stays hidden
    // unless the fall starts at the maximum.
    if (m_defaultGauge) {
        m_defaultGauge->setFillAmount(isAdd ? startRate : endRate);
        m_defaultGauge->gameObject().setActive(isAdd || startValue == m_MaxLevel || startValue == endValue);
    }
}

Routine mbUI_UnitDetailGauge::ContinuityNext(int nextValue, float nextRate, float time, bool) {
    while (m_IsRun) co_await nextFrame();
    // Only a bar below the next value runs up; one standing on it settles as a run down, which
    // writes what the chain gained in all (nothing, when a ticket was added and taken back).
    const bool up =
        static_cast<float>(m_currentValue) + m_currentRate < static_cast<float>(nextValue) + nextRate;
    // The start is read only after the wait, when the previous run has written where it stopped.
    runGauge("", m_currentValue, m_currentRate, nextValue, nextRate, time, up);
}

// `fraction` can exceed 1, because run calls this before it carries a full bar into the next
// level. Level 2 at 1.25 then means level 3 at 0.25, so 0.75 of level 3's span is missing. The
// maximum test adds both parts for the same reason: 79 at 1.1 already counts as 80.
void mbUI_UnitDetailGauge::writeRest(int level, float fraction) {
    if (!m_ExpInfo || !m_restExp) return;
    if (static_cast<int>(static_cast<float>(level) + fraction) >= m_MaxLevel) {
        m_restExp->setText(restNone());
        return;
    }
    const double missing = fraction <= 1 ? (1.0 - fraction) * static_cast<double>(span(level))
                                         : (2.0 - fraction) * static_cast<double>(span(level + 1));
    m_restExp->setText(restText(missing));
}

// Serves a change of level in both directions, which is why the distance handed to the rows is
// made absolute.
void mbUI_UnitDetailGauge::runValueUp(const std::string& formatStr) {
    setText(m_text, format(formatStr, m_currentValue));
    playSe(m_paramUpSe);
    for (const auto& label : m_UpdateLvTexts) setText(label, format(m_UpdateLvTextFormat, m_currentValue));
    // The second bar shows a fraction of the level just left, so it is hidden once the level
    // changes, except at the maximum.
    if (m_defaultGauge && m_currentValue < m_MaxLevel) m_defaultGauge->gameObject().setActive(false);
    if (m_gaugeEffAnim) m_gaugeEffAnim->setTrigger("Start");
    if (m_upEffAnim) startRoutine(levelUpEffect());
    refreshRows(std::abs(m_currentValue - m_startValue));
}

Routine mbUI_UnitDetailGauge::levelUpEffect() {
    // Only the last level-up of a run plays the effect.
    if (m_currentValue != m_endValue) co_return;
    // Stays raised beyond the end of the run, through the pause and the animation, so the effect
    // can still be pending when m_IsRun has fallen.
    m_runUpEff = true;
    while (m_IsRun) co_await nextFrame();
    co_await seconds(0.5f);
    playSe(Sys::eSeId::UI_PUB_skill_levelup);
    if (auto* effect = m_upEffAnim.get()) {
        effect->gameObject().setActive(true);
        // A state of no clip has played at once.
        while (m_upEffAnim && m_upEffAnim->currentClip() && m_upEffAnim->normalizedTime() < 1.0f)
            co_await nextFrame();
    }
    m_runUpEff = false;
}

// The position is computed from the start as the distance covered, not summed up per frame. The
// speed halves each time half of what remains is covered, but does not fall below RATE_MIN. For a
// distance of 2 in 1 second it begins at 2 per second, drops to 1 after 1.0 and to 0.5 after 1.5,
// if RATE_MIN is lower than that.
Routine mbUI_UnitDetailGauge::run(std::string formatStr, int sv, float sr, int ev, float er, float time) {
    m_startValue = sv;
    m_startRate = sr;
    m_endValue = ev;
    m_endRate = er;
    m_currentValue = sv;
    m_currentRate = sr;
    const float end = static_cast<float>(ev) + er;
    const float start = static_cast<float>(sv) + sr;
    if (end - start < 0.2f) time *= 0.5f;
    setGauge(formatStr, sv, sr, false);
    setText(m_text, format(formatStr, m_currentValue));
    refreshRows(0);
    int g = 0;
    float t = 0;
    const float D = end - start;
    // With no time given, the opening speed would cover the whole distance in a sixtieth of a
    // second.
    float speed = time > 0 ? D / time : D * 60;
    float P = D * 0.5f, B = D * 0.5f, Q = 0;
    const bool looping = m_gaugeUpSe != Sys::eSeId::None;
    if (looping) Sys::cSe::Play(m_gaugeUpSe, true);
    auto levelUp = [&] {
        if (m_upDirection) m_upDirection->setActive(true);
        runValueUp(formatStr);
    };
    while (static_cast<float>(m_currentValue) + m_currentRate < end && !m_finished) {
        // The part covered so far goes into the totals, and the current level and rate stay as
        // they are, so a following run continues from here.
        if (m_IsBreak) {
            m_TotalAddValue += g;
            m_TotalAddRate += m_currentRate + static_cast<float>(g) - sr;
            m_IsRun = false;
            co_return;
        }
        // Q keeps the distance covered at the previous speeds and t restarts at 0 for the new one;
        // P moves on to the next halfway mark.
        if (static_cast<float>(m_currentValue) + m_currentRate > start + P && speed > RATE_MIN) {
            t = 0;
            B *= 0.5f;
            speed = std::max(speed * 0.5f, RATE_MIN);
            Q = P;
            P += B;
        }
        // The levels already gained are subtracted, which leaves the fraction within the current
        // level.
        m_currentRate = sr + Q + speed * t - static_cast<float>(g);
        // A frame that steps past the end is pinned to the end rate. If it also crossed a level
        // border, the level is counted here, because the pinned rate no longer shows the crossing
        // to the carry below.
        if (static_cast<float>(m_currentValue) + m_currentRate > end) {
            m_currentRate = er;
            if (m_currentValue != ev) {
                ++g;
                m_currentValue = sv + g;
                levelUp();
                setText(m_gaugeUpLevelText, format("+{0}", g + m_TotalAddValue));
                setText(m_updateLevel, format("{0}", m_currentValue));
            }
        }
        const float gained = m_currentRate + static_cast<float>(g) - sr + m_TotalAddRate;
        // The texts wait until at least a hundredth of a level has been gained.
        if (static_cast<int>(gained * 100) > 0) {
            if (m_TotalExp > 0 && D > 0)
                setText(m_gaugeUpRateText,
                        format("+{0:F0}", static_cast<double>(gained / D) * static_cast<double>(m_TotalExp)));
            writeRest(m_currentValue, m_currentRate);
        }
        // One level is carried per frame. Any excess above 1 comes back in the next frame's
        // computed rate and is carried then, so each level gets its own sound and refresh.
        if (m_currentRate >= 1.0f) {
            ++g;
            m_currentRate -= 1.0f;
            m_currentValue = sv + g;
            levelUp();
            if (m_gaugeUpLevelText) m_gaugeUpLevelText->gameObject().setActive(true);
            if (m_currentValue <= m_MaxLevel) {
                setText(m_gaugeUpLevelText, format("+{0}", g + m_TotalAddValue));
                setText(m_updateLevel, format("{0}", m_currentValue));
            }
        }
        fill(m_currentRate, m_currentValue);
        t += detailGaugeFrameTime();
        co_await nextFrame();
    }
    if (looping) Sys::cSe::Stop(m_gaugeUpSe);
    // The loop can end below the final level when m_finished is raised. The level-up is then
    // announced once, for the final level.
    const bool shortOfEnd = m_currentValue != ev;
    m_currentValue = ev;
    m_currentRate = er;
    if (shortOfEnd) levelUp();
    setText(m_text, format(formatStr, ev));
    fill(er, ev);
    setText(m_gaugeUpRateText, format("+{0}", m_TotalExp));
    if (m_finished) {
        setText(m_gaugeUpLevelText, format("+{0}", ev - sv));
        setText(m_updateLevel, format("{0}", ev));
    }
    // The totals are complete before m_IsRun falls, since that releases a waiting ContinuityNext,
    // whose run builds on them.
    g = ev - sv;
    m_TotalAddValue += g;
    m_TotalAddRate += er + static_cast<float>(g) - sr;
    m_IsRun = false;
}

// Mirrors run with the same halving of speed, but the gain texts shrink towards what the chain
// still holds.
Routine mbUI_UnitDetailGauge::minusRun(std::string formatStr, int sv, float sr, int ev, float er,
                                       float time) {
    m_startValue = sv;
    m_startRate = sr;
    m_endValue = ev;
    m_endRate = er;
    m_currentValue = sv;
    m_currentRate = sr;
    const float end = static_cast<float>(ev) + er;
    const float start = static_cast<float>(sv) + sr;
    if (start - end < 0.2f) time *= 0.5f;
    setGauge(formatStr, sv, sr, false);
    refreshRows(0);
    int g = 0;  // levels lost, counted negative
    float t = 0;
    const float D = start - end;
    float speed = time > 0 ? D / time : D * 60;
    float P = D * 0.5f, B = D * 0.5f, Q = 0;
    while (static_cast<float>(m_currentValue) + m_currentRate > end && !m_finished) {
        if (m_IsBreak) {
            m_TotalAddRate += m_currentRate + static_cast<float>(g) - sr;
            m_IsRun = false;
            co_return;
        }
        if (static_cast<float>(m_currentValue) + m_currentRate < start - P && speed > RATE_MIN) {
            t = 0;
            B *= 0.5f;
            speed = std::max(speed * 0.5f, RATE_MIN);
            Q = P;
            P += B;
        }
        // g is 0 or negative, so subtracting it adds back the levels lost. From level 5 at 0.25, a
        // distance of 0.5 gives -0.25, which the borrow below turns into level 4 at 0.75.
        m_currentRate = sr - (Q + speed * t) - static_cast<float>(g);
        if (static_cast<float>(m_currentValue) + m_currentRate < end) {
            if (m_currentValue != ev) {
                m_currentRate = 0;
                setText(m_gaugeUpLevelText, format("+{0}", g + m_TotalAddValue));
            } else {
                m_currentRate = er;
            }
        }
        const int percent =
            static_cast<int>((m_currentRate + static_cast<float>(g) - sr + m_TotalAddRate) * 100);
        if (percent > 0) setText(m_gaugeUpRateText, format("+{0}%", percent));
        if (m_currentRate < 0) {
            --g;
            m_currentRate += 1.0f;
            m_currentValue = sv + g;
            runValueUp(formatStr);
            setText(m_gaugeUpLevelText, format("+{0}", g + m_TotalAddValue));
            setText(m_updateLevel, format("{0}", m_currentValue));
            // The levels gained by earlier runs have now been given back, so the bar stands on the
            // chain's first level again: the second bar returns and the arrow goes.
            if (m_TotalAddValue == -g) {
                SetEndGauge(er, true);
                if (m_upDirection) m_upDirection->setActive(false);
            }
        }
        fill(m_currentRate, m_currentValue);
        t += detailGaugeFrameTime();
        co_await nextFrame();
    }
    m_currentValue = ev;
    m_currentRate = er;
    // An end at a full bar is stored as the next level at 0, the same form runGauge uses for its
    // start.
    if (er == 1.0f) {
        m_currentValue = ev + 1;
        m_currentRate = 0;
    }
    setText(m_text, format(formatStr, m_currentValue));
    fill(m_currentRate, m_currentValue);
    // The net change of this run: from level 5 at 0.25 to level 3 at 0.5 it is 0.75 + 0.5 - 3 =
    // -1.75. With 2.5 gained before, the text reads "+75%".
    const float r =
        sv == ev ? er + static_cast<float>(g) - sr : (1 - sr) + er + static_cast<float>(ev - sv - 1);
    setText(m_gaugeUpRateText, format("+{0}%", static_cast<int>((r + m_TotalAddRate) * 100)));
    // The next run counts its gain from zero.
    m_TotalAddValue = 0;
    m_TotalAddRate = 0;
    m_IsRun = false;
}

// Stopping the routine keeps it from reaching its own closing steps, so the loop sound, the end
// position, the totals and m_IsRun are settled here instead.
void mbUI_UnitDetailGauge::Skip() {
    if (m_RunRoutine.running()) {
        m_RunRoutine.stop();
        if (m_gaugeUpSe != Sys::eSeId::None) Sys::cSe::Stop(m_gaugeUpSe);
    }
    m_currentValue = m_endValue;
    m_currentRate = m_endRate;
    fill(m_endRate, m_endValue);
    const int levels = m_endValue - m_startValue;
    // Written before the totals are raised below; afterwards this run's gain would be counted
    // twice.
    setText(m_gaugeUpRateText, format("+{0}%", static_cast<int>((m_TotalAddRate + static_cast<float>(levels) +
                                                                 (m_endRate - m_startRate)) *
                                                                100)));
    m_TotalAddValue += levels;
    m_TotalAddRate += m_endRate + static_cast<float>(levels) - m_startRate;
    setText(m_gaugeUpLevelText, format("+{0}", m_TotalAddValue));
    setText(m_updateLevel, format("{0}", m_currentValue));
    m_IsRun = false;
}

// An animator without a clip counts as idle, and so does one in EffectIdleClip, whatever the case
// of its name.
bool mbUI_UnitDetailGauge::isRunGaugeEffAnim() const {
    if (!m_gaugeEffAnim) return false;
    auto clip = m_gaugeEffAnim->currentClip();
    return clip && !equalsIgnoreCase(clip->name(), EffectIdleClip);
}

void mbUI_UnitDetailGauge::ClearUpDirection() {
    if (m_upDirection) m_upDirection->setActive(false);
    setText(m_gaugeUpRateText, "");
    setText(m_restExp, "");
    if (m_upEffAnim) m_upEffAnim->gameObject().setActive(false);
}

// Reads the level back from the displayed text, so it gives what was last written there, which is
// not raised above m_MaxLevel while run is climbing. A text that does not begin with a number
// gives 0.
int mbUI_UnitDetailGauge::GetUpdateLevel() const {
    if (!m_updateLevel) return 0;
    return std::atoi(m_updateLevel->text().c_str());
}

}  // namespace Braxo::UI
