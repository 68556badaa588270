// The Wizard's tuning table: skill time pairs, passive-skill timers and factors, meteor, saw, bolt,
// lock-on and bubble geometry, bombs, and the shapes of its forward and mountain shots.
#pragma once

#include <vector>

#include "battle/party/tuning_table.h"

namespace Braxo::Play {

#define BRAXO_WIZARD_TWO_LENGTHS_BY_LEVEL \
    {6.3f, 10, 6.3f, 10, 6.3f, 10, 6.3f, 10, 6.3f, 10, 6.3f, 10, 6.3f, 10}

// Fifteen prefixes here form pairs that the skill time rows look up by name, from SKILL and
// METEOR_LINE to MAGIC_SWORD2. Id 25, for instance, has the prefix TORNADO and so reaches
// TORNADO_WAIT_SHOT (1) and TORNADO_COOL_DOWN_TIME (9). Names are matched whole, so MAGIC_SWORD
// and MAGIC_SWORD2 stay apart. MOUNTAIN1_LENGTH, MOUNTAIN2_LENGTH and MOUNTAIN2_ANGLE are empty
// until values are loaded, so a reader must check the size before indexing. WIND_BALL_POS1 and
// WIND_BALL_ACC both default to five entries, but nothing in the list ties their lengths together.
#define BRAXO_WIZARD_EIGENVALUE_FIELDS(F)                                                                    \
    F(float, SKILL_WAIT_SHOT, 1)                                                                             \
    F(float, SKILL_COOL_DOWN_TIME, 4)                                                                        \
    F(float, JOY_OF_MUSO_BOMB_CHARGE_TIME, 0.8f)                                                             \
    F(float, DAMAGE_BARRIER_TIME, 3)                                                                         \
    F(float, NUTRITIONAL_FORTIFICATION_TIME, 10)                                                             \
    F(float, REVELATION_TIME, 3)                                                                             \
    F(float, FUTILE_STRUGGLE_RAT, 0.4f)                                                                      \
    F(float, MULTIPLE_DESTRUCTION_WAIT, 0.1f)                                                                \
    F(float, MULTIPLE_DESTRUCTION_TIME, 1)                                                                   \
    F(float, MULTIPLE_DESTRUCTION_INTERVAL, 0.2f)                                                            \
    F(float, CRITICAL_TRADE_RATE, 0.75f)                                                                     \
    F(float, WIN_A_LOT_IN_SMALL_GROUPS_NUM4, 1)                                                              \
    F(float, WIN_A_LOT_IN_SMALL_GROUPS_NUM3, 2)                                                              \
    F(float, WIN_A_LOT_IN_SMALL_GROUPS_NUM2, 3)                                                              \
    F(float, WIN_A_LOT_IN_SMALL_GROUPS_NUM1, 5)                                                              \
    F(int, SHAKING_WITH_EXCITEMENT, 15)                                                                      \
    F(float, SHAKING_WITH_EXCITEMENT_INTERVAL, 0.1f)                                                         \
    F(float, SHAKING_WITH_EXCITEMENT_TIME, 4)                                                                \
    F(float, OVERCONFIDENCE_TIME, 3)                                                                         \
    F(float, OVERCONFIDENCE_ATTACK_SCALE, 2.5f)                                                              \
    F(float, HIGH_RISK_HIGH_RETURN_RADIUS, 1)                                                                \
    F(float, GARDEN_OF_THORNS_ADD, 0.1f)                                                                     \
    F(float, METEOR_LINE_WAIT_SHOT, 1)                                                                       \
    F(float, METEOR_LINE_COOL_DOWN_TIME, 4)                                                                  \
    F(float, METEOR_LINE_FALL_WIDTH, 10)                                                                     \
    F(float, METEOR_LINE_FALL_GAPZ, 1)                                                                       \
    F(float, METEOR_LINE_LAUNCH_INTERVAL, 0.2f)                                                              \
    F(float, SINGLE_METEOR_WAIT_SHOT, 0.5f)                                                                  \
    F(float, SINGLE_METEOR_COOL_DOWN_TIME, 5)                                                                \
    F(float, ROLLING_SAW_WAIT_SHOT, 1)                                                                       \
    F(float, ROLLING_SAW_COOL_DOWN_TIME, 4)                                                                  \
    F(float, ROLLING_SAW_TIME, 5)                                                                            \
    F(float, MAGIC_SAW_WAIT_SHOT, 1)                                                                         \
    F(float, MAGIC_SAW_COOL_DOWN_TIME, 4)                                                                    \
    F(float, MAGIC_SAW_TIME, 5)                                                                              \
    F(float, MAGIC_SWORD_WAIT_SHOT, 2.5f)                                                                    \
    F(float, MAGIC_SWORD_COOL_DOWN_TIME, 8)                                                                  \
    F(float, MAGIC_SWORD_DAMAGE_INTERVAL, 0.2f)                                                              \
    F(float, TORNADO_WAIT_SHOT, 1)                                                                           \
    F(float, TORNADO_COOL_DOWN_TIME, 9)                                                                      \
    F(float, TORNADO_DAMAGE_INTERVAL, 0.3f)                                                                  \
    F(float, TORNADO_TIME, 8)                                                                                \
    F(float, TORNADO_LENGTH_MAX, 16)                                                                         \
    F(float, TORNADO_LENGTH_MIN, 2)                                                                          \
    F(float, TORNADO_ANGLE, 60)                                                                              \
    F(Vector3, TORNADO_TARGET_POS, {0, 0, 10})                                                               \
    F(float, REFLECT_STORM_WAIT_SHOT, 1)                                                                     \
    F(float, REFLECT_STORM_COOL_DOWN_TIME, 9)                                                                \
    F(float, REFLECT_STORM_DAMAGE_INTERVAL, 0.3f)                                                            \
    F(float, REFLECT_STORM_TIME, 8)                                                                          \
    F(float, STICKY_BOLT_WAIT_SHOT, 1)                                                                       \
    F(float, STICKY_BOLT_COOL_DOWN_TIME, 9)                                                                  \
    F(float, STICKY_BOLT_DAMAGE_INTERVAL, 0.3f)                                                              \
    F(float, STICKY_BOLT_TIME, 8)                                                                            \
    F(float, STICKY_BOLT_LOCKON_LEN, 4)                                                                      \
    F(float, STICKY_BOLT_CENTER_ATTACK, 2)                                                                   \
    F(float, BRANCH_BOLT_WAIT_SHOT, 1)                                                                       \
    F(float, BRANCH_BOLT_COOL_DOWN_TIME, 9)                                                                  \
    F(float, BRANCH_BOLT_DAMAGE_INTERVAL, 0.3f)                                                              \
    F(float, BRANCH_BOLT_TIME, 8)                                                                            \
    F(float, BRANCH_BOLT_LOCKON_LEN, 4)                                                                      \
    F(float, BRANCH_BOLT_CENTER_ATTACK, 2)                                                                   \
    F(float, LOCK_ON_MAGIC_WAIT_SHOT, 0.5f)                                                                  \
    F(float, LOCK_ON_MAGIC_COOL_DOWN_TIME, 2)                                                                \
    F(float, LOCK_ON_MAGIC_WIDTH, 3)                                                                         \
    F(float, LOCK_ON_MAGIC_HEIGHT, 2)                                                                        \
    F(float, LOCK_ON_MAGIC_INTERVAL1, 1)                                                                     \
    F(float, LOCK_ON_MAGIC_INTERVAL2, 0.2f)                                                                  \
    F(float, LOCK_ON_MAGIC_LASER_SPEED, 20)                                                                  \
    F(float, LOCK_ON_MAGIC_LASER_SEGMENT, 64)                                                                \
    F(float, LOCK_ON_MAGIC_LASER_MIDX, 20)                                                                   \
    F(float, LOCK_ON_MAGIC_LASER_MIDY, 20)                                                                   \
    F(float, LOCK_ON_MAGIC_LASER_MIDZ, -10)                                                                  \
    F(float, WEB_MAGIC_WAIT_SHOT, 0.5f)                                                                      \
    F(float, WEB_MAGIC_COOL_DOWN_TIME, 2)                                                                    \
    F(float, MAGIC_BUBBLE_WAIT_SHOT, 0.5f)                                                                   \
    F(float, MAGIC_BUBBLE_COOL_DOWN_TIME, 5)                                                                 \
    F(float, MAGIC_BUBBLE_LAUNCH_INTERVAL, 0.1f)                                                             \
    F(float, MAGIC_BUBBLE_LAUNCH_TIME, 1)                                                                    \
    F(float, MAGIC_BUBBLE_LAUNCH_POSZ, 0.5f)                                                                 \
    F(float, MAGIC_BUBBLE_ACCELL_SCALE, 0.1f)                                                                \
    F(float, INDIGNATION_WAIT_SHOT, 0.5f)                                                                    \
    F(float, INDIGNATION_COOL_DOWN_TIME, 5)                                                                  \
    F(float, INDIGNATION_METEOR_SCALE, 10)                                                                   \
    F(int, INDIGNATION_BULLET_NUM, 12)                                                                       \
    F(float, INDIGNATION_BULLET_SPEED_MIN, 10)                                                               \
    F(float, INDIGNATION_BULLET_SPEED_MAX, 30)                                                               \
    F(ShotKindList, WIZARD005_LIKE_ID, {GM::ePlayerShot::Wizard005})                                         \
    F(FloatList, MOUNTAIN1_LENGTH, {})                                                                       \
    F(FloatList, MOUNTAIN2_LENGTH, {})                                                                       \
    F(FloatList, MOUNTAIN2_ANGLE, {})                                                                        \
    F(FloatList, ALL_FORWARD_LENGTH, BRAXO_WIZARD_TWO_LENGTHS_BY_LEVEL)                                      \
    F(FloatList, MOUNTAIN1_WIZ24_LENGTH, BRAXO_WIZARD_TWO_LENGTHS_BY_LEVEL)                                  \
    F(ShotKindList, ALL_FORWARD_ID, {GM::ePlayerShot::Wizard024})                                            \
    F(float, CARPET_DAMAGE_INTERVAL, 0.25f)                                                                  \
    F(float, DEATH_CARD_LAUNCH_INTERVAL, 0.1f)                                                               \
    F(float, DEATH_CARD_AREA_LENGTH, 5)                                                                      \
    F(float, DEATH_CARD_AREA_RADIUS, 2)                                                                      \
    F(float, DEATH_CARD_WAIT, 0.5f)                                                                          \
    F(float, DEATH_CARD_DOWN_SPEED, 10)                                                                      \
    F(float, DEATH_CARD_UP_SPEED, 5)                                                                         \
    F(float, DANCE_OF_FLAME_POS_X, 1)                                                                        \
    F(float, DANCE_OF_FLAME_POS_Z, 1)                                                                        \
    F(float, DANCE_OF_FLAME_DAMAGE_INTERVAL, 0.3f)                                                           \
    F(float, MAGIC_SWORD2_WAIT_SHOT, 2.5f)                                                                   \
    F(float, MAGIC_SWORD2_COOL_DOWN_TIME, 8)                                                                 \
    F(float, MAGIC_SWORD2_DAMAGE_INTERVAL, 0.2f)                                                             \
    F(std::vector<Vector3>, WIND_BALL_POS1, {{-5, 0, 1}, {-2.5f, 0, 1}, {0, 0, 1}, {2.5f, 0, 1}, {5, 0, 1}}) \
    F(FloatList, WIND_BALL_ACC, {0, 0.2f, 0.4f, 0.6f, 0.8f})                                                 \
    F(float, WIND_BALL_Z_WALL, 36)                                                                           \
    F(ShotKindList, BRANCH_BOLT_ID,                                                                          \
      {GM::ePlayerShot::Wizard015, GM::ePlayerShot::Wizard016, GM::ePlayerShot::Wizard017})

// The fields are public and mutable, and WriteSkillTimePair can overwrite a wait and cool-down
// pair in place, so a live table may differ from the defaults in the list. WizardTable() hands out
// a const reference, which keeps its readers from changing the shared values. The vectors belong
// to the table: copying it copies their elements, and a reference to an element does not survive a
// reallocation of its vector.
class cWizardEigenvalue {
  public:
    // An entry's type is a single macro argument. std::vector<Vector3> passes because it has no
    // comma, but a type such as a two-parameter template would be split at its comma and needs an
    // alias first. Commas in the default are fine, since they fall into the variadic part: the
    // nested braces of WIND_BALL_POS1 arrive whole. The class name given here becomes the
    // parameter type of describe, so it has to be the enclosing class. A new entry in the list
    // becomes a member here and a reflected field wherever describe is generated from the same
    // list.
    BRAXO_TUNING_MEMBERS(cWizardEigenvalue, BRAXO_WIZARD_EIGENVALUE_FIELDS)
};

}  // namespace Braxo::Play
