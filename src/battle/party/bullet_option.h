// Extra shots of a normal shot at one class level: positions relative to the unit, each with a pair
// of factors.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/type.h"

namespace Braxo::Play {

struct cBulletOption {
    std::vector<Vector3> m_Pos;
    std::vector<Vector2> m_Rate;

    static void describe(Type<cBulletOption>& type) {
        type.field("m_Pos", &cBulletOption::m_Pos);
        type.field("m_Rate", &cBulletOption::m_Rate);
    }
};

}  // namespace Braxo::Play
