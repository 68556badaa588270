/*
 * Checks the JSON value type with its parser and writer, and the CSV parser. JSON objects keep
 * their members in order and integers keep all 64 bits, so parsing a text and dumping it again
 * loses nothing. Both parsers report trouble through ok() and an error text. They differ in what a
 * failure leaves behind: JSON gives a null value, CSV keeps the rows finished before the error.
 */
#include <gtest/gtest.h>

#include "engine/base/csv.h"
#include "engine/base/json.h"

namespace Braxo {
namespace {

TEST(BaseJson, RoundTripKeepsOrderAndExactIntegers) {
    const char* text =
        R"({"zeta":1,"alpha":[true,false,null],"big":9223372036854775807,"neg":-9223372036854775808,)"
        R"("huge":18446744073709551615,"pi":3.25,"s":"a\"b\\c\n\u00e9\u0001","empty":[],"obj":{}})";
    auto r = Json::parse(text);
    ASSERT_TRUE(r.ok()) << r.error;
    const Json& j = r.value;
    EXPECT_EQ(j.members()[0].first, "zeta");
    EXPECT_EQ(j.members()[1].first, "alpha");
    EXPECT_EQ(j["big"].asInt(), INT64_MAX);
    EXPECT_EQ(j["neg"].asInt(), INT64_MIN);
    EXPECT_EQ(j["huge"].asUInt(), UINT64_MAX);
    // The argument is the fallback for a value that an int64_t cannot hold.
    EXPECT_EQ(j["huge"].asInt(-1), -1);  // does not fit
    EXPECT_EQ(j["pi"].asDouble(), 3.25);
    EXPECT_EQ(j["s"].asString(), "a\"b\\c\n\xC3\xA9\x01");
    // Text other than quotes, backslashes and control characters is written as UTF-8.
    std::string expected = text;
    expected.replace(expected.find("\\u00e9"), 6, "\xC3\xA9");
    EXPECT_EQ(j.dump(), expected);
    auto again = Json::parse(j.dump());
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.value, j);
    auto pretty = Json::parse(j.dump(2));
    ASSERT_TRUE(pretty.ok());
    EXPECT_EQ(pretty.value, j);
    EXPECT_EQ(Json::parse(R"({"a":[1,{}]})").value.dump(2), "{\n  \"a\": [\n    1,\n    {}\n  ]\n}");
}

TEST(BaseJson, AbsentNullAndEmptyDiffer) {
    auto j = Json::parse(R"({"n":null,"e":[],"s":""})").value;
    EXPECT_EQ(j.find("missing"), nullptr);
    ASSERT_NE(j.find("n"), nullptr);
    EXPECT_TRUE(j.find("n")->isNull());
    EXPECT_TRUE(j["e"].isArray());
    EXPECT_EQ(j["e"].size(), 0u);
    EXPECT_TRUE(j["s"].isString());
    // Brackets answer a missing key or an index past the end with null, so only find can tell an
    // absent member from one that is null.
    EXPECT_TRUE(j["missing"].isNull());
    EXPECT_TRUE(j["e"][5].isNull());
    // Text is not converted to a number: an empty string gives the fallback, not 0.
    EXPECT_EQ(j["s"].asInt(7), 7);
    // A null written from code is the parsed null, not an absent member.
    Json written = Json::object();
    written.set("n", nullptr);
    EXPECT_EQ(written.dump(), R"({"n":null})");
    EXPECT_EQ(written, Json::parse(R"({"n":null})").value);
}

TEST(BaseJson, BuildingAndNumbers) {
    // A default value turns into an object at the first set.
    Json j;
    j.set("b", 1);
    j.set("a", Json::array());
    j.set("b", 2);  // replaced in place
    // Index 1 is still "a", because setting "b" again kept its first place.
    j.members()[1].second.push("x");
    // The float is written with its own short digits, not as the longer double nearest to it. The
    // double 2.0 keeps its ".0", and NaN, which JSON cannot express, becomes null.
    j.set("f", 0.1f);
    j.set("d", 2.0);
    j.set("u", uint64_t{5});
    j.set("nan", std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(j.dump(), R"({"b":2,"a":["x"],"f":0.1,"d":2.0,"u":5,"nan":null})");
    EXPECT_TRUE(j.erase("nan"));
    EXPECT_FALSE(j.erase("nan"));
    EXPECT_EQ(Json(int64_t{5}), Json(uint64_t{5}));
    // Both have the same 64 bits, so the comparison must go by value and sign.
    EXPECT_FALSE(Json(-1) == Json(UINT64_MAX));
    EXPECT_EQ(Json(3.0).asInt(), 3);
    // Only a whole number within range converts; fractions, 1e30 and booleans give the fallback.
    EXPECT_EQ(Json(3.5).asInt(-1), -1);
    EXPECT_EQ(Json(1e30).asInt(-1), -1);
    EXPECT_EQ(Json(true).asInt(9), 9);
    // A repeated key keeps its first place and its last value.
    auto dup = Json::parse(R"({"a":1,"b":2,"a":3})").value;
    EXPECT_EQ(dup.dump(), R"({"a":3,"b":2})");
    EXPECT_EQ(Json::parse("1e400").ok(), false);
    EXPECT_EQ(Json::parse(" 12 ").value.asInt(), 12);
}

TEST(BaseJson, BadInputGivesErrors) {
    // Among these are trailing commas, a leading zero, a raw control character inside a string, a
    // byte that is not UTF-8, and a second value after the first.
    const char* bad[] = {"",        "{",        "[1,2",       R"({"a":)",    R"({"a" 1})", "[1,]",
                         "tru",     "\"abc",    "{\"a\":1}}", "[\"\\u12\"]", "01",         "nan",
                         "[1] [2]", "\"\x01\"", "\xFF",       "{1:2}",       "[-]",        "1.e5"};
    for (const char* text : bad) {
        auto r = Json::parse(text);
        EXPECT_FALSE(r.ok()) << text;
        // A failed parse hands out no half-built value.
        EXPECT_TRUE(r.value.isNull()) << text;
    }
    EXPECT_NE(Json::parse("[1,").error.find("byte"), std::string::npos);
    // Depth is limited; just below the limit parses.
    std::string deep(300, '[');
    deep += std::string(300, ']');
    auto r = Json::parse(deep);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("nesting"), std::string::npos);
    EXPECT_TRUE(Json::parse(deep, 400).ok());
    // The brackets are never closed, and the input must end in an error without exhausting the
    // stack.
    std::string huge(1000000, '[');
    EXPECT_FALSE(Json::parse(huge).ok());
    // Every cut of a valid text either parses or fails, never crashes.
    std::string good = R"({"a":[1,2.5,"x\u0041",{"b":null}],"c":true})";
    for (size_t n = 0; n < good.size(); ++n) Json::parse(good.substr(0, n));
}

TEST(BaseCsv, QuotingAndLineEnds) {
    // One text mixes the hard cases: a byte order mark to skip, three kinds of line end, and
    // commas, line breaks and doubled quotes inside quoted cells. The blank line before E is
    // dropped. Rows may differ in length: "D," has two cells, E has one.
    auto t =
        parseCsv("\xEF\xBB\xBFkey,English\r\nA,\"x, y\"\r\nB,\"two\nlines\"\nC,\"say \"\"hi\"\"\"\rD,\n\nE");
    ASSERT_TRUE(t.ok()) << t.error;
    std::vector<std::vector<std::string>> want = {{"key", "English"},  {"A", "x, y"}, {"B", "two\nlines"},
                                                  {"C", "say \"hi\""}, {"D", ""},     {"E"}};
    EXPECT_EQ(t.rows, want);
    EXPECT_EQ(parseCsv("a,b\n").rows.size(), 1u);
    EXPECT_EQ(parseCsv("\"\",x").rows, (std::vector<std::vector<std::string>>{{"", "x"}}));
    // A quote counts as special only at the start of a cell, and text after the closing quote is
    // added to the cell.
    EXPECT_EQ(parseCsv("a\"b,\"c\"d").rows, (std::vector<std::vector<std::string>>{{"a\"b", "cd"}}));
    // With the second option false, a blank line becomes a row with one empty cell.
    EXPECT_EQ(parseCsv("a\n\nb", {',', false}).rows,
              (std::vector<std::vector<std::string>>{{"a"}, {""}, {"b"}}));
    EXPECT_EQ(parseCsv("a;b", {';', true}).rows, (std::vector<std::vector<std::string>>{{"a", "b"}}));
    EXPECT_TRUE(parseCsv("").rows.empty());
}

TEST(BaseCsv, TruncatedQuoteIsAnError) {
    auto t = parseCsv("k,v\nA,ok\nB,\"never\nclosed");
    EXPECT_FALSE(t.ok());
    EXPECT_NE(t.error.find("line 3"), std::string::npos) << t.error;
    EXPECT_EQ(t.rows.size(), 2u);
    EXPECT_FALSE(parseCsv("\"").ok());
    // The doubled quote stands for a quote character, so the cell is still open at the end.
    EXPECT_FALSE(parseCsv("a,\"b\"\"").ok());
}

}  // namespace
}  // namespace Braxo
