/*
 * Pins down the numeric rules of the engine's helpers: conversion, rounding, interpolation,
 * wrapping and division first, then vectors, quaternions, matrices, colours and boxes. The tests
 * share no state and can run in any order. Exact comparison serves where the rounding itself is
 * the point or the values are exact in binary, and a tolerance where trigonometry comes in.
 * Rotations are often checked through the vectors they turn or the angle between them, because q
 * and -q stand for the same rotation.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/math.h"
#include "engine/base/numbers.h"

namespace Braxo {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(BaseNumbers, FloatToIntTruncatesAndSaturates) {
    struct Case {
        float in;
        int32_t out;
    };
    // Out-of-range input lands on the nearest limit and NaN becomes 0, where a plain C++ cast
    // would be undefined. 2147483520 is the largest float below 2^31 (floats are 128 apart there),
    // so it must convert exactly rather than saturate.
    const Case cases[] = {{2.9f, 2},          {-2.9f, -2},
                          {0.0f, 0},          {-0.0f, 0},
                          {kNaN, 0},          {kInf, INT32_MAX},
                          {-kInf, INT32_MIN}, {3e9f, INT32_MAX},
                          {-3e9f, INT32_MIN}, {2147483520.0f, 2147483520}};
    for (const Case& c : cases) EXPECT_EQ(toInt(c.in), c.out) << c.in;
    EXPECT_EQ(toLong(kNaN), 0);
    EXPECT_EQ(toLong(1e30f), INT64_MAX);
    EXPECT_EQ(toLong(-1e30), INT64_MIN);
    // This double is exactly -2^63, the lowest value that still fits.
    EXPECT_EQ(toLong(-9.2233720368547758e18), INT64_MIN);
    // 1 / 0.1 in single precision is exactly 10; widened to double it would truncate to 9.
    float a = 1.0f, b = 0.1f;
    EXPECT_EQ(toInt(a / b), 10);
}

TEST(BaseNumbers, DoublesAndWideIntegers) {
    struct Case {
        double in;
        int32_t out;
    };
    // A double can hold values between INT32_MAX and 2^31: 2147483647.9 truncates to the limit,
    // while 2147483648.0 is out of range and saturates to the same number.
    const Case cases[] = {{2.9, 2},
                          {-2.9, -2},
                          {static_cast<double>(kNaN), 0},
                          {1e300, INT32_MAX},
                          {-1e300, INT32_MIN},
                          {2147483647.9, INT32_MAX},
                          {2147483648.0, INT32_MAX},
                          {-2147483648.9, INT32_MIN}};
    for (const Case& c : cases) EXPECT_EQ(toInt(c.in), c.out) << c.in;
    const int64_t big = int64_t{1} << 40;
    EXPECT_EQ(clamp(big, int64_t{0}, int64_t{100}), 100);
    EXPECT_EQ(clamp(-big, int64_t{-5}, int64_t{5}), -5);
    EXPECT_EQ(clamp(big, int64_t{0}, big * 2), big);
    // The count is taken modulo 64, and the shift of a negative number keeps its sign.
    EXPECT_EQ(shiftRight(int64_t{-8}, 65), -4);
    EXPECT_EQ(shiftRight(big, 40), 1);
    // 104 modulo 64 is 40, so this equals the shift above it.
    EXPECT_EQ(shiftRight(big, 104), 1);
}

TEST(BaseNumbers, RoundingTies) {
    struct Case {
        float in, even, away;
    };
    // The two roundings differ at exact halves: 2.5 goes to 2 under even and to 3 under away,
    // while 1.5 goes to 2 under both. 1e9f is already whole and must come back unchanged.
    // EXPECT_EQ treats 0 and -0 as equal, so the sign of a zero result does not matter here.
    const Case cases[] = {{0.5f, 0, 1},    {1.5f, 2, 2},      {2.5f, 2, 3}, {-0.5f, -0.0f, -1},
                          {-1.5f, -2, -2}, {-2.5f, -2, -3},   {2.4f, 2, 2}, {2.6f, 3, 3},
                          {-2.6f, -3, -3}, {1e9f, 1e9f, 1e9f}};
    for (const Case& c : cases) {
        EXPECT_EQ(roundEven(c.in), c.even) << c.in;
        EXPECT_EQ(roundAway(c.in), c.away) << c.in;
    }
    EXPECT_EQ(roundEven(2.5), 2.0);
    EXPECT_EQ(roundEven(3.5), 4.0);
    EXPECT_EQ(roundEvenToInt(kNaN), 0);
    EXPECT_EQ(roundAwayToInt(-2.5f), -3);
    EXPECT_EQ(ceilToInt(1.01f), 2);
    // Rounding up means toward positive infinity, so a negative value moves closer to zero.
    EXPECT_EQ(ceilToInt(-1.5f), -1);
    EXPECT_EQ(floorToInt(-1.5f), -2);
}

TEST(BaseNumbers, Interpolation) {
    // The plain form limits t to 0..1, so 1.5 gives the end value; the unclamped one carries on to
    // 10 + 10 * 1.5 = 25.
    EXPECT_EQ(lerp(10, 20, 1.5f), 20);
    EXPECT_EQ(lerp(10, 20, -1), 10);
    EXPECT_EQ(lerpUnclamped(10, 20, 1.5f), 25);
    EXPECT_EQ(lerpLong(10, 20, 1.5f), 25);
    // The fraction is cut off, not rounded: 99.9 becomes 99.
    EXPECT_EQ(lerpLong(0, 100, 0.999f), 99);
    EXPECT_EQ(lerpDouble(10, 20, 1.5f), 25.0);
    EXPECT_EQ(mulLongAndFloat(10, 0.25f), 3);    // 2.5 + 0.5 truncated
    EXPECT_EQ(mulLongAndFloat(-10, 0.25f), -2);  // -2.5 + 0.5 truncated toward zero
    EXPECT_EQ(inverseLerp(5, 5, 7), 0);
    EXPECT_EQ(inverseLerp(0, 10, 5), 0.5f);
    // At the middle 3t^2 - 2t^3 is 0.75 - 0.25 = 0.5, half of the way to 10.
    EXPECT_EQ(smoothStep(0, 10, 0.5f), 5);
    EXPECT_EQ(smoothStep(0, 10, 2), 10);
    EXPECT_EQ(moveTowards(0, 10, 3), 3);
    // One unit is left and the step is 3, so the result stops at the target instead of passing it.
    EXPECT_EQ(moveTowards(9, 10, 3), 10);
    EXPECT_EQ(moveTowards(0, -10, 3), -3);
    // This literal is the float right after 1.0, the smallest possible difference above it.
    EXPECT_TRUE(approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(approximately(1.0f, 1.001f));
    // Zero counts as positive; there is no third result of 0.
    EXPECT_EQ(sign(0.0f), 1.0f);
    EXPECT_EQ(sign(-0.1f), -1.0f);
}

TEST(BaseNumbers, AnglesAndWrapping) {
    EXPECT_EQ(repeat(7, 5), 2);
    EXPECT_EQ(repeat(-1, 5), 4);
    // The value climbs to 5 and then comes back down: 7 is 2 past the top, so 5 - 2 = 3.
    EXPECT_EQ(pingPong(7, 5), 3);
    EXPECT_EQ(pingPong(3, 5), 3);
    // The shorter way round is taken: 350 to 10 is +20, not -340. A half turn comes out as +180.
    EXPECT_EQ(deltaAngle(350, 10), 20);
    EXPECT_EQ(deltaAngle(10, 350), -20);
    EXPECT_EQ(deltaAngle(0, 180), 180);
    EXPECT_EQ(lerpAngle(350, 10, 0.5f), 360);
    EXPECT_EQ(lerpAngle(10, 350, 0.5f), 0);
    EXPECT_EQ(moveTowardsAngle(350, 10, 5), 355);
    EXPECT_EQ(wrapOnce360(370), 10);
    EXPECT_EQ(wrapOnce360(-10), 350);
    EXPECT_EQ(wrapOnce360(800), 440);  // one step only
    EXPECT_EQ(wrap360(800), 80);
    EXPECT_EQ(wrap360(-90), 270);
    // Adding 360 to so small a negative float rounds to 360 itself, which would fall outside [0,
    // 360) unless it is folded to 0.
    EXPECT_EQ(wrap360(-1e-8f), 0);
    EXPECT_EQ(wrap360(360), 0);
}

TEST(BaseNumbers, IntegerDivisionAndModulo) {
    EXPECT_EQ(divOrZero(-80, 2), -40);
    // Division truncates toward zero, so -3.5 gives -3 and not -4.
    EXPECT_EQ(divOrZero(-7, 2), -3);
    EXPECT_EQ(divOrZero(7, 0), 0);
    // The true quotient, 2^31, does not fit in the type. The wrapped value is expected instead of
    // the trap that a bare division can raise.
    EXPECT_EQ(divOrZero(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(divOrZero(int64_t{7}, int64_t{0}), 0);
    EXPECT_EQ(divOrZero(INT64_MIN, int64_t{-1}), INT64_MIN);
    // The two remainders treat a zero divisor differently: this one hands back the dividend, while
    // positiveMod gives 0.
    EXPECT_EQ(remOrZero(7, 0), 7);
    EXPECT_EQ(remOrZero(7, -1), 0);
    EXPECT_EQ(remOrZero(-7, 2), -1);
    EXPECT_EQ(remOrZero(int64_t{9}, int64_t{4}), 1);
    // The result takes the sign of the divisor, so -1 lands on 4 and can serve as an index into
    // five items.
    EXPECT_EQ(positiveMod(-1, 5), 4);
    EXPECT_EQ(positiveMod(-10, 5), 0);
    EXPECT_EQ(positiveMod(12, 5), 2);
    EXPECT_EQ(positiveMod(3, 0), 0);
    // Counts are taken modulo the width of the type: 33 becomes 1 for 32 bits, and 65 becomes 1
    // for 64 bits.
    EXPECT_EQ(shiftLeft(1, 33), 2);
    EXPECT_EQ(shiftRight(-8, 33), -4);
    EXPECT_EQ(shiftLeft(int64_t{1}, 65), 2);
    // Float division by zero does not trap.
    volatile float zero = 0.0f;
    // Reading a volatile keeps the division at run time instead of letting it be folded while
    // compiling.
    EXPECT_TRUE(std::isinf(1.0f / zero));
    EXPECT_TRUE(std::isnan(zero / zero));
}

// ---- maths types

void expectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    // The tolerance applies per axis, not to the distance between the points. A failure names the
    // axis but reports a line in this helper, not the caller's.
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(BaseMath, EulerConventions) {
    // A positive yaw turns +z toward +x.
    expectNear(Quaternion::euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    // z, then x, then y.
    Quaternion q = Quaternion::euler(30, 40, 50);
    // The rightmost factor acts on a vector first.
    Quaternion composed = Quaternion::angleAxis(40, Vector3::up()) *
                          Quaternion::angleAxis(30, Vector3::right()) *
                          Quaternion::angleAxis(50, Vector3::forward());
    EXPECT_TRUE(q == composed);
    // The pitches lie within 90 degrees of level (350 is -10). Past that, the same rotation has
    // another set of angles and would not read back as it was written.
    const Vector3 angles[] = {{30, 40, 50}, {0, 270, 0}, {350, 10, 200}, {89, 0, 0}, {0, 0, 0}};
    for (Vector3 e : angles) expectNear(Quaternion::euler(e).eulerAngles(), e, 2e-3f);
    // Read back in [0, 360).
    expectNear(Quaternion::euler(-10, -20, -30).eulerAngles(), {350, 340, 330}, 2e-3f);
    // Straight down: roll folds into yaw.
    Vector3 down = Quaternion::euler(90, 30, 0).eulerAngles();
    // At this pitch yaw and roll turn about the same axis, so just the pitch is compared as a
    // number; yaw and roll are checked by rebuilding the rotation.
    EXPECT_NEAR(down.x, 90, 0.05f);
    EXPECT_TRUE(Quaternion::euler(down) == Quaternion::euler(90, 30, 0));
}

TEST(BaseMath, RotationsAndVectors) {
    Quaternion look = Quaternion::lookRotation({1, 0, 0});
    expectNear(look * Vector3::forward(), {1, 0, 0});
    expectNear(look * Vector3::up(), {0, 1, 0});
    // Looking along the up axis leaves the roll undetermined, so just the direction is checked.
    expectNear(Quaternion::lookRotation({0, 1, 0}) * Vector3::forward(), {0, 1, 0});
    expectNear(Quaternion::fromToRotation({1, 0, 0}, {0, 0, 1}) * Vector3{1, 0, 0}, {0, 0, 1});
    // Opposite vectors have a zero cross product and endless possible axes; any half turn that
    // reaches the target will do.
    expectNear(Quaternion::fromToRotation({1, 0, 0}, {-1, 0, 0}) * Vector3{1, 0, 0}, {-1, 0, 0});
    Quaternion half = Quaternion::slerp(Quaternion::identity(), Quaternion::euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(Quaternion::angle(half, Quaternion::euler(0, 45, 0)), 0, 0.05f);
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), Quaternion::euler(0, 90, 0)), 90, 0.01f);

    // A zero vector has no direction and must stay zero rather than turn into NaN.
    EXPECT_EQ(Vector3{}.normalized(), Vector3{});
    EXPECT_EQ(Vector3::lerp({0, 0, 0}, {10, 0, 0}, 2), (Vector3{10, 0, 0}));
    // Direction and length blend separately: halfway between the axes is 45 degrees, and halfway
    // from 10 to 20 is 15.
    expectNear(Vector3::slerp({10, 0, 0}, {0, 0, 20}, 0.5f), Vector3{0.7071068f, 0, 0.7071068f} * 15);
    EXPECT_NEAR(Vector3::slerp({1, 0, 0}, {-1, 0, 0}, 0.5f).magnitude(), 1, 1e-5f);
    EXPECT_EQ(Vector3::moveTowards({0, 0, 0}, {10, 0, 0}, 4), (Vector3{4, 0, 0}));
    EXPECT_EQ(Vector3::moveTowards({0, 0, 0}, {1, 0, 0}, 4), (Vector3{1, 0, 0}));
    EXPECT_NEAR(Vector3::angle({1, 0, 0}, {0, 1, 0}), 90, 1e-4f);
    EXPECT_EQ(Vector3::angle({}, {0, 1, 0}), 0);
    expectNear(Vector3::reflect({1, -1, 0}, {0, 1, 0}), {1, 1, 0});
    expectNear(Vector3::projectOnPlane({1, 2, 3}, {0, 1, 0}), {1, 0, 3});
    EXPECT_NEAR(Vector2::angle({1, 0}, {-1, 0}), 180, 1e-4f);
    // The distance is 5, so one unit covers a fifth of (3, 4).
    EXPECT_EQ(Vector2::moveTowards({0, 0}, {3, 4}, 1), (Vector2{0.6f, 0.8f}));
}

TEST(BaseMath, NormalisedBlendOfRotationsTakesTheShorterArc) {
    const Quaternion quarter = Quaternion::euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::angle(Quaternion::lerp(Quaternion::identity(), quarter, 0.5f),
                                  Quaternion::euler(0, 45, 0)),
                0, 0.05f);
    // The same rotation written with all signs flipped blends the same way.
    const Quaternion flipped{-quarter.x, -quarter.y, -quarter.z, -quarter.w};
    const Quaternion half = Quaternion::lerp(Quaternion::identity(), flipped, 0.5f);
    EXPECT_NEAR(Quaternion::angle(half, Quaternion::euler(0, 45, 0)), 0, 0.05f);
    // A plain average of these two would have a length of about 0.92 (the cosine of 22.5 degrees),
    // so this shows that the blend is normalised.
    EXPECT_NEAR(half.x * half.x + half.y * half.y + half.z * half.z + half.w * half.w, 1, 1e-6f);
    EXPECT_NEAR(Quaternion::angle(Quaternion::lerp(Quaternion::identity(), quarter, 3), quarter), 0, 0.01f);
}

TEST(BaseMath, OperatorsAndConversions) {
    Vector2 v{1, -2};
    v *= 3;
    EXPECT_EQ(v, (Vector2{3, -6}));
    EXPECT_EQ(-v, (Vector2{-3, 6}));
    EXPECT_EQ(0.5f * v, (Vector2{1.5f, -3}));
    Vector3 w{2, 4, 6};
    w /= 2;
    EXPECT_EQ(w, (Vector3{1, 2, 3}));
    w *= 4;
    EXPECT_EQ(0.25f * w, (Vector3{1, 2, 3}));
    // w is (4, 8, 12) by now.
    EXPECT_EQ(Vector2(w), (Vector2{4, 8}));  // z is dropped
    EXPECT_EQ(Vector3::left(), -Vector3::right());
    EXPECT_EQ(Vector3(Vector4{1, 2, 3, 4} * 2), (Vector3{2, 4, 6}));  // w is dropped
    // Alpha is added and subtracted like the other channels. These fractions are exact in binary,
    // so equality holds without a tolerance.
    EXPECT_EQ(Color(0.5f, 0.25f, 0, 1) + Color(0.25f, 0.5f, 1, 0), Color(0.75f, 0.75f, 1, 1));
    EXPECT_EQ(Color(1, 1, 1, 1) - Color(0.25f, 0.5f, 1, 0), Color(0.75f, 0.5f, 0, 1));
}

TEST(BaseMath, Matrices) {
    Quaternion r = Quaternion::euler(10, 20, 30);
    Matrix4x4 m = Matrix4x4::trs({1, 2, 3}, r, {2, 2, 2});
    Vector3 p{0.5f, -1, 4};
    // The point is scaled first, then rotated, then moved; another order would give a different
    // place.
    expectNear(m.multiplyPoint3x4(p), r * (p * 2.0f) + Vector3{1, 2, 3});
    expectNear(m.inverse().multiplyPoint3x4(m.multiplyPoint3x4(p)), p);
    Matrix4x4 singular;
    singular.m[0][0] = 0;
    singular.m[1][1] = 0;
    // A matrix without an inverse must not fall back to the identity, which would hold 1 in this
    // cell.
    EXPECT_EQ(singular.inverse().m[3][3], 0);
    EXPECT_EQ(m.transpose().m[1][0], m.m[0][1]);
    expectNear((m * m.inverse()).multiplyPoint(p), p);

    // The camera's forward lands on the view's -z, and a point in front projects inside clip space.
    Matrix4x4 view = Matrix4x4::lookAt({0, 0, -10}, {0, 0, 0}, Vector3::up());
    expectNear(view.multiplyPoint3x4({0, 0, 0}), {0, 0, -10});
    // This point is one unit to the right of the eye and stays at +x, so the view flips z without
    // mirroring x.
    expectNear(view.multiplyPoint3x4({1, 0, -10}), {1, 0, 0});
    Matrix4x4 proj = Matrix4x4::perspective(60, 1, 1, 100);
    Vector3 ndc = proj.multiplyPoint(view.multiplyPoint3x4({0, 0, 0}));
    // The target is 10 units ahead, between the near plane at 1 and the far plane at 100, so its
    // depth falls strictly inside.
    EXPECT_GT(ndc.z, -1);
    EXPECT_LT(ndc.z, 1);
    expectNear(Matrix4x4::orthographic(-1, 1, -1, 1, 0, 10).multiplyPoint({1, 1, -10}), {1, 1, 1});
}

TEST(BaseMath, ColoursRectsBounds) {
    // Channels are limited to 0..1 and then rounded: 0.5 * 255 = 127.5 becomes 128, and 2 becomes
    // 255.
    EXPECT_EQ(Color32(Color(1, 0.5f, 0, 2)), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(Color32(Color(-1, 0.2f, 1, 0)), (Color32{0, 51, 255, 0}));
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 2), Color::white());
    Rect r{0, 0, 10, 10};
    // A rect owns its lower edges but not its upper ones, so rects side by side share no point and
    // do not overlap.
    EXPECT_TRUE(r.contains({0, 0}));
    EXPECT_FALSE(r.contains({10, 5}));
    EXPECT_FALSE(r.overlaps({10, 0, 5, 5}));
    EXPECT_TRUE(r.overlaps({9.5f, 0, 5, 5}));
    // The arguments are centre and full size, so this box runs from -1 to 1. Taking in x = 3 moves
    // just that face, giving -1..3.
    Bounds b({0, 0, 0}, {2, 2, 2});
    b.encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(b.max(), (Vector3{3, 1, 1}));
    EXPECT_TRUE(b.contains({3, 1, 1}));
    // Unlike rects, bounds include their faces: this box spans x 3..5 and touches at 3, while the
    // next one starts at 4.
    EXPECT_TRUE(b.intersects(Bounds({4, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(b.intersects(Bounds({5, 0, 0}, {2, 2, 2})));
}

}  // namespace
}  // namespace Braxo
