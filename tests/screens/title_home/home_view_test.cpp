// The home view's own rules: the badge digits, the balloon's width and the choice of the unit
// shown from the recent history, the mascot's removal when the view is left or torn down with its
// scene, and the bounded wait for the welcome voice.
#include <gtest/gtest.h>

#include <map>

#include "content/localization.h"
#include "core/game_manager.h"
#include "core/local_value.h"
#include "core/sound/voice.h"
#include "engine/base/random.h"
#include "screens/title_home/view_home.h"
#include "server/session_fixture.h"
#include "story/zuze_controller.h"

namespace Braxo::View {

struct HomeTalkProbe {
    static Routine talks(mbView_Home& home) { return home.ExecZuZe(); }
    static const std::optional<std::vector<GM::cEventScriptCommands::Com>>& talk(mbView_Home& home) {
        return home.m_Com;
    }
    static void setMascot(mbView_Home& home, Ref<Story::mbZuzeController> zuze) { home.m_Zuze = zuze; }
};

namespace {

class HomeViewTest : public Testing::SessionStateTest {};

TEST_F(HomeViewTest, BadgesShowUpToTwoDigits) {
    struct Case {
        int count;
        bool shown;
        const char* tens;
        const char* ones;
    };
    for (Case c : {Case{150, true, "9", "9"}, Case{7, true, "", "7"}, Case{42, true, "4", "2"},
                   Case{0, false, "", ""}, Case{-1, false, "", ""}}) {
        auto digits = mbView_Home::badgeDigits(c.count);
        EXPECT_EQ(digits.shown, c.shown) << c.count;
        EXPECT_EQ(digits.tens, c.tens) << c.count;
        EXPECT_EQ(digits.ones, c.ones) << c.count;
    }
}

TEST_F(HomeViewTest, TheBalloonWidensWithItsTextAndNeverBelowNothing) {
    auto object = GameObject::create("VIEW_Home");
    auto home = object->addComponent<mbView_Home>();
    EXPECT_NEAR(home->balloonWidth(370), 0.3f, 1e-5f);
    EXPECT_NEAR(home->balloonWidth(280), 0.2f, 1e-5f);
    EXPECT_EQ(home->balloonWidth(100), 0.0f);
}

TEST_F(HomeViewTest, TheHomeUnitAvoidsTheRecentOnesAndRecordsItsChoice) {
    Random random(7);
    // Three candidates, a history of two with one slot filled: that unit is passed over, and the
    // choice fills the empty slot.
    std::vector<int> history = {5, 0};
    int64_t chosen = mbView_Home::chooseHomeUnit({5, 7, 9}, history, random);
    EXPECT_TRUE(chosen == 7 || chosen == 9) << chosen;
    EXPECT_EQ(history, (std::vector<int>{5, static_cast<int>(chosen)}));
    EXPECT_EQ(Sys::cLocalValue::GetHomeUnit(3), history);
    // A full history moves up and takes the new one last: only the unit not in it is left.
    history = {5, 7};
    chosen = mbView_Home::chooseHomeUnit({5, 7, 9}, history, random);
    EXPECT_EQ(chosen, 9);
    EXPECT_EQ(history, (std::vector<int>{7, 9}));
    // A single candidate has no history: it is always shown and nothing is written.
    std::vector<int> none;
    EXPECT_EQ(mbView_Home::chooseHomeUnit({3}, none, random), 3);
    EXPECT_TRUE(none.empty());
    // Every candidate in the history: none is chosen here, and the view falls back to the avatar.
    std::vector<int> all = {1, 2};
    EXPECT_EQ(mbView_Home::chooseHomeUnit({1, 2}, all, random), -1);
}

TEST_F(HomeViewTest, EveryUnitLeftAfterTheHistoryIsEquallyLikely) {
    // Five candidates, the first two recently shown: the other three should each come up about a
    // third of the time, however many candidates the history took away.
    Random random(11);
    std::map<int64_t, int> seen;
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        std::vector<int> history = {1, 2, 0, 0};
        ++seen[mbView_Home::chooseHomeUnit({1, 2, 3, 4, 5}, history, random)];
    }
    EXPECT_EQ(seen.size(), 3u);
    for (int64_t id : {3, 4, 5}) EXPECT_NEAR(seen[id], draws / 3, draws / 20) << id;
}

// A talk is voiced after a stage and while the view holds no talk: a view whose first pick found
// no talk of its kind still owes the voiced one.
TEST_F(HomeViewTest, AViewWithoutATalkYetIsVoicedNextTime) {
    Sys::cLocalization::table().load("Key,English\nZuze_Home_5000,quiet one\n");
    Sys::cLocalization::setLanguage("English");
    mbView_Home::m_PlayGame = false;
    auto manager = GameObject::create("GameManager")->addComponent<Sys::mbGameManager>();
    auto object = GameObject::create("VIEW_Home");
    auto home = object->addComponent<mbView_Home>();
    HomeTalkProbe::setMascot(*home, GameObject::create("Mascot")->addComponent<Story::mbZuzeController>());
    manager->startRoutine(HomeTalkProbe::talks(*home));
    step(90);
    EXPECT_FALSE(HomeTalkProbe::talk(*home)) << "no voiced talk in the table";
    Sys::cLocalization::table().load("Key,English\nZuze_Home_0000,voiced one\nZuze_Home_5000,quiet one\n");
    home->OnClick_ZuZe();
    step(90);
    const auto& talk = HomeTalkProbe::talk(*home);
    ASSERT_TRUE(talk);
    ASSERT_FALSE(talk->empty());
    const GM::ScriptParam& text = (*talk)[0].param;
    ASSERT_TRUE(text && text->size() > 1);
    EXPECT_EQ((*text)[1], "voiced one");
}

// Real time kept in step with the frames, for the mascot's waits of real seconds.
class SteppedClock final : public Clock {
  public:
    double seconds() const override { return now; }
    double now = 0;
};

class HomeTalkTest : public Testing::SessionStateTest {
  protected:
    HomeTalkTest() : HomeTalkTest(new SteppedClock) {}
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock->now += Time::kFrameSeconds;
            step();
        }
    }
    SteppedClock* clock;

  private:
    explicit HomeTalkTest(SteppedClock* made) : SessionStateTest(std::unique_ptr<Clock>(made)), clock(made) {}
};

// A dialog that sends the player to the title reloads the scene: the home goes without being left,
// and the bundles that held the mascot's voices are let go. Its talk, which runs on the game
// manager, must end with the view, whether it was still in its lead-in or was showing a text, and
// must neither show another text nor ask for a voice.
TEST_F(HomeTalkTest, AHomeTornDownWithItsSceneTalksNoMore) {
    Sys::cLocalization::table().load(
        "Key,English\nZuze_Home_0000,first words\\n$zuzevoiceon:cheer\\nsecond words\n");
    Sys::cLocalization::setLanguage("English");
    struct Case {
        const char* when;
        int framesBeforeTheEnd;
        int textsShown;
    };
    for (Case c : {Case{"in the lead-in", 20, 0}, Case{"while the first text waits", 150, 1}}) {
        auto manager = GameObject::create("GameManager")->addComponent<Sys::mbGameManager>();
        auto object = GameObject::create("VIEW_Home");
        auto home = object->addComponent<mbView_Home>();
        auto mascotObject = GameObject::create("Mascot", &object->transform());
        HomeTalkProbe::setMascot(*home, mascotObject->addComponent<Story::mbZuzeController>());
        size_t before = logs.text().size();
        auto talks = manager->startRoutine(HomeTalkProbe::talks(*home));
        run(c.framesBeforeTheEnd);
        destroy(object);
        run(10 * 60);
        std::string logged = logs.text().substr(before);
        int texts = 0;
        for (size_t at = logged.find("Width:"); at != std::string::npos; at = logged.find("Width:", at + 1))
            ++texts;
        EXPECT_EQ(texts, c.textsShown) << c.when;
        EXPECT_EQ(logged.find("vo_zuze_emotion"), std::string::npos) << c.when << ": a voice was asked for";
        EXPECT_EQ(logged.find("error"), std::string::npos) << c.when << ":\n" << logged;
        EXPECT_FALSE(talks.running()) << c.when << ": the talk loop ended";
        destroy(Ref<GameObject>(&manager->gameObject()));
        run(1);
    }
}

TEST_F(HomeViewTest, LeavingRemovesAMascotThatNeverTalked) {
    // The mascot is set up, but no talk has run (the home lesson is not done): nothing would ever
    // say that a talk ended, so the removal must not wait for one.
    GameObject::create("GameManager")->addComponent<Sys::mbGameManager>();
    auto object = GameObject::create("VIEW_Home");
    auto home = object->addComponent<mbView_Home>();
    home->m_ZuZeRoot = GameObject::create("ZuzeRoot", &object->transform());
    auto mascot = GameObject::create("Mascot", &home->m_ZuZeRoot->transform());
    step();
    home->OnLeave([] {});
    step(5);
    EXPECT_FALSE(mascot) << "the mascot is gone";
    EXPECT_EQ(home->m_ZuZeRoot->transform().childCount(), 0u);
}

// The first home after sign-in greets with a voice, then the mascot talks. A voice that never
// starts (no clip for the unit here) must hold the mascot back only for the start's bound, and a
// voice must be given that long to start.
TEST_F(HomeViewTest, AWelcomeVoiceThatNeverStartsIsWaitedForOnlyUntilItsBound) {
    auto host = GameObject::create("GameManager")->addComponent<Sys::mbGameManager>();
    constexpr int kFramesPerSecond = 60;
    constexpr int kBound = static_cast<int>(mbView_Home::VOICE_START_WAIT * kFramesPerSecond);
    for (int pick : {0, 1}) {
        auto greeting = host->startRoutine(mbView_Home::welcomeBack(9999, pick));
        step(kBound - kFramesPerSecond / 2);
        EXPECT_TRUE(greeting.running()) << "pick " << pick << ": the voice is given its time to start";
        step(kFramesPerSecond);
        EXPECT_FALSE(greeting.running()) << "pick " << pick << ": the greeting ended without its voice";
    }
    Sys::cVoice::StopAll();
}

}  // namespace
}  // namespace Braxo::View
