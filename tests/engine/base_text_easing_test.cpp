/*
 * Covers text handling (UTF-8 counting, splitting, case, loose search, HTML colours) and the
 * curves used for motion: easings, keyed curves, gradients, paths and noise. Text is held as
 * UTF-8, but lengths and search positions are counted in UTF-16 units, so the samples mix
 * characters of one and two units. The curve tests compare against values worked out by hand and
 * then probe the ends, times outside the keys and input that is not a number.
 */
#include <gtest/gtest.h>

#include "engine/base/easing.h"
#include "engine/base/text.h"

namespace Braxo {
namespace {

TEST(BaseText, Utf8Counting) {
    EXPECT_EQ(utf16Length("abc"), 3u);
    EXPECT_EQ(utf16Length("日本語"), 3u);
    EXPECT_EQ(utf16Length("a😀b"), 4u);  // beyond U+FFFF counts two
    EXPECT_EQ(codePointCount("a😀b"), 3u);
    EXPECT_EQ(utf16Length("\xFF\xFE"), 2u);  // malformed bytes count one each
    EXPECT_EQ(utf16Length("\xE6\x97"), 2u);  // truncated sequence
    // Two units would end in the middle of the emoji's pair, so the whole character is left out.
    EXPECT_EQ(utf16Prefix("a😀b", 2), "a");
    EXPECT_EQ(utf16Prefix("a😀b", 3), "a😀");
    EXPECT_EQ(decodeUtf8("é😀"), (std::u32string{0xE9, 0x1F600}));
    EXPECT_EQ(encodeUtf8(U"é😀"), "é😀");
    // One replacement character comes out for each refused byte.
    EXPECT_EQ(decodeUtf8("\xC0\x80"), std::u32string(2, 0xFFFD));  // overlong form refused
}

TEST(BaseText, SplitTrimReplaceCase) {
    // Empty fields are kept, also after a trailing separator: three commas give four pieces.
    EXPECT_EQ(split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(split(" a | b ", "|"), (std::vector<std::string>{" a ", " b "}));
    EXPECT_EQ(split("abc", ""), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(join({"a", "b"}, ", "), "a, b");
    EXPECT_EQ(trim("\t a b \r\n"), "a b");
    // The ideographic space U+3000 counts as white space too.
    EXPECT_EQ(trim("\u3000全角\u3000"), "全角");
    EXPECT_EQ(trim("   "), "");
    // Inserted text is not searched again; otherwise a replacement that contains the pattern would
    // never finish.
    EXPECT_EQ(replaceAll("a-b-c", "-", "+-"), "a+-b+-c");
    EXPECT_EQ(replaceAll("aaa", "", "x"), "aaa");
    EXPECT_EQ(replaceAll("\\n", "\\n", "\n"), "\n");
    EXPECT_TRUE(equalsIgnoreCase("Hello", "hELLO"));
    // Case folding goes beyond ASCII, so it cannot work byte by byte.
    EXPECT_TRUE(equalsIgnoreCase("ÄÖ", "äö"));
    EXPECT_FALSE(equalsIgnoreCase("abc", "abd"));
    EXPECT_LT(compareIgnoreCase("abc", "ABD"), 0);
    EXPECT_GT(compareIgnoreCase("abcd", "ABC"), 0);
    EXPECT_EQ(toUpper("abc ä"), "ABC Ä");
    EXPECT_EQ(toLower("ÀBC"), "àbc");
    EXPECT_TRUE(contains("Error_Title", "_"));
    EXPECT_TRUE(contains("abc", ""));
    EXPECT_FALSE(contains("", "a"));
    EXPECT_FALSE(contains("Abc", "abc"));
}

TEST(BaseText, TextElementsAndBlindSearch) {
    EXPECT_EQ(textElementCount("abc"), 3u);
    EXPECT_EQ(textElementCount("e\u0301x"), 2u);  // e with a combining accent is one
    EXPECT_EQ(textElementCount("😀"), 1u);
    EXPECT_EQ(utf16Length("😀"), 2u);
    EXPECT_EQ(textElementCount(""), 0u);

    struct Case {
        const char* text;
        const char* word;
        TextMatch how;
        // Start of the match in the original text, or -1 when there is none.
        int want;
    };
    // Half-width ｶﾞ is two units but matches the single ガ, so a match can differ in length from
    // the word. Positions refer to the text before folding: in xｶﾞｷ the units are x 0, ｶ 1, the
    // voicing mark 2 and ｷ 3. Each option loosens one thing, so IgnoreCase does not match wide
    // letters and IgnoreWidth does not match hiragana with katakana.
    const Case cases[] = {
        {"abcabc", "ca", TextMatch::Exact, 2},
        {"😀ab", "ab", TextMatch::Exact, 2},  // positions count UTF-16 units
        {"ＡＢＣ", "BC", TextMatch::IgnoreWidth, 1},
        {"ｶﾞｷ", "ガキ", TextMatch::IgnoreWidth, 0},
        {"xｶﾞｷ", "キ", TextMatch::IgnoreWidth, 3},
        {"ＡＢＣ", "BC", TextMatch::IgnoreCase, -1},
        {"ばかもの", "バカ", TextMatch::IgnoreKanaType, 0},
        {"ばかもの", "バカ", TextMatch::IgnoreWidth, -1},
        {"xxBaD", "bad", TextMatch::IgnoreCase, 2},
        {"xxBaD", "bad", TextMatch::Exact, -1},
        {"abc", "", TextMatch::Exact, 0},
        {"", "a", TextMatch::IgnoreCase, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(findText(c.text, c.word, c.how), c.want) << c.text << " " << c.word;
}

TEST(BaseText, HtmlColours) {
    EXPECT_EQ(parseHtmlColor("#FF0000"), Color(1, 0, 0, 1));
    EXPECT_EQ(parseHtmlColor("#00ffff80"), Color(0, 1, 1, 128 / 255.0f));
    EXPECT_EQ(parseHtmlColor("#f00"), Color(1, 0, 0, 1));
    // Short forms double each digit, so 8 becomes 0x88 = 136.
    EXPECT_EQ(parseHtmlColor("#f008"), Color(1, 0, 0, 136 / 255.0f));
    EXPECT_EQ(parseHtmlColor("white"), Color::white());
    EXPECT_EQ(parseHtmlColor("Red"), Color(1, 0, 0, 1));
    for (const char* bad : {"", "#", "#12345", "#GGGGGG", "FF0000", "nocolour", "#ff0000ff00"})
        EXPECT_FALSE(parseHtmlColor(bad)) << bad;
    // 0.392156869 is 100 / 255, and 100 is 0x64.
    EXPECT_EQ(toHtmlRGB(Color(1, 0.392156869f, 0)), "FF6400");
    EXPECT_EQ(toHtmlRGBA(Color(0, 1, 1, 1)), "00FFFFFF");
    // The four channels are whole multiples of 1/255, so going through text loses nothing.
    EXPECT_EQ(parseHtmlColor("#" + toHtmlRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f))),
              Color(51 / 255.0f, 102 / 255.0f, 153 / 255.0f, 204 / 255.0f));
}

TEST(BaseEasing, AllCurvesRunFromZeroToOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(ease(e, 0.0f), 0.0f, 1e-3f) << i;
        EXPECT_NEAR(ease(e, 1.0f), 1.0f, 1e-3f) << i;
        EXPECT_EQ(ease(e, -1.0f), ease(e, 0.0f)) << i;  // t is clamped
        EXPECT_EQ(ease(e, 2.0f), ease(e, 1.0f)) << i;
    }
    // The in-out forms pass the midpoint; in is below the line, out above.
    for (int family = 0; family < 7; ++family) {
        // The casts depend on the order of the enum: from value 1 on, seven families of three
        // stand as in, out, in-out. A curve inserted among them would shift the pairs.
        Ease in = static_cast<Ease>(1 + family * 3), out = static_cast<Ease>(2 + family * 3),
             inOut = static_cast<Ease>(3 + family * 3);
        EXPECT_NEAR(ease(inOut, 0.5f), 0.5f, 1e-5f) << family;
        EXPECT_LT(ease(in, 0.3f), 0.3f) << family;
        EXPECT_GT(ease(out, 0.3f), 0.3f) << family;
        // The out form is the in form turned by half a turn, out(t) = 1 - in(1 - t), so these two
        // add up to 1.
        EXPECT_NEAR(ease(in, 0.3f) + ease(out, 0.7f), 1.0f, 1e-5f) << family;
    }
    EXPECT_FLOAT_EQ(ease(Ease::InQuad, 0.5f), 0.25f);
    // 1 - 0.5^3 = 0.875.
    EXPECT_FLOAT_EQ(ease(Ease::OutCubic, 0.5f), 0.875f);
    // The first half is 8t^4: 8 / 256 = 0.03125.
    EXPECT_FLOAT_EQ(ease(Ease::InOutQuart, 0.25f), 0.03125f);
    // 2^(10 * 0.5 - 10) = 2^-5.
    EXPECT_FLOAT_EQ(ease(Ease::InExpo, 0.5f), 0.03125f);
    EXPECT_FLOAT_EQ(ease(Ease::Linear, 10, 20, 0.25f), 12.5f);
}

TEST(BaseEasing, HermiteCurves) {
    // Keys out of order are sorted; flat tangents give a smooth step; ends hold.
    Curve c({{1, 1, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(c.evaluate(-1), 0);
    EXPECT_EQ(c.evaluate(2), 1);
    EXPECT_FLOAT_EQ(c.evaluate(0.5f), 0.5f);
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625, below the 0.25 of a straight line.
    EXPECT_FLOAT_EQ(c.evaluate(0.25f), 0.15625f);
    EXPECT_EQ(c.endTime(), 1);
    // A straight line through its tangents.
    Curve line = Curve::linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(line(1.5f), 3.0f);
    // Three keys, as the white flash uses: (0, 0), (0.3, 1), (1, 0).
    Curve flash({{0, 0}, {0.3f, 1}, {1, 0}});
    EXPECT_FLOAT_EQ(flash(0.3f), 1);
    // 0.65 is the middle of the stretch from 0.3 to 1; slopes left out are flat, so the value
    // there is exactly halfway.
    EXPECT_FLOAT_EQ(flash(0.65f), 0.5f);
    // Tangent slopes are per unit of time: 0 to 1 over 2 s with slope 0.5 at both ends is a line.
    Curve sloped({{0, 0, 0.5f, 0.5f}, {2, 1, 0.5f, 0.5f}});
    EXPECT_FLOAT_EQ(sloped(0.5f), 0.25f);
    // Infinite tangents step.
    const float inf = std::numeric_limits<float>::infinity();
    Curve step({{0, 0, 0, inf}, {1, 1, inf, 0}});
    EXPECT_EQ(step(0.99f), 0);
    EXPECT_EQ(step(1), 1);
    EXPECT_EQ(Curve().evaluate(3), 0);
    // A single key gives its value at other times too.
    EXPECT_EQ(Curve({{0.5f, 7}}).evaluate(0), 7);
    // Two keys at one time: the later one takes over at that time.
    Curve jump({{0, 0}, {1, 1}, {1, 5}, {2, 5}});
    EXPECT_EQ(jump(1.5f), 5);
    EXPECT_EQ(jump(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(BaseEasing, GradientsPathsNoise) {
    // Colour and alpha have separate key lists, each with its own times.
    Gradient g({{Color::red(), 0}, {Color::blue(), 1}}, {{1, 0}, {0, 1}});
    Color mid = g.evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
    EXPECT_EQ(g.evaluate(-3), Color::red());
    Gradient fixed({{Color::red(), 0.5f}, {Color::blue(), 1}}, {}, Gradient::Mode::Fixed);
    // Nothing is blended in this mode: red holds from 0.5 until the time of the blue key.
    EXPECT_EQ(fixed.evaluate(0.7f), Color::red());
    EXPECT_EQ(fixed.evaluate(1), Color::blue());
    EXPECT_EQ(Gradient().evaluate(0.3f), Color::white());

    Vector3 a{0, 0, 0}, b{1, 1, 0}, c{2, 0, 0}, d{3, 1, 0};
    EXPECT_EQ(bezier(a, b, c, d, 0), a);
    EXPECT_EQ(bezier(a, b, c, d, 1), d);
    // The middle weighs the points 1/4, 1/2 and 1/4, so y is half of b's height.
    EXPECT_EQ(bezier(a, b, c, 0.5f), (Vector3{1, 0.5f, 0}));
    // The curve runs from the second point to the third; the outer two just shape it.
    EXPECT_EQ(catmullRom(a, b, c, d, 0), b);
    EXPECT_EQ(catmullRom(a, b, c, d, 1), c);
    const Vector3 points[] = {a, b, c};
    auto path = catmullRomPath(points, 4);
    // Two segments of 4 steps plus the starting point make 9, and the given points fall at 0, 4
    // and 8.
    ASSERT_EQ(path.size(), 9u);
    EXPECT_EQ(path[0], a);
    EXPECT_EQ(path[4], b);
    EXPECT_EQ(path[8], c);
    EXPECT_EQ(catmullRomPath(std::span<const Vector3>(points, 1), 4).size(), 1u);
    EXPECT_TRUE(catmullRomPath({}, 4).empty());

    float lo = 1, hi = 0;
    for (int i = 0; i < 2000; ++i) {
        // The offset takes y from -40 to about 102, so negative coordinates are covered as well.
        float n = perlinNoise(i * 0.173f, i * 0.071f - 40);
        lo = std::min(lo, n);
        hi = std::max(hi, n);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
    }
    EXPECT_LT(lo, 0.3f);
    EXPECT_GT(hi, 0.7f);
    EXPECT_FLOAT_EQ(perlinNoise(3, 7), 0.5f);  // integer lattice points are at the midpoint
    EXPECT_NEAR(perlinNoise(1.5f, 2.5f), perlinNoise(1.5001f, 2.5f), 1e-3f);
    // The pattern repeats after 256 units.
    EXPECT_EQ(perlinNoise(1.5f, 2.5f), perlinNoise(257.5f, 2.5f));
    EXPECT_EQ(perlinNoise(1e30f, std::numeric_limits<float>::quiet_NaN()), 0.5f);
}

}  // namespace
}  // namespace Braxo
