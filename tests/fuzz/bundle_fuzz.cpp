// A bundle file as the game opens and checks one: the header, the table, every entry read and
// inflated against its checksum. Each input is tried twice: as it is, and with the header's and
// the table's checksums made to agree, so that mutations reach the table and the entries instead
// of stopping at the first checksum. A bundle that opens is written again and must open the same.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bake/bundle_writer.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_format.h"
#include "fuzz_input.h"

using namespace Braxo;

namespace {

std::uint64_t readLittle(const std::vector<std::uint8_t>& b, size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + i];
    return v;
}
void writeLittle32(std::vector<std::uint8_t>& b, size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Recomputes the checksums of the table, the data and the header, where the sizes fit the file.
bool fixChecksums(std::vector<std::uint8_t>& b) {
    namespace F = BundleFormat;
    if (b.size() < F::kHeaderSize) return false;
    std::uint64_t table = readLittle(b, 8, 4), dataSize = readLittle(b, 16, 8);
    if (table > b.size() - F::kHeaderSize) return false;
    std::span<const std::uint8_t> all(b);
    writeLittle32(b, 12, bundleChecksum(all.subspan(F::kHeaderSize, table)));
    size_t dataStart = F::kHeaderSize + table;
    if (dataSize <= b.size() - dataStart)
        writeLittle32(b, 24, bundleChecksum(all.subspan(dataStart, dataSize)));
    writeLittle32(b, 28, bundleChecksum(all.subspan(0, F::kHeaderCheckedSize)));
    return true;
}

void openAndCheck(std::vector<std::uint8_t> bytes) {
    std::string error;
    auto bundle = Bundle::open(std::move(bytes), error);
    if (!bundle) return;
    std::vector<Bake::BundleItem> items;
    bool whole = true;
    for (const BundleEntry& entry : bundle->entries()) {
        if (bundle->find(entry.path) != &entry) std::abort();  // every entry is found by its path
        auto read = bundle->read(entry, error);
        if (!read) {
            whole = false;
            continue;
        }
        if (read->size() != entry.size) std::abort();
        items.push_back({entry.path, entry.kind, std::move(*read)});
    }
    if (!whole) return;
    auto again = Bundle::open(Bake::writeBundle(bundle->name(), bundle->dependencies(), items), error);
    if (!again || again->name() != bundle->name() || again->dependencies() != bundle->dependencies() ||
        again->entries().size() != bundle->entries().size())
        std::abort();
    for (size_t i = 0; i < items.size(); ++i) {
        auto read = again->read(again->entries()[i], error);
        if (!read || *read != items[i].bytes || again->entries()[i].path != items[i].path) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::quietLog();
    std::vector<std::uint8_t> bytes(data, data + size);
    openAndCheck(bytes);
    if (fixChecksums(bytes)) openAndCheck(std::move(bytes));
    return 0;
}
