/*
 * Checks the markup parser and the text layout against known strings and font metrics. The markup
 * tests look at the characters that are left and the style each one carries. The layout tests
 * build a TextSettings with settings(), change one property at a time and compare the measured
 * result with arithmetic on Noto Sans metrics, so they need that font as the default one.
 */
#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/text_markup.h"

namespace Braxo {
namespace {

// Drops the styles and joins the characters into UTF-8, so that a parsed text can be compared with
// a plain literal.
std::string plain(const std::vector<StyledChar>& chars) {
    std::u32string s;
    for (auto& c : chars) s.push_back(c.c);
    return encodeUtf8(s);
}

TEST(UiMarkup, TagsStyleTheTextAndBrokenTagsShowAsText) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // In the last case the pairs cross: the bold pair is applied and removed, while both italic
    // tags, whose pair straddles its end, stay as text.
    const Case cases[] = {
        {"<b>bold</b> plain", "bold plain"},
        {"<color=#ff4646ff>12</color>/30", "12/30"},
        {"<size=30>big</size>", "big"},
        {"<b>never closed", "<b>never closed"},
        {"closed</b> alone", "closed</b> alone"},
        {"<b>half</b", "<b>half</b"},
        {"<color=#zz>x</color>", "<color=#zz>x</color>"},
        {"<size=0>x</size>", "<size=0>x</size>"},
        {"<u>x</u>", "<u>x</u>"},
        {"a < b > c", "a < b > c"},
        {"<b><i>x</b></i>", "<i>x</i>"},
    };
    for (auto& c : cases) EXPECT_EQ(plain(parseMarkup(c.text, true)), c.shown) << c.text;
    // With false as the second argument markup is off, and even a well-formed pair is ordinary
    // text.
    EXPECT_EQ(plain(parseMarkup("<b>x</b>", false)), "<b>x</b>");
}

TEST(UiMarkup, NestedStylesApplyToTheirCharacters) {
    auto chars = parseMarkup("a<color=red>b<size=20><b>c</b></size>d</color>e", true);
    ASSERT_EQ(plain(chars), "abcde");
    EXPECT_FALSE(chars[0].hasColor);
    EXPECT_TRUE(chars[1].hasColor);
    EXPECT_EQ(chars[1].color, Color(1, 0, 0, 1));
    EXPECT_TRUE(chars[2].bold);
    EXPECT_EQ(chars[2].size, 20);
    EXPECT_FALSE(chars[3].bold);
    // Size 0 means that no size tag applies: "d" comes after the size pair has closed, but is
    // still inside the colour.
    EXPECT_EQ(chars[3].size, 0);
    EXPECT_TRUE(chars[3].hasColor);
    EXPECT_FALSE(chars[4].hasColor);
}

// The default box of 1000 x 1000 is large enough that these short strings neither wrap nor get cut
// off.
TextSettings settings(int size, float width = 1000, float height = 1000) {
    TextSettings s;
    s.fontSize = size;
    s.extents = {width, height};
    return s;
}

TEST(UiText, PreferredSizeOfAKnownString) {
    Ref<Font> font = Font::defaultFont();
    ASSERT_TRUE(font) << "Noto Sans is not installed";
    // Noto Sans: digits are 0.572 em wide; a line is 1.362 em high.
    auto s = settings(20);
    EXPECT_NEAR(preferredTextWidth("0123", s), 4 * 0.572f * 20, 0.01f);
    EXPECT_NEAR(preferredTextHeight("0123", s), 1.362f * 20, 0.01f);
    EXPECT_NEAR(font->lineHeight(20), 1.362f * 20, 0.01f);
    // Two lines with a line spacing of 1.5: one full spacing, then the last line.
    s.lineSpacing = 1.5f;
    // One line is 27.24 high, so the total is 27.24 * 1.5 + 27.24 = 68.1.
    EXPECT_NEAR(preferredTextHeight("01\n23", s), 1.362f * 20 * 2.5f, 0.01f);
    // Rich sizes count; tags do not.
    EXPECT_NEAR(preferredTextWidth("<size=40>00</size>", settings(20)), 2 * 0.572f * 40, 0.01f);
    EXPECT_EQ(preferredTextWidth("", s), 0);
    EXPECT_EQ(preferredTextHeight("", s), 0);
}

TEST(UiText, WrapsAtSpacesAndBetweenIdeographs) {
    auto s = settings(20);
    float word = preferredTextWidth("0000", s);
    // The space is measured between two words, as what remains of the whole width once both words
    // are taken off.
    float space = preferredTextWidth("0000 0000", s) - 2 * word;
    s.extents.x = word * 2 + space - 1;  // just too narrow for both words
    TextLayout two = layoutText("0000 0000", s);
    ASSERT_EQ(two.lines.size(), 2u);
    EXPECT_NEAR(two.lines[1].width, word, 0.01f);  // the space stays behind
    s.extents.x = word * 2 + space + 1;
    EXPECT_EQ(layoutText("0000 0000", s).lines.size(), 1u);

    // Japanese breaks between characters, but never before a closing mark.
    auto j = settings(20);
    float kana = preferredTextWidth("あ", j);
    j.extents.x = kana * 3 + 1;
    TextLayout jp = layoutText("あいうえお", j);
    ASSERT_EQ(jp.lines.size(), 2u);
    EXPECT_EQ(jp.lines[0].glyphCount, 3u);
    TextLayout mark = layoutText("あいう。え", j);
    ASSERT_EQ(mark.lines.size(), 2u);
    EXPECT_EQ(mark.lines[0].glyphCount, 2u);  // "う" moves down with its full stop

    // A word longer than the line breaks inside.
    auto w = settings(20, word / 2 + 1);
    EXPECT_EQ(layoutText("0000", w).lines.size(), 2u);
}

TEST(UiText, JapaneseChineseAndSymbolsHaveGlyphsAndAMissingOneIsABox) {
    Ref<Font> font = Font::defaultFont();
    ASSERT_TRUE(font);
    for (char32_t c : std::u32string(U"あア漢语▲▼×")) EXPECT_TRUE(font->hasCharacter(c)) << uint32_t(c);
    EXPECT_FALSE(font->hasCharacter(0xE000));  // private use
    // The three escaped bytes are U+E000 in UTF-8. The literal is split because "b" is a hex digit
    // and would otherwise be read as part of the last escape.
    TextLayout layout = layoutText(
        "a\xEE\x80\x80"
        "b",
        settings(20));
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_TRUE(layout.glyphs[0].face);
    // A missing character keeps its place among the glyphs: it has no face, yet it advances by 0.6
    // em, 12 units here.
    EXPECT_FALSE(layout.glyphs[1].face);
    EXPECT_NEAR(layout.glyphs[1].advance, 0.6f * 20, 0.01f);
}

TEST(UiText, AlignmentTruncationAndBestFit) {
    auto s = settings(20, 200, 100);
    s.alignment = TextAnchor::MiddleCenter;
    TextLayout centred = layoutText("00", s);
    float w = centred.width;
    EXPECT_NEAR(centred.glyphs[0].origin.x, (200 - w) / 2, 0.01f);
    float h = centred.height;
    // Baselines count downward from the top of the box as negative numbers: half of the free
    // height, then the ascent of the first line.
    EXPECT_NEAR(centred.lines[0].baseline, -(100 - h) / 2 - Font::defaultFont()->ascent(20), 0.01f);

    auto t = settings(20, 200, 30);  // room for one line of 27.24
    EXPECT_EQ(layoutText("0\n0\n0", t).lines.size(), 1u);
    t.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(layoutText("0\n0\n0", t).lines.size(), 3u);

    // The height is 41.36. Three lines take 40.86 at size 10 but 44.95 at size 11, so 10 is the
    // largest whole size that fits.
    auto fit = settings(20, 1000, 3 * 1.362f * 10 + 0.5f);  // three lines fit at size 10
    fit.bestFit = true;
    fit.minSize = 4;
    fit.maxSize = 40;
    EXPECT_EQ(layoutText("0\n0\n0", fit).fontSize, 10);
    // Nothing fits a height of 1, so the search ends at the minimum size rather than below it.
    fit.extents.y = 1;
    EXPECT_EQ(layoutText("0\n0\n0", fit).fontSize, 4);
}

}  // namespace
}  // namespace Braxo
