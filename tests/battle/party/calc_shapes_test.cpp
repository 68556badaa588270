#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "battle/collision/collision_info.h"
#include "battle/party/calc.h"

namespace Braxo::Play {
namespace {

using Seg = std::array<Vector3, 2>;
using MSeg = std::array<Vector3, 4>;

TEST(CalcShapes, MovingSpheres) {
    float t = -1;
    // Overlapping: time 0 whatever the motion.
    EXPECT_TRUE(cCalc::TestMovingSpheres(cBulletCollider({0, 0, 0}, 1), cBulletCollider({1.5f, 0, 0}, 1),
                                         {5, 0, 0}, {-3, 0, 2}, t));
    EXPECT_EQ(t, 0);
    // Radius 1 each, 10 apart, closing at 4 per frame: contact after 2 frames, left to the caller.
    EXPECT_TRUE(cCalc::TestMovingSpheres({0, 0, 0}, 1, {10, 0, 0}, 1, {4, 0, 0}, {}, t));
    EXPECT_FLOAT_EQ(t, 2);
    // Height is ignored.
    EXPECT_TRUE(cCalc::TestMovingSpheres({0, 5, 0}, 1, {3, -5, 0}, 1, {2, 0, 0}, {}, t));
    EXPECT_FLOAT_EQ(t, 0.5f);
    t = -1;
    EXPECT_FALSE(cCalc::TestMovingSpheres({0, 0, 0}, 1, {10, 0, 0}, 1, {1, 0, 0}, {1, 0, 0}, t));
    EXPECT_FALSE(cCalc::TestMovingSpheres({0, 0, 0}, 1, {10, 0, 0}, 1, {-1, 0, 0}, {}, t));
    EXPECT_FALSE(cCalc::TestMovingSpheres({0, 0, 0}, 1, {10, 0, 5}, 1, {10, 0, 0}, {}, t));
    EXPECT_EQ(t, -1);  // written only on a contact
}

TEST(CalcShapes, CrossingCapsulesMeetAtTheirMiddles) {
    Seg a{Vector3{-2, 0, 0}, Vector3{2, 0, 0}};
    Seg b{Vector3{0, 0, -2}, Vector3{0, 0, 2}};
    float t0 = -1, t1 = -1;
    ASSERT_TRUE(cCalc::TestCapsules(a, b, 0.5f, 0.5f, t0, t1));
    EXPECT_FLOAT_EQ(t0, 0.5f);
    EXPECT_FLOAT_EQ(t1, 0.5f);
}

TEST(CalcShapes, ParallelCapsulesTouchOnlyWithinTheirRadii) {
    float t0 = -1, t1 = -1;
    Seg a{Vector3{0, 0, 0}, Vector3{4, 0, 0}};
    EXPECT_TRUE(cCalc::TestCapsules(a, Seg{Vector3{0, 0, 0.8f}, Vector3{4, 0, 0.8f}}, 0.5f, 0.5f, t0, t1));
    EXPECT_GE(t0, 0);
    EXPECT_LE(t0, 1);
    EXPECT_FALSE(cCalc::TestCapsules(a, Seg{Vector3{0, 0, 1.2f}, Vector3{4, 0, 1.2f}}, 0.5f, 0.5f, t0, t1));
}

TEST(CalcShapes, ShortCapsuleIsAMovingSphere) {
    // A capsule shorter than half its radius sweeps as a sphere toward a long standing capsule.
    Seg shortOne{Vector3{0, 0, -3}, Vector3{0, 0, -2.8f}};
    Seg wall{Vector3{-5, 0, 0}, Vector3{5, 0, 0}};
    float t0 = -1, t1 = -1;
    EXPECT_FALSE(cCalc::TestCapsules(shortOne, wall, 1, 1, t0, t1));  // the boxes do not overlap
    Seg sphere{Vector3{0, 0, -2.1f}, Vector3{0, 0, -1.95f}};
    ASSERT_TRUE(cCalc::TestCapsules(sphere, wall, 1, 1, t0, t1));
    EXPECT_FLOAT_EQ(t1, 0.5f);
}

TEST(CalcShapes, SphereAgainstCapsule) {
    float t0 = -1, t1 = -1;
    // The sphere travels far (in radii) against a short capsule: times along its path.
    Seg path{Vector3{-10, 0, 0}, Vector3{10, 0, 0}};
    Seg capsule{Vector3{0, 0, -0.5f}, Vector3{0, 0, 0.5f}};
    // Spheres stand at z = -1/2, -1/6, 1/6, 1/2; the one at -1/6 is met first, when
    // (10 - 20 t)^2 + 1/36 = 1; the one at 1/6 at the same time does not replace it.
    ASSERT_TRUE(cCalc::TestMSphereCapsule(path, capsule, 0.5f, 0.5f, t0, t1));
    EXPECT_NEAR(t0, (10 - std::sqrt(35.0f / 36)) / 20, 1e-5f);
    EXPECT_FLOAT_EQ(t1, 1.0f / 3);
    EXPECT_FALSE(
        cCalc::TestMSphereCapsule(path, Seg{Vector3{0, 0, 3}, Vector3{0, 0, 4}}, 0.5f, 0.5f, t0, t1));
}

TEST(CalcShapes, MovingCapsulesTestTheStartOfEachStep) {
    float t0, t1, p0, p1;
    // Two capsules that close the gap only at the end of the frame: no contact this frame.
    MSeg a{Vector3{0, 0, 0}, Vector3{4, 0, 0}, Vector3{0, 0, 1}, Vector3{4, 0, 1}};
    MSeg b{Vector3{0, 0, 3}, Vector3{4, 0, 3}, Vector3{0, 0, 2}, Vector3{4, 0, 2}};
    EXPECT_FALSE(cCalc::TestMCapsules(a, b, 0.5f, 0.5f, t0, t1, p0, p1));
    // Moving through each other: found at a sub-step.
    MSeg c{Vector3{0, 0, 0}, Vector3{4, 0, 0}, Vector3{0, 0, 4}, Vector3{4, 0, 4}};
    MSeg d{Vector3{0, 0, 4}, Vector3{4, 0, 4}, Vector3{0, 0, 0}, Vector3{4, 0, 0}};
    ASSERT_TRUE(cCalc::TestMCapsules(c, d, 0.5f, 0.5f, t0, t1, p0, p1));
    EXPECT_EQ(t0, t1);
    EXPECT_FLOAT_EQ(t0, 0.5f);  // 8 steps; at 3/8 the axes are 1 apart and only touch
}

TEST(CalcShapes, MovingSphereAgainstMovingCapsule) {
    float t0 = -1, t1 = -1, p1 = -1;
    // A capsule sliding without turning: the path is taken relative to it.
    Seg path{Vector3{0, 0, -3}, Vector3{0, 0, -3}};
    MSeg capsule{Vector3{-2, 0, 0}, Vector3{2, 0, 0}, Vector3{-2, 0, -3}, Vector3{2, 0, -3}};
    ASSERT_TRUE(cCalc::TestMSphereMCapsule(path, capsule, 0.5f, 0.5f, t0, t1, p1));
    EXPECT_EQ(t0, t1);
    EXPECT_FLOAT_EQ(p1, 0.5f);
    // Far apart: the boxes do not even overlap.
    Seg far{Vector3{20, 0, 20}, Vector3{21, 0, 20}};
    EXPECT_FALSE(cCalc::TestMSphereMCapsule(far, capsule, 0.5f, 0.5f, t0, t1, p1));
}

TEST(CalcShapes, TriangleDistance) {
    std::array<Vector3, 3> tri{Vector3{0, 0, 0}, Vector3{4, 0, 0}, Vector3{0, 0, 4}};
    Vector3 pos{-9, -9, -9};
    EXPECT_EQ(cCalc::SqDistanceTrianglePoint(tri, Vector3{4.0f / 3, 0, 4.0f / 3}, pos), 0);
    EXPECT_EQ(pos, (Vector3{-9, -9, -9}));
    // 2 below the middle of the first edge: squared distance 4, a point half a unit from the midpoint.
    float q = cCalc::SqDistanceTrianglePoint(tri, Vector3{2, 0, -2}, pos);
    EXPECT_FLOAT_EQ(q, 4);
    EXPECT_NEAR(Vector3::distance(pos, Vector3{2, 0, 0}), 0.5f, 1e-6f);
    // Beyond a corner: the distance to that corner.
    EXPECT_FLOAT_EQ(cCalc::SqDistanceTrianglePoint(tri, Vector3{6, 0, -1}, pos), 5);
}

TEST(CalcShapes, SegmentsAndBounds) {
    float r = -1, s = -1;
    EXPECT_TRUE(cCalc::CalcLineCross(Vector2{0, 0}, Vector2{2, 0}, Vector2{1, -1}, Vector2{1, 1}, r, s));
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(s, 0.5f);
    // Meeting exactly at an end point counts.
    EXPECT_TRUE(cCalc::CalcLineCross(Vector2{0, 0}, Vector2{2, 0}, Vector2{2, 0}, Vector2{2, 3}, r, s));
    EXPECT_FLOAT_EQ(r, 1);
    EXPECT_FLOAT_EQ(s, 0);
    EXPECT_FALSE(cCalc::CalcLineCross(Vector2{0, 0}, Vector2{2, 0}, Vector2{3, -1}, Vector2{3, 1}, r, s));
    EXPECT_FLOAT_EQ(r, 1.5f);  // written even without a crossing
    EXPECT_FALSE(cCalc::CalcLineCross(Vector2{0, 0}, Vector2{2, 0}, Vector2{0, 1}, Vector2{2, 1}, r, s));
    EXPECT_EQ(r, 0);
    EXPECT_EQ(s, 0);
    // The 3D form reads x and z.
    EXPECT_TRUE(
        cCalc::CalcLineCross(Vector3{0, 5, 0}, Vector3{2, 5, 0}, Vector3{1, 0, -1}, Vector3{1, 9, 1}, r, s));

    std::array<Vector3, 3> pts{Vector3{1, 0, 2}, Vector3{-3, 7, 5}, Vector3{4, 0, -1}};
    EXPECT_EQ(cCalc::CapsuleAABB(pts, 0.5f), Rect::minMax(-3.5f, -1.5f, 4.5f, 5.5f));

    EXPECT_EQ(cCalc::GetClosestLinePoint(Vector2{0, 0}, Vector2{4, 0}, Vector2{1, 3}), (Vector2{1, 0}));
    EXPECT_EQ(cCalc::GetClosestLinePoint(Vector2{0, 0}, Vector2{4, 0}, Vector2{9, 3}), (Vector2{4, 0}));
    EXPECT_EQ(cCalc::GetClosestLinePoint(Vector3{0, 0, 0}, Vector3{0.02f, 0, 0.02f}, Vector3{5, 0, 5}),
              (Vector3{0.01f, 0, 0.01f}));
}

}  // namespace
}  // namespace Braxo::Play
