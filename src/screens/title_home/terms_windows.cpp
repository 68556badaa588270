/*
 * Drives the title and menu windows for terms, web pages, the app update and cache clearing. The
 * longer flows are routines that open a window, wait on a flag its close button sets, and then
 * hand control back. The terms close flag and the web page's target view are static, so they are
 * shared by all windows of their class. The update and cache windows switch the back button off
 * every frame, so their ways out have to switch it on again.
 */
#include "screens/title_home/terms_windows.h"

#include "content/asset_holders.h"
#include "content/localization.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "core/misc.h"
#include "core/setting_base.h"
#include "engine/base/format.h"
#include "engine/render/graphics.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/screen_kit.h"
#include "screens/title_home/view_title.h"

namespace Braxo::View {
namespace {

using Sys::mbBackButtonManager;

using ScreenKit::setText;

// A key that comes back unchanged from the lookup is taken to have no text.
bool hasText(const std::string& key) {
    return GM::cLocalize::Get(key) != key;
}

}  // namespace

// ---- terms agreement

void mbWindow_TermsAgreement::describe(Type<mbWindow_TermsAgreement>& type) {
    type.link("Information", &mbWindow_TermsAgreement::Information);
    type.method("OnClick", &mbWindow_TermsAgreement::OnClick);
    type.method("OnClickTerms", &mbWindow_TermsAgreement::OnClickTerms);
}

// isComplete is cleared on each run, so an answer from an earlier showing does not count. The
// information text is replaced only while the terms are not yet agreed.
Routine mbWindow_TermsAgreement::Execute() {
    isComplete = false;
    if (!mbView_Title::termsAgreed())
        setText(Information, GM::cLocalize::Get("Other_Title_TermsInformation1"));
    co_return;
}

// isComplete says that an answer was given, not which one. Only a yes stores the consent; a no
// leaves the stored setting as it was.
void mbWindow_TermsAgreement::OnClick(bool ok) {
    if (ok) Sys::cSettingBase::setInt(mbView_Title::TERMS_KEY, 1);
    isComplete = true;
    Return();
}

void mbWindow_TermsAgreement::OnClickTerms() {
    OpenWindow("Terms", object());
    auto* windows = mbWindowController::instance();
    auto window = windows ? windows->windowObj() : nullptr;
    auto terms = window ? window->getComponent<mbWindow_Terms>() : nullptr;
    auto* host = Sys::mbGameManager::instance();
    if (!terms || !host) return;
    Ref<GameObject> self = object();
    // The routine runs on the game manager instead of this window, so it is not tied to this
    // window's object while the terms are in front. Its callback makes this window the current one
    // again.
    host->startRoutine(terms->ExecuteTerms([self] {
        if (auto* controller = mbWindowController::instance()) controller->setWindowObj(self);
    }));
}

// ---- terms and policy pages

bool mbWindow_Terms::m_ReqClose = false;

void mbWindow_Terms::describe(Type<mbWindow_Terms>& type) {
    type.link("TitleText", &mbWindow_Terms::TitleText);
    type.link("informationText", &mbWindow_Terms::informationText);
    type.method("OnClickClose", &mbWindow_Terms::OnClickClose);
}

void mbWindow_Terms::onStart() {
    mbWindow_Base::onStart();
    setIsInstantiated(true);
}

Routine mbWindow_Terms::ExecuteTerms(std::function<void()> CloseFunc) {
    co_await Execute("Other_Various_TitleRule", "Other_TermsInformation{0:D2}", std::move(CloseFunc));
}

Routine mbWindow_Terms::ExecutePolicy(std::function<void()> CloseFunc) {
    co_await Execute("Other_Various_TitlePolicy", "Other_PolicyInformation{0:D2}", std::move(CloseFunc));
}

// Joins the numbered texts from 1 up to the first missing one. With "Other_TermsInformation{0:D2}"
// it asks for Other_TermsInformation01, then 02 and so on; if 03 is missing, a 04 is never read. A
// missing 01 gives an empty string, and a key without a placeholder is looked up as it is.
std::string mbWindow_Terms::joinNumbered(const std::string& informationKey) {
    if (informationKey.find("{0") == std::string::npos) return GM::cLocalize::Get(informationKey);
    std::string joined;
    for (int n = 1;; ++n) {
        std::string key = format(informationKey, n);
        if (!hasText(key)) break;
        joined += GM::cLocalize::Get(key);
    }
    return joined;
}

Routine mbWindow_Terms::Execute(std::string TitleKey, std::string InformationKey,
                                std::function<void()> CloseFunc) {
    // Holds the window's component through the waits below, so it is still valid when Return is
    // called.
    auto self = std::static_pointer_cast<mbWindow_Terms>(shared_from_this());
    // The template's own texts take their keys on the window's first frame; these come after.
    co_await nextFrame();
    setText(TitleText, GM::cLocalize::Get(TitleKey));
    if (InformationKey.find("{0") != std::string::npos)
        setText(informationText, joinNumbered(InformationKey));
    // The flag is static and may still be set from the last close; without this reset the window
    // would close as soon as it opened.
    m_ReqClose = false;
    co_await until([] { return m_ReqClose; });
    Ref<GameObject> window = self->object();
    self->Return();
    // CloseFunc may set the current window itself, so it waits until the controller has let go of
    // this one. A missing controller or no current window also ends the wait.
    co_await until([window] {
        auto* windows = mbWindowController::instance();
        return !windows || !windows->windowObj() || windows->windowObj() != window;
    });
    if (CloseFunc) CloseFunc();
}

void mbWindow_Terms::OnClickClose() {
    m_ReqClose = true;
}

// ---- web page frame

eView mbWindow_WebView::m_TargetView = eView::None;

void mbWindow_WebView::describe(Type<mbWindow_WebView>& type) {
    type.link("TitleTxt", &mbWindow_WebView::TitleTxt);
    type.link("TargetRect", &mbWindow_WebView::TargetRect);
    type.field("URL", &mbWindow_WebView::URL);
    type.link("ViewDirection", &mbWindow_WebView::ViewDirection);
    type.link("TopButton", &mbWindow_WebView::TopButton);
    type.link("PageText", &mbWindow_WebView::PageText);
    type.field("MarginsT", &mbWindow_WebView::MarginsT);
    type.field("MarginsB", &mbWindow_WebView::MarginsB);
    type.field("MarginsL", &mbWindow_WebView::MarginsL);
    type.field("MarginsR", &mbWindow_WebView::MarginsR);
    type.method("OnClickClose", &mbWindow_WebView::OnClickClose);
    type.method("OnClickTOP", &mbWindow_WebView::OnClickTOP);
    type.method("Reload", &mbWindow_WebView::Reload);
}

// Opens the web window in the current view and runs it until it closes. If another view was asked
// for and is not the current one, nothing is opened and CallBack is dropped.
Routine mbWindow_WebView::ExecWeb(std::string Url, std::string Title, bool EnableTop,
                                  std::function<void(const std::string&)> CallBack, eView View) {
    auto* views = mbViewController::instance();
    if (!views) co_return;
    m_TargetView = View == eView::None ? views->GetCurrentView() : View;
    if (views->GetCurrentView() != m_TargetView) co_return;
    // Text that does not start with "http" is taken as a localization key whose text is the
    // address.
    std::string address = Url.starts_with("http") ? Url : GM::cLocalize::Get(Url);
    auto view = views->GetCurrentViewBase();
    if (!view) co_return;
    view->OpenWin("WebView", nullptr);
    auto window = view->windowObj();
    auto web = window ? window->getComponent<mbWindow_WebView>() : nullptr;
    if (!web) co_return;
    web->setup(Title, EnableTop, std::move(CallBack));
    co_await web->execWebView(address);
}

void mbWindow_WebView::setup(const std::string& Title, bool EnableTop,
                             std::function<void(const std::string&)> CallBack) {
    m_CallBack = std::move(CallBack);
    SetTitle(Title);
    // The button's parent is switched, so whatever else sits under that parent appears and
    // disappears with it.
    if (auto* top = TopButton.get())
        if (auto* parent = top->transform().parent()) parent->gameObject().setActive(EnableTop);
}

// Turns the target rectangle, given as offsets from the screen's centre in layout units, into
// pixel margins from each screen edge. The scale comes from the height alone and serves the width
// too. Positive extra margins move the edges inward. With scale 1, h 1000, offsetMax.y 400 and top
// 20, the top margin is 500 - 380 = 120; offsetMin.y -400 and bottom 20 also give 500 - 380 = 120.
// Fractions are cut off by the cast.
mbWindow_WebView::Margins mbWindow_WebView::computeMargins(float screenWidth, float screenHeight, int adj,
                                                           Vector2 offsetMin, Vector2 offsetMax, float top,
                                                           float bottom, float left, float right) {
    float h = screenHeight * static_cast<float>(adj);
    float w = screenWidth * static_cast<float>(adj);
    float scale = h / VIRTUALHIGHT;
    Margins m;
    m.top = static_cast<int>(h / 2 - scale * (offsetMax.y - top));
    m.bottom = static_cast<int>(h / 2 + scale * (offsetMin.y + bottom));
    m.left = static_cast<int>(w / 2 + scale * (offsetMin.x + left));
    m.right = static_cast<int>(w / 2 - scale * (offsetMax.x - right));
    return m;
}

Routine mbWindow_WebView::execWebView(std::string Url) {
    auto self = std::static_pointer_cast<mbWindow_WebView>(shared_from_this());
    // At half resolution both screen sizes are doubled before the margins are worked out.
    int adj = Sys::cSysInfo::isHalfResolution() ? 2 : 1;
    Vector2 low{}, high{};
    if (auto* rect = TargetRect.get()) {
        low = rect->offsetMin();
        high = rect->offsetMax();
    }
    m_Margins =
        computeMargins(static_cast<float>(detail::screenWidth()), static_cast<float>(detail::screenHeight()),
                       adj, low, high, MarginsT, MarginsB, MarginsL, MarginsR);
    // An empty address keeps the URL already in the field, which describe also exposes to the
    // scene.
    if (!Url.empty()) URL = Url;
    // The page's own address, without what signs it for this user.
    setText(PageText, URL.substr(0, URL.find('?')));
    // The page counts as shown only after the opening animation has ended. m_Exit is cleared after
    // that wait, so closing is counted from then on.
    if (auto* direction = ViewDirection.get())
        co_await asLongAs([direction] { return direction->isRunDirection(); });
    m_IsShow = true;
    m_Exit = false;
    for (;;) {
        if (self->m_Exit) {
            self->ClosePage();
            // The flag is shared by the callback and the wait, so it lives as long as either needs
            // it. Destroying the object before Return reports back would cut the closing short.
            auto done = std::make_shared<bool>(false);
            self->Return([done] { *done = true; });
            co_await until([done] { return *done; });
            destroy(self->object());
            co_return;
        }
        auto* views = mbViewController::instance();
        // Leaving the view the page was opened for ends it at once, without Return or its wait,
        // since the window's view is no longer in front.
        if (!views || views->GetCurrentView() != m_TargetView) {
            Sys::cDebug::LogWarning("WebView Cancel");
            self->ClosePage();
            destroy(self->object());
            co_return;
        }
        co_await nextFrame();
    }
}

void mbWindow_WebView::SetTitle(const std::string& Title) {
    setText(TitleTxt, Title);
}

void mbWindow_WebView::OnClickClose() {
    m_Exit = true;
}

void mbWindow_WebView::OpenPage() {
    m_IsShow = true;
}

void mbWindow_WebView::ClosePage() {
    m_IsShow = false;
}

// Hides the page while another window is in front and shows it again when this one is current.
// m_IsInterrupted is set only if the page was showing, so one closed for another reason is not
// reopened here. Having no current window at all does not count as an interruption.
void mbWindow_WebView::onUpdate() {
    auto* windows = mbWindowController::instance();
    if (!windows) return;
    bool current = windows->windowObj() == object();
    if (m_IsShow && !current && windows->windowObj()) {
        ClosePage();
        m_IsInterrupted = true;
    } else if (m_IsInterrupted && current) {
        OpenPage();
        m_IsInterrupted = false;
    }
}

// ---- app update

void mbWindow_UpdateApp::describe(Type<mbWindow_UpdateApp>& type) {
    type.method("OnClick_GotoStore", &mbWindow_UpdateApp::OnClick_GotoStore);
}

// Repeated each frame, so the button stays off even if other code turns it on while this window is
// up.
void mbWindow_UpdateApp::onUpdate() {
    mbBackButtonManager::enableBackButton(false);
}

void mbWindow_UpdateApp::OnClick_GotoStore() {
    auto* windows = mbWindowController::instance();
    if (!windows) return;
    Ref<GameObject> self = object();
    // Once closed, it changes to the title view unless already there, clears the current window
    // and destroys itself. The back button comes on last, because a further onUpdate of this
    // window would switch it off again.
    windows->closeWindow([self] {
        auto* views = mbViewController::instance();
        if (views && views->GetCurrentView() != eView::Title)
            views->changeViewDirection(eView::Title, nullptr, false);
        if (auto* controller = mbWindowController::instance()) controller->setWindowObj(nullptr);
        if (self) destroy(self);
        mbBackButtonManager::enableBackButton(true);
    });
}

// ---- cache clear

void mbWindow_CacheClear::describe(Type<mbWindow_CacheClear>& type) {
    type.method("OnClick_Yes", &mbWindow_CacheClear::OnClick_Yes);
    type.method("OnClick_No", &mbWindow_CacheClear::OnClick_No);
}

void mbWindow_CacheClear::onStart() {
    mbWindow_Base::onStart();
    OpenWindow(WINDOW_SELECT, nullptr);
    m_ExitFlag = false;
}

// The window handles escape itself while the shared back button is off. m_ExitFlag stops this
// update once a way out is taken; otherwise the next frame would switch the back button off again
// during the close.
void mbWindow_CacheClear::onUpdate() {
    if (m_ExitFlag) return;
    mbBackButtonManager::enableBackButton(false);
    if (Sys::cInput::GetEscape()) {
        mbBackButtonManager::enableBackButton(true);
        m_ExitFlag = true;
        Return();
    }
}

void mbWindow_CacheClear::OnClick_No() {
    mbBackButtonManager::enableBackButton(true);
    m_ExitFlag = true;
    Return();
}

// Loaded sound, play and game assets are released before the cache they may have come from is
// cleaned. The confirmation opens only if the cleaning reports success. m_ExitFlag stays false, so
// this window goes on holding the back button.
void mbWindow_CacheClear::OnClick_Yes() {
    Sys::cSeAsset::Unload();
    Sys::cPlayAsset::Unload();
    Sys::cGameAsset::Unload();
    if (Sys::cMisc::CleanCache()) OpenWindow(WINDOW_CONFIRMATION, nullptr);
}

}  // namespace Braxo::View
