/*
 * Checks what the version registry answers after taking in a list of records: versions and sizes
 * by name, and the names picked out for the play and story lists. The list comes from a file on
 * disk, from records serialised in the test, or over the content server. The registry is reached
 * through static calls, so a test starts it up or resets it before asking anything.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "bake/version_list_writer.h"
#include "content/version.h"
#include "content_fixture.h"
#include "engine/assets/version_list.h"

namespace Braxo::Testing {
namespace {

using Sys::cVersion;

// A file that cannot be opened yields an empty string, which the caller has to check for.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Version : public ContentTest {
  protected:
    // Startup has to come before Read. The bytes are handed over directly, so the list is in place
    // without running any frames.
    void read(const std::string& bytes) {
        cVersion::Startup();
        cVersion::Read({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    }
};

// The list made by an independent serialiser: entry i has version i + 1 and size 1000 (i + 1) + 7.
TEST_F(Version, ReadsTheListOfAnIndependentWriter) {
    std::string bytes = readFile(BRAXO_TEST_DATA "/version-list.bin");
    ASSERT_FALSE(bytes.empty());
    read(bytes);
    ASSERT_TRUE(cVersion::IsDoneStartup());
    std::vector<std::string> plays = cVersion::GetUnloadPlayList();
    int checked = 0;
    std::string error;
    // The same bytes are parsed a second time to get the names in file order, since the expected
    // numbers follow from the position: entry 0 has version 1 and size 1007.
    auto records = readVersionList({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, error);
    ASSERT_TRUE(records) << error;
    for (size_t i = 0; i < records->size(); ++i) {
        const std::string& name = (*records)[i].name;
        EXPECT_EQ(cVersion::GetVersion(name), int(i) + 1) << name;
        EXPECT_EQ(cVersion::GetSize(name), 1000 * (int(i) + 1) + 7) << name;
        ++checked;
    }
    // An empty list would pass the loop without comparing anything.
    EXPECT_GT(checked, 0);
}

TEST_F(Version, NamesThePlayListAndTheStories) {
    // Near misses are mixed in: enemy012 has three digits and enemy00123 five, against four in
    // enemy0012, and boss_st_x contains st_ but does not begin with it.
    std::vector<VersionRecord> list = {{"enemy0012", 1, 10, 0},         {"mapgimmick0114", 1, 10, 0},
                                       {"icutinunit0034", 1, 10, 0},    {"enemy012", 1, 10, 0},
                                       {"enemy00123", 1, 10, 0},        {"unit0001", 1, 10, 0},
                                       {"stage001001001001", 1, 10, 0}, {"st_prestage001001001001", 1, 10, 0},
                                       {"st_unit0001", 1, 10, 0},       {"boss_st_x", 1, 10, 0}};
    auto bytes = Bake::writeVersionList(list);
    read(std::string(bytes.begin(), bytes.end()));
    std::vector<std::string> plays = {"enemy0012", "mapgimmick0114", "icutinunit0034"};
    EXPECT_EQ(cVersion::GetUnloadPlayList(), plays);
    std::vector<std::string> keep = {"mapgimmick0114"};
    EXPECT_EQ(cVersion::GetUnloadPlayList(&keep), (std::vector<std::string>{"enemy0012", "icutinunit0034"}));
    EXPECT_EQ(cVersion::GetStoryList(), (std::vector<std::string>{"st_prestage001001001001", "st_unit0001"}));
    EXPECT_EQ(cVersion::GetSize("nothing"), 0);
    EXPECT_TRUE(m_Log.contains("GetSize(nothing):missing"));
}

TEST_F(Version, ADamagedFileIsAnEmptyListAndStartUpGoesOn) {
    read("garbage that is no stream");
    EXPECT_TRUE(cVersion::IsDoneStartup());
    EXPECT_FALSE(cVersion::IsExist("enemy0001"));
    EXPECT_TRUE(cVersion::GetUnloadPlayList().empty());
}

TEST_F(Version, BeforeStartUpNothingIsKnownAndNothingIsSaid) {
    cVersion::Reset();
    EXPECT_EQ(cVersion::GetSize("x"), 0);
    EXPECT_FALSE(m_Log.contains("GetSize"));
    EXPECT_TRUE(cVersion::GetUnloadPlayList().empty());
}

TEST_F(Version, ArrivesOverTheContentServer) {
    serve("enemy0003", {{"assets/e.txt", AssetKind::Text, "e"}});
    cVersion::Startup();
    // The transfer needs frames to run, so start-up cannot be done right after the call.
    EXPECT_FALSE(cVersion::IsDoneStartup());
    ASSERT_TRUE(frameUntil([] { return cVersion::IsDoneStartup(); }));
    EXPECT_EQ(cVersion::GetVersion("enemy0003"), 1);
    EXPECT_EQ(cVersion::GetUnloadPlayList(), std::vector<std::string>{"enemy0003"});
}

}  // namespace
}  // namespace Braxo::Testing
