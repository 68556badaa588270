/*
 * Keeps the home mascot talking. InitZuZe loads its atlas, builds the mascot and its balloon, then
 * starts ExecZuZe, a loop on the game manager that moves through Play, Close and Standby by
 * m_ZuzeCond. In Play a list of script commands is handed to the command player along with this
 * view, whose handlers show text, wait, voice and change emotion. ExitPlay raises m_IsOver to
 * release the loop, while m_IsBreak cuts the waits short when the view is torn down.
 */
#include "screens/title_home/view_home.h"

#include <algorithm>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/game_manager.h"
#include "core/game_setting.h"
#include "core/local_value.h"
#include "core/misc.h"
#include "core/sound/bgm.h"
#include "core/sound/se.h"
#include "core/sound/voice.h"
#include "core/text_util.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/digit_row.h"
#include "framework/generic_shortcut.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/quests/ui_widgets.h"
#include "screens/rankings/gift_manager.h"
#include "screens/rankings/window_login_bonus.h"
#include "screens/shop/window_shop.h"
#include "screens/title_home/banner_selector.h"
#include "screens/title_home/home_banner_item.h"
#include "screens/title_home/home_manager.h"
#include "screens/title_home/home_score.h"
#include "screens/title_home/home_unit_image.h"
#include "screens/title_home/terms_windows.h"
#include "screens/title_home/view_home_kit.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/pellorin_ui_manager.h"
#include "server/purchase_records.h"
#include "server/records/unit_records.h"
#include "server/user_records.h"
#include "story/ui_tutorial.h"
#include "story/zuze_controller.h"

namespace Braxo::View {
namespace {

using Sys::cGlobalValue;
using Sys::cVoice;

}  // namespace

// ---- the mascot

Routine mbView_Home::InitZuZe() {
    // The shared pointer keeps the object's memory valid across the waits, so isDestroyed() can
    // still be asked after the scene has dropped the view.
    auto self = std::static_pointer_cast<mbView_Home>(shared_from_this());
    Story::cZuzeAtlasHandle::Download();
    co_await until([] { return Story::cZuzeAtlasHandle::IsDownloaded(); });
    if (self->isDestroyed()) co_return;
    auto zuze = Story::mbZuzeController::Create(self->m_ZuZeSrc, true, nullptr);
    if (zuze) {
        if (auto* root = self->m_ZuZeRoot.get()) zuze->transform().setParent(&root->transform(), false);
        self->m_Zuze = zuze;
    }
    if (auto* model = self->BalloonModel.get()) {
        self->m_BalloonInstance =
            instantiate(*model, self->BalloonBase ? &self->BalloonBase->transform() : nullptr);
        // The two animators are told apart by the names of their objects in the balloon model.
        // With a name that doesn't match, the link stays empty and ShowText leaves out that
        // animation or scaling without failing.
        for (auto& animator : self->m_BalloonInstance->getComponentsInChildren<Animator>()) {
            if (animator->gameObject().name() == "Anim") self->m_BalloonDirection = animator;
            if (animator->gameObject().name() == "ZuzeTextWindow") self->m_BalloonScale = animator;
        }
        self->m_BalloonInstance->setActive(false);
    }
    if (auto* message = self->m_ZuZeMessage.get()) {
        // The object is active while its text component is off: nothing is drawn, yet ShowText can
        // switch the component on and measure it.
        message->gameObject().setActive(true);
        message->setEnabled(false);
    }
    self->ShowZuZe(true);
    self->m_IsBalloon = false;
    self->m_IsBreak = false;
    // Started last, once the mascot, balloon and flags are set. If Create returned nothing, the
    // loop ends at its first mascotAlive check.
    self->startOnManager(self->ExecZuZe());
}

// A tap in Standby leads back to Play. Each pass that goes on ends in nextFrame, so Standby polls
// once a frame and doesn't spin.
Routine mbView_Home::ExecZuZe() {
    auto self = std::static_pointer_cast<mbView_Home>(shared_from_this());
    self->m_ZuzeCond = eZuzeCond::Play;
    for (;;) {
        if (self->m_ZuzeCond == eZuzeCond::Play) {
            self->m_ZuZeTimer = ZuZeFirstInterval;
            // Voiced after a stage, and while this view holds no talk yet.
            bool voiced = m_PlayGame || !self->m_Com;
            // Cleared once read, so one stage gives one voiced talk; a later pass is voiced only
            // if it is set again or m_Com is still empty.
            m_PlayGame = false;
            m_PlayVoiceOnce = true;
            self->m_Com = GM::cEventScriptCommands::CreateHoneZuZe(voiced);
            co_await self->CheckVoice();
            // Until this tutorial is cleared the routine ends without a talk. m_ZuzeCond stays at
            // Play, so OnClick_ZuZe ignores taps until the loop is started anew.
            if (!cGlobalValue::instance().checkClearTutorial(GM::eTutorialType::HomeFirst)) {
                co_await seconds(1.0f);
                co_return;
            }
            co_await seconds(ZuZeFirstWait);
            // The loop outlives the view: a home that went while it waited has no one to talk.
            if (!self->mascotAlive()) co_return;
            if (self->m_Com) {
                // The commands are passed as a copy. m_Com itself stays filled, which is what
                // makes the next pass count as holding a talk.
                co_await self->ExecZuZeCom(self->m_Com);
                self->m_ZuzeCond = eZuzeCond::Close;
            } else {
                // No home talk of this kind: the mascot stays idle until tapped.
                self->m_ZuzeCond = eZuzeCond::Standby;
            }
        } else if (self->m_ZuzeCond == eZuzeCond::Close) {
            // Standby is set only after the balloon has closed and the emotion has played out.
            self->offEmotion();
            co_await self->HideText();
            if (auto* zuze = self->m_Zuze.get()) co_await zuze->WaitEmotion();
            self->m_ZuzeCond = eZuzeCond::Standby;
        }
        co_await nextFrame();
        if (!self->mascotAlive()) co_return;
    }
}

// Both tests are needed: CoTermZuZe empties m_Zuze while the view may still exist, and the view
// can be destroyed with m_Zuze still set.
bool mbView_Home::mascotAlive() const {
    return m_Zuze && !isDestroyed();
}

Routine mbView_Home::ExecZuZeCom(std::optional<std::vector<GM::cEventScriptCommands::Com>> com) {
    m_IsOver = false;
    m_IsBreak = false;
    m_IsFirst = false;
    // Set before the commands start, because InformationOn and Wait hand it to WaitTapZuZe as
    // their time limit.
    m_ZuZeTimer = ZuZeInterval;
    m_TalkRunning = true;
    // The player runs as a routine of its own, so its end is learned through m_IsOver, which must
    // be false before this call.
    startOnManager(GM::cEventScriptCommands::Play(this, this, std::move(com)));
    co_await until([this] { return m_IsOver; });
    m_TalkRunning = false;
}

// Prepares the voices before a talk. A parameter's value sits at index 1, so a VoiceOn with fewer
// than two entries is turned into None. An id of "12" is queued for preloading; "abc" reads as 0
// and is not queued.
Routine mbView_Home::CheckVoice() {
    std::vector<int> preload;
    if (m_Com) {
        for (auto& command : *m_Com) {
            if (command.command != GM::cEventScriptCommands::eCommand::VoiceOn) continue;
            if (!command.param || command.param->size() < 2) {
                command.command = GM::cEventScriptCommands::eCommand::None;
                continue;
            }
            int id = Sys::cMisc::IntParse((*command.param)[1], 0);
            if (id > 0) preload.push_back(id);
        }
    }
    if (!preload.empty()) cVoice::PreloadZuze(preload);
    co_await until([] { return cVoice::IsDonePreload(); });
}

// Only changes the state; the loop picks it up on a later frame. A tap during a voice or a running
// talk is ignored.
void mbView_Home::OnClick_ZuZe() {
    if (!cVoice::IsPlayingZuze(0) && m_ZuzeCond != eZuzeCond::Play) m_ZuzeCond = eZuzeCond::Play;
}

void mbView_Home::setEmotion(int id) {
    Sys::cDebug::Log("EmotionTrig");
    if (auto* zuze = m_Zuze.get()) startOnManager(zuze->PlayEmotion(id));
}

void mbView_Home::offEmotion() {
    setEmotion(1);
}

void mbView_Home::ShowZuZe(bool on) {
    HomeViewKit::show(m_ZuZeBody, on);
}

// A straight line through the text width: TextSizeScaleX gives BalloonScaleX, and each further
// TextSizeScaleDeltaX adds one BalloonScaleDeltaX. Narrow text could push the result below zero,
// hence the clamp.
float mbView_Home::balloonWidth(float width) const {
    return std::max(0.0f,
                    BalloonScaleX + BalloonScaleDeltaX * ((width - TextSizeScaleX) / TextSizeScaleDeltaX));
}

Routine mbView_Home::ShowText(std::string text) {
    auto* message = m_ZuZeMessage.get();
    float width = 0;
    if (message) {
        message->setText(text);
        message->setEnabled(true);
        // The text's rectangle is sized to the text by the layout: lay it out now to read it.
        if (auto* rect = message->gameObject().getComponent<RectTransform>().get()) {
            Layout::rebuild(*rect);
            width = rect->rect().width;
        }
        // Off again after measuring, so the text doesn't appear before the balloon has opened; the
        // last line turns it on.
        message->setEnabled(false);
    }
    float sx = balloonWidth(width);
    Sys::cDebug::Log(format("Width:{0}", width));
    HomeViewKit::show(m_BalloonInstance, true);
    if (auto* scale = m_BalloonScale.get()) {
        scale->setFloat("UD", BalloonScaleY);
        scale->setFloat("LR", sx);
    }
    // Opening animation, pause and sound belong to a closed balloon. A second text without a
    // HideText between only changes the words and the width.
    if (!m_IsBalloon) {
        m_IsBalloon = true;
        if (auto* direction = m_BalloonDirection.get()) direction->setTrigger("Start");
        co_await realSeconds(ZUZEBODYWAIT);
        Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_speech_balloon);
    }
    // Fetched again, since the object behind the earlier pointer may have gone during the wait.
    if (auto* m = m_ZuZeMessage.get()) m->setEnabled(true);
}

Routine mbView_Home::HideText() {
    if (auto* message = m_ZuZeMessage.get()) {
        message->setText("");
        message->setEnabled(false);
    }
    if (m_BalloonInstance) {
        HomeViewKit::show(m_BalloonInstance, true);
        if (auto* direction = m_BalloonDirection.get()) direction->setTrigger("End");
        co_await realSeconds(ZUZEBODYWAIT);
        // The link may have been emptied by CoTermZuZe during the wait; show() skips an empty one.
        HomeViewKit::show(m_BalloonInstance, false);
        m_IsBalloon = false;
    }
}

// Counts frames at 1/60 second each, not clock time: 1.0 is about 60 frames, and takes twice as
// long at 30 frames a second.
Routine mbView_Home::WaitForSeconds(float duration) {
    float elapsed = 0;
    while (elapsed < duration && !m_IsBreak) {
        co_await nextFrame();
        elapsed += HomeViewKit::kFrame;
    }
}

Routine mbView_Home::WaitZuzeVoice() {
    co_await asLongAs([this] { return !m_IsBreak && cVoice::IsPlayingZuze(0); });
}

Routine mbView_Home::WaitTapZuZe(float maxSeconds) {
    co_await WaitForSeconds(1.0f);
    // The talk runs on the game manager, and the home may have gone with its scene meanwhile (a
    // dialog that sends the player to the title): then there is no one left to tap.
    if (isDestroyed()) co_return;
    // The second already waited comes off the limit: 10 leaves 9. Time spent in WaitZuzeVoice is
    // not counted, so a long voice extends the whole.
    float budget = maxSeconds - 1.0f;
    auto direction = gameObject().getComponent<mbViewDirection>();
    float elapsed = 0;
    // A finger still down must lift first, or the touch that began the talk would also dismiss it.
    while (Sys::cInput::GetTouch()) {
        if (m_IsBreak) co_return;
        co_await nextFrame();
        elapsed += HomeViewKit::kFrame;
    }
    co_await WaitZuzeVoice();
    cVoice::StopZuze(0);
    for (;;) {
        if (Sys::cInput::GetTouch() || m_IsBreak || elapsed > budget) co_return;
        // An opening or closing animation of the view ends the wait as a tap would.
        if (direction && direction->isRunDirection()) co_return;
        co_await nextFrame();
        elapsed += HomeViewKit::kFrame;
    }
}

Routine mbView_Home::InformationOn(GM::ScriptParam param) {
    std::string text = param && param->size() > 1 ? (*param)[1] : std::string();
    co_await ShowText(text);
    co_await realSeconds(WAITTIME);
    co_await WaitTapZuZe(static_cast<float>(m_ZuZeTimer));
    m_IsFirst = false;
}

Routine mbView_Home::InformationOff(GM::ScriptParam) {
    co_await HideText();
    offEmotion();
}

// "2.5" pauses 2.5 seconds and a missing or unreadable number 1 second; after that a tap or the
// time limit ends the command.
Routine mbView_Home::Wait(GM::ScriptParam param) {
    co_await realSeconds(HomeViewKit::numberParam(param, 1.0f));
    co_await WaitTapZuZe(static_cast<float>(m_ZuZeTimer));
    m_IsFirst = false;
}

Routine mbView_Home::Tap(GM::ScriptParam param) {
    co_await Wait(std::move(param));
}

Routine mbView_Home::VoiceOn(GM::ScriptParam param) {
    // Just the first usable VoiceOn of a talk is played; ExecZuZe arms the flag again for the
    // next.
    if (m_PlayVoiceOnce && param && param->size() > 1) {
        cVoice::PlayZuze(Sys::cMisc::IntParse((*param)[1], 0));
        m_PlayVoiceOnce = false;
    }
    co_await nextFrame();
}

// Leaves the voice playing; it is WaitTapZuZe that stops it.
Routine mbView_Home::VoiceOff(GM::ScriptParam) {
    co_await nextFrame();
}

Routine mbView_Home::ZuzeOn(GM::ScriptParam param) {
    // An unreadable number falls back to 1, the emotion that offEmotion also plays.
    if (param && param->size() > 1) setEmotion(Sys::cMisc::IntParse((*param)[1], 1));
    co_await nextFrame();
}

Routine mbView_Home::ZuzeOff(GM::ScriptParam) {
    if (auto* zuze = m_Zuze.get()) co_await zuze->Hide();
}

Routine mbView_Home::ZuzeVoiceOn(GM::ScriptParam param) {
    if (param && param->size() > 1) Story::cZuzeVoice::Play((*param)[1]);
    co_await nextFrame();
}

Routine mbView_Home::ZuzeVoiceOff(GM::ScriptParam) {
    Story::cZuzeVoice::Stop();
    co_await nextFrame();
}

Routine mbView_Home::ExitPlay() {
    m_IsOver = true;
    co_await nextFrame();
}

void mbView_Home::onDestroy() {
    m_IsBreak = true;
    if (m_TalkRunning) cVoice::StopZuze(0);
}

Routine mbView_Home::CoTermZuZe() {
    auto self = std::static_pointer_cast<mbView_Home>(shared_from_this());
    // Raised before the wait below, so that the talk's own waits end early and it reaches
    // ExitPlay. The mascot and balloon are destroyed only afterwards, as the handlers still use
    // them.
    self->m_IsBreak = true;
    cVoice::StopZuze(0);
    if (auto* root = self->m_ZuZeRoot.get(); root && root->transform().childCount() > 0) {
        // Only a talk that runs is waited for: with none, nothing will set the end.
        if (self->m_TalkRunning) co_await until([self] { return self->m_IsOver; });
        for (Transform* child : root->transform().children()) destroy(Ref<GameObject>(&child->gameObject()));
    }
    // Emptying this link is what ends the ExecZuZe loop, through mascotAlive.
    self->m_Zuze = nullptr;
    if (self->m_BalloonInstance) destroy(self->m_BalloonInstance);
    self->m_BalloonInstance = nullptr;
}

}  // namespace Braxo::View
