// The mascot figure as the screens use it: its body pictures dressed from the mascot atlas, its
// expression and in/out animators, and the short waits its motions take.
#pragma once

#include "engine/scene/component.h"

namespace Braxo {
class Animator;
}

namespace Braxo::Story {

class mbZuzeController final : public Component {
    BRAXO_OBJECT(mbZuzeController, Component)
  public:
    static constexpr const char* ZUZEEMO = "ZuZeBodyEmotion";
    static constexpr const char* ZUZEDIRECTION = "ZuZeBodyScreenTransition";
    static constexpr int EMOTION_COUNT = 13;
    static constexpr float MOTION_SECONDS = 0.3f;

    Ref<Animator> m_ZuZeEmotion;
    Ref<Animator> m_ZuZeDirection;
    Ref<GameObject> m_Balloon;

    // The controller of a copy of `src` (or of `src` itself), dressed; none without an object.
    static Ref<mbZuzeController> Create(const Ref<GameObject>& src, bool doInstantiate,
                                        const Ref<GameObject>& balloonInst);
    void Setup(const Ref<GameObject>& balloon);
    Routine Show(int id, float wait);
    Routine Hide();
    Routine PlayEmotion(int id);
    Routine WaitEmotion();
    bool IsShow() const { return m_IsShow; }
    int Emotion() const { return m_Emotion; }

    static void describe(Type<mbZuzeController>& type);

  private:
    bool m_IsShow = false;
    int m_Emotion = 0;
};

// The mascot's picture atlas. Its body pictures come with the figure's own template in this
// edition, so there is nothing to fetch.
class cZuzeAtlasHandle {
  public:
    static void Download() {}
    static bool IsDownloaded() { return true; }
};

}  // namespace Braxo::Story
