// The game's log lines: message operations write their text unchanged, format operations fill
// their items, assertions name themselves, dumps render arrays, and the frame-rate measurement
// publishes the mean of eight samples.
#include "core/debug.h"
#include "core/game_manager.h"
#include "core/misc.h"
#include "core/scene_parts.h"
#include "core_fixture.h"
#include "engine/animation/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace Braxo::Testing {
namespace {

using namespace Braxo::Sys;

// Calls the logging, dump, drawing, timing and parsing helpers directly and reads their effect
// back from return values, scene objects or the text that the fixture captures in logs. That text
// only grows within a test here, so a check that something is absent stands before the call that
// would write it. The frame-rate test stays outside the fixture and builds an Engine on a clock
// moved by hand, so its samples depend on the frames it counts out and not on real time.
class Logging : public CoreTest {};

TEST_F(Logging, MessagesKeepTheirBracesAndFormatsFillTheirItems) {
    // The text is itself full of braces. Run through a formatter, {"error_code":5} would be taken
    // for an item, so a message operation must pass it on untouched.
    cDebug::LogError(R"({"error_code":5})");
    EXPECT_TRUE(logs.contains(R"(error: {"error_code":5})"));
    cDebug::LogFormat("count {0}", 5);
    EXPECT_TRUE(logs.contains("info: count 5"));
    // The level does not filter this path: with Error set, an info line still arrives.
    cLog::setLevel(cLog::eLevel::Error);
    cDebug::Log("still written");
    EXPECT_TRUE(logs.contains("info: still written"));

    // With the object they concern, the lines read the same, braces kept.
    auto object = GameObject::create("Subject");
    // The second argument is the object concerned, not a value for {0}, so the item stays in the
    // text.
    cDebug::Log("about {0}", object.get());
    cDebug::LogWarning("warn {1}", object.get());
    // A null object is accepted and changes nothing in the line.
    cDebug::LogError("fail {}", nullptr);
    EXPECT_TRUE(logs.contains("info: about {0}"));
    EXPECT_TRUE(logs.contains("warning: warn {1}"));
    EXPECT_TRUE(logs.contains("error: fail {}"));
    cDebug::ClearDeveloperConsole();
    EXPECT_FALSE(cDebug::developerConsoleVisible());
}

TEST_F(Logging, WithoutThePlatformLogEveryLineIsDropped) {
    // The pointer is static and outlives the test, so it is put back before anything else runs. A
    // line sent meanwhile is dropped, not queued: it does not turn up after the plugin returns.
    cLog::plugin = nullptr;
    cDebug::LogError("lost");
    cLog::plugin = &Braxo::log;
    EXPECT_FALSE(logs.contains("lost"));
    // With the plugin back in place, a line at level None is still discarded.
    cLog::print(cLog::eLevel::None, "never a level");
    EXPECT_FALSE(logs.contains("never a level"));
    auto context = GameObject::create("Context");
    // The context comes before the format and is not counted among its values: {0} takes 2 and {1}
    // takes 3.
    cDebug::LogWarningFormat(context.get(), "{0} of {1}", 2, 3);
    EXPECT_TRUE(logs.contains("warning: 2 of 3"));
}

TEST_F(Logging, AssertionsAndExceptions) {
    cDebug::Assert(true, "quiet");
    // From here to AssertFormat the assertions fail, yet none leaves an "Asserts:" line. Only the
    // overload that takes a message alone, used further down, writes one.
    cDebug::Assert(false);
    auto context = GameObject::create("Context");
    cDebug::Assert(false, context.get());
    cDebug::Assert(false, "with a context", context.get());
    cDebug::AssertFormat(false, context.get(), "{0}", "formatted");
    EXPECT_FALSE(logs.contains("with a context"));
    EXPECT_FALSE(logs.contains("formatted"));
    EXPECT_FALSE(logs.contains("quiet"));
    // Has to run before the loud assertion, which writes this very prefix.
    EXPECT_FALSE(logs.contains("Asserts:"));
    cDebug::Assert(false, "loud");
    EXPECT_TRUE(logs.contains("error: Asserts:loud"));
    // The exception's own text comes first, then a line break and the second argument, in one
    // error entry.
    cDebug::LogException(std::runtime_error("broken"), "at the test");
    EXPECT_TRUE(logs.contains("error: broken\nat the test"));
}

TEST_F(Logging, DumpsOfArrays) {
    // The cast gives the template its element type, which a bare nullptr does not carry.
    EXPECT_EQ(cDump::ToString(static_cast<const std::vector<int>*>(nullptr)), "(arg is null)");
    std::vector<int> none;
    EXPECT_EQ(cDump::ToString(&none), "Length:0[]");
    std::vector<std::string> texts{"a", "b"};
    // Strings are laid out one to a line, each closed by a line break and without brackets, unlike
    // the other element types here.
    EXPECT_EQ(cDump::ToString(&texts), "Length:2\na\nb\n");
    auto first = GameObject::create("First");
    auto last = GameObject::create("Last");
    std::vector<Ref<Object>> objects{first, Ref<Object>(), last};
    // A null reference counts towards the length and leaves an empty place between two commas, so
    // the positions of the others can still be read.
    EXPECT_EQ(cDump::ToString(&objects), "Length:3[First (GameObject),,Last (GameObject)]");
}

TEST_F(Logging, DumpOfAnAnimationState) {
    AnimatorStateInfo state;
    state.length = 1.5f;
    state.loop = true;
    state.normalizedTime = 0.25f;
    state.shortNameHash = -42;
    state.speedMultiplier = 2;
    // speed and tagHash were not set above, so 1 and 0 are the defaults of the structure.
    EXPECT_EQ(cDump::ToString(state),
              " len:1.5 loop:True mTime:0.25 sHash:-42 speed:1 speedMultiplier:2 tagHash:0");
    state.loop = false;
    EXPECT_NE(cDump::ToString(state).find(" loop:False "), std::string::npos);
}

TEST_F(Logging, DebugLinesLastTheirDurationOrOneDrawnFrame) {
    // Counts the root objects of the active scene that carry both the name and a LineRenderer,
    // since each debug line is an object of its own.
    auto lines = [] {
        int count = 0;
        for (auto& root : Engine::current().scenes().active().rootObjects())
            if (root->name() == "DebugLine" && root->getComponent<LineRenderer>()) ++count;
        return count;
    };
    cDebug::DrawLine({0, 0, 0}, {1, 0, 0});
    cDebug::DrawRay({0, 0, 0}, {0, 2, 0}, Color{1, 0, 0, 1}, 0.5f, false);
    EXPECT_EQ(lines(), 2);
    step();  // the frame that draws them
    step();
    EXPECT_EQ(lines(), 1) << "a line without a duration goes after its frame";
    // Thirty more frames outlast the ray's half second, so its object goes too.
    step(30);
    EXPECT_EQ(lines(), 0);
}

// Real time that the test moves by hand, a frame at a time.
class SteppedClock final : public Clock {
  public:
    double seconds() const override { return now; }
    double now = 0;
};

TEST(FrameRate, TheStartValueHoldsForEightSamplesThenTheMeanOfTheLastEight) {
    auto owned = std::make_unique<SteppedClock>();
    // The engine takes ownership of the clock on the next line. This plain pointer is kept to move
    // the time and is valid only while the engine lives.
    SteppedClock* clock = owned.get();
    Engine engine(std::move(owned));
    // With a target frame rate set, the start value would not be the 100 expected below.
    cSys::setTargetFrameRate(-1);
    cMeasureFps fps(0.5f);
    EXPECT_EQ(fps.FPS(), 100) << "no target: 100";
    auto frames = [&](int count, double frameSeconds) {
        for (int i = 0; i < count; ++i) {
            clock->now += frameSeconds;
            fps.Update();
        }
    };
    frames(8 * 30, 1.0 / 60);  // eight samples of half a second
    EXPECT_EQ(fps.FPS(), 100);
    // Half a second is 30 frames. Even if rounding stretched each sample to 31, nine samples need
    // 279 frames and 280 have run by now.
    frames(40, 1.0 / 60);
    EXPECT_NEAR(fps.FPS(), 60, 0.5) << "the ninth sample publishes the mean";
    // 135 frames make 4.5 seconds, or nine samples: enough to push the 60-frame samples, and one
    // that may mix both rates, out of the window of eight.
    frames(9 * 15, 1.0 / 30);  // the game slows to 30 frames a second
    EXPECT_NEAR(fps.FPS(), 30, 0.5);
}

// A component's fields are copied onto one of its type; onto another type nothing is written.
TEST_F(Logging, ACopyOfAComponentTakesTheFieldsOfItsType) {
    auto source = GameObject::create("Source")->addComponent<mbWait>();
    source->m_TimeCount = 12;
    auto same = GameObject::create("Same")->addComponent<mbWait>();
    cMisc::CopyComponent(*source, *same);
    EXPECT_EQ(same->m_TimeCount, 12);
    auto other = GameObject::create("Other")->addComponent<mbTapSign>();
    // Both directions between unlike types are tried. Had the second one written anything, the 12
    // checked below could be lost.
    cMisc::CopyComponent(*source, *other);
    cMisc::CopyComponent(*other, *same);
    EXPECT_EQ(same->m_TimeCount, 12);
}

TEST_F(Logging, EnumParseGivesTheDefaultQuietlyForEmptyTextAndLoudlyForABadName) {
    EXPECT_EQ(cSys::EnumParse("", eSysMemory::_1G), eSysMemory::_1G);
    // Stands before the bad name, whose error line would make it fail.
    EXPECT_FALSE(logs.contains("error"));
    // Names match by exact case: "_2g" is refused and the default comes back, while "_2G" is found
    // below.
    EXPECT_EQ(cSys::EnumParse("_2g", eSysMemory::_1G), eSysMemory::_1G);
    EXPECT_TRUE(logs.contains("error: Requested value '_2g'"));
    EXPECT_EQ(cSys::EnumParse("_2G", eSysMemory::_1G), eSysMemory::_2G);
}

TEST_F(Logging, ParsingHelpersFallBack) {
    EXPECT_EQ(cMisc::LongParse(" 12 ", 0), 12);
    EXPECT_EQ(cMisc::IntParse("x", 3), 3);
    EXPECT_EQ(cMisc::DateTimeParse("2024-05-03 04:05:06", DateTime()).toString(), "2024-05-03 04:05:06");
    // Slashes do not fit the expected form, so the default is returned and, unlike in the readers
    // further down, an error is logged.
    EXPECT_EQ(cMisc::DateTimeParse("2024/05/03 04:05:06", DateTime()), DateTime());
    EXPECT_TRUE(logs.contains("error: DateTimeParse:"));
    // The integer version does not clamp t: 10 + 10 * 1.5 = 25. The float version below does, and
    // stops at 20.
    EXPECT_EQ(cMisc::Lerp(int64_t{10}, int64_t{20}, 1.5f), 25);
    EXPECT_FLOAT_EQ(cMisc::Lerp(10.0f, 20.0f, 1.5f), 20.0f);
    EXPECT_DOUBLE_EQ(cMisc::Lerp(10.0, 20.0, 1.5f), 25.0) << "t is not clamped in double precision";
    EXPECT_DOUBLE_EQ(cMisc::Lerp(10.0, 20.0, -0.5f), 5.0);

    // The other readers: the value, or the default for empty or unreadable text, without a log line.
    const size_t logged = logs.text().size();
    EXPECT_FLOAT_EQ(cMisc::FloatParse("2.5", 1), 2.5f);
    EXPECT_FLOAT_EQ(cMisc::FloatParse("", 1), 1.0f);
    // The whole text has to be a number; the readable start "2.5" is not taken.
    EXPECT_FLOAT_EQ(cMisc::FloatParse("2.5.1", 1), 1.0f);
    EXPECT_DOUBLE_EQ(cMisc::DoubleParse("-0.125", 0), -0.125);
    EXPECT_DOUBLE_EQ(cMisc::DoubleParse("x1", 7), 7.0);
    EXPECT_TRUE(cMisc::BoolParse("True", false));
    EXPECT_FALSE(cMisc::BoolParse("false", true));
    EXPECT_TRUE(cMisc::BoolParse("", true));
    EXPECT_FALSE(cMisc::BoolParse("yes", false));
    // Comparing sizes catches a new line whatever its wording.
    EXPECT_EQ(logs.text().size(), logged);
}

}  // namespace
}  // namespace Braxo::Testing
