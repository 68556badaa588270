/*
 * Checks composite formatting with numbered items such as {0:F2}, the plain text of numbers and
 * booleans, and the parsing of text back into them. One test reads its cases from a data file; the
 * others hold theirs in code. Formatting does not fail: an item that cannot be filled stays in the
 * output as written. Parsing does fail, with an empty result, on text that is malformed or too
 * large for its type.
 */
#include <gtest/gtest.h>
#include <cmath>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/format.h"

namespace Braxo {
namespace {

// Every row of the independent formatter's table: format, type, value, expected in brackets.
TEST(BaseFormat, IndependentTable) {
    // BRAXO_TEST_DATA must be a string literal, since it is joined to the file name at compile
    // time.
    std::ifstream in(BRAXO_TEST_DATA "/format-cases.tsv");
    ASSERT_TRUE(in) << "format-cases.tsv";
    std::string line;
    std::getline(in, line);  // heading
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::vector<std::string> cols;
        std::stringstream ss(line);
        // std::getline yields no last cell when a line ends in a tab. The brackets around the
        // expected text keep that column present even when the output is empty, and make outer
        // spaces visible.
        for (std::string col; std::getline(ss, col, '\t');) cols.push_back(col);
        ASSERT_EQ(cols.size(), 4u) << line;
        const std::string& expected = cols[3];
        ASSERT_TRUE(expected.size() >= 2 && expected.front() == '[' && expected.back() == ']') << line;
        std::string want = expected.substr(1, expected.size() - 2);
        std::string got;
        // The type column picks the argument type because the same digits can print differently: a
        // float shows about 7 significant digits, a double 15.
        if (cols[1] == "int64") {
            got = format(cols[0], int64_t{std::stoll(cols[2])});
        } else if (cols[1] == "float") {
            got = format(cols[0], std::stof(cols[2]));
        } else if (cols[1] == "double") {
            got = format(cols[0], std::stod(cols[2]));
        } else {
            // FAIL ends the whole test, so a misspelt type cannot be skipped unnoticed.
            FAIL() << "unknown type in " << line;
        }
        EXPECT_EQ(got, want) << line;
        ++rows;
    }
    // A shortened or empty table would otherwise pass without checking much.
    EXPECT_GE(rows, 59);
}

TEST(BaseFormat, StandardSpecifiers) {
    struct Case {
        const char* fmt;
        FormatArg arg;
        const char* want;
    };
    // The argument's type matters as well as its value: -1 in hex has 8 digits as an int and 16 as
    // an int64_t. G3 turns to an exponent for 1234.5 because four whole digits exceed a precision
    // of three. In the same way 1e7f, with eight digits, gets one, while 1234567 still fits the
    // seven of a float.
    const Case cases[] = {
        {"{0:D3}", 7, "007"},
        {"{0:D}", -12, "-12"},
        {"{0:X}", 255, "FF"},
        {"{0:x4}", 255, "00ff"},
        {"{0:X}", -1, "FFFFFFFF"},
        {"{0:X}", int64_t{-1}, "FFFFFFFFFFFFFFFF"},
        {"{0:F}", 1.5f, "1.50"},
        {"{0:F3}", 2, "2.000"},
        {"{0:F2}", 1.005, "1.01"},  // rounded on 15 digits, half away from zero
        {"{0:N0}", 1234567.5, "1,234,568"},
        {"{0:N2}", -1234.5f, "-1,234.50"},
        {"{0:N}", 999, "999.00"},
        {"{0:G3}", 1234.5, "1.23E+03"},
        {"{0}", 1e7f, "1E+07"},
        {"{0}", 1234567.0f, "1234567"},
        {"{0}", 0.0001f, "0.0001"},
        {"{0}", 0.00001, "1E-05"},
        {"{0}", 0.05f * 100.0f, "5"},
        {"{0}", 0.1f + 0.2f, "0.3"},
        {"{0}", 0.1 + 0.2, "0.3"},
        {"{0}", -0.0f, "0"},
        {"{0}", std::numeric_limits<double>::infinity(), "Infinity"},
        {"{0:F2}", -std::numeric_limits<float>::infinity(), "-Infinity"},
        {"{0}", std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {"{0}", true, "True"},
        {"{0}", uint64_t{18446744073709551615ull}, "18446744073709551615"},
        {"{0}", INT64_MIN, "-9223372036854775808"},
        {"{0:D4}", "abc", "abc"},  // a number format on a text is ignored
        {"{0:0.00}", "x", "x"},
    };
    // Each case passes its one argument as a list of length one.
    for (const Case& c : cases) EXPECT_EQ(formatList(c.fmt, {&c.arg, 1}), c.want) << c.fmt;
}

TEST(BaseFormat, CustomPatterns) {
    struct Case {
        const char* fmt;
        double value;
        const char* want;
    };
    // A 0 always prints a digit, a # only a significant one, so zero under # gives empty text. A
    // comma at the end divides by 1000: 1234567 becomes 1234.567 and prints 1235. A percent sign
    // multiplies by 100. Semicolons part the forms for positive, negative and zero, and the choice
    // looks at the rounded value: 0.2 rounds to 0 and takes the third. For the same reason -0.01
    // under 0.0 loses its sign.
    const Case cases[] = {
        {"{0:0.##}", 1.5, "1.5"},
        {"{0:0.##}", 2, "2"},
        {"{0:0.##}", 0.125, "0.13"},
        {"{0:#.##}", 0.5, ".5"},
        {"{0:#}", 0, ""},
        {"{0:#,0}", 1234567.89, "1,234,568"},
        {"{0:#,##0.0}", 1234.56, "1,234.6"},
        {"{0:0,}", 1234567, "1235"},
        {"{0:0%}", 0.256, "26%"},
        {"{0:0.0;(0.0)}", -1.25, "(1.3)"},
        {"{0:0;(0);zero}", 0, "zero"},
        {"{0:0;(0);zero}", 0.2, "zero"},
        {"{0:0.0}", -0.01, "0.0"},
        {"{0:'#'0}", 5, "#5"},
        {"{0:\\#0}", 5, "#5"},
        {"{0:0 pts}", 12, "12 pts"},
        {"{0:00}", 123.4, "123"},
        {"{0:.00}", 3.14159, "3.14"},
    };
    for (const Case& c : cases) EXPECT_EQ(format(c.fmt, c.value), c.want) << c.fmt << " " << c.value;
    // The table above passes only doubles; these two send an int and a float through custom
    // patterns.
    EXPECT_EQ(format("{0:#,0}", 1234567), "1,234,567");
    EXPECT_EQ(format("{0:00.00}", 5.0f), "05.00");
}

TEST(BaseFormat, ItemsAlignmentAndBraces) {
    EXPECT_EQ(format("{0}-{1}-{0}", 1, "a"), "1-a-1");
    // A positive width pads on the left, a negative one on the right. The item's format is applied
    // first, then the padding.
    EXPECT_EQ(format("[{0,5}]", "ab"), "[   ab]");
    EXPECT_EQ(format("[{0,-5}]", "ab"), "[ab   ]");
    EXPECT_EQ(format("[{0,-6:F1}]", 2.25), "[2.3   ]");
    EXPECT_EQ(format("[{0, 4:D2}]", 3), "[  03]");
    EXPECT_EQ(format("{{0}} {0}", 9), "{0} 9");
    // The outer pairs become single braces and the middle {0} is still an item.
    EXPECT_EQ(format("{{{0}}}", 9), "{9}");
    EXPECT_EQ(format("a}}b"), "a}b");
    EXPECT_EQ(format("Braxo.Play.mbPlayerSkill{0:D3}", 7), "Braxo.Play.mbPlayerSkill007");
    // Formatting a second time with no arguments turns doubled braces into single ones.
    EXPECT_EQ(format(format("{0} {{x}}", 1)), "1 {x}");
}

TEST(BaseFormat, BadFormatsKeepTheItem) {
    struct Case {
        const char* fmt;
        const char* want;
    };
    // Only the faulty item is left as it stands; the valid items beside it are still filled in, as
    // in "{a} 5". Oversized indexes and widths count as faults too, so a width of 99999999 does
    // not produce that many spaces.
    const Case cases[] = {
        {"{1}", "{1}"},    // index beyond the arguments
        {"x {0", "x {0"},  // unclosed
        {"{", "{"},
        {"}", "}"},
        {"{a} {0}", "{a} 5"},  // not an index
        {"{0:D2", "{0:D2"},
        {"{0,} {0}", "{0,} 5"},
        {"{0:D2}{0:Q1}", "05{0:Q1}"},  // unknown standard letter
        {"{0,99999999}", "{0,99999999}"},
        {"{99999999999999999999}", "{99999999999999999999}"},
        {"{0:{x}", "{0:{x}"},
    };
    for (const Case& c : cases) EXPECT_EQ(format(c.fmt, 5), c.want) << c.fmt;
    EXPECT_EQ(format("{0:D2}", 1.5), "{0:D2}");  // D takes integers only
    EXPECT_EQ(format("{0}"), "{0}");
}

TEST(BaseFormat, PlainText) {
    EXPECT_EQ(toString(5.0f), "5");
    EXPECT_EQ(toString(0.5f), "0.5");
    // Seven significant digits give 59.99600, and the trailing zeros are dropped.
    EXPECT_EQ(toString(59.9959984f), "59.996");
    EXPECT_EQ(toString(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(toString(123456789.0f), "1.234568E+08");
    EXPECT_EQ(toString(-42), "-42");
    EXPECT_EQ(toString(false), "False");
}

TEST(BaseFormat, WholeNumbersOfEveryWidthToTheirEnds) {
    // The lowest value has no positive counterpart in 64 bits, so its digits cannot be had by
    // simply negating it.
    EXPECT_EQ(toString(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(toString(int64_t{-1}), "-1");
    EXPECT_EQ(toString(UINT32_MAX), "4294967295");
    EXPECT_EQ(toString(UINT64_MAX), "18446744073709551615");
    EXPECT_EQ(toString(uint64_t{0}), "0");
}

TEST(BaseFormat, Parsing) {
    EXPECT_EQ(parseInt(" 42 "), 42);
    EXPECT_EQ(parseInt("-7"), -7);
    EXPECT_EQ(parseInt("+7"), 7);
    EXPECT_EQ(parseInt("2147483647"), INT32_MAX);
    EXPECT_EQ(parseInt("-2147483648"), INT32_MIN);
    // Outer spaces and one sign are allowed, but an empty text, a lone sign, a gap after the sign,
    // fractions, exponents and hex are not. A value one past either end fails and does not wrap.
    for (const char* bad : {"", " ", "2147483648", "-2147483649", "1.5", "1e3", "12a", "- 1", "0x10", "+"})
        EXPECT_FALSE(parseInt(bad)) << bad;
    EXPECT_EQ(parseLong("-9223372036854775808"), INT64_MIN);
    EXPECT_FALSE(parseLong("9223372036854775808"));
    EXPECT_EQ(parseFloat(" 1.5 "), 1.5f);
    EXPECT_EQ(parseFloat("-.5"), -0.5f);
    EXPECT_EQ(parseFloat("1,234.5"), 1234.5f);
    EXPECT_EQ(parseFloat("1e3"), 1000.0f);
    EXPECT_EQ(parseDouble("5."), 5.0);
    // A number too small to represent becomes zero, while one too large, such as 1e400 below, is
    // an error.
    EXPECT_EQ(parseDouble("1e-400"), 0.0);
    EXPECT_TRUE(std::isinf(*parseDouble("-Infinity")));
    EXPECT_TRUE(std::isnan(*parseFloat("NaN")));
    // Infinity and NaN are read only by their full names as printed, not as "inf" or "nan". Commas
    // may group digits but not lead them.
    for (const char* bad : {"", ".", "e5", "1e", "1.2.3", "inf", "nan", "0x1p3", "1e400", "abc", ",5"})
        EXPECT_FALSE(parseDouble(bad)) << bad;
    // 1e39 would fit a double but exceeds the largest float, about 3.4e38.
    EXPECT_FALSE(parseFloat("1e39"));
    EXPECT_EQ(parseBool(" true "), true);
    EXPECT_EQ(parseBool("False"), false);
    EXPECT_FALSE(parseBool("1"));
}

}  // namespace
}  // namespace Braxo
