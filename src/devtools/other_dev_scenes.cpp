/*
 * Runs the buttons and per-frame work of several small developer components that do not depend on
 * one another. The bundle test keeps its one request in m_www: a download fills it, loading and
 * unloading read the bundle through it, and unloading drops it, so those two buttons need a
 * finished download first. The native test guards its two dialogs with one flag that the dialog's
 * callback clears. The frame meter stamps a ring on each frame while a slower routine turns that
 * ring into text. The sliders copy their value to the mbTestMain on a linked object whenever it
 * changes.
 */
#include "devtools/other_dev_scenes.h"

#include <cmath>

#include "battle/runtime/test_main.h"
#include "content/localize.h"
#include "content/resources.h"
#include "content/version.h"
#include "content/www.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/game_manager.h"
#include "core/misc.h"
#include "core/platform.h"
#include "core/sound/se.h"
#include "core/support.h"
#include "engine/assets/asset_store.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/net/bundle_cache.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "server/network_listener_manager.h"

namespace Braxo::Debug {

// Bundle test.

void mbPlayTestMain::describe(Type<mbPlayTestMain>& type) {
    type.link("m_menu", &mbPlayTestMain::m_menu);
    type.link("m_message", &mbPlayTestMain::m_message);
    type.method("OnClick_Download", &mbPlayTestMain::OnClick_Download);
    type.method("OnClick_GetObject", &mbPlayTestMain::OnClick_GetObject);
    type.method("OnClick_Unload", &mbPlayTestMain::OnClick_Unload);
    type.method("OnClick_ClearCache", &mbPlayTestMain::OnClick_ClearCache);
    type.method("OnClick_IsVersionCached", &mbPlayTestMain::OnClick_IsVersionCached);
    type.method("OnClick_Exit", &mbPlayTestMain::OnClick_Exit);
}

void mbPlayTestMain::say(const std::string& text) {
    if (m_message) m_message->setText(text);
}

void mbPlayTestMain::onStart() {
    Sys::cDebugSetting::setIsMemIndicate(true);
}

void mbPlayTestMain::onUpdate() {
    // Shows progress from the click until OnSuccessDownload sets the flag; without the flag test
    // the next frame would overwrite the "Complete" message. The cast drops the fraction, so a
    // progress of 0.456 reads 45%.
    if (m_www && !m_isDownloaded) say(format("loading...{0}%", static_cast<int>(m_www->progress() * 100)));
}

void mbPlayTestMain::OnClick_Download() {
    // Cleared before the request is made, so that a second download shows its progress again.
    m_isDownloaded = false;
    // The callback can run after this method has returned, so it holds a Ref and tests it before
    // calling back.
    Ref<mbPlayTestMain> self(this);
    m_www = Sys::cWWW::Create(ABNAME, true, [self](Sys::cWWW&) {
        if (self) self->OnSuccessDownload();
    });
}

void mbPlayTestMain::OnSuccessDownload() {
    m_isDownloaded = true;
    say("loading....Complete");
}

// The one way to the bundle for the load and unload buttons. It returns an empty Ref when there is
// no request or the request has no bundle, and has then already told the user, so callers just
// return.
Ref<LoadedBundle> mbPlayTestMain::getAssetBundle() {
    auto bundle = m_www ? m_www->assetBundle() : Ref<LoadedBundle>();
    if (!bundle) say("assetbundle invalid");
    return bundle;
}

void mbPlayTestMain::OnClick_GetObject() {
    auto bundle = getAssetBundle();
    if (!bundle) return;
    // The number moves on even when the prefab is missing, so repeated clicks walk through the
    // bundle: 1 asks for test001.prefab, the next click for test002.prefab. A click without a
    // bundle returns earlier and uses up no number.
    const int number = idx++;
    const std::string path = format("Assets/ABResources/test/test{0:D3}.prefab", number);
    auto found = bundle->load<GameObject>(path);
    say(format(found ? "load {0}" : "missing {0}", path));
}

void mbPlayTestMain::OnClick_Unload() {
    auto bundle = getAssetBundle();
    if (!bundle) return;
    // The bundle is reached through m_www, so it is unloaded before the request is disposed of and
    // dropped. After the reset, getAssetBundle reports an invalid bundle until the next download.
    bundle->unload(true);
    Sys::cResources::UnloadUnusedAssets(true);
    m_www->Dispose();
    m_www.reset();
    say("unload & www.Dispose");
}

void mbPlayTestMain::OnClick_ClearCache() {
    if (const auto& cache = Sys::Platform::bundleCache()) cache->clear();
    say("cache clear done");
}

void mbPlayTestMain::OnClick_IsVersionCached() {
    say(std::string("isVersionCached:") + (Sys::cWWW::IsVersionCached(ABNAME) ? "True" : "False"));
}

void mbPlayTestMain::OnClick_Exit() {
    Sys::cSe::PlayBack();
    Sys::cSceneManager::LoadScene("00Entry");
}

// The way back of the test scenes without a tool of their own.

void mbDevSceneExit::describe(Type<mbDevSceneExit>& type) {
    type.method("OnClick_Exit", &mbDevSceneExit::OnClick_Exit);
}

void mbDevSceneExit::onUpdate() {
    if (Sys::cInput::GetEscape()) OnClick_Exit();
}

void mbDevSceneExit::OnClick_Exit() {
    // A tap and the back key in one frame load the menu once.
    if (m_leaving) return;
    // Set before the scene load is requested and not cleared again in this class, so one instance
    // leaves at most once.
    m_leaving = true;
    Sys::cSe::PlayBack();
    Sys::cSceneManager::LoadScene("00Entry");
}

// Native test.

void mbAndroidTestMain::describe(Type<mbAndroidTestMain>& type) {
    type.link("m_Menu", &mbAndroidTestMain::m_Menu);
    type.method("OnClick_Dialog1", &mbAndroidTestMain::OnClick_Dialog1);
    type.method("OnClick_Dialog2", &mbAndroidTestMain::OnClick_Dialog2);
    type.method("OnClick_WebView", &mbAndroidTestMain::OnClick_WebView);
    type.method("OnClick_Exit", &mbAndroidTestMain::OnClick_Exit);
    type.method("OffDialog", &mbAndroidTestMain::OffDialog);
    type.method("CloseWebView", &mbAndroidTestMain::CloseWebView);
}

void mbAndroidTestMain::onStart() {
    m_WebViewGameObj = GameObject::create("WebView");
}

void mbAndroidTestMain::OnClick_Dialog1() {
    Sys::cSe::PlayDecide();
    ShowDialog1();
}

void mbAndroidTestMain::OnClick_Dialog2() {
    Sys::cSe::PlayDecide();
    ShowDialog2();
}

void mbAndroidTestMain::ShowDialog1() {
    // One flag serves both dialogs: while either is open, a click on either button opens nothing.
    // OffDialog clears it, whatever the answer was.
    if (m_DialogOn) return;
    m_DialogOn = true;
    // The last two arguments name an object and a method as text. The method name has to stay
    // equal to the one registered in describe, or the flag would stay set and no further dialog
    // would open.
    Sys::cAlertView::Open(GM::cLocalize::Get("DevTools_DialogTitle"),
                          GM::cLocalize::Get("DevTools_DialogMessage"),
                          GM::cLocalize::Get("DevTools_DialogButton"), "Canvas-AndroidTestMain", "OffDialog");
}

void mbAndroidTestMain::ShowDialog2() {
    if (m_DialogOn) return;
    m_DialogOn = true;
    Sys::cAlertView::Open(
        GM::cLocalize::Get("DevTools_DialogTitle"), GM::cLocalize::Get("DevTools_DialogMessage"),
        GM::cLocalize::Get("DevTools_DialogButton1"), GM::cLocalize::Get("DevTools_DialogButton2"),
        "Canvas-AndroidTestMain", "OffDialog");
}

void mbAndroidTestMain::OffDialog(std::string /*answer*/) {
    m_DialogOn = false;
}

void mbAndroidTestMain::OnClick_WebView() {
    Sys::cSe::PlayDecide();
    startRoutine(ShowWebView());
}

// A routine that ends at once: it logs the warning and opens nothing, and m_IsShowWebView stays as
// it was.
Routine mbAndroidTestMain::ShowWebView() {
    Sys::cDebug::LogWarning("[Pellorin] UIWebView has deprecated, OpenWebView will execute nothing!");
    co_return;
}

void mbAndroidTestMain::onOverlayGui() {
    if (!m_IsShowWebView) return;
    const float w = static_cast<float>(Input::screenWidth());
    // The button is drawn and tested in the same call, so it has to be reached on each overlay
    // pass while the flag is set. It sits in the top right corner: a screen 1080 wide puts its
    // left edge at 980.
    if (OverlayGui::button({w - 100, 0, 100, 50}, "Back")) m_IsShowWebView = false;
}

void mbAndroidTestMain::OnClick_Exit() {
    Sys::cSe::PlayBack();
    Sys::cSceneManager::LoadScene("00Entry");
}

}  // namespace Braxo::Debug

namespace Braxo::Play {

// Frame-rate meter.

void mbFPScheck::describe(Type<mbFPScheck>& type) {
    type.link("m_Target", &mbFPScheck::m_Target);
}

bool mbFPScheck::Reading(const float (&stamps)[HIST_NUM], int next, float* rate) {
    // next is the slot to be written next, so the slot before it holds the newest stamp and next
    // itself the oldest. Adding HIST_NUM before subtracting keeps the index from going negative:
    // next 0 gives slot 15.
    const float newest = stamps[(next + HIST_NUM - 1) % HIST_NUM];
    const float oldest = stamps[next % HIST_NUM];
    const float span = newest - oldest;
    // Written as a negated test so that a NaN span is refused as well as zero or a negative one.
    // *rate is left untouched in that case. A span of 0.5 s gives 16 / 0.5 = 32.
    if (!(span > 0)) return false;
    *rate = static_cast<float>(HIST_NUM) / span;
    return true;
}

Color mbFPScheck::ColorOf(float rate) {
    // The limits are exclusive: exactly 30 is already yellow and exactly 20 is red.
    if (rate > 30) return {1, 1, 1, 1};
    if (rate > 20) return {1, 0.92f, 0.016f, 1};
    return {1, 0, 0, 1};
}

void mbFPScheck::onStart() {
    if (!m_Target) return;
    const float now = static_cast<float>(gameTime().timeSinceSceneLoad());
    // The ring starts with equal stamps, so Reading finds no span until a later time has been
    // written.
    for (float& stamp : tbl) stamp = now;
    index = 0;
    m_text = m_Target->getComponent<Text>();
    startRoutine(DispAction());
}

void mbFPScheck::onUpdate() {
    // Without a target or a Text on it nothing is recorded, and DispAction tests the same pointer
    // before it reads the ring.
    if (!m_text) return;
    tbl[index] = static_cast<float>(gameTime().timeSinceSceneLoad());
    index = (index + 1) % HIST_NUM;
}

Routine mbFPScheck::DispAction() {
    for (;;) {
        float rate = 0;
        // The first readings span no time: they are skipped rather than divided by zero.
        if (m_text && Reading(tbl, index, &rate)) {
            m_text->setText(format("FPS:{0:F1}", rate));
            m_text->setColor(ColorOf(rate));
        }
        // Waits on both paths, so a skipped reading does not turn the loop into a busy one. The
        // text changes about ten times a second, however fast the frames come.
        co_await seconds(DISP_INTERVAL);
    }
}

// Test-bench sliders.

namespace {
Ref<mbTestMain> mainOf(const Ref<GameObject>& object) {
    return object ? object->getComponent<mbTestMain>() : Ref<mbTestMain>();
}
}  // namespace

void mbSliderBehaviour::describe(Type<mbSliderBehaviour>& type) {
    type.link("m_MainObj", &mbSliderBehaviour::m_MainObj);
    type.link("m_Target", &mbSliderBehaviour::m_Target);
    type.field("m_Text", &mbSliderBehaviour::m_Text);
    type.method("ValueChangeCheck", &mbSliderBehaviour::ValueChangeCheck);
}

void mbSliderBehaviour::onStart() {
    if (!m_Target) return;
    // Fetched before showValue is called below, since showValue does nothing without the label.
    m_TargetText = m_Target->getComponent<Text>();
    mainSlider = getComponent<Slider>();
    Ref<mbSliderBehaviour> self(this);
    if (mainSlider) {
        // Only the label gets the starting value; mbTestMain keeps its own number until the slider
        // first moves.
        showValue(mainSlider->value());
        mainSlider->onValueChanged().addListener([self](float) {
            if (self) self->ValueChangeCheck();
        });
    }
}

void mbSliderBehaviour::showValue(float value) {
    if (m_TargetText) m_TargetText->setText(GM::cLocalize::Get(m_Text) + format("{0}", value));
}

void mbSliderBehaviour::ValueChangeCheck() {
    if (!mainSlider) return;
    const float value = mainSlider->value();
    showValue(value);
    // The cast drops any fraction, so 7.9 launches 7 while the label still shows the slider's own
    // value. The component is looked up on each change, and a missing object or component just
    // skips the write.
    if (auto main = mainOf(m_MainObj)) main->m_LaunchNum = static_cast<int>(value);
}

void mbSliderBehaviour2::describe(Type<mbSliderBehaviour2>& type) {
    type.link("m_MainObj", &mbSliderBehaviour2::m_MainObj);
    type.link("m_Target", &mbSliderBehaviour2::m_Target);
    type.field("m_Text", &mbSliderBehaviour2::m_Text);
    type.method("ValueChangeCheck", &mbSliderBehaviour2::ValueChangeCheck);
}

void mbSliderBehaviour2::onStart() {
    if (!m_Target) return;
    m_TargetText = m_Target->getComponent<Text>();
    mainSlider = getComponent<Slider>();
    Ref<mbSliderBehaviour2> self(this);
    if (mainSlider) {
        showValue(mainSlider->value());
        mainSlider->onValueChanged().addListener([self](float) {
            if (self) self->ValueChangeCheck();
        });
    }
}

void mbSliderBehaviour2::showValue(float value) {
    // Two decimals here, since the scale is a fraction: 1.5 is shown as 1.50. The full value, not
    // the rounded one, goes to m_BulletScale.
    if (m_TargetText) m_TargetText->setText(GM::cLocalize::Get(m_Text) + format("{0:F2}", value));
}

void mbSliderBehaviour2::ValueChangeCheck() {
    if (!mainSlider) return;
    const float value = mainSlider->value();
    showValue(value);
    if (auto main = mainOf(m_MainObj)) main->m_BulletScale = value;
}

void mbDebugDisp::describe(Type<mbDebugDisp>& type) {
    type.link("m_TargetObj", &mbDebugDisp::m_TargetObj);
    type.field("m_Color", &mbDebugDisp::m_Color);
}

}  // namespace Braxo::Play

namespace Braxo {

void PellorinAPITest::describe(Type<PellorinAPITest>& type) {
    type.method("CallAPI", &PellorinAPITest::CallAPI);
}

void PellorinAPITest::CallAPI() {
    // The component passes itself as the listener; the interface requires OnResponse, which
    // ignores the reply.
    Network::cNetworkListenerManager::SendPreRegistrationReward(this);
}

void PellorinAPITest::OnResponse(const std::string& /*response*/) {}

}  // namespace Braxo
