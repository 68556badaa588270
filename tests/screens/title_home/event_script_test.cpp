// The script language as the mascot's home talk uses it: text blocks, keywords, the mascot's
// expressions, and a talk chosen among the numbered home keys.
#include <gtest/gtest.h>

#include "story/event_script.h"

namespace Braxo::GM {
namespace {

using eCommand = cEventScriptCommands::eCommand;

// Reduces a script to its command values in order, so a comparison checks sequence and length but
// no parameters.
std::vector<eCommand> kinds(const std::vector<cEventScriptCommands::Com>& commands) {
    std::vector<eCommand> out;
    for (const auto& c : commands) out.push_back(c.command);
    return out;
}

TEST(EventScript, TextBlocksKeywordsAndTheMascotParseAsWritten) {
    auto three = cEventScriptCommands::Parse("one\ntwo\nthree");
    ASSERT_EQ(three.size(), 1u);
    EXPECT_EQ(three[0].param->at(1), "one\ntwo\nthree");

    // The $comment line leaves no command of its own yet ends the text before it, so two text
    // commands come out instead of one.
    auto split = cEventScriptCommands::Parse("first\n$comment:x\nsecond");
    EXPECT_EQ(kinds(split), (std::vector<eCommand>{eCommand::InformationOn, eCommand::InformationOn}));

    // Keywords match in either case, but parameter 0 keeps the spelling as written.
    auto wait = cEventScriptCommands::Parse("$WAIT:2");
    ASSERT_EQ(wait.size(), 1u);
    EXPECT_EQ(wait[0].command, eCommand::Wait);
    EXPECT_EQ(*wait[0].param, (std::vector<std::string>{"$WAIT", "2"}));

    EXPECT_TRUE(cEventScriptCommands::Parse("$tap\r").empty());  // an unknown keyword
    // Only the newline ends a line; a carriage return stays in the argument.
    EXPECT_EQ(cEventScriptCommands::Parse("$wait:2\r")[0].param->at(1), "2\r");
    EXPECT_EQ(cEventScriptCommands::Parse("$nameon:Ada:smiling")[0].param->size(), 3u);
    // One $image line yields a pair, the ImageOff following its ImageOn.
    EXPECT_EQ(kinds(cEventScriptCommands::Parse("$image:sky")),
              (std::vector<eCommand>{eCommand::ImageOn, eCommand::ImageOff}));
    EXPECT_EQ(kinds(cEventScriptCommands::Parse("a\n$break\nb")),
              (std::vector<eCommand>{eCommand::InformationOn}));

    // Numbers lose their blanks and are padded to three digits, so "  7 " gives "007". Slot 0 is
    // left empty to keep the id at index 1.
    for (auto [line, id] : std::initializer_list<std::pair<const char*, const char*>>{
             {"$zuze:通常 ", "001"}, {"$zuze:12", "012"}, {"$zuze:  7 ", "007"}}) {
        auto zuze = cEventScriptCommands::Parse(line);
        ASSERT_EQ(zuze.size(), 1u) << line;
        EXPECT_EQ(zuze[0].command, eCommand::ZuzeOn);
        EXPECT_EQ(*zuze[0].param, (std::vector<std::string>{"", id}));
    }
    // Zero, a negative number and the off word all give ZuzeOff, whose param is null and must be
    // tested before it is read.
    for (const char* off : {"$zuze:0", "$zuze:-3", "$zuze:消す"}) {
        auto zuze = cEventScriptCommands::Parse(off);
        ASSERT_EQ(zuze.size(), 1u) << off;
        EXPECT_EQ(zuze[0].command, eCommand::ZuzeOff);
        EXPECT_FALSE(zuze[0].param);
    }
    EXPECT_TRUE(cEventScriptCommands::Parse("$zuze:someday").empty());  // malformed: dropped
    EXPECT_TRUE(cEventScriptCommands::NeedsZuze);
}

}  // namespace
}  // namespace Braxo::GM
