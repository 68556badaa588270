#include "battle/effects/flash_color.h"

#include <algorithm>

#include "battle/effects/effect_kit.h"
#include "battle/hud/ui_man.h"
#include "engine/base/easing.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

namespace {

Color propertyOr(const Material& m, const std::string& name) {
    return m.hasProperty(name) ? m.color(name) : Color::white();
}

}  // namespace

void mbColors::onStart() {
    auto renderer = getComponent<Renderer>();
    m_Colors1.clear();
    m_Colors2.clear();
    m_Colors3.clear();
    if (renderer) {
        for (const auto& material : renderer->sharedMaterials()) {
            const Material* m = material.get();
            m_Colors1.push_back(m ? propertyOr(*m, m_ColorProperty1) : Color::white());
            m_Colors2.push_back(m ? propertyOr(*m, m_ColorProperty2) : Color::white());
            m_Colors3.push_back(m ? propertyOr(*m, m_ColorProperty3) : Color::white());
        }
    }
    m_Captured = true;
}

void mbColors::describe(Type<mbColors>& type) {
    type.field("m_ColorProperty1", &mbColors::m_ColorProperty1);
    type.field("m_ColorProperty2", &mbColors::m_ColorProperty2);
    type.field("m_ColorProperty3", &mbColors::m_ColorProperty3);
    type.field("m_Colors1", &mbColors::m_Colors1);
    type.field("m_Colors2", &mbColors::m_Colors2);
    type.field("m_Colors3", &mbColors::m_Colors3);
}

void mbFlashColor::onStart() {
    auto renderer = getComponent<Renderer>();
    if (!renderer || renderer->materialCount() == 0) {
        destroy(Ref<mbFlashColor>(this), std::max(m_LifeTime, 0.0f));
        return;
    }
    m_Materials = renderer->materials();
    m_Colors = getComponent<mbColors>();
    if (!m_Colors) m_Colors = gameObject().addComponent<mbColors>();
    startRoutine(m_UseCurve ? CurveAction() : BlinkAction());
}

float mbFlashColor::Step() const {
    return m_UnscaledTime ? EffectKit::UnscaledFrameTime() : EffectKit::FrameTime();
}

void mbFlashColor::End() {
    destroy(Ref<mbFlashColor>(this));
}

void mbFlashColor::Apply(float r) {
    if (m_RedAction)
        if (mbUIMan* hud = mbUIMan::Instance()) hud->SetUnitRedRate(r);
    const mbColors* base = m_Colors.get();
    if (!base) return;
    m_Declared.resize(m_Materials.size());
    for (size_t i = 0; i < m_Materials.size(); ++i) {
        Material* m = m_Materials[i].get();
        if (!m) continue;
        Declared& has = m_Declared[i];
        const Shader* shader = m->shader().get();
        if (has.shader != shader || !shader)
            has = {shader, m->hasProperty(m_ColorProperty1), m->hasProperty(m_ColorProperty2),
                   m->hasProperty(m_ColorProperty3), m->hasProperty(m_Property4)};
        auto captured = [&](const std::vector<Color>& colors) {
            return i < colors.size() ? colors[i] : Color::white();
        };
        if (m_UseColor1 && has.color1)
            m->setColor(m_ColorProperty1, Color::lerp(captured(base->m_Colors1), m_Color1, r));
        if (m_UseColor2 && has.color2)
            m->setColor(m_ColorProperty2, Color::lerp(captured(base->m_Colors2), m_Color2, r));
        if (m_UseColor3) {
            if (has.color3)
                m->setColor(m_ColorProperty3, Color::lerp(captured(base->m_Colors3), m_Color3, r));
            if (has.power) m->setFloat(m_Property4, r * m_Color3.a);
        }
    }
}

float mbFlashColor::BlinkStrength(float x, bool rising) {
    const float e = ease(Ease::InOutQuad, std::clamp(x, 0.0f, 1.0f));
    return rising ? e * e : 1 - e * e;
}

// Rising and falling half-cycles in turn, starting with a rise and always ending after a fall.
Routine mbFlashColor::BlinkAction() {
    while (!m_Colors || !m_Colors->Captured()) co_await nextFrame();
    const float h = m_BlinkCycle / 2;
    float remaining = m_LifeTime;
    // A cycle of 0 or less would never leave its first phase.
    if (remaining <= 0 || h <= 0) {
        End();
        co_return;
    }
    float t = 0;
    bool rising = true;
    for (;;) {
        while (t >= h) {
            remaining -= h;
            const bool endedRising = rising;
            rising = !rising;
            t = 0;
            if (endedRising && remaining <= 0) {
                remaining = 0.001f;
            } else if (remaining <= 0) {
                End();
                co_return;
            }
        }
        t += Step();
        Apply(BlinkStrength(t / h, rising));
        co_await nextFrame();
    }
}

Routine mbFlashColor::CurveAction() {
    while (!m_Colors || !m_Colors->Captured()) co_await nextFrame();
    float t = m_UnscaledTime ? m_SkipTime : 0;
    bool dirty = false;
    while (!(t > m_LifeTime)) {
        t += Step();
        const float u = m_LifeTime > 0 ? std::clamp(t / m_LifeTime, 0.0f, 1.0f) : 1.0f;
        const float r = m_Curve.Evaluate(u);
        if (dirty || r > 0) {
            dirty = true;
            Apply(r);
        } else if (m_RedAction) {
            if (mbUIMan* hud = mbUIMan::Instance()) hud->SetUnitRedRate(r);
        }
        co_await nextFrame();
    }
    End();
}

void mbFlashColor::FlashRenderers(GameObject& root, const cSetting& setting) {
    for (auto& renderer : root.getComponentsInChildren<Renderer>(true)) {
        if (!renderer || renderer->gameObject().name() == "Shadow") continue;
        auto flash = renderer->gameObject().addComponent<mbFlashColor>();
        flash->m_Color1 = flash->m_Color2 = flash->m_Color3 = setting.color;
        flash->m_UseColor1 = setting.use1;
        flash->m_UseColor2 = setting.use2;
        flash->m_UseColor3 = setting.use3;
        flash->m_LifeTime = setting.lifeTime;
        flash->m_BlinkCycle = setting.blinkCycle;
        flash->m_RedAction = setting.redAction;
    }
}

bool mbFlashColor::FirstRendererFlashes(const GameObject& root) {
    auto first = root.getComponentInChildren<Renderer>(true);
    return first && first->gameObject().getComponent<mbFlashColor>();
}

void mbFlashColor::describe(Type<mbFlashColor>& type) {
    type.field("m_ColorProperty1", &mbFlashColor::m_ColorProperty1);
    type.field("m_ColorProperty2", &mbFlashColor::m_ColorProperty2);
    type.field("m_ColorProperty3", &mbFlashColor::m_ColorProperty3);
    type.field("m_Property4", &mbFlashColor::m_Property4);
    type.field("m_Color1", &mbFlashColor::m_Color1);
    type.field("m_Color2", &mbFlashColor::m_Color2);
    type.field("m_Color3", &mbFlashColor::m_Color3);
    type.field("m_LifeTime", &mbFlashColor::m_LifeTime);
    type.field("m_BlinkCycle", &mbFlashColor::m_BlinkCycle);
    type.field("m_UseColor1", &mbFlashColor::m_UseColor1);
    type.field("m_UseColor2", &mbFlashColor::m_UseColor2);
    type.field("m_UseColor3", &mbFlashColor::m_UseColor3);
    type.field("m_UseCurve", &mbFlashColor::m_UseCurve);
    type.field("m_Curve", &mbFlashColor::m_Curve);
    type.field("m_RedAction", &mbFlashColor::m_RedAction);
    type.field("m_UnscaledTime", &mbFlashColor::m_UnscaledTime);
    type.field("m_SkipTime", &mbFlashColor::m_SkipTime);
    type.link("m_Colors", &mbFlashColor::m_Colors);
}

}  // namespace Braxo::Play
