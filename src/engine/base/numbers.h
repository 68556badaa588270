// Conversions, roundings and small interpolation helpers in single precision. Every function is
// defined for every input: NaN and out-of-range values give the documented result, never a trap.
#pragma once

#include <cstdint>

namespace Braxo {

// Float to integer by truncation toward zero. NaN gives 0; values beyond the type's range saturate
// at its minimum or maximum (so +inf gives the maximum and -inf the minimum).
int32_t toInt(float v);
int32_t toInt(double v);
int64_t toLong(float v);
int64_t toLong(double v);

// Round to the nearest integer, ties to the even neighbour (2.5 -> 2, 3.5 -> 4).
float roundEven(float v);
double roundEven(double v);
int32_t roundEvenToInt(float v);
// Round to the nearest integer, ties away from zero (2.5 -> 3, -2.5 -> -3).
float roundAway(float v);
double roundAway(double v);
int32_t roundAwayToInt(float v);

int32_t ceilToInt(float v);
int32_t floorToInt(float v);

constexpr float clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr int32_t clamp(int32_t v, int32_t lo, int32_t hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr int64_t clamp(int64_t v, int64_t lo, int64_t hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float clamp01(float v) {
    return clamp(v, 0.0f, 1.0f);
}
// The sign of v as +1 or -1; zero counts as positive.
constexpr float sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}

// Linear interpolation; lerp clamps t to [0, 1], lerpUnclamped does not.
constexpr float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
constexpr float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Where v lies between a and b, clamped to [0, 1]; 0 when a equals b.
float inverseLerp(float a, float b, float v);
// a + (b - a) * t in single precision, truncated toward zero to 64 bits; t is not clamped.
int64_t lerpLong(int64_t a, int64_t b, float t);
// a + (b - a) * t in double precision; t is not clamped.
double lerpDouble(double a, double b, float t);
// v * factor in double precision, plus 0.5, truncated toward zero (non-negative results round half up).
int64_t mulLongAndFloat(int64_t v, float factor);

// t wrapped into [0, length): t - floor(t / length) * length.
float repeat(float t, float length);
// t bounced back and forth between 0 and length.
float pingPong(float t, float length);
// The shortest signed difference from one angle to another, in (-180, 180], degrees.
float deltaAngle(float current, float target);
// Interpolates between two angles along the shorter arc; t is clamped.
float lerpAngle(float a, float b, float t);
// Moves current toward target by at most maxDelta, never past it.
float moveTowards(float current, float target, float maxDelta);
float moveTowardsAngle(float current, float target, float maxDelta);
// Equal within a tolerance that scales with the magnitude of the operands.
bool approximately(float a, float b);
// Hermite interpolation between from and to, with t clamped.
float smoothStep(float from, float to, float t);

// An angle brought into [0, 360) by one step of 360 at most: angles slightly out of range wrap,
// far-off ones stay out of range, as the formulas that use it expect.
constexpr float wrapOnce360(float degrees) {
    return degrees >= 360.0f ? degrees - 360.0f : (degrees < 0.0f ? degrees + 360.0f : degrees);
}
// An angle brought into [0, 360) by floored division.
float wrap360(float degrees);

// Integer division truncating toward zero in which a zero divisor gives 0 (and the single
// overflowing case, minimum / -1, gives the minimum).
int32_t divOrZero(int32_t a, int32_t b);
int64_t divOrZero(int64_t a, int64_t b);
// a - (a / b) * b with the division above, so a zero divisor leaves a unchanged.
int32_t remOrZero(int32_t a, int32_t b);
int64_t remOrZero(int64_t a, int64_t b);
// A remainder in [0, n) for positive n (page indices that wrap backwards); 0 when n is 0 or less.
int32_t positiveMod(int32_t a, int32_t n);

// Shifts whose count is taken modulo the width, as the game's formulas assume.
constexpr int32_t shiftLeft(int32_t v, int count) {
    return static_cast<int32_t>(static_cast<uint32_t>(v) << (count & 31));
}
constexpr int32_t shiftRight(int32_t v, int count) {
    return v >> (count & 31);
}
constexpr int64_t shiftLeft(int64_t v, int count) {
    return static_cast<int64_t>(static_cast<uint64_t>(v) << (count & 63));
}
constexpr int64_t shiftRight(int64_t v, int count) {
    return v >> (count & 63);
}

}  // namespace Braxo
