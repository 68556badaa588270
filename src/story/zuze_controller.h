// The mascot as a flat figure: thirteen body pictures dressed from the mascot atlas, an expression
// animator, an animator that slides it on and off the screen, and an optional speech balloon; and
// the tap wait that every mascot dialogue uses.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "story/story_atlases.h"

namespace Braxo {
class Animator;
class AudioSource;
}  // namespace Braxo

namespace Braxo::Sys {
class mbAudioList;
}  // namespace Braxo::Sys

namespace Braxo::Story {

class mbZuzeController final : public Component {
    BRAXO_OBJECT(mbZuzeController, Component)
  public:
    static constexpr float ZUZEBODYWAIT = 0.3f;
    static constexpr float WAITTIME = 0.25f;
    static constexpr const char* ZUZEEMO = "ZuZeBodyEmotion";
    static constexpr const char* ZUZEDIR = "ZuZeBodyScreenTransition";
    static constexpr const char* BALLOONANI = "Anim";
    static constexpr const char* BALLOON_NAME = "ZuzeTextWindow";
    static constexpr const char* BALLOONSCALE = "ZuzeTextWindow";
    static constexpr int EMOTIONCOUNT = 13;

    Ref<Animator> m_ZuZeEmotion;
    Ref<Animator> m_ZuZeDirection;
    Ref<Animator> m_BalloonDirection;
    Ref<Animator> m_BalloonScale;
    Ref<GameObject> m_BalloonInstance;
    bool m_IsShow = false;
    bool m_IsBalloon = false;
    int m_Emotion = 0;  // the expression shown last

    bool IsShow() const { return m_IsShow; }

    // A dressed figure: a copy of `src` (unparented) or `src` itself; none for a missing template.
    static Ref<mbZuzeController> Create(const Ref<GameObject>& src, bool doInstantiate,
                                        const Ref<GameObject>& balloonInst);
    void Setup(const Ref<GameObject>& balloon);
    Routine Show(int id, float wait);
    Routine Hide();
    Routine PlayEmotion(int id);
    Routine WaitEmotion();
    Routine PlayDirection(bool isIn);
    Routine ShowBalloon();
    Routine HideBalloon();
    void SetBalloonScale(float x, float y);
    void SetBalloonPosition(Vector3 pos);

    // Ends once, after `sec` seconds of real time, a finger is seen held and then seen gone.
    static Wait WaitTap(float sec);
    // One poll of a tap wait; true while it goes on waiting.
    struct cTapState {
        double endtime = 0;
        bool first = false;
        bool second = false;
    };
    static bool keepWaiting(cTapState& state, double now, bool held);

    static void describe(Type<mbZuzeController>&) {}

  private:
    static Wait realWait(float seconds);
    static inline bool s_cancel = false;
};

// The atlas handle under the name the home view knows it by.
using cZuzeAtlasHandle = cZuzeAtlas;

// The mascot's named voice clips, one at a time.
class cZuzeVoice {
  public:
    static constexpr std::string_view ZUZE_VOICE_PATH =
        "Assets/ABResources/Sound/Voice/vo_zuze_emotion.prefab";
    static void Play(const std::string& name);
    static void Stop();
    static bool isPlaying();
    static void Unload();

  private:
    static cZuzeVoice*& inst();
    void play(const std::string& name);
    void stop();
    bool _isPlaying() const;
    void unload();
    bool m_loaded = false;  // the clip list was loaded by a play
    Ref<AudioSource> m_audio;
};

}  // namespace Braxo::Story
