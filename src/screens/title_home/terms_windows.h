// The small windows of the title and menu screens: the terms agreement asked once per device, the
// terms and privacy pages built from numbered texts, the frame of a web page, the app-update
// window and the cache clear.
#pragma once

#include <functional>
#include <string>

#include "framework/window_base.h"
#include "server/view_id.h"

namespace Braxo {
class Button;
class RectTransform;
class Text;
}  // namespace Braxo

namespace Braxo::View {

class mbViewDirection;

class mbWindow_TermsAgreement final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_TermsAgreement, mbWindow_Base)
  public:
    static constexpr const char* KEY_URL_TERMS = "RiyoKiyakuPage.html";

    Ref<Text> Information;
    bool isComplete = false;

    Routine Execute();
    void OnClick(bool ok);
    void OnClickTerms();

    static void describe(Type<mbWindow_TermsAgreement>& type);
};

class mbWindow_Terms final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_Terms, mbWindow_Base)
  public:
    Ref<Text> TitleText;
    Ref<Text> informationText;
    static bool m_ReqClose;  // one close request for every terms window

    Routine ExecuteTerms(std::function<void()> CloseFunc);
    Routine ExecutePolicy(std::function<void()> CloseFunc);
    Routine Execute(std::string TitleKey, std::string InformationKey, std::function<void()> CloseFunc);
    void OnClickClose();

    // The texts of `informationKey` formatted with 1, 2, 3 ... up to the first missing one, joined.
    static std::string joinNumbered(const std::string& informationKey);

    void onStart() override;

    static void describe(Type<mbWindow_Terms>& type);
};

class mbWindow_WebView final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_WebView, mbWindow_Base)
  public:
    static constexpr float VIRTUALHIGHT = 1024.0f;

    struct Margins {
        int top = 0, bottom = 0, left = 0, right = 0;
    };

    Ref<Text> TitleTxt;
    Ref<RectTransform> TargetRect;
    std::string URL;
    Ref<mbViewDirection> ViewDirection;
    Ref<Button> TopButton;
    float MarginsT = 10, MarginsB = 10, MarginsL = 10, MarginsR = 10;
    // What stands in the page's area: the address of the page (there is no page display).
    Ref<Text> PageText;
    static eView m_TargetView;

    static Routine ExecWeb(std::string Url, std::string Title, bool EnableTop,
                           std::function<void(const std::string&)> CallBack, eView View);
    void setup(const std::string& Title, bool EnableTop, std::function<void(const std::string&)> CallBack);
    Routine execWebView(std::string Url);
    void SetTitle(const std::string& Title);
    void OnClickClose();
    void OpenPage();
    void ClosePage();
    void OnClickTOP() {}
    void Reload() {}
    // The page area in screen pixels, inset by the margins (`adj` 2 on a half-resolution device).
    static Margins computeMargins(float screenWidth, float screenHeight, int adj, Vector2 offsetMin,
                                  Vector2 offsetMax, float top, float bottom, float left, float right);

    void onUpdate() override;

    static void describe(Type<mbWindow_WebView>& type);

  private:
    bool m_Exit = false;
    bool m_IsShow = false;
    bool m_IsInterrupted = false;
    std::function<void(const std::string&)> m_CallBack;
    Margins m_Margins;
};

class mbWindow_UpdateApp final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_UpdateApp, mbWindow_Base)
  public:
    void OnClick_GotoStore();
    void onUpdate() override;
    static void describe(Type<mbWindow_UpdateApp>& type);
};

class mbWindow_CacheClear final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_CacheClear, mbWindow_Base)
  public:
    static constexpr const char* WINDOW_SELECT = "Select";
    static constexpr const char* WINDOW_CONFIRMATION = "Confirmation";

    void OnClick_Yes();
    void OnClick_No();
    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbWindow_CacheClear>& type);

  private:
    bool m_ExitFlag = false;
};

}  // namespace Braxo::View
