// The version list against a stream written by an independent serialiser, our own writer,
// hand-built variants the format allows, and damaged streams.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "bake/version_list_writer.h"
#include "engine/assets/version_list.h"

namespace Braxo {
namespace {

// Binary mode and the stream-buffer iterators keep each byte as stored: no newline translation, no
// skipped whitespace. A file that can't be opened gives an empty vector.
std::vector<std::uint8_t> reference() {
    std::ifstream in(BRAXO_TEST_DATA "/version-list.bin", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The reference's own records: entry i has version i + 1 and size 1000 x (i + 1) + 7.
std::vector<VersionRecord> referenceRecords() {
    std::vector<std::string> names = {"mstagedata", "enemy0003", "st_unit0001", std::string(200, 'x'),
                                      "mapgimmick0114"};
    std::vector<VersionRecord> records;
    // The hash is -i, so negative values are covered too: entry 0 is version 1, size 1007, hash 0,
    // and entry 4 is version 5, size 5007, hash -4.
    for (int i = 0; i < 5; ++i) records.push_back({names[i], i + 1, 1000 * (i + 1) + 7, -i});
    return records;
}

void expectSame(const std::vector<VersionRecord>& got, const std::vector<VersionRecord>& want) {
    // Ends this helper on a length mismatch, so the loop never indexes past the end of want; the
    // calling test still goes on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].name, want[i].name) << i;
        EXPECT_EQ(got[i].ver, want[i].ver) << i;
        EXPECT_EQ(got[i].size, want[i].size) << i;
        EXPECT_EQ(got[i].hash, want[i].hash) << i;
    }
}

TEST(VersionList, ReadsTheReferenceStream) {
    std::string error;
    auto records = readVersionList(reference(), error);
    ASSERT_TRUE(records) << error;
    expectSame(*records, referenceRecords());
}

TEST(VersionList, WriterReproducesTheReferenceBytes) {
    auto records = referenceRecords();
    // The comparison is byte for byte, so the library text passed here has to equal the one stored
    // in the reference file.
    auto bytes =
        Bake::writeVersionList(records, "gen, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(bytes, reference());
}

TEST(VersionList, WriterOutputRoundTrips) {
    // An empty name with zero values is a record like the others and must come back, unlike a null
    // name.
    std::vector<VersionRecord> records = {{"localize", 3, 12345, 77}, {"", 0, 0, 0}, {"uiatlas4", 1, 7, -9}};
    for (int i = 0; i < 300; ++i) records.push_back({"unit" + std::to_string(i), i, i * 11, i * 13});
    std::string error;
    auto read = readVersionList(Bake::writeVersionList(records), error);
    ASSERT_TRUE(read) << error;
    expectSame(*read, records);
    // An empty list must read as a success holding no records, not as a failure.
    auto empty = readVersionList(Bake::writeVersionList({}), error);
    ASSERT_TRUE(empty) << error;
    EXPECT_TRUE(empty->empty());
}

// Builds streams by hand for the orders and element forms the standard permits.
struct Stream {
    std::vector<std::uint8_t> bytes;
    Stream& u8(int v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    Stream& i32(std::int32_t v) {
        // Low byte first, so 20 becomes 14 00 00 00 in hex. Going through unsigned makes -1 four
        // ff bytes.
        for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Stream& text(std::string_view s) {
        // The length takes a single byte, so this suits just short texts such as the ones used
        // here.
        u8(static_cast<int>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    Stream& ints(std::int32_t id, std::initializer_list<std::int32_t> values) {
        u8(15).i32(id).i32(static_cast<std::int32_t>(values.size())).u8(8);
        for (auto v : values) i32(v);
        return *this;
    }
    // Writes everything up to the member values, which the caller must append in the same order as
    // the names given here. The first number after the leading 0 is the root's id, and it matches
    // the id 1 given to the class.
    Stream& classHeader(std::string_view className, std::initializer_list<std::string_view> order) {
        u8(0).i32(1).i32(-1).i32(1).i32(0);
        u8(12).i32(2).text("Other, Version=2.0");
        u8(5).i32(1).text(className).i32(static_cast<std::int32_t>(order.size()));
        for (auto name : order) text(name);
        // All type bytes come before the element types. For size, name, hash, ver this writes 7 6
        // 7 7, then 8 three times, as name has no element type.
        for (auto name : order) u8(name == "name" ? 6 : 7);
        for (auto name : order)
            if (name != "name") u8(8);
        return i32(2);
    }
};

TEST(VersionList, AcceptsOtherMemberOrdersInlineArraysAndStringForms) {
    Stream s;
    s.classHeader("Braxo.Sys.cVersionData", {"size", "name", "hash", "ver"});
    s.u8(9).i32(20);  // size, written later
    // name, written in place: a string, a run of one null, a reference to the first string
    s.u8(17).i32(21).i32(4).u8(6).i32(30).text("bgatlas").u8(13).u8(1).u8(9).i32(30).u8(6).i32(31).text(
        "homebg");
    s.u8(10);         // hash absent
    s.u8(9).i32(22);  // ver, written later
    // The arrays come in the opposite order to their references, so they must be matched by id.
    // The null name drops its whole entry, version 6 and size 200 included, and the absent hash
    // reads as 0.
    s.ints(22, {5, 6, 7, 8}).ints(20, {100, 200, 300, 400}).u8(11);
    std::string error;
    auto records = readVersionList(s.bytes, error);
    ASSERT_TRUE(records) << error;
    expectSame(*records, {{"bgatlas", 5, 100, 0}, {"bgatlas", 7, 300, 0}, {"homebg", 8, 400, 0}});
}

TEST(VersionList, RefusesStreamsWithoutAGoodVersionDataRoot) {
    // Takes the stream by value, so one header can serve several cases. The names array has id 3,
    // so any other nameId leaves the reference dangling.
    auto withArrays = [](Stream s, std::initializer_list<std::int32_t> ver, std::int32_t nameId = 3) {
        s.u8(9).i32(nameId).u8(9).i32(4).u8(9).i32(5).u8(9).i32(6);
        s.u8(17).i32(3).i32(2).u8(6).i32(7).text("a").u8(6).i32(8).text("b");
        s.ints(4, ver).ints(5, {1, 2}).ints(6, {0, 0}).u8(11);
        return s.bytes;
    };
    Stream wrongClass, good;
    wrongClass.classHeader("Braxo.Sys.cOther", {"name", "ver", "size", "hash"});
    good.classHeader("Braxo.Sys.cVersionData", {"name", "ver", "size", "hash"});
    auto rootElsewhere = withArrays(good, {1, 2});
    rootElsewhere[1] = 9;  // the header names object 9 as the root
    auto hugeArray = reference();
    // This is the high byte of the count: 5 becomes 0x7f000005. The offset depends on the lengths
    // of the texts before it, so a reference file with other names needs a new one.
    hugeArray[0x1c7] = 0x7f;  // ver array length becomes enormous

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"other class", withArrays(wrongClass, {1, 2})},
        {"root is another object", rootElsewhere},
        {"arrays differ in length", withArrays(good, {1, 2, 3})},
        {"member points to nothing", withArrays(good, {1, 2}, 42)},
        {"array longer than the stream", hugeArray},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by an earlier one can't satisfy the check below.
        std::string error;
        EXPECT_FALSE(readVersionList(c.bytes, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    std::string error;
    // The unaltered stream must read, which shows that the refusals above come from each case's
    // own change.
    ASSERT_TRUE(readVersionList(withArrays(good, {1, 2}), error)) << error;
}

TEST(VersionList, EveryTruncationOfTheReferenceIsRefused) {
    auto bytes = reference();
    // Stops one short of the full length, which is valid; even a stream lacking just its last byte
    // must be refused.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::string error;
        std::span<const std::uint8_t> part(bytes.data(), n);
        EXPECT_FALSE(readVersionList(part, error)) << n;
    }
}

}  // namespace
}  // namespace Braxo
