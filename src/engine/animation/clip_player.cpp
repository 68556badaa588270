/*
 * Runs a list of clip states, of which starting one stops the rest. states() keeps the list in
 * step with the player's clips, start() picks the one to run, and advance() moves its clock,
 * applies the pose and queues the events it met. m_States and m_Fresh run in parallel by index and
 * must be changed together, while bindings are kept by clip id.
 */
#include "engine/animation/clip_player.h"

#include <cmath>

#include "engine/animation/pose.h"
#include "engine/animation/system.h"

namespace Braxo {

float ClipState::length() const {
    auto* c = clip.get();
    return c ? c->length() : 0.0f;
}

std::string ClipState::name() const {
    auto* c = clip.get();
    return c ? c->name() : std::string();
}

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::describe(Type<ClipPlayer>& type) {
    type.field("clip", &ClipPlayer::m_Clip);
    type.field("clips", &ClipPlayer::m_Clips);
    type.field("playAutomatically", &ClipPlayer::m_PlayAutomatically);
}

void ClipPlayer::setClip(Ref<AnimationClip> clip) {
    m_Clip = std::move(clip);
}

// Compares the wanted clips with the list and rebuilds it only when they differ, so pointers to a
// ClipState hold until the clips change. Empty handles are left out and the default clip is not
// repeated: default B with list A, B, C gives B, A, C.
std::vector<ClipState>& ClipPlayer::states() {
    // The list follows the player's clips; a clip that stays keeps its state.
    std::vector<Ref<AnimationClip>> clips;
    if (m_Clip) clips.push_back(m_Clip);
    for (auto& c : m_Clips)
        if (c && !(c == m_Clip)) clips.push_back(c);
    bool same = clips.size() == m_States.size();
    for (size_t i = 0; same && i < clips.size(); ++i) same = clips[i] == m_States[i].clip;
    if (!same) {
        std::vector<ClipState> states;
        std::vector<uint8_t> fresh;
        for (auto& c : clips) {
            auto old = std::find_if(m_States.begin(), m_States.end(), [&](auto& s) { return s.clip == c; });
            states.push_back(old != m_States.end() ? *old : ClipState{c});
            // The mark moves along with its state, so a clip that was started but not yet stepped
            // still gets its start events.
            fresh.push_back(old != m_States.end() ? m_Fresh[static_cast<size_t>(old - m_States.begin())] : 0);
        }
        m_States = std::move(states);
        m_Fresh = std::move(fresh);
    }
    return m_States;
}

ClipState* ClipPlayer::state(std::string_view clipName) {
    for (auto& s : states())
        if (s.clip && s.clip->name() == clipName) return &s;
    return nullptr;
}

// The choice is compared by address, so `chosen` must be an element of m_States and not a copy.
bool ClipPlayer::start(ClipState& chosen) {
    for (size_t i = 0; i < m_States.size(); ++i) {
        ClipState& s = m_States[i];
        bool it = &s == &chosen;
        s.playing = it;
        s.time = 0;
        m_Fresh[i] = it;
    }
    return true;
}

bool ClipPlayer::play() {
    auto& all = states();
    // Without a default clip the front of the list would be some other clip, so that case is
    // refused.
    if (!m_Clip || all.empty()) return false;
    return start(all.front());
}

bool ClipPlayer::play(std::string_view clipName) {
    ClipState* s = state(clipName);
    return s ? start(*s) : false;
}

void ClipPlayer::stop() {
    for (auto& s : states()) {
        s.playing = false;
        s.time = 0;
    }
}

bool ClipPlayer::isPlaying() const {
    // Reads the list as it stands, since states() may rebuild it and is not const.
    for (auto& s : m_States)
        if (s.playing) return true;
    return false;
}

bool ClipPlayer::isPlaying(std::string_view clipName) const {
    for (auto& s : m_States)
        if (s.playing && s.clip && s.clip->name() == clipName) return true;
    return false;
}

void ClipPlayer::onEnable() {
    if (auto* system = detail::animationSystem()) detail::addAnimated(*system, *this);
    // Calls play(), so enabling again starts the default clip from 0 rather than going on.
    if (m_PlayAutomatically) play();
}

void ClipPlayer::onDisable() {
    if (auto* system = detail::animationSystem(false)) detail::removeAnimated(*system, *this);
}

void ClipPlayer::advance(float seconds, std::vector<detail::PendingEvent>& events) {
    auto& all = states();
    for (size_t i = 0; i < all.size(); ++i) {
        ClipState& s = all[i];
        auto clip = s.clip.lock();
        // A stopped clip is not applied again, so its last pose stays until something else writes
        // to it.
        if (!s.playing || !clip) continue;
        float length = clip->length();
        float before = s.time;
        s.time += seconds * s.speed;
        float sample = s.time;
        if (clip->loop() && length > 0) {
            // Only the sampled time is wrapped; s.time runs on, so collectEvents() gets the whole
            // span of the step. With a length of 2, a time of 5.5 samples 1.5, and so does -0.5.
            sample = std::fmod(s.time, length);
            if (sample < 0) sample += length;
        } else if (s.speed >= 0 && s.time >= length) {
            // The clock is held at the end and the clip stops, yet this step still applies the
            // last pose and collects events. At length 1.2, a step from 1.15 to 1.25 ends at 1.2.
            // A looping clip of length 0 also comes here and stops.
            s.time = sample = length;
            s.playing = false;
        } else if (s.speed < 0 && s.time <= 0) {
            s.time = sample = 0;
            s.playing = false;
        }
        auto& binding = m_Bindings[clip->instanceId()];
        // A restart makes the binding anew. The mark must be read here, before collectEvents() is
        // called with it and it is cleared.
        if (!binding || m_Fresh[i]) binding = std::make_unique<detail::ClipBinding>(*clip, gameObject());
        binding->apply(*clip, sample, 1);
        std::vector<ClipEvent> met;
        // Clearing the mark as it is read makes events at the start due once for each start.
        detail::collectEvents(*clip, before, s.time, std::exchange(m_Fresh[i], 0) != 0, met);
        for (auto& e : met) events.push_back({object(), clip, std::move(e)});
    }
}

}  // namespace Braxo
