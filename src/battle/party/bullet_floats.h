// One row of float values of a shot, indexed by the unit's shot class level.
#pragma once

#include <vector>

#include "engine/reflect/type.h"

namespace Braxo::Play {

class cBulletFloats {
  public:
    std::vector<float> m_Params;

    static void describe(Type<cBulletFloats>& type) { type.field("m_Params", &cBulletFloats::m_Params); }
};

}  // namespace Braxo::Play
