// The Nightwalker's tuning table: its fall and self-revival, the shared skill pair, Blood Trading,
// Mad Blood, the Blood Spray bomb, its party skill and the saw and stab shots.
#pragma once

#include "battle/party/tuning_curve.h"
#include "battle/party/tuning_table.h"

namespace Braxo::Play {

// Each curve is a brace list of number pairs, and in all six the first numbers rise from 0 to 1;
// keep that order when adding a pair. Taken as position and value, NIGHTWALKER02_SPEED climbs from
// 0 to 1 at 0.3 and is back at 0 at the end, while NIGHTWALKER02_ALPHA starts at 0.1, stays at 1
// between 0.1 and 0.9 and ends at 0. The commas inside a curve still separate macro arguments: the
// default of DEAD_ALPHA_CURVE arrives as the four pieces {{0 and 1} and {1 and 0}}, so F has to
// accept a variable number of arguments.
#define BRAXO_NIGHTWALKER_EIGENVALUE_FIELDS(F)                                      \
    F(float, DEAD_EFFECT_START_TIME, 0.8f)                                          \
    F(float, DEAD_ALPHA_TIME, 1)                                                    \
    F(cTuningCurve, DEAD_ALPHA_CURVE, {{0, 1}, {1, 0}})                             \
    F(cTuningCurve, DEAD_COL_POW_CURVE, {{0, 0}, {1, -1}})                          \
    F(float, RESURRECTION_TIME1, 10)                                                \
    F(float, RESURRECTION_TIME2, 0.5f)                                              \
    F(float, RESURRECTION_LIFE_RATE, 0.5f)                                          \
    F(float, RESURRECTION_UI_LIFE, 3)                                               \
    F(float, SKILL_WAIT_SHOT, 1)                                                    \
    F(float, SKILL_COOL_DOWN_TIME, 4)                                               \
    F(float, BLOOD_TRADING_DAMAGE_INTERVAL, 20)                                     \
    F(float, BLOOD_TRADING_SHOT_SCALE, 1)                                           \
    F(float, BLOOD_TRADING_XSTART_SCALE, 1)                                         \
    F(float, BLOOD_TRADING_XSCALE_SIZE, 1)                                          \
    F(float, BLOOD_TRADING_ZSCALE_SIZE, 1)                                          \
    F(int, BLOOD_TRADING_BULLET_NUM, 5)                                             \
    F(int, BLOOD_TRADING_LAUNCH_NUM, 3)                                             \
    F(float, BLOOD_TRADING_LAUNCH_INTERVAL, 0.2f)                                   \
    F(float, BLOOD_TRADING_FADE_TIME, 0.6f)                                         \
    F(float, BLOOD_TRADING_ROTATE_ANGLE, 17)                                        \
    F(int, BLOOD_BLOOD_GEM_NUM, 3)                                                  \
    F(float, BLOOD_TRADING_WIND_SCALE, 0.2f)                                        \
    F(float, BLOOD_TRADING_WIND_SCALE2, 0.5f)                                       \
    F(int, MAD_BLOOD_BULLET_NUM, 5)                                                 \
    F(float, MAD_BLOOD_RANGE_ANGLE, 90)                                             \
    F(float, MAD_BLOOD_RANDOM_RATE, 0.5f)                                           \
    F(float, MAD_BLOOD_TIME_CHANGE_DIRECTION, 0.5f)                                 \
    F(float, MAD_BLOOD_TURNING_RATE, 0.01f)                                         \
    F(float, MAD_BLOOD_TIME_AFTER_HIT, 0.2f)                                        \
    F(int, MAD_BLOOD2_BULLET_NUM, 3)                                                \
    F(float, MAD_BLOOD2_RANGE_ANGLE, 90)                                            \
    F(float, MAD_BLOOD2_RANDOM_RATE, 0.5f)                                          \
    F(float, MAD_BLOOD2_TIME_CHANGE_DIRECTION, 0.5f)                                \
    F(float, MAD_BLOOD2_TURNING_RATE, 0.01f)                                        \
    F(float, MAD_BLOOD2_TIME_AFTER_HIT, 0.2f)                                       \
    F(float, BLOOD_SPRAY_BEFORE_DAMAGE_TIME, 1)                                     \
    F(float, BLOOD_SPRAY_DAMAGE_INTERVAL, 0.3f)                                     \
    F(float, BLOOD_SPRAY_DAMAGE_SELF, 0.5f)                                         \
    F(float, BLOOD_SPRAY_END_TIME, -2)                                              \
    F(float, PARTY_SKILL1_REDUCE_LIFE_TIME, 15)                                     \
    F(float, PARTY_SKILL1_REDUCE_LIFE1, 0.05f)                                      \
    F(float, PARTY_SKILL1_ATTACK_UP_MAX, 0.3f)                                      \
    F(ShotKindList, SAW_LIKE_ID, {GM::ePlayerShot::Nightwalker01})                  \
    F(ShotKindList, NIGHTWALKER02_LIKE_ID, {GM::ePlayerShot::Nightwalker02})        \
    F(cTuningCurve, NIGHTWALKER02_SPEED, {{0, 0}, {0.3f, 1}, {1, 0}})               \
    F(cTuningCurve, NIGHTWALKER02_ALPHA, {{0, 0.1f}, {0.1f, 1}, {0.9f, 1}, {1, 0}}) \
    F(float, NIGHTWALKER02_FADE_TIME, 0.2f)                                         \
    F(IntList, NIGHTWALKER_STAB1_TABLE, {8, 8, 8, 8, 8, 8, 8})                      \
    F(ShotKindList, NIGHTWALKER04_LIKE_ID, {GM::ePlayerShot::Nightwalker04})        \
    F(cTuningCurve, NIGHTWALKER04_SPEED, {{0, 0}, {0.3f, 1}, {1, 0}})               \
    F(cTuningCurve, NIGHTWALKER04_ALPHA, {{0, 0.1f}, {0.1f, 1}, {0.9f, 1}, {1, 0}}) \
    F(float, NIGHTWALKER04_FADE_TIME, 0.2f)

// Several groups of rows are twins that share nothing but their numbers. MAD_BLOOD and MAD_BLOOD2
// have the same six fields and differ only in the bullet count, 5 against 3; the speed, alpha and
// fade rows of NIGHTWALKER02 and NIGHTWALKER04 are equal throughout. Tuning both halves of such a
// pair means editing both. NIGHTWALKER_STAB1_TABLE has seven entries, so its valid indices are 0
// to 6, and a reader that counts to a fixed seven would run past the end of a shorter list.
// BLOOD_SPRAY_END_TIME is negative, which puts it below any time counted up from 0.
class cNightwalkerEigenvalue {
  public:
    // cTuningCurve, ShotKindList and IntList are looked up from this line, inside Braxo::Play, and
    // not where the list is written. Their headers must therefore be included before this point,
    // even though the list alone would pass the preprocessor without them. Renaming an enumerator
    // such as Nightwalker02 in GM::ePlayerShot stops the compile here until its row follows. The
    // field names do not follow it: NIGHTWALKER02_SPEED is only a name, and nothing in the list
    // ties it to the kinds held in NIGHTWALKER02_LIKE_ID.
    BRAXO_TUNING_MEMBERS(cNightwalkerEigenvalue, BRAXO_NIGHTWALKER_EIGENVALUE_FIELDS)
};

}  // namespace Braxo::Play
