/*
 * Runs one tutorial from request to removal. CoCreate puts Execute on the game manager. Execute
 * refuses or accepts the request, waits for the atlases, builds the overlay and calls SetUp and
 * then Play. Play hands the overlay to the script player, which calls back the command methods
 * here for text, waits, mask, mascot and pictures. The static flag s_isEnableTutorial spans all of
 * it, so one tutorial runs at a time. A screen may destroy the overlay at any wait, so code that
 * resumes checks a Ref or works on local copies.
 */
#include "story/ui_tutorial.h"

#include "content/resources.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "core/sound/se.h"
#include "core/support.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/generic_shortcut.h"
#include "framework/retry_server_access.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/support.h"
#include "story/start_up_names.h"
#include "story/story_atlases.h"
#include "story/tutorial_commands.h"
#include "story/zuze_controller.h"

namespace Braxo::Story {

// Types 5 to 20 and 26 share one general event. Types 0, 2 and 21 to 25 send nothing.
void mbUI_Tutorial::Tracking(GM::eTutorialType type) {
    int t = static_cast<int>(type);
    if (t == 1)
        Sys::cTracker::SendBossBattle();
    else if (t == 3)
        Sys::cTracker::SendStageClear();
    else if (t == 4)
        Sys::cTracker::SendFirstHome();
    else if ((t >= 5 && t <= 20) || t == 26)
        Sys::cTracker::Tutorial();
}

bool mbUI_Tutorial::IsTutorialAtlasDL(GM::eTutorialType type) {
    int t = static_cast<int>(type);
    // 0x8F has bits 0 to 3 and bit 7 set, so types 0, 1, 2, 3 and 7 need the atlas. Type 4 shifts
    // it down to 8, whose lowest bit is 0, and gives false. The range check keeps the shift within
    // the mask.
    return t >= 0 && t < 8 && ((0x8F >> t) & 1) != 0;
}

bool mbUI_Tutorial::CheckClear(GM::eTutorialType type) {
    return Sys::cGlobalValue::instance().checkClearTutorial(type);
}

// The enable flag is left alone here. Execute clears it once it sees that the overlay is gone.
void mbUI_Tutorial::Destroy() {
    if (s_instance) destroy(Ref<Object>(Ref<GameObject>(&s_instance->gameObject())));
    s_instance = nullptr;
}

void mbUI_Tutorial::ModifyZuzeBody01(const Ref<GameObject>& go) {
    auto* host = Sys::mbGameManager::instance();
    // With the pictures present, or with no game manager to wait on, the figure is dressed at
    // once. Create copes with a null figure.
    if (!go || cZuzeAtlas::IsDownloaded() || !host) {
        mbZuzeController::Create(go, false, {});
        return;
    }
    // Until its pictures have arrived the figure stays out of sight rather than showing blank.
    cZuzeAtlas::Download();
    go->setActive(false);
    // The figure is passed as an argument because a coroutine keeps its parameters in its own
    // frame. A capture would live in the lambda object, which is gone when this statement ends.
    host->startRoutine([](Ref<GameObject> figure) -> Routine {
        co_await until([figure] { return !figure || cZuzeAtlas::IsDownloaded(); });
        // The figure may have been destroyed during the download.
        if (!figure) co_return;
        // Must come before Create, whose search for the body parts stops at an inactive root and
        // would dress nothing.
        figure->setActive(true);
        mbZuzeController::Create(figure, false, {});
    }(go));
}

Routine mbUI_Tutorial::CoCreate(GM::eTutorialType type, float wait, std::string keyPrefix, int keyIndex,
                                bool force) {
    auto routine = Execute(type, wait, std::move(keyPrefix), keyIndex, force);
    // Without a game manager the caller's own routine drives the sequence. Either way the caller
    // resumes when Execute has ended.
    if (auto* host = Sys::mbGameManager::instance()) {
        RoutineHandle handle = host->startRoutine(std::move(routine));
        co_await handle;
    } else {
        co_await std::move(routine);
    }
}

Routine mbUI_Tutorial::Execute(GM::eTutorialType type, float wait, std::string keyPrefix, int keyIndex,
                               bool force) {
    // A request made while another tutorial is running or still loading is dropped, not queued.
    if (s_isEnableTutorial) co_return;
    if (CheckClear(type) && !force) co_return;
    // A lesson the texts do not hold has nothing to say: no mascot with an empty balloon, and no
    // wait before it that holds up the screen.
    if (keyIndex < 0) {
        auto script = cTutorialCommands::GetCommands(type);
        if (!script || script->empty()) co_return;
    }
    // Set before the first wait, so that a second request during the downloads is already refused.
    // Each way out below has to clear it again.
    s_isEnableTutorial = true;
    bool needsAtlas = IsTutorialAtlasDL(type);
    // Both downloads are requested before either is waited for, so that they can overlap.
    if (needsAtlas) cTutorialAtlas::Download();
    cZuzeAtlas::Download();
    if (needsAtlas) co_await until([] { return cTutorialAtlas::IsDownloaded(); });
    co_await until([] { return cZuzeAtlas::IsDownloaded(); });

    Ref<GameObject> source = Sys::cResources::Load<GameObject>(TUTORIALPREFAB);
    Ref<GameObject> canvas = GameObject::find("Canvas-VIEW");
    // A scene without that canvas draws its views on the view manager's own.
    if (!canvas) canvas = GameObject::find("ViewController");
    Ref<GameObject> overlay;
    if (source) {
        overlay = instantiate(*source);
        if (canvas) {
            overlay->transform().setParent(&canvas->transform(), false);
            // Last among its siblings, the overlay is drawn over the views of that canvas.
            overlay->transform().setAsLastSibling();
        }
    }
    Ref<mbUI_Tutorial> tutorial =
        overlay ? overlay->getComponentInChildren<mbUI_Tutorial>(true) : Ref<mbUI_Tutorial>();
    if (!tutorial) {
        Sys::cDebug::LogError(std::string("no tutorial overlay at ") + TUTORIALPREFAB);
        if (overlay) destroy(Ref<Object>(overlay));
        // Left set, the flag would refuse every later tutorial.
        s_isEnableTutorial = false;
        co_return;
    }
    s_instance = tutorial.get();
    tutorial->m_Overlay = overlay;
    overlay->setActive(true);
    tutorial->SetUp(type, keyPrefix, keyIndex);
    // Checked once before the first update, so the overlay does not flash up over a retry window
    // that is already waiting.
    tutorial->followRetryWindow();
    co_await tutorial->Play(force, wait);
    // Needs only the local type, as Play has already asked for the component's destruction.
    Tracking(type);
    // The flag is held until the overlay is really gone, which keeps the back key ignored and a
    // next tutorial out until then.
    co_await asLongAs([overlay] { return static_cast<bool>(overlay); });
    s_instance = nullptr;
    s_isEnableTutorial = false;
}

// Lists only the authored fields. The m_ members are left out because SetUp, Execute and
// standAside fill them while running.
void mbUI_Tutorial::describe(Type<mbUI_Tutorial>& type) {
    type.field("Image", &mbUI_Tutorial::Image);
    type.field("ImageDirection", &mbUI_Tutorial::ImageDirection);
    type.field("Information", &mbUI_Tutorial::Information);
    type.field("ZuZeBase", &mbUI_Tutorial::ZuZeBase);
    type.field("ZuZeSrc", &mbUI_Tutorial::ZuZeSrc);
    type.field("Darken", &mbUI_Tutorial::Darken);
    type.field("DarkenDirection", &mbUI_Tutorial::DarkenDirection);
    type.field("BalloonBase", &mbUI_Tutorial::BalloonBase);
    type.field("BalloonModel", &mbUI_Tutorial::BalloonModel);
    type.field("BalloonScaleX", &mbUI_Tutorial::BalloonScaleX);
    type.field("BalloonScaleY", &mbUI_Tutorial::BalloonScaleY);
    type.field("TextSizeScaleX", &mbUI_Tutorial::TextSizeScaleX);
    type.field("BalloonScaleDeltaX", &mbUI_Tutorial::BalloonScaleDeltaX);
    type.field("TextSizeScaleDeltaX", &mbUI_Tutorial::TextSizeScaleDeltaX);
}

void mbUI_Tutorial::SetUp(GM::eTutorialType tut, const std::string& keyPrefix, int keyIndex) {
    m_Type = tut;
    // An index without a prefix counts as none, and Play then takes the script of the type.
    m_KeyIndex = keyPrefix.empty() ? -1 : keyIndex;
    m_KeyPrefix = keyPrefix;
    // The balloon is copied first because Create hands it to the mascot's controller, which looks
    // up its animators there.
    if (BalloonModel) m_BalloonInstance = instantiate(*BalloonModel);
    if (ZuZeSrc) {
        m_Zuze = mbZuzeController::Create(ZuZeSrc, true, m_BalloonInstance);
        if (m_Zuze) {
            if (ZuZeBase) m_Zuze->transform().setParent(&ZuZeBase->transform(), false);
            // Hidden only after Create, which finds nothing in an inactive figure. Show later sees
            // the inactive object and plays the entrance.
            m_Zuze->gameObject().setActive(false);
        }
    }
    if (m_BalloonInstance) {
        if (BalloonBase) m_BalloonInstance->transform().setParent(&BalloonBase->transform(), false);
        m_BalloonInstance->setActive(true);
    }
    if (Information) Information->gameObject().setActive(false);
}

void mbUI_Tutorial::onUpdate() {
    followRetryWindow();
}

void mbUI_Tutorial::followRetryWindow() {
    bool aside = View::mbWindow_RetryServerAccess::IsWaiting();
    // Acts on a change only. A second call with true would store the alpha 0 set by the first, and
    // the overlay would stay invisible after the retry window closes.
    if (aside != m_Aside) standAside(aside);
}

void mbUI_Tutorial::standAside(bool aside) {
    // The group sits on the overlay's root, so that one alpha covers the whole overlay and not
    // just this component's branch.
    GameObject* root = m_Overlay ? m_Overlay.get() : &gameObject();
    Ref<CanvasGroup> group = root->getComponent<CanvasGroup>();
    if (!group) group = root->addComponent<CanvasGroup>();
    m_Aside = aside;
    if (aside) {
        m_AsideAlpha = group->alpha();
        m_AsideBlocks = group->blocksRaycasts();
        // Made transparent rather than deactivated: onUpdate has to keep running to notice that
        // the retry window is gone.
        group->setAlpha(0);
        group->setBlocksRaycasts(false);
    } else {
        group->setAlpha(m_AsideAlpha);
        group->setBlocksRaycasts(m_AsideBlocks);
    }
}

// Linear in the text width and cut off at 0, with no upper limit. With the header's defaults a
// width of 280 gives 0.2, 370 gives 0.3, and 10 gives 0.2 - 0.3, which becomes 0.
// TextSizeScaleDeltaX must not be 0.
float mbUI_Tutorial::balloonScaleFor(float w) const {
    float sx = BalloonScaleX + BalloonScaleDeltaX * ((w - TextSizeScaleX) / TextSizeScaleDeltaX);
    return sx < 0 ? 0.f : sx;
}

// A command without a value gets the fallback, while a value that is no number gives nullopt, so
// the caller can tell the two apart.
std::optional<float> mbUI_Tutorial::waitSeconds(const GM::ScriptParam& param, float fallback) {
    const std::string* v = GM::paramValue(param);
    if (!v) return fallback;
    char* end = nullptr;
    float secs = std::strtof(v->c_str(), &end);
    while (end && *end == ' ') ++end;
    // The number may be followed by spaces and then the end or a carriage return, as left by
    // Windows line ends. "1.5" and "1.5 " give 1.5, while "2s" and "abc" are refused.
    if (end == v->c_str() || (end && *end != 0 && *end != '\r')) return std::nullopt;
    return secs;
}

Routine mbUI_Tutorial::ShowText(std::string txt) {
    Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_speech_balloon);
    // Without a text field the width stays at the reference value, which yields exactly
    // BalloonScaleX.
    float width = TextSizeScaleX;
    if (Information) {
        Information->gameObject().setActive(false);
        Information->setText(txt);
        Information->gameObject().setActive(true);
        // The layout has to be brought up to date now, or the width read next would not belong to
        // the new text. There is no wait between showing and hiding the field, so the measuring is
        // not seen.
        Canvas::forceUpdateCanvases();
        if (auto rect = Information->gameObject().getComponent<RectTransform>()) width = rect->rect().width;
        Information->gameObject().setActive(false);
    }
    if (m_Zuze) {
        // The lesson may be closed while its balloon opens (a screen that goes back when its
        // downloads are given up closes it): nothing of it is touched after that.
        Ref<mbUI_Tutorial> self(this);
        m_Zuze->SetBalloonScale(balloonScaleFor(width), BalloonScaleY);
        // Returns at once when the balloon is already open, so a following text only changes its
        // size.
        co_await m_Zuze->ShowBalloon();
        if (!self) co_return;
    }
    // The text appears only after the balloon has opened around it.
    if (Information) Information->gameObject().setActive(true);
}

Routine mbUI_Tutorial::HideText() {
    // The text goes first, so that it does not hang in the air while the balloon closes.
    if (Information) Information->gameObject().setActive(false);
    if (m_Zuze) co_await m_Zuze->HideBalloon();
}

Routine mbUI_Tutorial::InformationOn(GM::ScriptParam param) {
    const std::string* text = GM::paramValue(param);
    if (!text) {
        Sys::cDebug::LogError("tutorial: a text command without its text; skipped");
        co_return;
    }
    co_await ShowText(*text);
    // Taps count only after WAITTIME, which keeps the tap that ended the previous step from
    // skipping this text.
    co_await mbZuzeController::WaitTap(WAITTIME);
}

Routine mbUI_Tutorial::InformationOff(GM::ScriptParam) {
    co_await HideText();
}

// Accepted without effect beyond one frame. The mascot's voice has its own commands below.
Routine mbUI_Tutorial::VoiceOn(GM::ScriptParam) {
    co_await nextFrame();
}

Routine mbUI_Tutorial::VoiceOff(GM::ScriptParam) {
    co_await nextFrame();
}

// Serves "$tap" as well, through Tap. The seconds are a minimum, after which a tap is still
// needed.
Routine mbUI_Tutorial::Wait(GM::ScriptParam param) {
    std::optional<float> secs = waitSeconds(param, WAITTIME);
    if (!secs) {
        // The value can be dereferenced here: waitSeconds returns nullopt only when there is one.
        Sys::cDebug::LogError("tutorial: a wait of \"" + *GM::paramValue(param) + "\" is no number; skipped");
        co_return;
    }
    co_await mbZuzeController::WaitTap(*secs);
}

Routine mbUI_Tutorial::ExitPlay() {
    co_await nextFrame();
}

Routine mbUI_Tutorial::MaskOn() {
    if (Darken && !Darken->activeSelf()) Darken->setActive(true);
    if (!DarkenDirection) co_return;
    DarkenDirection->startDirection(true, false, true);
    // The predicate holds its own Ref, so it does not reach into the overlay if that is closed
    // during the fade.
    Ref<View::mbViewDirection> dir = DarkenDirection;
    co_await asLongAs([dir] { return dir && dir->isRunDirection(); });
}

Routine mbUI_Tutorial::MaskOff() {
    // The mask is switched on for the fade-out too, so that the direction has an active object to
    // run on. It stays active afterwards.
    if (Darken && !Darken->activeSelf()) Darken->setActive(true);
    if (!DarkenDirection) co_return;
    DarkenDirection->startDirection(false, false, true);
    Ref<View::mbViewDirection> dir = DarkenDirection;
    co_await asLongAs([dir] { return dir && dir->isRunDirection(); });
}

Routine mbUI_Tutorial::ZuzeOn(GM::ScriptParam param) {
    const std::string* v = GM::paramValue(param);
    // atoi gives 0 for a text that is no number, which is ignored like a missing value. "03" gives
    // 3.
    int n = v ? std::atoi(v->c_str()) : 0;
    if (!m_Zuze || n <= 0) co_return;
    co_await m_Zuze->Show(n, WAITTIME);
}

Routine mbUI_Tutorial::ZuzeOff(GM::ScriptParam) {
    if (m_Zuze) co_await m_Zuze->Hide();
}

Routine mbUI_Tutorial::ZuzeVoiceOn(GM::ScriptParam param) {
    // The voice is started and not waited for; the script goes on in the next frame.
    if (const std::string* v = GM::paramValue(param)) cZuzeVoice::Play(*v);
    co_await nextFrame();
}

Routine mbUI_Tutorial::ZuzeVoiceOff(GM::ScriptParam) {
    cZuzeVoice::Stop();
    co_await nextFrame();
}

// Sets the picture without showing it, so the command belongs before ImageOn. A value of "01" asks
// for "Tutorial_01". Execute waits for this atlas only for the types that IsTutorialAtlasDL
// accepts.
Routine mbUI_Tutorial::ImageLoad(GM::ScriptParam param) {
    const std::string* v = GM::paramValue(param);
    if (!v || !Image) co_return;
    Image->setSprite(cTutorialAtlas::GetSprite("Tutorial_" + *v));
    Image->setMaterial(cTutorialAtlas::GetMaterial("Tutorial_" + *v));
}

Routine mbUI_Tutorial::ImageOn(GM::ScriptParam) {
    bool any = false;
    // All directions are started before the first is waited for, so they run together.
    for (auto& dir : ImageDirection) {
        if (!dir) continue;
        any = true;
        dir->gameObject().setActive(true);
        dir->startDirection(true, false, true);
    }
    // A copy, because the overlay may be destroyed during a wait and its member vector with it.
    const std::vector<Ref<View::mbViewDirection>> directions = ImageDirection;
    for (const auto& dir : directions)
        if (dir) co_await asLongAs([dir] { return dir && dir->isRunDirection(); });
    // With no direction to wait for, a short pause takes its place before taps count.
    if (!any) {
        co_await seconds(WAITTIME);
    }
    co_await mbZuzeController::WaitTap(0);
}

Routine mbUI_Tutorial::ImageOff(GM::ScriptParam) {
    const std::vector<Ref<View::mbViewDirection>> directions = ImageDirection;
    for (const auto& dir : directions)
        if (dir) dir->startDirection(false, false, true);
    for (const auto& dir : directions) {
        if (!dir) continue;
        co_await asLongAs([dir] { return dir && dir->isRunDirection(); });
        // Checked again because the object may have gone during the wait. It is switched off only
        // when its way out has finished.
        if (dir) dir->gameObject().setActive(false);
    }
}

Routine mbUI_Tutorial::Play(bool force, float wait) {
    // The former value is kept in a local, so that both exits can restore it even when the overlay
    // is gone.
    bool viewChange = View::mbGenericShortcut::EnebleViewChange();
    View::mbGenericShortcut::setEnebleViewChange(false);
    // A key index from SetUp picks a script parsed just for this run. Otherwise the shared one of
    // the type is used.
    auto script = m_KeyIndex < 0 ? cTutorialCommands::GetCommands(m_Type)
                                 : std::make_shared<const std::vector<GM::cEventScriptCommands::Com>>(
                                       GM::cEventScriptCommands::Create(m_KeyPrefix, m_KeyIndex));
    auto* views = View::mbViewController::instance();
    View::eView shown = views ? views->GetCurrentView() : View::eView::None;
    // The lesson may be closed by its screen at any wait (a screen that goes back when its
    // downloads are given up): then nothing of it is touched again.
    Ref<mbUI_Tutorial> me(this);
    Ref<GameObject> self(&gameObject());
    co_await seconds(wait);
    // Given up before the script starts if the overlay was closed, the player moved to another
    // view or a launch error is pending. Nothing is reported then, so the type does not count as
    // cleared through this run.
    if (!me || (views && views->GetCurrentView() != shown) ||
        Sys::cGlobalValue::instance().LaunchError() > 0) {
        destroy(Ref<Object>(self));
        View::mbGenericShortcut::setEnebleViewChange(viewChange);
        co_return;
    }
    if (script) co_await GM::cEventScriptCommands::Play(this, script);
    // Reported only when the overlay outlived its script. A forced run is a replay and leaves the
    // stored state alone.
    if (me && !force) Network::cNetworkListenerManager::updateTutorialState(this, m_Type);
    if (me && m_Zuze) co_await m_Zuze->Hide();
    destroy(Ref<Object>(self));
    View::mbGenericShortcut::setEnebleViewChange(viewChange);
}

// The back key does nothing while the tutorial shows: named to it at start-up.
void nameTutorialForBackKey() {
    // Handed over as a function, so the flag is read at the time of asking. It is already set
    // while the downloads run.
    Sys::mbBackButtonManager::setTutorialShowing([] { return mbUI_Tutorial::IsEnableTutorial(); });
}

}  // namespace Braxo::Story
