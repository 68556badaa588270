// An animation clip: keyframed curves over time and events at times. A clip is an asset; templates
// and controllers reach it by handle. Its data is reflected, so content writes it as a record:
//
//   length: 1.2          # seconds; 0 takes the time of the last key or event
//   loop: true
//   curves:
//     - { path: "Body/Arm", property: "euler.z", keys: [{time: 0, value: 0}, {time: 0.6, value: 40}] }
//     - { path: "", property: "Eff_ColorJoint._animColor.a", interpolation: Linear, keys: [...] }
//     - { path: "Shield", property: "active", interpolation: Step, keys: [...] }
//   events:
//     - { time: 1.1, method: "StartSinking", intParameter: 2 }
//
// A curve's `path` names a descendant of the animated object by child names ("" is the object itself).
// Its `property` is one channel of:
//   position.x/y/z   rotation.x/y/z/w   euler.x/y/z   scale.x/y/z   (local placement)
//   active           (the object's active flag)
//   Class.field      a reflected field of the first component of that class (short or full name),
//   Class.field.c    one channel of a vector (x, y, z, w) or colour (r, g, b, a) field,
//   Class.enabled    the component's enabled flag.
// Bools take values above 0.5 as true; integers round to the nearest.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/easing.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/type.h"

namespace Braxo {

struct ClipKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;  // slopes, value per second; only smooth curves use them
    float outTangent = 0;
    static void describe(Type<ClipKey>& type);
};

// How a curve goes from one key to the next: along the keys' tangents, straight, or holding the
// earlier key's value.
enum class Interpolation : uint8_t { Smooth, Linear, Step };
BRAXO_ENUM(Interpolation, Smooth, Linear, Step)

struct ClipCurve {
    std::string path;
    std::string property;
    Interpolation interpolation = Interpolation::Smooth;
    std::vector<ClipKey> keys;
    static void describe(Type<ClipCurve>& type);
};

// Calls the method of that name on every component of the animated object that has one. A method
// with one parameter gets the int, float or string argument that matches its parameter's type.
struct ClipEvent {
    float time = 0;
    std::string method;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
    static void describe(Type<ClipEvent>& type);
};

class AnimationClip final : public Object {
    BRAXO_OBJECT(AnimationClip, Object)
  public:
    // Seconds: the authored length, or else the time of the last key or event.
    float length() const;
    bool loop() const { return m_Loop; }
    void setLoop(bool loop) { m_Loop = loop; }
    void setLength(float seconds) { m_Length = seconds; }

    const std::vector<ClipCurve>& curves() const { return m_Curves; }
    const std::vector<ClipEvent>& events() const { return m_Events; }
    void setCurves(std::vector<ClipCurve> curves);
    void setEvents(std::vector<ClipEvent> events);

    // Curve `index` at `time` seconds (held before its first key and after its last).
    float sample(size_t index, float time) const;

    static void describe(Type<AnimationClip>& type);

  private:
    void build() const;

    float m_Length = 0;
    bool m_Loop = false;
    std::vector<ClipCurve> m_Curves;
    std::vector<ClipEvent> m_Events;
    mutable std::vector<Curve> m_Built;  // made on first use from m_Curves
    mutable bool m_BuiltValid = false;
};

}  // namespace Braxo
