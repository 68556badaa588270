// The stories: which story set a stage or unit has and when it plays, the keys a story window
// reads, and how its commands wait and what they do with values that are missing or unreadable.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "bake/version_list_writer.h"
#include "content/caching.h"
#include "content/localization.h"
#include "content/story_sources.h"
#include "content/version.h"
#include "core/game_setting.h"
#include "core/local_value.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "framework/view_base.h"
#include "framework/view_direction.h"
#include "screens/quests/window_stage_story.h"
#include "server/session_fixture.h"
#include "story/zuze_controller.h"

namespace Braxo::Testing {
namespace {

using Common::cPreStageStory;
using Common::cStageStory;
using Common::cUnitStory;
using Story::mbWindow_StageStory;

// The version list of a start-up that received these bundles (a start-up begins with an empty list).
void listBundles(const std::vector<std::string>& names) {
    Sys::cVersion::Reset();
    std::vector<VersionRecord> records;
    for (size_t i = 0; i < names.size(); ++i)
        records.push_back({names[i], static_cast<int32_t>(i + 1), 1000, 0});
    auto bytes = Bake::writeVersionList(records);
    Sys::cVersion::Read(bytes);
}

// The selected story of each kind lives for the process, as in the game; each test leaves none.
template <class Holder>
struct Unselected : Holder {
    static void reset() {
        Holder::Unload();
        Holder::s_id = Holder::INVALID_ID;
    }
};

class StorySources : public SessionStateTest {
  protected:
    ~StorySources() override {
        Unselected<cPreStageStory>::reset();
        Unselected<cStageStory>::reset();
        Unselected<cUnitStory>::reset();
        Sys::cVersion::Reset();
    }
};

TEST_F(StorySources, AStageFallsBackToItsDifficultyZeroStory) {
    listBundles(
        {"st_stage001001001000", "st_prestage001001001001", "st_prestage001001001000", "st_unit0001"});
    // Difficulty 2 has no bundle of its own: the story of difficulty 0 stands for it.
    EXPECT_EQ(cStageStory::getStoryId(1001001002), 1001001000);
    EXPECT_EQ(cStageStory::getStoryId(1001002002), -1);
    // Both listed: the stage's own story wins.
    EXPECT_EQ(cPreStageStory::getStoryId(1001001001), 1001001001);
    EXPECT_EQ(cPreStageStory::getStoryId(1001001003), 1001001000);

    EXPECT_TRUE(cStageStory::IsExist(1001001002));
    EXPECT_FALSE(cStageStory::IsDone(1001001002));
    cStageStory::SetDone(1001001002);
    EXPECT_TRUE(Sys::cLocalValue::IsStageStory(1001001000));
    EXPECT_EQ(Sys::cLocalValue::getKeyOfStageStory(1001001000), "STAGE_STORY_001001001000");
    EXPECT_TRUE(cStageStory::IsDone(1001001003));  // the same story

    EXPECT_TRUE(cUnitStory::IsExist(1));
    EXPECT_FALSE(cUnitStory::IsExist(2));
    cUnitStory::SetDone(2);  // no story: nothing to mark
    EXPECT_FALSE(Sys::cLocalValue::IsUnitStory(2));
}

TEST_F(StorySources, TheStorySettingDecidesRepeats) {
    listBundles({"st_prestage001001001001", "st_stage001001001001"});
    struct Case {
        Sys::eStoryEventSetting setting;
        bool seen, plays;
    };
    const Case cases[] = {
        {Sys::eStoryEventSetting::Always, true, true},
        {Sys::eStoryEventSetting::OnlyFirst, false, true},
        {Sys::eStoryEventSetting::OnlyFirst, true, false},
        {Sys::eStoryEventSetting::Disable, false, false},
    };
    for (const Case& c : cases) {
        Sys::cGameSetting::setStoryEventSetting(c.setting);
        Sys::cLocalValue::SetPreStageStory(1001001001, c.seen);
        EXPECT_EQ(cPreStageStory::ShouldPlay(1001001001), c.plays) << static_cast<int>(c.setting) << c.seen;
        EXPECT_EQ(cPreStageStory::IsShowButton(1001001001), c.seen);
        EXPECT_EQ(mbWindow_StageStory::ShouldPlayPre(1001001001), c.plays);
        // The stage's own scenes keep a seen flag of their own.
        Sys::cLocalValue::SetStageStory(1001001001, c.seen);
        Sys::cLocalValue::SetPreStageStory(1001001001, !c.seen);
        EXPECT_EQ(mbWindow_StageStory::ShouldPlay(1001001001), c.plays);
    }
    EXPECT_FALSE(cPreStageStory::ShouldPlay(1002001001));  // no story at all
    EXPECT_FALSE(mbWindow_StageStory::ShouldPlay(1002001001));
}

// The first download's bundle list plays by the holders' own rule: a stored story option the game
// does not know plays the stories, as it does in battle.
TEST_F(StorySources, TheFirstDownloadFetchesTheStoriesThatWouldPlay) {
    listBundles({"st_prestage001001001001", "st_stage001001001001"});
    auto listed = [](const char* name) {
        auto list = Sys::cCaching::makeCachingList();
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    for (int setting : {0, 1, 7}) {
        Sys::cGameSetting::setStoryEventSetting(static_cast<Sys::eStoryEventSetting>(setting));
        EXPECT_TRUE(cPreStageStory::ShouldPlay(1001001001)) << setting;
        EXPECT_TRUE(listed("st_prestage001001001001")) << setting;
        EXPECT_TRUE(listed("st_stage001001001001")) << setting;
    }
    Sys::cGameSetting::setStoryEventSetting(Sys::eStoryEventSetting::OnlyFirst);
    Sys::cLocalValue::SetPreStageStory(1001001001, true);
    EXPECT_FALSE(listed("st_prestage001001001001"));
    EXPECT_TRUE(listed("st_stage001001001001"));
}

TEST_F(StorySources, AUnitSetIsMadeOnlyByItsDownload) {
    listBundles({"st_unit0001"});
    EXPECT_FALSE(cUnitStory::isDownloaded());
    EXPECT_FALSE(cUnitStory::isVoicePlaying());
    EXPECT_FALSE(cUnitStory::GetSprite("anything"));
    EXPECT_FALSE(cUnitStory::GetSprite(1));
    EXPECT_FALSE(cUnitStory::GetMaterial(Sys::cStory::INVALID_ID));
    EXPECT_EQ(cUnitStory::selected(), -1);
    // A set whose atlas has not come has no pictures, by number or by name, the default included.
    EXPECT_FALSE(cPreStageStory::GetSprite(1));
    EXPECT_FALSE(cPreStageStory::GetMaterial(1));
    EXPECT_FALSE(cPreStageStory::GetMaterial(Sys::cStory::INVALID_ID));
    EXPECT_FALSE(cPreStageStory::isDownloaded());
    cPreStageStory::Unload();
    cUnitStory::PlayVoice("hello");  // no set: nothing plays and nothing is made
    EXPECT_EQ(cUnitStory::selected(), -1);
}

// A second unit's download selects that unit even while the first unit's set is still held, so
// that marking the selected story seen marks the second.
TEST_F(StorySources, AUnitDownloadAlwaysSelectsItsUnit) {
    listBundles({"st_unit0001", "st_unit0002"});
    cUnitStory::Download(1);
    EXPECT_EQ(cUnitStory::selected(), 1);
    cUnitStory::Download(2);
    EXPECT_EQ(cUnitStory::selected(), 2);
    cUnitStory::SetDone(-1);
    EXPECT_TRUE(Sys::cLocalValue::IsUnitStory(2));
    EXPECT_FALSE(Sys::cLocalValue::IsUnitStory(1));
    cUnitStory::Unload();
}

class StoryWindow : public SessionStateTest {
  protected:
    StoryWindow() {
        Sys::cLocalization::table().load(
            "Key,English\n"
            "StageStory001001001_2100,difficulty two\n"
            "StageStory001001001_0100,every difficulty\n"
            "StageStory001001001_0101,and on\n"
            "StageStory001001001_0200,scene two\n"
            "PreStageStory001001001_0000,never read\n"
            "PreStageStory001001001_0001,opening\n"
            "UnitStory0001_0000,a unit\n");
        Sys::cLocalization::setLanguage("English");
        GM::cEventScriptCommands::NeedsZuze = false;
        host = GameObject::create("WINDOW_StageStory");
        window = host->addComponent<mbWindow_StageStory>();
    }
    std::vector<std::string> keysRead(const char* prefix, int64_t stage, int index) {
        window->m_StageId = stage;
        window->StoryScripts.clear();
        window->CommandParse(prefix, index);
        return window->StoryScripts;
    }
    // Frames until a routine of the window ends (at most `limit`).
    int framesOf(Routine routine, int limit = 600) {
        RoutineHandle handle = window->startRoutine(std::move(routine));
        int frames = 0;
        while (handle.running() && frames < limit) {
            step();
            ++frames;
        }
        return frames;
    }
    Ref<GameObject> host;
    Ref<mbWindow_StageStory> window;
};

TEST_F(StoryWindow, KeysByStageDifficultyAndScene) {
    using V = std::vector<std::string>;
    EXPECT_EQ(keysRead("StageStory", 1001001002, 100), V({"difficulty two"}));
    EXPECT_EQ(keysRead("StageStory", 1001001001, 100), V({"every difficulty", "and on"}));
    EXPECT_EQ(keysRead("StageStory", 1001001003, 200), V({"scene two"}));
    EXPECT_EQ(keysRead("PreStageStory", 1001001000, 1), V({"opening"}));
    EXPECT_FALSE(window->CommandParse("StageStory", 300).has_value());
    EXPECT_EQ(mbWindow_StageStory::getExIndex(1001001002, 100), 2100);
    EXPECT_TRUE(mbWindow_StageStory::CheckUnit(1));
    EXPECT_FALSE(mbWindow_StageStory::CheckUnit(2));
    ASSERT_TRUE(window->CommandParse(1).has_value());
    EXPECT_EQ(window->StoryScripts, V({"a unit"}));
}

TEST_F(StoryWindow, WaitTimesCarryOverAndUnreadableValuesAreSkipped) {
    using P = GM::ScriptParam;
    auto param = [](const char* v) { return P(std::vector<std::string>{"$wait", v}); };
    window->SetUp();
    EXPECT_NEAR(framesOf(window->Wait(std::nullopt)), 60, 2);  // a fresh story waits 1 s
    EXPECT_NEAR(framesOf(window->Wait(param("2.5"))), 150, 2);
    EXPECT_NEAR(framesOf(window->Wait(std::nullopt)), 150, 2);  // the last time given
    EXPECT_LE(framesOf(window->Wait(param("soon"))), 1);
    EXPECT_TRUE(logs.contains("no number"));
    EXPECT_FLOAT_EQ(window->WaitTime, 2.5f);

    struct Case {
        const char* value;
        std::optional<float> seconds;
    };
    const Case cases[] = {
        {"", 7.f},    {" 3 ", 3.f},         {"0.25", 0.25f}, {"1e400", std::nullopt}, {"2s", std::nullopt},
        {"-1", -1.f}, {"nan", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(mbWindow_StageStory::secondsOf(param(c.value), 7.f), c.seconds) << c.value;
    EXPECT_EQ(mbWindow_StageStory::secondsOf(std::nullopt, 7.f), 7.f);
}

TEST_F(StoryWindow, CommandsWithoutTheirValueAreLoggedAndSkipped) {
    GM::ScriptParam bare = std::vector<std::string>{"$nameon"};
    framesOf(window->NameOn(bare));
    EXPECT_FALSE(window->IsNameOn());
    framesOf(window->ZuzeOn(std::vector<std::string>{"", "happy"}));
    framesOf(window->BgmOn(std::vector<std::string>{"$bgmon"}));
    EXPECT_TRUE(logs.contains("$nameon needs a value"));
    EXPECT_TRUE(logs.contains("$bgmon needs a value"));
    EXPECT_TRUE(logs.contains("mascot expression that is no number"));

    GM::ScriptParam named = std::vector<std::string>{"$nameon", "Pip"};
    framesOf(window->NameOn(named));
    EXPECT_TRUE(window->IsNameOn());
    // Outside unit stories the mask does nothing and takes no frame.
    window->m_Mode = mbWindow_StageStory::eStoryMode::Stage;
    EXPECT_EQ(framesOf(window->MaskOn(std::nullopt)), 0);
}

TEST_F(StoryWindow, ATextGoesToTheFieldOfTheNamePlate) {
    auto make = [&](const char* name) {
        auto field = GameObject::create(name, &host->transform())->addComponent<Text>();
        return field;
    };
    window->Information = make("Information");
    window->Information2 = make("Information2");
    window->SetUp();
    framesOf(window->InformationOn(std::vector<std::string>{"", "narration"}));
    EXPECT_TRUE(window->Information2->enabled());
    EXPECT_FALSE(window->Information->enabled());
    framesOf(window->NameOn(std::vector<std::string>{"$nameon", "Pip"}));
    EXPECT_TRUE(window->Information2->enabled());  // a text already shown stays where it is
    framesOf(window->InformationOn(std::vector<std::string>{"", "spoken"}));
    EXPECT_TRUE(window->Information->enabled());
    EXPECT_FALSE(window->Information2->enabled());
    EXPECT_EQ(window->Information->text(), "spoken");
    EXPECT_TRUE(window->IsWindowVisible());
    framesOf(window->InformationOff(std::nullopt));
    EXPECT_FALSE(window->IsWindowVisible());
    EXPECT_FALSE(window->Information->enabled());

    // Without a second field every text uses the first.
    destroyImmediate(Ref<Object>(window->Information2->object()));
    window->m_IsNameOn = false;
    framesOf(window->InformationOn(std::vector<std::string>{"", "alone"}));
    EXPECT_TRUE(window->Information->enabled());
}

TEST_F(StoryWindow, TheMascotIsDressedOnlyOnceItsPicturesCanBeIn) {
    auto figure = GameObject::createTemplate("ZuZe");
    figure->addComponent<Story::mbZuzeController>();
    auto moves = GameObject::create("ZuZeBodyScreenTransition", &figure->transform());
    moves->addComponent<Animator>();
    window->ZuZeSrc = Ref<GameObject>(figure.get());
    window->SetUp();
    ASSERT_TRUE(window->m_Zuze);
    // Set-up only makes the figure: its parts are looked up after the atlas wait.
    EXPECT_FALSE(window->m_Zuze->m_ZuZeDirection);
    EXPECT_FALSE(window->m_Zuze->gameObject().activeSelf());
    framesOf(window->CommandPlay(std::vector<GM::cEventScriptCommands::Com>{}));
    EXPECT_TRUE(window->m_Zuze->m_ZuZeDirection);
}

// The two waits that the window's own sequences do not use, the skip flag, and a unit story over a
// view, which plays only when the story setting lets it.
TEST_F(StoryWindow, TheSpareWaitsTheSkipFlagAndAUnitStoryTheSettingRefuses) {
    // 0.3 s of real time, however many frames pass meanwhile.
    auto anim = [](int) -> Routine { co_await mbWindow_StageStory::WaitAnim(); };
    RoutineHandle figure = window->startRoutine(anim(0));
    step(2);
    EXPECT_TRUE(figure.running());
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    step(2);
    EXPECT_FALSE(figure.running());

    auto fader = GameObject::create("Fader", &host->transform());
    auto direction = fader->addComponent<View::mbViewDirection>();
    direction->setDirectionParam(View::mbViewDirection::eDirectionType::Alpha,
                                 View::mbViewDirection::eDirectionType::Alpha, 0.5f);
    auto follow = [](Ref<View::mbViewDirection> d) -> Routine {
        co_await mbWindow_StageStory::WaitDirection(std::move(d));
    };
    EXPECT_LE(framesOf(follow(direction)), 1);  // nothing runs: no wait
    direction->startDirection(true, false, false);
    EXPECT_NEAR(framesOf(follow(direction)), 30, 2);
    EXPECT_FALSE(direction->isRunDirection());

    EXPECT_FALSE(window->IsStage());
    EXPECT_FALSE(window->IsBreak());
    window->setIsBreak(true);
    EXPECT_TRUE(window->IsBreak());

    // The unit has its text, but no bundle of it is listed: no story to play, nothing opens.
    listBundles({});
    ASSERT_TRUE(mbWindow_StageStory::CheckUnit(1));
    EXPECT_LE(framesOf(mbWindow_StageStory::ExecuteUnit(Ref<View::mbView_Base>(), 1, nullptr, nullptr)), 1);
    EXPECT_FALSE(mbWindow_StageStory::IsPalying());
    // Listed and already seen, with the story option on first only: still nothing.
    listBundles({"st_unit0001"});
    Sys::cGameSetting::setStoryEventSetting(Sys::eStoryEventSetting::OnlyFirst);
    Sys::cLocalValue::SetUnitStory(1, true);
    EXPECT_FALSE(cUnitStory::ShouldPlay(1));
    EXPECT_LE(framesOf(mbWindow_StageStory::ExecuteUnit(Ref<View::mbView_Base>(), 1, nullptr, nullptr)), 1);
    EXPECT_FALSE(mbWindow_StageStory::IsPalying());
    Sys::cLocalValue::SetUnitStory(1, false);
    listBundles({});
}

TEST(StoryTapWait, ATouchFromBeforeMustBeLiftedAndAutoWaitsForTheVoice) {
    using W = mbWindow_StageStory;
    const float dt = 1.f / 60;
    // Held from before: the first frames do not count; a new touch ends it.
    W::cTapWait held{2, false, false};
    EXPECT_TRUE(W::keepWaitingForTap(held, true, false, false, dt));
    EXPECT_TRUE(W::keepWaitingForTap(held, false, false, false, dt));
    EXPECT_FALSE(W::keepWaitingForTap(held, true, false, false, dt));
    // Auto-advance off: the time never ends it.
    W::cTapWait manual{0.1f, false, false};
    for (int i = 0; i < 600; ++i) ASSERT_TRUE(W::keepWaitingForTap(manual, false, false, false, dt));
    // Auto-advance on: the time ends it, unless the line's voice still plays.
    auto framesUntilDone = [&](float seconds, bool voiceAtStart, int voiceFrames) {
        W::cTapWait s{seconds, false, voiceAtStart};
        int n = 0;
        while (W::keepWaitingForTap(s, false, true, n < voiceFrames, dt) && n < 1000) ++n;
        return n;
    };
    EXPECT_NEAR(framesUntilDone(2, true, 240), 240, 1);   // a 4 s voice outlasts a 2 s tap
    EXPECT_NEAR(framesUntilDone(2, true, 60), 121, 1);    // a 1 s voice does not
    EXPECT_NEAR(framesUntilDone(2, false, 240), 121, 1);  // a voice that began later is not waited for
}

}  // namespace
}  // namespace Braxo::Testing
