// A player on a scene object: its clip, volume, loop flag and mixer group, started now or at an
// exact time of the audio clock, plus any number of overlapping one-shots. Whether it plays is
// answered from the audio clock, so the answer is the same with or without a sound device.
#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace Braxo {

class AudioSource final : public Component {
    BRAXO_OBJECT(AudioSource, Component)
  public:
    static constexpr size_t kMaxOneShots = 32;  // a further one-shot ends the oldest

    AudioSource();
    ~AudioSource() override;

    Ref<AudioClip> clip() const { return m_Clip; }
    // Another clip stops what the source plays from the old one; its one-shots go on.
    void setClip(const Ref<AudioClip>& clip);
    float volume() const { return m_Volume; }
    void setVolume(float volume);  // clamped to 0 .. 1
    bool loop() const { return m_Loop; }
    // Turning looping off while it plays lets the current pass finish.
    void setLoop(bool loop);
    // The mixer group it feeds; none sends it straight to the output at its own volume.
    Ref<AudioMixerGroup> output() const { return m_Output; }
    void setOutput(const Ref<AudioMixerGroup>& group) { m_Output = group; }

    // Plays the clip from its start now; a running play restarts. Also ends a pause.
    void play();
    // Plays the clip from its start at `time` seconds of the audio clock (AudioSystem::time), to the
    // sample; a time already past starts it now.
    void playScheduled(double time);
    // Plays a clip once beside whatever the source plays, at volume() x `volumeScale`, through the
    // same group.
    void playOneShot(const Ref<AudioClip>& clip, float volumeScale = 1);
    // Ends the play and every one-shot.
    void stop();
    // Holds the play and the one-shots where they are; unPause goes on from there.
    void pause();
    void unPause();

    // A play or a one-shot is waiting for its scheduled time or sounding, and the source is not
    // paused. A clip that does not loop stops playing when the clock passes its end.
    bool isPlaying() const;
    bool isPaused() const { return m_Paused; }
    // The linear gain it is heard at: its volume times its group's gain.
    float gain() const;

    void onDisable() override;
    static void describe(Type<AudioSource>& type);

  private:
    friend class AudioSystem;
    int64_t now() const;  // the source's own time: the clock, or where it was paused
    void startMain(int64_t at);
    bool ended(const detail::Voice& voice, bool loop) const;
    // Called by the system once a frame for the `frames` samples from `blockStart`: adds this
    // source's voices into `block` (empty when nothing listens), then drops those that have ended.
    // Returns whether any is left.
    bool mix(int64_t blockStart, int64_t frames, std::span<float> block);

    Ref<AudioClip> m_Clip;
    float m_Volume = 1;
    bool m_Loop = false;
    Ref<AudioMixerGroup> m_Output;

    std::optional<detail::Voice> m_Main;
    std::vector<detail::Voice> m_OneShots;
    bool m_Paused = false;
    int64_t m_PausedAt = 0;
};

}  // namespace Braxo
