/*
 * Writes the records of the stream one after another: header, library, the root object, its four
 * arrays and the end mark. The root refers ahead to arrays 3 to 6, so the arrays must follow under
 * those ids and in the order of the member names. A record's name, ver, size and hash share one
 * index across the arrays, which is all that ties them together.
 */
#include "bake/version_list_writer.h"

#include <map>
#include <string>

#include "engine/base/bytes.h"

namespace Braxo::Bake {

namespace {

// Object ids in the order the stream introduces them: the root, the library, the four
// arrays, then each distinct string.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kFirstArrayId = 3;
// Must stay above the last array id, which is 6.
constexpr std::int32_t kFirstStringId = 7;

// Writes the length in bytes, seven bits at a time with the lowest first; a set high bit says that
// more follow. A length of 300 becomes 0xAC 0x02.
void lengthPrefixed(ByteWriter& out, std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        out.u8(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    out.u8(static_cast<std::uint8_t>(length));
    out.bytes(asBytes(text));
}

void intArray(ByteWriter& out, std::int32_t id, std::span<const VersionRecord> records,
              std::int32_t VersionRecord::* field) {
    out.u8(15);  // ArraySinglePrimitive
    out.i32(id);
    out.i32(static_cast<std::int32_t>(records.size()));
    out.u8(8);  // Int32
    for (const VersionRecord& record : records) out.i32(record.*field);
}

}  // namespace

std::vector<std::uint8_t> writeVersionList(std::span<const VersionRecord> records, std::string_view library) {
    ByteWriter out;
    out.u8(0);  // SerializedStreamHeader
    out.i32(kRootId);
    // The header id, followed by the format's major version 1 and minor version 0.
    out.i32(-1);
    out.i32(1);
    out.i32(0);

    out.u8(12);  // BinaryLibrary
    out.i32(kLibraryId);
    lengthPrefixed(out, library);

    out.u8(5);  // ClassWithMembersAndTypes
    out.i32(kRootId);
    lengthPrefixed(out, kVersionDataClass);
    out.i32(4);
    for (std::string_view member : {"name", "ver", "size", "hash"}) lengthPrefixed(out, member);
    // All the type kinds come first, then the extra type for each of the three primitive arrays;
    // the string array has none.
    for (std::uint8_t type : {6, 7, 7, 7}) out.u8(type);  // StringArray, then PrimitiveArray
    for (int i = 0; i < 3; ++i) out.u8(8);                // Int32
    out.i32(kLibraryId);
    for (std::int32_t i = 0; i < 4; ++i) {
        out.u8(9);  // MemberReference
        out.i32(kFirstArrayId + i);
    }

    out.u8(17);  // ArraySingleString
    out.i32(kFirstArrayId);
    out.i32(static_cast<std::int32_t>(records.size()));
    std::map<std::string_view, std::int32_t> written;
    std::int32_t nextString = kFirstStringId;
    for (const VersionRecord& record : records) {
        // The id is used up only when the text is new: names a, b, a write strings 7 and 8, then a
        // reference to 7.
        auto [it, added] = written.emplace(record.name, nextString);
        if (added) {
            out.u8(6);  // BinaryObjectString
            out.i32(nextString++);
            lengthPrefixed(out, record.name);
        } else {
            out.u8(9);  // MemberReference to the same text met before
            out.i32(it->second);
        }
    }
    intArray(out, kFirstArrayId + 1, records, &VersionRecord::ver);
    intArray(out, kFirstArrayId + 2, records, &VersionRecord::size);
    intArray(out, kFirstArrayId + 3, records, &VersionRecord::hash);
    out.u8(11);  // MessageEnd
    return out.take();
}

}  // namespace Braxo::Bake
