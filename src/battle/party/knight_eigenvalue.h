// The Knight's tuning table: skill time pairs, passive-skill thresholds and timers, skill and bomb
// geometry, and the shot kinds that fire at a changed speed.
#pragma once

#include "battle/party/tuning_table.h"

namespace Braxo::Play {

// Rows with a common prefix need to be looked at together. REFLECT_SHIELD_FIRE_NUM times
// REFLECT_SHIELD_FIRE_INTERVAL is 100 * 0.05 = 5, one below REFLECT_SHIELD_COOL_DOWN_TIME at 6; a
// count of 140 would make it 7 and pass the cooldown. YATA1_EFFECT_TIME at 5 likewise lies below
// its cooldown of 7, and holds 16 whole steps of the 0.3 damage interval (16 * 0.3 = 4.8).
// GUARDIAN_SHIELD and GUARDIAN_SHIELD_L carry equal numbers in separate rows, so changing one
// leaves the other as it was. INDOMITABLE_SOUL_DEF is the only negative default, and its sign is
// part of the value.
#define BRAXO_KNIGHT_EIGENVALUE_FIELDS(F)                                                   \
    F(float, SKILL_WAIT_SHOT, 1)                                                            \
    F(float, SKILL_COOL_DOWN_TIME, 4)                                                       \
    F(float, HEAL_INTERVAL, 1)                                                              \
    F(float, PINCH_CHANCE_RATE, 0.6f)                                                       \
    F(float, BURN_ONES_BOATS_RATE, 0.6f)                                                    \
    F(float, MASOCHISM_RATE, 0.6f)                                                          \
    F(float, CRISIS_FOOD_RATE, 0.6f)                                                        \
    F(float, CRITICAL_HEAL_RATE, 0.3f)                                                      \
    F(float, CRITICAL_HEAL_COOL_DOWN_TIME, 3)                                               \
    F(float, INDOMITABLE_SOUL_DEF, -0.5f)                                                   \
    F(float, INDOMITABLE_SOUL_TIME1, 3)                                                     \
    F(float, INDOMITABLE_SOUL_COOL_DOWN_TIME, 120)                                          \
    F(float, DAMAGE_RECOVERY_TIME1, 1)                                                      \
    F(float, DAMAGE_RECOVERY_COOL_DOWN_TIME, 10)                                            \
    F(float, SECURITY_AREA, 10)                                                             \
    F(float, SECURITY_EFFECT_SCALE, 10)                                                     \
    F(float, DESPERATE_SITUATION_HEAL_RATE1, 0.15f)                                         \
    F(float, DESPERATE_SITUATION_HEAL_INTERVAL, 1)                                          \
    F(float, DESPERATE_SITUATION_HEAL_RATE2, 0.3f)                                          \
    F(float, BARRAGE_GUARD_RADIUS, 5)                                                       \
    F(int, BARRAGE_GUARD_BULLET_NUM, 20)                                                    \
    F(float, BARRAGE_GUARD_REMAIN_TIME, 3)                                                  \
    F(int, COMBO_HEAL_NUM, 50)                                                              \
    F(float, LIFE_ORB_DRILLING_CENTER, 5)                                                   \
    F(float, LIFE_ORB_DRILLING_ANGLE, 70)                                                   \
    F(float, LIFE_ABSORPTION_COOL_DOWN_TIME, 10)                                            \
    F(float, BOUND_WAIT_SHOT, 1.5f)                                                         \
    F(float, BOUND_COOL_DOWN_TIME, 3)                                                       \
    F(float, THROW_WAIT_SHOT, 1.5f)                                                         \
    F(float, THROW_COOL_DOWN_TIME, 3)                                                       \
    F(float, UTURN_WAIT_SHOT, 1.5f)                                                         \
    F(float, UTURN_COOL_DOWN_TIME, 3)                                                       \
    F(float, UTURNW_WAIT_SHOT, 1.5f)                                                        \
    F(float, UTURNW_COOL_DOWN_TIME, 3)                                                      \
    F(float, SHINING_SPEAR_WAIT_SHOT, 0.5f)                                                 \
    F(float, SHINING_SPEAR_COOL_DOWN_TIME, 2)                                               \
    F(float, DOUBLE_SPEAR_WAIT_SHOT, 0.5f)                                                  \
    F(float, DOUBLE_SPEAR_COOL_DOWN_TIME, 2.5f)                                             \
    F(float, ROLLING_SHIELD_WAIT_SHOT, 0.5f)                                                \
    F(float, ROLLING_SHIELD_COOL_DOWN_TIME, 6)                                              \
    F(float, GUARDIAN_SHIELD_WAIT_SHOT, 0.5f)                                               \
    F(float, GUARDIAN_SHIELD_COOL_DOWN_TIME, 6)                                             \
    F(float, REFLECT_SHIELD_WAIT_SHOT, 0.5f)                                                \
    F(float, REFLECT_SHIELD_COOL_DOWN_TIME, 6)                                              \
    F(float, REFLECT_SHIELD_FIRE_INTERVAL, 0.05f)                                           \
    F(int, REFLECT_SHIELD_FIRE_NUM, 100)                                                    \
    F(float, PURIFICATION_WAIT_SHOT, 1.5f)                                                  \
    F(float, PURIFICATION_COOL_DOWN_TIME, 7)                                                \
    F(float, YATA1_WAIT_SHOT, 1)                                                            \
    F(float, YATA1_COOL_DOWN_TIME, 7)                                                       \
    F(float, YATA1_EFFECT_TIME, 5)                                                          \
    F(float, YATA1_DAMAGE_INTERVAL, 0.3f)                                                   \
    F(float, GUARDIAN_SHIELD_L_WAIT_SHOT, 0.5f)                                             \
    F(float, GUARDIAN_SHIELD_L_COOL_DOWN_TIME, 6)                                           \
    F(float, REVOLVE_SHIELD_WAIT_SHOT, 0.5f)                                                \
    F(float, REVOLVE_SHIELD_COOL_DOWN_TIME, 6)                                              \
    F(float, REVOLVE_SHIELD_MAIN_SCALE, 1)                                                  \
    F(float, REVOLVE_SHIELD_MAIN_LENGTH, 2.5f)                                              \
    F(float, REVOLVE_SHIELD_SUB_SCALE, 0.7f)                                                \
    F(float, REVOLVE_SHIELD_SUB_LENGTH, 2.5f)                                               \
    F(float, COMET_RANCE_DAMAGE_INTERVAL, 0.3f)                                             \
    F(float, AS03_DAMAGE_INTERVAL, 0.2f)                                                    \
    F(float, SAINT_DAMAGE_INTERVAL, 0.2f)                                                   \
    F(float, UNCLEAN_ANNIHILATOR_DAMAGE_INTERVAL, 0.3f)                                     \
    F(float, UNCLEAN_ANNIHILATOR_INVINCIBLE_TIME, 1)                                        \
    F(float, GHOULS_SCARE_OFF_DAMAGE_INTERVAL, 0.3f)                                        \
    F(float, PEAR_SPEED_SCALE, 1.4f)                                                        \
    F(ShotKindList, PEAR_LIKE_ID,                                                           \
      {GM::ePlayerShot::Knight018, GM::ePlayerShot::Knight019, GM::ePlayerShot::Knight020}) \
    F(float, DOUBLE_LANCE_SPEED_SCALE, 0.8f)                                                \
    F(ShotKindList, DOUBLE_LANCE_LIKE_ID, {GM::ePlayerShot::Knight023})                     \
    F(float, TRIPLE_THRUST_SPEED_SCALE, 0.8f)                                               \
    F(ShotKindList, TRIPLE_THRUST_LIKE_ID, {GM::ePlayerShot::Knight024})

// PEAR_SPEED_SCALE at 1.4 goes with the three kinds of PEAR_LIKE_ID, while DOUBLE_LANCE and
// TRIPLE_THRUST each pair 0.8 with a single kind, Knight023 and Knight024. As factors on a speed
// of 10 these give 14 and 8. No kind stands in two of the lists, and it should stay so: a kind in
// two of them would have two scales, and applying both 1.4 and 0.8 would give 1.12.
// BARRAGE_GUARD_BULLET_NUM, COMBO_HEAL_NUM and REFLECT_SHIELD_FIRE_NUM are int, so they cannot
// hold a fraction, and dividing one by another int drops the remainder.
class cKnightEigenvalue {
  public:
    // SKILL_WAIT_SHOT and SKILL_COOL_DOWN_TIME also appear in the Hunter, Nightwalker and Ninja
    // tables with the same 1 and 4. They do not clash, because each list is expanded inside its
    // own class, and a change here stays with this class. The list macro itself has no such scope:
    // the preprocessor ignores namespaces, so its name must stay unique among the headers that one
    // source file includes. A row added after TRIPLE_THRUST_LIKE_ID needs a backslash on the line
    // before it; without one the macro ends early and the new row is left as stray text in the
    // namespace.
    BRAXO_TUNING_MEMBERS(cKnightEigenvalue, BRAXO_KNIGHT_EIGENVALUE_FIELDS)
};

}  // namespace Braxo::Play
