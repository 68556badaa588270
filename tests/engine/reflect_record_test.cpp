/*
 * Checks that records turn into JSON and back through the fields their describe functions name. A
 * record lists pairs of name and member pointer; writing walks them in that order, base fields
 * first, while reading fills the members it can and reports the path of those it refuses. The
 * record types here mix numbers, an enum, nested lists, optionals and shared pointers, so that
 * absent, null, empty and malformed values can be told apart.
 */
#include "engine/reflect/record.h"

#include <gtest/gtest.h>

namespace Braxo::Testing {

// Rare follows Common and is 2. JSON carries the numbers, so Rare is written as 2 and Epic as 200.
enum class eRarity : uint8_t { Common = 1, Rare, Epic = 200 };
BRAXO_ENUM(eRarity, Common, Rare, Epic)

struct cBaseParam {
    int64_t user_id = 0;
    static void describe(Type<cBaseParam>& type) { type.field("user_id", &cBaseParam::user_id); }
};

struct cItem {
    int32_t id = 0;
    eRarity rarity = eRarity::Common;
    static void describe(Type<cItem>& type) {
        type.field("id", &cItem::id);
        type.field("rarity", &cItem::rarity);
    }
};

struct cReply : cBaseParam {
    BRAXO_RECORD(cReply, cBaseParam)
    static void describe(Type<cReply>& type) {
        type.field("name", &cReply::name);
        type.field("rate", &cReply::rate);
        type.field("flags", &cReply::flags);
        type.field("position", &cReply::position);
        type.field("items", &cReply::items);
        type.field("shown", &cReply::shown);
        type.field("best", &cReply::best);
        type.field("kept", &cReply::kept);
    }
    // Defaults that are not empty or zero show whether a read left the member untouched.
    std::string name = "default";
    float rate = 0.5f;
    std::vector<uint8_t> flags;
    Vector3 position;
    std::vector<cItem> items;
    std::optional<std::vector<int32_t>> shown;
    std::shared_ptr<cItem> best;
    std::vector<std::shared_ptr<cItem>> kept;
};

// Records that share their arrays with their copies.
struct cLevels {
    std::shared_ptr<std::vector<int64_t>> life = std::make_shared<std::vector<int64_t>>(2);
    static void describe(Type<cLevels>& type) { type.field("life", &cLevels::life); }
};

namespace {

Json parsed(std::string_view text) {
    auto result = Json::parse(text);
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function returning
    // Json does not allow. A bad text is reported and the caller goes on.
    EXPECT_TRUE(result.ok()) << result.error;
    return result.value;
}

TEST(ReflectRecord, WritesFieldNamesBaseFirstAndRoundTrips) {
    cReply reply;
    reply.user_id = 9007199254740993;  // not exact as a double
    reply.name = "Ria";
    reply.rate = 0.1f;
    reply.flags = {1, 0};
    reply.position = {1, 2, 3};
    reply.items = {{7, eRarity::Epic}};
    reply.shown = std::vector<int32_t>{};
    reply.kept = {std::make_shared<cItem>(cItem{3, eRarity::Rare})};
    Json json = toJson(reply);
    // The float comes out as 0.1, not as the longer digits of its double value. The list that is
    // present but empty shows as [], and best, a null pointer, has no key at all.
    EXPECT_EQ(json.dump(),
              R"({"user_id":9007199254740993,"name":"Ria","rate":0.1,"flags":[1,0],)"
              R"("position":{"x":1.0,"y":2.0,"z":3.0},"items":[{"id":7,"rarity":200}],"shown":[],)"
              R"("kept":[{"id":3,"rarity":2}]})");

    cReply back;
    std::string error;
    ASSERT_TRUE(fromJson(json, back, &error)) << error;
    EXPECT_EQ(back.user_id, reply.user_id);
    EXPECT_EQ(back.rate, 0.1f);
    EXPECT_EQ(back.items[0].rarity, eRarity::Epic);
    ASSERT_TRUE(back.shown.has_value());  // present but empty
    EXPECT_TRUE(back.shown->empty());
    EXPECT_FALSE(back.best);  // absent
    ASSERT_EQ(back.kept.size(), 1u);
    EXPECT_EQ(back.kept[0]->id, 3);
    EXPECT_EQ(toJson(back), json);
}

TEST(ReflectRecord, AbsentEmptyAndNullMembers) {
    struct Case {
        const char* text;
        bool shownPresent;
        size_t shownSize;
        bool bestPresent;
    };
    // Null reads like a missing key for both members, while an empty object makes an item with its
    // defaults and an empty array a list of none.
    const Case cases[] = {
        {R"({})", false, 0, false},
        {R"({"shown":null,"best":null})", false, 0, false},
        {R"({"shown":[],"best":{}})", true, 0, true},
        {R"({"shown":[4,5],"best":{"id":2}})", true, 2, true},
    };
    for (const Case& c : cases) {
        cReply r;
        ASSERT_TRUE(fromJson(parsed(c.text), r)) << c.text;
        EXPECT_EQ(r.shown.has_value(), c.shownPresent) << c.text;
        if (r.shown) EXPECT_EQ(r.shown->size(), c.shownSize) << c.text;
        EXPECT_EQ(static_cast<bool>(r.best), c.bestPresent) << c.text;
        EXPECT_EQ(r.name, "default") << c.text;  // missing keys keep defaults
    }
}

TEST(ReflectRecord, SharedListsReadAndWriteAsListsAndReflectedCopiesOwnTheirs) {
    cLevels levels;
    ASSERT_TRUE(fromJson(parsed(R"({"life":[3,9007199254740993]})"), levels));
    ASSERT_TRUE(levels.life);
    EXPECT_EQ(*levels.life, (std::vector<int64_t>{3, 9007199254740993}));
    EXPECT_EQ(toJson(levels).dump(), R"({"life":[3,9007199254740993]})");
    cLevels kept;
    ASSERT_TRUE(fromJson(parsed("{}"), kept));
    EXPECT_EQ(kept.life->size(), 2u) << "a missing member keeps the default";
    // Unlike a missing key, null drops the default list, and the null pointer is then left out on
    // writing.
    ASSERT_TRUE(fromJson(parsed(R"({"life":null})"), kept));
    EXPECT_FALSE(kept.life);
    EXPECT_EQ(toJson(kept).dump(), "{}");

    cLevels copy;
    // Copies what the pointer holds, not the pointer, so later changes to one list do not reach
    // the other.
    typeOf<cLevels>().copyFields(&levels, &copy);
    ASSERT_TRUE(copy.life);
    EXPECT_NE(copy.life, levels.life);
    EXPECT_EQ(*copy.life, *levels.life);
    cLevels shallow = levels;  // the record's own copy shares the list
    EXPECT_EQ(shallow.life, levels.life);
}

TEST(ReflectRecord, MembersOfTheWrongShapeAreSkippedAndReported) {
    const char* text = R"({"user_id":"12","name":5,"rate":"fast","flags":[1,300,2],"position":[1,2],)"
                       R"("items":{"id":1},"shown":["a"],"best":3,"kept":[null,{"id":"x"}]})";
    cReply r;
    std::string error;
    EXPECT_FALSE(fromJson(parsed(text), r, &error));
    EXPECT_EQ(r.user_id, 0);
    EXPECT_EQ(r.name, "default");
    EXPECT_EQ(r.rate, 0.5f);
    // 300 exceeds a byte's 255; its slot is kept so that the 2 stays at index 2. A bad element in
    // the optional list ends differently: shown has no value at all.
    EXPECT_EQ(r.flags, (std::vector<uint8_t>{1, 0, 2}));  // the bad element keeps its default
    EXPECT_FALSE(r.shown.has_value());
    EXPECT_FALSE(r.best);
    for (const char* path :
         {"user_id", "name", "rate", "flags[1]", "position", "items", "shown[0]", "best", "kept[1].id"})
        EXPECT_NE(error.find(std::string(path) + ": expected"), std::string::npos) << path << " in " << error;

    EXPECT_FALSE(fromJson(parsed("[1,2]"), r, &error));
    cItem item;
    EXPECT_TRUE(fromJson(parsed(R"({"rarity":"Rare"})"), item));  // content may name the value
    EXPECT_EQ(item.rarity, eRarity::Rare);
    // One past the int32 maximum of 2147483647 is refused rather than wrapped; the minimum on the
    // next line still fits.
    EXPECT_FALSE(fromJson(parsed(R"({"id":2147483648})"), item));
    EXPECT_TRUE(fromJson(parsed(R"({"id":-2147483648})"), item));
    EXPECT_EQ(item.id, std::numeric_limits<int32_t>::min());
}

}  // namespace
}  // namespace Braxo::Testing
