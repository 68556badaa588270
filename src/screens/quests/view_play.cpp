/*
 * Hosts a battle on screen: entering loads it, leaving unloads it, and in between the per-frame
 * step handles the pause window, the back key, the resume countdown and the continue offer.
 * Pausing saves the party's pause rectangle and empties it, and resuming puts it back, so both
 * sides must stay paired. A countdown is cancelled in steps through m_CancelCountDown: a request
 * sets AcceptCancel, the countdown routine answers with WaitCancel, and the next update reopens
 * the pause window. Settings changed in that window are stored at once.
 */
#include "screens/quests/view_play.h"

#include <algorithm>

#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_input.h"
#include "battle/hud/ui_continue.h"
#include "battle/hud/ui_man.h"
#include "battle/party/player_man.h"
#include "battle/runtime/battle_screens.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/test_main.h"
#include "content/icon_classes.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "core/game_setting.h"
#include "core/sound/bgm.h"
#include "core/sound/se.h"
#include "core/sound/voice.h"
#include "core/support.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/battle_options.h"
#include "framework/common_dialog.h"
#include "framework/view_controller.h"
#include "framework/window_base.h"
#include "framework/window_controller.h"
#include "screens/quests/battle_host.h"
#include "screens/quests/window_stage_story.h"
#include "screens/screen_kit.h"
#include "screens/start_up_names.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/event_records.h"
#include "server/records/stage_play_records.h"
#include "server/records/stage_records.h"
#include "server/server_time.h"
#include "server/support.h"
#include "story/stage_story.h"

namespace Braxo::View {

namespace {
// The view entered last, not owned. It is set in OnEnter and cleared on destruction, not on
// leaving, so instance() may return a view that has been left.
mbView_Play* s_Instance = nullptr;
using Option = cBattleOptions::eOption;
constexpr int kCategoryStageGimmick = 6;
constexpr float kInfoMinHeight = 90;
constexpr float kInfoPadding = 30;
constexpr float kConsumeInfoY = 50;
constexpr float kGimmickInfoY = -40;
constexpr int kSePause = 310;
constexpr int kSeCountdown = 304;

using ScreenKit::currentWindowName;
using ScreenKit::views;
using ScreenKit::windows;

// Real time rather than scaled game time, so the countdown and the fade keep their length while
// the battle is paused or slowed.
double wallClock() {
    return gameTime().realtimeSinceStartup();
}
void playSe(int id) {
    Sys::cSe::Play(static_cast<Sys::eSeId>(id), false);
}
}  // namespace

// ---- the pause window's slots

void mbUI_IconInfo::describe(Type<mbUI_IconInfo>& type) {
    type.field("m_IconImage", &mbUI_IconInfo::m_IconImage);
    type.field("m_IconNameText", &mbUI_IconInfo::m_IconNameText);
}

void mbUI_IconInfo::SetConsumerGoodsInfo(int id) {
    // D4 pads the id to four digits to match the text keys: item 7 looks up
    // "ConsumeItemName_0007".
    if (m_IconNameText) m_IconNameText->setText(GM::cLocalize::Get(format("ConsumeItemName_{0:D4}", id)));
    if (m_IconImage) {
        m_IconImage->setSprite(Common::cConsumeItemIcon::GetSprite(id));
        m_IconImage->setMaterial(Common::cConsumeItemIcon::GetMaterial(id));
    }
}

void mbUI_IconInfo::SetStageGimmickInfo(int id) {
    if (m_IconImage) {
        m_IconImage->setSprite(Common::cStageGimmickIcon::GetSprite(id));
        m_IconImage->setMaterial(Common::cStageGimmickIcon::GetMaterial(id));
    }
    if (m_IconNameText) m_IconNameText->setText(GM::cLocalize::Get(format("StageGimmickName_{0:D4}", id)));
}

// ---- the view

void mbView_Play::describe(Type<mbView_Play>& type) {
    type.field("m_ConsumerGoodsParent", &mbView_Play::m_ConsumerGoodsParent);
    type.field("m_StageGimmickParent", &mbView_Play::m_StageGimmickParent);
    type.field("m_InfoWindow", &mbView_Play::m_InfoWindow);
    type.field("m_InfoWindowIcon", &mbView_Play::m_InfoWindowIcon);
    type.field("m_InfoWindowText", &mbView_Play::m_InfoWindowText);
    type.field("m_UnitMoveSlider", &mbView_Play::m_UnitMoveSlider);
    type.field("m_FadeObj", &mbView_Play::m_FadeObj);
    type.field("m_FadeTime", &mbView_Play::m_FadeTime);
    type.field("m_Filter", &mbView_Play::m_Filter);
    type.field("m_SelectTapWay", &mbView_Play::m_SelectTapWay);
    type.field("m_SelectLayout", &mbView_Play::m_SelectLayout);
    type.field("m_TutoDisabledObjs", &mbView_Play::m_TutoDisabledObjs);
    type.field("m_SelectEff", &mbView_Play::m_SelectEff);
    type.field("m_SelectUntouchSlowPlay", &mbView_Play::m_SelectUntouchSlowPlay);
    type.field("m_Scroll", &mbView_Play::m_Scroll);
    type.method("OnClick_Pause", &mbView_Play::OnClick_Pause);
    type.method("OnClick_Play", &mbView_Play::OnClick_Play);
    type.method("OnClick_SwitchTap", &mbView_Play::OnClick_SwitchTap);
    type.method("OnClick_SwitchLayout", &mbView_Play::OnClick_SwitchLayout);
    type.method("OnClick_SwitchEff", &mbView_Play::OnClick_SwitchEff);
    type.method("OnClick_SwitchUntouchSlowPlay", &mbView_Play::OnClick_SwitchUntouchSlowPlay);
    type.method("OnClick_ConsumerGoods", &mbView_Play::OnClick_ConsumerGoods);
    type.method("OnClick_StageGimmick", &mbView_Play::OnClick_StageGimmick);
    type.method("OnClick_CloseInfoWindow", &mbView_Play::OnClick_CloseInfoWindow);
    type.method("OnSliderUnitMove", &mbView_Play::OnSliderUnitMove);
    type.method("OnClick_Retire", &mbView_Play::OnClick_Retire);
    type.method("OnClick_DecideRetire", &mbView_Play::OnClick_DecideRetire);
    type.method("OnClick_Retry", &mbView_Play::OnClick_Retry);
    type.method("OnClick_DecideRetry", &mbView_Play::OnClick_DecideRetry);
    type.method("OnClick_GemShortage", &mbView_Play::OnClick_GemShortage);
    type.method("OnClick_BackQuestView", &mbView_Play::OnClick_BackQuestView);
    type.method("OnClick_Cancel", &mbView_Play::OnClick_Cancel);
}

void mbView_Play::onDestroy() {
    // A newer view may already have registered itself by the time an old one is destroyed; the
    // check keeps the old one from wiping that entry.
    if (s_Instance == this) s_Instance = nullptr;
}

mbView_Play* mbView_Play::instance() {
    return s_Instance;
}

void mbView_Play::SetActiveUICamera(bool f) {
    if (auto* v = views()) v->SetActiveUICamera(f);
}

void mbView_Play::OnEnter(OnEnterHandler handler) {
    s_Instance = this;
    Sys::cBgm::Unload();
    Sys::cVoice::Unload();
    // Battle mode is entered before the battle is loaded, and OnLeave undoes the two in reverse
    // order.
    cBattleHost::EnterBattleMode();
    SetActiveUICamera(false);
    Camera* camera = cBattleHost::LoadBattle();
    // Has to come before the routines of this visit start and before the first update, which would
    // otherwise act on flags left from the last visit.
    forgetLastVisit();
    mbView_Base::OnEnter(std::move(handler));
    // Can be started this early because the routine itself waits until the battle's entry table is
    // there.
    startRoutine(CorrectEnemyLevel());
    m_Camera = Ref<Camera>(camera);
    actEnd = true;
    if (m_Filter) m_Filter->setActive(false);
    // In a battle the back key is this view's alone (its every-frame step).
    Sys::mbBackButtonManager::enableBackButton(false);
    // Objects in this list stay hidden until the first-play tutorial has been cleared.
    bool cleared = session().checkClearTutorial(GM::eTutorialType::FirstPlay);
    for (auto& object : m_TutoDisabledObjs)
        if (auto* o = object.get()) o->setActive(cleared);
}

// The view's routines stop when it is left, wherever they stood: a battle left during the resume
// countdown (a retire or a restart answered while it ran) keeps the countdown flagged, and the
// windows it had up stay shown under the view. A new visit starts with none of that: the flags of
// the last one would read its first back key as cancelling a countdown that doesn't run, and
// opening a window that is still shown closes it instead.
void mbView_Play::forgetLastVisit() {
    m_Countdown = false;
    m_CancelCountDown = eCancelCountDown::None;
    m_ContinueState = eContinueState::None;
    m_LastTutorialPause = false;
    m_Pause = false;
    auto* w = windows();
    // The view may have no controller of its own at this point, so the global one is asked
    // instead.
    if (!w) w = mbWindowController::instance();
    if (w)
        if (Ref<GameObject> current = w->windowObj(); current && ownsWindow(*current)) w->setWindowObj({});
    // The windows are collected first and put away afterwards, so the walk over the children
    // doesn't depend on what putAway does to them. Active children whose names begin with
    // "WINDOW_" count as windows still shown.
    Transform& t = gameObject().transform();
    std::vector<Ref<GameObject>> shown;
    for (size_t i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.child(i).gameObject();
        if (child.activeSelf() && child.name().starts_with("WINDOW_")) shown.emplace_back(&child);
    }
    for (auto& window : shown) mbWindowController::putAway(window);
}

void mbView_Play::OnLeave(OnLeaveHandler handler) {
    Sys::cBgm::Unload();
    Sys::cVoice::Unload();
    cBattleHost::UnloadBattle();
    cBattleHost::LeaveBattleMode();
    SetActiveUICamera(true);
    mbView_Base::OnLeave(std::move(handler));
    m_Pause = false;
    // A battle can be left while paused or slowed, and the time scale is global, so it goes back
    // to normal for the next view.
    gameTime().setTimeScale(1);
    // Makes the next visit build the list again from its own battle's entry table.
    m_StageGimmicks.reset();
    // Gives the back key back to the shared manager; OnEnter and OnClick_Pause had switched it
    // off.
    Sys::mbBackButtonManager::enableBackButton(true);
}

void mbView_Play::onDisable() {
    // The flag is static and would outlive this view if it weren't cleared here.
    Play::mbPlayerInput::resolutionAdjustmentHasEnabled = false;
}

// Raises enemy levels in the InfiniteTry category by the session's correction: a row at level 10
// with a correction of 5 becomes 15. The rows are changed in place, so a second run on the same
// table would add the correction twice.
Routine mbView_Play::CorrectEnemyLevel() {
    auto& s = session();
    if (s.playCategory() != GM::eStageCategory::InfiniteTry) co_return;
    co_await until([] { return Play::mbEntryMan::Instance() && Play::mbEntryMan::Instance()->EntryTable(); });
    auto table = Play::mbEntryMan::Instance()->EntryTable();
    for (auto& row : table->m_Table) row.m_Level += static_cast<int32_t>(s.infiniteTryEnemyLevelCorrect);
    // Run after all rows are changed, so that the table starts from the corrected levels.
    table->_Start();
}

Routine mbView_Play::PlayStory(int storyIndex) {
    // The stage id is read before the wait, so the tracker reports the stage the story was started
    // for even if the session moves on meanwhile.
    int64_t stageId = session().getStageId();
    co_await Story::mbWindow_StageStory::Execute(Ref<mbView_Base>(instance()), stageId, storyIndex);
    Sys::cTracker::SendPlayStory(stageId, storyIndex);
}

bool mbView_Play::IsPlayingStory() {
    return Story::mbWindow_StageStory::IsPalying();
}

// ---- every frame

void mbView_Play::onUpdate() {
    // Nothing is handled until the party, the battle's interface and the main object all exist.
    // After that the step splits by the party's total HP: above 0 it deals with pausing, otherwise
    // with the tutorial revival or the continue offer.
    auto party = Play::mbPlayerMan::Instance();
    auto* hud = Play::mbUIMan::Instance();
    auto* main = Play::mbTestMain::Instance();
    if (!party || !hud || !main) return;
    auto* w = windows();
    // Second half of a cancelled countdown: the routine has ended and left WaitCancel. UsePause
    // toggles, so it is called just when the battle isn't paused already.
    if (m_CancelCountDown == eCancelCountDown::WaitCancel) {
        m_Pause = false;
        if (!hud->isPaused()) {
            hud->UsePause();
            SetActiveUICamera(true);
        }
        // The party's rectangle is still empty from the pause before. OnClick_Pause saves whatever
        // it finds there, so without putting the real one back first, the saved copy would be
        // overwritten with the empty one.
        party->m_PauseRect = m_PauseRect;
        Sys::cSe::Pause();
        playSe(kSePause);
        OnClick_Pause();
        m_CancelCountDown = eCancelCountDown::None;
        return;
    }
    bool backDown = Input::backDown();
    if (party->HPAll() > 0) {
        // The battle can pause itself through its own interface; the view notices it here and
        // opens the pause window to match. While nothing is paused the back key has no effect in
        // this step.
        if (!m_Pause) {
            if (hud->isPaused()) OnClick_Pause();
            return;
        }
        if (!backDown || (w && w->IsOpenLoading())) return;
        // The countdown isn't stopped from here. The request is picked up by its loop, which hides
        // its window and leaves WaitCancel for a later update.
        if (m_Countdown) {
            m_CancelCountDown = eCancelCountDown::AcceptCancel;
            return;
        }
        // A common dialog ignores the back key, unless m_RetryStage is set.
        if (w && w->windowObj() && w->windowObj()->getComponent<mbWindow_CommonDialog>() && !m_RetryStage)
            return;
        // With a window to go back to, that one is reopened. Without one the player is at the
        // pause window itself, and back means resuming.
        Ref<GameObject> back = w ? w->GetBackWin() : Ref<GameObject>();
        if (!back)
            OnClick_Play();
        else
            reopenByName(back);
        return;
    }
    if (main->TutorialPlay) {
        bool paused = hud->isTutorialPaused();
        // Starts the revival on the change from not paused to paused. Without the remembered state
        // a new routine would start on every frame of the pause.
        if (paused && !m_LastTutorialPause) startRoutine(TutorialReviveAct());
        m_LastTutorialPause = paused;
        return;
    }
    startRoutine(continueAct());
    if (!backDown || !w || !w->windowObj()) return;
    if (m_Countdown) {
        m_CancelCountDown = eCancelCountDown::AcceptCancel;
        return;
    }
    std::string name = currentWindowName();
    // The continue offer needs an answer, so the back key doesn't dismiss it.
    if (name == WINDOW_CONTINUE) return;
    if (w->windowObj()->getComponent<mbWindow_CommonDialog>()) {
        // The dialog is one of this view's own windows: it is only put away, to come again the
        // next time it is called for.
        mbWindowController::putAway(w->windowObj());
        OnClick_Cancel();
        return;
    }
    // A window that answers the key itself (the gem shop over the continue offer, and the windows
    // it opens) closes on it and brings back the window it was opened over. Going back here as
    // well would reopen the offer under it while it stays, so that the windows the shop opens
    // next put the offer away and the shop's close leaves the battle's shade with no window.
    if (w->windowObj()->getComponent<mbWindow_Base>()) return;
    if (Ref<GameObject> back = w->GetBackWin()) reopenByName(back);
}

void mbView_Play::onApplicationPause(bool paused) {
    // Sending the app to the background during the countdown cancels it, so the player comes back
    // to the pause window and not to a running battle.
    if (paused && m_Countdown) m_CancelCountDown = eCancelCountDown::AcceptCancel;
}

// Goes by the window's name, not by the object, and passes no window to return to, so the reopened
// one is the bottom of the chain again.
void mbView_Play::reopenByName(const Ref<GameObject>& window) {
    if (!window) return;
    OpenWin(mbWindowController::windowName(*window), {});
}

void mbView_Play::openWindow(std::string_view name, const Ref<GameObject>& backWin) {
    OpenWin(std::string(name), backWin);
}

// ---- pause

void mbView_Play::OnClick_Pause() {
    SetActiveUICamera(true);
    Sys::mbBackButtonManager::enableBackButton(false);
    if (m_Filter) m_Filter->setActive(true);
    openWindow(WINDOW_PAUSE, {});
    m_Pause = true;
    if (auto party = Play::mbPlayerMan::Instance()) {
        // Keeps the rectangle for resumePlay and empties the party's own while paused. Calling
        // this twice without restoring in between would save the empty one.
        m_PauseRect = party->m_PauseRect;
        Sys::cDebug::Log(format("m_PauseRect : ({0}, {1}, {2}, {3})", m_PauseRect.x, m_PauseRect.y,
                                m_PauseRect.width, m_PauseRect.height));
        party->m_PauseRect = Rect();
    }
    // Set without notifying, so that filling in the stored value doesn't trigger the slider's
    // handler and write it back. A stored 50 puts the slider at 0.5.
    if (m_UnitMoveSlider)
        m_UnitMoveSlider->setValueWithoutNotify(Sys::cGameSetting::unitMoveSensitivity() / 100.0f);
    switchTapWay(Sys::cGameSetting::isDoubleTapSkill());
    switchLayout(Sys::cGameSetting::isReverseLayout());
    switchEff(Sys::cGameSetting::isEffectOff());
    SetConsumerGoodsInfo();
    SetStageGimmickInfo();
    // 1 is the top of the list, so the window opens scrolled up whatever was left from the last
    // pause.
    if (m_Scroll) m_Scroll->setVerticalNormalizedPosition(1);
    cBattleOptions::show(m_SelectUntouchSlowPlay, Option::UntouchSlowPlay);
}

void mbView_Play::switchTapWay(bool f) {
    cBattleOptions::showOnly(m_SelectTapWay, f ? 1 : 0);
}
void mbView_Play::switchLayout(bool f) {
    cBattleOptions::showOnly(m_SelectLayout, f ? 1 : 0);
}
void mbView_Play::switchEff(bool f) {
    cBattleOptions::showOnly(m_SelectEff, f ? 1 : 0);
}

// The handlers name the tapped selector by its place: 1 is the second mark.
void mbView_Play::OnClick_SwitchTap(int selector) {
    // The choice is stored first and the marks are then drawn from the stored setting, so they
    // show what was kept and not merely what was tapped.
    cBattleOptions::store(Option::TapWay, selector);
    cBattleOptions::show(m_SelectTapWay, Option::TapWay);
}

void mbView_Play::OnClick_SwitchLayout(int selector) {
    cBattleOptions::store(Option::Layout, selector);
    cBattleOptions::show(m_SelectLayout, Option::Layout);
}

void mbView_Play::OnClick_SwitchEff(int selector) {
    cBattleOptions::store(Option::Effect, selector);
    cBattleOptions::show(m_SelectEff, Option::Effect);
    // The battle is told at once, since it is already running with the old effect setting.
    if (auto* hud = Play::mbUIMan::Instance()) hud->UpdateEffectOff(Sys::cGameSetting::isEffectOff());
}

void mbView_Play::OnClick_SwitchUntouchSlowPlay(int selector) {
    cBattleOptions::store(Option::UntouchSlowPlay, selector);
    cBattleOptions::show(m_SelectUntouchSlowPlay, Option::UntouchSlowPlay);
}

void mbView_Play::OnSliderUnitMove() {
    // The fraction is stored as a whole percentage with the rest cut off: 0.756 becomes 75.
    if (m_UnitMoveSlider)
        Sys::cGameSetting::setUnitMoveSensitivity(static_cast<int>(m_UnitMoveSlider->value() * 100));
}

void mbView_Play::SetConsumerGoodsInfo() {
    auto* parent = m_ConsumerGoodsParent.get();
    if (!parent) return;
    auto& items = session().consumeItemList;
    size_t count = items ? items->size() : 0;
    Transform& t = parent->transform();
    // Runs over the slots, not the items, so slots left over from a longer list are switched off.
    // Items beyond the slots or the authored children aren't shown.
    for (size_t i = 0; i < static_cast<size_t>(CONSUME_ITEM_SLOTS) && i < t.childCount(); ++i) {
        GameObject& slot = t.child(i).gameObject();
        slot.setActive(i < count);
        if (i < count)
            if (auto info = slot.getComponent<mbUI_IconInfo>())
                info->SetConsumerGoodsInfo(static_cast<int>((*items)[i].item_id));
    }
}

// Picks the stage gimmick rows with a kind of at least 1, in table order. That order gives the
// slot positions, and OnClick_StageGimmick uses the same index.
std::vector<Play::mbEntryTable::cEntryOne> mbView_Play::stageGimmickRows(
    const std::vector<Play::mbEntryTable::cEntryOne>& table) {
    std::vector<Play::mbEntryTable::cEntryOne> rows;
    for (const auto& row : table) {
        if (static_cast<int>(row.m_Category) != kCategoryStageGimmick || row.m_Kind < 1) continue;
        // The pause window has three slots; a fourth row is left out.
        if (rows.size() >= static_cast<size_t>(STAGE_GIMMICK_SLOTS)) break;
        rows.push_back(row);
    }
    return rows;
}

void mbView_Play::SetStageGimmickInfo() {
    // Built once per visit and reused by later pauses; OnLeave drops it. An empty list counts as
    // built too.
    if (!m_StageGimmicks) {
        auto* entries = Play::mbEntryMan::Instance();
        auto table = entries ? entries->EntryTable() : nullptr;
        m_StageGimmicks =
            table ? stageGimmickRows(table->m_Table) : std::vector<Play::mbEntryTable::cEntryOne>{};
    }
    auto* parent = m_StageGimmickParent.get();
    if (!parent) return;
    Transform& t = parent->transform();
    for (size_t i = 0; i < static_cast<size_t>(STAGE_GIMMICK_SLOTS) && i < t.childCount(); ++i) {
        GameObject& slot = t.child(i).gameObject();
        bool shown = i < m_StageGimmicks->size();
        slot.setActive(shown);
        if (shown)
            if (auto info = slot.getComponent<mbUI_IconInfo>())
                info->SetStageGimmickInfo((*m_StageGimmicks)[i].m_Kind);
    }
}

void mbView_Play::OnClick_ConsumerGoods(int i) {
    auto& items = session().consumeItemList;
    // A tapped slot may have no item behind it; a missing list or an index outside it opens
    // nothing.
    if (!items || i < 0 || static_cast<size_t>(i) >= items->size()) return;
    SetInfoWindow(static_cast<int>((*items)[static_cast<size_t>(i)].item_id), true);
}

void mbView_Play::OnClick_StageGimmick(int i) {
    if (!m_StageGimmicks || i < 0 || static_cast<size_t>(i) >= m_StageGimmicks->size()) return;
    SetInfoWindow((*m_StageGimmicks)[static_cast<size_t>(i)].m_Kind, false);
}

// Adds the padding to the text height and keeps a minimum: text of 40 gives 70 and is raised to
// 90, text of 100 gives 130.
float mbView_Play::infoFrameHeight(float preferredTextHeight) {
    return std::max(preferredTextHeight + kInfoPadding, kInfoMinHeight);
}

void mbView_Play::SetInfoWindow(int id, bool isConsumeItem) {
    std::string name, description;
    if (isConsumeItem) {
        if (m_InfoWindowIcon) {
            m_InfoWindowIcon->setSprite(Common::cConsumeItemIcon::GetSprite(id));
            m_InfoWindowIcon->setMaterial(Common::cConsumeItemIcon::GetMaterial(id));
        }
        name = GM::cLocalize::Get(format("ConsumeItemName_{0:D4}", id));
        description = GM::cLocalize::GetConsumeItemDescription(id);
    } else {
        if (m_InfoWindowIcon) {
            m_InfoWindowIcon->setSprite(Common::cStageGimmickIcon::GetSprite(id));
            m_InfoWindowIcon->setMaterial(Common::cStageGimmickIcon::GetMaterial(id));
        }
        name = GM::cLocalize::Get(format("StageGimmickName_{0:D4}", id));
        description = GM::cLocalize::Get(format("StageGimmickDescription_{0:D4}", id));
    }
    if (auto* text = m_InfoWindowText.get()) {
        // The text has to be set before the frame is sized, because preferredHeight below is
        // measured from it.
        text->setText(format("<color=#7FFF00>{0}:</color>\n{1}", name, description));
        if (Transform* frame = text->transform().parent())
            if (auto rect = frame->gameObject().getComponent<RectTransform>()) {
                Vector2 size = rect->sizeDelta();
                // The width stays as authored and just the height follows the text. The same holds
                // for the position: x is kept, and y depends on whether an item or a gimmick was
                // tapped.
                rect->setSizeDelta({size.x, infoFrameHeight(text->preferredHeight())});
                Vector2 at = rect->anchoredPosition();
                rect->setAnchoredPosition({at.x, isConsumeItem ? kConsumeInfoY : kGimmickInfoY});
            }
    }
    if (m_InfoWindow) m_InfoWindow->setActive(true);
}

void mbView_Play::OnClick_CloseInfoWindow() {
    if (m_InfoWindow) m_InfoWindow->setActive(false);
}

// ---- resuming

void mbView_Play::OnClick_Play() {
    if (auto* v = views()) v->setEnableMultiTouch(true);
    m_countdownRoutine = startRoutine(Countdown());
}

// Ends the pause on both sides in one go. If m_Pause were cleared while the battle stayed paused,
// the next update would take it for a new pause and reopen the window. UsePause toggles, hence the
// check before it.
void mbView_Play::resumePlay() {
    m_Pause = false;
    if (auto party = Play::mbPlayerMan::Instance()) party->m_PauseRect = m_PauseRect;
    if (auto* hud = Play::mbUIMan::Instance())
        if (hud->isPaused()) hud->UsePause();
}

Routine mbView_Play::Countdown() {
    auto* main = Play::mbTestMain::Instance();
    auto* hud = Play::mbUIMan::Instance();
    // Some battles resume without a countdown: the window and filter are put away and play goes on
    // in the same step. If nothing was paused, just the UI camera is switched off.
    if (main && main->NoNeedCountdownAfterPause()) {
        if (m_Pause) {
            if (auto* w = windows(); w && w->windowObj()) {
                w->windowObj()->setActive(false);
                w->setWindowObj({});
            }
            if (m_Filter) m_Filter->setActive(false);
            if (hud) hud->ChangeLayout();
            resumePlay();
        }
        SetActiveUICamera(false);
        co_return;
    }
    openWindow(WINDOW_COUNTDOWN, {});
    if (m_Filter) m_Filter->setActive(false);
    auto* w = windows();
    Ref<GameObject> window = w ? w->windowObj() : Ref<GameObject>();
    // Opening can leave no window or a different one, since opening a window that is still shown
    // closes it. The routine then stops before setting the countdown flag.
    if (!window || mbWindowController::windowName(*window) != WINDOW_COUNTDOWN) co_return;
    // From here the back key and the app's pause are read as a cancel request, so every way out
    // below has to clear the flag again.
    m_Countdown = true;
    if (hud) hud->ChangeLayout();
    int shown = static_cast<int>(COUNTDOWN_TIME);
    auto show = [&window](int n) {
        if (auto* win = window.get())
            if (auto text = win->getComponentInChildren<Text>(true)) text->setText(std::to_string(n));
    };
    show(shown);
    double changed = wallClock();
    playSe(kSeCountdown);
    // The time is counted from the last change of number, so each number stays for about a second.
    // From 3 it shows 3, 2 and 1, and the loop ends when 1 has had its second, without showing 0.
    while (shown - (wallClock() - changed) > 0) {
        if (m_CancelCountDown == eCancelCountDown::AcceptCancel) break;
        // Something else may have hidden the window during the count; it is brought back on the
        // next frame.
        if (window && !window->activeSelf()) ActiveWin(true);
        if (wallClock() - changed > 1.0) {
            --shown;
            if (shown <= 0) break;
            show(shown);
            changed = wallClock();
            playSe(kSeCountdown);
        }
        co_await nextFrame();
    }
    if (window && window->activeSelf()) window->setActive(false);
    // A cancel leaves the battle paused and the rectangle empty; resumePlay isn't called. The next
    // update sees WaitCancel and builds the pause window again.
    if (m_CancelCountDown == eCancelCountDown::AcceptCancel) {
        m_Countdown = false;
        if (w) w->setWindowObj({});
        m_CancelCountDown = eCancelCountDown::WaitCancel;
        co_return;
    }
    // The battle goes on just when the count has run out, and the UI camera is switched off after
    // that. m_Pause may have been cleared meanwhile, and then there is nothing to resume.
    if (m_Pause) resumePlay();
    SetActiveUICamera(false);
    m_Countdown = false;
    if (w) w->setWindowObj({});
}

void mbView_Play::FadeOut() {
    startRoutine(FadeOutAction());
}

Routine mbView_Play::FadeOutAction() {
    if (m_FadeObj) m_FadeObj->setActive(true);
    // Lowered at the start and raised when the shade is fully opaque, so a waiting caller can tell
    // this fade from an earlier one.
    m_FadeOutEnd = false;
    double start = wallClock();
    Ref<Picture> image = m_FadeObj ? m_FadeObj->getComponent<Picture>() : Ref<Picture>();
    auto alpha = [&image](float a) {
        if (auto* i = image.get()) {
            Color c = i->color();
            c.a = a;
            i->setColor(c);
        }
    };
    while (wallClock() - start < m_FadeTime) {
        // Alpha is the share of the fade time that has passed: 0.5 seconds of 2 gives 0.25. The
        // clock is read again after the loop's test, so the value is clamped in case it has just
        // gone past the end.
        alpha(m_FadeTime > 0 ? std::clamp(static_cast<float>((wallClock() - start) / m_FadeTime), 0.0f, 1.0f)
                             : 1.0f);
        co_await nextFrame();
    }
    // The loop stops before it is sure to have drawn full opacity, so that is set here. With a
    // fade time of 0 the loop is skipped and this line alone darkens the screen.
    alpha(1);
    m_FadeOutEnd = true;
    if (m_Filter) m_Filter->setActive(false);
}

// The battle asks whether the play view is there and has it play the stage stories: named to the
// battle at start-up.
void namePlayViewForBattle() {
    // The battle calls through these two functions and so needs no knowledge of the view's class.
    // The instance is looked up at each call, not when the functions are named, so this can run
    // before a play view exists.
    Play::cBattleScreens::playViewExists() = [] { return mbView_Play::instance() != nullptr; };
    Play::cBattleScreens::playStory() = [](int storyIndex) { return mbView_Play::PlayStory(storyIndex); };
}

}  // namespace Braxo::View
