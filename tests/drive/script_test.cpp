/*
 * Checks the readers behind the driver's scripts: text goes in, and the tests compare the commands
 * or the message that come out, without a game running. parseScript turns lines into a list of
 * Command values, and parseSweep turns a table of rows into the same kind of list, so a sweep can
 * be compared as plain script lines. Both report a mistake through an error string that begins
 * with the script's name and the line, "s:2:" for the second line of "s". The last tests cover
 * looksLikeTextKey and firstCjkCharacter, which judge one string at a time and need no parser.
 */
#include <gtest/gtest.h>

#include "script.h"
#include "sweep_table.h"
#include "text_keys.h"

namespace Braxo::Drive {
namespace {

// Parses a text that should hold exactly one command and returns it. A parse error is recorded as
// a failure with its message; after an error, or with another count of commands, the result is a
// default Command, so the calling test goes on to its own checks instead of indexing an empty
// list.
Command only(const std::string& line) {
    std::string error;
    auto script = parseScript(line, "s", error);
    EXPECT_TRUE(script) << error;
    if (!script || script->commands.size() != 1) return {};
    return script->commands[0];
}

TEST(DriveScript, ReadsTargetsDurationsAndOptions) {
    // A backslash keeps a quote inside the quoted text, so the target's value has the inner quotes
    // but neither the outer ones nor the backslashes.
    auto tap = only("tap \"Start \\\"now\\\"\"");
    EXPECT_EQ(tap.target.kind, Target::Kind::Text);
    EXPECT_EQ(tap.target.value, "Start \"now\"");
    EXPECT_EQ(only("tap /Canvas/Menu").target.kind, Target::Kind::Path);
    EXPECT_EQ(only("expect view VIEW_Home").target.kind, Target::Kind::View);
    EXPECT_EQ(only("wait-for window WINDOW_Common").target.value, "WINDOW_Common");

    // 10.5 and 20 have exact float values, which is why plain equality is enough here.
    auto point = only("tap @10.5,20");
    EXPECT_EQ(point.target.kind, Target::Kind::Point);
    EXPECT_EQ(point.target.x, 10.5f);
    EXPECT_EQ(point.target.y, 20.0f);

    // Seconds become frames at 60 a second: 1.5 * 60 = 90. A bare number, as in "wait 7", is
    // already a count of frames.
    EXPECT_EQ(only("wait 1.5s").frames, 90);
    EXPECT_EQ(only("wait 0.01s").frames, 1);  // never shorter than asked
    EXPECT_EQ(only("wait 7").frames, 7);
    // The word "no" does not change the target; it sets `absent`, so the same wait passes when the
    // alert is gone. The limit lands in `frames`, 2 * 60 = 120.
    auto waitFor = only("wait-for no alert within 2s");
    EXPECT_TRUE(waitFor.absent);
    EXPECT_EQ(waitFor.target.kind, Target::Kind::Alert);
    EXPECT_EQ(waitFor.frames, 120);

    auto drag = only("drag Knob by 30,-40 frames 5");
    // "by" takes signed offsets, and both signs come through unchanged.
    EXPECT_EQ(drag.dx, 30.0f);
    EXPECT_EQ(drag.dy, -40.0f);
    EXPECT_EQ(drag.frames, 5);
    // Scrolling down pushes the content up: the finger moves up the screen.
    auto scroll = only("scroll List down 200");
    EXPECT_EQ(scroll.dy, -200.0f);
    EXPECT_EQ(scroll.dx, 0.0f);

    auto view = only("open view Home \"banner\"");
    EXPECT_EQ(view.kind, Command::Kind::Open);
    // One command kind opens both views and windows; the `window` flag alone tells them apart, and
    // the name is kept as written, without a VIEW_ or WINDOW_ prefix.
    EXPECT_FALSE(view.window);
    EXPECT_EQ(view.name, "Home");
    EXPECT_EQ(view.text, "banner");
    auto window = only("open window GameSetting");
    EXPECT_TRUE(window.window);
    EXPECT_EQ(window.name, "GameSetting");
    // The target of "expect fits" is optional: bare, it must still parse as a command of its own,
    // and with a window after it the target is filled in.
    EXPECT_EQ(only("expect fits").kind, Command::Kind::ExpectFits);
    EXPECT_EQ(only("expect fits window WINDOW_User").target.value, "WINDOW_User");
    EXPECT_EQ(only("restart new-save").name, "new-save");
    EXPECT_EQ(only("restart server").name, "server");
    // "maybe" is stored in the same `absent` field that "no" sets for a wait, so code that reads
    // the field has to look at the command's kind as well.
    EXPECT_TRUE(only("expect-error \"404\" maybe").absent);
    EXPECT_EQ(only("server fail end after 2 times 3").after, 2);
    EXPECT_EQ(only("seed 12").seed, 12u);
    EXPECT_EQ(only("expect input").kind, Command::Kind::ExpectInput);
    EXPECT_EQ(only("expect input within 2s").frames, 120);
    EXPECT_EQ(only("settle within 5s").frames, 300);

    // when and retrying carry one command of their own, with the line it came from.
    auto when = only("when window WINDOW_RetryServerAccess tap \"Retry\"");
    // The command's own target is the condition to look for; what to do when it holds goes into
    // `then`, with targets of its own.
    EXPECT_EQ(when.target.value, "WINDOW_RetryServerAccess");
    // The size is asserted, not just expected, because the next lines index into the list.
    ASSERT_EQ(when.then.size(), 1u);
    EXPECT_EQ(when.then[0].kind, Command::Kind::Tap);
    EXPECT_EQ(when.then[0].target.value, "Retry");
    auto settled = only("when window WINDOW_RetryServerAccess tap \"Cancel\" ; expect input within 2s");
    ASSERT_EQ(settled.then.size(), 2u);
    EXPECT_EQ(settled.then[1].kind, Command::Kind::ExpectInput);
    EXPECT_EQ(settled.then[1].frames, 120);
    auto retrying = only("wait-for view VIEW_Home within 60s retrying long-press @288,500 6");
    // Two counts stand on this line and must not mix: 60 s belongs to the outer wait, 60 * 60 =
    // 3600 frames, while the 6 at the end is the hold of the nested long-press.
    EXPECT_EQ(retrying.frames, 3600);
    ASSERT_EQ(retrying.then.size(), 1u);
    EXPECT_EQ(retrying.then[0].kind, Command::Kind::LongPress);
    EXPECT_EQ(retrying.then[0].frames, 6);
    // A nested command keeps the whole line as its source, not just its own part.
    EXPECT_EQ(retrying.then[0].source, "wait-for view VIEW_Home within 60s retrying long-press @288,500 6");
    // A `when` may do several commands, in order: the server brought back, the window judged by
    // the picture, then the tap.
    auto several =
        only("when window WINDOW_RetryServerAccess server up ; expect seen \"Retry\" ; tap \"Retry\"");
    ASSERT_EQ(several.then.size(), 3u);
    EXPECT_EQ(several.then[0].kind, Command::Kind::Server);
    EXPECT_EQ(several.then[0].fault, "up");
    EXPECT_EQ(several.then[1].kind, Command::Kind::ExpectSeen);
    EXPECT_EQ(several.then[1].target.value, "Retry");
    EXPECT_EQ(several.then[2].kind, Command::Kind::Tap);
    EXPECT_EQ(only("server cut login").fault, "cut");
    // Commands to try in turn are split by `;`, a long-press with its default hold included.
    auto inTurn =
        only("wait-for window WINDOW_LoginBonus retrying long-press @288,600 ; tap \"Menu\" ; tap \"Home\"");
    ASSERT_EQ(inTurn.then.size(), 3u);
    EXPECT_EQ(inTurn.then[0].kind, Command::Kind::LongPress);
    // With no hold given, the ";" must end the long-press instead of being read as its number, and
    // the hold falls back to 60 frames.
    EXPECT_EQ(inTurn.then[0].frames, 60);
    EXPECT_EQ(inTurn.then[1].target.value, "Menu");
    EXPECT_EQ(inTurn.then[2].target.value, "Home");

    // What the server's developer actions give a test before it starts.
    auto items = only("developer item 3:1:9 10:26:2");
    // Items are separated by spaces and keep their order, so index 1 is 10:26:2, read as category,
    // id and count.
    ASSERT_EQ(items.grant.items.size(), 2u);
    EXPECT_EQ(items.grant.items[1].category, 10);
    EXPECT_EQ(items.grant.items[1].id, 26);
    EXPECT_EQ(items.grant.items[1].count, 2);
    // One unit command can set both values; the options follow the unit's id as pairs of a word
    // and a number.
    auto unit = only("developer unit 17 over-limit 1 level 40");
    EXPECT_EQ(unit.grant.unit, 17);
    EXPECT_EQ(unit.grant.overLimit, 1);
    EXPECT_EQ(unit.grant.level, 40);
    EXPECT_EQ(only("developer coin 1400").grant.coins, 1400);

    // The game's settings and save files for its next start; bytes by escapes.
    auto key = only("setting protocol_key \"short\"");
    EXPECT_EQ(key.kind, Command::Kind::Setting);
    EXPECT_EQ(key.name, "protocol_key");
    EXPECT_EQ(key.text, "short");
    EXPECT_FALSE(key.absent);
    // The bare word default sets `absent` instead of giving a text. Other values need quotes, so
    // the quoted text "default" can be told from it.
    EXPECT_TRUE(only("setting protocol_key default").absent);
    auto file = only("save-file device-id \"ab\\r\\n\\x00\\xfFz\\x4\"");
    EXPECT_EQ(file.kind, Command::Kind::SaveFile);
    EXPECT_EQ(file.name, "device-id");
    // The length is given because the text holds a zero byte, where a plain C string would end.
    // The nine bytes are a, b, CR, LF, 0, 0xff, z, x and 4: hex digits may be of either case, and
    // "\x4", with one digit only, is no byte escape, so just its backslash is dropped.
    EXPECT_EQ(file.text, std::string("ab\r\n\0\xffzx4", 9));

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
    // Each text must fail with exactly this message. The case with two lines shows that the number
    // is that of the faulty line: "wait 1" is fine, and the open quote after it is reported at
    // "s:2".
    const Case cases[] = {
        {"wait", "s:1: missing the time to wait"},
        {"wait 2m", "s:1: the time to wait must be frames (30) or seconds (1.5s)"},
        {"wait 1\ntap \"open", "s:2: a quoted text is not closed"},
        {"tap alert", "s:1: the native alert is answered, not touched"},
        {"drag A B", "s:1: drag needs \"to TARGET\" or \"by DX,DY\""},
        {"scroll List sideways", "s:1: scroll goes up, down, left or right"},
        {"expect screen big", "s:1: a screen size is written WxH"},
        {"png ../escape", "s:1: a picture's name is a plain file name"},
        {"save-file ../prefs.json \"\"", "s:1: a save file's name is a plain file name"},
        {"setting protocol_key short", "s:1: the setting's value must be in double quotes"},
        {"type hello", "s:1: the text to type must be in double quotes"},
        {"server explode login", "s:1: unknown server fault \"explode\""},
        {"server stall login times 0", "s:1: times must be 1 or more"},
        {"tap A B", "s:1: unexpected \"B\""},
        {"tap @1", "s:1: a point is written @X,Y"},
        {"open door Home", "s:1: open takes \"view NAME\" or \"window NAME\""},
        {"restart twice", "s:1: unexpected \"twice\""},
        {"when \"Retry\" wait 1",
         "s:1: that runs a tap, long-press, press, answer, drag, type, png, expect seen, expect input or "
         "server up|down"},
        {"when \"Retry\" server fail login",
         "s:1: that runs a tap, long-press, press, answer, drag, type, png, expect seen, expect input or "
         "server up|down"},
        {"expect seen @1,2", "s:1: expect seen looks for an object or a text on the screen"},
        {"wait-for Home retrying", "s:1: missing a command"},
        {"wait-for Home retrying tap A ;", "s:1: missing a command"},
        {"wait-for Home retrying tap A ; wait 1",
         "s:1: that runs a tap, long-press, press, answer, drag, type, png, expect seen, expect input or "
         "server up|down"},
        {"tap A ; tap B", "s:1: unexpected \";\""},
        {"ledger ../up", "s:1: a ledger's name is a plain file name"},
        {"server clock 24:00", "s:1: the time of day is HH:MM or HH:MM:SS, from 00:00 to 23:59:59"},
        {"server clock 9:30", "s:1: the time of day is HH:MM or HH:MM:SS, from 00:00 to 23:59:59"},
        {"server clock 09:30:5x", "s:1: the time of day is HH:MM or HH:MM:SS, from 00:00 to 23:59:59"},
        {"server clock 09:60", "s:1: the time of day is HH:MM or HH:MM:SS, from 00:00 to 23:59:59"},
        {"server clock +0h", "s:1: the clock moves on by +Nd, +Nh, +Nm or +Ns"},
        {"developer gems 5", "s:1: developer gives a coin, an item or sets a unit"},
        {"developer coin 0", "s:1: the coins given are one or more"},
        {"developer item", "s:1: developer item gives one item or more"},
        {"developer item 3:1", "s:1: an item is CATEGORY:ID:COUNT, a count from 1: \"3:1\""},
        {"developer item 3:1:0", "s:1: an item is CATEGORY:ID:COUNT, a count from 1: \"3:1:0\""},
        {"developer unit 1 rarity 4", "s:1: developer unit sets its over-limit or its level"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case keeps a message of the case before from matching by
        // accident.
        std::string error;
        EXPECT_FALSE(parseScript(c.text, "s", error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

// A sweep row becomes the commands that open it, picture it, judge it and leave it, once per way out;
// after "fits rims" the judging takes in the rims of the texts' boxes.
TEST(DriveSweep, RowsOpenJudgeAndLeaveEachWayOut) {
    std::string error;
    // The seven lines of the table: a comment, a plain command after ">", a window with its own
    // way to open and two ways out, a view opened by name, a brief window, the switch "fits rims",
    // and a view judged under that switch.
    auto sweep = parseSweep(
        "# the title\n> wait 2\nwindow GameSetting = tap \"Settings\" | tap Close | press back ; wait 1\n"
        "view Other | press back\nbrief window Fade = tap \"Go\" | wait 1s\nfits rims\nview Home | press "
        "back\n",
        "w", error);
    ASSERT_TRUE(sweep) << error;
    std::vector<std::string> sources;
    // Line number and source are joined into one string, so a single comparison covers the order,
    // the text and the row that a command came from.
    for (const Command& c : sweep->commands) sources.push_back(std::to_string(c.line) + " " + c.source);
    const std::vector<std::string> expected = {
        "2 wait 2",
        "3 tap \"Settings\"",
        "3 wait-for window WINDOW_GameSetting within 20s",
        "3 wait 1s",
        "3 png sweep-GameSetting",
        "3 expect fits window WINDOW_GameSetting",
        "3 tap Close",
        "3 wait-for no window WINDOW_GameSetting within 10s",
        "3 settle within 30s",
        "3 tap \"Settings\"",
        "3 wait-for window WINDOW_GameSetting within 20s",
        "3 wait 1s",
        "3 expect fits window WINDOW_GameSetting",
        "3 press back",
        "3 wait 1",
        "3 wait-for no window WINDOW_GameSetting within 10s",
        "3 settle within 30s",
        "4 open view Other",
        "4 wait-for view VIEW_Other within 20s",
        "4 wait 1s",
        "4 png sweep-Other",
        "4 expect fits view VIEW_Other",
        "4 press back",
        "4 wait-for no view VIEW_Other within 10s",
        "4 settle within 30s",
        // A brief window is pictured as it shows.
        "5 tap \"Go\"",
        "5 wait-for window WINDOW_Fade within 20s",
        "5 wait 10",
        "5 png sweep-Fade",
        "5 expect fits window WINDOW_Fade",
        "5 wait 1s",
        "5 wait-for no window WINDOW_Fade within 10s",
        "5 settle within 30s",
        // After "fits rims" the rows are judged for texts on their boxes' rims too.
        "7 open view Home",
        "7 wait-for view VIEW_Home within 20s",
        "7 wait 1s",
        "7 png sweep-Home",
        "7 expect fits view VIEW_Home",
        "7 expect rims view VIEW_Home",
        "7 press back",
        "7 wait-for no view VIEW_Home within 10s",
        "7 settle within 30s",
    };
    EXPECT_EQ(sources, expected);

    struct Case {
        const char* text;
        const char* error;
    };
    // A mistake inside a row's commands shows the piece in quotes and then the script reader's own
    // message, all under the sweep's name and the row's line. Blank lines count here too, hence
    // "w:3".
    const Case cases[] = {
        {"window GameSetting", "w:1: a row gives at least one way out, after \"|\""},
        {"panel X | press back", "w:1: a row begins with \"[brief] view NAME\" or \"[brief] window NAME\""},
        {"\n\nwindow X = | press back", "w:3: nothing after \"=\" says how to open it"},
        {"window X | frobnicate", "w:1: \"frobnicate\": unknown command \"frobnicate\""},
        {"window X | press back ;", "w:1: an empty command between \";\""},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(parseSweep(c.text, "w", error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(DriveTextKeys, WordsJoinedByUnderscoresAreKeys) {
    // Digits may follow the first word, and spaces around the key are allowed, as the last entry
    // shows.
    for (const char* key : {"Error_Title", "Warning_Text1", "Unit_0001", " Gacha_Rate_Up "})
        EXPECT_TRUE(looksLikeTextKey(key)) << key;
    // Near misses: no underscore, a space between the words, an underscore at either end or
    // doubled, digits alone on both sides, other signs in the text, letters beyond ASCII, and an
    // empty text.
    for (const char* text : {"Start", "Error Title", "_Hidden", "Trailing_", "Double__Under", "1_2",
                             "HP: 1_000", "ステージ_1", ""})
        EXPECT_FALSE(looksLikeTextKey(text)) << text;
}

TEST(DriveTextKeys, JapaneseAndChineseAreFoundWhereverTheyStand) {
    struct Case {
        const char* text;
        const char* found;
    };
    // Full-width punctuation counts as well as letters, and the result is the first such character
    // alone, whole in its UTF-8 bytes. Broken UTF-8 must not stop or mislead the search: a cut-off
    // character gives nothing, and after a stray lead byte the search goes on to the real one.
    // Accented letters, dashes, curly quotes and stars do not count.
    const Case cases[] = {
        {"Adventure：", "："},
        {"<color=#7DDB01FF>--</color>層", "層"},
        {"【Race: Spirit】", "【"},
        {"Rank 1～", "～"},
        {"沒有分數記錄", "沒"},
        {"Level ヘルプ", "ヘ"},
        {"ready ぐぬぬ", "ぐ"},
        {"50％", "％"},
        {"\xe3\x80", ""},
        {"\xe5 and 各", "各"},
        {"Café × 2 – “done” • ★ 1/2", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(firstCjkCharacter(c.text), c.found) << c.text;
}

}  // namespace
}  // namespace Braxo::Drive
