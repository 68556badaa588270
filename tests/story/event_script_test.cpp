// The event script language: how one value parses into commands, how a source walks its numbered
// keys, the mascot's words and numbers, and how a player is driven (capabilities, break, exit).
#include <gtest/gtest.h>

#include <algorithm>

#include "content/localization.h"
#include "content/resources.h"
#include "core/game_manager.h"
#include "engine/base/random.h"
#include "engine/scene/game_object.h"
#include "server/session_fixture.h"
#include "story/event_script.h"
#include "story/story_atlases.h"
#include "story/tutorial_commands.h"
#include "story/ui_tutorial.h"
#include "story/zuze_controller.h"

namespace Braxo::Testing {
namespace {

using GM::cEventScriptCommands;
using C = cEventScriptCommands::eCommand;

// Follows the event script from text to player. Parse turns one value into commands with optional
// fields, Create and GetScripts collect the values under numbered keys, and Play runs the commands
// on a player. The parser is checked with tables, the sources with a small language table, and
// playing with a RecordingPlayer whose notes show the order of calls. The remaining cases cover
// the tutorial overlay, its catalogue and the mascot's tap wait.
struct ParseCase {
    const char* name;
    std::string text;
    std::vector<std::pair<C, std::vector<std::string>>> expected;  // fields; {"-"} for none
};

// Marks a command that must carry no field list at all, which differs from a list holding an empty
// text. It is compared as a whole, so a real list of a single "-" could not be expected in the
// table.
std::vector<std::string> none() {
    return {"-"};
}

// A text command has an empty first field and its text in the second, while most keyword commands
// keep the keyword there as it was written, "$WAIT" included. Mascot expressions are the
// exception: their first field is empty and the second is a number of three digits.
TEST(EventScript, ParsesValues) {
    const ParseCase cases[] = {
        {"three text lines make one text", "one\ntwo\nthree", {{C::InformationOn, {"", "one\ntwo\nthree"}}}},
        {"a comment splits two texts",
         "a\n$comment:x\nb",
         {{C::InformationOn, {"", "a"}}, {C::InformationOn, {"", "b"}}}},
        {"keywords ignore case, values keep it", "$WAIT:2", {{C::Wait, {"$WAIT", "2"}}}},
        {"a colon in the value makes a third field",
         "$nameon:Pip:the guide",
         {{C::NameOn, {"$nameon", "Pip", "the guide"}}}},
        {"a carriage return spoils a bare keyword", "$tap\r", {}},
        {"a carriage return stays in a value", "$wait:2\r", {{C::Wait, {"$wait", "2\r"}}}},
        {"an image line shows and hides",
         "$image:Guide",
         {{C::ImageOn, {"$image", "Guide"}}, {C::ImageOff, none()}}},
        {"a mascot word with one trailing blank", "$zuze:通常 ", {{C::ZuzeOn, {"", "001"}}}},
        {"a mascot number", "$zuze:12", {{C::ZuzeOn, {"", "012"}}}},
        {"zero hides the mascot", "$zuze:0", {{C::ZuzeOff, none()}}},
        {"a negative number hides the mascot", "$zuze: -3 ", {{C::ZuzeOff, none()}}},
        {"the hide word", "$zuze:消す", {{C::ZuzeOff, none()}}},
        {"a mascot line without a value is skipped", "$zuze\nhello", {{C::InformationOn, {"", "hello"}}}},
        {"a mascot line with a word it does not know is skipped", "$zuze:grin", {}},
        {"break drops the rest of the value", "a\n$break\nb", {{C::InformationOn, {"", "a"}}}},
        {"an unknown keyword is dropped but ends the text",
         "a\n$dance\nb",
         {{C::InformationOn, {"", "a"}}, {C::InformationOn, {"", "b"}}}},
        {"a blank before the dollar makes text", " $tap", {{C::InformationOn, {"", " $tap"}}}},
        {"empty lines are skipped", "a\n\nb", {{C::InformationOn, {"", "a\nb"}}}},
        {"a voice for the mascot", "$zuzevoiceon:hello", {{C::ZuzeVoiceOn, {"$zuzevoiceon", "hello"}}}},
    };
    for (const auto& c : cases) {
        auto got = cEventScriptCommands::Parse(c.text);
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].command, c.expected[i].first) << c.name;
            if (c.expected[i].second == none())
                EXPECT_FALSE(got[i].param.has_value()) << c.name;
            else
                EXPECT_EQ(got[i].param.value_or(std::vector<std::string>{}), c.expected[i].second) << c.name;
        }
    }
}

TEST(EventScript, EveryKeywordHasItsCommand) {
    const std::pair<const char*, C> keywords[] = {
        {"$pauseon", C::PauseOn},
        {"$pauseoff", C::PauseOff},
        {"$messageoff", C::InformationOff},
        {"$wait:1", C::Wait},
        {"$tap:2", C::Tap},
        {"$voiceon:v01", C::VoiceOn},
        {"$voiceoff", C::VoiceOff},
        {"$maskon", C::MaskOn},
        {"$maskoff", C::MaskOff},
        {"$imageload:a", C::ImageLoad},
        {"$imageon:a", C::ImageOn},
        {"$imageoff", C::ImageOff},
        {"$zuzevoiceoff", C::ZuzeVoiceOff},
        {"$bgmon:2", C::BgmOn},
        {"$bgmoff", C::BgmOff},
        {"$uniton:1", C::UnitOn},
        {"$unitoff", C::UnitOff},
        {"$nameon:Pip", C::NameOn},
        {"$nameoff", C::NameOff},
    };
    // Each line must give exactly one command. That separates "$imageon:a", which shows and stays,
    // from "$image:a", which brings its own hiding command.
    for (const auto& [line, command] : keywords) {
        auto got = cEventScriptCommands::Parse(line);
        ASSERT_EQ(got.size(), 1u) << line;
        EXPECT_EQ(got[0].command, command) << line;
    }
    // The mascot's words, each a number of its expression.
    const std::pair<const char*, const char*> words[] = {
        {"基本", "001"},   {"笑い", "002"},   {"楽しい", "003"},       {"怒り", "004"}, {"悲しい", "005"},
        {"疑問", "006"},   {"まじめ", "007"}, {"びっくり", "008"},     {"怖い", "009"}, {"悩む", "010"},
        {"ドヤ顔", "011"}, {"照れ", "012"},   {"ファイト一発", "013"}, {"+4", "004"},   {" 7", "007"},
    };
    for (const auto& [word, number] : words) {
        auto got = cEventScriptCommands::Parse(std::string("$zuze:") + word);
        ASSERT_EQ(got.size(), 1u) << word;
        EXPECT_EQ(got[0].command, C::ZuzeOn) << word;
        // Field 0 is empty for the mascot, so the number is in field 1. A sign or a leading blank
        // is accepted: "+4" gives "004" and " 7" gives "007".
        EXPECT_EQ((*got[0].param)[1], number) << word;
    }
    // Neither a word nor a whole number: logged and dropped, the lines around it kept.
    for (const char* bad : {"$zuze:1.5", "$zuze:", "$zuze:12abc", "$zuze:99999999999"}) {
        // The bad line stands between two texts. Two commands, not one "a\nb", show that a dropped
        // line still ends the text before it. The last number of the list does not fit in 32 bits.
        auto got = cEventScriptCommands::Parse(std::string("a\n") + bad + "\nb");
        ASSERT_EQ(got.size(), 2u) << bad;
        EXPECT_EQ(got[0].command, C::InformationOn) << bad;
        EXPECT_EQ(got[1].command, C::InformationOn) << bad;
    }
}

TEST(EventScript, MascotLinesMarkTheRead) {
    // NeedsZuze is shared by all reads, so a read without a mascot line has to leave it false. In
    // the second read the absent first entry must not keep the "$zuze" line behind it from being
    // seen.
    cEventScriptCommands::Create(std::vector<std::optional<std::string>>{"hello"});
    EXPECT_FALSE(cEventScriptCommands::NeedsZuze);
    cEventScriptCommands::Create(std::vector<std::optional<std::string>>{std::nullopt, "$zuze:2", "hi"});
    EXPECT_TRUE(cEventScriptCommands::NeedsZuze);
}

class EventSources : public SessionStateTest {
  protected:
    EventSources() {
        // Story_ runs from 1 to 3 without a gap, and its second value is quoted because it holds
        // line breaks. The home talks are two blocks ten numbers apart: 0000 and 0001, ended by
        // the missing 0002, and 0010 alone.
        Sys::cLocalization::table().load(
            "Key,English\n"
            "Story_0001,first\n"
            "Story_0002,\"a\n$break\nb\"\n"
            "Story_0003,third\n"
            "Zuze_Home_0000,zero\n"
            "Zuze_Home_0001,one\n"
            "Zuze_Home_0010,ten\n");
        Sys::cLocalization::setLanguage("English");
    }
};

TEST_F(EventSources, WalksNumberedKeysUntilOneIsMissing) {
    auto commands = cEventScriptCommands::Create("Story_", 1);
    // The "$break" in the second value drops only its own "b"; the walk goes on to the third key.
    // It stops at the missing Story_0004.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ((*commands[0].param)[1], "first");
    EXPECT_EQ((*commands[1].param)[1], "a");
    EXPECT_EQ((*commands[2].param)[1], "third");
    EXPECT_TRUE(cEventScriptCommands::Create("Missing_", 1).empty());
    // With no first key GetScripts gives no list at all, while Create gives an empty one.
    EXPECT_FALSE(cEventScriptCommands::GetScripts("Missing_", 1).has_value());
    EXPECT_EQ(cEventScriptCommands::GetScripts("Story_", 2)->size(), 2u);
}

// The talks chosen after the game's random source was seeded: each a whole numbered block.
std::vector<std::string> homeTalksFrom(uint32_t seed) {
    // The source is shared by the whole game, so it is seeded here to make the 20 choices
    // repeatable.
    Random::shared().reseed(seed);
    std::vector<std::string> firsts;
    for (int i = 0; i < 20; ++i) {
        auto talk = cEventScriptCommands::CreateHoneZuZe(true);
        // An empty result stands for a talk that could not be made; the caller's check for 20
        // entries catches it.
        if (!talk) return {};
        std::vector<std::string> texts;
        for (auto& c : *talk) texts.push_back((*c.param)[1]);
        // A talk must be a whole block from its first line: "one" alone, or "zero" without "one",
        // fails here.
        EXPECT_TRUE(texts == std::vector<std::string>({"zero", "one"}) ||
                    texts == std::vector<std::string>({"ten"}));
        firsts.push_back(texts.front());
    }
    return firsts;
}

TEST_F(EventSources, HomeTalkIsOneOfTheNumberedBlocksDrawnFromTheGamesRandomSource) {
    const std::vector<std::string> talks = homeTalksFrom(11);
    ASSERT_EQ(talks.size(), 20u);
    EXPECT_NE(std::find(talks.begin(), talks.end(), "zero"), talks.end());
    EXPECT_NE(std::find(talks.begin(), talks.end(), "ten"), talks.end());
    // The same seed talks the same; each choice is one draw of the source over the two talks.
    EXPECT_EQ(homeTalksFrom(11), talks);
    // A second source with the same seed foretells the choices. range(0, 2) gives 0 or 1, and an
    // extra draw anywhere in the game's choice would shift the two sequences against each other.
    Random expected(11);
    for (const std::string& first : talks) EXPECT_EQ(first, expected.range(0, 2) == 0 ? "zero" : "ten");
    EXPECT_FALSE(cEventScriptCommands::CreateHoneZuZe(false).has_value());
}

// A player that writes down what it was asked to do.
class RecordingPlayer : public GM::iEventScriptPlayerBase, public GM::iEventScriptPlayerMask {
  public:
    std::vector<std::string> calls;
    bool breakAfterFirst = false;
    bool broken = false;
    // The text is taken by value because a coroutine keeps its own copy of such a parameter, while
    // a reference could outlive the temporary string the callers pass. With breakAfterFirst set,
    // the break is raised from within the first noted command.
    Routine note(std::string what) {
        calls.push_back(std::move(what));
        if (breakAfterFirst) broken = true;
        co_return;
    }
    // Reads the second field, so a text command must come with a field list.
    Routine InformationOn(GM::ScriptParam p) override { return note("text " + (*p)[1]); }
    Routine InformationOff(GM::ScriptParam) override { return note("textoff"); }
    Routine VoiceOn(GM::ScriptParam) override { return note("voice"); }
    Routine VoiceOff(GM::ScriptParam) override { return note("voiceoff"); }
    Routine Wait(GM::ScriptParam) override { return note("wait"); }
    Routine Tap(GM::ScriptParam) override { return note("tap"); }
    Routine ExitPlay() override { return note("exit"); }
    bool IsBreak() const override { return broken; }
    void setIsBreak(bool v) override { broken = v; }
    Routine MaskOn(GM::ScriptParam) override { return note("maskon"); }
    Routine MaskOff(GM::ScriptParam) override { return note("maskoff"); }
};

class EventPlay : public SessionStateTest {
  protected:
    // The player is passed as a plain pointer and must outlive the steps taken here. The recorded
    // commands finish without waiting, so three steps are enough to reach the exit.
    void play(RecordingPlayer& player, cEventScriptCommands::Commands commands) {
        auto host = GameObject::create("Host");
        auto c = host->addComponent<Component>();
        c->startRoutine(cEventScriptCommands::Play(&player, std::move(commands)));
        step(3);
    }
};

TEST_F(EventPlay, SkipsWhatThePlayerCannotDoAndAlwaysExits) {
    RecordingPlayer player;
    play(player, std::make_shared<const std::vector<cEventScriptCommands::Com>>(
                     cEventScriptCommands::Parse("$bgmon:1\n$maskon\nhello\n$pauseon\n$tap")));
    // The player has neither music nor pause functions, so "$bgmon" and "$pauseon" leave no trace
    // and do not stop the commands that follow them.
    EXPECT_EQ(player.calls, std::vector<std::string>({"maskon", "text hello", "tap", "exit"}));

    RecordingPlayer none;
    play(none, nullptr);
    EXPECT_EQ(none.calls, std::vector<std::string>({"exit"}));

    RecordingPlayer broken;
    // A break raised before the start means that no command runs, yet the exit is still called.
    broken.broken = true;
    play(broken,
         std::make_shared<const std::vector<cEventScriptCommands::Com>>(cEventScriptCommands::Parse("a")));
    EXPECT_EQ(broken.calls, std::vector<std::string>({"exit"}));

    RecordingPlayer stops;
    stops.breakAfterFirst = true;
    play(stops, std::make_shared<const std::vector<cEventScriptCommands::Com>>(
                    cEventScriptCommands::Parse("a\n$tap\nb")));
    // The break is noticed after "text a", so the tap and the second text are left out and the
    // exit follows at once.
    EXPECT_EQ(stops.calls, std::vector<std::string>({"text a", "exit"}));
}

// The overlay plays no unit voices and cannot be skipped: a voice line costs one frame, and
// setting the break changes nothing.
TEST_F(EventPlay, TheTutorialOverlayIgnoresVoicesAndTheSkip) {
    auto params = [](std::vector<std::string> v) { return GM::ScriptParam(std::move(v)); };
    auto host = GameObject::create("UI_Tutorial");
    auto tutorial = host->addComponent<Story::mbUI_Tutorial>();
    // Adding the component does not make it the overlay on screen, so Destroy has nothing to end
    // and the host object stays.
    EXPECT_EQ(Story::mbUI_Tutorial::instance(), nullptr);
    Story::mbUI_Tutorial::Destroy();  // none on screen: nothing to end
    EXPECT_TRUE(host);
    for (bool on : {true, false}) {
        RoutineHandle voice = tutorial->startRoutine(on ? tutorial->VoiceOn(params({"$voiceon", "3"}))
                                                        : tutorial->VoiceOff(std::nullopt));
        EXPECT_TRUE(voice.running());
        step();
        EXPECT_FALSE(voice.running()) << on;
    }
    tutorial->setIsBreak(true);
    EXPECT_FALSE(tutorial->IsBreak());
    // "$tap" waits as "$wait" does: for a touch after at least its seconds.
    RoutineHandle tap = tutorial->startRoutine(tutorial->Tap(params({"$tap", "0.1"})));
    step(30);
    EXPECT_TRUE(tap.running());
}

// The battle overlay's own mascot is dressed from the mascot atlas. Before the atlas is in, the
// figure waits out of sight while the atlas is fetched, and a figure gone meanwhile is not waited for.
TEST_F(EventPlay, TheBattleMascotWaitsOutOfSightForItsPictures) {
    GameObject::create("GameManager")->addComponent<Sys::mbGameManager>();
    auto figure = GameObject::create("ZuZeBody01");
    ASSERT_FALSE(Story::cZuzeAtlas::IsDownloaded());
    // The count is taken beforehand because other requests may already be queued; dressing the
    // figure must add exactly one.
    const size_t queued = Sys::cResources::Instance().queued();
    Story::mbUI_Tutorial::ModifyZuzeBody01(figure);
    EXPECT_FALSE(figure->activeSelf());
    EXPECT_EQ(Sys::cResources::Instance().queued(), queued + 1);
    step(30);
    EXPECT_FALSE(figure->activeSelf()) << "no pictures yet";
    // The figure goes while its pictures are still awaited. The steps after it run with the figure
    // gone.
    destroy(Ref<Object>(figure));
    step(2);
    EXPECT_FALSE(figure);
}

TEST(TutorialCatalogue, SourcesAtlasAndWaits) {
    using T = GM::eTutorialType;
    // The first play has no numbered script, which a null prefix tells; the others name a prefix
    // and the number their keys start from.
    EXPECT_EQ(Story::cTutorialCommands::Source(T::FirstPlay).prefix, nullptr);
    EXPECT_STREQ(Story::cTutorialCommands::Source(T::FirstResult).prefix, "Tutorial_Play_");
    EXPECT_EQ(Story::cTutorialCommands::Source(T::FirstResult).top, 100);
    EXPECT_EQ(Story::cTutorialCommands::Source(static_cast<T>(13)).top, 101);
    EXPECT_EQ(Story::cTutorialCommands::Source(static_cast<T>(26)).top, 901);
    // Only these types pass the atlas check. The two lists sample both sides, with 4 to 6 lying
    // between accepted ones, so the rule is not a simple upper limit.
    for (int t : {0, 1, 2, 3, 7})
        EXPECT_TRUE(Story::mbUI_Tutorial::IsTutorialAtlasDL(static_cast<T>(t))) << t;
    for (int t : {4, 5, 6, 8, 26})
        EXPECT_FALSE(Story::mbUI_Tutorial::IsTutorialAtlasDL(static_cast<T>(t))) << t;

    auto params = [](std::vector<std::string> v) { return GM::ScriptParam(std::move(v)); };
    // Without fields the given default counts. A carriage return left in the value by the parser
    // does not spoil the number, so "1.5\r" is 1.5, but a word gives no time at all, not the
    // default.
    EXPECT_EQ(Story::mbUI_Tutorial::waitSeconds(std::nullopt, 0.25f), 0.25f);
    EXPECT_EQ(Story::mbUI_Tutorial::waitSeconds(params({"$wait", "2"}), 0.25f), 2.f);
    EXPECT_EQ(Story::mbUI_Tutorial::waitSeconds(params({"$wait", "1.5\r"}), 0.25f), 1.5f);
    EXPECT_FALSE(Story::mbUI_Tutorial::waitSeconds(params({"$wait", "soon"}), 0.25f).has_value());
}

TEST(TutorialBalloon, WidthSetsTheHorizontalScale) {
    Story::mbUI_Tutorial t;
    // The values follow (width - 100) / 900: 280 gives 180 / 900 = 0.2 and 370 gives 270 / 900 =
    // 0.3. A width of 50 would give a negative scale and is held at 0.
    EXPECT_NEAR(t.balloonScaleFor(280), 0.2f, 1e-5);
    EXPECT_NEAR(t.balloonScaleFor(370), 0.3f, 1e-5);
    EXPECT_NEAR(t.balloonScaleFor(460), 0.4f, 1e-5);
    EXPECT_NEAR(t.balloonScaleFor(190), 0.1f, 1e-5);
    EXPECT_EQ(t.balloonScaleFor(50), 0.f);
}

TEST(MascotTapWait, NeedsAHoldAfterTheMinimumThenARelease) {
    using Z = Story::mbZuzeController;
    // The first number is the time before which a finger does not count. The state is carried from
    // call to call, so the calls must keep their order: had the hold at 0.5 been counted, the free
    // finger at 1.1 would already have ended the wait.
    Z::cTapState s{1.0, false, false};
    EXPECT_TRUE(Z::keepWaiting(s, 0.5, true));    // too early: a held finger does not count
    EXPECT_TRUE(Z::keepWaiting(s, 1.1, false));   // not yet held
    EXPECT_TRUE(Z::keepWaiting(s, 1.2, true));    // held
    EXPECT_TRUE(Z::keepWaiting(s, 1.3, true));    // still held
    EXPECT_FALSE(Z::keepWaiting(s, 1.4, false));  // released: done

    Z::cTapState held{0.25, false, false};
    EXPECT_TRUE(Z::keepWaiting(held, 0.3, true));  // a finger held from before counts
    EXPECT_FALSE(Z::keepWaiting(held, 0.4, false));
}

}  // namespace
}  // namespace Braxo::Testing
