// The layout of a bundle file, shared by the reader here and the writer in the bake tool.
// docs/content.md describes it in full. All numbers are little-endian.
//
//   header  32 bytes: magic "BRXB", u16 format version, u16 zero, u32 table size,
//           u32 CRC-32 of the table, u64 data size, u32 CRC-32 of the data,
//           u32 CRC-32 of the header's first 28 bytes
//   table   bundle name, dependency names, entries (path, kind, flags, offset, stored size,
//           size, CRC-32 of the entry's own bytes); every name is a u16 length and UTF-8
//   data    the entries' stored bytes, raw deflate where the entry's flag says so
#pragma once

#include <cstdint>

namespace Braxo::BundleFormat {

inline constexpr char kMagic[4] = {'B', 'R', 'X', 'B'};
inline constexpr std::uint16_t kVersion = 1;
inline constexpr std::size_t kHeaderSize = 32;
inline constexpr std::size_t kHeaderCheckedSize = 28;
inline constexpr std::uint8_t kFlagDeflate = 1;
// No entry of ours comes near this; a larger claim is a damaged or hostile file.
inline constexpr std::uint64_t kMaxEntrySize = std::uint64_t{1} << 30;
inline constexpr std::size_t kMaxNameLength = 1024;

}  // namespace Braxo::BundleFormat
