/*
 * Drives the widgets of the boss bar through references that may be unset; a setter whose widget
 * is missing does nothing. SetDivide passes its points one by one to setDivide, which clones a
 * marker for each, and SetTime gets its text from bossTimeText. The two text functions at the end
 * keep no state.
 */
#include "battle/hud/boss_hp.h"

#include <cmath>

#include "core/debug.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Braxo::Play {

void mbBossHp::describe(Type<mbBossHp>& type) {
    type.field("m_slider", &mbBossHp::m_slider);
    type.field("m_time", &mbBossHp::m_time);
    type.field("m_name", &mbBossHp::m_name);
    type.field("m_timeRed", &mbBossHp::m_timeRed);
    type.field("m_timeWhite", &mbBossHp::m_timeWhite);
    type.field("m_divideTarget", &mbBossHp::m_divideTarget);
    type.field("m_dividePrefab", &mbBossHp::m_dividePrefab);
}

void mbBossHp::onStart() {
    // Zero alpha, the default of both colours, counts as not set, so a fully transparent colour
    // cannot be chosen.
    if (m_timeRed.a == 0) m_timeRed = Color::red();
    if (m_timeWhite.a == 0) m_timeWhite = Color::white();
}

void mbBossHp::SetGauge(float rate) {
    if (m_slider) m_slider->setValue(rate);
}

void mbBossHp::SetName(std::string_view name) {
    if (!m_name) return;
    Transform* plate = m_name->transform().parent();
    // An empty name hides the whole plate and leaves the old text in place.
    if (name.empty()) {
        if (plate) plate->gameObject().setActive(false);
        return;
    }
    if (plate) plate->gameObject().setActive(true);
    m_name->setText(std::string(name));
}

void mbBossHp::SetTimeActive(bool on) {
    if (m_time) m_time->gameObject().setActive(on);
}

void mbBossHp::SetTime(float seconds, bool red) {
    if (!m_time) return;
    m_time->setColor(red ? m_timeRed : m_timeWhite);
    m_time->setText(bossTimeText(seconds, m_time->fontSize()));
}

void mbBossHp::SetDivide(const std::vector<float>& points) {
    // Adds markers to those already there; none is removed.
    for (float point : points) setDivide(point);
}

void mbBossHp::setDivide(float point) {
    if (!m_dividePrefab || !m_divideTarget) return;
    const float at = clamp01(point);
    Ref<GameObject> marker = instantiate(*m_dividePrefab, &m_divideTarget->transform(), false);
    if (!marker) return;
    marker->setActive(true);
    auto* rect = marker->getComponent<RectTransform>().get();
    Sys::cDebug::Assert(rect != nullptr, "not RectTransform");
    if (!rect) return;
    // Both anchors get the same x, which pins the marker at that fraction of the target's width
    // and keeps its vertical anchors.
    rect->setAnchorMin({at, rect->anchorMin().y});
    rect->setAnchorMax({at, rect->anchorMax().y});
}

std::string bossTimeText(float seconds, int fontSize) {
    const float whole = std::floor(seconds);
    // Cut, not rounded: 12.34 at font size 30 gives "12.<size=20>3</size>".
    const int tenths = floorToInt((seconds - whole) * 10);
    return format("{0}.<size={2}>{1}</size>", toInt(whole), tenths, fontSize * 2 / 3);
}

std::string stageClockText(float seconds) {
    // Rounded to hundredths before the minutes are split off, so that 59.996 s reads 1:00.00.
    const double shown = std::round(static_cast<double>(seconds) * 100.0) / 100.0;
    const int minutes = static_cast<int>(std::floor(shown / 60.0));
    // Rounded again because the subtraction can leave a tiny binary remainder: 83.456 is shown as
    // 1 minute and 23.46.
    const double rest = std::round((shown - minutes * 60.0) * 100.0) / 100.0;
    return format("{0,2}:{1:00.00}", minutes, rest);
}

}  // namespace Braxo::Play
