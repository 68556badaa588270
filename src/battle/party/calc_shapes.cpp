// The shape tests of the battle's own collision: moving spheres, capsules and moving capsules on the
// floor plane, and the segment and triangle routines of the floor navigation. They run per collision
// pair every frame, so nothing here allocates.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "battle/collision/collision_info.h"
#include "battle/party/calc.h"
#include "engine/base/numbers.h"

namespace Braxo::Play {

namespace {

using Segment = std::array<Vector3, 2>;

Vector3 flat(Vector3 v) {
    return {v.x, 0, v.z};
}

Vector3 lerpClamped(Vector3 a, Vector3 b, float f) {
    return Vector3::lerpUnclamped(a, b, clamp01(f));
}

float fraction(int i, int n) {
    return static_cast<float>(i) / static_cast<float>(n);
}

// Contact parameters crossing the tolerance window of the segment cross test.
constexpr double kCrossLow = -1e-7;
constexpr double kCrossHigh = 1.0000001000000012;

// Both bounds are exclusive. The next float above 1 is about 1.00000012, so 1 itself is the last
// value accepted at the top, while tiny negatives pass at the bottom.
bool withinCross(float v) {
    return static_cast<double>(v) > kCrossLow && static_cast<double>(v) < kCrossHigh;
}

}  // namespace

bool cCalc::TestMovingSpheres(const cBulletCollider& s0, const cBulletCollider& s1, Vector3 v0, Vector3 v1,
                              float& t) {
    return TestMovingSpheres(s0.m_Pos, s0.m_Radius, s1.m_Pos, s1.m_Radius, v0, v1, t);
}

// Works in the frame of the first sphere: s is the offset and v the relative velocity, both
// flattened. It solves |s + v * t| = r for the earlier root. With s = 10, v = -4 and r = 2 along
// one axis, a = 16, b = -40, c = 96 and t = 2. On false, t is not written.
bool cCalc::TestMovingSpheres(Vector3 p0, float r0, Vector3 p1, float r1, Vector3 v0, Vector3 v1, float& t) {
    Vector3 s = flat(p1 - p0);
    Vector3 v = flat(v1 - v0);
    float r = r0 + r1;
    float c = Vector3::dot(s, s) - r * r;
    // Spheres already overlapping report contact at 0, even when they are moving apart.
    if (c < 0) {
        t = 0;
        return true;
    }
    float a = Vector3::dot(v, v);
    // No positive float is below denorm_min, so this catches a zero relative speed and keeps the
    // division by a sound.
    if (a < std::numeric_limits<float>::denorm_min()) return false;
    float b = Vector3::dot(v, s);
    if (b >= 0) return false;
    float disc = b * b - a * c;
    if (disc < 0) return false;
    // The result is not capped at 1, the end of the given motion, so a caller that cares has to
    // check.
    t = (-b - std::sqrt(disc)) / a;
    return true;
}

// t0 receives the place on the sphere's path and t1 the place along the capsule's axis. Both radii
// must be positive, as they are divisors.
bool cCalc::TestMSphereCapsule(std::span<const Vector3, 2> pos0, std::span<const Vector3, 2> pos1, float r0,
                               float r1, float& t0, float& t1) {
    float L0 = (pos0[1] - pos0[0]).magnitude();
    float L1 = (pos1[1] - pos1[0]).magnitude();
    float t = 0;
    if (L0 / r0 > L1 / r1) {
        // The sphere travels farther than the capsule is long: spheres along the capsule stand still.
        int n = static_cast<int>(L1 / r1) + 1;
        Vector3 v = pos0[1] - pos0[0];
        float best = 2;
        int bestI = -1;
        for (int i = 0; i <= n; ++i) {
            Vector3 c = lerpClamped(pos1[0], pos1[1], fraction(i, n));
            // Every sphere is tried because a later one along the axis may be touched sooner.
            if (TestMovingSpheres(pos0[0], r0, c, r1, v, Vector3{}, t) && t < best) {
                best = t;
                bestI = i;
            }
        }
        if (bestI < 0) return false;
        t0 = best;
        t1 = fraction(bestI, n);
        return true;
    }
    // The capsule is longer: spheres along the sphere's path stand still and the capsule's end moves.
    int n = static_cast<int>(L0 / r0) + 1;
    Vector3 v = pos1[1] - pos1[0];
    for (int i = 0; i <= n; ++i) {
        float f = fraction(i, n);
        Vector3 c = lerpClamped(pos0[0], pos0[1], f);
        // Sweeping one end sphere to the other covers the capsule, so a contact beyond t = 1 is
        // past its far end.
        if (!TestMovingSpheres(c, r0, pos1[0], r1, Vector3{}, v, t) || t > 1) continue;
        float u = Vector3::dot(v, v);
        t0 = f;
        // t marks where the sweep first touches, not the nearest place on the axis, so c is
        // projected onto the axis instead. A nearly zero-length axis gives its middle.
        t1 = u < 0.001f ? 0.5f : clamp01(Vector3::dot(c - pos1[0], v) / u);
        return true;
    }
    return false;
}

// In pos1, entries 0 and 1 are the axis ends at the start of the motion, and 2 and 3 the same ends
// afterwards.
bool cCalc::TestMSphereMCapsule(std::span<const Vector3, 2> pos0, std::span<const Vector3, 4> pos1, float r0,
                                float r1, float& t0, float& t1, float& p1) {
    if (!CapsuleAABB(pos0, r0).overlaps(CapsuleAABB(pos1, r1))) return false;
    Vector3 mA = pos1[2] - pos1[0];
    Vector3 mB = pos1[3] - pos1[1];
    float lenA = mA.magnitude();
    float lenB = mB.magnitude();
    if ((lenA <= r1 && lenB <= r1) || (mA - mB).magnitude() < 0.01f) {
        // The capsule hardly moves or moves without turning: test the path relative to it.
        Segment path{pos0[0], pos0[1] - mB};
        Segment capsule{pos1[0], pos1[1]};
        bool hit = TestMSphereCapsule(path, capsule, r0, r1, t0, p1);
        t1 = t0;
        return hit;
    }
    int n = std::min(static_cast<int>(std::max(lenA, lenB) / r1), 4);
    if (n == 0) n = 1;
    for (int i = 0; i < n; ++i) {
        float f0 = fraction(i, n);
        float f1 = fraction(i + 1, n);
        Segment path{lerpClamped(pos0[0], pos0[1], f0), lerpClamped(pos0[0], pos0[1], f1)};
        // The capsule is frozen at the start of each step while the sphere travels that step's
        // piece of its path.
        Segment capsule{lerpClamped(pos1[0], pos1[2], f0), lerpClamped(pos1[1], pos1[3], f0)};
        if (TestMSphereCapsule(path, capsule, r0, r1, t0, p1)) {
            t1 = t0;
            return true;
        }
    }
    return false;
}

bool cCalc::TestCapsules(std::span<const Vector3, 2> pos0, std::span<const Vector3, 2> pos1, float r0,
                         float r1, float& t0, float& t1) {
    // Repeated at every level of the recursion, this drops the halves that are too far apart and
    // so keeps the halving cheap.
    if (!CapsuleAABB(pos0, r0).overlaps(CapsuleAABB(pos1, r1))) return false;
    Vector3 d0 = pos0[1] - pos0[0];
    float L0 = d0.magnitude();
    if (L0 < r0 * 0.5f) return TestMSphereCapsule(pos0, pos1, r0, r1, t0, t1);
    Vector3 d1 = pos1[1] - pos1[0];
    float L1 = d1.magnitude();
    // The roles are swapped here, so the output parameters are swapped too.
    if (L1 < r1 * 0.5f) return TestMSphereCapsule(pos1, pos0, r1, r0, t1, t0);

    // Axes lengthened by their radius at each end cross: map the parameters back onto the axes.
    Vector3 A = pos0[0] - d0 * (r0 / L0);
    Vector3 B = pos0[1] + d0 * (r0 / L0);
    Vector3 C = pos1[0] - d1 * (r1 / L1);
    Vector3 D = pos1[1] + d1 * (r1 / L1);
    float r = 0;
    float s = 0;
    if (CalcLineCross(A, B, C, D, r, s)) {
        // r runs along the lengthened axis, L0 + 2 * r0 long, so the added r0 is taken off again.
        // With L0 = 4 and r0 = 1, r = 0.5 gives 0.5, while r = 0.1 falls in the added end and
        // clamps to 0.
        t0 = clamp01(((2 * r0 + L0) * r - r0) / L0);
        t1 = clamp01(((2 * r1 + L1) * s - r1) / L1);
        return true;
    }

    // Otherwise halve the longer capsule and test the halves in order.
    float u = 0;
    // Halving continues until the boxes separate, the axes cross, or an axis drops below half its
    // radius and the sphere test takes over.
    if (L0 < L1) {
        Vector3 M = (pos1[0] + pos1[1]) * 0.5f;
        Segment first{pos1[0], M};
        Segment second{M, pos1[1]};
        if (TestCapsules(pos0, first, r0, r1, t0, u)) {
            t1 = u * 0.5f;
            return true;
        }
        if (TestCapsules(pos0, second, r0, r1, t0, u)) {
            // Maps the half's parameter back to the whole axis: 0.2 in the second half is 0.6.
            t1 = u * 0.5f + 0.5f;
            return true;
        }
        return false;
    }
    Vector3 M = (pos0[0] + pos0[1]) * 0.5f;
    Segment first{pos0[0], M};
    Segment second{M, pos0[1]};
    if (TestCapsules(first, pos1, r0, r1, u, t1)) {
        t0 = u * 0.5f;
        return true;
    }
    if (TestCapsules(second, pos1, r0, r1, u, t1)) {
        t0 = u * 0.5f + 0.5f;
        return true;
    }
    return false;
}

bool cCalc::TestMCapsules(std::span<const Vector3, 4> pos0, std::span<const Vector3, 4> pos1, float r0,
                          float r1, float& t0, float& t1, float& p0, float& p1) {
    if (!CapsuleAABB(pos0, r0).overlaps(CapsuleAABB(pos1, r1))) return false;
    // m is the longest move of any axis end, measured in radii, and sets the number of samples. A
    // longest move of 3.7 radii gives three, at 0, 1/3 and 2/3 of the motion.
    float m = -1;
    m = std::max(m, (pos0[0] - pos0[2]).magnitude() / r0);
    m = std::max(m, (pos0[1] - pos0[3]).magnitude() / r0);
    m = std::max(m, (pos1[0] - pos1[2]).magnitude() / r1);
    m = std::max(m, (pos1[1] - pos1[3]).magnitude() / r1);
    int n = static_cast<int>(std::max(m, 1.0f));
    for (int i = 0; i < n; ++i) {
        float f = fraction(i, n);
        Segment c0{lerpClamped(pos0[0], pos0[2], f), lerpClamped(pos0[1], pos0[3], f)};
        Segment c1{lerpClamped(pos1[0], pos1[2], f), lerpClamped(pos1[1], pos1[3], f)};
        if (TestCapsules(c0, c1, r0, r1, p0, p1)) {
            t0 = t1 = f;
            return true;
        }
    }
    return false;
}

// Returns 0 for a point in the triangle as seen from above and leaves pos unwritten; otherwise pos
// receives a point beside the nearest edge.
float cCalc::SqDistanceTrianglePoint(std::span<const Vector3, 3> tp, Vector3 d, Vector3& pos) {
    const Vector3 e[3] = {tp[1] - tp[0], tp[2] - tp[1], tp[0] - tp[2]};
    const Vector3 w[3] = {d - tp[0], d - tp[1], d - tp[2]};
    bool allAbove = true;
    bool allBelow = true;
    for (int i = 0; i < 3; ++i) {
        const Vector3& next = w[(i + 1) % 3];
        float side = e[i].x * next.z - e[i].z * next.x;
        allAbove = allAbove && side > -0.01f;
        allBelow = allBelow && side < 0.01f;
    }
    // Accepting all sides of one sign, whichever it is, makes the test work for both windings.
    if (allAbove || allBelow) return 0;

    float best = BIG_VAL;
    float bestF = 0;
    int k = 0;
    for (int i = 0; i < 3; ++i) {
        float dot = Vector3::dot(w[i], e[i]);
        float len2 = e[i].sqrMagnitude();
        float q;
        float f;
        // A zero-length edge has a dot of 0 and ends here, so the division by len2 below is not
        // reached for it.
        if (dot <= 0) {
            q = w[i].sqrMagnitude();
            f = 0;
        } else if (dot >= len2) {
            q = w[(i + 1) % 3].sqrMagnitude();
            f = 1;
        } else {
            f = dot / len2;
            // Pythagoras without finding the foot point: edge (4, 0, 0) and w (1, 0, 2) give dot =
            // 4, f = 0.25 and q = 5 - 1 = 4.
            q = w[i].sqrMagnitude() - dot * f;
        }
        if (q < best) {
            best = q;
            bestF = f;
            k = i;
        }
    }
    Vector3 c = lerpClamped(tp[k], tp[(k + 1) % 3], bestF);
    Vector3 n = e[k].normalized();
    // Moves half a unit sideways from the edge, toward where the side value is negative. That is
    // inward for one winding and outward for the other, so the triangle's winding matters here.
    pos = {c.x + n.z * 0.5f, c.y, c.z - n.x * 0.5f};
    return best;
}

// pos must hold at least one point. Given both start and end positions, the box also covers every
// straight-line step between them, which is why the moving tests can reject on it.
Rect cCalc::CapsuleAABB(std::span<const Vector3> pos, float r) {
    float xMin = pos[0].x, xMax = pos[0].x, zMin = pos[0].z, zMax = pos[0].z;
    for (const Vector3& p : pos.subspan(1)) {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        zMin = std::min(zMin, p.z);
        zMax = std::max(zMax, p.z);
    }
    return Rect::minMax(xMin - r, zMin - r, xMax + r, zMax + r);
}

bool cCalc::CalcLineCross(Vector2 va, Vector2 vb, Vector2 vc, Vector2 vd, float& r, float& s) {
    r = 0;
    s = 0;
    float den = (vb.x - va.x) * (vd.y - vc.y) - (vb.y - va.y) * (vd.x - vc.x);
    // Parallel segments, even overlapping ones, count as not crossing and leave r and s at 0.
    if (std::fabs(den) <= 1e-7f) return false;
    Vector2 w = vc - va;
    // r is the place on va-vb and s on vc-vd. For (0, 0)-(4, 0) against (1, -1)-(1, 3), den is 16
    // and both come out as 0.25. On a miss they keep their values outside the segments.
    r = ((vd.y - vc.y) * w.x - (vd.x - vc.x) * w.y) / den;
    s = ((vb.y - va.y) * w.x - (vb.x - va.x) * w.y) / den;
    return withinCross(r) && withinCross(s);
}

bool cCalc::CalcLineCross(Vector3 va, Vector3 vb, Vector3 vc, Vector3 vd, float& r, float& s) {
    return CalcLineCross(Vector2{va.x, va.z}, Vector2{vb.x, vb.z}, Vector2{vc.x, vc.z}, Vector2{vd.x, vd.z},
                         r, s);
}

Vector2 cCalc::GetClosestLinePoint(Vector2 a0, Vector2 a1, Vector2 b0) {
    Vector2 d = a1 - a0;
    float len2 = d.sqrMagnitude();
    // A segment shorter than about 0.03 is treated as a point and answers with its middle,
    // avoiding a division by nearly zero.
    float f = len2 < 0.001f ? 0.5f : clamp01(Vector2::dot(b0 - a0, d) / len2);
    return Vector2::lerpUnclamped(a0, a1, f);
}

// Height counts in this version, in both the projection and the result.
Vector3 cCalc::GetClosestLinePoint(Vector3 a0, Vector3 a1, Vector3 b0) {
    Vector3 d = a1 - a0;
    float len2 = d.sqrMagnitude();
    float f = len2 < 0.001f ? 0.5f : clamp01(Vector3::dot(b0 - a0, d) / len2);
    return Vector3::lerpUnclamped(a0, a1, f);
}

}  // namespace Braxo::Play
