// The Ninja's tuning table: the shared skill pair and two skill timings.
#pragma once

#include "battle/party/tuning_table.h"

namespace Braxo::Play {

#define BRAXO_NINJA_EIGENVALUE_FIELDS(F)    \
    F(float, SKILL_WAIT_SHOT, 1)            \
    F(float, SKILL_COOL_DOWN_TIME, 4)       \
    F(float, ART_OF_DIVISION_BLINK_TIME, 1) \
    F(float, SCUFFLE_LIGHTNING_DAMAGE_INTERVAL, 0.25f)

class cNinjaEigenvalue {
  public:
    BRAXO_TUNING_MEMBERS(cNinjaEigenvalue, BRAXO_NINJA_EIGENVALUE_FIELDS)
};

}  // namespace Braxo::Play
