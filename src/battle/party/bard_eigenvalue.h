// The Bard's tuning table: the shared skill pair and the timings of its feasts and melody.
#pragma once

#include "battle/party/tuning_table.h"

namespace Braxo::Play {

#define BRAXO_BARD_EIGENVALUE_FIELDS(F)      \
    F(float, SKILL_WAIT_SHOT, 1)             \
    F(float, SKILL_COOL_DOWN_TIME, 4)        \
    F(float, STRUGGLE_FEAST_BLINK_TIME, 1)   \
    F(float, BURNING_FEAST_BLINK_TIME, 1)    \
    F(float, DEMONIC_RHAPSODY_BLINK_TIME, 1) \
    F(float, DEMONIC_MELODY_LAUNCH_TIME, 4)  \
    F(float, DEMONIC_MELODY_LAUNCH_INTERVAL, 0.25f)

class cBardEigenvalue {
  public:
    BRAXO_TUNING_MEMBERS(cBardEigenvalue, BRAXO_BARD_EIGENVALUE_FIELDS)
};

}  // namespace Braxo::Play
