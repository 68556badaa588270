// The modal loading window, the progress window of the first download, and the full-screen fade.
#pragma once

#include <string>

#include "framework/window_base.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::View {

// Blocks the screen at once; its spinner shows only once the wait has lasted `m_waitTime`.
class mbWindow_Loading final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_Loading, mbWindow_Base)
  public:
    float m_waitTime = 2;
    Ref<GameObject> m_animObj;
    bool isInPellorinLoadingManager = false;
    float m_startTime = 0;

    void onEnable() override;
    void onUpdate() override;
    static void describe(Type<mbWindow_Loading>& type);
};

// A percentage and a gauge.
class mbWindow_NowLoading final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_NowLoading, mbWindow_Base)
  public:
    Ref<Text> m_left;
    Ref<Text> m_right;
    Ref<Picture> m_gauge;
    std::string m_rightFmt;

    void SetProgress(float progress);
    void onStart() override;
    static void describe(Type<mbWindow_NowLoading>& type);
};

// Fades its target's image to black (out) or from black (in) over `m_FadeTime`.
class mbWindow_Fade final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_Fade, mbWindow_Base)
  public:
    Ref<GameObject> m_FadeTarget;
    float m_FadeTime = 0.2f;
    bool m_FadeInEnd = true;
    bool m_FadeOutEnd = true;
    Ref<Picture> m_Img;

    void FadeIn();
    void FadeOut();
    bool IsFadeInEnd() const { return m_FadeInEnd; }
    bool IsFadeOutEnd() const { return m_FadeOutEnd; }
    static void describe(Type<mbWindow_Fade>& type);

  private:
    Routine fade(bool out);
};

}  // namespace Braxo::View
