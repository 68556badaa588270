/*
 * Three windows that show waiting in different ways. The loading window notes the time when
 * enabled and polls until its spinner is due; the progress window turns a fraction into text and a
 * gauge; the fade runs as a routine over several frames, with one end flag per direction that
 * callers can poll.
 */
#include "framework/loading.h"

#include <algorithm>

#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/scene/engine.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"

namespace Braxo::View {

namespace {
constexpr std::string_view DEFAULT_PERCENT_FORMAT = "{0}％";

// The table's percentage format, or the built-in one when the table has none.
std::string percentFormat() {
    std::string format = GM::cLocalize::Get("NowLoading_Right");
    // A lookup that returns the key itself counts as a missing entry too.
    if (format.empty() || format == "NowLoading_Right") return std::string(DEFAULT_PERCENT_FORMAT);
    return format;
}
}  // namespace

// ---- loading

void mbWindow_Loading::describe(Type<mbWindow_Loading>& type) {
    type.field("m_waitTime", &mbWindow_Loading::m_waitTime);
    type.field("m_animObj", &mbWindow_Loading::m_animObj);
    type.field("isInPellorinLoadingManager", &mbWindow_Loading::isInPellorinLoadingManager);
}

void mbWindow_Loading::onEnable() {
    // With the flag set the spinner is left as it is; if it is already active, onUpdate has
    // nothing to do.
    if (!isInPellorinLoadingManager)
        if (auto* spinner = m_animObj.get()) spinner->setActive(false);
    // Taken on every enable, so each showing of the window waits the full time again.
    m_startTime = static_cast<float>(gameTime().realtimeSinceStartup());
}

void mbWindow_Loading::onUpdate() {
    auto* spinner = m_animObj.get();
    if (!spinner || spinner->activeSelf()) return;
    if (static_cast<float>(gameTime().realtimeSinceStartup()) - m_startTime > m_waitTime)
        spinner->setActive(true);
}

// ---- progress

void mbWindow_NowLoading::describe(Type<mbWindow_NowLoading>& type) {
    type.field("m_left", &mbWindow_NowLoading::m_left);
    type.field("m_right", &mbWindow_NowLoading::m_right);
    type.field("m_gauge", &mbWindow_NowLoading::m_gauge);
}

void mbWindow_NowLoading::onStart() {
    Init();
    if (m_left) m_left->setText(GM::cLocalize::Get("NowLoading_Left"));
    m_rightFmt = percentFormat();
    SetProgress(0);
}

void mbWindow_NowLoading::SetProgress(float progress) {
    float p = std::clamp(progress, 0.0f, 1.0f);
    // Progress may be given before the window's start.
    if (m_rightFmt.empty()) m_rightFmt = percentFormat();
    // The percentage is cut, not rounded: 0.456 shows 45. A table format can also use {1} for the
    // fraction itself.
    if (m_right) m_right->setText(format(m_rightFmt, static_cast<int>(p * 100), p));
    if (m_gauge) m_gauge->setFillAmount(p);
}

// ---- fade

void mbWindow_Fade::describe(Type<mbWindow_Fade>& type) {
    type.field("m_FadeTarget", &mbWindow_Fade::m_FadeTarget);
    type.field("m_FadeTime", &mbWindow_Fade::m_FadeTime);
}

void mbWindow_Fade::FadeOut() {
    // A fade out asked for while a fade in is running is dropped, not queued; FadeIn does the same
    // the other way round.
    if (!m_FadeInEnd) return;
    startRoutine(fade(true));
}

void mbWindow_Fade::FadeIn() {
    if (!m_FadeOutEnd) return;
    startRoutine(fade(false));
}

Routine mbWindow_Fade::fade(bool out) {
    if (auto* target = m_FadeTarget.get()) m_Img = target->getComponent<Picture>();
    bool& end = out ? m_FadeOutEnd : m_FadeInEnd;
    end = false;
    float elapsed = 0;
    // Changes only the alpha, so the image keeps its own colour. Without an image the fade still
    // takes its time and sets its end flag.
    auto apply = [this](float alpha) {
        if (auto* image = m_Img.get()) {
            Color c = image->color();
            c.a = alpha;
            image->setColor(c);
        }
    };
    while (true) {
        // Falls back to unscaled time when the game's delta is 0, so a fade still finishes while
        // the game is paused.
        elapsed += gameTime().deltaTime() > 0 ? gameTime().deltaTime() : gameTime().unscaledDeltaTime();
        if (elapsed >= m_FadeTime) break;
        float rate = m_FadeTime > 0 ? std::clamp(elapsed / m_FadeTime, 0.0f, 1.0f) : 1.0f;
        // With a fade time of 0.2 and frames of 0.06, fading out writes 0.3, 0.6 and 0.9 before
        // the loop ends.
        apply(out ? rate : 1 - rate);
        co_await nextFrame();
    }
    // The loop stops short of the end value, so it is written exactly here, before the flag
    // reports the fade as done. A fade time of 0 comes straight here.
    apply(out ? 1.0f : 0.0f);
    end = true;
}

}  // namespace Braxo::View
