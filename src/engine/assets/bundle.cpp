/*
 * Turns the raw bytes of a bundle file into a checked, searchable table of entries and hands out
 * an entry's content on request. Opening works from the outside in: magic, header checksum,
 * version and sizes, then the table and data checksums, and only then the table itself, so counts
 * and offsets are compared with sizes known to match the file. Lookup is a binary search that
 * relies on the order and lower-case paths enforced while opening. Reading cuts an entry out of
 * the kept file bytes, inflates it if flagged and verifies its own checksum.
 */
#include "engine/assets/bundle.h"

#include <zlib.h>

#include <algorithm>

#include "engine/assets/bundle_format.h"
#include "engine/base/bytes.h"
#include "engine/base/deflate.h"
#include "engine/base/text.h"

namespace Braxo {

namespace {

// Empty names are refused, which validPath and the count limits in open rely on, and so is a NUL
// byte inside a name. The output may already be overwritten when this returns false.
bool readName(ByteReader& in, std::string& out) {
    std::uint16_t length = in.u16();
    if (in.failed() || length == 0 || length > BundleFormat::kMaxNameLength) return false;
    out = asText(in.bytes(length));
    return !in.failed() && out.find('\0') == std::string::npos;
}

// Expects a non-empty path, since front() and back() are undefined on an empty one; open calls it
// only after readName succeeded. Capitals are refused because find lowers its key, so an entry
// stored as 'Art/a.png' could never be matched.
bool validPath(std::string_view path) {
    if (path.front() == '/' || path.back() == '/') return false;
    for (char c : path)
        if ((c >= 'A' && c <= 'Z') || c == '\\') return false;
    return path.find("//") == std::string_view::npos;
}

std::string describe(const std::string& what, std::size_t position) {
    return what + " (at byte " + std::to_string(position) + ")";
}

}  // namespace

std::uint32_t bundleChecksum(std::span<const std::uint8_t> bytes) {
    // The running value is fed back into each call, so the result is that of one pass: 2.5 GiB
    // goes through as 1, 1 and 0.5 GiB. Empty input skips the loop and gives 0.
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most 4 GiB a call.
    constexpr std::size_t kStep = 1u << 30;
    for (std::size_t at = 0; at < bytes.size(); at += kStep) {
        std::size_t n = std::min(kStep, bytes.size() - at);
        crc = crc32(crc, bytes.data() + at, static_cast<uInt>(n));
    }
    return static_cast<std::uint32_t>(crc);
}

std::optional<Bundle> Bundle::open(std::vector<std::uint8_t> bytes, std::string& error) {
    using namespace BundleFormat;
    std::span<const std::uint8_t> all(bytes);
    if (all.size() < kHeaderSize) {
        error = "bundle truncated: " + std::to_string(all.size()) + " bytes, shorter than its header";
        return std::nullopt;
    }
    if (!std::equal(std::begin(kMagic), std::end(kMagic), all.begin())) {
        error = "not a bundle: wrong magic";
        return std::nullopt;
    }
    ByteReader header(all.first(kHeaderSize));
    header.skip(4);
    std::uint16_t version = header.u16();
    header.u16();
    std::uint32_t tableSize = header.u32();
    std::uint32_t tableChecksum = header.u32();
    std::uint64_t dataSize = header.u64();
    std::uint32_t dataChecksum = header.u32();
    std::uint32_t headerChecksum = header.u32();
    // Checked before the version and sizes are used, so a flipped bit in one of them is reported
    // as damage and not as an unsupported version or a truncated file.
    if (bundleChecksum(all.first(kHeaderCheckedSize)) != headerChecksum) {
        error = "bundle header damaged: checksum mismatch";
        return std::nullopt;
    }
    if (version != kVersion) {
        error = "bundle format version " + std::to_string(version) + " is not supported";
        return std::nullopt;
    }
    std::uint64_t body = all.size() - kHeaderSize;
    // The first test keeps the subtraction from wrapping below zero. The two blocks must fill the
    // file exactly: 100 bytes leave a body of 68, so a table of 20 needs a data size of 48.
    if (tableSize > body || dataSize != body - tableSize) {
        error = "bundle truncated or padded: header announces " + std::to_string(tableSize) + " + " +
                std::to_string(dataSize) + " bytes after it, file has " + std::to_string(body);
        return std::nullopt;
    }
    auto table = all.subspan(kHeaderSize, tableSize);
    auto data = all.subspan(kHeaderSize + tableSize);
    if (bundleChecksum(table) != tableChecksum) {
        error = "bundle table damaged: checksum mismatch";
        return std::nullopt;
    }
    if (bundleChecksum(data) != dataChecksum) {
        error = "bundle data damaged: checksum mismatch";
        return std::nullopt;
    }

    Bundle bundle;
    ByteReader in(table);
    if (!readName(in, bundle.m_name)) {
        error = describe("bundle name unreadable", kHeaderSize + in.position());
        return std::nullopt;
    }
    std::uint32_t dependencyCount = in.u32();
    // The shortest name takes 3 bytes, a u16 length and one character, so 10 remaining bytes hold
    // at most 3 names. Testing this before resize keeps a bogus count from causing a huge
    // allocation.
    if (in.failed() || dependencyCount > in.remaining() / 3) {
        error = describe("dependency count out of range", kHeaderSize + in.position());
        return std::nullopt;
    }
    bundle.m_dependencies.resize(dependencyCount);
    for (auto& dependency : bundle.m_dependencies) {
        if (!readName(in, dependency)) {
            error = describe("dependency name unreadable", kHeaderSize + in.position());
            return std::nullopt;
        }
    }
    constexpr std::size_t kSmallestEntry = 3 + 2 + 8 + 8 + 8 + 4;
    std::uint32_t entryCount = in.u32();
    // The same bound for entries: the shortest takes 33 bytes, so 100 remaining bytes allow 3.
    if (in.failed() || entryCount > in.remaining() / kSmallestEntry) {
        error = describe("entry count out of range", kHeaderSize + in.position());
        return std::nullopt;
    }
    bundle.m_entries.resize(entryCount);
    for (auto& entry : bundle.m_entries) {
        std::size_t at = kHeaderSize + in.position();
        bool named = readName(in, entry.path);
        auto kind = assetKindFromByte(in.u8());
        std::uint8_t flags = in.u8();
        entry.offset = in.u64();
        entry.storedSize = in.u64();
        entry.size = in.u64();
        entry.checksum = in.u32();
        if (!named || in.failed()) {
            error = describe("entry unreadable", at);
            return std::nullopt;
        }
        if (!validPath(entry.path)) {
            error = describe("entry path '" + entry.path + "' is not a lower-case asset path", at);
            return std::nullopt;
        }
        if (!kind || (flags & ~kFlagDeflate) != 0) {
            error = describe("entry '" + entry.path + "' has an unknown kind or flag", at);
            return std::nullopt;
        }
        entry.kind = *kind;
        entry.deflated = (flags & kFlagDeflate) != 0;
        // Subtracts because offset + storedSize could overflow 64 bits; the first half keeps the
        // subtraction from wrapping. With 50 data bytes, offset 40 and stored size 10 fit, 11 does
        // not.
        bool fits = entry.offset <= data.size() && entry.storedSize <= data.size() - entry.offset;
        bool sized = entry.size <= kMaxEntrySize && entry.storedSize <= kMaxEntrySize &&
                     (entry.deflated || entry.size == entry.storedSize);
        if (!fits || !sized) {
            error = describe("entry '" + entry.path + "' lies outside the data or has a bad size", at);
            return std::nullopt;
        }
    }
    if (!in.atEnd()) {
        error = describe("bundle table has trailing bytes", kHeaderSize + in.position());
        return std::nullopt;
    }
    for (std::size_t i = 1; i < bundle.m_entries.size(); ++i) {
        if (!(bundle.m_entries[i - 1].path < bundle.m_entries[i].path)) {
            error = "bundle entries not sorted or repeated at '" + bundle.m_entries[i].path + "'";
            return std::nullopt;
        }
    }
    // An offset and not a pointer, so it stays right when the Bundle is moved. The spans above
    // look into the file bytes, which are given away only once parsing is over.
    bundle.m_dataStart = kHeaderSize + tableSize;
    bundle.m_bytes = std::move(bytes);
    return bundle;
}

// The result points into m_entries, so it is valid only while this bundle is; null when nothing
// matches.
const BundleEntry* Bundle::find(std::string_view path) const {
    std::string key = lowerAscii(path);
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                               [](const BundleEntry& entry, const std::string& k) { return entry.path < k; });
    return it != m_entries.end() && it->path == key ? &*it : nullptr;
}

std::optional<std::vector<std::uint8_t>> Bundle::read(const BundleEntry& entry, std::string& error) const {
    std::uint64_t dataSize = m_bytes.size() - m_dataStart;
    // The entry is the caller's and may come from another bundle, so its range is tested again
    // before subspan, which is undefined when out of range.
    if (entry.offset > dataSize || entry.storedSize > dataSize - entry.offset ||
        entry.size > BundleFormat::kMaxEntrySize) {
        error = "entry '" + entry.path + "' does not belong to bundle '" + m_name + "'";
        return std::nullopt;
    }
    auto stored =
        std::span<const std::uint8_t>(m_bytes).subspan(m_dataStart + entry.offset, entry.storedSize);
    std::vector<std::uint8_t> out;
    if (entry.deflated) {
        auto inflated = inflateRaw(stored, nullptr, static_cast<std::size_t>(entry.size));
        if (inflated) out = std::move(*inflated);
        if (!inflated || out.size() != entry.size) {
            error = "entry '" + entry.path + "' of bundle '" + m_name + "' does not inflate to its size";
            return std::nullopt;
        }
    } else {
        out.assign(stored.begin(), stored.end());
    }
    if (bundleChecksum(out) != entry.checksum) {
        error = "entry '" + entry.path + "' of bundle '" + m_name + "' damaged: checksum mismatch";
        return std::nullopt;
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Bundle::read(std::string_view path, std::string& error) const {
    const BundleEntry* entry = find(path);
    if (!entry) {
        error = "bundle '" + m_name + "' has no entry '" + std::string(path) + "'";
        return std::nullopt;
    }
    return read(*entry, error);
}

}  // namespace Braxo
