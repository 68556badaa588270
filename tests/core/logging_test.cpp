// The game's log lines: message operations write their text unchanged, format operations fill
// their items, assertions name themselves, dumps render arrays, and the frame-rate measurement
// publishes the mean of eight samples.
#include "core/debug.h"
#include "core/game_manager.h"
#include "core/misc.h"
#include "core_fixture.h"

namespace Braxo::Testing {
namespace {

using namespace Braxo::Sys;

class Logging : public CoreTest {};

TEST_F(Logging, MessagesKeepTheirBracesAndFormatsFillTheirItems) {
    cDebug::LogError(R"({"error_code":5})");
    EXPECT_TRUE(logs.contains(R"(error: {"error_code":5})"));
    cDebug::LogFormat("count {0}", 5);
    EXPECT_TRUE(logs.contains("info: count 5"));
    cLog::setLevel(cLog::eLevel::Error);
    cDebug::Log("still written");
    EXPECT_TRUE(logs.contains("info: still written"));
}

TEST_F(Logging, AssertionsAndExceptions) {
    cDebug::Assert(true, "quiet");
    cDebug::Assert(false);
    EXPECT_FALSE(logs.contains("quiet"));
    EXPECT_FALSE(logs.contains("Asserts:"));
    cDebug::Assert(false, "loud");
    EXPECT_TRUE(logs.contains("error: Asserts:loud"));
    cDebug::LogException(std::runtime_error("broken"), "at the test");
    EXPECT_TRUE(logs.contains("error: broken\nat the test"));
}

TEST_F(Logging, DumpsOfArrays) {
    EXPECT_EQ(cDump::ToString(static_cast<const std::vector<int>*>(nullptr)), "(arg is null)");
    std::vector<int> none;
    EXPECT_EQ(cDump::ToString(&none), "Length:0[]");
    std::vector<std::string> texts{"a", "b"};
    EXPECT_EQ(cDump::ToString(&texts), "Length:2\na\nb\n");
    auto first = GameObject::create("First");
    auto last = GameObject::create("Last");
    std::vector<Ref<Object>> objects{first, Ref<Object>(), last};
    EXPECT_EQ(cDump::ToString(&objects), "Length:3[First (GameObject),,Last (GameObject)]");
}

TEST_F(Logging, EnumParseGivesTheDefaultQuietlyForEmptyTextAndLoudlyForABadName) {
    EXPECT_EQ(cSys::EnumParse("", eSysMemory::_1G), eSysMemory::_1G);
    EXPECT_FALSE(logs.contains("error"));
    EXPECT_EQ(cSys::EnumParse("_2g", eSysMemory::_1G), eSysMemory::_1G);
    EXPECT_TRUE(logs.contains("error: Requested value '_2g'"));
    EXPECT_EQ(cSys::EnumParse("_2G", eSysMemory::_1G), eSysMemory::_2G);
}

TEST_F(Logging, ParsingHelpersFallBack) {
    EXPECT_EQ(cMisc::LongParse(" 12 ", 0), 12);
    EXPECT_EQ(cMisc::IntParse("x", 3), 3);
    EXPECT_EQ(cMisc::DateTimeParse("2024-05-03 04:05:06", DateTime()).toString(), "2024-05-03 04:05:06");
    EXPECT_EQ(cMisc::DateTimeParse("2024/05/03 04:05:06", DateTime()), DateTime());
    EXPECT_TRUE(logs.contains("error: DateTimeParse:"));
    EXPECT_EQ(cMisc::Lerp(int64_t{10}, int64_t{20}, 1.5f), 25);
    EXPECT_FLOAT_EQ(cMisc::Lerp(10.0f, 20.0f, 1.5f), 20.0f);
}

}  // namespace
}  // namespace Braxo::Testing
