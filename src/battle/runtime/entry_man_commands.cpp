// Special commands of the stage script, and the stories and tutorial steps told inside a battle.
#include "battle/collision/collision_man.h"
#include "battle/collision/info.h"
#include "battle/controller/player_input.h"
#include "battle/enemies/boss_action_base.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/hud/ui_man.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/runtime/battle_links.h"
#include "battle/runtime/battle_screens.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/test_main.h"
#include "content/localize.h"
#include "core/sound/se.h"
#include "engine/base/format.h"
#include "engine/scene/engine.h"
#include "server/global_value.h"
#include "story/stage_story.h"
#include "story/ui_tutorial.h"

namespace Braxo::Play {

using eKind = mbEntryTable::eSpecialCommandKind;
using eAction = mbEntryTable::eSpecialCommandAction;
using GM::eTutorialType;

namespace {

// Fades and line waits are counted in unscaled time, so they keep running while the game's own
// time is slowed or stopped. FADE_DARK is the alpha of the black overlay at its darkest.
constexpr float FADE_TIME = 0.3f;
constexpr float FADE_DARK = 0.5f;
constexpr float TEXT_WAIT_FIRST = 0.45f;  // unscaled seconds after a line appears with the mascot
constexpr float TEXT_WAIT_NEXT = 0.25f;
constexpr float TEXT_APPEAR = 0.01f;
constexpr float DEFEAT_WAIT = 3;
// Goes to WaitAction, which counts scaled time, unlike the waits above.
constexpr float AFTER_TUTORIAL_WAIT = 0.5f;
// The line keys run on through the tutorials: 1 to 7 for the first play, 8 to 13 for the first
// boss, 14 and 15 for a defeat. This count must stay below 10, because TutorialAction1 puts a
// single digit behind three fixed zeros.
constexpr int FIRST_PLAY_LINES = 7;
constexpr int FIRST_BOSS_FIRST_KEY = 8;
// One entry per line, so the size of this array also sets how many first-boss lines are shown.
constexpr std::array<int, 6> FIRST_BOSS_EXPRESSIONS{4, 1, 7, 7, 7, 7};
constexpr int DEFEAT_EXPRESSION_1 = 8, DEFEAT_EXPRESSION_2 = 7;

mbUIMan* uiMan() {
    return mbUIMan::Instance();
}

mbTestMain* battleMain() {
    return mbTestMain::Instance();
}

// The mascot placement of the general tuning table.
struct Mascot {
    int x = 0, z = 0, ofsx = 0, ofsz = 0;
    float bodyWait = 0;
};

// The y of each tuning vector holds the depth (z). The casts cut toward zero, so 1.9 becomes 1.
// Each tutorial reads this once at its start and keeps the same placement to its end.
Mascot mascot() {
    Mascot m;
    const cEtcEigenvalue& etc = EtcTable();
    m.x = static_cast<int>(etc.ZUZE_POS.x);
    m.z = static_cast<int>(etc.ZUZE_POS.y);
    m.ofsx = static_cast<int>(etc.ZUZE_TALK_OFS.x);
    m.ofsz = static_cast<int>(etc.ZUZE_TALK_OFS.y);
    m.bodyWait = etc.ZUZE_BODY_WAIT;
    return m;
}

void showLine(const Mascot& m, int expression, const std::string& key) {
    if (auto* h = uiMan())
        h->SetZuZe(m.x, m.z, m.ofsx, m.ofsz, expression, GM::cLocalize::Get(key), m.bodyWait);
}

// Hiding uses the same call as showing, at the same placement but with expression 0 and no body
// wait.
void hideMascot(const Mascot& m) {
    if (auto* h = uiMan()) h->SetZuZe(m.x, m.z, m.ofsx, m.ofsz, 0, "", 0);
}

void speechSound() {
    Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_speech_balloon);
}

// Without a player input component this is false, so a wait for a tap simply goes on until one
// exists and reports the tap.
bool tapped() {
    auto input = findComponent<mbPlayerInput>();
    return input && input->CheckTapRect(Rect(0, 0, 1, 1));
}

// Time is taken off after each frame, so the wait can overrun by up to one frame. A wait of zero
// or less returns without giving up a frame.
Routine waitUnscaled(float t) {
    while (t > 0) {
        co_await nextFrame();
        t -= gameTime().unscaledDeltaTime();
    }
}

Routine waitForTap() {
    co_await until([] { return tapped(); });
}

// A boss on the field that has its action patterns.
bool bossReady() {
    auto* boss = mbBossActionMain::Instance();
    return boss && boss->gameObject().getComponentInChildren<mbBossActionBase>(true);
}

// Takes a member pointer so that the table is read only when the call is reached; StoryAction3 and
// StoryAction4 get there after their waits for the boss.
float storyWait(float cEtcEigenvalue::* field) {
    return EtcTable().*field;
}

bool firstPlayCleared() {
    return Sys::cGlobalValue::instance().checkClearTutorial(eTutorialType::FirstPlay);
}

}  // namespace

// The value is cut to an integer before the test: 0.9 gives 0, while 2, -1 or a missing second
// value give 1.
int mbEntryMan::GetCriteria(const std::vector<float>& vals) {
    if (vals.size() < 2) return 1;
    int criteria = static_cast<int>(vals[1]);
    return criteria == 0 || criteria == 1 ? criteria : 1;
}

// The table row's kind picks the command and `act` only refines it within that kind. Without a
// table the kind is 0. A kind or act that matches no branch does nothing.
void mbEntryMan::EntrySpecialCommand(int act, int tableIndex, const std::vector<float>& vals, int x, int z) {
    int kind = m_EntryTable ? m_EntryTable->GetKind(tableIndex) : 0;
    switch (static_cast<eKind>(kind)) {
        case eKind::BossWarning:
            // The field is emptied of enemies and their bullets before the warning plays. Without
            // a collision manager only the clearing is skipped.
            if (auto* collision = mbCollisionMan::Instance()) {
                collision->KillLayersObject(eCollisionLayer::ENEMY);
                collision->DestroyAllEnemyBullet();
            }
            if (uiMan()) uiMan()->PlayUI_Warning();
            return;
        case eKind::ParameterCommand:
            if (act == static_cast<int>(eAction::Story)) {
                startStoryStep(static_cast<int>(links::param(vals, 1)),
                               static_cast<int>(links::param(vals, 2)));
            } else if (act == static_cast<int>(eAction::Tutorial)) {
                // A nonzero value 0 marks a tutorial that is skipped once the first play is
                // cleared; with 0 it runs every time. The same first-play flag gates all three
                // tutorials, the boss one included.
                if (links::param(vals, 0) != 0 && firstPlayCleared()) return;
                switch (static_cast<int>(links::param(vals, 1))) {
                    case 1:
                        startRoutine(TutorialAction1());
                        break;
                    case 2:
                        startRoutine(TutorialAction2());
                        break;
                    case 3:
                        startRoutine(TutorialAction3());
                        break;
                    default:
                        break;
                }
            }
            return;
        case eKind::MiddleBossEscape:
            // Goes to the body EntryBoss selected last, and directly through SetAction rather than
            // being reserved. With no boss the command is dropped.
            if (m_BossMain) m_BossMain->SetAction(static_cast<int>(mbEntryTable::eBossAction::Escape), vals);
            return;
        case eKind::WatchBehind:
        case eKind::WatchRight:
        case eKind::WatchLeft: {
            if (act != 0 && act != static_cast<int>(eAction::Warning)) return;
            // The direction id is the distance from WatchBehind, which itself gives 0, so the
            // order of these three enum values matters to the HUD call.
            int id = kind - static_cast<int>(eKind::WatchBehind);
            // Act 0 is the plain form and ignores the values: element 0, criteria 1. The Warning
            // act takes the element from value 0 and the criteria from value 1.
            int element = act == 0 ? 0 : static_cast<int>(links::param(vals, 0));
            int criteria = act == 0 ? 1 : GetCriteria(vals);
            if (uiMan()) uiMan()->PlayUI_Warning2(id, element, x, z, criteria);
            return;
        }
        case eKind::LinesBeforeBoss:
            if (uiMan()) uiMan()->PlayUI_WarningLines();
            return;
        case eKind::ChangeMoveDirection:
            if (act != static_cast<int>(eAction::ChangeMoveDirection)) return;
            if (auto* map = mbMapEntry::Instance())
                map->ChangeMoveDirection(static_cast<int>(links::param(vals, 0)), links::param(vals, 1),
                                         links::param(vals, 2), 0);
            return;
        default:
            return;
    }
}

// The two gates are independent. Steps 2 and 7 both run StoryAction2, but step 2 asks whether the
// stage's story should play and step 7 whether the first play is still uncleared.
void mbEntryMan::startStoryStep(int step, int id) {
    bool story = Story::cStageStory::ShouldPlay(Sys::cGlobalValue::instance().getStageId());
    bool tutorial = !firstPlayCleared();
    // Steps 0 to 4 play the stage's story; steps 5 to 8 the first-play tutorial's, which reuse
    // the story routines but for the tutorial's own middle step.
    using Action = Routine (mbEntryMan::*)(int);
    static constexpr Action ACTIONS[] = {
        &mbEntryMan::StoryAction0, &mbEntryMan::StoryAction1, &mbEntryMan::StoryAction2,
        &mbEntryMan::StoryAction3, &mbEntryMan::StoryAction4, &mbEntryMan::StoryAction0,
        &mbEntryMan::StoryAction6, &mbEntryMan::StoryAction2, &mbEntryMan::StoryAction3,
    };
    // Guards the table lookup below: a negative step, or one of 9 and above, is ignored.
    if (step < 0 || step >= static_cast<int>(std::size(ACTIONS))) return;
    if (step <= 4 ? story : tutorial) startRoutine((this->*ACTIONS[step])(id));
}

// The common core of the story steps: it waits out a running bomb, silences the units, pauses,
// darkens the screen, plays the story and then undoes the pause and the fade. The other steps
// differ mainly in what they wait for before calling it.
Routine mbEntryMan::StoryAction0(int id) {
    co_await asLongAs([] { return uiMan() && uiMan()->BombBusy(); });
    if (uiMan()) {
        uiMan()->StopUnitVoice();
        uiMan()->TutorialPause();
    }
    // Started and not awaited, so the story begins while the screen is still darkening.
    startRoutine(FadeAction(FADE_TIME, 0, FADE_DARK));
    if (const auto& play = cBattleScreens::playStory()) co_await play(id);
    // Second half of the pair begun before the story; an exit added between the two calls would
    // leave the pause unmatched.
    if (uiMan()) uiMan()->TutorialPause();
    startRoutine(FadeAction(FADE_TIME, FADE_DARK, 0));
}

// Plays the story once, at the first tutorial defeat. It neither revives the party nor clears
// TutorialLose, which is the work of StoryAction6.
Routine mbEntryMan::StoryAction1(int id) {
    if (battleMain()) battleMain()->TutorialPlay = true;
    co_await until([] { return battleMain() && battleMain()->TutorialLose; });
    startRoutine(StoryAction0(id));
}

// The conditions build on each other: first the HUD, then a boss, then that boss's action
// patterns, and last the end of any bomb, so that a story does not cut into its effect.
Routine mbEntryMan::waitForBoss() {
    co_await until([] { return uiMan() != nullptr; });
    co_await nextFrame();
    co_await until([] { return mbBossActionMain::Instance() != nullptr; });
    co_await until([] { return bossReady(); });
    co_await asLongAs([] { return uiMan() && uiMan()->BombBusy(); });
}

// StoryAction0 is awaited, so the busy flag stays up through the waits and the whole story.
Routine mbEntryMan::StoryAction2(int id) {
    m_StoryAction2Busy = true;
    co_await waitForBoss();
    co_await StoryAction0(id);
    m_StoryAction2Busy = false;
}

Routine mbEntryMan::StoryAction3(int id) {
    m_StoryAction3Busy = true;
    co_await waitForBoss();
    // A health sum below 1 counts as defeated. A boss that has already gone also ends the wait,
    // which would otherwise never finish.
    co_await until([] {
        auto* boss = mbBossActionMain::Instance();
        return !boss || boss->healthSum() < 1;
    });
    co_await seconds(storyWait(&cEtcEigenvalue::STORY_WAIT3));
    co_await StoryAction0(id);
    m_StoryAction3Busy = false;
}

// Waits for a boss before asking for the pre-clear state, so that state is not looked at until a
// boss has appeared.
Routine mbEntryMan::StoryAction4(int id) {
    m_StoryAction4Busy = true;
    co_await nextFrame();
    co_await until([] { return mbBossActionMain::Instance() != nullptr; });
    co_await until([] { return battleMain() && battleMain()->IsPreStageClear(); });
    co_await seconds(storyWait(&cEtcEigenvalue::STORY_WAIT4));
    // Started rather than awaited, so the busy flag covers the waits and not the story itself.
    startRoutine(StoryAction0(id));
    m_StoryAction4Busy = false;
}

// Runs for as long as the routine lives, once per tutorial defeat. The revive state goes to 1 when
// the pause begins and to 2 once the party is revived; the routine resumes play when the HUD
// reports 0 again.
Routine mbEntryMan::StoryAction6(int id) {
    if (battleMain()) battleMain()->TutorialPlay = true;
    while (true) {
        co_await until([] { return battleMain() && battleMain()->TutorialLose; });
        co_await waitUnscaled(DEFEAT_WAIT);
        if (uiMan()) {
            uiMan()->StopUnitVoice();
            uiMan()->TutorialPause();
            uiMan()->setTutorialRevive(1);
        }
        startRoutine(FadeAction(FADE_TIME, 0, FADE_DARK));
        if (const auto& play = cBattleScreens::playStory()) co_await play(id);
        // This also clears TutorialLose; if it stayed set, the next pass of the loop would start
        // at once.
        reviveAfterTutorialDefeat();
        co_await until([] { return !uiMan() || uiMan()->TutorialRevive() == 0; });
        startRoutine(FadeAction(FADE_TIME, FADE_DARK, 0));
        co_await nextFrame();
        resumeAfterTutorialDefeat();
    }
}

// The revive flag goes up before the party is revived, and state 2 is set last, when the party has
// already been brought back. resumeAfterTutorialDefeat takes the flag down again.
void mbEntryMan::reviveAfterTutorialDefeat() {
    if (battleMain()) battleMain()->TutorialLose = false;
    if (uiMan()) uiMan()->setIsReviveAction(true);
    if (auto party = mbPlayerMan::Instance()) party->Revive();
    if (uiMan()) uiMan()->setTutorialRevive(2);
}

// Call only after reviveAfterTutorialDefeat and once the revive state is back at 0: it makes the
// second TutorialPause call of the pair, lets the map scroll again and tracks the event for each
// defeat.
void mbEntryMan::resumeAfterTutorialDefeat() {
    if (uiMan()) {
        uiMan()->TutorialPause();
        uiMan()->setIsReviveAction(false);
    }
    if (auto* map = mbMapEntry::Instance()) map->PauseScroll(false);
    if (uiMan()) uiMan()->setIsTutorialPaused(false);
    Story::mbUI_Tutorial::Tracking(eTutorialType::FirstGameOver);
}

Routine mbEntryMan::TutorialAction1() {
    Mascot m = mascot();
    co_await asLongAs([] { return uiMan() && uiMan()->BombBusy(); });
    if (uiMan()) {
        uiMan()->setIsTutorialPaused(false);
        uiMan()->TutorialPause();
    }
    startRoutine(FadeAction(FADE_TIME, 0, FADE_DARK));
    // Unlike the story steps, this waits out the fade, so the first line appears on a fully
    // darkened screen.
    co_await waitUnscaled(FADE_TIME);
    for (int i = 1; i <= FIRST_PLAY_LINES; ++i) {
        speechSound();
        // The first line places the mascot and waits longer; the others replace only its text.
        if (i == 1) {
            showLine(m, 1, "Tutorial_Play_0001");
            co_await waitUnscaled(TEXT_WAIT_FIRST);
        } else {
            if (uiMan())
                uiMan()->SetZuZeText(GM::cLocalize::Get(format("Tutorial_Play_000{0}", i)), TEXT_APPEAR);
            co_await waitUnscaled(TEXT_WAIT_NEXT);
        }
        // Taps are looked at only after the wait above, so quick tapping cannot skip a line before
        // it has been up for that time.
        co_await waitForTap();
    }
    hideMascot(m);
    if (uiMan()) uiMan()->TutorialPause();
    startRoutine(FadeAction(FADE_TIME, FADE_DARK, 0));
    co_await WaitAction(AFTER_TUTORIAL_WAIT);
    Story::mbUI_Tutorial::Tracking(eTutorialType::FirstPlay);
}

Routine mbEntryMan::TutorialAction2() {
    Mascot m = mascot();
    // The paused flag stays up during the wait for the boss and is lowered just before the real
    // pause.
    if (uiMan()) uiMan()->setIsTutorialPaused(true);
    co_await nextFrame();
    co_await until([] { return mbBossActionMain::Instance() != nullptr; });
    co_await until([] { return bossReady(); });
    co_await asLongAs([] { return uiMan() && uiMan()->BombBusy(); });
    if (uiMan()) {
        uiMan()->setIsTutorialPaused(false);
        uiMan()->TutorialPause();
    }
    startRoutine(FadeAction(FADE_TIME, 0, FADE_DARK));
    co_await waitUnscaled(FADE_TIME);
    for (size_t i = 0; i < FIRST_BOSS_EXPRESSIONS.size(); ++i) {
        // Padded to four digits, which carries the keys past 9: index 0 gives Tutorial_Play_0008
        // and index 2 gives Tutorial_Play_0010.
        std::string key = format("Tutorial_Play_{0:D4}", static_cast<int>(i) + FIRST_BOSS_FIRST_KEY);
        speechSound();
        // The mascot is placed anew only when its expression changes: 4, 1 and the first 7 do so,
        // while the last three lines swap the text alone. Testing for index 0 first keeps the
        // look-back inside the array.
        if (i == 0 || FIRST_BOSS_EXPRESSIONS[i] != FIRST_BOSS_EXPRESSIONS[i - 1]) {
            showLine(m, FIRST_BOSS_EXPRESSIONS[i], key);
            co_await waitUnscaled(TEXT_WAIT_FIRST);
        } else {
            if (uiMan()) uiMan()->SetZuZeText(GM::cLocalize::Get(key), TEXT_APPEAR);
            co_await waitUnscaled(TEXT_WAIT_NEXT);
        }
        co_await waitForTap();
    }
    hideMascot(m);
    if (uiMan()) uiMan()->TutorialPause();
    startRoutine(FadeAction(FADE_TIME, FADE_DARK, 0));
    co_await WaitAction(AFTER_TUTORIAL_WAIT);
    Story::mbUI_Tutorial::Tracking(eTutorialType::FirstBoss);
}

// The same defeat loop and revive states as StoryAction6, but told in two mascot lines and without
// a fade.
Routine mbEntryMan::TutorialAction3() {
    Mascot m = mascot();
    if (battleMain()) battleMain()->TutorialPlay = true;
    while (true) {
        co_await until([] { return battleMain() && battleMain()->TutorialLose; });
        co_await waitUnscaled(DEFEAT_WAIT);
        if (uiMan()) {
            uiMan()->TutorialPause();
            uiMan()->setTutorialRevive(1);
        }
        co_await waitUnscaled(FADE_TIME);
        speechSound();
        showLine(m, DEFEAT_EXPRESSION_1, "Tutorial_Play_0014");
        co_await waitUnscaled(TEXT_WAIT_FIRST);
        co_await waitForTap();
        speechSound();
        showLine(m, DEFEAT_EXPRESSION_2, "Tutorial_Play_0015");
        co_await waitUnscaled(TEXT_WAIT_FIRST);
        co_await waitForTap();
        hideMascot(m);
        reviveAfterTutorialDefeat();
        co_await until([] { return !uiMan() || uiMan()->TutorialRevive() == 0; });
        resumeAfterTutorialDefeat();
    }
}

// Holds the tutorial-paused flag for a stretch of scaled time, so it does not advance while that
// time stands still. The flag ends up false whatever it was before.
Routine mbEntryMan::WaitAction(float waitTime) {
    if (uiMan()) uiMan()->setIsTutorialPaused(true);
    float t = waitTime;
    while (t > 0) {
        co_await nextFrame();
        t -= gameTime().deltaTime();
    }
    if (uiMan()) uiMan()->setIsTutorialPaused(false);
}

Routine mbEntryMan::FadeAction(float fadeTime, float fadeVal1, float fadeVal2) {
    float t = 0;
    while (t < fadeTime) {
        if (uiMan()) uiMan()->m_FadeColor = Color(0, 0, 0, fadeVal1 + (fadeVal2 - fadeVal1) * t / fadeTime);
        co_await nextFrame();
        t += gameTime().unscaledDeltaTime();
    }
    // The loop stops short of the end value, so it is written here exactly.
    if (uiMan()) uiMan()->m_FadeColor = Color(0, 0, 0, fadeVal2);
}

}  // namespace Braxo::Play
