#include <gtest/gtest.h>

#include "script.h"
#include "text_keys.h"

namespace Braxo::Drive {
namespace {

Command only(const std::string& line) {
    std::string error;
    auto script = parseScript(line, "s", error);
    EXPECT_TRUE(script) << error;
    if (!script || script->commands.size() != 1) return {};
    return script->commands[0];
}

TEST(DriveScript, ReadsTargetsDurationsAndOptions) {
    auto tap = only("tap \"Start \\\"now\\\"\"");
    EXPECT_EQ(tap.target.kind, Target::Kind::Text);
    EXPECT_EQ(tap.target.value, "Start \"now\"");
    EXPECT_EQ(only("tap /Canvas/Menu").target.kind, Target::Kind::Path);
    EXPECT_EQ(only("expect view VIEW_Home").target.kind, Target::Kind::View);
    EXPECT_EQ(only("wait-for window WINDOW_Common").target.value, "WINDOW_Common");

    auto point = only("tap @10.5,20");
    EXPECT_EQ(point.target.kind, Target::Kind::Point);
    EXPECT_EQ(point.target.x, 10.5f);
    EXPECT_EQ(point.target.y, 20.0f);

    EXPECT_EQ(only("wait 1.5s").frames, 90);
    EXPECT_EQ(only("wait 0.01s").frames, 1);  // never shorter than asked
    EXPECT_EQ(only("wait 7").frames, 7);
    auto waitFor = only("wait-for no alert within 2s");
    EXPECT_TRUE(waitFor.absent);
    EXPECT_EQ(waitFor.target.kind, Target::Kind::Alert);
    EXPECT_EQ(waitFor.frames, 120);

    auto drag = only("drag Knob by 30,-40 frames 5");
    EXPECT_EQ(drag.dx, 30.0f);
    EXPECT_EQ(drag.dy, -40.0f);
    EXPECT_EQ(drag.frames, 5);
    // Scrolling down pushes the content up: the finger moves up the screen.
    auto scroll = only("scroll List down 200");
    EXPECT_EQ(scroll.dy, -200.0f);
    EXPECT_EQ(scroll.dx, 0.0f);

    std::string error;
    auto script = parseScript("# a comment\n\n  tap Go  \r\nwait 1\n", "s", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->commands.size(), 2u);
    EXPECT_EQ(script->commands[0].line, 3);
    EXPECT_EQ(script->commands[0].source, "tap Go");
}

TEST(DriveScript, MistakesNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"wait", "s:1: missing the time to wait"},
        {"wait 2m", "s:1: the time to wait must be frames (30) or seconds (1.5s)"},
        {"wait 1\ntap \"open", "s:2: a quoted text is not closed"},
        {"tap alert", "s:1: the native alert is answered, not touched"},
        {"drag A B", "s:1: drag needs \"to TARGET\" or \"by DX,DY\""},
        {"scroll List sideways", "s:1: scroll goes up, down, left or right"},
        {"expect screen big", "s:1: a screen size is written WxH"},
        {"png ../escape", "s:1: a picture's name is a plain file name"},
        {"type hello", "s:1: the text to type must be in double quotes"},
        {"server explode login", "s:1: unknown server fault \"explode\""},
        {"server stall login times 0", "s:1: times must be 1 or more"},
        {"tap A B", "s:1: unexpected \"B\""},
        {"tap @1", "s:1: a point is written @X,Y"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseScript(c.text, "s", error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(DriveTextKeys, WordsJoinedByUnderscoresAreKeys) {
    for (const char* key : {"Error_Title", "Warning_Text1", "Unit_0001", " Gacha_Rate_Up "})
        EXPECT_TRUE(looksLikeTextKey(key)) << key;
    for (const char* text : {"Start", "Error Title", "_Hidden", "Trailing_", "Double__Under", "1_2",
                             "HP: 1_000", "ステージ_1", ""})
        EXPECT_FALSE(looksLikeTextKey(text)) << text;
}

}  // namespace
}  // namespace Braxo::Drive
