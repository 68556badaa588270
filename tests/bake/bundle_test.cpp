// Bundles written by the bake and opened by the engine, and damaged ones refused.
#include <gtest/gtest.h>

#include "bake/bundle_writer.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/manifest.h"

namespace Braxo {
namespace {

// Unsigned bytes of the text with no terminator added, so an empty text gives an empty vector.
std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

std::vector<std::uint8_t> sample() {
    // The items are handed over out of path order: a.png comes second here, yet the first test
    // expects it as entry 0, so the writer must reorder them.
    std::vector<Bake::BundleItem> items = {
        {"assets/text/b.txt", AssetKind::Text, bytesOf(std::string(500, 'b')), true},
        {"assets/a.png", AssetKind::Texture, bytesOf("not really a picture"), false},
        {"assets/empty.txt", AssetKind::Text, {}, true},
    };
    std::vector<std::string> dependencies = {"common", "uiatlas4"};
    return Bake::writeBundle("sample", dependencies, std::move(items));
}

TEST(Bundle, WrittenBundleOpensWithItsEntries) {
    std::string error;
    auto bundle = Bundle::open(sample(), error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->name(), "sample");
    EXPECT_EQ(bundle->dependencies(), (std::vector<std::string>{"common", "uiatlas4"}));
    ASSERT_EQ(bundle->entries().size(), 3u);
    EXPECT_EQ(bundle->entries()[0].path, "assets/a.png");
    EXPECT_FALSE(bundle->entries()[0].deflated);
    // Asked for in mixed case although the item was written in lower case: lookup has to ignore
    // case.
    const BundleEntry* text = bundle->find("Assets/Text/B.txt");
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->deflated);
    // 500 equal bytes deflate well, so this entry is sure to be stored smaller than it is.
    EXPECT_LT(text->storedSize, text->size);
    EXPECT_EQ(text->kind, AssetKind::Text);
    EXPECT_EQ(bundle->read("assets/text/b.txt", error), bytesOf(std::string(500, 'b')));
    // An empty file and a missing one must stay distinct: the first reads as an empty vector, the
    // second as no result at all, with the reason in the error.
    EXPECT_EQ(bundle->read("assets/empty.txt", error), std::vector<std::uint8_t>{});
    EXPECT_FALSE(bundle->read("assets/missing.txt", error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

TEST(Bundle, EveryTruncationAndEveryFlippedByteIsRefused) {
    auto good = sample();
    // Lengths run from 0, an empty file, to one byte short of the whole, so the intact bundle is
    // never among them.
    for (std::size_t n = 0; n < good.size(); ++n) {
        std::string error;
        EXPECT_FALSE(Bundle::open({good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)}, error)) << n;
    }
    // One bit flipped per round, each time in a fresh copy, so damage never adds up. It passes
    // only if each byte of header, table and data is covered by some check.
    for (std::size_t at = 0; at < good.size(); ++at) {
        auto bad = good;
        bad[at] ^= 0x20;
        std::string error;
        EXPECT_FALSE(Bundle::open(bad, error)) << at;
        EXPECT_FALSE(error.empty());
    }
}

// A hostile file may carry checksums that match its lies; the table is then checked for sense.
std::vector<std::uint8_t> resealed(std::vector<std::uint8_t> bytes) {
    // Writes 32 bits with the lowest byte first: 0x01020304 goes in as 04 03 02 01.
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    std::uint32_t tableSize = bytes[8] | bytes[9] << 8 | bytes[10] << 16 | bytes[11] << 24;
    std::span<const std::uint8_t> all(bytes);
    // The table follows the header and the data runs from the table's end to the end of the file.
    // The header's own sum is taken last, once the two sums before it stand in the header.
    put(12, bundleChecksum(all.subspan(BundleFormat::kHeaderSize, tableSize)));
    put(24, bundleChecksum(all.subspan(BundleFormat::kHeaderSize + tableSize)));
    put(28, bundleChecksum(all.first(BundleFormat::kHeaderCheckedSize)));
    return bytes;
}

// Offset of a field of the entry with this path, counted from its path's first byte.
std::size_t entryField(const std::vector<std::uint8_t>& bytes, std::string_view path, std::size_t field) {
    // The path must be in the bundle: if the search fails, it yields the end and the offset lies
    // outside the bytes.
    auto it = std::search(bytes.begin(), bytes.end(), path.begin(), path.end());
    return static_cast<std::size_t>(it - bytes.begin()) + path.size() + field;
}

TEST(Bundle, SealedLiesAreRefused) {
    // Counted from the byte after the path, where the kind stands at 0. The values are written
    // lowest byte first, so adding 1 to a field's offset reaches its second byte.
    constexpr std::size_t kOffset = 2, kStored = 10, kSize = 18, kChecksum = 26;
    struct Case {
        const char* what;
        std::string_view path;
        std::size_t field;
        std::uint8_t value;
        // Opening checks the table alone. What shows only in the contents, a wrong inflated length
        // or entry checksum, comes to light on read.
        bool refusedOnOpen;
    } cases[] = {
        {"offset past the data", "assets/a.png", kOffset + 3, 0x7f, true},
        {"stored size past the data", "assets/a.png", kStored + 2, 0x10, true},
        {"unknown kind", "assets/a.png", 0, 0xee, true},
        {"stored size differs from size", "assets/a.png", kSize, 0x01, true},
        {"inflates short of its size", "assets/text/b.txt", kSize + 1, 0x10, false},
        {"inflates past its size", "assets/text/b.txt", kSize, 0x01, false},
        {"entry checksum wrong", "assets/a.png", kChecksum, 0x55, false},
    };
    // The inflating cases work on a size of 500, or 0x01F4. Setting its second byte to 0x10 claims
    // 4340 bytes, more than the data gives; setting its lowest to 0x01 claims 257, fewer than it
    // gives. The 20 bytes of a.png, stored as they are, come to claim a size of 1.
    for (const Case& c : cases) {
        auto bytes = sample();
        bytes[entryField(bytes, c.path, c.field)] = c.value;
        std::string error;
        // Sealed after the edit; otherwise a checksum would refuse the file before the altered
        // field was looked at.
        auto bundle = Bundle::open(resealed(bytes), error);
        if (c.refusedOnOpen) {
            EXPECT_FALSE(bundle) << c.what;
            continue;
        }
        ASSERT_TRUE(bundle) << c.what << ": " << error;
        EXPECT_FALSE(bundle->read(c.path, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    auto upper = sample();
    // Offset 0 is the byte after the path, so one less is its last letter. A capital in a stored
    // path is refused even when the sums agree.
    upper[entryField(upper, "assets/a.png", 0) - 1] = 'G';  // "assets/a.pnG"
    std::string error;
    EXPECT_FALSE(Bundle::open(resealed(upper), error));
}

TEST(Manifest, ParsesBundlesAndRefusesUnknownDependencies) {
    // Bundle a names b, which is listed after it, so dependencies may point forward. The "all"
    // list also holds what is reached through others: a gets c by way of b.
    auto good = bytesOf(R"({"bundles":[
        {"name":"a","hash":"00","dependencies":["b"],"all":["b","c"]},
        {"name":"b","hash":"01","dependencies":["c"],"all":["c"]},
        {"name":"c","hash":"02","dependencies":[],"all":[]}]})");
    std::string error;
    auto manifest = Manifest::parse(good, error);
    ASSERT_TRUE(manifest) << error;
    ASSERT_TRUE(manifest->find("a"));
    EXPECT_EQ(manifest->find("a")->allDependencies, (std::vector<std::string>{"b", "c"}));
    EXPECT_FALSE(manifest->find("d"));

    // In turn: a dependency that is not listed, a bundle depending on itself, a name used twice,
    // no hash, a dependency that is a number, bundles that are not a list, and JSON cut short.
    for (
        const char* bad : {
            R"({"bundles":[{"name":"a","hash":"0","dependencies":["x"],"all":["x"]}]})",
            R"({"bundles":[{"name":"a","hash":"0","dependencies":["a"],"all":["a"]}]})",
            R"({"bundles":[{"name":"a","hash":"0","dependencies":[],"all":[]},{"name":"a","hash":"1","dependencies":[],"all":[]}]})",
            R"({"bundles":[{"name":"a","dependencies":[],"all":[]}]})",
            R"({"bundles":[{"name":"a","hash":"0","dependencies":[1],"all":[]}]})",
            R"({"bundles":{}})",
            R"({"bundles":[)",
        }) {
        EXPECT_FALSE(Manifest::parse(bytesOf(bad), error)) << bad;
    }
}

}  // namespace
}  // namespace Braxo
