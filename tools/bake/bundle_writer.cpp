/*
 * Lays out a bundle as a header, a table of entries and one block of data. The table and the data
 * grow side by side while the items are walked, as each entry records where its bytes begin. The
 * header is written last because it holds the sizes and checksums of both.
 */
#include "bake/bundle_writer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/bundle.h"
#include "engine/assets/bundle_format.h"
#include "engine/base/bytes.h"
#include "engine/base/deflate.h"

namespace Braxo::Bake {

namespace {

// Writes the length in 16 bits ahead of the text, so no terminator is needed. Empty and overlong
// names are refused before anything is written.
void name(ByteWriter& out, std::string_view text) {
    if (text.empty() || text.size() > BundleFormat::kMaxNameLength)
        throw std::runtime_error("bundle name or path of bad length: '" + std::string(text) + "'");
    out.u16(static_cast<std::uint16_t>(text.size()));
    out.bytes(asBytes(text));
}

}  // namespace

std::vector<std::uint8_t> writeBundle(std::string_view bundleName, std::span<const std::string> dependencies,
                                      std::vector<BundleItem> items) {
    using namespace BundleFormat;
    // Sorting makes the file independent of the order in which items were built, and puts equal
    // paths side by side for the check below.
    std::sort(items.begin(), items.end(),
              [](const BundleItem& a, const BundleItem& b) { return a.path < b.path; });
    for (std::size_t i = 1; i < items.size(); ++i)
        if (items[i - 1].path == items[i].path)
            throw std::runtime_error("bundle '" + std::string(bundleName) + "' has '" + items[i].path +
                                     "' twice");

    ByteWriter table, data;
    name(table, bundleName);
    table.u32(static_cast<std::uint32_t>(dependencies.size()));
    for (const std::string& dependency : dependencies) name(table, dependency);
    table.u32(static_cast<std::uint32_t>(items.size()));
    for (const BundleItem& item : items) {
        std::vector<std::uint8_t> packed;
        bool deflated = false;
        if (item.compress && !item.bytes.empty()) {
            packed = deflateRaw(item.bytes);
            // Deflating must make it strictly smaller: 100 bytes that pack to 100 are stored
            // plain, with no flag.
            deflated = packed.size() < item.bytes.size();
        }
        const auto& stored = deflated ? packed : item.bytes;
        name(table, item.path);
        table.u8(static_cast<std::uint8_t>(item.kind));
        table.u8(deflated ? kFlagDeflate : 0);
        // The offset counts from the start of the data block and is read before the bytes are
        // added. If the first item stores 40 bytes, the entries say 0 and 40.
        table.u64(data.size());
        table.u64(stored.size());
        table.u64(item.bytes.size());
        // Taken over the original bytes, so a reader can check the result of inflating and not
        // just what was stored.
        table.u32(bundleChecksum(item.bytes));
        data.bytes(stored);
    }

    ByteWriter out;
    out.bytes(asBytes(std::string_view(kMagic, sizeof kMagic)));
    out.u16(kVersion);
    out.u16(0);
    out.u32(static_cast<std::uint32_t>(table.size()));
    out.u32(bundleChecksum(table.data()));
    out.u64(data.size());
    out.u32(bundleChecksum(data.data()));
    // Covers every header field before it, so it must stay the last one written ahead of the
    // table.
    out.u32(bundleChecksum(out.data()));
    out.bytes(table.data());
    out.bytes(data.data());
    return out.take();
}

}  // namespace Braxo::Bake
