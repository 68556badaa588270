#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "engine/device/settings.h"
#include "log_capture.h"
#include "scratch_folder.h"

namespace Braxo {
namespace {

class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const char* value) : m_Name(name) { ::setenv(name, value, 1); }
    ~ScopedEnvironment() { ::unsetenv(m_Name); }

  private:
    const char* m_Name;
};

TEST(Settings, EnvironmentOverridesTheFile) {
    Testing::ScratchFolder folder;
    auto file = folder / "settings.json";
    std::ofstream(file) << R"({"game_server": "http://127.0.0.1:8000/", "protocol_key": "0123456789abcdef",
                               "transport.timeout": 30})";
    Settings settings = Settings::load(file);
    EXPECT_EQ(settings.text("game_server"), "http://127.0.0.1:8000/");
    EXPECT_EQ(settings.integer("transport.timeout", 0), 30);
    EXPECT_EQ(settings.text("missing", "fallback"), "fallback");
    EXPECT_FALSE(settings.has("missing"));

    ScopedEnvironment server("BRAXO_GAME_SERVER", "http://127.0.0.1:9000/");
    ScopedEnvironment timeout("BRAXO_TRANSPORT_TIMEOUT", "45");
    ScopedEnvironment fresh("BRAXO_CONTENT_SERVER", "");
    EXPECT_EQ(settings.text("game_server"), "http://127.0.0.1:9000/");
    EXPECT_EQ(settings.integer("transport.timeout", 0), 45);
    EXPECT_EQ(settings.text("protocol_key"), "0123456789abcdef");
    // Set but empty is still set: it can blank out the file's value.
    EXPECT_TRUE(settings.has("content_server"));
    EXPECT_EQ(settings.text("content_server", "fallback"), "");
}

TEST(Settings, BadFilesAndValuesFallBack) {
    Testing::ScratchFolder folder;
    EXPECT_FALSE(Settings::load(folder / "absent.json").has("anything"));

    auto file = folder / "settings.json";
    std::ofstream(file) << R"({"a": "1", "b": {"nested": true}})";
    Testing::LogCapture log;
    Settings ignored = Settings::load(file);
    Settings settings;
    settings.set("port", "80x");
    EXPECT_EQ(settings.integer("port", 7), 7);
    EXPECT_FALSE(ignored.has("a"));
    EXPECT_TRUE(log.contains("settings.json")) << log.text();
    EXPECT_TRUE(log.contains("port")) << log.text();
}

// A file that is there but cannot be used says why, so that the game can tell the player; one that
// is read, or absent, has nothing to say.
TEST(Settings, ADamagedFileSaysWhyItWasIgnored) {
    Testing::ScratchFolder folder;
    auto file = folder / "settings.json";
    Testing::LogCapture log;
    struct Case {
        const char* text;
        bool damaged;
    };
    for (const Case& c : {Case{R"({"game_server": "http://127.0.0.1:8000/", "protocol_key": "01234)", true},
                          Case{R"(["game_server"])", true}, Case{"", true},
                          Case{R"({"protocol_key": "0123456789abcdef"})", false}}) {
        SCOPED_TRACE(c.text);
        std::ofstream(file, std::ios::trunc) << c.text;
        Settings settings = Settings::load(file);
        EXPECT_EQ(!settings.fileProblem().empty(), c.damaged) << settings.fileProblem();
        EXPECT_EQ(settings.has("protocol_key"), !c.damaged);
    }
    EXPECT_TRUE(Settings::load(folder / "absent.json").fileProblem().empty());
}

TEST(Settings, EnvironmentNames) {
    EXPECT_EQ(Settings::environmentName("protocol_key"), "BRAXO_PROTOCOL_KEY");
    EXPECT_EQ(Settings::environmentName("content-server.url"), "BRAXO_CONTENT_SERVER_URL");
}

}  // namespace
}  // namespace Braxo
