/*
 * Redraws the circular gauges each frame from rate and alpha values that other code sets, touching
 * a picture only when its value has changed. Each value has a last-drawn copy that starts at -1,
 * so a normal starting value is drawn on the first update. The ring also follows its target object
 * on screen.
 */
#include "battle/hud/ui_radial.h"

#include "battle/hud/ui_man.h"
#include "engine/base/numbers.h"
#include "engine/render/camera.h"
#include "engine/ui/picture.h"

namespace Braxo::Play {

void mbUIRadial::describe(Type<mbUIRadial>& type) {
    type.field("m_Bar", &mbUIRadial::m_Bar);
    type.field("m_Rate", &mbUIRadial::m_Rate);
}

void mbUIRadial::onUpdate() {
    if (!m_Bar || m_Rate == m_LastRate) return;
    auto image = m_Bar->getComponent<Picture>();
    if (!image) return;
    image->setFillAmount(clamp01(m_Rate));
    // Stored only after a picture was found and filled, so a missing picture is looked for again
    // on the next update.
    m_LastRate = m_Rate;
}

void mbUIRadialBar::describe(Type<mbUIRadialBar>& type) {
    type.field("m_Bar", &mbUIRadialBar::m_Bar);
    type.field("m_BackGround", &mbUIRadialBar::m_BackGround);
    type.field("m_Attention", &mbUIRadialBar::m_Attention);
    type.field("m_TargetObj", &mbUIRadialBar::m_TargetObj);
    type.field("m_OffsetPos", &mbUIRadialBar::m_OffsetPos);
    type.field("m_Rate", &mbUIRadialBar::m_Rate);
    type.field("m_BaseAlpha", &mbUIRadialBar::m_BaseAlpha);
    type.field("m_Alpha", &mbUIRadialBar::m_Alpha);
    type.field("m_MimicAlpha", &mbUIRadialBar::m_MimicAlpha);
    type.field("m_Colors", &mbUIRadialBar::m_Colors);
}

// The colour keys supply only the hue; their alpha is replaced by the one passed in.
Color mbUIRadialBar::GetColor(float rate, float alpha) const {
    Color c = blendColorKeys(m_Colors, rate);
    c.a = alpha;
    return c;
}

namespace {

void setAlphaKeepColour(Picture& image, float alpha) {
    Color c = image.color();
    c.a = alpha;
    image.setColor(c);
}

}  // namespace

void mbUIRadialBar::onUpdate() {
    mbUIMan* ui = mbUIMan::Instance();
    if (m_TargetObj && ui && ui->MainCamera())
        transform().setLocalPosition(
            ui->ConvToUIPos(m_TargetObj->transform().position() + m_OffsetPos, false));

    if (m_Bar && m_BackGround) {
        auto ring = m_Bar->getComponent<Picture>();
        auto back = m_BackGround->getComponent<Picture>();
        if (ring && back) {
            if (m_Rate != m_LastRate || m_Alpha != m_LastAlpha) {
                ring->setFillAmount(clamp01(m_Rate));
                m_LastRate = m_Rate;
                ring->setColor(GetColor(m_Rate, m_Alpha * m_BaseAlpha));
            }
            if (m_Alpha != m_LastAlpha) {
                setAlphaKeepColour(*back, clamp01(m_Alpha * m_BaseAlpha));
                // Updated only here, because the ring's test above needs the old alpha too;
                // storing it earlier would leave the background at its former fade.
                m_LastAlpha = m_Alpha;
            }
        }
    }
    if (m_Attention && m_MimicAlpha != m_LastMimicAlpha) {
        if (auto warning = m_Attention->getComponent<Picture>())
            setAlphaKeepColour(*warning, clamp01(m_MimicAlpha));
        m_LastMimicAlpha = m_MimicAlpha;
    }
}

}  // namespace Braxo::Play
