// The menu view's checks of a typed name and of the option that leads to a finished ranking.
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "screens/title_home/view_other.h"
#include "server/session_fixture.h"

namespace Braxo::View {
namespace {

using E = mbView_Other::InputError;

// Two rules that need no built view are called as static functions: the name check and the reading
// of the ranking option. The name check comes in two forms, one over a plain string that also
// reports which markup word was found and where, and one over an input field that has a display.
// Both answer with the same result values, and the tables give each kind of refusal beside names
// that pass.
class MenuRulesTest : public Testing::SessionStateTest {};

TEST_F(MenuRulesTest, ANameIsRefusedForBlanksMarkupAndCombinedCharacters) {
    struct Case {
        const char* name;
        E result;
        int taboo, index;
    };
    for (Case c :
         {Case{"", E::NotInput, -1, -1}, Case{"  \xE3\x80\x80 ", E::Blank, -1, -1},
          Case{"my</b>name", E::Taboo, 1, 2}, Case{"it's", E::Taboo, 3, 2}, Case{"a\"b", E::Taboo, 2, 1},
          Case{"\xF0\x9F\x8C\x9F"
               "star",
               E::Unavailable, -1, -1},
          Case{"e\xCC\x81", E::Unavailable, -1, -1}, Case{"Nova {x} (y) [z]", E::None, -1, -1}}) {
        // Both start at 0, which is a valid answer, so the -1 expected where no word is found
        // shows that InputEnd writes them on every row.
        int taboo = 0, index = 0;
        EXPECT_EQ(mbView_Other::InputEnd(c.name, mbView_Other::markupWords(), taboo, index), c.result)
            << c.name;
        // taboo is the word's place in markupWords and index its place in the name: in
        // "my</b>name" word 1 starts after "my", at 2.
        EXPECT_EQ(taboo, c.taboo) << c.name;
        EXPECT_EQ(index, c.index) << c.name;
    }
}

// A field with a display also refuses what its font cannot draw, and leaves its display as it was.
TEST_F(MenuRulesTest, AFieldRefusesCharactersItsFontCannotShow) {
    auto root = GameObject::create("Field");
    auto field = root->addComponent<InputField>();
    auto shown = GameObject::create("Text", &root->transform())->addComponent<Text>();
    field->setTextComponent(shown);
    struct Case {
        const char* text;
        E result;
    };
    for (Case c :
         {Case{"Nova", E::None}, Case{"\xE3\x83\x8E\xE3\x83\xB4\xE3\x82\xA1", E::None},
          Case{" \xE3\x80\x80", E::Blank}, Case{"ab\xEE\x80\x80", E::Unavailable}, Case{"", E::NotInput}}) {
        field->setText(c.text);
        // Taken after setText, so the comparison below covers only what the check itself does to
        // the display.
        std::string display = shown->text();
        EXPECT_EQ(mbView_Other::InputEnd(field.get()), c.result) << c.text;
        // A refused text stays in the field, neither trimmed nor cleared.
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(shown->text(), display) << c.text;
    }
}

TEST_F(MenuRulesTest, TheRankingOptionGivesTheEventAfterOneSeparator) {
    EXPECT_EQ(mbView_Other::rankingEventId("ShowRanking#42"), 42);
    EXPECT_EQ(mbView_Other::rankingEventId("ShowRanking"), 0);
    EXPECT_EQ(mbView_Other::rankingEventId("ShowRanking#"), 0);
    EXPECT_EQ(mbView_Other::rankingEventId("ShowRanking#0"), 0);
    // The word may stand anywhere, and the one character after it is skipped whatever it is: "xx"
    // and ":" both fall away and 7 is left.
    EXPECT_EQ(mbView_Other::rankingEventId("xxShowRanking:7"), 7);
    EXPECT_EQ(mbView_Other::rankingEventId("ShowRanking#abc"), 0);  // not a number: the list
    EXPECT_FALSE(mbView_Other::rankingEventId(""));
    // Without the word the number after the separator does not count.
    EXPECT_FALSE(mbView_Other::rankingEventId("Shop#3"));
}

}  // namespace
}  // namespace Braxo::View
