// The mixer: a tree of named groups, each with a volume in decibels, and named parameters that expose
// a group's volume to code ("MusicVolume" sets the music group). A source that feeds a group is
// heard at its own volume times the gain of that group and of every group above it. The mixer is an
// asset, made from a description that content writes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type.h"

namespace Braxo {

class AudioMixer;

// Decibel levels and linear gains. At kSilentDb and below a group is silent.
inline constexpr float kSilentDb = -80.0f;
inline constexpr float kMaxDb = 20.0f;
float decibelsToGain(float db);

class AudioMixerGroup final : public Object {
    BRAXO_OBJECT(AudioMixerGroup, Object)
  public:
    AudioMixerGroup();
    ~AudioMixerGroup() override;

    Ref<AudioMixerGroup> parent() const { return m_Parent; }
    Ref<AudioMixer> mixer() const { return m_Mixer; }
    // The group's own level in dB, clamped to kSilentDb .. kMaxDb.
    float volume() const { return m_Volume; }
    void setVolume(float db);
    // The linear gain of this group and every group above it.
    float gain() const;
    // The names from the root down, joined by '/': "Master/Music".
    std::string path() const;

    static void describe(Type<AudioMixerGroup>&) {}

  private:
    friend class AudioMixer;
    Ref<AudioMixerGroup> m_Parent;
    Ref<AudioMixer> m_Mixer;
    float m_Volume = 0;
};

struct MixerGroupDescription {
    std::string name;
    std::string parent;  // empty for the root, which comes first
    float volume = 0;    // dB
    static void describe(Type<MixerGroupDescription>& type);
};

struct MixerParameterDescription {
    std::string name;   // "MasterVolume"
    std::string group;  // the group whose volume it sets
    static void describe(Type<MixerParameterDescription>& type);
};

struct MixerDescription {
    std::vector<MixerGroupDescription> groups;  // parents before their children
    std::vector<MixerParameterDescription> parameters;
    static void describe(Type<MixerDescription>& type);
};

class AudioMixer final : public Object {
    BRAXO_OBJECT(AudioMixer, Object)
  public:
    AudioMixer();
    ~AudioMixer() override;

    // Builds the group tree. Group names must be unique, the first group is the only root, and each
    // parent and parameter group must name a group listed before. On a fault returns none and says
    // which in `error`.
    static std::shared_ptr<AudioMixer> create(const MixerDescription& description, std::string& error,
                                              std::string name = {});

    Ref<AudioMixerGroup> root() const;
    Ref<AudioMixerGroup> group(std::string_view name) const;
    // The group at `path` ("Master", "Master/Music", or a bare group name) and every group below it,
    // that group first, then the others in description order. Empty when no group matches.
    std::vector<Ref<AudioMixerGroup>> findGroups(std::string_view path) const;

    // Exposed parameters: the level in dB of the group they name. Both return false for an unknown
    // name and leave `value` as it was.
    bool setFloat(std::string_view parameter, float value);
    bool getFloat(std::string_view parameter, float& value) const;
    std::vector<std::string> parameters() const;

    static void describe(Type<AudioMixer>&) {}

  private:
    struct Parameter {
        std::string name;
        Ref<AudioMixerGroup> group;
    };
    const Parameter* findParameter(std::string_view name) const;

    std::vector<std::shared_ptr<AudioMixerGroup>> m_Groups;
    std::vector<Parameter> m_Parameters;
};

}  // namespace Braxo
