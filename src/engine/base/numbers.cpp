/*
 * Converts reals to integers with saturation and provides the rounding, interpolation, angle and
 * division helpers. Rounding to an integer happens in floating point first and then passes through
 * one truncating conversion, which settles NaN and overflow. The angle differences rest on repeat,
 * and the remainders are derived from the divisions that accept zero. No state is kept between
 * calls.
 */
#include "engine/base/numbers.h"

#include <cmath>
#include <limits>

namespace Braxo {

namespace {

template <class Int, class Real>
Int truncateSaturating(Real v) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for a value
    // the integer cannot hold.
    if (std::isnan(v)) return 0;
    // The limits of Int as Real: the minimum is exact, and max + 1 is a power of two, also exact.
    const Real lowest = static_cast<Real>(std::numeric_limits<Int>::min());
    const Real beyond = -lowest;
    if (v >= beyond) return std::numeric_limits<Int>::max();
    if (v <= lowest) return std::numeric_limits<Int>::min();
    return static_cast<Int>(v);
}

template <class Real>
Real roundHalfEven(Real v) {
    // Infinity minus its own floor is NaN, so non-finite values leave before the subtraction.
    if (!std::isfinite(v)) return v;
    Real below = std::floor(v);
    Real rest = v - below;
    if (rest > Real(0.5)) return below + 1;
    if (rest < Real(0.5)) return below;
    // Exactly halfway: -2.5 has the floor -3, whose fmod is -1 and not 0, so the result is -2.
    return std::fmod(below, Real(2)) == 0 ? below : below + 1;
}

}  // namespace

int32_t toInt(float v) {
    return truncateSaturating<int32_t>(v);
}
int32_t toInt(double v) {
    return truncateSaturating<int32_t>(v);
}
int64_t toLong(float v) {
    return truncateSaturating<int64_t>(v);
}
int64_t toLong(double v) {
    return truncateSaturating<int64_t>(v);
}

float roundEven(float v) {
    return roundHalfEven(v);
}
double roundEven(double v) {
    return roundHalfEven(v);
}
int32_t roundEvenToInt(float v) {
    return toInt(roundHalfEven(v));
}
float roundAway(float v) {
    return std::round(v);
}
double roundAway(double v) {
    return std::round(v);
}
int32_t roundAwayToInt(float v) {
    return toInt(std::round(v));
}
int32_t ceilToInt(float v) {
    return toInt(std::ceil(v));
}
int32_t floorToInt(float v) {
    return toInt(std::floor(v));
}

float inverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return clamp01((v - a) / (b - a));
}

int64_t lerpLong(int64_t a, int64_t b, float t) {
    float fa = static_cast<float>(a);
    float fb = static_cast<float>(b);
    return toLong(fa + (fb - fa) * t);
}

double lerpDouble(double a, double b, float t) {
    return a + (b - a) * static_cast<double>(t);
}

int64_t mulLongAndFloat(int64_t v, float factor) {
    return toLong(static_cast<double>(v) * static_cast<double>(factor) + 0.5);
}

float repeat(float t, float length) {
    // The clamp absorbs rounding in the subtraction, which could leave the result slightly outside
    // the bounds.
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float pingPong(float t, float length) {
    // With length 3 the period is 6: t = 4 stays 4, and 3 - |4 - 3| gives 2 on the way back.
    t = repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float deltaAngle(float current, float target) {
    float d = repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20, the shorter way round.
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float lerpAngle(float a, float b, float t) {
    return a + deltaAngle(a, b) * clamp01(t);
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

float moveTowardsAngle(float current, float target, float maxDelta) {
    float d = deltaAngle(current, target);
    // Within reach the target itself is returned, not current + d, so the result can jump a full
    // turn: 350 toward 10 gives 10 with maxDelta 30, but 355 with maxDelta 5.
    if (-maxDelta < d && d < maxDelta) return target;
    return moveTowards(current, current + d, maxDelta);
}

bool approximately(float a, float b) {
    // Near zero the scaled tolerance vanishes, and the strict comparison would then reject even 0
    // against 0; this floor keeps them equal.
    constexpr float kFloor = 1.17549435e-38f * 8.0f;
    float scale = std::fmax(std::fabs(a), std::fabs(b)) * 1e-6f;
    return std::fabs(b - a) < std::fmax(scale, kFloor);
}

float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float wrap360(float degrees) {
    float r = degrees - std::floor(degrees / 360.0f) * 360.0f;
    // A tiny negative angle can round up to exactly 360.
    return r >= 360.0f ? 0.0f : r;
}

int32_t divOrZero(int32_t a, int32_t b) {
    if (b == 0) return 0;
    // The minimum divided by -1 overflows in signed arithmetic; the unsigned negation wraps back
    // to the minimum instead.
    if (b == -1) return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
    return a / b;
}
int64_t divOrZero(int64_t a, int64_t b) {
    if (b == 0) return 0;
    if (b == -1) return static_cast<int64_t>(0u - static_cast<uint64_t>(a));
    return a / b;
}
int32_t remOrZero(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) -
                                static_cast<uint32_t>(divOrZero(a, b)) * static_cast<uint32_t>(b));
}
int64_t remOrZero(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) -
                                static_cast<uint64_t>(divOrZero(a, b)) * static_cast<uint64_t>(b));
}

int32_t positiveMod(int32_t a, int32_t n) {
    if (n <= 0) return 0;
    // C++ remainders take the sign of a: -1 % 5 is -1, and adding n gives 4.
    int32_t r = a % n;
    return r < 0 ? r + n : r;
}

}  // namespace Braxo
