/*
 * Carries out the longer vector, rotation, matrix, colour and box operations. Rotations and
 * matrices share one convention: x is right, y is up, z is forward, and in a product the right
 * operand acts first. Directions are normalised on entry to the rotation builders, where a zero
 * result marks input without a direction and selects a fallback. Cosines are clamped before acos,
 * and the interpolations here clamp t to 0..1.
 */
#include "engine/base/math.h"

#include "engine/base/numbers.h"

namespace Braxo {

namespace {

// Rounding can push the cosine of two unit vectors just past 1, where acos returns NaN.
float clampUnit(float v) {
    return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
}

// The rotation whose matrix has the given orthonormal columns (m[column][row]).
Quaternion fromColumns(Vector3 c0, Vector3 c1, Vector3 c2) {
    float m00 = c0.x, m10 = c0.y, m20 = c0.z;
    float m01 = c1.x, m11 = c1.y, m21 = c1.z;
    float m02 = c2.x, m12 = c2.y, m22 = c2.z;
    // In each branch s is four times the component taken from the diagonal, and the others are
    // divided by it, so the branches pick a component that is not near zero. For a rotation the
    // trace is 4w² - 1, so the first branch means |w| > 0.5. The identity has trace 3, s = 4 and w
    // = 1.
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        // A half turn about x has the diagonal 1, -1, -1: s is 4 and the result is (1, 0, 0, 0),
        // where dividing by w would fail.
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

// Any unit vector at right angles to v.
Vector3 perpendicular(Vector3 v) {
    Vector3 p = Vector3::cross(Vector3::right(), v);
    // When v lies along x the first product vanishes, so the y axis takes over.
    if (p.sqrMagnitude() < 1e-6f) p = Vector3::cross(Vector3::up(), v);
    return p.normalized();
}

}  // namespace

// ---- Vector2

Vector2 Vector2::lerp(Vector2 a, Vector2 b, float t) {
    return lerpUnclamped(a, b, clamp01(t));
}

Vector2 Vector2::moveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 d = target - current;
    float sq = d.sqrMagnitude();
    // Arrival returns the target itself, so repeated steps end exactly on it. From (0, 0) to (3,
    // 4) the squared distance is 25: a step of 5 arrives, a step of 2 gives (1.2, 1.6). A negative
    // maxDelta skips the distance test and moves away from the target.
    if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta)) return target;
    float dist = std::sqrt(sq);
    return current + d / dist * maxDelta;
}

float Vector2::angle(Vector2 from, Vector2 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    // A zero vector has no direction; the angle is reported as 0 instead of dividing by zero.
    if (denom < 1e-15f) return 0.0f;
    return std::acos(clampUnit(dot(from, to) / denom)) * kRad2Deg;
}

// ---- Vector3

Vector3 Vector3::lerp(Vector3 a, Vector3 b, float t) {
    return lerpUnclamped(a, b, clamp01(t));
}

// Direction and length are blended separately: the direction turns at an even rate while the
// length changes linearly. Halfway from (2, 0, 0) to (0, 4, 0) the length is 3 and the direction
// is at 45 degrees, about (2.12, 2.12, 0).
Vector3 Vector3::slerp(Vector3 a, Vector3 b, float t) {
    t = clamp01(t);
    float la = a.magnitude();
    float lb = b.magnitude();
    // Without a direction at one end there is no arc to follow, so the path is a straight line.
    if (la < 1e-6f || lb < 1e-6f) return lerpUnclamped(a, b, t);
    Vector3 da = a / la;
    Vector3 db = b / lb;
    float length = la + (lb - la) * t;
    float cosine = clampUnit(dot(da, db));
    float theta = std::acos(cosine);
    // The weights below divide by sin(theta), which is almost 0 here; over so small an angle a
    // straight blend follows the arc closely.
    if (theta < 1e-4f) return lerpUnclamped(da, db, t).normalized() * length;
    Vector3 dir;
    if (kPi - theta < 1e-4f) {
        // Opposite directions: turn about any axis at right angles.
        Quaternion turn = Quaternion::angleAxis(180.0f * t, perpendicular(da));
        dir = turn * da;
    } else {
        float s = std::sin(theta);
        dir = da * (std::sin((1.0f - t) * theta) / s) + db * (std::sin(t * theta) / s);
    }
    return dir * length;
}

Vector3 Vector3::moveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float sq = d.sqrMagnitude();
    if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta)) return target;
    float dist = std::sqrt(sq);
    return current + d / dist * maxDelta;
}

float Vector3::angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    return std::acos(clampUnit(dot(from, to) / denom)) * kRad2Deg;
}

Vector3 Vector3::project(Vector3 v, Vector3 onNormal) {
    // Dividing by the squared length lets onNormal have any nonzero length: (3, 4, 0) onto (0, 2,
    // 0) is 8 / 4 = 2 times the normal, (0, 4, 0).
    float sq = dot(onNormal, onNormal);
    if (sq < kEpsilon) return zero();
    return onNormal * (dot(v, onNormal) / sq);
}

Vector3 Vector3::projectOnPlane(Vector3 v, Vector3 planeNormal) {
    // A zero normal projects to zero, so v comes back unchanged.
    return v - project(v, planeNormal);
}

Vector3 Vector3::reflect(Vector3 direction, Vector3 normal) {
    // The normal must have unit length, as nothing here divides by it. (1, -1, 0) off (0, 1, 0)
    // has a dot of -1 and gives (1, 1, 0).
    return normal * (-2.0f * dot(normal, direction)) + direction;
}

// ---- Quaternion

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity();
    // A quaternion holds half the angle: 90 degrees about y is about (0, 0.707, 0, 0.707).
    float half = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::euler(float pitchX, float yawY, float rollZ) {
    // The rightmost factor turns a vector first. eulerAngles reads the angles back on the
    // assumption of this order, so the two must change together.
    return angleAxis(yawY, Vector3::up()) * angleAxis(pitchX, Vector3::right()) *
           angleAxis(rollZ, Vector3::forward());
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::cross(up, f).normalized();
    // A zero r means up is zero or parallel to f and fixes no roll, so the shortest turn from +z
    // is used.
    if (r.sqrMagnitude() == 0.0f) return fromToRotation(Vector3::forward(), f);
    // Rebuilt from f and r, because the given up need not be at right angles to f, while
    // fromColumns needs orthonormal columns.
    Vector3 u = Vector3::cross(f, r);
    return fromColumns(r, u, f);
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    float d = Vector3::dot(a, b);
    if (d > 0.999999f) return identity();
    // For opposite vectors both the cross product and 1 + d go to zero, leaving nothing to
    // normalise, so the half turn gets an explicit axis.
    if (d < -0.999999f) return angleAxis(180.0f, perpendicular(a));
    Vector3 axis = Vector3::cross(a, b);
    // The cross product has length sin(angle) and d is cos(angle), so (cross, 1 + cos) points
    // along the half-angle quaternion and needs only normalising. From +z to +x it is (0, 1, 0,
    // 1), which becomes 90 degrees about y.
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
    t = clamp01(t);
    float d = dot(a, b);
    // q and -q are the same rotation; flipping one of them makes the blend take the shorter way
    // round.
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal rotations would divide by a tiny sin(theta) below.
    if (d > 0.9995f) return lerp(a, b, t);
    float theta = std::acos(clampUnit(d));
    float s = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .normalized();
}

Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t) {
    t = clamp01(t);
    if (dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    float u = 1.0f - t;
    return Quaternion{a.x * u + b.x * t, a.y * u + b.y * t, a.z * u + b.z * t, a.w * u + b.w * t}
        .normalized();
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    // The dot is the cosine of half the angle between the rotations, hence the doubling below; its
    // sign is dropped because q and -q turn alike.
    float d = std::fabs(dot(a, b));
    // Rotations less than about 0.16 degrees apart count as equal.
    if (d > 0.999999f) return 0.0f;
    return std::acos(d > 1.0f ? 1.0f : d) * 2.0f * kRad2Deg;
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix terms (row, column) of R = Ry * Rx * Rz.
    float m02 = 2.0f * (x * z + w * y);
    float m10 = 2.0f * (x * y + w * z);
    float m11 = 1.0f - 2.0f * (x * x + z * z);
    float m12 = 2.0f * (y * z - w * x);
    float m22 = 1.0f - 2.0f * (x * x + y * y);
    // The term m12 is -sin(pitch). asin gives -90 to 90 degrees, so a pitch of -30 reads back as
    // 330.
    float sinPitch = clampUnit(-m12);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    // The four terms used here all carry a factor cos(pitch). Within about 0.26 degrees of
    // vertical they are close to 0 and atan2 would work on rounding noise.
    if (std::fabs(sinPitch) < 0.99999f) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: roll and yaw turn about the same axis, so roll is taken as 0.
        float m00 = 1.0f - 2.0f * (y * y + z * z);
        float m20 = 2.0f * (x * z - w * y);
        // With roll at 0, m00 is cos(yaw) and m20 is -sin(yaw).
        yaw = std::atan2(-m20, m00);
        roll = 0.0f;
    }
    return {wrap360(pitch * kRad2Deg), wrap360(yaw * kRad2Deg), wrap360(roll * kRad2Deg)};
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(dot(*this, *this));
    if (m < 1e-6f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    // Equals q * v * inverse(q) written with two cross products, which holds only for a unit
    // quaternion. For 90 degrees about y and v = +z, t is (1.414, 0, 0) and the sum is (0, 0, 1) +
    // (1, 0, 0) + (0, 0, -1) = +x.
    Vector3 t = Vector3::cross(u, v) * 2.0f;
    return v + t * w + Vector3::cross(u, t);
}

// ---- Matrix4x4

Matrix4x4 Matrix4x4::trs(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Each column is a rotated axis times its own scale, so a point is scaled first, then rotated,
    // then moved.
    Vector3 c0 = rotation * Vector3::right() * scale.x;
    Vector3 c1 = rotation * Vector3::up() * scale.y;
    Vector3 c2 = rotation * Vector3::forward() * scale.z;
    Matrix4x4 r;
    r.m[0][0] = c0.x, r.m[0][1] = c0.y, r.m[0][2] = c0.z, r.m[0][3] = 0;
    r.m[1][0] = c1.x, r.m[1][1] = c1.y, r.m[1][2] = c1.z, r.m[1][3] = 0;
    r.m[2][0] = c2.x, r.m[2][1] = c2.y, r.m[2][2] = c2.z, r.m[2][3] = 0;
    r.m[3][0] = position.x, r.m[3][1] = position.y, r.m[3][2] = position.z, r.m[3][3] = 1;
    return r;
}

Matrix4x4 Matrix4x4::perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    float f = 1.0f / std::tan(fovYDegrees * kDeg2Rad * 0.5f);
    Matrix4x4 r;
    r.m[0][0] = f / aspect;
    r.m[1][1] = f;
    // Maps view depth -near to -1 and -far to 1 after the divide by w = -z. With near 1 and far 3
    // the terms are -2 and -3: z = -1 gives -1 / 1, z = -3 gives 3 / 3. The planes must differ and
    // aspect must not be 0.
    r.m[2][2] = (farPlane + nearPlane) / (nearPlane - farPlane);
    r.m[2][3] = -1.0f;
    r.m[3][2] = 2.0f * farPlane * nearPlane / (nearPlane - farPlane);
    // Clears the 1 left by the default identity, so that w is -z alone.
    r.m[3][3] = 0.0f;
    return r;
}

Matrix4x4 Matrix4x4::orthographic(float left, float right, float bottom, float top, float nearPlane,
                                  float farPlane) {
    Matrix4x4 r;
    // Scales and shifts each range to -1..1: with left 0 and right 800, x = 800 gives 2 - 1 = 1.
    // Opposite edges must differ.
    r.m[0][0] = 2.0f / (right - left);
    r.m[1][1] = 2.0f / (top - bottom);
    r.m[2][2] = -2.0f / (farPlane - nearPlane);
    r.m[3][0] = -(right + left) / (right - left);
    r.m[3][1] = -(top + bottom) / (top - bottom);
    r.m[3][2] = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
}

Matrix4x4 Matrix4x4::lookAt(Vector3 eye, Vector3 target, Vector3 up) {
    // World to view: the world's forward (+z) becomes the view's -z, as the projections expect.
    Vector3 f = (target - eye).normalized();
    Vector3 r = Vector3::cross(up, f).normalized();
    // Looking straight along up leaves r at zero, so any sideways axis will do.
    if (r.sqrMagnitude() == 0.0f) r = perpendicular(f);
    Vector3 u = Vector3::cross(f, r);
    Matrix4x4 v;
    v.m[0][0] = r.x, v.m[1][0] = r.y, v.m[2][0] = r.z;
    v.m[0][1] = u.x, v.m[1][1] = u.y, v.m[2][1] = u.z;
    v.m[0][2] = -f.x, v.m[1][2] = -f.y, v.m[2][2] = -f.z;
    // These terms bring the eye to the origin. The last one is positive because its row holds -f.
    v.m[3][0] = -Vector3::dot(r, eye);
    v.m[3][1] = -Vector3::dot(u, eye);
    v.m[3][2] = Vector3::dot(f, eye);
    return v;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            // Column c of the result is this matrix applied to column c of o, so o takes effect
            // first.
            r.m[c][row] =
                m[0][row] * o.m[c][0] + m[1][row] * o.m[c][1] + m[2][row] * o.m[c][2] + m[3][row] * o.m[c][3];
        }
    }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z + m[3][0] * v.w,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z + m[3][1] * v.w,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z + m[3][2] * v.w,
            m[0][3] * v.x + m[1][3] * v.y + m[2][3] * v.z + m[3][3] * v.w};
}

Vector3 Matrix4x4::multiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4(p, 1.0f);
    // With w = 0 there is no finite point, so the undivided coordinates are returned.
    float w = r.w == 0.0f ? 1.0f : r.w;
    return {r.x / w, r.y / w, r.z / w};
}

// Ignores the bottom row, so it suits matrices such as those from trs, not a perspective one.
Vector3 Matrix4x4::multiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves out the translation column, as directions do not move.
Vector3 Matrix4x4::multiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion over the flat column-major array; a singular matrix gives all zeros.
    const float* a = data();
    float inv[16];
    // The cofactors are stored already transposed, so dividing them by the determinant completes
    // the inverse.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along a[0] to a[3], reusing four cofactors computed above.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i) r.m[i / 4][i % 4] = det == 0.0f ? 0.0f : inv[i] / det;
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) r.m[c][row] = m[row][c];
    return r;
}

// ---- Colours

Color Color::lerp(Color a, Color b, float t) {
    t = clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace {
uint8_t toByte(float channel) {
    // Clamping comes first because an HDR channel of 2.0 would give 510, which does not fit a
    // byte.
    return static_cast<uint8_t>(roundEvenToInt(clamp01(channel) * 255.0f));
}
}  // namespace

Color32::Color32(Color c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

// ---- Bounds

void Bounds::encapsulate(Vector3 point) {
    // Grows the corners, then derives centre and half size again: on an axis spanning -1 to 1, a
    // point at 5 gives centre 2 and extent 3.
    Vector3 lo = min(), hi = max();
    lo = {std::fmin(lo.x, point.x), std::fmin(lo.y, point.y), std::fmin(lo.z, point.z)};
    hi = {std::fmax(hi.x, point.x), std::fmax(hi.y, point.y), std::fmax(hi.z, point.z)};
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

void Bounds::encapsulate(const Bounds& other) {
    // The two opposite corners bound the whole box, so the other six need no visit.
    encapsulate(other.min());
    encapsulate(other.max());
}

bool Bounds::contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    // Boxes that only touch do intersect, unlike Rect::overlaps.
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

}  // namespace Braxo
