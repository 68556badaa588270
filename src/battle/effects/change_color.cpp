/*
 * Tints the materials of a target with a repeating gradient and puts their colours back when the
 * component is destroyed. onStart saves the original colours and starts two routines: FadeIn
 * raises m_FadeRate, while Cycle reads it each frame to blend between original and gradient.
 * Setting m_Stop makes onUpdate start FadeOut, whose final flag tells Cycle to destroy the object.
 */
#include "battle/effects/change_color.h"

#include <algorithm>

#include "battle/effects/effect_kit.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

void mbChangeColor::onStart() {
    // Without a target or renderer m_Running stays false, so nothing is tinted and m_Stop has no
    // effect.
    if (!m_Target) return;
    m_Renderer = m_Target->getComponent<Renderer>();
    if (!m_Renderer) return;
    m_Colors1.clear();
    for (const auto& material : m_Renderer->materials()) {
        const Material* m = material.get();
        // A material without the property still gets an entry, so that indexes match the material
        // list. Saving must precede Cycle, which overwrites these colours.
        m_Colors1.push_back(m && m->hasProperty(m_ColorProperty) ? m->color(m_ColorProperty)
                                                                 : Color::white());
    }
    m_Running = true;
    startRoutine(FadeIn());
    startRoutine(Cycle());
}

void mbChangeColor::onUpdate() {
    if (!m_Running) return;
    // m_LastStop makes this a one-time start; otherwise each frame with m_Stop set would launch
    // another FadeOut.
    if (m_Stop && !m_LastStop) {
        m_LastStop = true;
        startRoutine(FadeOut());
    }
}

Routine mbChangeColor::FadeIn() {
    float time = 0;
    while (time < m_FadeInTime) {
        time += EffectKit::FrameTime();
        m_FadeRate = std::clamp(m_FadeInTime > 0 ? time / m_FadeInTime : 1.0f, 0.0f, 1.0f);
        co_await nextFrame();
    }
    // Also covers a fade time of 0, where the loop is skipped and the full tint applies at once.
    m_FadeRate = 1;
}

Routine mbChangeColor::FadeOut() {
    float time = 0;
    while (time < m_FadeOutTime) {
        time += EffectKit::FrameTime();
        m_FadeRate = 1 - std::clamp(m_FadeOutTime > 0 ? time / m_FadeOutTime : 1.0f, 0.0f, 1.0f);
        co_await nextFrame();
    }
    m_FadeRate = 0;
    // Set last, because Cycle destroys the object as soon as it sees this.
    m_FadeOutDone = true;
}

Routine mbChangeColor::Cycle() {
    float t = 0;
    for (;;) {
        if (m_FadeOutDone) {
            destroy(object());
            co_return;
        }
        t += EffectKit::FrameTime();
        // Subtracting keeps the remainder, so the rhythm does not slip: with a cycle of 0.5, 0.51
        // becomes 0.01. A frame longer than a cycle can leave t above it, which the clamp below
        // limits to the gradient's end.
        if (t >= m_Cycle) t -= m_Cycle;
        const float u = m_Cycle > 0 ? std::clamp(t / m_Cycle, 0.0f, 1.0f) : 0.0f;
        const Color c = m_Colors.evaluate(u);
        if (Renderer* renderer = m_Renderer.get()) {
            auto materials = renderer->materials();
            for (size_t i = 0; i < materials.size(); ++i) {
                Material* m = materials[i].get();
                if (!m || !m->hasProperty(m_ColorProperty)) continue;
                // Blending starts from the saved colour and not the current one, so the tint does
                // not build up from frame to frame.
                const Color base = i < m_Colors1.size() ? m_Colors1[i] : Color::white();
                m->setColor(m_ColorProperty, m_FadeRate >= 1 ? c : Color::lerp(base, c, m_FadeRate));
            }
        }
        co_await nextFrame();
    }
}

// Runs however the object comes to be destroyed, so a target does not keep the tint when the
// effect is removed early.
void mbChangeColor::onDestroy() {
    Renderer* renderer = m_Renderer.get();
    if (!renderer || m_Colors1.empty()) return;
    auto materials = renderer->materials();
    for (size_t i = 0; i < materials.size() && i < m_Colors1.size(); ++i)
        if (Material* m = materials[i].get(); m && m->hasProperty(m_ColorProperty))
            m->setColor(m_ColorProperty, m_Colors1[i]);
}

void mbChangeColor::describe(Type<mbChangeColor>& type) {
    type.field("m_ColorProperty", &mbChangeColor::m_ColorProperty);
    type.field("m_Colors", &mbChangeColor::m_Colors);
    type.field("m_Cycle", &mbChangeColor::m_Cycle);
    type.link("m_Target", &mbChangeColor::m_Target);
    type.field("m_Stop", &mbChangeColor::m_Stop);
    type.field("m_FadeInTime", &mbChangeColor::m_FadeInTime);
    type.field("m_FadeOutTime", &mbChangeColor::m_FadeOutTime);
    type.field("m_FadeRate", &mbChangeColor::m_FadeRate);
    type.field("m_Colors1", &mbChangeColor::m_Colors1);
    type.field("m_LastStop", &mbChangeColor::m_LastStop);
    type.field("m_FadeOutDone", &mbChangeColor::m_FadeOutDone);
}

}  // namespace Braxo::Play
