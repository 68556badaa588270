// One entry of the shot reserve ring: an absorbed enemy bullet waiting to be fired back as a shot.
#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/reflect/type.h"

namespace Braxo::Play {

class cLaunchShotReserve {
  public:
    Vector3 m_Pos;
    int16_t m_Idx = 0;        // merged launch base
    int16_t m_Attribute = 0;  // element - 1
    int16_t m_Attacker = 0;   // party slot the shot is credited to
    int16_t m_AttackIndex = 0;

    static void describe(Type<cLaunchShotReserve>& type);
};

}  // namespace Braxo::Play
