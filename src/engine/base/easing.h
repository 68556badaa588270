// Easing curves, keyframed curves, colour gradients, spline paths and smooth noise: the shapes that
// effects and motions follow over time.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace Braxo {

// Linear and the in / out / in-out forms of seven families of polynomial, sine, exponential and
// circular ease; 22 in all.
enum class Ease : uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
};
inline constexpr int kEaseCount = 22;

// The eased fraction for t in [0, 1] (t is clamped); 0 at t = 0 and 1 at t = 1.
float ease(Ease curve, float t);
// From `from` at t = 0 to `to` at t = 1 along the curve.
float ease(Ease curve, float from, float to, float t);

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving it
};

// A value over time through keys joined by cubic Hermite segments. Keys may be given in any order;
// before the first key and after the last the curve holds their values. An infinite tangent makes
// the segment a step.
class Curve {
  public:
    Curve() = default;
    Curve(std::vector<Keyframe> keys);
    // Keys (t0, v0) and (t1, v1) joined by a straight line.
    static Curve linear(float t0, float v0, float t1, float v1);
    static Curve constant(float value);

    void setKeys(std::vector<Keyframe> keys);
    const std::vector<Keyframe>& keys() const { return m_Keys; }
    float endTime() const { return m_Keys.empty() ? 0.0f : m_Keys.back().time; }

    // 0 for a curve without keys.
    float evaluate(float time) const;
    float operator()(float time) const { return evaluate(time); }

  private:
    std::vector<Keyframe> m_Keys;  // sorted by time, ties in the order given
};

struct GradientColorKey {
    Color color;  // alpha ignored
    float time = 0;
};
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

// A colour over [0, 1] from colour keys and separate alpha keys, blended linearly or held.
class Gradient {
  public:
    enum class Mode : uint8_t { Blend, Fixed };

    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas,
             Mode mode = Mode::Blend);

    // White and opaque where no keys are given.
    Color evaluate(float time) const;

  private:
    std::vector<GradientColorKey> m_Colors;
    std::vector<GradientAlphaKey> m_Alphas;
    Mode m_Mode = Mode::Blend;
};

// Points on cubic and quadratic Bezier segments, t clamped to [0, 1].
Vector3 bezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
Vector3 bezier(Vector3 p0, Vector3 p1, Vector3 p2, float t);
// The uniform Catmull-Rom point between p1 (t = 0) and p2 (t = 1).
Vector3 catmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
// A smooth path through every control point: `segments` points for each span between two of
// them, then the last point, so (n - 1) x segments + 1 points in all. The end points act as their
// own outer neighbours.
std::vector<Vector3> catmullRomPath(std::span<const Vector3> points, int segments);

// Two-dimensional gradient noise with values in [0, 1], smooth in x and y, repeating every 256 units.
float perlinNoise(float x, float y);

}  // namespace Braxo
