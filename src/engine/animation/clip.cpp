/*
 * Holds a clip's authored curves and events and answers what value a curve has at a time. The
 * authored curves stay as they were given; the first sample() after a change turns them into
 * sorted Curve objects through build() and keeps those for later calls. Curves are addressed by
 * index, the same in both lists.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <limits>

#include "engine/base/sort.h"

namespace Braxo {

void ClipKey::describe(Type<ClipKey>& type) {
    type.field("time", &ClipKey::time);
    type.field("value", &ClipKey::value);
    type.field("inTangent", &ClipKey::inTangent);
    type.field("outTangent", &ClipKey::outTangent);
}

void ClipCurve::describe(Type<ClipCurve>& type) {
    type.field("path", &ClipCurve::path);
    type.field("property", &ClipCurve::property);
    type.field("interpolation", &ClipCurve::interpolation);
    type.field("keys", &ClipCurve::keys);
}

void ClipEvent::describe(Type<ClipEvent>& type) {
    type.field("time", &ClipEvent::time);
    type.field("method", &ClipEvent::method);
    type.field("intParameter", &ClipEvent::intParameter);
    type.field("floatParameter", &ClipEvent::floatParameter);
    type.field("stringParameter", &ClipEvent::stringParameter);
}

void AnimationClip::describe(Type<AnimationClip>& type) {
    type.field("length", &AnimationClip::m_Length);
    type.field("loop", &AnimationClip::m_Loop);
    type.field("curves", &AnimationClip::m_Curves);
    type.field("events", &AnimationClip::m_Events);
}

// An authored length above 0 wins. Otherwise keys and events are scanned on each call, in any
// order: a last key at 0.6 and an event at 1.1 give 1.1, and an empty clip gives 0.
float AnimationClip::length() const {
    if (m_Length > 0) return m_Length;
    float end = 0;
    for (auto& c : m_Curves)
        for (auto& k : c.keys) end = std::max(end, k.time);
    for (auto& e : m_Events) end = std::max(end, e.time);
    return end;
}

void AnimationClip::setCurves(std::vector<ClipCurve> curves) {
    m_Curves = std::move(curves);
    // Only marks the built curves as old; the next sample() makes them again. setEvents() needs no
    // such mark because build() reads no events.
    m_BuiltValid = false;
}

void AnimationClip::setEvents(std::vector<ClipEvent> events) {
    m_Events = std::move(events);
}

float AnimationClip::sample(size_t index, float time) const {
    // Comparing the sizes also keeps the index into m_Curves below within range.
    if (!m_BuiltValid || m_Built.size() != m_Curves.size()) build();
    if (index >= m_Built.size()) return 0.0f;
    const Curve& curve = m_Built[index];
    if (m_Curves[index].interpolation == Interpolation::Step) {
        // A held value changes at its key's time, not just after it.
        const auto& keys = curve.keys();
        if (keys.empty()) return 0.0f;
        // Times before the first key take its value. With keys 0 at time 0 and 1 at time 0.5,
        // sampling at 0.5 gives 1, and of several keys at one time the last counts.
        float value = keys.front().value;
        for (auto& k : keys) {
            if (k.time > time) break;
            value = k.value;
        }
        return value;
    }
    return curve.evaluate(time);
}

// Makes one Curve for each authored curve, even one without keys, so that indexes match. Smooth
// curves keep their authored tangents.
void AnimationClip::build() const {
    constexpr float kStep = std::numeric_limits<float>::infinity();
    m_Built.clear();
    for (auto& curve : m_Curves) {
        std::vector<Keyframe> keys;
        for (auto& k : curve.keys) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
        // Keys may be authored in any order. Those at the same time must keep theirs, as it
        // decides which value holds after a jump.
        stableSort(std::span<Keyframe>(keys),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
        if (curve.interpolation == Interpolation::Linear) {
            auto slope = [&](size_t a, size_t b) {
                float span = keys[b].time - keys[a].time;
                // Two keys at the same time would divide by zero, so they get a flat slope. From 0
                // at time 0 to 40 at time 0.6 the slope is about 66.7 a second.
                return span > 0 ? (keys[b].value - keys[a].value) / span : 0.0f;
            };
            for (size_t i = 0; i < keys.size(); ++i) {
                // Both ends of a segment get the slope of the line between them; the outer sides
                // of the first and last key are flat.
                keys[i].inTangent = i > 0 ? slope(i - 1, i) : 0.0f;
                keys[i].outTangent = i + 1 < keys.size() ? slope(i, i + 1) : 0.0f;
            }
        } else if (curve.interpolation == Interpolation::Step) {
            for (auto& k : keys) k.inTangent = k.outTangent = kStep;
        }
        m_Built.emplace_back(std::move(keys));
    }
    m_BuiltValid = true;
}

}  // namespace Braxo
