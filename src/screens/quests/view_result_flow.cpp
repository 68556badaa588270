// The result view's presentation (experience, score and rank, drops and ranking, the category's
// step, units obtained, level-up cut-ins, the first-result tutorial) and where it leads afterwards.
#include "battle/hud/ui_result.h"
#include "battle/runtime/challenge.h"
#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/game_config.h"
#include "core/misc.h"
#include "core/sound/bgm.h"
#include "core/sound/se.h"
#include "core/sound/voice.h"
#include "core/text_util.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/base/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/common_dialog.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "screens/quests/event_reward_common.h"
#include "screens/quests/start_stage_manager.h"
#include "screens/quests/ui_gauge.h"
#include "screens/quests/ui_widgets.h"
#include "screens/quests/view_get_reward.h"
#include "screens/quests/view_get_reward_event1.h"
#include "screens/quests/view_get_reward_event3.h"
#include "screens/quests/view_get_reward_event4.h"
#include "screens/quests/view_result.h"
#include "screens/quests/view_select_adv.h"
#include "screens/quests/view_select_daily.h"
#include "screens/screen_kit.h"
#include "screens/units/window_custom_skill.h"
#include "screens/units/window_get_unit.h"
#include "screens/units/window_unit_detail.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/pellorin_ui_manager.h"
#include "server/server_time.h"
#include "server/stage_id_converter.h"
#include "server/torvane_manager.h"
#include "story/ui_tutorial.h"

namespace Braxo::View {

namespace {
using ScreenKit::show;

// A missing object gives an empty Ref rather than a fault, so callers pass unset authored fields
// straight in and test only the animator they get back.
Ref<Animator> animatorOf(const Ref<GameObject>& object) {
    return object ? object->getComponent<Animator>() : Ref<Animator>();
}
// Empty when there is no animator or it has no current clip, so isClip then answers false for the
// names used here. A wait of the form "until isClip" therefore needs its own test for a vanished
// animator, or it would not end.
std::string clipName(const Ref<Animator>& animator) {
    if (!animator) return {};
    auto clip = animator->currentClip();
    return clip ? clip->name() : std::string();
}
// Clips are known by their file names, which the content store keeps in lower case.
// A before-and-after row of the user's level-up: the old value, which carries the arrow, shows
// only when the value changed, so that an unchanged one does not read as a gain.
void showLevelUpRow(const std::vector<Ref<Text>>& texts, int64_t before, int64_t after) {
    // The first text is the old value and the second the new one; a shorter list is left
    // untouched. Going from 20 to 22 shows both numbers, while 20 to 20 hides the first object and
    // writes 20 into the second.
    if (texts.size() < 2) return;
    if (auto* old = texts[0].get()) {
        old->setText(std::to_string(before));
        old->gameObject().setActive(before != after);
    }
    if (auto* now = texts[1].get()) now->setText(std::to_string(after));
}

bool isClip(const Ref<Animator>& animator, std::string_view name) {
    return equalsIgnoreCase(clipName(animator), name);
}
using Category = GM::eStageCategory;
}  // namespace

// ---------------------------------------------------------------- entering

void mbView_Result::onEnable() {
    auto* views = mbViewController::instance();
    // On the way to TestPlay the ranking panel is set to its skipped state and the black-out stays
    // as it is. In the other cases the black-out is raised as the last sibling, after everything
    // else under the same parent.
    if (views && views->nextView() == eView::TestPlay) {
        if (auto anim = animatorOf(m_pointRankingResult)) anim->setBool("Skip", true);
        return;
    }
    if (m_blackOutImageObj) {
        m_blackOutImageObj->setActive(true);
        m_blackOutImageObj->transform().setAsLastSibling();
    }
}

void mbView_Result::OnEnter(OnEnterHandler handler) {
    m_BaseLvUpAnim = {};
    if (m_stageNameTxt) m_stageNameTxt->setText("");
    auto& s = session();
    int64_t stageId = s.getStageId();
    // True while an InfiniteTry run is between two of its battles. With a battle_count of 5, order
    // 7 leaves 2 and the run goes on, so multi-touch is not switched off; order 10 leaves 0 and it
    // is. The test for battle_count above 0 must stay ahead of the modulo, which would otherwise
    // divide by zero.
    bool floorGoesOn = Network::cStageIdConverter::getStageCategory(stageId) ==
                           static_cast<int64_t>(Category::InfiniteTry) &&
                       s.stageData && s.stageData->battle_count > 0 &&
                       Network::cStageIdConverter::getStageOrder(stageId) % s.stageData->battle_count != 0;
    if (auto* views = mbViewController::instance(); views && !floorGoesOn) views->setEnableMultiTouch(false);
    if (Sys::cGameConfig::shouldRedirectServer) show(m_SocialShareButton, false);
    mbView_Base::OnEnter(std::move(handler));
    // Kept for restart(), which writes it back into the session before starting the stage. With a
    // window open on entry, the party id already held stays.
    if (!windowObj()) m_PartyId = s.PartyId();
    // Read before the FirstPlay state is sent as updated, so this result follows the first
    // battle's route to its end whatever the session says afterwards. OnClick_Next and OnClick_Ok
    // both depend on the flag.
    m_isTutorial = !s.checkClearTutorial(GM::eTutorialType::FirstPlay);
    if (m_isTutorial)
        Network::cNetworkListenerManager::updateTutorialState(nullptr, GM::eTutorialType::FirstPlay);
    SwitchNextButton(true);
    m_Combo = 0;
    m_Coin = 0;
    m_LeftTime = 0;
    m_Score = 0;
    m_UnitGivenDamageList.clear();
    m_isRestart = false;
    m_Result = {};
    // Walks the children from last to first, so with several mbUIResult children the last one is
    // taken. m_Result stays empty when there is none.
    for (size_t i = gameObject().transform().childCount(); i-- > 0;) {
        GameObject& child = gameObject().transform().child(i).gameObject();
        if (child.getComponent<Play::mbUIResult>()) {
            m_Result = Ref<GameObject>(&child);
            break;
        }
    }
    mbBgFade::ResetFade();
}

// ---------------------------------------------------------------- steps

void mbView_Result::SwitchNextButton(bool isNext) {
    if (!m_nextBtn) return;
    // The button keeps its authored look where the built-in atlas lacks the sprite.
    const char* sprite = isNext ? "button_26" : "button_28";
    if (auto picture = m_nextBtn->gameObject().getComponent<Picture>();
        picture && Common::cUIAtlas::GetSprite(sprite))
        Common::cIconManager::PutUIAtlasSprite(picture.get(), sprite);
    if (auto label = m_nextBtn->gameObject().getComponentInChildren<Text>(true))
        label->setText(GM::cLocalize::Get(isNext ? "Result_Next" : "Other_Common_OK"));
}

void mbView_Result::showSkip(bool on) {
    if (m_skipButton) m_skipButton->gameObject().setActive(on);
}

// The parameter is called secs because one named seconds would hide the seconds() awaitable used
// in the body.
Routine mbView_Result::delayDisableSkipButtonCoroutine(float secs) {
    co_await seconds(secs);
    showSkip(false);
}

// Moves the result one step on. Besides the button, steps with nothing to show call it themselves:
// a CategoryUnique step without messages, skills or reward view leads to GetUnit, and an empty
// unit list there leads on to End. Every new step must either wait for the player or call this, or
// the sequence stops.
void mbView_Result::OnClick_Next() {
    if (m_currentDirectionState == eDirectionState::Loading) return;
    // A lesson the server failed to record is still over once it has played here: the player goes on
    // (and sees it again on the next result).
    if (m_currentDirectionState == eDirectionState::Exp && (lessonToCome() || !m_CutInAction)) return;
    if (m_currentDirectionState == eDirectionState::End) {
        // The first battle's way home waits for the parties; when they did not come, the button
        // asks for them again instead of lying dead under the player's finger.
        if (m_isTutorial) OnClick_Ok();
        return;
    }
    // Relies on the enum values being consecutive and in playing order: Score is 2, so the next
    // step is 3, Ranking. Loading and End have returned above, so the sum stays within the enum. A
    // new step has to be inserted at its place with the later values shifted.
    m_currentDirectionState = static_cast<eDirectionState>(static_cast<int>(m_currentDirectionState) + 1);
    disableItemInfoWindow();
    Category category = session().playCategory();
    if (m_currentDirectionState == eDirectionState::End) {
        // The state is already End here, so a further press goes through the End branch above and
        // repeats the request for the parties.
        if (m_isTutorial) {
            OnClick_Ok();
            return;
        }
        if (m_pointRankingResult && m_resultInfo)
            if (auto panel = m_pointRankingResult->getComponent<mbUI_DropRankingResult>())
                panel->HideRareEff(*m_resultInfo);
        showSkip(false);
        DestroyShortcut();
        // GetPoint stops at its confirmation panel instead of leaving; OnClick_Ok is not called on
        // this path.
        if (category == Category::GetPoint) {
            show(m_confirmGetPointEndResult, true);
            return;
        }
        OnClick_Ok();
        Sys::cBgm::Play(Sys::eBgmId::SysHome, 0.5f);
        showSkip(false);
        DestroyShortcut();
        return;
    }
    // Shown before the switch because the score and ranking steps start a timer that takes it away
    // again. In the CategoryUnique and GetUnit steps onClick_SkipButton has no case, so a tap
    // there just hides the button.
    showSkip(true);
    switch (m_currentDirectionState) {
        case eDirectionState::Score:
            show(m_expResult, false);
            show(m_scoreRankResult, true);
            startRoutine(delayDisableSkipButtonCoroutine(2.8f));
            break;
        case eDirectionState::Ranking: {
            show(m_scoreRankResult, false);
            show(m_pointRankingResult, true);
            startRoutine(delayDisableSkipButtonCoroutine(2.5f));
            if (m_pointRankingResult)
                if (auto panel = m_pointRankingResult->getComponent<mbUI_DropRankingResult>())
                    panel->startDirection();
            // These four categories still have a view or panel of their own to come, so the button
            // keeps reading Next. For the others it changes to OK from the ranking step on,
            // although the category and unit steps may still follow.
            bool staysNext = category == Category::Ranking || category == Category::TimeAttack ||
                             category == Category::Ranking2 || category == Category::GetPoint;
            if (!staysNext) SwitchNextButton(false);
            break;
        }
        case eDirectionState::CategoryUnique:
            displayCategoryUniqueDirection();
            break;
        case eDirectionState::GetUnit:
            startRoutine(getUnitCoroutine());
            break;
        default:
            break;
    }
}

// A tap on a level-up cut-in's band is the Skip the cut-in waits for, while that button shows.
void mbView_Result::onClick_CutInBand() {
    if (m_skipButton && m_skipButton->gameObject().activeInHierarchy()) onClick_SkipButton();
}

// Hides the button first, then fast-forwards whatever the current step is playing. A cut-in that
// still waits brings the button back by itself.
void mbView_Result::onClick_SkipButton() {
    showSkip(false);
    switch (m_currentDirectionState) {
        case eDirectionState::Exp:
            if (m_expResult)
                for (auto& c : m_expResult->getComponentsInChildren(typeOf<mbUI_Gauge>(), true))
                    c.as<mbUI_Gauge>()->skipDirection();
            // Releases the cut-in LevelUpCutIn is waiting on. A tap made while the gauges still
            // run sets it too, which is why LevelUpCutIn clears it before its first cut-in.
            m_NextCutIn = true;
            break;
        case eDirectionState::Score:
            if (auto anim = animatorOf(m_scoreRankResult)) anim->setBool("Skip", true);
            // The rank sound and animation must still come when the score step is cut short;
            // playRankSe ignores a later second call.
            playRankSe();
            break;
        case eDirectionState::Ranking:
            if (auto anim = animatorOf(m_pointRankingResult)) anim->setBool("Skip", true);
            break;
        default:
            break;
    }
}

Sys::eSeId mbView_Result::getRankSe(GM::eResultRank rank) {
    return Play::mbUIResult::getRankSe(static_cast<int>(rank));
}

// Plays once, guarded by m_isPlayedRankSe, since both the skip and the animation's own timing may
// ask for it. Without a result the rank falls back to A.
void mbView_Result::playRankSe() {
    if (m_isPlayedRankSe) return;
    m_isPlayedRankSe = true;
    GM::eResultRank rank = m_resultInfo ? m_resultInfo->result_rank : GM::eResultRank::A;
    Sys::cSe::PlayOneShot(getRankSe(rank));
    if (m_scoreRankResult)
        if (auto result = m_scoreRankResult->getComponentInChildren<Play::mbUIResult>(true))
            result->startRankAnim(static_cast<int>(rank));
}

void mbView_Result::touchThenShortcut(Animator* animator) {
    if (animator && Sys::cInput::GetTouchDown()) animator->setTrigger("TAP");
}

// Runs the experience step in order: gauges and unit panels finish, then the user's level-up, the
// level-up messages, one cut-in per unit that gained a level, and last the lesson. lvUpUnitCount
// must equal the number of entries whose level changed, because it decides when the looping cut-in
// is told to stop.
Routine mbView_Result::LevelUpCutIn(int lvUpUnitCount) {
    m_CutInAction = false;
    if (auto* gauge = userGauge()) {
        // The waits hold a Ref and test it each time, so they end when the gauge is destroyed in
        // the middle of them.
        Ref<mbUI_Gauge> g(gauge);
        co_await asLongAs([g] { return g && g->IsRunGauge(); });
        co_await asLongAs([g] { return g && g->isRunGaugeEffAnim(); });
    }
    auto panels = unitPanels();
    // A shared copy keeps this record alive across the waits below, even if m_resultInfo is
    // replaced meanwhile.
    auto info = m_resultInfo;
    if (!info) co_return;
    // Panel i belongs to entry i; the shorter of the two lists sets the limit. Entries with
    // unit_id 0 are not waited for.
    for (size_t i = 0; i < panels.size() && i < info->unit_exp_info.size(); ++i) {
        if (info->unit_exp_info[i].unit_id == 0) continue;
        Ref<mbUI_UnitExpInfo> panel = panels[i];
        co_await asLongAs([panel] { return panel && panel->endUnitParameter(); });
    }
    // The Next button and the stage name go to the front of the sibling order so that the cut-ins
    // come after them. They are put back at the end of this routine, so an early exit added in
    // between would leave them there.
    if (m_nextBtn) m_nextBtn->transform().setAsFirstSibling();
    if (m_stageNameTxt) m_stageNameTxt->transform().setAsFirstSibling();
    // Drops a skip tapped during the gauges, which would otherwise dismiss the first cut-in before
    // it is seen.
    m_NextCutIn = false;

    const auto& user = info->user_exp_info;
    if (user.before_level < user.level) {
        int64_t level = user.level;
        // Levels 5 to 34 are each reported, later ones only at multiples of 5: 7 and 40 are sent,
        // 3 and 36 are not. Only the level reached counts, so a jump from 9 to 12 sends 12 alone.
        if (level % 5 == 0 || (level >= 5 && level <= 34))
            Network::TorvaneManager::SendTrackingEventLog("ad_onlevel" + std::to_string(level),
                                                          Sys::Helper::GetCSTNow().toString());
        show(m_userLevelUpCutInObj, true);
        // The first and last entries bracket the whole gain, so a jump over several levels reads
        // as one before-and-after row. An empty list leaves the texts as they were.
        if (!info->user_exp_param.empty()) {
            const auto& first = info->user_exp_param.front();
            const auto& last = info->user_exp_param.back();
            showLevelUpRow(m_userLevelUpStaminas, first.stamina, last.stamina);
            showLevelUpRow(m_userLevelUpPartyCosts, first.party_cost, last.party_cost);
        }
        auto cutIn = animatorOf(m_userLevelUpCutInObj);
        if (cutIn) cutIn->setTrigger("Start");
        showSkip(true);
        float waited = 0;
        // Counts frame time up to the authored delay, overshooting by at most one frame: with 0.5
        // and frames of 0.2 the effect appears after the third, at 0.6.
        while (waited < m_userLevelUpEffWaitTime) {
            co_await nextFrame();
            waited += Engine::current().time().deltaTime();
        }
        show(m_userLevelUpCutInEffObj, true);
        auto eff = animatorOf(m_userLevelUpCutInEffObj);
        if (eff) eff->setTrigger("Start");
        // Nothing but m_NextCutIn ends this loop, and the skip button is what sets it. The button
        // is therefore brought back whenever it has been hidden, or the player would have no way
        // on.
        while (!m_NextCutIn) {
            if (m_skipButton && !m_skipButton->gameObject().activeSelf()) showSkip(true);
            co_await nextFrame();
        }
        if (cutIn) cutIn->setTrigger("End");
        if (eff) eff->setTrigger("End");
        // Notes the state in which End was triggered and waits until the animator has left it, so
        // the object is not hidden in the middle of its closing. An empty state name ends the wait
        // at once.
        if (cutIn) {
            std::string state = cutIn->currentStateName();
            co_await asLongAs(
                [cutIn, state] { return cutIn && !state.empty() && cutIn->currentStateName() == state; });
        }
    }
    show(m_userLevelUpCutInObj, false);
    show(m_userLevelUpCutInEffObj, false);
    showSkip(false);

    if (!info->message_user_level_up.empty()) {
        // The back button is off for the whole run of messages. A missing dialog uses break rather
        // than a return, so that it is switched on again below.
        Sys::mbBackButtonManager::enableBackButton(false);
        for (const std::string& message : info->message_user_level_up) {
            // The dialog may outlive this routine: its tap sets a flag that outlives the frame too.
            auto tapped = std::make_shared<bool>(false);
            OpenWin("Common", {});
            Ref<GameObject> window = windowObj();
            auto dialog =
                window ? window->getComponent<mbWindow_CommonDialog>() : Ref<mbWindow_CommonDialog>();
            if (!dialog) break;
            window->transform().setAsLastSibling();
            dialog->setText(GM::cLocalize::Get("Window_TimeLimitOverTitle"), message);
            dialog->setTapFunction([tapped] { *tapped = true; },
                                   GM::cLocalize::Get("Window_TimeLimitOverButton"), false);
            // Ends on the tap or when the dialog no longer stands; without the second condition a
            // window closed from elsewhere would block the routine and leave the back button off.
            co_await until([tapped, dialog] { return *tapped || !mbWindow_Base::Stands(dialog.get()); });
        }
        // Closes the last message's window, unless it is already gone or hidden.
        if (auto window = GetTargetWin("Common"); window && window->activeSelf()) DeleteWin();
        Sys::mbBackButtonManager::enableBackButton(true);
    }

    // The tap that closed the user's cut-in left this set; uncleared, it would skip the first
    // unit's cut-in.
    m_NextCutIn = false;
    int shown = 0;
    auto cutIn = animatorOf(m_levelUpCutInObj);
    for (size_t i = 0; i < panels.size() && i < info->unit_exp_info.size(); ++i) {
        const auto& entry = info->unit_exp_info[i];
        // A unit with an unchanged level gets no cut-in and does not count towards lvUpUnitCount.
        if (entry.before_level == entry.level) continue;
        show(m_levelUpCutInObj, true);
        if (cutIn) {
            if (shown == 0) cutIn->setBool("Loop", true);
            cutIn->setTrigger("Start");
        }
        if (m_levelUpCutInObj)
            if (auto view = m_levelUpCutInObj->getComponent<mbUI_ResultLevelUpCutIn>())
                view->SetUnitParameter(entry);
        if (cutIn) {
            // The clip is awaited before its time is read, because until the animator has
            // switched, normalizedTime would still belong to the previous clip. The voice then
            // starts at 60 percent of the opening.
            co_await until([cutIn] { return !cutIn || isClip(cutIn, "ResultLvUpCutIn"); });
            co_await until([cutIn] { return !cutIn || cutIn->normalizedTime() >= 0.6f; });
        }
        Sys::cVoice::Play(static_cast<int>(entry.unit_id), Sys::eVoiceKind::Levelup);
        if (cutIn) co_await until([cutIn] { return !cutIn || isClip(cutIn, "ResultLvUpCutInLoop"); });
        showSkip(true);
        while (!m_NextCutIn) {
            if (m_skipButton && !m_skipButton->gameObject().activeSelf()) showSkip(true);
            co_await nextFrame();
        }
        showSkip(false);
        m_NextCutIn = false;
        ++shown;
        if (cutIn) {
            // With two units levelled up, Loop stays set through the first End, when shown is 1,
            // and is cleared just before the second, when shown reaches 2.
            if (shown == lvUpUnitCount) cutIn->setBool("Loop", false);
            cutIn->setTrigger("End");
            // The next unit's Start must not be triggered while the previous cut-in is still in
            // its loop or end clip.
            co_await asLongAs([cutIn] {
                return cutIn && (isClip(cutIn, "ResultLvUpCutInEnd") || isClip(cutIn, "ResultLvUpCutInLoop"));
            });
        }
    }
    showSkip(false);
    show(m_levelUpCutInObj, false);
    if (m_nextBtn) m_nextBtn->transform().setSiblingIndex(4);
    if (m_stageNameTxt) m_stageNameTxt->transform().setSiblingIndex(4);
    // Opens the experience step for OnClick_Next. The lesson starts after this, and lessonToCome
    // holds the player until it has finished.
    m_CutInAction = true;
    startRoutine(CoTuto());
}

// m_TutorialShown turns true only after the lesson's wait is over, so lessonToCome stays true
// while it plays. If the session already has the lesson cleared, the flag stays false, which does
// no harm because lessonToCome checks the session as well.
Routine mbView_Result::CoTuto() {
    m_TutorialShown = false;
    if (session().checkClearTutorial(GM::eTutorialType::FirstResult)) co_return;
    co_await Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::FirstResult, 1.f, "", -1, false);
    m_TutorialShown = true;
}

// One thing is chosen, in this order: end messages, the custom skill window, the category's reward
// view, or straight on. A Ranking result with messages shows those here and reaches
// GetRewardEvent3 later through OnClick_Ok. Messages and skills together are handled by
// displayWindowCoroutine, which opens the skill window after the last message.
void mbView_Result::displayCategoryUniqueDirection() {
    auto info = m_resultInfo;
    if (info && !info->message_result_end.empty()) {
        startRoutine(displayWindowCoroutine(true));
        return;
    }
    if (info && !info->custom_skill_list.empty()) {
        startRoutine(displayWindowCustomSkill());
        return;
    }
    eView reward = eView::None;
    switch (session().playCategory()) {
        case Category::Ranking:
            reward = eView::GetRewardEvent3;
            break;
        case Category::TimeAttack:
            reward = eView::GetRewardEvent4;
            break;
        case Category::Ranking2:
            reward = eView::GetRewardEventScore;
            break;
        default:
            break;
    }
    if (reward == eView::None) {
        OnClick_Next();
        return;
    }
    Reset();
    changeView(reward, {}, false);
}

Routine mbView_Result::displayWindowCoroutine(bool /*moveOnClickNext*/) {
    auto info = m_resultInfo;
    if (!info) co_return;
    for (const std::string& message : info->message_result_end) {
        if (!m_noticeWindow) break;
        m_noticeWindow->setTitle(GM::cLocalize::Get("Window_TimeLimitOverTitle"));
        m_noticeWindow->setText(message);
        m_noticeWindow->gameObject().setActive(true);
        // All messages share one panel, so each must be closed before the next text replaces it.
        co_await waitCloseWindowCoroutine(Ref<GameObject>(&m_noticeWindow->gameObject()));
    }
    if (!info->custom_skill_list.empty()) co_await displayWindowCustomSkill();
}

Routine mbView_Result::displayWindowCustomSkill() {
    auto info = m_resultInfo;
    if (!info) co_return;
    CreateGenericShortcut(nullptr);
    if (Ref<GameObject> bar = GetShortcut()) bar->setActive(false);
    // Handed over through a static member, so it has to be filled before the window is opened.
    mbWindow_CustomSkill::CustomSkillList = info->custom_skill_list;
    OpenWin("CustomSkill", {});
    Ref<mbView_Result> self(this);
    while (self && self->windowObj()) co_await nextFrame();
}

Routine mbView_Result::waitCloseWindowCoroutine(Ref<GameObject> object) {
    co_await asLongAs([object] { return object && object->activeInHierarchy(); });
}

// Shows each obtained unit in turn. With none, or when the window or its script is missing, it
// moves on by itself, so a failed window does not hold the player here.
Routine mbView_Result::getUnitCoroutine() {
    auto info = m_resultInfo;
    if (!info || info->get_unit_direction_list.empty()) {
        OnClick_Next();
        co_return;
    }
    // Next would leave the step in the middle of the presentation. Every exit below has to enable
    // it again.
    if (m_nextBtn) m_nextBtn->setInteractable(false);
    OpenWin(WINDOW_GET_UNIT, nullptr);
    Ref<GameObject> window = windowObj();
    if (!window) {
        Sys::cDebug::LogError("failed create GetUnit window");
        if (m_nextBtn) m_nextBtn->setInteractable(true);
        OnClick_Next();
        co_return;
    }
    Ref<mbWindow_GetUnit> presentation = window->getComponent<mbWindow_GetUnit>();
    if (!presentation) {
        Sys::cDebug::LogError("not found mbWindow_GetUnit script");
        if (m_nextBtn) m_nextBtn->setInteractable(true);
        OnClick_Next();
        co_return;
    }
    // The presentation compares each unit with the units owned before the clear.
    auto& s = session();
    auto owned = s.unitList;
    // The whole session sees the old list until it is put back after the loop, so any code that
    // reads unitList in between gets the units owned before the clear. Leaving the loop early
    // still reaches the restoring line; a return in its place would not.
    if (m_beforeUnitList) s.unitList = m_beforeUnitList;
    for (const auto& entry : info->get_unit_direction_list) {
        if (!presentation) break;
        presentation->SetGetUnitDirectionParam(entry, mbWindow_GetUnit::eHowToGet::byCompose);
        while (presentation && !presentation->IsFinishDirection()) co_await nextFrame();
    }
    s.unitList = owned;
    if (window && window->activeSelf()) ActiveWin(false);
    if (m_nextBtn) m_nextBtn->setInteractable(true);
}

void mbView_Result::resetDisplay() {
    show(m_expResult, true);
    show(m_scoreRankResult, false);
    show(m_pointRankingResult, false);
    show(m_confirmGetPointEndResult, false);
}

// Steps back one view and sets the state to Loading, in which OnClick_Next ignores presses until
// the next result begins.
void mbView_Result::Reset() {
    resetDisplay();
    if (auto* views = mbViewController::instance()) views->BackView(false, false, {});
    setEnable(false);
    m_currentDirectionState = eDirectionState::Loading;
}

// ---------------------------------------------------------------- item balloon and panels

Vector3 mbView_Result::itemBalloonPosition(Vector3 icon) {
    Vector3 at = icon;
    at.y += 100;
    if (at.x > 150) at.x = 150;
    if (at.x < -150) at.x = -150;
    return at;
}

void mbView_Result::disableItemInfoWindow() {
    show(m_itemInfoWindow, false);
    m_displayItemInfo = {};
}

void mbView_Result::OnClick_ItemIcon(GameObject* icon, GM::eItemCategory category, int64_t id) {
    if (!icon || !m_itemInfoWindow) return;
    // Both tests are needed: a second tap on the same icon hides the balloon, while a tap on
    // another icon moves it there.
    if (m_displayItemInfo.get() == icon && m_itemInfoWindow->activeSelf()) {
        disableItemInfoWindow();
        return;
    }
    m_displayItemInfo = Ref<GameObject>(icon);
    m_itemInfoWindow->setActive(true);
    auto texts = m_itemInfoWindow->getComponentsInChildren(typeOf<Text>(), true);
    std::string name = GM::cLocalize::GetItemName(category, id, false);
    std::string categoryName = GM::cLocalize::Get(GM::cLocalize::Key(category));
    if (!texts.empty()) texts[0].as<Text>()->setText(name);
    if (texts.size() > 1) {
        texts[1].as<Text>()->setText(categoryName);
        // The category line is hidden when it would merely repeat the item's name.
        texts[1]->gameObject().setActive(name != categoryName);
    }
    m_itemInfoWindow->transform().setPosition(itemBalloonPosition(icon->transform().position()));
}

void mbView_Result::OnClick_ItemInfoWindow() {
    disableItemInfoWindow();
}

// A party unit's icon: its growth window over the result.
void mbView_Result::onClick_UnitIcon(int index) {
    // The index is checked for being negative before the cast, which would turn -1 into a huge
    // value.
    if (!m_resultInfo || index < 0 || static_cast<size_t>(index) >= m_resultInfo->unit_exp_info.size())
        return;
    // The unit is set before the window opens, so the window finds it on opening.
    mbWindow_UnitDetail::SetUnit(m_resultInfo->unit_exp_info[static_cast<size_t>(index)].unit_id);
    OpenWin(GM::cLocalize::Get("WindowName_UnitDetail"), {});
}

void mbView_Result::OpenSocialShare() {
    if (auto* overlay = Network::PellorinUIManager::Instance()) overlay->OpenSocialShareArea();
}

// ---------------------------------------------------------------- navigation

void mbView_Result::OnClick_Ok() {
    Category category = session().playCategory();
    if (category == Category::Daily || category == Category::Hours || category == Category::Punitive ||
        category == Category::GetPoint) {
        startRoutine(checkOpenStageCoroutine());
        return;
    }
    auto* views = mbViewController::instance();
    // The first battle's way home keeps the result on screen under the loading display and asks
    // for the parties with this view as listener; the reply leads on. The other routes put the
    // panels back and drop two views before changing.
    bool tutorialHome = category == Category::Regular && m_isTutorial;
    if (!tutorialHome) {
        resetDisplay();
        if (views) {
            views->BackView(false, false, {});
            views->BackView(false, false, {});
        }
        setEnable(false);
    }
    switch (category) {
        case Category::Regular:
            if (tutorialHome) {
                openLoading();
                Network::cNetworkListenerManager::getPartyList(this);
            } else {
                // The callback may run after this view is gone, so it holds a Ref and checks it.
                Ref<mbView_Result> self(this);
                changeView(
                    eView::SelectAdv,
                    [self] {
                        if (auto* v = self.get()) v->changeViewAdventure();
                    },
                    false);
            }
            break;
        case Category::InfiniteTry:
            Sys::cBgm::Play(Sys::eBgmId::SysHome, 0.5f);
            changeView(eView::SelectEvent1, {}, false);
            break;
        case Category::Ranking:
            changeView(eView::GetRewardEvent3, {}, false);
            break;
        case Category::TimeAttack:
            changeView(eView::GetRewardEvent4, {}, false);
            break;
        case Category::TimesLimited:
            changeView(eView::Home, {}, false);
            break;
        case Category::Ranking2:
            changeView(eView::GetRewardEventScore, {}, false);
            break;
        default:
            changeView(eView::Home, {}, false);
            break;
    }
}

// Has to run once the adventure view is current, since it works on whatever view is current at
// that moment. When that view is not the map, or no result is held, the map update is left out.
void mbView_Result::changeViewAdventure() {
    auto* views = mbViewController::instance();
    if (!views) return;
    auto* current = views->GetCurrentViewBase().get();
    if (auto* select = dynamic_cast<mbView_SelectStageBase*>(current)) select->updateShortcutInfo();
    if (auto* map = dynamic_cast<mbView_SelectAdv*>(current); map && m_resultInfo) {
        if (m_isOpenAdventureNext)
            map->openNextStage(*m_resultInfo);
        else
            map->updateClearRank(*m_resultInfo);
    }
    if (auto& list = session().adventureStageList) list->isOpenNextStage();
}

Routine mbView_Result::checkOpenStageCoroutine() {
    openLoading();
    if (!m_restartStageInfo && !stageInfoRequested())
        Network::cNetworkListenerManager::GetStageInfo(this, session().getStageId());
    // There is no time-out: whatever settles the stage info request, a failure included, must put
    // something into m_restartStageInfo, or the loading display stays up. restartCoroutine depends
    // on the same rule.
    co_await until([this] { return m_restartStageInfo != nullptr; });
    closeLoading();
    // Zero seconds left already counts as closed, and the player then goes to the quest selection
    // instead of the category's list.
    if (Sys::mbServerTimeManager::getRemainSeconds(m_restartStageInfo->limit_date) <= 0) {
        backQuestSelect();
        co_return;
    }
    auto* views = mbViewController::instance();
    if (views) {
        views->BackView(false, false, {});
        views->BackView(false, false, {});
    }
    resetDisplay();
    Category category = session().playCategory();
    if (category == Category::Daily || category == Category::Hours)
        Sys::cBgm::Play(Sys::eBgmId::SysHome, 0.5f);
    if (category == Category::Daily || category == Category::Hours || category == Category::Punitive ||
        category == Category::GetPoint) {
        auto info = m_resultInfo;
        // The change comes first, because the clear info is then given to the view that has become
        // current.
        changeView(Network::cStageIdConverter::convertCategoryToView(category), {}, false);
        if (views && info)
            if (auto* select = dynamic_cast<mbView_SelectStageBase*>(views->GetCurrentViewBase().get()))
                select->updateClearInfo(*info);
    }
}

void mbView_Result::backQuestSelect() {
    resetDisplay();
    show(m_confirmGetPointEndResult, false);
    // The view's own object goes, not its content, which the next result shows again.
    setEnable(false);
    if (windowObj()) {
        ActiveWin(true);
        DeleteWin();
    }
    auto* views = mbViewController::instance();
    // Without a quest view to drop back to, the music and the current view are left alone.
    if (!views || !views->DropStackToQuest()) return;
    Sys::cBgm::Play(Sys::eBgmId::SysHome, 0.5f);
    changeView(eView::Quest, {}, false);
}

// Applies to the experience step alone. Either proof is enough: the session's record, or the
// lesson having played through here, which covers a record the server did not take.
bool mbView_Result::lessonToCome() const {
    return m_currentDirectionState == eDirectionState::Exp &&
           !(session().checkClearTutorial(GM::eTutorialType::FirstResult) || m_TutorialShown);
}

// A restart before the first result's lesson has played would leave the lesson to come up over the
// stage's loading and then over the next result: the buttons wait for it, as Next does.
void mbView_Result::OnClick_Restart() {
    // m_isRestart swallows repeated taps until failedStartStage or the next OnEnter clears it.
    if (m_isRestart || lessonToCome()) return;
    m_isRestart = true;
    startRoutine(restartCoroutine(false));
}

void mbView_Result::OnClick_RestartQuestSortiePreparation() {
    if (lessonToCome()) return;
    startRoutine(restartCoroutine(true));
}

Routine mbView_Result::restartCoroutine(bool isOpenQuestSortie) {
    if (auto* w = windows(); w && w->IsOpenLoading()) co_return;
    // Regular stages restart at once; the others need their closing time checked first.
    if (session().playCategory() == Category::Regular) {
        restart(isOpenQuestSortie);
        co_return;
    }
    // Input is off while the stage info is awaited, and comes back one frame after the loading
    // display has closed. A new exit between these two calls would have to enable it again.
    Sys::mbBackButtonManager::enableEventSystem(false);
    openLoading();
    // Categories that fetched no stage info at the hand-over ask for it now.
    if (!m_restartStageInfo && !stageInfoRequested())
        Network::cNetworkListenerManager::GetStageInfo(this, session().getStageId());
    co_await until([this] { return m_restartStageInfo != nullptr; });
    closeLoading();
    co_await nextFrame();
    Sys::mbBackButtonManager::enableEventSystem(true);
    if (Sys::mbServerTimeManager::getRemainSeconds(m_restartStageInfo->limit_date) <= 0)
        openTimeLimitOverWindow();
    else
        restart(isOpenQuestSortie);
}

// The sortie variant only opens the preparation window. A direct restart uses the party noted on
// entry and an empty consumable list, so items chosen for the previous run are not carried over.
// Both callbacks close the loading display opened here.
void mbView_Result::restart(bool isOpenQuestSortie) {
    if (isOpenQuestSortie) {
        OpenWin(WINDOW_QUEST_SORITE_PREPARATIONS, {});
        return;
    }
    auto& s = session();
    s.setPartyId(m_PartyId);
    s.consumeItemList = std::make_shared<std::vector<Network::cConsumeItemInfo>>();
    Ref<mbView_Result> self(this);
    cStartStageManager::startStage(
        [self] {
            if (auto* v = self.get()) v->successStartStage();
        },
        [self](int code) {
            if (auto* v = self.get()) v->failedStartStage(code);
        });
    openLoading();
}

void mbView_Result::successStartStage() {
    closeLoading();
    // Clears the finished battle's challenge state before the change to Play.
    cChallenge::instance().reset();
    show(m_confirmGetPointEndResult, false);
    setEnable(false);
    if (auto* views = mbViewController::instance()) {
        views->BackView(false, false, {});
        views->Change(eView::Play, false);
    }
}

// Two stage errors have their own key and the rest go to partyRefusalKey. An empty key makes
// failedStartStage show no notice.
std::string mbView_Result::restartErrorKey(int code) {
    using E = Network::cErrorCode;
    switch (code) {
        case E::Error_StageNotFound:
            return "Error_StageNotFound";
        case E::Error_StageHourLimitOver:
            return "Error_StageHourLimitOver";
        default:
            return cEventRewardCommon::partyRefusalKey(code);
    }
}

void mbView_Result::failedStartStage(int code) {
    using E = Network::cErrorCode;
    Sys::cDebug::LogError(E::GetErrorInfo(code));
    closeLoading();
    // Lets the restart button work again after a refusal.
    m_isRestart = false;
    // Too little stamina has a remedy, so the recovery window opens instead of a notice.
    if (code == E::Error_StaminaNotWorth) {
        OpenWin("RecoveryStamina", {});
        return;
    }
    // This switch just writes to the log; what the player reads comes from restartErrorKey below.
    switch (code) {
        case E::Error_UnitRarityLimitFailed:
            Sys::cDebug::LogError("レアリティ制限を満たしていない");
            break;
        case E::Error_UnitClassLimitFailed:
            Sys::cDebug::LogError("クラス制限を満たしていない");
            break;
        case E::Error_UnitElementLimitFailed:
            Sys::cDebug::LogError("属性制限を満たしていない");
            break;
        case E::Error_UnitFamilyLimitFailed:
            Sys::cDebug::LogError("種族制限を満たしていない");
            break;
        case E::Error_UnitGenderLimitFailed:
            Sys::cDebug::LogError("性別制限を満たしていない");
            break;
        case E::Error_MeeetStageRequireFailed:
            Sys::cDebug::LogError("出撃条件を満たしていない");
            break;
        default:
            break;
    }
    std::string key = restartErrorKey(code);
    if (key.empty() || !m_noticeWindow) return;
    m_noticeWindow->setText(GM::cLocalize::Get(key));
    m_noticeWindow->gameObject().setActive(true);
}

// Shown when a restart finds the stage's time already over; the tap on its button leads to the
// quest selection.
void mbView_Result::openTimeLimitOverWindow() {
    OpenWin("Common", {});
    Ref<GameObject> window = windowObj();
    auto dialog = window ? window->getComponent<mbWindow_CommonDialog>() : Ref<mbWindow_CommonDialog>();
    if (!dialog) return;
    window->transform().setAsLastSibling();
    dialog->setText(GM::cLocalize::Get("Window_TimeLimitOverTitle"),
                    GM::cLocalize::Get("Window_TimeLimitOverText"));
    Ref<mbView_Result> self(this);
    dialog->setTapFunction(
        [self] {
            if (auto* v = self.get()) v->backQuestSelect();
        },
        GM::cLocalize::Get("Window_TimeLimitOverButton"), false);
}

void mbView_Result::OnLeave(OnLeaveHandler handler) {
    mbView_Base::OnLeave(std::move(handler));
    show(m_confirmGetPointEndResult, false);
    SwitchNextButton(true);
    // The view now current takes the result when it is one that shows it: the adventure's
    // rewards, the ranked events' results; a daily selection view reloads its list.
    auto* views = mbViewController::instance();
    auto* current = views ? views->GetCurrentViewBase().get() : nullptr;
    if (!current) return;
    // Without a result nothing is handed on, but the daily list below is still reloaded.
    if (m_resultInfo) {
        if (auto* adventure = dynamic_cast<mbView_GetRewardAdv*>(current))
            adventure->setStageResult(*m_resultInfo);
        else if (auto* endless = dynamic_cast<mbView_GetRewardEvent1*>(current))
            endless->SetStageResultInfo(*m_resultInfo);
        else if (auto* points = dynamic_cast<mbView_GetRewardEvent3*>(current))
            points->SetStageResultInfo(*m_resultInfo);
        else if (auto* ranked = dynamic_cast<mbView_GetRewardRanking*>(current))
            ranked->SetStageResultInfo(*m_resultInfo);
    }
    if (session().playCategory() == Category::Daily)
        if (auto* select = dynamic_cast<mbView_SelectDaily*>(current)) select->getStageList();
}

}  // namespace Braxo::View
