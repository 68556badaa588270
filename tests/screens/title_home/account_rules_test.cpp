// What the account screens refuse before sending, and how a name travels.
#include <gtest/gtest.h>

#include "screens/title_home/account_rules.h"

namespace Braxo::View::AccountRules {
namespace {

// Both limits are inclusive: 8 characters pass a limit of 8 and 9 give "over". An empty text gets
// the "none" key even where the minimum is 0.
TEST(AccountRules, TransferFieldsAndPasswordsHaveTheirLimits) {
    struct Case {
        const char* text;
        size_t min, limit;
        // The key expected back; an empty one means the text is accepted.
        const char* key;
    };
    // The transfer window's user id (0 to 8) and password (4 to 12).
    for (Case c : {Case{"", 0, 8, "none"}, Case{"12345678", 0, 8, ""}, Case{"123456789", 0, 8, "over"},
                   Case{"abc", 4, 12, "less"}, Case{"abcd", 4, 12, ""}, Case{"abcdefghijkl", 4, 12, ""},
                   Case{"abcdefghijklm", 4, 12, "over"}})
        EXPECT_EQ(selectKey(c.text, c.min, c.limit, "none", "less", "over"), c.key) << c.text;

    // The samples refused for a character have an allowed length, so only the character rule can
    // give their key. The last of them is four full-width letters.
    for (auto [password, key] : std::initializer_list<std::pair<const char*, const char*>>{
             {"", "Other_Account_ErrorPassInput"},
             {"abc", "Other_Account_ErrorPassLess"},
             {"abcdefghijklm", "Other_Account_ErrorPassOver"},
             {"ab-cd", "Other_Account_ErrorPassCharacter"},
             {"pass word", "Other_Account_ErrorPassCharacter"},
             {"\xEF\xBD\x81\xEF\xBD\x82\xEF\xBD\x83\xEF\xBD\x84", "Other_Account_ErrorPassCharacter"},
             {"Abcd1234", ""},
             {"abcdefghijkl", ""}})
        EXPECT_EQ(getErrorText(password), key) << password;
}

TEST(AccountRules, OnlyAPlainDecimalIdIsSent) {
    EXPECT_EQ(parseUserId("12345678"), 12345678);
    EXPECT_EQ(parseUserId("0"), 0);
    // The twenty nines do not fit in 64 bits, and the last entry is a full-width digit one.
    for (const char* bad : {"", "12a", "-5", " 12", "1.5", "99999999999999999999", "\xEF\xBC\x91"})
        EXPECT_FALSE(parseUserId(bad)) << bad;
}

TEST(AccountRules, ANameIsEscapedAsForARegularExpression) {
    EXPECT_EQ(escapeName("Star (Nova)"), "Star\\ \\(Nova\\)");
    // The opening brace is escaped but the closing one stays bare.
    EXPECT_EQ(escapeName("a.b\\c{x}$^|*+?[#"), "a\\.b\\\\c\\{x}\\$\\^\\|\\*\\+\\?\\[\\#");
    // Each control character becomes a backslash and a letter, so the name grows.
    EXPECT_EQ(escapeName("tab\tnl\ncr\rff\f"), "tab\\tnl\\ncr\\rff\\f");
    EXPECT_EQ(escapeName("\"quote' <b>\xF0\x9F\x8C\x9F"), "\"quote'\\ <b>\xF0\x9F\x8C\x9F");
}

TEST(AccountRules, AWordIsFoundIgnoringWidthKanaOrCase) {
    EXPECT_EQ(checkString("my </b> name", "</b>"), 3u);
    EXPECT_EQ(checkString("\xEF\xBC\xA2\xEF\xBC\xA1\xEF\xBC\xA4guy", "BAD"), 0u);  // full-width letters
    EXPECT_EQ(checkString("xx\xE3\x83\x90\xE3\x82\xAB", "\xE3\x81\xB0\xE3\x81\x8B"),
              2u);  // katakana against hiragana
    EXPECT_EQ(checkString("A Bad Day", "bad"), 2u);
    // The star is four UTF-8 bytes but two UTF-16 units, hence 2. The literal is split because the
    // hex escape would otherwise take in the letters of "bad" as digits.
    EXPECT_EQ(checkString("\xF0\x9F\x8C\x9F"
                          "bad",
                          "bad"),
              2u);  // positions count UTF-16 units
    EXPECT_FALSE(checkString("good", "bad"));
    // An empty word counts as not found, where a plain substring search would match at 0.
    EXPECT_FALSE(checkString("good", ""));
}

TEST(AccountRules, TheFoundWordIsMarkedInRedWithinTheName) {
    EXPECT_EQ(markWord("a bad day", 2, 3), "a <color=#FF0000FF>bad</color> day");
    // A word found in the half-width form can lie past the typed name: both marks stay inside.
    EXPECT_EQ(markWord("abc", 2, 5), "ab<color=#FF0000FF>c</color>");
    // A start of 7 is pulled back to the name's end at 3, leaving an empty pair of marks.
    EXPECT_EQ(markWord("abc", 7, 2), "abc<color=#FF0000FF></color>");
    EXPECT_EQ(markWord("\xF0\x9F\x8C\x9Fx", 2, 1), "\xF0\x9F\x8C\x9F<color=#FF0000FF>x</color>");
}

}  // namespace
}  // namespace Braxo::View::AccountRules
