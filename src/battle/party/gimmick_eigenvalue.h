// The tuning table of the map gimmicks, the enemy-attached gimmicks and the stage-wide gimmicks.
#pragma once

#include <string>
#include <vector>

#include "battle/party/tuning_curve.h"
#include "battle/party/tuning_table.h"

namespace Braxo::Play {

// Gimmick kinds are their action ids (the entry table's map-gimmick and enemy-gimmick actions).
#define BRAXO_GIMMICK_EIGENVALUE_FIELDS(F)                              \
    F(IntList, BREAKABLE_MAP_GIMMICK, {2, 5, 11, 14, 24})               \
    F(IntList, BREAKABLE_ZAKO_GIMMICK, {1, 10})                         \
    F(float, MINE_BLAST_RADIUS, 5)                                      \
    F(float, MIMIC_SENSOR, 14)                                          \
    F(float, MIMIC_DAMAGE_RATE, 4)                                      \
    F(float, MIMIC_CRITICAL_RATE, 2)                                    \
    F(float, WORMHOLE_LEFT, -7)                                         \
    F(float, WORMHOLE_X_STEP, 2)                                        \
    F(int, WORMHOLE_X_NUM, 8)                                           \
    F(int, WORMHOLE_X_MASK, 7)                                          \
    F(int, WORMHOLE_X_SHIFT, 3)                                         \
    F(float, WORMHOLE_BACK, -7)                                         \
    F(float, WORMHOLE_Z_STEP, 2)                                        \
    F(int, WORMHOLE_Z_NUM, 13)                                          \
    F(float, WORMHOLE_SCALE, 0.2f)                                      \
    F(float, WORMHOLE_ROTATE, 1800)                                     \
    F(float, WORMHOLE_TIME1, 0.3f)                                      \
    F(float, WORMHOLE_TIME2, 0.5f)                                      \
    F(float, WORMHOLE_TIME3, 0.2f)                                      \
    F(float, WORMHOLE_RADIUS, 3)                                        \
    F(float, WORMHOLE_SENSOR, 4)                                        \
    F(Rect, WORMHOLE_SAFE_AREA, {0.1f, 0.2f, 0.8f, 0.7f})               \
    F(float, SLOW_MAGIC_RADIUS, 3.5f)                                   \
    F(float, SLOW_MAGIC_SPEED, 0.5f)                                    \
    F(float, SLOW_FIELD_SPEED, 0.125f)                                  \
    F(float, TRANSPARENCY_CYCLE, 1.5f)                                  \
    F(float, TRANSPARENCY_VISIBLE_RATE, 0.02f)                          \
    F(float, TRANSPARENCY_ALPHA, 0.05f)                                 \
    F(float, TRANSPARENCY_FADE_SPEED, 5)                                \
    F(float, ALTEREGO_FADE_SPEED, 5)                                    \
    F(float, BREAK_ALTEREGO_DAMAGE_RATE, 4)                             \
    F(float, BREAK_ALTEREGO_CRITICAL_RATE, 2)                           \
    F(float, TOMBSTONE_GEN_WAIT, 0.3f)                                  \
    F(float, BREAK_GATE_DAMAGE_RATE, 4)                                 \
    F(float, BREAK_GATE_CRITICAL_RATE, 2)                               \
    F(float, BREAK_TOMBSTONE_DAMAGE_RATE, 4)                            \
    F(float, BREAK_TOMBSTONE_CRITICAL_RATE, 2)                          \
    F(float, BREAK_SHIELD_DAMAGE_RATE, 8)                               \
    F(float, BREAK_SHIELD_CRITICAL_RATE, 2)                             \
    F(float, BREAK_SHIELD2_DAMAGE_RATE, 8)                              \
    F(float, BREAK_SHIELD2_CRITICAL_RATE, 2)                            \
    F(float, BREAK_REFLECT_BARRIER2_DAMAGE_RATE, 4)                     \
    F(float, BREAK_REFLECT_BARRIER2_CRITICAL_RATE, 2)                   \
    F(float, STALKER_SPEED, 10)                                         \
    F(float, STALKER_TURNING_ANGLE, 10)                                 \
    F(float, STALKER_STOP_TIME, 4)                                      \
    F(float, STALKER_REVIVAL_TIME, 10)                                  \
    F(float, STALKER_CAUGHT_SPEED, 0.5f)                                \
    F(float, LASER_WIDTH, 1)                                            \
    F(float, LASER_SPEED, 1)                                            \
    F(float, LASER_SIGN_OFF_TIME, -0.3f)                                \
    F(float, BREAK_REFLECT_BARRIER_DAMAGE_RATE, 4)                      \
    F(float, BREAK_REFLECT_BARRIER_CRITICAL_RATE, 2)                    \
    F(Rect, GODDESS_DISP_AREA, {-0.1f, -0.1f, 1.2f, 1.15f})             \
    F(float, JASIN_SEARCH_DISTANCE, 3)                                  \
    F(float, WEAPON_WEAKNING_SUB_RATE, 0.4f)                            \
    F(float, DAMAGE_FLOOR_DAMAGE_REDUCE, 0.5f)                          \
    F(float, HEAT_WAVE_DAMAGE_REDUCE, 0.5f)                             \
    F(float, COLD_WAVE_DAMAGE_REDUCE, 0.5f)                             \
    F(float, STRONG_ACID_MIST_DAMAGE_REDUCE, 0.5f)                      \
    F(float, FOG_REDUCE, 0.5f)                                          \
    F(float, FOG_SPEED, 10)                                             \
    F(float, DARKNESS_REDUCE, 0.5f)                                     \
    F(float, DARKNESS_FADE_IN_SPEED1, 4)                                \
    F(float, DARKNESS_FADE_IN_SPEED2, 4)                                \
    F(float, DARKNESS_FADE_OUT_SPEED1, 0.5f)                            \
    F(float, DARKNESS_FADE_OUT_SPEED2, 0.5f)                            \
    F(int, DAMAGE_OBSTACLE_COIN_NUM, 10)                                \
    F(int, DAMAGE_OBSTACLE_SCORE, 100)                                  \
    F(float, DAMAGE_OBSTACLE_REDUCE, 0.5f)                              \
    F(int, ARROW_COIN_NUM, 10)                                          \
    F(int, ARROW_SCORE, 100)                                            \
    F(Vector3, ARROW_COLLISION_CENTER, {0, 0, 0})                       \
    F(float, ARROW_COLLISION_RADIUS, 1.5f)                              \
    F(int, GATE_COIN_NUM, 10)                                           \
    F(int, GATE_SCORE, 100)                                             \
    F(int, BREAKABLE_OBSTACLE_COIN_NUM, 10)                             \
    F(int, BREAKABLE_OBSTACLE_SCORE, 100)                               \
    F(int, DYNAMITE_COIN_NUM, 10)                                       \
    F(int, DYNAMITE_SCORE, 100)                                         \
    F(int, SURPRISE_DAMAGE_OBSTACLE_COIN_NUM, 10)                       \
    F(int, SURPRISE_DAMAGE_OBSTACLE_SCORE, 100)                         \
    F(float, SURPRISE_DAMAGE_OBSTACLE_REDUCE, 0.5f)                     \
    F(float, RECOVERY_FLOOR_INTERVAL, 1)                                \
    F(float, RECOVERY_FLOOR_RADIUS, 3)                                  \
    F(float, SLIP_FLOOR_RADIUS, 3)                                      \
    F(float, WINDMILL_STATIC_SPEED, 0.3f)                               \
    F(float, WINDMILL_HEAD_WIND_SPEED, 0.5f)                            \
    F(float, WINDMILL_TAIL_WIND_SPEED, 1.5f)                            \
    F(int, BIT_LASER_COIN_NUM, 10)                                      \
    F(int, BIT_LASER_SCORE, 100)                                        \
    F(float, SPEEDUP_MAGIC_RADIUS, 3.5f)                                \
    F(float, SPEEDUP_MAGIC_SPEED, 1.5f)                                 \
    F(Vector3, CHAIN_CHEST_COLLISION_CENTER, {0, 0, 1.1f})              \
    F(float, CHAIN_CHEST_COLLISION_RADIUS, 1.2f)                        \
    F(float, ROTATING_SAW_DAMAGE_INTERVAL, 0.5f)                        \
    F(Rect, ROTATING_SAW_SE_AREA, {-0.05f, -0.025f, 1.1f, 0.975f})      \
    F(float, ROTATING_SAW_PILLAR_X, 2.4f)                               \
    F(float, ROTATING_SAW_PILLAR_Z, 20)                                 \
    F(float, ROTATING_SAW_EFFECT_SIZE, 2)                               \
    F(float, ROTATING_SAW_EFFECT_STEP, 3)                               \
    F(Rect, ROTATING_SAW_EFFECT_AREA, {-0.05f, -0.025f, 1.1f, 0.975f})  \
    F(float, WARP_POINT_IN_SENSOR, 4)                                   \
    F(float, WARP_POINT_OUT_SENSOR, 6)                                  \
    F(float, WARP_POINT_OUT_TIME, 0.1f)                                 \
    F(float, WARP_POINT_RADIUS, 2)                                      \
    F(float, WARP_POINT_OBJECT_RADIUS, 1.5f)                            \
    F(float, WARP_POINT_IN_CURVE_TIME, 0.5f)                            \
    F(cTuningCurve, WARP_POINT_IN_ALPHA_CURVE, {{0, 1}, {1, 0}})        \
    F(cTuningCurve, WARP_POINT_IN_POW_CURVE, {{0, 0}, {1, -1}})         \
    F(float, WARP_POINT_OUT_CURVE_TIME, 0.5f)                           \
    F(cTuningCurve, WARP_POINT_OUT_ALPHA_CURVE, {{0, 0}, {1, 1}})       \
    F(cTuningCurve, WARP_POINT_OUT_POW_CURVE, {{0, -1}, {1, 0}})        \
    F(Rect, TILE_HOLE_AREA, {0.07f, 0, 0.875f, 1})                      \
    F(std::vector<std::string>, TILE_HOLE_MESH_NAMES, {"Mesh", "Quad"}) \
    F(int, TILE_HOLE_GRID_X, 8)                                         \
    F(int, TILE_HOLE_GRID_Z, 16)                                        \
    F(float, BURNING_FIRE_HIT_INTERVAL, 1)                              \
    F(Rect, BURNING_FIRE_DISP_AREA, {-0.1f, -0.1f, 1.2f, 1.15f})        \
    F(Vector2, ICE_WALL_SPACE, {3, 3})                                  \
    F(FloatList, ICE_WALL_ATTACK_RATE, {1, 1, 0, 1, 1, 1, 1})           \
    F(float, ICE_WALL_DEAD_WAIT, 2)

// Several defaults only fit together as a group. WORMHOLE_X_NUM, WORMHOLE_X_MASK and
// WORMHOLE_X_SHIFT are 8, 7 and 3, where 8 is 1 << 3 and 7 is 8 - 1; a new column count has to be
// a power of two for a mask and shift to match it, and all three change together. Stepping 2 at a
// time from WORMHOLE_LEFT, 8 columns run from -7 to 7, centred on 0. From WORMHOLE_BACK, 13 rows
// run from -7 to 17. Changing a step or count alone moves the far edge.
class cGimmickEigenvalue {
  public:
    // The warp point curves are matched pairs: the in alpha goes from 1 to 0 and the out alpha
    // from 0 to 1, the in pow from 0 to -1 and the out pow from -1 to 0. Each out curve begins at
    // the value its in curve ends on, so edit both ends together to avoid a jump. The DAMAGE_RATE
    // and CRITICAL_RATE rows, though often equal, are separate members: tuning one gimmick leaves
    // the others as they are.
    BRAXO_TUNING_MEMBERS(cGimmickEigenvalue, BRAXO_GIMMICK_EIGENVALUE_FIELDS)
};

}  // namespace Braxo::Play
