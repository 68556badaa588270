/*
 * Turns a clip's curves into writes on the objects under a root, and its events into method calls.
 * The ClipBinding constructor does the costly part once: it parses each curve's path and property
 * and groups the curves into targets, which store curve numbers rather than values. apply then
 * samples those curves, blends them with what the targets hold if asked, and writes the result, so
 * it must be given the clip the binding was built from. Events take a separate path: collectEvents
 * gathers those a clock step has met, and fireEvent calls one of them on the root's components.
 */
#include "engine/animation/pose.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Braxo::detail {

namespace {

// Bit for bit: a pose compares what it wrote with what is there, and NaN or -0 must not pass for a
// change or for none.
template <class T>
bool sameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Decides which members of a Target count: Enabled and Field need its component, and Field also
// its address and kind.
enum class Slot : uint8_t { Position, Rotation, Euler, Scale, Active, Enabled, Field };

// Position and colour letters share numbers, so "a" is 3 just as "w" is. An empty or longer name
// gives -1. The caller still has to check the number against the target's channel count.
int channelOf(std::string_view name) {
    if (name == "x" || name == "r") return 0;
    if (name == "y" || name == "g") return 1;
    if (name == "z" || name == "b") return 2;
    if (name == "w" || name == "a") return 3;
    return -1;
}

// Warns once for each clip and problem, so that a broken clip on many objects does not flood the log.
void warnOnce(const AnimationClip& clip, const std::string& problem) {
    // The set lives as long as the program and is keyed by the message too, so a second, different
    // problem of the same clip is still logged.
    static std::set<std::pair<uint32_t, std::string>> told;
    if (told.emplace(clip.instanceId(), problem).second)
        logWarning("animation clip '" + clip.name() + "': " + problem);
}

// A curve may name a base class, since each component's type is followed up through its bases. The
// first live component that matches wins, and an empty Ref means there is none.
Ref<Component> componentByClass(GameObject& object, std::string_view className) {
    for (auto& c : object.components()) {
        if (c->isDestroyed()) continue;
        for (const TypeInfo* t = &c->type(); t; t = t->base())
            if (t->name() == className || t->shortName() == className) return Ref<Component>(c);
    }
    return {};
}

// The casts to void* yield the address of the most derived object, which is what component.type()
// describes. The first field of that name wins. When none is found `info` is left untouched, so
// the caller must set it to null beforehand.
void* fieldAddress(Component& component, std::string_view name, const FieldInfo** info) {
    void* found = nullptr;
    forEachField(component.type(), dynamic_cast<void*>(&component), [&](const FieldInfo& f, void* at) {
        if (!found && f.name == name) {
            found = at;
            *info = &f;
        }
    });
    return found;
}

// How many channels a field kind has, or 0 when it cannot be animated.
int channelsOf(FieldKind kind) {
    // These counts have to agree with how many floats readField and writeField use for each kind,
    // and none may exceed the 4 that their arrays hold.
    switch (kind) {
        case FieldKind::Bool:
        case FieldKind::Int8:
        case FieldKind::Int16:
        case FieldKind::Int32:
        case FieldKind::Int64:
        case FieldKind::UInt8:
        case FieldKind::UInt16:
        case FieldKind::UInt32:
        case FieldKind::UInt64:
        case FieldKind::Float:
        case FieldKind::Double:
            return 1;
        case FieldKind::Vector2:
            return 2;
        case FieldKind::Vector3:
            return 3;
        case FieldKind::Vector4:
        case FieldKind::Quaternion:
        case FieldKind::Color:
        case FieldKind::Color32:
            return 4;
        default:
            return 0;
    }
}

// Rounds before narrowing, because a plain cast would cut the fraction off and hold an integer
// back until the curve had fully reached the next value.
template <class I>
void storeInt(void* at, float v) {
    *static_cast<I*>(at) = static_cast<I>(toLong(static_cast<double>(roundAway(v))));
}

// Fills only the channels that the kind has and leaves the rest of `out` as it was, so the caller
// clears the array first.
void readField(FieldKind kind, const void* at, float out[4]) {
    // Reads the field as a run of n floats, which relies on vectors, quaternions and colours
    // keeping their channels next to each other in channel order.
    auto floats = [&](int n) {
        for (int i = 0; i < n; ++i) out[i] = static_cast<const float*>(at)[i];
    };
    switch (kind) {
        case FieldKind::Bool:
            out[0] = *static_cast<const bool*>(at) ? 1.0f : 0.0f;
            break;
        case FieldKind::Int8:
            out[0] = *static_cast<const int8_t*>(at);
            break;
        case FieldKind::Int16:
            out[0] = *static_cast<const int16_t*>(at);
            break;
        case FieldKind::Int32:
            out[0] = static_cast<float>(*static_cast<const int32_t*>(at));
            break;
        case FieldKind::Int64:
            out[0] = static_cast<float>(*static_cast<const int64_t*>(at));
            break;
        case FieldKind::UInt8:
            out[0] = *static_cast<const uint8_t*>(at);
            break;
        case FieldKind::UInt16:
            out[0] = *static_cast<const uint16_t*>(at);
            break;
        case FieldKind::UInt32:
            out[0] = static_cast<float>(*static_cast<const uint32_t*>(at));
            break;
        case FieldKind::UInt64:
            out[0] = static_cast<float>(*static_cast<const uint64_t*>(at));
            break;
        case FieldKind::Float:
            floats(1);
            break;
        case FieldKind::Double:
            out[0] = static_cast<float>(*static_cast<const double*>(at));
            break;
        case FieldKind::Vector2:
            floats(2);
            break;
        case FieldKind::Vector3:
            floats(3);
            break;
        case FieldKind::Vector4:
        case FieldKind::Quaternion:
        case FieldKind::Color:
            floats(4);
            break;
        // Bytes become shares of 255, so 51 reads as 0.2. writeField multiplies by 255 again.
        case FieldKind::Color32: {
            auto* c = static_cast<const Color32*>(at);
            out[0] = c->r / 255.0f, out[1] = c->g / 255.0f, out[2] = c->b / 255.0f, out[3] = c->a / 255.0f;
            break;
        }
        default:
            break;
    }
}

void writeField(FieldKind kind, void* at, const float v[4]) {
    auto floats = [&](int n) {
        for (int i = 0; i < n; ++i) static_cast<float*>(at)[i] = v[i];
    };
    // The clamp comes before the cast because converting a float outside the byte's range is
    // undefined. A channel of 1.2 gives 306 and is stored as 255.
    auto byte = [](float f) { return static_cast<uint8_t>(clamp(roundAway(f * 255.0f), 0.0f, 255.0f)); };
    switch (kind) {
        // Exactly 0.5 counts as false, the same threshold that apply uses for the active and
        // enabled switches.
        case FieldKind::Bool:
            *static_cast<bool*>(at) = v[0] > 0.5f;
            break;
        case FieldKind::Int8:
            storeInt<int8_t>(at, v[0]);
            break;
        case FieldKind::Int16:
            storeInt<int16_t>(at, v[0]);
            break;
        case FieldKind::Int32:
            storeInt<int32_t>(at, v[0]);
            break;
        case FieldKind::Int64:
            storeInt<int64_t>(at, v[0]);
            break;
        case FieldKind::UInt8:
            storeInt<uint8_t>(at, v[0]);
            break;
        case FieldKind::UInt16:
            storeInt<uint16_t>(at, v[0]);
            break;
        case FieldKind::UInt32:
            storeInt<uint32_t>(at, v[0]);
            break;
        case FieldKind::UInt64:
            storeInt<uint64_t>(at, v[0]);
            break;
        case FieldKind::Float:
            floats(1);
            break;
        case FieldKind::Double:
            *static_cast<double*>(at) = v[0];
            break;
        case FieldKind::Vector2:
            floats(2);
            break;
        case FieldKind::Vector3:
            floats(3);
            break;
        case FieldKind::Vector4:
        case FieldKind::Color:
            floats(4);
            break;
        // Channels blended one by one lose unit length: halfway from (0, 0, 0, 1) to (0, 0, 1, 0)
        // is (0, 0, 0.5, 0.5), about 0.71 long.
        case FieldKind::Quaternion: {
            Quaternion q = Quaternion(v[0], v[1], v[2], v[3]).normalized();
            *static_cast<Quaternion*>(at) = q;
            break;
        }
        case FieldKind::Color32:
            *static_cast<Color32*>(at) = Color32(byte(v[0]), byte(v[1]), byte(v[2]), byte(v[3]));
            break;
        default:
            break;
    }
}

}  // namespace

// One thing to write: a slot of one object, and for component slots the component and field as
// well. It gathers up to four curves, one for each channel.
struct ClipBinding::Target {
    Slot slot = Slot::Position;
    Ref<GameObject> object;
    const GameObject* rawObject = nullptr;  // `object`'s address, only to read it ahead of use
    Transform* transform = nullptr;         // `object`'s, good while `object` is
    Ref<Component> component;
    void* address = nullptr;  // the field inside `component`
    FieldKind kind = FieldKind::Float;
    // Holds indices into clip.curves(), with -1 for a channel that has no curve.
    int curves[4] = {-1, -1, -1, -1};  // the clip's curve for each channel
    bool whole = false;                // every channel has a curve: a full pose needs no current value
    // The angles this binding last posed and the rotation they made. While the part still holds that
    // rotation they are its angles: a channel without a curve keeps its value without a conversion
    // from the rotation, and a pose that repeats them has nothing to write.
    mutable bool posed = false;
    // Both values mean something only once `posed` is true. They are mutable because apply, which
    // is const, refreshes them.
    mutable Vector3 posedAngles;
    mutable Quaternion posedRotation;
};

// These are defaulted here and not in the header because the vector of targets needs the complete
// Target type to move or destroy its elements.
ClipBinding::ClipBinding(ClipBinding&&) noexcept = default;
ClipBinding& ClipBinding::operator=(ClipBinding&&) noexcept = default;
ClipBinding::~ClipBinding() = default;

// Resolves every curve to an object, a slot and a channel. A missing part is passed over silently,
// while a property that cannot be resolved on an existing part is warned about; either way the
// remaining curves still bind.
ClipBinding::ClipBinding(const AnimationClip& clip, GameObject& root) {
    const auto& curves = clip.curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        const ClipCurve& curve = curves[i];
        Transform* at = curve.path.empty() ? &root.transform() : root.transform().find(curve.path);
        if (!at) continue;  // a part this instance does not have
        GameObject& object = at->gameObject();
        std::string_view property = curve.property;
        // "position.x" splits into head "position" and rest "x". Without a dot, as in "active",
        // the head is the whole property and the rest is empty.
        size_t dot = property.find('.');
        std::string_view head = property.substr(0, dot);
        std::string_view rest = dot == std::string_view::npos ? std::string_view() : property.substr(dot + 1);

        Target target;
        target.object = Ref<GameObject>(&object);
        target.rawObject = &object;
        target.transform = &object.transform();
        int channel = 0;
        if (head == "position" || head == "rotation" || head == "euler" || head == "scale") {
            target.slot = head == "position"   ? Slot::Position
                          : head == "rotation" ? Slot::Rotation
                          : head == "euler"    ? Slot::Euler
                                               : Slot::Scale;
            channel = channelOf(rest);
            // Rotation alone has a fourth channel, so "rotation.w" passes and "position.w" is
            // refused. A bare "position" is refused too, as its empty channel name gives -1.
            if (channel < 0 || (channel == 3 && target.slot != Slot::Rotation)) {
                warnOnce(clip, "no channel '" + std::string(rest) + "' in '" + curve.property + "'");
                continue;
            }
        } else if (property == "active") {
            target.slot = Slot::Active;
        } else {
            // Here the head is a component class and the rest splits once more: "Lamp.color.r"
            // means class Lamp, field color, channel 0.
            size_t fieldDot = rest.find('.');
            std::string_view fieldName = rest.substr(0, fieldDot);
            std::string_view channelName =
                fieldDot == std::string_view::npos ? std::string_view() : rest.substr(fieldDot + 1);
            Ref<Component> component = componentByClass(object, head);
            if (!component || fieldName.empty()) {
                warnOnce(clip, "nothing to animate for '" + curve.property + "' at '" + curve.path + "'");
                continue;
            }
            target.component = component;
            const FieldInfo* info = nullptr;
            void* address = fieldAddress(*component, fieldName, &info);
            // A described field called "enabled" takes precedence. Without one, the name stands
            // for the component's own enabled switch, and the channel stays 0.
            if (!address && fieldName == "enabled") {
                target.slot = Slot::Enabled;
            } else {
                int channels = info ? channelsOf(info->type->kind) : 0;
                channel = channelName.empty() ? 0 : channelOf(channelName);
                // `address` is tested first because `info` is null when the field was not found. A
                // field with one channel may leave the channel name out, but one with several must
                // name it, or the curve's destination would be unclear.
                if (!address || !info->animatable || channels == 0 || channel < 0 || channel >= channels ||
                    (channels > 1 && channelName.empty())) {
                    warnOnce(clip, "cannot animate '" + curve.property + "'");
                    continue;
                }
                target.slot = Slot::Field;
                target.address = address;
                target.kind = info->type->kind;
            }
        }
        // Channels of one target share an entry, so that a vector is written once.
        Target* same = nullptr;
        for (auto& t : m_Targets)
            if (t.slot == target.slot && t.object == target.object && t.component == target.component &&
                t.address == target.address)
                same = &t;
        // `target` is moved from here, so only `same` may be used afterwards, and only until the
        // next curve, since growing the vector moves its entries.
        if (!same) same = &m_Targets.emplace_back(std::move(target));
        // If two curves drive the same channel, the later one in the clip replaces the earlier.
        same->curves[channel] = static_cast<int>(i);
    }
    // Has to wait until all curves are placed. With curves for position.x and position.y alone, z
    // is still -1, so `whole` is false and apply reads the current position to keep z.
    for (Target& t : m_Targets) {
        const int channels = t.slot == Slot::Rotation                            ? 4
                             : t.slot == Slot::Active || t.slot == Slot::Enabled ? 1
                             : t.slot == Slot::Field                             ? channelsOf(t.kind)
                                                                                 : 3;
        t.whole = std::all_of(t.curves, t.curves + channels, [](int c) { return c >= 0; });
    }
}

// At a weight of 1 or more the sampled values replace the old ones; below that they are mixed in.
// A position.x of 2 with a curve value of 10 and weight 0.25 becomes 2 + 8 * 0.25 = 4.
void ClipBinding::apply(const AnimationClip& clip, float time, float weight) const {
    // The parts lie apart in memory: ask for all of them first, so that a figure waits for its parts
    // about once rather than once a part. (A part that is gone is only read ahead, never used.)
    for (const Target& t : m_Targets) {
        // The object with the count of owners that makeObject puts just before it, then its transform.
        __builtin_prefetch(reinterpret_cast<const char*>(t.rawObject) - 16);
        __builtin_prefetch(t.transform);
    }
    for (const Target& t : m_Targets) {
        // The raw transform pointer may be used only after this check, because it is good only
        // while the object is.
        GameObject* object = t.object.get();
        if (!object) continue;
        Transform& tr = *t.transform;
        Component* component = nullptr;
        if (t.slot == Slot::Enabled || t.slot == Slot::Field) {
            component = t.component.get();
            if (!component) continue;
        }
        // Channels that the slot lacks stay 0 and are not written.
        float v[4] = {0, 0, 0, 0};
        // The current value only counts where a channel has no curve or the pose is blended in.
        if (!(weight >= 1) || !t.whole) {
            switch (t.slot) {
                case Slot::Position: {
                    Vector3 p = tr.localPosition();
                    v[0] = p.x, v[1] = p.y, v[2] = p.z;
                    break;
                }
                case Slot::Rotation: {
                    Quaternion q = tr.localRotation();
                    v[0] = q.x, v[1] = q.y, v[2] = q.z, v[3] = q.w;
                    break;
                }
                case Slot::Euler: {
                    // One rotation has several sets of angles: (180, 0, 0) and (0, 180, 180) are
                    // the same turn. Converting back could return the other set and make a channel
                    // without a curve jump, so the angles posed last are preferred while the
                    // rotation is still theirs.
                    Vector3 e = t.posed && sameBits(tr.localRotation(), t.posedRotation)
                                    ? t.posedAngles
                                    : tr.localEulerAngles();
                    v[0] = e.x, v[1] = e.y, v[2] = e.z;
                    break;
                }
                case Slot::Scale: {
                    Vector3 s = tr.localScale();
                    v[0] = s.x, v[1] = s.y, v[2] = s.z;
                    break;
                }
                case Slot::Active:
                    v[0] = object->activeSelf() ? 1.0f : 0.0f;
                    break;
                case Slot::Enabled:
                    v[0] = component->enabled() ? 1.0f : 0.0f;
                    break;
                case Slot::Field:
                    readField(t.kind, t.address, v);
                    break;
            }
        }
        for (int ch = 0; ch < 4; ++ch) {
            // A channel without a curve keeps the current value read above, which is then written
            // back unchanged beside the animated ones.
            if (t.curves[ch] < 0) continue;
            float target = clip.sample(static_cast<size_t>(t.curves[ch]), time);
            // Angles are mixed by lerpAngle because they wrap around: a plain mix of 350 and 10 at
            // weight 0.5 would give 180, facing the opposite way from the 0 that lies between
            // them.
            if (weight >= 1)
                v[ch] = target;
            else if (t.slot == Slot::Euler)
                v[ch] = lerpAngle(v[ch], target, weight);
            else
                v[ch] = v[ch] + (target - v[ch]) * weight;
        }
        switch (t.slot) {
            case Slot::Position:
                tr.setLocalPosition({v[0], v[1], v[2]});
                break;
            case Slot::Rotation:
                // Four separately sampled or mixed channels need not form a unit quaternion, so
                // the length is restored before the write.
                tr.setLocalRotation(Quaternion(v[0], v[1], v[2], v[3]).normalized());
                break;
            case Slot::Euler: {
                const Vector3 angles(v[0], v[1], v[2]);
                // Equal angles are not enough to skip the write. If something else has turned the
                // part since, its rotation no longer matches and the pose must be set again.
                if (t.posed && sameBits(angles, t.posedAngles) &&
                    sameBits(tr.localRotation(), t.posedRotation))
                    break;
                tr.setLocalEulerAngles(angles);
                t.posed = true;
                t.posedAngles = angles;
                // Read back from the transform rather than computed here, so that later bitwise
                // comparisons are made against exactly what it stores.
                t.posedRotation = tr.localRotation();
                break;
            }
            case Slot::Scale:
                tr.setLocalScale({v[0], v[1], v[2]});
                break;
            case Slot::Active:
                // Calls setActive only when the state really flips, not on every frame. In a blend
                // from on towards off, weight 0.4 gives 0.6 and the object stays on, while weight
                // 0.5 gives 0.5 and turns it off.
                if (object->activeSelf() != (v[0] > 0.5f)) object->setActive(v[0] > 0.5f);
                break;
            case Slot::Enabled:
                if (Component* c = t.component.get(); c && c->enabled() != (v[0] > 0.5f))
                    c->setEnabled(v[0] > 0.5f);
                break;
            case Slot::Field:
                // The address lies inside the component, so it is used only while that component
                // exists. The value goes straight into memory, without a call to any setter.
                if (t.component.get()) writeField(t.kind, t.address, v);
                break;
        }
    }
}

// Appends to `out` without clearing it, so one list can gather the events of many clips.
void collectEvents(const AnimationClip& clip, double from, double to, bool includeStart,
                   std::vector<ClipEvent>& out) {
    const auto& events = clip.events();
    if (events.empty()) return;
    double length = clip.length();
    // Equal times count as forward with an empty span, so only `includeStart` can then find an
    // event.
    bool forward = to >= from;
    double lo = forward ? from : to, hi = forward ? to : from;
    // One end is left open so that consecutive steps share no event. With one at 0.5, the step
    // from 0 to 0.5 meets it and the step from 0.5 to 1 does not.
    auto inSpan = [&](double t) {
        if (includeStart && t == from) return true;
        return forward ? (t > lo && t <= hi) : (t >= lo && t < hi);
    };
    // A length of zero must also leave here, because the code below divides by it.
    if (!clip.loop() || length <= 0) {
        for (auto& e : events)
            if (inSpan(e.time)) out.push_back(e);
        return;
    }
    // Every repetition of the clip that the span touches, in playing order.
    double first = std::floor(lo / length), last = std::floor(hi / length);
    // Keeps the 17 repetitions at the later end of the span, whichever way the clock runs.
    if (last - first > 16) first = last - 16;  // a clock jump too long to replay in full
    std::vector<ClipEvent> met;
    for (double k = first; k <= last; k += 1)
        for (auto& e : events)
            if (inSpan(k * length + e.time)) met.push_back(e);
    // Events were gathered from the earliest repetition on, but a clock running backward meets the
    // last one first. The separate list keeps what `out` already held from being reversed as well.
    if (!forward) std::reverse(met.begin(), met.end());
    out.insert(out.end(), met.begin(), met.end());
}

void fireEvent(GameObject& root, const AnimationClip& clip, const ClipEvent& event) {
    // A copy, because a called method may add or remove components while the loop runs. The shared
    // pointers also keep each component alive until its turn, and the check below skips those
    // destroyed meanwhile.
    std::vector<std::shared_ptr<Component>> components = root.components();
    bool heard = false;
    for (auto& c : components) {
        if (c->isDestroyed()) continue;
        void* part = dynamic_cast<void*>(c.get());
        // Goes from the most derived type to its bases, with `part` always pointing at the piece
        // that `t` describes. The step to the base address must come before `t` moves on, since it
        // is the derived type that knows the way.
        for (const TypeInfo* t = &c->type(); t; part = t->toBase(part), t = t->base()) {
            const MethodInfo* method = nullptr;
            for (const MethodInfo& m : t->ownMethods())
                if (m.name == event.method) method = &m;
            if (!method) continue;
            // Set before the call, so a method that throws still counts as found and gets an
            // error, not the warning at the end.
            heard = true;
            Value argument;
            // The kind of the first parameter picks which of the event's three values is passed,
            // with the integer for every kind not listed. A method without parameters gets an
            // empty span.
            if (!method->parameters.empty()) {
                switch (method->parameters.front()->kind) {
                    case FieldKind::Float:
                    case FieldKind::Double:
                        argument = Value(event.floatParameter);
                        break;
                    case FieldKind::String:
                        argument = Value(event.stringParameter);
                        break;
                    default:
                        argument = Value(event.intParameter);
                        break;
                }
            }
            // Catching here lets the remaining components still receive the event when one handler
            // fails.
            try {
                method->invoke(part, std::span<const Value>(&argument, method->parameters.empty() ? 0 : 1));
            } catch (const std::exception& e) {
                logError("animation event " + event.method + " of " + c->type().name() + " on '" +
                         root.name() + "' failed: " + e.what());
            }
            // Stops at the most derived type that has the method, so a base's method of the same
            // name is not called as well.
            break;
        }
    }
    // The object's name is part of the message, so roots with different names are each warned
    // about once.
    if (!heard) warnOnce(clip, "no component on '" + root.name() + "' has the event method " + event.method);
}

}  // namespace Braxo::detail
