/*
 * Picks a pair of neighbouring keys for a rate and blends their colours in a straight line.
 */
#include "battle/hud/color_value.h"

#include "engine/base/numbers.h"

namespace Braxo::Play {

void cColorValue::describe(Type<cColorValue>& type) {
    type.field("m_Col", &cColorValue::m_Col);
    type.field("m_Val", &cColorValue::m_Val);
}

Color blendColorKeys(const std::vector<cColorValue>& keys, float rate) {
    if (keys.empty()) return Color::white();
    if (keys.size() < 2) return keys.front().m_Col;
    // The first match wins: with keys at 0, 0.5 and 1, a rate of 0.5 takes the first pair at
    // factor 1, and 0.75 the second at 0.5.
    size_t i = 0;
    for (size_t k = 0; k + 1 < keys.size(); ++k) {
        if (keys[k].m_Val <= rate && rate <= keys[k + 1].m_Val) {
            i = k;
            break;
        }
    }
    const cColorValue& a = keys[i];
    const cColorValue& b = keys[i + 1];
    const float span = b.m_Val - a.m_Val;
    // Two keys at one position: the later key's colour holds from there on.
    const float t = span != 0 ? clamp01((rate - a.m_Val) / span) : (rate >= b.m_Val ? 1.0f : 0.0f);
    return Color::lerp(a.m_Col, b.m_Col, t);
}

}  // namespace Braxo::Play
