// Vectors, rotations, colours and rectangles in single precision. Every operation is written out in
// a fixed order so that battle formulas give the same bits on every build.
#pragma once

#include <cmath>
#include <cstdint>

namespace Braxo {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// The smallest positive normal float, not the rounding step near 1 (about 1.2e-7). It serves to
// detect a practically zero value and is useless as a tolerance between ordinary numbers.
inline constexpr float kEpsilon = 1.17549435e-38f;

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Dividing by 0 gives infinities or NaN, which is why normalized and moveTowards check the
    // length before they divide.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Equality is tolerant, as game code compares positions it has moved toward a target.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }

    // Squares overflow to infinity once a component passes about 1.8e19.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // A vector too short to have a direction normalises to zero.
    Vector2 normalized() const {
        float m = magnitude();
        // A NaN length fails this comparison as well and gives zero.
        return m > 1e-5f ? *this / m : Vector2{};
    }
    static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 lerp(Vector2 a, Vector2 b, float t);
    // Values of t outside 0..1 run past the ends: from (0, 0) to (10, 0), 1.5 gives (15, 0). At t
    // = 1 rounding can leave the result slightly off b, since b is not returned directly.
    static Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 moveTowards(Vector2 current, Vector2 target, float maxDelta);
    static float angle(Vector2 from, Vector2 to);  // unsigned, degrees
};
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Widening is implicit and puts the vector at z = 0; the way back loses z, so it has to be
    // written as a cast.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr explicit operator Vector2() const { return {x, y}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    // The limit is on the squared distance, so vectors less than about 1e-5 apart are equal. This
    // is not transitive: with x at 0, 0.8e-5 and 1.6e-5, neighbours are equal but the ends are
    // not. Do not build hashing or sorted lookup on it.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        float m = magnitude();
        // The exact zero returned for a short vector is a signal: angleAxis, lookRotation,
        // fromToRotation and lookAt test for it to choose their fallbacks.
        return m > 1e-5f ? *this / m : Vector3{};
    }
    static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of arguments matters: cross(right, up) is forward, and swapping them gives back.
    // lookRotation and lookAt depend on this sign.
    static constexpr Vector3 cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 lerp(Vector3 a, Vector3 b, float t);
    static Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 slerp(Vector3 a, Vector3 b, float t);
    static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDelta);
    static float angle(Vector3 from, Vector3 to);  // unsigned, degrees
    static Vector3 project(Vector3 v, Vector3 onNormal);
    static Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal);
    static Vector3 reflect(Vector3 direction, Vector3 normal);
    static constexpr Vector3 zero() { return {}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    // Quaternion::euler, lookRotation and Matrix4x4::trs are built on right, up and forward being
    // +x, +y and +z, so these axes cannot change alone.
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
};
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // The default w of 0 makes a direction, which a matrix's translation does not move. A point
    // needs w = 1, as multiplyPoint passes.
    constexpr Vector4(Vector3 v, float w_ = 0) : x(v.x), y(v.y), z(v.z), w(w_) {}
    // Drops w without dividing by it; multiplyPoint does the perspective divide.
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    // Exact comparison of all four components, without the tolerance of Vector2 and Vector3.
    bool operator==(const Vector4&) const = default;
};

// A rotation. Euler angles are degrees, applied z, then x, then y (roll, pitch, yaw), and read back
// in [0, 360). A positive yaw turns +z toward +x.
struct Quaternion {
    // The default is the identity rotation, not all zeros; normalized also falls back to it when
    // the length is almost 0.
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {}; }
    static Quaternion euler(float pitchX, float yawY, float rollZ);
    static Quaternion euler(Vector3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion angleAxis(float degrees, Vector3 axis);
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion fromToRotation(Vector3 from, Vector3 to);
    static Quaternion slerp(Quaternion a, Quaternion b, float t);
    static Quaternion lerp(Quaternion a, Quaternion b, float t);
    // Negating the vector part inverts only a unit quaternion; for another length the result is
    // off by the squared length.
    static Quaternion inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static float angle(Quaternion a, Quaternion b);  // degrees
    static constexpr float dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    Vector3 eulerAngles() const;
    Quaternion normalized() const;
    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    // Meant for unit quaternions, whose dot is 1 when they match. The limit accepts a difference
    // of up to about 0.16 degrees.
    bool operator==(const Quaternion& o) const { return dot(*this, o) > 0.999999f; }
};

// Column-major 4x4 matrix, m[column][row].
struct Matrix4x4 {
    // Starts as the identity. perspective, orthographic and lookAt write only the cells that
    // differ from it, so they depend on this default.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 trs(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 orthographic(float left, float right, float bottom, float top, float nearPlane,
                                  float farPlane);
    static Matrix4x4 lookAt(Vector3 eye, Vector3 target, Vector3 up);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    Vector3 multiplyPoint(Vector3 p) const;  // with the perspective divide
    Vector3 multiplyPoint3x4(Vector3 p) const;
    Vector3 multiplyVector(Vector3 v) const;
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    // Sixteen floats, column after column: m[c][row] is at c * 4 + row, so the translation sits at
    // 12, 13 and 14. inverse indexes the matrix this way.
    const float* data() const { return &m[0][0]; }
};

// A colour with float channels; channels above 1 are allowed (HDR tints).
struct Color {
    // The default is opaque black; clear() is the one with alpha 0.
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    // The operators treat alpha like the other channels and do not clamp: white plus white has
    // alpha 2, and white minus white is fully transparent.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too, so white * 0.5f is half transparent as well as darker.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;

    static Color lerp(Color a, Color b, float t);
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Green is 235 / 255 and blue 4 / 255, a slightly warm yellow rather than (1, 1, 0).
    static constexpr Color yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }
};

// A colour with byte channels; in particle buffers the channels often carry data, not colour.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    // The implicit conversion clamps each channel to 0..1, so HDR brightness above 1 is lost.
    Color32(Color c);
    // Dividing by 255, not 256, makes a full byte exactly 1.
    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

// An axis-aligned rectangle. Contains is inclusive at the minimum and exclusive at the maximum;
// overlap is strict.
struct Rect {
    // Width and height may be negative, in which case x and y name the far edge; the min and max
    // accessors put the edges in order.
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    // Swapped arguments give a negative size, which the accessors still read correctly.
    static constexpr Rect minMax(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // With x = 10 and width = -4 the minimum is 6 and the maximum 10.
    constexpr float xMin() const { return width < 0 ? x + width : x; }
    constexpr float yMin() const { return height < 0 ? y + height : y; }
    constexpr float xMax() const { return width < 0 ? x : x + width; }
    constexpr float yMax() const { return height < 0 ? y : y + height; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr bool contains(Vector2 p) const {
        // Of two rectangles side by side, only one claims a point on the shared edge. A rectangle
        // of zero width or height contains nothing.
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    constexpr bool overlaps(Rect o) const {
        // Sharing only an edge is no overlap, but a zero-sized rectangle strictly inside another
        // does count.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    // Compares the stored fields, so the same area written with a negative width is not equal.
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box in world space.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    // The default is a single point at the origin, and encapsulate keeps that point inside. To
    // bound a set of points, start from the first of them instead.
    constexpr Bounds() = default;
    // Takes the full size and stores half: a size of 2 gives extents of 1. A negative size puts
    // min above max, and contains then rejects every point.
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void encapsulate(Vector3 point);
    void encapsulate(const Bounds& other);
    // Points on any face are inside, the maximum included, unlike Rect::contains.
    bool contains(Vector3 point) const;
    bool intersects(const Bounds& other) const;
};

}  // namespace Braxo
