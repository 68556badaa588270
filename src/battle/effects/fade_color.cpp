/*
 * Drives a fade by scaling the alpha of captured base colours and writing the result to the
 * target's materials. onStart captures the bases and picks a renderer or, failing that, a UI
 * graphic. onUpdate turns a raised flag into a coroutine, which steps the rate once per frame
 * through SetAlpha. A latch beside each flag stays set while the coroutine runs, so a flag left up
 * does not start a second one.
 */
#include "battle/effects/fade_color.h"

#include <algorithm>

#include "battle/effects/effect_kit.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace Braxo::Play {

void mbFadeColor::onStart() {
    m_Colors1.clear();
    if (!m_Target) return;
    m_Renderer = m_Target->getComponent<Renderer>();
    if (m_Renderer) {
        for (const auto& material : m_Renderer->materials()) {
            const Material* m = material.get();
            // Materials without the property get a white placeholder, so that index i keeps
            // matching material i in SetAlpha.
            m_Colors1.push_back(m && m->hasProperty(m_ColorProperty) ? m->color(m_ColorProperty)
                                                                     : Color::white());
        }
        return;
    }
    m_Image = m_Target->getComponent<Graphic>();
    if (!m_Image) return;
    Color base = Color::white();
    if (const Material* m = m_Image->material().get(); m && m->hasProperty(m_ColorProperty)) {
        base = m->color(m_ColorProperty);
        // The picture's own alpha is dropped, so a rate of 1 makes it fully opaque.
        base.a = 1;
    }
    m_Colors1.push_back(base);
    // A picture stays hidden until a fade-in shows it; the renderer path above leaves visibility
    // alone.
    m_Image->setEnabled(false);
}

void mbFadeColor::onUpdate() {
    if (m_Stop && !m_LastStop) {
        m_LastStop = true;
        startRoutine(FadeOut());
    }
    if (m_Start && !m_LastStart) {
        m_LastStart = true;
        startRoutine(FadeIn());
    }
}

void mbFadeColor::SetAlpha(float rate) {
    auto alphaOf = [&](size_t i) {
        // Scales the captured alpha, not the current one, so repeated calls do not compound: a
        // base of 0.8 at rate 0.5 gives 0.4 every time.
        Color c = i < m_Colors1.size() ? m_Colors1[i] : Color::white();
        c.a *= rate;
        return c;
    };
    if (Renderer* renderer = m_Renderer.get()) {
        auto materials = renderer->materials();
        for (size_t i = 0; i < materials.size(); ++i)
            if (Material* m = materials[i].get(); m && m->hasProperty(m_ColorProperty))
                m->setColor(m_ColorProperty, alphaOf(i));
        return;
    }
    if (Graphic* image = m_Image.get())
        if (Material* m = image->material().get(); m && m->hasProperty(m_ColorProperty))
            m->setColor(m_ColorProperty, alphaOf(0));
}

void mbFadeColor::Show(bool on) {
    if (Renderer* renderer = m_Renderer.get())
        renderer->setEnabled(on);
    else if (Graphic* image = m_Image.get())
        image->setEnabled(on);
}

Routine mbFadeColor::FadeIn() {
    if (m_Target && (m_Renderer || m_Image)) {
        Show(true);
        float time = 0;
        while (time < m_FadeInTime) {
            time += EffectKit::FrameTime();
            // The clamp takes up the last frame's overshoot: a fade of 0.1 in frames of 0.04 gives
            // 0.4, 0.8 and then 1.
            m_Rate = std::clamp(m_FadeInTime > 0 ? time / m_FadeInTime : 1.0f, 0.0f, 1.0f);
            SetAlpha(m_Rate);
            co_await nextFrame();
        }
    } else {
        // With nothing to fade, the routine still waits a frame and lowers its flags, so a later
        // request is accepted.
        co_await nextFrame();
    }
    m_Start = false;
    m_LastStart = false;
}

Routine mbFadeColor::FadeOut() {
    if (m_Target && (m_Renderer || m_Image)) {
        float time = 0;
        while (time < m_FadeOutTime) {
            time += EffectKit::FrameTime();
            m_Rate = 1 - std::clamp(m_FadeOutTime > 0 ? time / m_FadeOutTime : 1.0f, 0.0f, 1.0f);
            SetAlpha(m_Rate);
            co_await nextFrame();
        }
        // Hidden only after the last step has been written, so the fade is not cut short.
        Show(false);
        co_await nextFrame();
    } else {
        co_await nextFrame();
    }
    // Flag and latch drop together; a latch left up would block the next fade-out.
    m_Stop = false;
    m_LastStop = false;
}

void mbFadeColor::describe(Type<mbFadeColor>& type) {
    type.field("m_ColorProperty", &mbFadeColor::m_ColorProperty);
    type.link("m_Target", &mbFadeColor::m_Target);
    type.field("m_Start", &mbFadeColor::m_Start);
    type.field("m_Stop", &mbFadeColor::m_Stop);
    type.field("m_FadeInTime", &mbFadeColor::m_FadeInTime);
    type.field("m_FadeOutTime", &mbFadeColor::m_FadeOutTime);
    type.field("m_Colors1", &mbFadeColor::m_Colors1);
    type.field("m_Rate", &mbFadeColor::m_Rate);
    type.field("m_LastStop", &mbFadeColor::m_LastStop);
    type.field("m_LastStart", &mbFadeColor::m_LastStart);
}

}  // namespace Braxo::Play
