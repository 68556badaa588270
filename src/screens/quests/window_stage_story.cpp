/*
 * Plays scripted stories in a window of their own, for a stage, for the moment before it, or for a
 * unit. The static entries open the window, find its component through the current window object
 * and wait for its play routine. That routine sets the mode, parses the script, runs SetUp and
 * then CommandPlay, and destroys the window at the end. The routines from InformationOn on carry
 * out single script commands and share the text box, name and wait-time state. The mode decides
 * which story set supplies voices and pictures, so it must be set before a command runs.
 */
#include "screens/quests/window_stage_story.h"

#include <charconv>
#include <cmath>

#include "content/localize.h"
#include "content/story_sources.h"
#include "core/debug.h"
#include "core/game_setting.h"
#include "core/misc.h"
#include "core/sound/bgm.h"
#include "engine/base/format.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/view_base.h"
#include "framework/view_controller.h"
#include "framework/view_debug.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/gacha/gacha_widgets.h"
#include "screens/quests/ui_widgets.h"
#include "screens/title_home/home_unit_image.h"
#include "server/pellorin_ui_manager.h"
#include "story/story_atlases.h"
#include "story/zuze_controller.h"

namespace Braxo::Story {

using Common::cPreStageStory;
using Common::cStageStory;
using Common::cUnitStory;
using GM::cEventScriptCommands;
using View::mbViewDirection;
using View::mbWindowController;

namespace {

// Keeps waiting while a transition runs.
bool running(const Ref<mbViewDirection>& d) {
    // A missing transition counts as finished, so a window authored without one does not wait for
    // ever.
    return d && d->isRunDirection();
}

Ref<GameObject> objectOf(const Ref<mbViewDirection>& d) {
    return d ? Ref<GameObject>(&d->gameObject()) : Ref<GameObject>();
}

// Accepts a number only if it fills the whole string apart from surrounding spaces: " +0.5 " gives
// 0.5, while "", "abc" and "1.5s" give nothing.
std::optional<float> parseFloat(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    if (i == s.size()) return std::nullopt;
    float v = 0;
    const char* first = s.data() + i;
    // from_chars does not take a leading plus, so it is stepped over here.
    if (*first == '+') ++first;
    auto [end, ec] = std::from_chars(first, s.data() + s.size(), v);
    // from_chars also reads "inf" and "nan" as numbers; the last test turns them away, as a wait
    // of that length would be useless.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> parseInt(const std::string& s) {
    auto f = parseFloat(s);
    // Whole numbers pass even when written as "3.0", and "3.5" does not. The limit of 1e9 keeps
    // the cast within the range of int.
    if (!f || std::floor(*f) != *f || std::fabs(*f) > 1e9f) return std::nullopt;
    return static_cast<int>(*f);
}

// The component may sit on the window object or below it. The result is empty when neither has
// one, and the entries then skip the playing.
Ref<mbWindow_StageStory> storyWindowOf(const Ref<GameObject>& window) {
    if (!window) return {};
    if (auto own = window->getComponent<mbWindow_StageStory>()) return own;
    return window->getComponentInChildren<mbWindow_StageStory>(true);
}

// What the window asks of the story set of its kind.
struct cStorySetCalls {
    void (*PlayVoice)(const std::string&);
    void (*StopVoice)();
    bool (*isVoicePlaying)();
    Ref<Material> (*GetMaterial)(std::string_view);
    Ref<Sprite> (*GetSprite)(std::string_view);
};

template <class Holder>
constexpr cStorySetCalls callsOf() {
    // The casts pick the overload that takes a string_view, since the address of an overloaded
    // name is ambiguous without a target type.
    return {&Holder::PlayVoice, &Holder::StopVoice, &Holder::isVoicePlaying,
            static_cast<Ref<Material> (*)(std::string_view)>(&Holder::GetMaterial),
            static_cast<Ref<Sprite> (*)(std::string_view)>(&Holder::GetSprite)};
}

// The set of each kind of story; none outside a story.
const cStorySetCalls* storySetOf(mbWindow_StageStory::eStoryMode mode) {
    // The tables are static, so the returned pointer stays valid after the call. A further kind of
    // story needs a table and a case here, or it has neither voice nor pictures.
    static constexpr cStorySetCalls pre = callsOf<cPreStageStory>();
    static constexpr cStorySetCalls stage = callsOf<cStageStory>();
    static constexpr cStorySetCalls unit = callsOf<cUnitStory>();
    switch (mode) {
        case mbWindow_StageStory::eStoryMode::Pre:
            return &pre;
        case mbWindow_StageStory::eStoryMode::Stage:
            return &stage;
        case mbWindow_StageStory::eStoryMode::Unit:
            return &unit;
        default:
            return nullptr;
    }
}

Ref<GameObject> currentWindow() {
    // The entries ask for this straight after opening a window and take the answer to be the story
    // window, so nothing may open another one in between.
    auto* w = mbWindowController::instance();
    return w ? w->windowObj() : Ref<GameObject>();
}

// The story covers the whole screen, the view's status and shortcut bars too: it opens beside the
// holder's window tree, in its view, rather than inside the tree, which lies under the bars.
GameObject* storyParent(View::mbWindow_Base& holder) {
    Transform* view = View::mbWindow_Base::windowRoot(holder.gameObject())->transform().parent();
    return view ? &view->gameObject() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- entries

bool mbWindow_StageStory::ShouldPlayPre(int64_t id) {
    return cPreStageStory::ShouldPlay(id);
}

bool mbWindow_StageStory::ShouldPlay(int64_t id) {
    return cStageStory::ShouldPlay(id);
}

bool mbWindow_StageStory::CheckUnit(int id) {
    std::string key = std::string(KeyPrefixUnit) + Braxo::format("{0:D4}", id) + "_0000";
    // The lookup hands back the key itself when the table has no entry. For unit 12 the key ends
    // in 0012_0000, the first line of its story.
    return GM::cLocalize::Get(key) != key;
}

Routine mbWindow_StageStory::ExecutePre(Ref<View::mbWindow_Base> win, int64_t id, bool force) {
    // With force set the story plays even if ShouldPlayPre would decline it.
    if (!force && !ShouldPlayPre(id)) {
        s_playing = false;
        co_return;
    }
    s_playing = true;
    cPreStageStory::Download(id);
    if (auto* holder = win.get()) holder->OpenWindow("PreStageStory", {}, storyParent(*holder));
    // The window is already open during the download, but its play routine starts only once the
    // bundle is there.
    co_await until([] { return cPreStageStory::isDownloaded(); });
    Ref<mbWindow_StageStory> story = storyWindowOf(currentWindow());
    if (story) {
        co_await story->PlayPre(id);
        // Marked as done only after it has played; if no story window was found, the mark is not
        // set.
        cPreStageStory::SetDone(id);
        // The holder may have gone during the story, so its reference is tested again before it
        // becomes the current window once more.
        if (auto* holder = win.get())
            if (auto* w = mbWindowController::instance()) w->setWindowObj(holder->object());
    }
    // Stands outside the test for the window, so the download is released even when nothing could
    // be played.
    cPreStageStory::Unload();
    s_playing = false;
}

Routine mbWindow_StageStory::Execute(Ref<View::mbView_Base> view, int64_t id, int index) {
    if (!view) {
        co_await Execute(id, index);
        co_return;
    }
    auto* views = View::mbViewController::instance();
    // The camera's state is remembered here and put back after the story, through a controller
    // looked up anew because the wait may outlast the old pointer.
    bool camera = views && views->GetActiveUICamera();
    if (views) views->SetActiveUICamera(true);
    s_playing = true;
    view->OpenWin("StageStory", {});
    if (Ref<mbWindow_StageStory> story = storyWindowOf(currentWindow())) co_await story->Play(id, index);
    s_playing = false;
    if (auto* v = View::mbViewController::instance()) v->SetActiveUICamera(camera);
}

Routine mbWindow_StageStory::Execute(int64_t id, int index) {
    // Without a view there is only the current one to open the window in; a scene without the
    // screens gets a view manager of its own for the while.
    s_playing = true;
    // Has to finish before the controller is asked for, since in a scene without screens there is
    // none until then. The matching destroy call runs even if no view was found.
    co_await View::mbView_Debug::CreateDebugViewController();
    auto* views = View::mbViewController::instance();
    Ref<View::mbView_Base> view = views ? views->GetCurrentViewBase() : Ref<View::mbView_Base>();
    if (view) {
        view->OpenWin("StageStory", {});
        if (Ref<mbWindow_StageStory> story = storyWindowOf(currentWindow())) co_await story->Play(id, index);
    }
    co_await View::mbView_Debug::DestroyDebugViewController();
    s_playing = false;
}

Routine mbWindow_StageStory::ExecuteUnit(Ref<View::mbView_Base> view, int id, std::function<void()> inAction,
                                         std::function<void()> outAction) {
    // On this early return neither action is called, so a caller must not rely on outAction to
    // carry on.
    if (!CheckUnit(id) || !cUnitStory::ShouldPlay(id) || !view) co_return;
    s_playing = true;
    view->OpenWin("UnitStory", {});
    if (Ref<mbWindow_StageStory> story = storyWindowOf(currentWindow())) {
        // Both actions are set before PlayUnit starts, because it calls InAction before it has
        // loaded anything.
        story->InAction = std::move(inAction);
        story->OutAction = std::move(outAction);
        co_await story->PlayUnit(id, false);
    }
    s_playing = false;
}

// Opened from a window, the story is checked for existence instead of ShouldPlay, so one that has
// been seen can be played again. It asks for the room background, and the holder becomes the
// current window again afterwards.
Routine mbWindow_StageStory::ExecuteUnit(Ref<View::mbWindow_Base> win, int id, std::function<void()> inAction,
                                         std::function<void()> outAction) {
    // A story whose bundle is not listed would wait for it for ever.
    if (!CheckUnit(id) || !cUnitStory::IsExist(id) || !win) co_return;
    s_playing = true;
    win->OpenWindow("UnitStory", win->object());
    if (Ref<mbWindow_StageStory> story = storyWindowOf(currentWindow())) {
        story->InAction = std::move(inAction);
        story->OutAction = std::move(outAction);
        co_await story->PlayUnit(id, true);
    }
    if (auto* holder = win.get())
        if (auto* w = mbWindowController::instance()) w->setWindowObj(holder->object());
    s_playing = false;
}

// ---------------------------------------------------------------- the window's sequence

void mbWindow_StageStory::describe(Type<mbWindow_StageStory>& type) {
    type.field("Image", &mbWindow_StageStory::Image);
    type.field("ImageDirection", &mbWindow_StageStory::ImageDirection);
    type.field("Information", &mbWindow_StageStory::Information);
    type.field("Information2", &mbWindow_StageStory::Information2);
    type.field("TextName", &mbWindow_StageStory::TextName);
    type.field("NamePlate", &mbWindow_StageStory::NamePlate);
    type.field("InformationDirection", &mbWindow_StageStory::InformationDirection);
    type.field("ZuZeBase", &mbWindow_StageStory::ZuZeBase);
    type.field("ZuZeSrc", &mbWindow_StageStory::ZuZeSrc);
    type.field("Darken", &mbWindow_StageStory::Darken);
    type.field("DarkenDirection", &mbWindow_StageStory::DarkenDirection);
    type.field("Fade", &mbWindow_StageStory::Fade);
    type.field("FadeDirection", &mbWindow_StageStory::FadeDirection);
    type.field("UnitImage", &mbWindow_StageStory::UnitImage);
    type.field("AutoButton", &mbWindow_StageStory::AutoButton);
    type.field("AutoButtonImage", &mbWindow_StageStory::AutoButtonImage);
    type.field("SkipButton", &mbWindow_StageStory::SkipButton);
    type.field("GachaRoomSrc", &mbWindow_StageStory::GachaRoomSrc);
    type.method("OnClickSkip", &mbWindow_StageStory::OnClickSkip);
    type.method("OnClickAuto", &mbWindow_StageStory::OnClickAuto);
}

void mbWindow_StageStory::onCreate() {
    if (auto* ui = Network::PellorinUIManager::Instance())
        if (ui->loadingPrefab && ui->loadingPrefab->activeSelf()) {
            ui->loadingPrefab->setActive(false);
            // Remembered so that onDestroy brings the loading display back; a window that found it
            // hidden leaves it alone.
            isTutorial = true;
        }
    ApplyAutoButton();
    // The buttons stay hidden until showText puts up the first text.
    ButtonEnable(false);
}

void mbWindow_StageStory::onDestroy() {
    if (!isTutorial) return;
    if (auto* ui = Network::PellorinUIManager::Instance())
        if (ui->loadingPrefab) ui->loadingPrefab->setActive(true);
}

std::optional<std::vector<cEventScriptCommands::Com>> mbWindow_StageStory::CommandParse(
    const std::string& key, int index) {
    // Stage 12003 gives the group number 12, padded to 000000012, so the difficulties of one group
    // share their scripts' prefix.
    std::string prefix = key + Braxo::format("{0:D9}", m_StageId / 1000) + "_";
    // The index made for this particular stage is tried first, and the plain index serves when
    // there is no such script. With neither, the result is empty and CommandPlay runs an empty
    // list.
    auto scripts = cEventScriptCommands::GetScripts(prefix, getExIndex(m_StageId, index));
    if (!scripts) scripts = cEventScriptCommands::GetScripts(prefix, index);
    if (!scripts) return std::nullopt;
    StoryScripts = *scripts;
    return cEventScriptCommands::Create(
        std::vector<std::optional<std::string>>(scripts->begin(), scripts->end()));
}

std::optional<std::vector<cEventScriptCommands::Com>> mbWindow_StageStory::CommandParse(int id) {
    std::string prefix = std::string(KeyPrefixUnit) + Braxo::format("{0:D4}", id) + "_";
    auto scripts = cEventScriptCommands::GetScripts(prefix, 0);
    if (!scripts) return std::nullopt;
    StoryScripts = *scripts;
    return cEventScriptCommands::Create(
        std::vector<std::optional<std::string>>(scripts->begin(), scripts->end()));
}

void mbWindow_StageStory::SetUp() {
    // These are the lengths used by a wait or tap without a value, until a command with a value
    // replaces them.
    WaitTime = 1;
    TapTime = 1;
    gameObject().setActive(true);
    if (Image) Image->setEnabled(false);
    if (cEventScriptCommands::NeedsZuze) cZuzeAtlas::Download();
    if (ZuZeSrc) {
        // The figure is dressed once the atlas is in (CommandPlay), not here: the atlas has only
        // been queued.
        Ref<GameObject> figure = instantiate(*ZuZeSrc);
        if (figure) {
            m_Zuze = figure->getComponent<mbZuzeController>();
            if (ZuZeBase) {
                figure->transform().setParent(&ZuZeBase->transform(), false);
                ZuZeBase->setActive(true);
            }
            figure->setActive(false);
        }
    }
    // The text components are switched off while their objects are switched on, so showText has
    // only to enable the component to make a text visible.
    for (const Ref<Text>& field : {Information, Information2}) {
        if (!field) continue;
        field->setEnabled(false);
        field->gameObject().setActive(true);
    }
}

Routine mbWindow_StageStory::CommandPlay(std::optional<std::vector<cEventScriptCommands::Com>> commands) {
    if (cEventScriptCommands::NeedsZuze) co_await until([] { return cZuzeAtlas::IsDownloaded(); });
    if (auto* zuze = m_Zuze.get()) {
        // Dressing finds only active parts.
        GameObject& figure = zuze->gameObject();
        figure.setActive(true);
        zuze->Setup({});
        figure.setActive(false);
    }
    co_await cEventScriptCommands::Play(
        this, std::move(commands).value_or(std::vector<cEventScriptCommands::Com>{}));
    // The figure is looked up again, since it may have been destroyed while the commands ran.
    if (auto* zuze = m_Zuze.get()) co_await zuze->Hide();
}

// Drops the picture's hold on the material and sprite that came from the story set.
void mbWindow_StageStory::clearPicture() {
    if (!Image) return;
    Image->setMaterial({});
    Image->setSprite({});
}

Routine mbWindow_StageStory::PlayPre(int64_t id) {
    m_Mode = eStoryMode::Pre;
    m_StageId = id;
    // The pre-stage story has the fixed script index 1, whereas Play multiplies its index by 100.
    auto commands = CommandParse(KeyPrefixPre, 1);
    SetUp();
    co_await CommandPlay(std::move(commands));
    destroy(object());
    clearPicture();
}

Routine mbWindow_StageStory::Play(int64_t id, int index) {
    m_Mode = eStoryMode::Stage;
    m_StageId = id;
    // Each story of a stage has its own block of a hundred: index 2 looks for scripts from 200.
    auto commands = CommandParse(KeyPrefix, index * 100);
    SetUp();
    co_await CommandPlay(std::move(commands));
    Ref<GameObject> self = object();
    destroy(self);
    clearPicture();
    // The caller goes on only when the window object is really gone. The condition captures the
    // local reference and not this, because the window is being destroyed.
    co_await asLongAs([self] { return static_cast<bool>(self); });
}

Routine mbWindow_StageStory::PlayUnit(int id, bool needroom) {
    bool room = false;
    if (needroom && GachaRoomSrc) {
        if (Ref<GameObject> made = instantiate(*GachaRoomSrc, &transform(), false)) {
            // As the first sibling the room is drawn behind the rest of the window.
            made->transform().setAsFirstSibling();
            if (auto room = made->getComponentInChildren<UI::mbUI_GachaBG>(true))
                room->SetMaterial("ストーリー");
            // This sets the outer flag; the room of the line above was a separate variable that
            // ended with its if statement. The flag decides whether the background is faded in
            // again at the end.
            room = true;
        }
        View::mbBgFade::FadeOut(0.5f);
    }
    if (Fade) Fade->setActive(true);
    if (InAction) InAction();
    if (FadeDirection) {
        FadeDirection->startDirection(true, false, false);
        // The transition is captured by value, so the condition does not reach through the window
        // on each check.
        co_await asLongAs([d = FadeDirection] { return running(d); });
    }
    // The download begins after the opening fade has finished, so the wait for it happens behind
    // the fade.
    cUnitStory::Download(id);
    co_await until([] { return cUnitStory::isDownloaded(); });
    m_Mode = eStoryMode::Unit;
    auto commands = CommandParse(id);
    SetUp();
    co_await CommandPlay(std::move(commands));
    cUnitStory::Unload();
    cUnitStory::SetDone(-1);
    if (Fade) Fade->setActive(true);
    if (room) View::mbBgFade::FadeIn(0.5f);
    if (FadeDirection) {
        FadeDirection->startDirection(false, false, false);
        co_await asLongAs([d = FadeDirection] { return running(d); });
    }
    if (OutAction) OutAction();
    // OutAction may take its time or start a fade of its own, so the window stays until no
    // background fade is running.
    co_await asLongAs([] { return View::mbBgFade::IsFading(); });
    Ref<GameObject> self = object();
    destroy(self);
    clearPicture();
    co_await asLongAs([self] { return static_cast<bool>(self); });
}

Routine mbWindow_StageStory::ExitPlay() {
    // Both voices are stopped before the story set is unloaded. A stage story has nothing to
    // unload here.
    co_await VoiceOff({});
    co_await ZuzeVoiceOff({});
    if (m_Mode == eStoryMode::Unit)
        cUnitStory::Unload();
    else if (m_Mode == eStoryMode::Pre)
        cPreStageStory::Unload();
}

bool mbWindow_StageStory::IsAuto() const {
    // A story for which IsPre holds waits for taps, whatever the player's setting says.
    return !IsPre() && Sys::cGameSetting::storyEventAutoPlay();
}

bool mbWindow_StageStory::IsVoicePlaying() const {
    const cStorySetCalls* set = storySetOf(m_Mode);
    return set && set->isVoicePlaying();
}

// ---------------------------------------------------------------- buttons

void mbWindow_StageStory::ApplyAutoButton() {
    if (!AutoButton) return;
    auto picture = AutoButton->gameObject().getComponent<Picture>();
    // Picture 1 stands for auto play on and picture 0 for off. If the entry is missing, the button
    // keeps the picture it has.
    size_t index = Sys::cGameSetting::storyEventAutoPlay() ? 1 : 0;
    if (picture && index < AutoButtonImage.size() && AutoButtonImage[index])
        picture->setSprite(AutoButtonImage[index]);
}

void mbWindow_StageStory::OnClickAuto() {
    // The choice is stored in the game settings and not in the window, so it also applies to the
    // next story.
    Sys::cGameSetting::setStoryEventAutoPlay(!Sys::cGameSetting::storyEventAutoPlay());
    ApplyAutoButton();
}

void mbWindow_StageStory::OnClickSkip() {
    // The tap merely raises a flag; taking down the window and releasing the story remain with the
    // play routine that is still running.
    m_IsBreak = true;
}

void mbWindow_StageStory::ButtonEnable(bool enable) {
    if (AutoButton) AutoButton->gameObject().setActive(enable);
    if (SkipButton) SkipButton->gameObject().setActive(enable);
}

Braxo::Wait mbWindow_StageStory::WaitAnim() {
    return realSeconds(ZUZEBODYWAIT);
}

Braxo::Wait mbWindow_StageStory::WaitDirection(Ref<mbViewDirection> dir) {
    return asLongAs([dir] { return running(dir); });
}

// ---------------------------------------------------------------- commands

const std::string* mbWindow_StageStory::required(const GM::ScriptParam& param, const char* command) const {
    // A missing value and an empty one are treated alike: the error is logged and null returned,
    // on which the command ends without doing anything.
    const std::string* v = GM::paramValue(param);
    if (v && !v->empty()) return v;
    Sys::cDebug::LogError(std::string("story: the command ") + command + " needs a value; skipped");
    return nullptr;
}

// Three outcomes: no value gives the fallback, a number gives itself, and other text gives
// nothing, so that the caller can log it and skip. With a fallback of 1, an empty value gives 1,
// "0.5" gives 0.5 and "abc" gives none.
std::optional<float> mbWindow_StageStory::secondsOf(const GM::ScriptParam& param, float fallback) {
    const std::string* v = GM::paramValue(param);
    if (!v || v->empty()) return fallback;
    return parseFloat(*v);
}

// Called once a frame; true means keep waiting. Time runs only once the screen has been released.
// On auto play with 1 second left and frames of 0.25, five calls bring the rest to -0.25, and the
// sixth ends the wait.
bool mbWindow_StageStory::keepWaitingForTap(cTapWait& s, bool held, bool autoPlay, bool voicePlaying,
                                            float frameTime) {
    if (!s.released) {
        // A finger still on the screen from before does not count.
        if (held) return true;
        s.released = true;
    }
    // A new touch ends the wait at once, with or without auto play and even while a voice is
    // speaking.
    if (held) return false;
    // Auto play holds on for a voice only if it was already playing when the wait began; one that
    // starts later does not prolong it.
    if (autoPlay && s.remaining < 0 && !(s.voiceAtStart && voicePlaying)) return false;
    s.remaining -= frameTime;
    return true;
}

Routine mbWindow_StageStory::showText(std::string text) {
    // Without a second field, the first has to serve for texts with and without a name.
    if (!Information2) m_IsNameOn = true;
    // A box that is still closing must finish first, or its transition would run against the
    // opening one started below.
    co_await asLongAs([d = InformationDirection] { return running(d); });
    // Both fields are hidden and given the new text before one is enabled, so an old text cannot
    // show through after a switch between them.
    for (const Ref<Text>& field : {Information, Information2}) {
        if (!field) continue;
        field->setEnabled(false);
        field->setText(text);
    }
    Ref<Text> shown = m_IsNameOn || !Information2 ? Information : Information2;
    if (shown) shown->setEnabled(true);
    // The opening transition runs only for a closed box; a text that follows another just replaces
    // it.
    if (!m_IsWindowVisible && InformationDirection) {
        InformationDirection->gameObject().setActive(true);
        InformationDirection->startDirection(true, false, false);
    }
    m_IsWindowVisible = true;
    ButtonEnable(true);
}

Routine mbWindow_StageStory::InformationOn(GM::ScriptParam param) {
    const std::string* text = GM::paramValue(param);
    // A missing text is allowed here, unlike in commands that use required: the box opens empty.
    co_await showText(text ? *text : std::string());
}

Routine mbWindow_StageStory::InformationOff(GM::ScriptParam) {
    co_await asLongAs([d = InformationDirection] { return running(d); });
    // Checked after the wait. A second command to close a closed box does nothing, so the closing
    // transition is not replayed.
    if (!m_IsWindowVisible) co_return;
    if (InformationDirection) {
        InformationDirection->gameObject().setActive(true);
        InformationDirection->startDirection(false, true, false);
    }
    for (const Ref<Text>& field : {Information, Information2})
        if (field) field->setEnabled(false);
    // Set as soon as the closing starts, without waiting for it. The next showText waits for the
    // transition itself and, seeing false, opens the box again.
    m_IsWindowVisible = false;
}

Routine mbWindow_StageStory::NameOn(GM::ScriptParam param) {
    const std::string* name = required(param, "$nameon");
    if (!name) co_return;
    // Takes effect with the next text, which showText then puts into Information; a text already
    // on screen does not move.
    m_IsNameOn = true;
    if (NamePlate) NamePlate->setActive(true);
    if (TextName) {
        TextName->setEnabled(false);
        TextName->setText(*name);
        TextName->setEnabled(true);
    }
    co_await nextFrame();
}

Routine mbWindow_StageStory::NameOff(GM::ScriptParam) {
    // From the next text on, showText uses Information2 again if there is one.
    m_IsNameOn = false;
    if (TextName) TextName->setEnabled(false);
    if (NamePlate) NamePlate->setActive(false);
    co_await nextFrame();
}

Routine mbWindow_StageStory::Wait(GM::ScriptParam param) {
    auto seconds = secondsOf(param, WaitTime);
    if (!seconds) {
        Sys::cDebug::LogError("story: \"$wait\" with a value that is no number; skipped");
        co_return;
    }
    // The length is kept for later commands: after a wait of 2, a wait without a value lasts 2
    // seconds as well, not the initial 1.
    WaitTime = *seconds;
    co_await unscaledSeconds(WaitTime);
}

Routine mbWindow_StageStory::Tap(GM::ScriptParam param) {
    auto seconds = secondsOf(param, TapTime);
    if (!seconds) {
        Sys::cDebug::LogError("story: \"$tap\" with a value that is no number; skipped");
        co_return;
    }
    TapTime = *seconds;
    // The state is shared because it has to keep changing from one check to the next, while a
    // lambda's captures are constant and may be copied along with it.
    auto state = std::make_shared<cTapWait>();
    state->remaining = TapTime;
    state->voiceAtStart = IsVoicePlaying();
    Ref<mbWindow_StageStory> self(this);
    co_await asLongAs([state, self] {
        auto* w = self.get();
        // If the window has gone, the wait ends instead of asking a destroyed object for its
        // settings.
        if (!w) return false;
        return keepWaitingForTap(*state, Sys::cInput::GetTouch(), w->IsAuto(), w->IsVoicePlaying(),
                                 Engine::current().time().unscaledDeltaTime());
    });
}

Routine mbWindow_StageStory::VoiceOn(GM::ScriptParam param) {
    const std::string* clip = required(param, "$voiceon");
    if (!clip) co_return;
    // Starts the clip without waiting for its end, so text and voice run side by side; on auto
    // play it is Tap that waits for the voice.
    if (const cStorySetCalls* set = storySetOf(m_Mode)) set->PlayVoice(*clip);
    co_await nextFrame();
}

Routine mbWindow_StageStory::VoiceOff(GM::ScriptParam) {
    if (const cStorySetCalls* set = storySetOf(m_Mode)) set->StopVoice();
    co_await nextFrame();
}

Routine mbWindow_StageStory::ImageLoad(GM::ScriptParam) {
    // Takes a frame and loads nothing; the picture is fetched when ImageOn names it.
    co_await nextFrame();
}

Routine mbWindow_StageStory::ImageOn(GM::ScriptParam param) {
    const std::string* name = required(param, "$imageon");
    if (!name || !Image) co_return;
    // Hidden while the material and sprite are exchanged, so that a new material is not seen with
    // the old sprite.
    Image->setEnabled(false);
    const cStorySetCalls* set = storySetOf(m_Mode);
    Image->setMaterial(set ? set->GetMaterial(*name) : Ref<Material>());
    Image->setSprite(set ? set->GetSprite(*name) : Ref<Sprite>());
    // The transitions are started together and waited for afterwards; waiting inside this loop
    // would run them one after another.
    for (const Ref<mbViewDirection>& d : ImageDirection) {
        if (!d) continue;
        d->gameObject().setActive(true);
        d->startDirection(true, false, false);
    }
    Image->setEnabled(true);
    if (ImageDirection.empty()) {
        co_await realSeconds(WAITTIME);
        co_return;
    }
    // As they run at the same time, the total is that of the longest: 0.5 and 0.8 seconds take
    // 0.8, not 1.3.
    for (const Ref<mbViewDirection>& d : ImageDirection) co_await asLongAs([d] { return running(d); });
}

Routine mbWindow_StageStory::ImageOff(GM::ScriptParam) {
    if (!Image) co_return;
    if (ImageDirection.empty()) {
        Image->setEnabled(false);
        co_return;
    }
    for (const Ref<mbViewDirection>& d : ImageDirection)
        if (d) d->startDirection(false, false, false);
    for (const Ref<mbViewDirection>& d : ImageDirection) {
        co_await asLongAs([d] { return running(d); });
        // Each object is switched off only after its own transition has ended, or the picture
        // would vanish before it had faded.
        if (auto object = objectOf(d)) object->setActive(false);
    }
    // Tested again because the picture may have been destroyed during the waits.
    if (Image) Image->setEnabled(false);
}

Routine mbWindow_StageStory::ZuzeOn(GM::ScriptParam param) {
    const std::string* value = required(param, "$zuze");
    std::optional<int> id = value ? parseInt(*value) : std::nullopt;
    if (!id) {
        // A missing value has been logged by required already, so only one that is present but not
        // a whole number is reported here.
        if (value) Sys::cDebug::LogError("story: a mascot expression that is no number; skipped");
        co_return;
    }
    if (auto* zuze = m_Zuze.get()) co_await zuze->Show(*id, WAITTIME);
}

Routine mbWindow_StageStory::ZuzeOff(GM::ScriptParam) {
    if (auto* zuze = m_Zuze.get()) co_await zuze->Hide();
}

Routine mbWindow_StageStory::ZuzeVoiceOn(GM::ScriptParam param) {
    const std::string* clip = required(param, "$zuzevoiceon");
    if (!clip) co_return;
    // The mascot's voice does not go through the story set, so it works the same in each mode and
    // needs its own stop.
    cZuzeVoice::Play(*clip);
    co_await nextFrame();
}

Routine mbWindow_StageStory::ZuzeVoiceOff(GM::ScriptParam) {
    cZuzeVoice::Stop();
    co_await nextFrame();
}

Routine mbWindow_StageStory::BgmOn(GM::ScriptParam param) {
    const std::string* music = required(param, "$bgmon");
    if (!music) co_return;
    // A whole number is taken as a music id and other text as a name, so "12" plays id 12. A piece
    // whose name is a plain number could not be reached by that name.
    if (auto id = parseInt(*music))
        Sys::cBgm::Play(static_cast<Sys::eBgmId>(*id), 0.5f);
    else
        Sys::cBgm::Play(*music, 0.5f);
    co_await nextFrame();
}

Routine mbWindow_StageStory::BgmOff(GM::ScriptParam) {
    Sys::cBgm::Stop();
    co_await nextFrame();
}

Routine mbWindow_StageStory::MaskOn(GM::ScriptParam) {
    // The mask belongs to unit stories; in the other modes the command ends at once, without
    // taking a frame.
    if (m_Mode != eStoryMode::Unit || !Darken) co_return;
    Darken->setActive(true);
    if (DarkenDirection) {
        DarkenDirection->startDirection(true, false, false);
        co_await asLongAs([d = DarkenDirection] { return running(d); });
    }
}

Routine mbWindow_StageStory::MaskOff(GM::ScriptParam) {
    if (m_Mode != eStoryMode::Unit || !Darken) co_return;
    if (!DarkenDirection) {
        Darken->setActive(false);
        co_return;
    }
    // Switched on first so that the fade-out has an active object to run on, and switched off
    // again once the transition has ended.
    Darken->setActive(true);
    DarkenDirection->startDirection(false, false, false);
    co_await asLongAs([d = DarkenDirection] { return running(d); });
    if (Darken) Darken->setActive(false);
}

Routine mbWindow_StageStory::UnitOn(GM::ScriptParam param) {
    if (!required(param, "$uniton")) co_return;
    if (UnitImage) co_await nextFrame();
}

Routine mbWindow_StageStory::UnitOff(GM::ScriptParam) {
    if (UnitImage) co_await nextFrame();
}

}  // namespace Braxo::Story
