/*
 * Evaluates a keyed curve by clamping outside the key range and blending the two surrounding keys
 * inside it. The keys must already be in ascending time order, since nothing here sorts them.
 */
#include "battle/party/tuning_curve.h"

namespace Braxo::Play {

cTuningCurve::cTuningCurve(std::initializer_list<std::pair<float, float>> keys) {
    // The two zeros are the in and out tangents, so the curve levels off at each key and eases
    // between them instead of running straight.
    for (auto [time, value] : keys) m_Keys.push_back({time, value, 0, 0});
}

// Keys are authored in time order; evaluated per bullet per frame, so nothing is allocated.
float cTuningCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0;
    if (time <= m_Keys.front().time) return m_Keys.front().value;
    if (time >= m_Keys.back().time) return m_Keys.back().value;
    // Finds the first key at or after time. Starting at 1 keeps i - 1 valid, and the size test
    // stops i at the last key.
    size_t i = 1;
    while (i + 1 < m_Keys.size() && m_Keys[i].time < time) ++i;
    const sCurveKey& a = m_Keys[i - 1];
    const sCurveKey& b = m_Keys[i];
    float dt = b.time - a.time;
    // The division below needs a positive span.
    if (dt <= 0) return b.value;
    float t = (time - a.time) / dt;
    float t2 = t * t;
    float t3 = t2 * t;
    // The four weights blend the end values and tangents; h00 and h01 add up to 1. With flat keys
    // (0, 0) and (2, 10), time 0.5 gives t = 0.25 and h01 = 0.15625, so the result is 1.5625,
    // where a straight line would give 2.5.
    float h00 = 2 * t3 - 3 * t2 + 1;
    float h10 = t3 - 2 * t2 + t;
    float h01 = -2 * t3 + 3 * t2;
    float h11 = t3 - t2;
    // Tangents are slopes per unit of time while t runs from 0 to 1 over the segment, so they are
    // scaled by dt.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace Braxo::Play
