// A curve of the tuning tables: keys joined by cubic Hermite segments with the keys' tangents;
// before the first key and after the last it holds their values.
#pragma once

#include <vector>

#include "engine/reflect/type.h"

namespace Braxo::Play {

struct sCurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    static void describe(Type<sCurveKey>& type) {
        type.field("time", &sCurveKey::time);
        type.field("value", &sCurveKey::value);
        type.field("inTangent", &sCurveKey::inTangent);
        type.field("outTangent", &sCurveKey::outTangent);
    }
};

class cTuningCurve {
  public:
    std::vector<sCurveKey> m_Keys;

    cTuningCurve() = default;
    // Keys (time, value) with flat tangents, as every built-in default curve has.
    cTuningCurve(std::initializer_list<std::pair<float, float>> keys);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    static void describe(Type<cTuningCurve>& type) { type.field("m_Keys", &cTuningCurve::m_Keys); }
};

}  // namespace Braxo::Play
