// The Hunter's tuning table: skill time pairs, coin and combo passive skills, drone, bomb and
// boomerang geometry, and the shot kinds that share a behaviour.
#pragma once

#include <vector>

#include "battle/party/bullet_floats.h"
#include "battle/party/tuning_table.h"

namespace Braxo::Play {

// Each row is F(type, name, default), and the list produces nothing until some macro is passed in
// as F. Braces do not shield commas from the preprocessor: F(IntList, BURST_SHOCK_WAVE, {86, 334,
// 335}) reaches F as five arguments, so any F used here has to be variadic and paste its tail back
// together as the default. A type with a comma in it, such as a two-parameter template, would be
// cut the same way and needs an alias first. The backslash must end every line but the last, and a
// line comment inside the list would swallow the rows after it.
#define BRAXO_HUNTER_EIGENVALUE_FIELDS(F)                                                   \
    F(float, SKILL_WAIT_SHOT, 1)                                                            \
    F(float, SKILL_COOL_DOWN_TIME, 4)                                                       \
    F(float, COIN_THAN_LIFE_RATE, 0.4f)                                                     \
    F(int, OCHOSIMONO_STEP, 10)                                                             \
    F(int, OCHOSIMONO_MAX_LEVEL, 10)                                                        \
    F(int, COMBO_END_ALCHEMY_NUM, 50)                                                       \
    F(float, COMBO_END_ALCHEMY_XMAX, 10)                                                    \
    F(float, COMBO_END_ALCHEMY_ZMAX, 20)                                                    \
    F(float, COMBO_END_ALCHEMY_ZMIN, -10)                                                   \
    F(float, CHEAT_NUMBER_OF_COMBO_RATE, 0.1f)                                              \
    F(int, CHEAT_NUMBER_OF_COMBO_NUM, 1)                                                    \
    F(float, CRISIS_IS_COIN_RATE, 0.15f)                                                    \
    F(int, COIN_HEAL_NUM, 100)                                                              \
    F(float, KASLI_CHOICE_RADIUS, 1)                                                        \
    F(float, COIN_BARRIER_TIME, 5)                                                          \
    F(int, COIN_BARRIER_NUM, 100)                                                           \
    F(float, CRITICAL_COIN_RATE, 0.3f)                                                      \
    F(float, CRITICAL_COIN2_CR_PLUS, 0.1f)                                                  \
    F(int, MOTIVATION_IS_COIN_NUM, 100)                                                     \
    F(int, RISING_LABOR_NUM, 100)                                                           \
    F(int, ARMOR_OF_COIN_NUM, 500)                                                          \
    F(float, ARMOR_OF_COIN_RANDOM_ADD_SPEED, 6)                                             \
    F(int, ARMOR_OF_COIN_NUM2, 100)                                                         \
    F(int, HIT_COMBO_NUM, 200)                                                              \
    F(float, BOMB_COIN2_TIMER, 2)                                                           \
    F(float, V_DRONE_WAIT_SHOT, 0.5f)                                                       \
    F(float, V_DRONE_COOL_DOWN_TIME, 5)                                                     \
    F(float, V_DRONE_ANGLE, 20)                                                             \
    F(float, FOLLOW_DRONE_WAIT_SHOT, 0.5f)                                                  \
    F(float, FOLLOW_DRONE_COOL_DOWN_TIME, 5)                                                \
    F(float, FOLLOW_DRONE_DISTANCE, 5)                                                      \
    F(float, FOLLOW_DRONE_LIMIT_Z, 18)                                                      \
    F(float, SEARCH_DRONE_WAIT_SHOT, 0.5f)                                                  \
    F(float, SEARCH_DRONE_COOL_DOWN_TIME, 5)                                                \
    F(float, SEARCH_DRONE_ROT_SPEED, 500)                                                   \
    F(float, SEARCH_DRONE_SHOT_X_GAP, 0.6f)                                                 \
    F(float, SEARCH_DRONE_SHOT_SCALE, 0.7f)                                                 \
    F(int, SEARCH_DRONE_MAX_NUM, 2)                                                         \
    F(float, SEARCH_DRONE_MIN_LENGTH, 2.5f)                                                 \
    F(float, FIX_DRONE_WAIT_SHOT, 0.5f)                                                     \
    F(float, FIX_DRONE_COOL_DOWN_TIME, 5)                                                   \
    F(float, FORMATION_DRONE_WAIT_SHOT, 0.5f)                                               \
    F(float, FORMATION_DRONE_COOL_DOWN_TIME, 5)                                             \
    F(float, FORMATION_DRONE_LENGTH, 50)                                                    \
    F(float, FORMATION_DRONE_DAMAGE_INTERVAL, 0.3f)                                         \
    F(float, FORMATION_DRONE_FORWARD_ANGLE, 10)                                             \
    F(float, FORMATION_DRONE_FORWARD_ROT, -10)                                              \
    F(float, FORMATION_DRONE_BACK_ANGLE, 10)                                                \
    F(float, FORMATION_DRONE_BACK_ROT, 10)                                                  \
    F(float, FORMATION_DRONE_ROT_SPEED, 0.5f)                                               \
    F(Vector3, FORMATION_DRONE_POS, {0, 0, -0.1f})                                          \
    F(float, HUNTING_DRONE_WAIT_SHOT, 0.5f)                                                 \
    F(float, HUNTING_DRONE_COOL_DOWN_TIME, 10)                                              \
    F(float, HUNTING_DRONE_POS_Z, 2)                                                        \
    F(float, HUNTING_DRONE_RADIUS, 2)                                                       \
    F(float, HUNTING_DRONE_DAMAGE_INTERVAL, 0.2f)                                           \
    F(float, HUNTING_DRONE_DAMAGE_XMIN, 0)                                                  \
    F(float, HUNTING_DRONE_DAMAGE_XMAX, 1)                                                  \
    F(float, HUNTING_DRONE_DAMAGE_YMIN, 0.1f)                                               \
    F(float, HUNTING_DRONE_DAMAGE_YMAX, 0.9f)                                               \
    F(float, HUNTING_DRONE_OFFSET_SIZE, 5.5f)                                               \
    F(float, THROWING_BOMB_WAIT_SHOT, 0.5f)                                                 \
    F(float, THROWING_BOMB_COOL_DOWN_TIME, 3)                                               \
    F(float, THROWING_BOMB_DAMAGE_INTERVAL, 0.2f)                                           \
    F(float, BOMB_THROWING_WAIT_SHOT, 0.5f)                                                 \
    F(float, BOMB_THROWING_COOL_DOWN_TIME, 3)                                               \
    F(float, BOMB_THROWING_LAUNCH_POSZ, 2)                                                  \
    F(float, BOMB_THROWING_MOVE_TIME, 0.5f)                                                 \
    F(float, BOMB_THROWING_TOP_Y, 5)                                                        \
    F(float, BOMB_THROWING_TOP_SCALE, 1.3f)                                                 \
    F(float, SHURIKEN_FIRE_WAIT_SHOT, 1.5f)                                                 \
    F(float, SHURIKEN_FIRE_COOL_DOWN_TIME, 2)                                               \
    F(float, SHURIKEN_FIRE_LAUNCH_TIME, 1)                                                  \
    F(float, SHURIKEN_FIRE_RANGE_ANGLE, 170)                                                \
    F(float, SHURIKEN_FIRE_LAUNCH_INTERVAL, 0.02f)                                          \
    F(float, SHURIKEN_FIRE_LAUNCH_POSZ, 1)                                                  \
    F(float, SHURIKEN_FIRE_WAIT_TIME, 0.3f)                                                 \
    F(float, BIG_BOOMERANG_WAIT_SHOT, 0.5f)                                                 \
    F(float, BIG_BOOMERANG_COOL_DOWN_TIME, 3)                                               \
    F(float, BIG_BOOMERANG_DAMAGE_INTERVAL, 0.2f)                                           \
    F(float, RAPID_BOOMERANG_WAIT_SHOT, 0.5f)                                               \
    F(float, RAPID_BOOMERANG_COOL_DOWN_TIME, 3)                                             \
    F(float, RAPID_BOOMERANG_DAMAGE_INTERVAL, 0.2f)                                         \
    F(float, LINE_DETONATION_WAIT_SHOT, 0.5f)                                               \
    F(float, LINE_DETONATION_COOL_DOWN_TIME, 5)                                             \
    F(int, LINE_DETONATION_LAUNCH_NUM, 5)                                                   \
    F(float, LINE_DETONATION_LAUNCH_INTERVAL, 0.2f)                                         \
    F(float, LINE_DETONATION_DAMAGE_TIME, 2)                                                \
    F(float, LINE_DETONATION_DAMAGE_INTERVAL, 0.2f)                                         \
    F(float, LINE_DETONATION_BOMB_LIFE, 4)                                                  \
    F(float, SPRINKLE_DRONE_WAIT_SHOT, 0.5f)                                                \
    F(float, SPRINKLE_DRONE_COOL_DOWN_TIME, 5)                                              \
    F(float, CROSSFIX_WAIT_SHOT, 0.5f)                                                      \
    F(float, CROSSFIX_COOL_DOWN_TIME, 5)                                                    \
    F(float, CROSSFIX_COOL_Z, 0)                                                            \
    F(float, CLEAVE_BOOMERANG_WAIT_SHOT, 1.5f)                                              \
    F(float, CLEAVE_BOOMERANG_COOL_DOWN_TIME, 2)                                            \
    F(float, CLEAVE_BOOMERANG_LAUNCH_TIME, 1)                                               \
    F(float, CLEAVE_BOOMERANG_LAUNCH_INTERVAL, 0.02f)                                       \
    F(float, CLEAVE_BOOMERANG_LAUNCH_POSZ, 1)                                               \
    F(float, CLEAVE_BOOMERANG_WAIT_TIME, 0.3f)                                              \
    F(float, LEFT_AND_RIGHT_ANGLE, 20)                                                      \
    F(float, LEFT_AND_RIGHT_POS_Z, -4)                                                      \
    F(float, BULLET_AND_GRENADE_POWER, 3)                                                   \
    F(float, TXZ_LASER_POS_Z1, -2)                                                          \
    F(float, TXZ_LASER_POS_Z2, 2)                                                           \
    F(float, TXZ_LASER_WAIT, 0)                                                             \
    F(float, SHOOT_DISTURBANCE_LAUNCH_INTERVAL, 0.01f)                                      \
    F(float, SHOOT_DISTURBANCE_DAMAGE_INTERVAL, 0.2f)                                       \
    F(float, CRAZY_SHURIKEN_DAMAGE_INTERVAL, 0.3f)                                          \
    F(float, DRONE_GENOCIDE_NUM, 2)                                                         \
    F(float, DRONE_GENOCIDE_STEP_X, 3)                                                      \
    F(float, DRONE_GENOCIDE_START_SPEED, 8)                                                 \
    F(ShotKindList, BURST_ID,                                                               \
      {GM::ePlayerShot::Hunter018, GM::ePlayerShot::Hunter019, GM::ePlayerShot::Hunter020}) \
    F(IntList, BURST_SHOCK_WAVE, {86, 334, 335})                                            \
    F(std::vector<cBulletFloats>, SEPARATE_SEARCH_OUT, {})                                  \
    F(std::vector<cBulletFloats>, SEPARATE_SEARCH_IN, {})                                   \
    F(ShotKindList, FORCE_FRONT_ID,                                                         \
      {GM::ePlayerShot::Hunter004, GM::ePlayerShot::Hunter010, GM::ePlayerShot::Hunter034}) \
    F(ShotKindList, ARCH_LIKE_ID, {GM::ePlayerShot::Hunter024})                             \
    F(ShotKindList, HUNTER004_LIKE_ID, {GM::ePlayerShot::Hunter004})                        \
    F(ShotKindList, HUNTER006_LIKE_ID, {GM::ePlayerShot::Hunter006})                        \
    F(ShotKindList, HUNTER007_LIKE_ID, {GM::ePlayerShot::Hunter007})                        \
    F(ShotKindList, HUNTER008_LIKE_ID, {GM::ePlayerShot::Hunter008})                        \
    F(ShotKindList, HUNTER010_LIKE_ID, {GM::ePlayerShot::Hunter010})                        \
    F(ShotKindList, HUNTER022_LIKE_ID, {GM::ePlayerShot::Hunter022, GM::ePlayerShot::Hunter023})

// The members come from the list alone, so a value is added, retyped or removed there. The shot
// lists are independent and may overlap: Hunter004 stands in both FORCE_FRONT_ID and
// HUNTER004_LIKE_ID, and Hunter010 in FORCE_FRONT_ID and HUNTER010_LIKE_ID, so taking a kind out
// of one list leaves it in the other. SEPARATE_SEARCH_OUT and SEPARATE_SEARCH_IN start as empty
// vectors, and reading a first element needs a size check while they are empty. DRONE_GENOCIDE_NUM
// is a float although its default is the whole number 2, so dividing by it keeps the fraction: 3 /
// 2 gives 1.5, not 1.
class cHunterEigenvalue {
  public:
    // The list is passed by its bare name. A function-like macro with no parenthesis after it is
    // left unexpanded, which lets BRAXO_TUNING_MEMBERS call it with a row macro of its own. Row
    // text is compiled only here, so a misspelt type, an unknown shot kind or a name used twice is
    // reported at this line and not at the row. Field names are plain tokens to the preprocessor
    // too: an object-like macro called SKILL_WAIT_SHOT, defined in a header included earlier,
    // would replace the name. The class name is an argument because a macro cannot find out which
    // class encloses it.
    BRAXO_TUNING_MEMBERS(cHunterEigenvalue, BRAXO_HUNTER_EIGENVALUE_FIELDS)
};

}  // namespace Braxo::Play
