/*
 * Pushes the template's colour, mode, distances and density into the fog of the current Graphics,
 * then fades by scaling the density alone. onUpdate turns a rise of m_Start or m_Stop into one
 * routine, which calls SetAlpha once a frame and lowers its flags at the end so that the next rise
 * counts again. Without a current Graphics the component's own fields still advance and just the
 * fog writes are skipped.
 */
#include "battle/effects/fog.h"

#include <algorithm>

#include "battle/effects/effect_kit.h"
#include "engine/render/graphics.h"

namespace Braxo::Play {

namespace {

Fog* sceneFog() {
    Graphics* graphics = Graphics::current();
    return graphics ? &graphics->fog() : nullptr;
}

}  // namespace

void mbFog::SetFog() {
    m_IsFog = true;
    if (Fog* fog = sceneFog()) {
        fog->color = m_Color;
        // A mode outside 1 to 3 falls back to linear, so the cast never makes an unnamed value.
        fog->mode = m_Mode >= 1 && m_Mode <= 3 ? static_cast<FogMode>(m_Mode) : FogMode::Linear;
        fog->enabled = true;
        fog->start = m_StartDistance;
        fog->end = m_EndDistance;
        fog->density = m_Density;
    }
    m_Rate = 1;
}

void mbFog::SetAlpha(float rate) {
    const float density = m_Density * rate;
    Fog* fog = sceneFog();
    if (fog) fog->density = density;
    // The switch is written just when the density crosses zero: m_Density 0.02 at rate 0.5 gives
    // 0.01 and leaves an enabled fog alone.
    if (density > 0 && !m_IsFog) {
        if (fog) fog->enabled = true;
        m_IsFog = true;
    } else if (density <= 0 && m_IsFog) {
        if (fog) fog->enabled = false;
        m_IsFog = false;
    }
}

void mbFog::onStart() {
    m_Update = false;
    SetFog();
}

void mbFog::onUpdate() {
    if (m_Update) SetFog();
    if (m_Stop && !m_LastStop) {
        m_LastStop = true;
        startRoutine(FadeOut());
    }
    if (m_Start && !m_LastStart) {
        m_LastStart = true;
        startRoutine(FadeIn());
    }
}

Routine mbFog::FadeIn() {
    float t = 0;
    while (t < m_FadeInTime) {
        t += EffectKit::FrameTime();
        m_Rate = std::clamp(m_FadeInTime > 0 ? t / m_FadeInTime : 1.0f, 0.0f, 1.0f);
        SetAlpha(m_Rate);
        co_await nextFrame();
    }
    co_await nextFrame();
    // Both flags drop together; with m_LastStart alone cleared, the raised m_Start would begin
    // another fade.
    m_Start = false;
    m_LastStart = false;
}

Routine mbFog::FadeOut() {
    float t = 0;
    while (t < m_FadeOutTime) {
        t += EffectKit::FrameTime();
        m_Rate = 1 - std::clamp(m_FadeOutTime > 0 ? t / m_FadeOutTime : 1.0f, 0.0f, 1.0f);
        SetAlpha(m_Rate);
        co_await nextFrame();
    }
    // A fade time of 0 skips the loop, so this call is what switches the fog off then.
    SetAlpha(0);
    co_await nextFrame();
    m_Stop = false;
    m_LastStop = false;
}

void mbFog::describe(Type<mbFog>& type) {
    type.field("m_Start", &mbFog::m_Start);
    type.field("m_Stop", &mbFog::m_Stop);
    type.field("m_FadeInTime", &mbFog::m_FadeInTime);
    type.field("m_FadeOutTime", &mbFog::m_FadeOutTime);
    type.field("m_Color", &mbFog::m_Color);
    type.field("m_Mode", &mbFog::m_Mode);
    type.field("m_StartDistance", &mbFog::m_StartDistance);
    type.field("m_EndDistance", &mbFog::m_EndDistance);
    type.field("m_Density", &mbFog::m_Density);
    type.field("m_IsFog", &mbFog::m_IsFog);
    type.field("m_Update", &mbFog::m_Update);
    type.field("m_Rate", &mbFog::m_Rate);
    type.field("m_LastStop", &mbFog::m_LastStop);
    type.field("m_LastStart", &mbFog::m_LastStart);
}

}  // namespace Braxo::Play
