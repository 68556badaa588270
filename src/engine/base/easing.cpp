/*
 * Computes values that follow time or a path: eased fractions, keyframed numbers, blended colours,
 * spline points and noise. Curve and Gradient sort their keys when these are set, and evaluation
 * then walks forward to the first key not earlier than the asked time, so it depends on that
 * order. Outside the keyed range the nearest end key is held. The easing, path and noise functions
 * keep no state and depend on their arguments alone.
 */
#include "engine/base/easing.h"

#include <cmath>

#include "engine/base/numbers.h"
#include "engine/base/sort.h"

namespace Braxo {

namespace {

constexpr float kHalfPi = kPi * 0.5f;

// Plain repeated multiplication, as the exponents used here are only 2 to 5; n = 0 would give 1.
float power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

// In and out of t^n; in-out joins the halves.
float polyIn(float t, int n) {
    return power(t, n);
}
float polyOut(float t, int n) {
    return 1.0f - power(1.0f - t, n);
}
// Each half runs the curve at double speed and half height, so both meet at 0.5. With n = 2, t =
// 0.25 gives 0.5^2 * 0.5 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float polyInOut(float t, int n) {
    if (t < 0.5f) return power(2.0f * t, n) * 0.5f;
    return 1.0f - power(2.0f - 2.0f * t, n) * 0.5f;
}

// The power never reaches 0: at t = 0 it would give 2^-10, about 0.001, so the start is set
// exactly.
float expoIn(float t) {
    return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}
float expoOut(float t) {
    return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}
// Both ends are returned as they are, since the powers only come close to 0 and 1; at t = 0.5 the
// second half starts at 1 - 0.5 = 0.5.
float expoInOut(float t) {
    if (t == 0.0f || t == 1.0f) return t;
    if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
    return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
}

float circIn(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}
float circOut(float t) {
    float u = t - 1.0f;
    return std::sqrt(1.0f - u * u);
}
// The first half is a quarter circle scaled to half size; in the second, u runs from -1 to 0, so
// the value rises from 0.5 to 1.
float circInOut(float t) {
    if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
    float u = 2.0f * t - 2.0f;
    return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
}

bool byTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// Blends the end values and slopes of one segment with the cubic Hermite weights. The caller
// passes neighbouring keys in time order.
float hermite(const Keyframe& a, const Keyframe& b, float time) {
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // An infinite slope would turn the sum below into infinity or NaN, so the segment holds the
    // earlier value.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (time - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, so they are multiplied by the
    // span. Keys (0, 0) and (2, 4) with slope 2 give 0.5 + 2 - 0.5 = 2 at time 1, on the straight
    // line.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

// Ken Perlin's permutation of 0..255, repeated once so that lookups never wrap.
constexpr uint8_t kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask wraps the index into the 256 entries, so sums such as 255 + 255 + 1 = 511 read entry
// 255.
int perm(int i) {
    return kPermutation[i & 255];
}

// The quintic 6t^5 - 15t^4 + 10t^3 has zero first and second derivatives at 0 and 1, so
// neighbouring noise cells join without a visible seam; fade(0.5) is 0.5.
float fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Dot product of (x, y) with one of eight unit-ish gradient directions.
float gradient(int hash, float x, float y) {
    // Only the low three bits of the hash choose the direction: four diagonals and four axes.
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

}  // namespace

float ease(Ease curve, float t) {
    t = clamp01(t);
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return polyIn(t, 2);
        case Ease::OutQuad:
            return polyOut(t, 2);
        case Ease::InOutQuad:
            return polyInOut(t, 2);
        case Ease::InCubic:
            return polyIn(t, 3);
        case Ease::OutCubic:
            return polyOut(t, 3);
        case Ease::InOutCubic:
            return polyInOut(t, 3);
        case Ease::InQuart:
            return polyIn(t, 4);
        case Ease::OutQuart:
            return polyOut(t, 4);
        case Ease::InOutQuart:
            return polyInOut(t, 4);
        case Ease::InQuint:
            return polyIn(t, 5);
        case Ease::OutQuint:
            return polyOut(t, 5);
        case Ease::InOutQuint:
            return polyInOut(t, 5);
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InExpo:
            return expoIn(t);
        case Ease::OutExpo:
            return expoOut(t);
        case Ease::InOutExpo:
            return expoInOut(t);
        case Ease::InCirc:
            return circIn(t);
        case Ease::OutCirc:
            return circOut(t);
        case Ease::InOutCirc:
            return circInOut(t);
    }
    // Reached only by a value outside the enumerators, such as a cast integer, which then eases
    // linearly.
    return t;
}

// With InQuad from 10 to 20, t = 0.5 gives 10 + 10 * 0.25 = 12.5.
float ease(Ease curve, float from, float to, float t) {
    return from + (to - from) * ease(curve, t);
}

// ---- Curve

Curve::Curve(std::vector<Keyframe> keys) {
    setKeys(std::move(keys));
}

Curve Curve::linear(float t0, float v0, float t1, float v1) {
    // Two keys at one time have no slope; 0 avoids the division by zero.
    float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return Curve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

Curve Curve::constant(float value) {
    return Curve({{0, value, 0, 0}, {1, value, 0, 0}});
}

void Curve::setKeys(std::vector<Keyframe> keys) {
    m_Keys = std::move(keys);
    // A stable sort keeps keys of equal time in the order given, which lets two of them form a
    // jump.
    stableSort(m_Keys, byTime);
}

float Curve::evaluate(float time) const {
    if (m_Keys.empty()) return 0.0f;
    // NaN fails every comparison: it would pass both end checks below and, with a single key, read
    // past the end.
    if (std::isnan(time)) time = m_Keys.front().time;
    if (time <= m_Keys.front().time) return m_Keys.front().value;
    if (time >= m_Keys.back().time) return m_Keys.back().value;
    // The end checks leave only times strictly between the first and last key, so there are at
    // least two keys here and the search stops inside the list.
    size_t hi = 1;
    while (hi < m_Keys.size() && m_Keys[hi].time < time) ++hi;
    return hermite(m_Keys[hi - 1], m_Keys[hi], time);
}

// ---- Gradient

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas, Mode mode)
    : m_Colors(std::move(colors)), m_Alphas(std::move(alphas)), m_Mode(mode) {
    stableSort(m_Colors,
               [](const GradientColorKey& a, const GradientColorKey& b) { return a.time < b.time; });
    stableSort(m_Alphas,
               [](const GradientAlphaKey& a, const GradientAlphaKey& b) { return a.time < b.time; });
}

namespace {

// The blend of the two keys around `time`, or the held earlier key in fixed mode.
template <class Key, class Value, class Get, class Mix>
Value sample(const std::vector<Key>& keys, float time, bool fixed, Value fallback, Get get, Mix mix) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    size_t hi = 1;
    while (hi < keys.size() && keys[hi].time < time) ++hi;
    const Key& a = keys[hi - 1];
    const Key& b = keys[hi];
    // The search stops at the first key at or after `time`, so the later key is taken only when
    // `time` falls exactly on it.
    if (fixed) return time >= b.time ? get(b) : get(a);
    float span = b.time - a.time;
    // For keys at 0.2 and 0.6, time 0.3 gives t = 0.1 / 0.4 = 0.25.
    float t = span <= 0.0f ? 1.0f : (time - a.time) / span;
    return mix(get(a), get(b), t);
}

}  // namespace

// Colour and alpha are sampled from their own key lists, which may differ in number and times, and
// joined at the end; the alpha stored in a colour key is dropped.
Color Gradient::evaluate(float time) const {
    time = clamp01(time);
    bool fixed = m_Mode == Mode::Fixed;
    Color rgb = sample(
        m_Colors, time, fixed, Color::white(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float t) { return Color::lerp(a, b, t); });
    float alpha = sample(
        m_Alphas, time, fixed, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float t) { return a + (b - a) * t; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

// ---- Paths

Vector3 bezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = clamp01(t);
    float u = 1.0f - t;
    // The weights add up to 1, so the point stays within the hull of the control points; at t =
    // 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

Vector3 bezier(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    t = clamp01(t);
    float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

// Unlike the Bezier functions this does not clamp t, so values outside [0, 1] extrapolate. The
// outer points p0 and p3 shape only the tangents at p1 and p2.
Vector3 catmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

std::vector<Vector3> catmullRomPath(std::span<const Vector3> points, int segments) {
    std::vector<Vector3> out;
    if (points.empty()) return out;
    // At least one step per span is needed; with one, the path is just the control points.
    if (segments < 1) segments = 1;
    const size_t n = points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        Vector3 p0 = points[i == 0 ? 0 : i - 1];
        Vector3 p3 = points[i + 2 < n ? i + 2 : n - 1];
        // Stops before t = 1, since that point is the start of the next span and would appear
        // twice. Three points with 4 segments give 2 * 4 + 1 = 9 points.
        for (int s = 0; s < segments; ++s)
            out.push_back(catmullRom(p0, points[i], points[i + 1], p3, static_cast<float>(s) / segments));
    }
    out.push_back(points[n - 1]);
    return out;
}

float perlinNoise(float x, float y) {
    // Infinity and NaN have no cell, so they get the middle value.
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    float fx = std::floor(x), fy = std::floor(y);
    int xi = static_cast<int>(toLong(fx) & 255);
    int yi = static_cast<int>(toLong(fy) & 255);
    x -= fx;
    y -= fy;
    float u = fade(x), v = fade(y);
    // Hashes the four cell corners; the first letter stands for the x side and the second for the
    // y side. At 255 the + 1 wraps to 0 inside perm, which makes the pattern repeat seamlessly.
    int aa = perm(perm(xi) + yi), ab = perm(perm(xi) + yi + 1);
    int ba = perm(perm(xi + 1) + yi), bb = perm(perm(xi + 1) + yi + 1);
    // Each corner contributes its gradient times the offset from that corner. On whole coordinates
    // the offset is zero, so the result there is 0.5.
    float x1 = lerpUnclamped(gradient(aa, x, y), gradient(ba, x - 1.0f, y), u);
    float x2 = lerpUnclamped(gradient(ab, x, y - 1.0f), gradient(bb, x - 1.0f, y - 1.0f), u);
    float n = lerpUnclamped(x1, x2, v);  // within [-1, 1]
    return clamp01((n + 1.0f) * 0.5f);
}

}  // namespace Braxo
