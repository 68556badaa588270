/*
 * Builds a tree of volume groups from a description and lets callers change volumes through named
 * parameters. `create` checks the description and links each group to a parent listed earlier, so
 * the parent chains that `gain`, `path` and `findGroups` climb always end at the root. A parameter
 * holds no value of its own: `setFloat` and `getFloat` work directly on the volume of its group.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace Braxo {

// 0 dB gives 1, and each 20 dB less divides the gain by ten. At `kSilentDb` or below the result is
// exactly 0, not merely a small number.
float decibelsToGain(float db) {
    if (!(db > kSilentDb)) return 0.0f;  // also NaN
    return static_cast<float>(std::pow(10.0, std::min(db, kMaxDb) / 20.0));
}

AudioMixerGroup::AudioMixerGroup() = default;
AudioMixerGroup::~AudioMixerGroup() = default;

void AudioMixerGroup::setVolume(float db) {
    // NaN is handled first because it would pass through `std::clamp` unchanged.
    m_Volume = std::isnan(db) ? kSilentDb : std::clamp(db, kSilentDb, kMaxDb);
}

// Multiplies the gains of this group and all its ancestors, so one silent ancestor silences the
// group. Two levels with a gain of 0.1 each give 0.01.
float AudioMixerGroup::gain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* g = this; g; g = g->m_Parent.get()) gain *= decibelsToGain(g->m_Volume);
    return gain;
}

// Puts each ancestor's name in front while climbing, which gives a path from the root down, such
// as "Master/Music/Drums".
std::string AudioMixerGroup::path() const {
    std::string path = name();
    for (auto* g = m_Parent.get(); g; g = g->m_Parent.get()) path = g->name() + "/" + path;
    return path;
}

void MixerGroupDescription::describe(Type<MixerGroupDescription>& type) {
    type.field("name", &MixerGroupDescription::name);
    type.field("parent", &MixerGroupDescription::parent);
    type.field("volume", &MixerGroupDescription::volume);
}

void MixerParameterDescription::describe(Type<MixerParameterDescription>& type) {
    type.field("name", &MixerParameterDescription::name);
    type.field("group", &MixerParameterDescription::group);
}

void MixerDescription::describe(Type<MixerDescription>& type) {
    type.field("groups", &MixerDescription::groups);
    type.field("parameters", &MixerDescription::parameters);
}

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

// On any failure returns null with the reason in `error`, and the partly built mixer is dropped.
// Groups are added in listed order, and that order decides which parents can be found.
std::shared_ptr<AudioMixer> AudioMixer::create(const MixerDescription& description, std::string& error,
                                               std::string name) {
    auto mixer = makeObject<AudioMixer>();
    mixer->setName(std::move(name));
    if (description.groups.empty()) {
        error = "the mixer has no groups";
        return nullptr;
    }
    for (size_t i = 0; i < description.groups.size(); ++i) {
        const auto& d = description.groups[i];
        if (d.name.empty()) {
            error = "mixer group " + std::to_string(i) + " has no name";
            return nullptr;
        }
        // Names must be unique in the whole mixer, not just under one parent, since parents and
        // parameters refer to groups by name alone.
        if (mixer->group(d.name)) {
            error = "mixer group \"" + d.name + "\" is listed twice";
            return nullptr;
        }
        auto group = makeObject<AudioMixerGroup>();
        group->setName(d.name);
        group->setVolume(d.volume);
        group->m_Mixer = Ref<AudioMixer>(mixer);
        if (i == 0) {
            if (!d.parent.empty()) {
                error = "the first mixer group \"" + d.name + "\" must be the root and have no parent";
                return nullptr;
            }
        } else {
            if (d.parent.empty()) {
                error = "mixer group \"" + d.name + "\" has no parent; only the first group is the root";
                return nullptr;
            }
            // The group itself is not in the list yet, so naming itself as parent fails just as
            // naming a later group does. This rules out cycles.
            group->m_Parent = mixer->group(d.parent);
            if (!group->m_Parent) {
                error = "mixer group \"" + d.name + "\" names the parent \"" + d.parent +
                        "\", which is not listed before it";
                return nullptr;
            }
        }
        mixer->m_Groups.push_back(std::move(group));
    }
    for (const auto& p : description.parameters) {
        if (p.name.empty() || mixer->findParameter(p.name)) {
            error = "mixer parameter \"" + p.name + "\" is unnamed or listed twice";
            return nullptr;
        }
        auto group = mixer->group(p.group);
        if (!group) {
            error = "mixer parameter \"" + p.name + "\" names the unknown group \"" + p.group + "\"";
            return nullptr;
        }
        // Several parameters may name the same group; they then all change one volume.
        mixer->m_Parameters.push_back({p.name, group});
    }
    return mixer;
}

// `create` puts the root first, so the front is enough. A mixer without groups gives an empty
// reference.
Ref<AudioMixerGroup> AudioMixer::root() const {
    return m_Groups.empty() ? Ref<AudioMixerGroup>() : Ref<AudioMixerGroup>(m_Groups.front());
}

Ref<AudioMixerGroup> AudioMixer::group(std::string_view name) const {
    for (auto& g : m_Groups)
        if (g->name() == name) return g;
    return {};
}

// Looks for a whole name or a whole path, not a part of one, and takes the first match in listed
// order. The result begins with that group, followed by its descendants at any depth. If Drums
// lies under Music, "Music" gives both.
std::vector<Ref<AudioMixerGroup>> AudioMixer::findGroups(std::string_view path) const {
    std::shared_ptr<AudioMixerGroup> top;
    for (auto& g : m_Groups)
        if (g->name() == path || g->path() == path) {
            top = g;
            break;
        }
    std::vector<Ref<AudioMixerGroup>> found;
    if (!top) return found;
    found.emplace_back(top);
    for (auto& g : m_Groups) {
        if (g == top) continue;
        for (auto* up = g->m_Parent.get(); up; up = up->m_Parent.get())
            if (up == top.get()) {
                found.emplace_back(g);
                break;
            }
    }
    return found;
}

// The pointer leads into `m_Parameters` and holds only while that list is unchanged.
const AudioMixer::Parameter* AudioMixer::findParameter(std::string_view name) const {
    for (auto& p : m_Parameters)
        if (p.name == name) return &p;
    return nullptr;
}

// Returns false if the parameter is unknown or its group reference is empty. `setVolume` limits
// the value, so `getFloat` may give back a different number from the one set.
bool AudioMixer::setFloat(std::string_view parameter, float value) {
    auto* p = findParameter(parameter);
    auto* group = p ? p->group.get() : nullptr;
    if (!group) return false;
    group->setVolume(value);
    return true;
}

bool AudioMixer::getFloat(std::string_view parameter, float& value) const {
    auto* p = findParameter(parameter);
    auto* group = p ? p->group.get() : nullptr;
    // On failure `value` keeps what the caller had in it.
    if (!group) return false;
    value = group->volume();
    return true;
}

std::vector<std::string> AudioMixer::parameters() const {
    std::vector<std::string> names;
    for (auto& p : m_Parameters) names.push_back(p.name);
    return names;
}

}  // namespace Braxo
