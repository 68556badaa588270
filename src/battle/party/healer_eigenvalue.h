// The Healer's tuning table: the shared skill pair, heal and resurrection timings, the heal drone,
// the Holy Light bomb and the Healer's party skills.
#pragma once

#include "battle/party/tuning_table.h"

namespace Braxo::Play {

// ALL_HEAL, PULSE_HEAL and PIN_POINT_HEAL each carry their own DELAY, MOTION_EFFECT and
// FORWARD_TIME, all three with the defaults 0.4, 0.5 and 1.5. The values are copies, not a shared
// setting, so a change meant for every heal has to be made in three places. The HOLY_LIGHT_TIME
// rows don't stand in number order, with 0 after 3, so find them by name and not by position.
#define BRAXO_HEALER_EIGENVALUE_FIELDS(F)        \
    F(float, SKILL_WAIT_SHOT, 1)                 \
    F(float, SKILL_COOL_DOWN_TIME, 4)            \
    F(float, ALL_HEAL_DELAY, 0.4f)               \
    F(float, ALL_HEAL_MOTION_EFFECT, 0.5f)       \
    F(float, ALL_HEAL_FORWARD_TIME, 1.5f)        \
    F(float, PULSE_HEAL_INTERVAL, 1)             \
    F(float, PULSE_HEAL_DELAY, 0.4f)             \
    F(float, PULSE_HEAL_MOTION_EFFECT, 0.5f)     \
    F(float, PULSE_HEAL_FORWARD_TIME, 1.5f)      \
    F(float, PIN_POINT_HEAL_DELAY, 0.4f)         \
    F(float, PIN_POINT_HEAL_MOTION_EFFECT, 0.5f) \
    F(float, PIN_POINT_HEAL_FORWARD_TIME, 1.5f)  \
    F(int, RESURRECTION_LINES_IDX, 7)            \
    F(float, RESURRECTION_LINES_WAIT, 1)         \
    F(int, RESURRECTION_LINES_IDX2, 8)           \
    F(float, RESURRECTION_WAIT1, 1)              \
    F(float, RESURRECTION_ROD_WAIT, 0.5f)        \
    F(float, RESURRECTION_WAIT2, 2.5f)           \
    F(float, RESURRECTION_WAIT3, 0.5f)           \
    F(float, RESURRECTION_SPEED, 2)              \
    F(float, RESURRECTION_MOTION_EFFECT, 0.5f)   \
    F(float, RESURRECTION_FORWARD_TIME, 1.5f)    \
    F(float, HEAL_DRONE_ZPOS, 2)                 \
    F(float, HEAL_DRONE_START_TIME, 2)           \
    F(float, HEAL_DRONE_COUNT_TIME, 1)           \
    F(float, HEAL_DRONE_RANGE_SCALE, 0.35f)      \
    F(float, HOLY_LIGHT_TIME1, 0.5f)             \
    F(float, HOLY_LIGHT_TIME2, 0.5f)             \
    F(float, HOLY_LIGHT_TIME3, 1.5f)             \
    F(float, HOLY_LIGHT_TIME0, 0.5f)             \
    F(float, HOLY_LIGHT_TIME4, 0.5f)             \
    F(float, HOLY_LIGHT_DAMAGE_INTERVAL, 0.25f)  \
    F(float, BLESSING_PINCH_RATE, 0.3f)          \
    F(float, BLESSING_WAIT, 1.5f)                \
    F(float, RARELY_HEAL_DAMAGE_RATE, 0.2f)      \
    F(float, RARELY_HEAL_ACTIVATION_RATE, 0.05f) \
    F(float, RARELY_HEAL_WAIT, 1.5f)             \
    F(float, LAST_PRAYER_WAIT, 1.5f)             \
    F(float, SPECIAL_DAMAGE_MULT, 1.5f)

// Each row is a plain float or int, which is why tuning_table.h is the only include. A row holding
// a curve would also need tuning_curve.h, as the gimmick table has.
class cHealerEigenvalue {
  public:
    // The list named here must be the one given for this class in eigenvalues.cpp, so that the
    // members and their description stay in step.
    BRAXO_TUNING_MEMBERS(cHealerEigenvalue, BRAXO_HEALER_EIGENVALUE_FIELDS)
};

}  // namespace Braxo::Play
