// The general tuning table: the battle's named constants that belong to no unit class or gimmick.
#pragma once

#include <string>
#include <vector>

#include "battle/party/passive_skill_change.h"
#include "battle/party/shot_se.h"
#include "battle/party/tuning_curve.h"
#include "battle/party/tuning_table.h"

namespace Braxo::Play {

// A forward declaration is enough because LaunchCoinBurst takes the manager by reference; this
// keeps bullet_man.h out of each file that only reads the table. The source file that calls its
// methods includes the full header.
class mbBulletMan;

// Has to be declared ahead of the class: the SHOT_SE_TABLE row names this function as its default,
// and that name is resolved where the class expands the field list. Each call builds a fresh
// vector of 249 rows, so readers should share one table by reference, as the helpers below do,
// instead of making a new one for a lookup.
std::vector<cShotSe> DefaultShotSeTable();
// Supplies the default of CHANGE_SKILL_ICON and must stand before the class for the same reason.
// It returns a single row, so with the defaults IconSkill hands nearly every skill back unchanged.
// More exchanges are added as further rows; where two rows share a skill, the earlier one decides.
std::vector<cPassiveSkillChange> DefaultChangeSkillIcon();

// Shot identities (values of the collision manager's ShotID) are kept as their numbers.
#define BRAXO_ETC_EIGENVALUE_FIELDS(F)                                                                       \
    F(float, UI_HEAL_NUMBER_INTERVAL, 0.15f)                                                                 \
    F(float, UI_HEAL_NUMBER_RAND_X, 0.5f)                                                                    \
    F(float, UI_HEAL_NUMBER_RAND_Z, 0.5f)                                                                    \
    F(std::vector<cPassiveSkillChange>, CHANGE_SKILL_ICON, DefaultChangeSkillIcon())                         \
    F(FloatList, UI_SCORE_FONT_SCALE, {0.8f, 1.0f, 1.2f, 1.2f, 1.4f, 1.4f})                                  \
    F(Rect, UI_SCORE_AREA, {0.1f, 0.1f, 0.8f, 0.8f})                                                         \
    F(Vector3, UI_CRITICAL_SIZE, {4.5f, 1, 1})                                                               \
    F(Rect, UI_CRITICAL_AREA, {0.1f, 0.1f, 0.8f, 0.8f})                                                      \
    F(IntList, NO_SHADOW_MAP, {14})                                                                          \
    F(float, UNIT_CHANGE_WAIT, 0.3f)                                                                         \
    F(float, KASLI_BERSERK_DISTANCE0, 12)                                                                    \
    F(float, KASLI_BERSERK_DISTANCE1, 8)                                                                     \
    F(float, KASLI_BERSERK_DISTANCE2, 2.5f)                                                                  \
    F(float, KASLI_BERSERK_TIME, 1)                                                                          \
    F(float, TEST_ROOM_SHOT_WAIT, 0.5f)                                                                      \
    F(float, ONI_SPEED_BASE, 10)                                                                             \
    F(float, ONI_SPEED_ADD, 0.125f)                                                                          \
    F(int, ONI_MAX, 128)                                                                                     \
    F(float, ONI_INTERVAL, 4.2857f)                                                                          \
    F(float, ONI_ATTACK, 35)                                                                                 \
    F(float, ONI_TURNING_RATE, 0.01f)                                                                        \
    F(float, ONI_TURNING_ANGLE, 5)                                                                           \
    F(float, DROP_ITEM_RANGE, 2)                                                                             \
    F(float, DROP_ITEM_WAIT_TIME, 0.3f)                                                                      \
    F(float, DROP_ITEM_AVOID_WAIT, 0.5f)                                                                     \
    F(float, DROP_ITEM_AVOID_TIME, 1)                                                                        \
    F(float, DROP_ITEM_AVOID_SPEED, 20)                                                                      \
    F(float, DROP_ITEM_WAIT_SE, 1)                                                                           \
    F(float, DROP_ITEM_AVOID_RADIUS, 2)                                                                      \
    F(float, DROP_ITEM_AVOID_STEP, 2)                                                                        \
    F(int, DROP_ITEM_RING_NUM, 8)                                                                            \
    F(float, DROP_ITEM_LOTTERY_FREQUENCY, 0.1f)                                                              \
    F(float, DROP_ITEM_LOTTERY_PROBABILITY, 0.1f)                                                            \
    F(Rect, DROP_ITEM_AREA, {0.15f, 0.4f, 0.7f, 0.5f})                                                       \
    F(float, DROP_ITEM_BOSS_AVOID_RADIUS, 6)                                                                 \
    F(float, ITADAKI_SCALE, 4)                                                                               \
    F(float, OPEN_THE_KEY2_RATE, 30)                                                                         \
    F(float, RUNE_SUCTION_SPEED, 100)                                                                        \
    F(float, DROP_ITEM_BOUND_TIME2, 0.1f)                                                                    \
    F(float, DOUBLE_TAP_INTERVAL, 0.5f)                                                                      \
    F(float, ADRENALINE_EFFECT, 2)                                                                           \
    F(cTuningCurve, REVIVAL_WHITE_CURVE, {{0, 0}, {0.3f, 1}, {1, 0}})                                        \
    F(float, REVIVAL_WHITE_TIME, 2)                                                                          \
    F(float, REVIVAL_WAIT_TIME, 4.42f)                                                                       \
    F(int, REVIVAL_BLINK_TIME, 10)                                                                           \
    F(float, REVIVAL_SKIP_TIME, 1.5f)                                                                        \
    F(float, REVIVAL_SAFE_X_STEP, 2)                                                                         \
    F(int, REVIVAL_SAFE_X_NUM, 10)                                                                           \
    F(Rect, REVIVAL_SAFE_AREA, {0.1f, 0.2f, 0.8f, 0.7f})                                                     \
    F(float, KAKASI_DAMAGE_WAIT, 0.13f)                                                                      \
    F(float, CS_SHOT_RAPID_MIN, 0.02f)                                                                       \
    F(float, CS_REVIVE_LIFE_TIME, 1)                                                                         \
    F(float, CS_PREVENT_DAMAGE_ON_PINCH_RATE, 0.5f)                                                          \
    F(float, CS_ATTACK_UP_ON_PINCH_RATE, 0.5f)                                                               \
    F(float, CS_ATTACK_UP_FIRST_TIME, 10)                                                                    \
    F(float, CS_SCORE_UP_FIRST_TIME, 10)                                                                     \
    F(float, BOMB_MOTION_BUSY_TIME, 0.2f)                                                                    \
    F(float, SHOT_NON_ENTITY_ALPHA, 0.1f)                                                                    \
    F(float, ENEMY_SHOT_NON_ENTITY_ALPHA, 0.2f)                                                              \
    F(float, BREAKABLE_BULLET_DAMAGE_TIME, 0.1f)                                                             \
    F(ShotKindList, GHOST_HIT, {GM::ePlayerShot::Nightwalker02, GM::ePlayerShot::Nightwalker04})             \
    F(std::vector<cShotSe>, SHOT_SE_TABLE, DefaultShotSeTable())                                             \
    F(IntList, PENETRATE_ALL, {105, 31, 32, 14, 90, 44, 5008, 5010, 5009, 117, 118, 1099, 1100, 3107, 1101}) \
    F(IntList, PENETRATE_ENEMY, {33, 34})                                                                    \
    F(float, BERSERK_EFFECT_TIME, 5)                                                                         \
    F(float, BERSERK_SHOT_INTERVAL_SCALE, 0.6f)                                                              \
    F(int, BERSERK_SHOT_NUM_LIMIT_PLUS, 5)                                                                   \
    F(float, BERSERK_SHOT_SPEED_MULT, 1.5f)                                                                  \
    F(float, VANISH_EFFECT_TIME, 1)                                                                          \
    F(float, TIME_STOP_EFFECT_TIME, 5)                                                                       \
    F(float, UNIT_START_POS_Z, -5)                                                                           \
    F(float, UNIT_TURN_FRONT_TIME, 0.5f)                                                                     \
    F(float, UNIT_TURN_SPEED, 10)                                                                            \
    F(float, HUNTER_TURN_SPEED, 20)                                                                          \
    F(int, UNIT_TURN_AVERAGE_MAX, 64)                                                                        \
    F(int, UNIT_TURN_AVERAGE, 10)                                                                            \
    F(float, UNIT_TURN_STOP_RADIUS, 1)                                                                       \
    F(float, UNIT_SENSITIVITY_MIN, 0.5f)                                                                     \
    F(float, UNIT_SENSITIVITY_MAX, 2)                                                                        \
    F(float, UNIT_ACCESSORY_TIME_RATE, 0.01f)                                                                \
    F(Rect, UNIT_SEARCH_ENEMY_AREA, {-0.05f, -0.025f, 1.1f, 0.975f})                                         \
    F(float, COIN_STEP, 1)                                                                                   \
    F(float, COIN_NUM_SCALE, 1.8f)                                                                           \
    F(FloatList, COIN_RANDOM_SPEEDS, {10, 6, 20, 12, 40, 18, 80, 24})                                        \
    F(int, COIN_BIG_MIN_NUM, 20)                                                                             \
    F(int, COIN_TO_BIG_COIN_RATE, 10)                                                                        \
    F(Vector2, ZUZE_POS, {-160, -50})                                                                        \
    F(Vector2, ZUZE_TALK_OFS, {140, 60})                                                                     \
    F(Vector2, ZUZE_TALK_UDLR, {-0.015f, 0.2f})                                                              \
    F(float, ZUZE_BODY_WAIT, 0.3f)                                                                           \
    F(float, ZUZE_TEXT_WAIT, 0.5f)                                                                           \
    F(float, ZUZE_PICT_WAIT, 0.3f)                                                                           \
    F(float, ZUZE_SCALE, 1)                                                                                  \
    F(FloatList, BOMB_COOL_DOWN_TIME, {100, 150, 200, 250, 100, 150, 200, 250})                              \
    F(float, SKILL_FULL_TIME, -0.25f)                                                                        \
    F(float, BOSS_DEAD_VOICE_TIME, 2)                                                                        \
    F(float, STORY_WAIT3, 1)                                                                                 \
    F(float, STORY_WAIT4, 1)                                                                                 \
    F(float, STORY_WAIT4B, 1.2f)                                                                             \
    F(float, COMBO_SKILL_REDUCE_WAIT, 1.5f)                                                                  \
    F(float, SLOW_TIME_SCALE, 0.5f)                                                                          \
    F(FloatList, CRYSTAL_SCATTERS, {5, 6, 7})                                                                \
    F(float, GET_POINTS_WAIT, 1)                                                                             \
    F(float, GET_POINTS_WAIT2, 0.5f)                                                                         \
    F(std::string, GET_POINTS_ANIM1, "Get")                                                                  \
    F(std::string, GET_POINTS_ANIM2, "End")                                                                  \
    F(std::string, GET_POINTS_LOCALIZE, "Play_ScoreRanking_GetBonus")

// The members come from the field list, whose rows read F(type, name, default). The preprocessor
// splits at commas inside braces, so a default such as {0.1f, 0.1f, 0.8f, 0.8f} reaches F as
// several arguments and F has to accept a variable number of them. A type with a bare comma in its
// template arguments would be split as well and needs an alias first. Each row but the last ends
// in a backslash, and a line comment inside the list would swallow the rows after it, so notes
// belong above the define.
class cEtcEigenvalue {
  public:
    // Some rows depend on each other. COIN_RANDOM_SPEEDS holds limit and speed in turn, so values
    // are added or removed two at a time and limits stay in ascending order. COIN_BIG_MIN_NUM
    // decides whether a reward is split at all and COIN_TO_BIG_COIN_RATE how: with 20 and 10 the
    // smallest split reward is 1 big coin and 10 single ones. Should the minimum be set at or
    // below the rate, rewards between the two still leave as single coins, since a big coin has to
    // leave something over. A rate below 1 is treated as 1.
    BRAXO_TUNING_MEMBERS(cEtcEigenvalue, BRAXO_ETC_EIGENVALUE_FIELDS)
};

// The readings of the general table that several parts of the battle share.
// The first row of SHOT_SE_TABLE for a shot kind, or none.
const cShotSe* FindShotSe(const cEtcEigenvalue& etc, GM::ePlayerShot shot);
// The skill whose icon the HUD draws for a passive skill: CHANGE_SKILL_ICON's first match, or itself.
GM::ePassiveSkill IconSkill(const cEtcEigenvalue& etc, GM::ePassiveSkill skill);
// The random added speed of a burst of n coins, from the pairs of COIN_RANDOM_SPEEDS.
float CoinRandomSpeed(const cEtcEigenvalue& etc, int n);
// Whether a map id is one of NO_SHADOW_MAP.
bool IsNoShadowMap(const cEtcEigenvalue& etc, int mapId);

// How a reward of n coins (after every correction) leaves its target: below COIN_BIG_MIN_NUM as n
// single coins; otherwise big coins worth COIN_TO_BIG_COIN_RATE each while one more still leaves
// coins over, then single coins for the rest. The random speed is that of `speedCount` coins.
struct sCoinBurst {
    // The coin count that stands for the burst when its random speed is chosen, not the number of
    // bullets launched. Below COIN_BIG_MIN_NUM it is n itself; from there on it is n divided by
    // the rate, remainder dropped. It therefore falls at the threshold: 19 coins give 19, while 20
    // give 2 and 25 also give 2. Looked up with CoinRandomSpeed and the default pairs, 19 means a
    // speed of 12 and 2 a speed of 6. A reward smaller than the rate that still takes the split
    // path gives 0.
    int speedCount = 0;
    // Equals (n - 1) / rate in whole numbers on the split path, which is one less than n / rate
    // when n is an exact multiple: 31 coins at a rate of 10 give 3, but 30 give 2. Stays 0 when
    // all coins leave singly.
    int bigCoins = 0;
    // The worth handed to CoinLife for each big coin. On the split path it is the rate raised to
    // at least 1; otherwise it keeps 1 and isn't used, as there are no big coins to launch.
    int bigWorth = 1;
    // What is left after the big coins, from 1 up to and including the rate on the split path, so
    // a split burst always ends with at least one single coin. For any n above 0 the plan pays out
    // exactly n: bigCoins * bigWorth + singleCoins. For 25 coins that is 2 * 10 + 5. A change to
    // the split has to keep this sum, or rewards would gain or lose coins.
    int singleCoins = 0;
};
// Computes the plan from n and the table alone and launches nothing, so it can be called freely to
// learn how a reward would split. The checks run in order: n of 0 or less gives an empty plan, n
// below COIN_BIG_MIN_NUM gives only single coins, and anything else is split. The number of
// bullets follows from the plan as bigCoins + singleCoins: 19 coins take 19 bullets, 20 take 11
// and 100 take 19, which is how large rewards stay cheap to launch.
sCoinBurst PlanCoinBurst(const cEtcEigenvalue& etc, int n);
// Launches the coins of a reward at pos: the one burst of enemies, bosses and chests. A speedCount of
// 0 or more replaces the planned one (a boss's coins fly at the speed of all n).
void LaunchCoinBurst(mbBulletMan& bullets, const cEtcEigenvalue& etc, Vector3 pos, int n,
                     int speedCount = -1);

}  // namespace Braxo::Play
