/*
 * Counts an icon's remaining time down, blinks its images through the alpha keys near the end,
 * then destroys the object.
 */
#include "battle/hud/ui_status_icon.h"

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/ui/picture.h"

namespace Braxo::Play {

void mbUIStatusIcon::describe(Type<mbUIStatusIcon>& type) {
    type.field("m_Alphas", &mbUIStatusIcon::m_Alphas);
    type.field("m_RemainTime", &mbUIStatusIcon::m_RemainTime);
    type.field("m_BlinkStartTime", &mbUIStatusIcon::m_BlinkStartTime);
    type.field("m_BlinkCycle", &mbUIStatusIcon::m_BlinkCycle);
    type.field("m_TargetImages", &mbUIStatusIcon::m_TargetImages);
}

float mbUIStatusIcon::GetAlpha(float rate) const {
    return blendColorKeys(m_Alphas, rate).a;
}

void mbUIStatusIcon::onUpdate() {
    m_RemainTime -= Engine::current().time().deltaTime();
    // An icon without images is removed on its first update, whatever time it has left.
    if (m_RemainTime < 0 || m_TargetImages.empty()) {
        destroy(object());
        return;
    }
    float alpha = 1;
    if (m_RemainTime < m_BlinkStartTime && m_BlinkCycle > 0) {
        // Only the fraction of x counts, so the keys repeat every cycle: with 1.3 s left, (2 -
        // 1.3) / 0.5 = 1.4 gives rate 0.4.
        const float x = (m_BlinkStartTime - m_RemainTime) / m_BlinkCycle;
        alpha = GetAlpha(x - std::floor(x));
    }
    for (auto& image : m_TargetImages) {
        if (!image) continue;
        Color c = image->color();
        c.a = alpha;
        image->setColor(c);
    }
}

}  // namespace Braxo::Play
