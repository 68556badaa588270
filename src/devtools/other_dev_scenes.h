// The smaller developer pieces: the bundle test of "PlayTest", the native test of "AndroidTest",
// the frame-rate meter and the two test-bench slider labels that test scenes carry, a debug
// display that carries settings only, and a test hook of the server API.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/overlay_gui.h"
#include "server/user_listeners.h"

namespace Braxo {
class Camera;
class LoadedBundle;
class Slider;
class Text;
}  // namespace Braxo

namespace Braxo::Sys {
class cWWW;
}  // namespace Braxo::Sys

namespace Braxo::Play {
class mbTestMain;
}  // namespace Braxo::Play

namespace Braxo::Debug {

class mbPlayTestMain final : public Component {
    BRAXO_OBJECT(mbPlayTestMain, Component)
  public:
    static constexpr const char* ABNAME = "test";

    Ref<GameObject> m_menu;
    Ref<Text> m_message;
    bool m_isDownloaded = false;
    std::shared_ptr<Sys::cWWW> m_www;
    int32_t idx = 1;

    void OnClick_Download();
    void OnClick_GetObject();
    void OnClick_Unload();
    void OnClick_ClearCache();
    void OnClick_IsVersionCached();
    void OnClick_Exit();
    void OnSuccessDownload();

    static void describe(Type<mbPlayTestMain>& type);

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    Ref<LoadedBundle> getAssetBundle();
    void say(const std::string& text);
};

class mbAndroidTestMain final : public Component, public OverlayGuiDrawer {
    BRAXO_OBJECT(mbAndroidTestMain, Component)
  public:
    static constexpr int m_Margin = 50;
    Ref<GameObject> m_Menu;
    std::string m_Url = "https://www.google.com/";
    bool m_DialogOn = false;
    bool m_IsShowWebView = false;
    float m_WaitTime = 0.1f;
    Ref<GameObject> m_WebViewGameObj;

    void OnClick_Dialog1();
    void OnClick_Dialog2();
    void OnClick_WebView();
    void OnClick_Exit();
    void ShowDialog1();
    void ShowDialog2();
    Routine ShowWebView();
    void OffDialog(std::string answer);
    void CloseWebView() { m_IsShowWebView = false; }
    void onOverlayGui() override;

    static void describe(Type<mbAndroidTestMain>& type);

  protected:
    void onStart() override;
};

// The way back to the developer menu of a test scene that has no tool of its own to carry one (the
// authored test scenes behind a server choice, the stage editor): its button and the back key
// both return to "00Entry".
class mbDevSceneExit final : public Component {
    BRAXO_OBJECT(mbDevSceneExit, Component)
  public:
    void OnClick_Exit();

    static void describe(Type<mbDevSceneExit>& type);

  protected:
    void onUpdate() override;

  private:
    bool m_leaving = false;
};

}  // namespace Braxo::Debug

namespace Braxo::Play {

class mbFPScheck final : public Component {
    BRAXO_OBJECT(mbFPScheck, Component)
  public:
    static constexpr int HIST_NUM = 16;
    static constexpr float DISP_INTERVAL = 0.1f;

    Ref<GameObject> m_Target;
    Ref<Text> m_text;
    float tbl[HIST_NUM] = {};
    int32_t index = 0;

    // The reading of a ring of stamps (16 stamps over the span between the oldest and the newest);
    // false for a span of no time, which gives no reading.
    static bool Reading(const float (&stamps)[HIST_NUM], int next, float* rate);
    static Color ColorOf(float rate);

    static void describe(Type<mbFPScheck>& type);

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    Routine DispAction();
};

class mbSliderBehaviour final : public Component {
    BRAXO_OBJECT(mbSliderBehaviour, Component)
  public:
    Ref<GameObject> m_MainObj;
    Ref<GameObject> m_Target;
    // The label's prefix: a key of the text table, or the prefix itself.
    std::string m_Text = "DevTools_LaunchCount";
    Ref<Text> m_TargetText;
    Ref<Slider> mainSlider;

    void ValueChangeCheck();
    static void describe(Type<mbSliderBehaviour>& type);

  protected:
    void onStart() override;

  private:
    void showValue(float value);
};

class mbSliderBehaviour2 final : public Component {
    BRAXO_OBJECT(mbSliderBehaviour2, Component)
  public:
    Ref<GameObject> m_MainObj;
    Ref<GameObject> m_Target;
    // The label's prefix: a key of the text table, or the prefix itself.
    std::string m_Text = "DevTools_BulletScale";
    Ref<Text> m_TargetText;
    Ref<Slider> mainSlider;

    void ValueChangeCheck();
    static void describe(Type<mbSliderBehaviour2>& type);

  protected:
    void onStart() override;

  private:
    void showValue(float value);
};

class mbDebugDisp final : public Component {
    BRAXO_OBJECT(mbDebugDisp, Component)
  public:
    static constexpr float SMALL_NUM = 0.0001f;
    static constexpr float AXIS_LENGTH = 1.0f;
    static constexpr int CIRCLE_SEG = 12;

    Ref<GameObject> m_TargetObj;
    Color m_Color{1, 1, 1, 1};
    std::vector<Vector3> m_Lines;
    Ref<Camera> m_c1;
    Ref<mbTestMain> m_TestMain;

    static void describe(Type<mbDebugDisp>& type);
};

}  // namespace Braxo::Play

namespace Braxo {

class PellorinAPITest final : public Component, public Network::IPreRegistrationListener {
    BRAXO_OBJECT(PellorinAPITest, Component)
  public:
    void CallAPI();
    void OnResponse(const std::string& response) override;
    void RuvoSDKiOSLogin() {}
    void RuvoSDKiOSBuyProduct() {}

    static void describe(Type<PellorinAPITest>& type);
};

}  // namespace Braxo
