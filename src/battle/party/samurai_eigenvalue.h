// The Samurai's tuning table: the shared skill pair, wind blades, thrust and rain slashing, the
// dome, the Cutting In Two bomb, the party skills and the drawn-sword shot.
#pragma once

#include "battle/party/tuning_table.h"

namespace Braxo::Play {

// Each F entry is expanded twice. F(float, PSYCHE_END_TIME2, 0.5f) becomes the member float
// PSYCHE_END_TIME2 = 0.5f; and, in describe, the reflected field "PSYCHE_END_TIME2". Renaming an
// entry therefore also changes the name that reflection knows it by. SKILL_WAIT_SHOT and
// SKILL_COOL_DOWN_TIME are looked up by those exact strings for action skill ids 44 to 46 and 100
// to 109, and both must stay float or the pair is refused. COMMON_ID's braces hold commas, which
// the preprocessor counts as argument separators; the variadic tail of F puts them back together.
#define BRAXO_SAMURAI_EIGENVALUE_FIELDS(F)                                                  \
    F(float, SKILL_WAIT_SHOT, 1)                                                            \
    F(float, SKILL_COOL_DOWN_TIME, 4)                                                       \
    F(float, WIND_BLADES_DAMAGE_INTERVAL, 0.2f)                                             \
    F(float, THREE_THRUST_RANGE, 30)                                                        \
    F(float, THREE_THRUST_DAMAGE_INTERVAL, 0.2f)                                            \
    F(int, RAIN_SLASHING_BULLET_NUM, 5)                                                     \
    F(float, RAIN_SLASHING_DAMAGE_INTERVAL, 0.4f)                                           \
    F(float, RAIN_SLASHING_ERASE_RADIUS, 0)                                                 \
    F(float, RAIN_SLASHING_OUT_SPEED, 1)                                                    \
    F(float, PSYCHE_END_TIME, 1)                                                            \
    F(float, PSYCHE_END_TIME2, 0.5f)                                                        \
    F(float, PSYCHE_COLLISION_STEP, 1.5f)                                                   \
    F(float, PSYCHE_SCALE2, 5)                                                              \
    F(float, CUTTING_IN_TWO_STOP_TIME, 2)                                                   \
    F(float, CUTTING_IN_TWO_STOP_TIME2, 4)                                                  \
    F(float, CUTTING_IN_TWO_INVINCIBLE_TIME, 3)                                             \
    F(float, CUTTING_IN_TWO_SHOT_WAIT, 3)                                                   \
    F(float, CUTTING_IN_TWO_EFFECT1_TIME1, 0)                                               \
    F(float, CUTTING_IN_TWO_EFFECT1_TIME2, 4.5f)                                            \
    F(float, CUTTING_IN_TWO_EFFECT2_TIME1, 0)                                               \
    F(float, CUTTING_IN_TWO_EFFECT2_TIME2, 4.5f)                                            \
    F(float, CUTTING_IN_TWO_SE1_TIME, 0.2f)                                                 \
    F(float, CUTTING_IN_TWO_SE2_TIME, 1)                                                    \
    F(float, PARTY_SKILL1_REDUCE_LIFE, 30)                                                  \
    F(int, PARTY_SKILL2_DEFEAT_NUM, 5)                                                      \
    F(int, PARTY_SKILL2_LEVELUP_LIMIT, 5)                                                   \
    F(ShotKindList, COMMON_ID,                                                              \
      {GM::ePlayerShot::Samurai01, GM::ePlayerShot::Samurai02, GM::ePlayerShot::Samurai03}) \
    F(float, IAI_OFFSET_Z, 1)                                                               \
    F(float, IAI_MOTION_BUSY_TIME1, 0.1f)                                                   \
    F(float, IAI_MOTION_BUSY_TIME2, 0.26f)                                                  \
    F(float, IAI_MOTION_BUSY_TIME2B, 0.35f)                                                 \
    F(float, IAI_SHOT_ANGLE, 60)                                                            \
    F(float, IAI_SHOT_DELAY, -0.03f)                                                        \
    F(float, IAI_OFFSET_RANGE, 1)

// Values come from default member initializers, so a plain cSamuraiEigenvalue{} already holds the
// whole built-in table. SamuraiTable() relies on that for the constant it returns when the party
// manager has no table to give.
class cSamuraiEigenvalue {
  public:
    // The list is passed by its bare name: a function-like macro without parentheses is left
    // unexpanded until BRAXO_TUNING_MEMBERS applies it to the member macro. The expansion brings
    // its own semicolons and only declares describe, so the body has to come from one
    // BRAXO_TUNING_DESCRIBE with this same list. A different list there would reflect other fields
    // than the class has.
    BRAXO_TUNING_MEMBERS(cSamuraiEigenvalue, BRAXO_SAMURAI_EIGENVALUE_FIELDS)
};

}  // namespace Braxo::Play
