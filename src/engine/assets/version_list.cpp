/*
 * Reads the record stream in a single pass, then builds the result. `run` checks the header and
 * hands each record to a reader that stores what it finds by object id: strings, string arrays,
 * Int32 arrays and the ids held by the class's four members. Nothing is resolved on the way,
 * because a reference may name an object that comes later in the stream. Once the message end is
 * reached, `assemble` follows the ids and joins the four arrays into records. Each step returns
 * false on failure, which stops the pass, and the first failure's text becomes the caller's error.
 */
#include "engine/assets/version_list.h"
#include <algorithm>

#include <array>
#include <map>

#include "engine/base/bytes.h"

namespace Braxo {

namespace {

enum Record : std::uint8_t {
    kStreamHeader = 0,
    kClassWithMembersAndTypes = 5,
    kObjectString = 6,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kLibrary = 12,
    kObjectNullMultiple256 = 13,
    kObjectNullMultiple = 14,
    kArraySinglePrimitive = 15,
    kArraySingleString = 17,
};
// Member type codes of the class record, numbered apart from `Record`: 6 here is a string array,
// while record 6 is a single string. `kInt32` belongs to a third numbering, that of primitive
// types.
constexpr std::uint8_t kStringArrayType = 6;
constexpr std::uint8_t kPrimitiveArrayType = 7;
constexpr std::uint8_t kInt32 = 8;
// The index in this table is the slot used in `m_members`, whatever order the stream lists the
// members in. Slot 0 is the string array and slots 1 to 3 are Int32 arrays; `versionClass` and
// `assemble` both rely on that.
constexpr std::array<std::string_view, 4> kMembers = {"name", "ver", "size", "hash"};

// A member value: the id of the object it points to, or none for a null member.
struct Member {
    bool present = false;
    std::int32_t id = 0;
};

// One slot of the name array. A reference keeps only its id until `assemble` looks it up, and a
// default element stands for null.
struct StringElement {
    enum { Null, Value, Reference } form = Null;
    std::string value;    // Value
    std::int32_t id = 0;  // Reference
};

class Parser {
  public:
    explicit Parser(std::span<const std::uint8_t> bytes) : m_in(bytes) {}

    std::optional<std::vector<VersionRecord>> run(std::string& error);

  private:
    // Keeps only the first message, so an outer step may call it again after an inner failure
    // without hiding the cause. Returns false so that callers can return its result directly.
    bool fail(std::string what) {
        if (m_error.empty()) m_error = what + " at byte " + std::to_string(m_in.position());
        return false;
    }
    bool text(std::string& out);
    bool claimId(std::int32_t id);
    bool header();
    bool library();
    bool versionClass();
    bool member(Member& out);
    bool objectRecord(std::uint8_t type);
    bool stringArray();
    bool primitiveArray();
    std::optional<std::vector<VersionRecord>> assemble();

    ByteReader m_in;
    std::string m_error;
    std::int32_t m_rootId = 0;
    bool m_haveClass = false;
    std::int32_t m_classId = 0;
    std::array<Member, 4> m_members;
    // Used as a set of the ids taken so far, shared by the class, strings and arrays; the mapped
    // value is always true.
    std::map<std::int32_t, bool> m_ids;
    std::map<std::int32_t, std::string> m_strings;
    std::map<std::int32_t, std::vector<StringElement>> m_stringArrays;
    std::map<std::int32_t, std::vector<std::int32_t>> m_intArrays;
};

// A length-prefixed string: a 7-bit variable-length byte count of at most five bytes, then UTF-8.
bool Parser::text(std::string& out) {
    out = m_in.string();
    return !m_in.failed() || fail("string unreadable");
}

// Refusing 0 matters beyond this check: a null `Member` keeps id 0, so looking it up in the object
// maps can find nothing.
bool Parser::claimId(std::int32_t id) {
    if (id == 0) return fail("object id " + std::to_string(id) + " out of range");
    if (!m_ids.emplace(id, true).second) return fail("object id " + std::to_string(id) + " used twice");
    return true;
}

bool Parser::header() {
    if (m_in.u8() != kStreamHeader) return fail("no stream header");
    m_rootId = m_in.i32();
    // The header id is not used, but has to be read to reach the version numbers.
    m_in.i32();
    std::int32_t major = m_in.i32();
    std::int32_t minor = m_in.i32();
    if (m_in.failed()) return fail("stream header truncated");
    if (major != 1 || minor != 0) return fail("stream version is not 1.0");
    return true;
}

// The library's id and name are read only to move past them; nothing refers to them afterwards.
bool Parser::library() {
    m_in.i32();
    std::string name;
    return !m_in.failed() ? text(name) : fail("library record truncated");
}

// Reads the class description and then its four values. The description comes in separate runs:
// all names, all type bytes, the extra type information, then the library id. The loops must
// follow that order.
bool Parser::versionClass() {
    std::int32_t id = m_in.i32();
    std::string className;
    if (m_in.failed() || !text(className)) return fail("class record truncated");
    if (className != kVersionDataClass)
        return fail("class '" + className + "' is not " + std::string(kVersionDataClass));
    if (m_haveClass) return fail("second " + std::string(kVersionDataClass));
    // Claimed before the member values are read, so an array written in place cannot take the same
    // id.
    if (!claimId(id)) return false;
    std::int32_t count = m_in.i32();
    if (m_in.failed() || count != static_cast<std::int32_t>(kMembers.size()))
        return fail("cVersionData does not have four members");
    // `order` maps a position in the stream to a slot in `kMembers`. If the stream begins with
    // "ver", "name", then `order` begins with 1, 0, and the first value read goes to
    // `m_members[1]`. With exactly four names, none unknown or repeated, every slot is filled.
    std::array<int, 4> order{};
    std::array<bool, 4> seen{};
    for (int i = 0; i < count; ++i) {
        std::string member;
        if (!text(member)) return false;
        auto at = std::find(kMembers.begin(), kMembers.end(), member);
        if (at == kMembers.end()) return fail("unexpected member '" + member + "'");
        order[i] = static_cast<int>(at - kMembers.begin());
        if (seen[order[i]]) return fail("member '" + member + "' given twice");
        seen[order[i]] = true;
    }
    std::array<std::uint8_t, 4> types{};
    for (int i = 0; i < count; ++i) types[i] = m_in.u8();
    for (int i = 0; i < count; ++i) {
        bool isName = order[i] == 0;
        if (types[i] != (isName ? kStringArrayType : kPrimitiveArrayType))
            return fail("member '" + std::string(kMembers[order[i]]) + "' has the wrong type");
        // Only primitive arrays carry an extra byte, their element type. The test on `isName`
        // comes first so that no byte is consumed for the string array.
        if (!isName && m_in.u8() != kInt32)
            return fail("member '" + std::string(kMembers[order[i]]) + "' is not an Int32 array");
    }
    m_in.i32();  // library id
    if (m_in.failed()) return fail("class record truncated");
    for (int i = 0; i < count; ++i)
        if (!member(m_members[order[i]])) return false;
    m_haveClass = true;
    m_classId = id;
    return true;
}

// A member value: a reference, a null, or the array itself written in place.
bool Parser::member(Member& out) {
    std::uint8_t type = m_in.u8();
    if (m_in.failed()) return fail("stream truncated in member values");
    if (type == kObjectNull) return true;
    out.present = true;
    if (type == kMemberReference) {
        out.id = m_in.i32();
        return !m_in.failed() || fail("member reference truncated");
    }
    if (type != kArraySingleString && type != kArraySinglePrimitive) return fail("unexpected member record");
    // The id is read from a copy of the reader, so `m_in` still stands before it when
    // `objectRecord` reads the same array in full. A truncated id is reported there.
    ByteReader peek = m_in;
    out.id = peek.i32();
    return objectRecord(type);
}

bool Parser::stringArray() {
    std::int32_t id = m_in.i32();
    std::int32_t length = m_in.i32();
    if (m_in.failed()) return fail("string array truncated");
    if (!claimId(id)) return false;
    // Checked before `reserve`, which limits the reservation to one element for each byte left.
    if (length < 0 || static_cast<std::size_t>(length) > m_in.remaining())
        return fail("string array too long");
    std::vector<StringElement> elements;
    elements.reserve(static_cast<std::size_t>(length));
    while (elements.size() < static_cast<std::size_t>(length)) {
        std::uint8_t type = m_in.u8();
        StringElement element;
        std::size_t nulls = 0;
        if (type == kObjectString) {
            std::int32_t stringId = m_in.i32();
            if (m_in.failed() || !claimId(stringId) || !text(element.value))
                return fail("string record truncated");
            element.form = StringElement::Value;
            // Stored by id as well, since later elements may refer back to this string instead of
            // repeating it.
            m_strings[stringId] = element.value;
        } else if (type == kMemberReference) {
            element.form = StringElement::Reference;
            element.id = m_in.i32();
        } else if (type == kObjectNull) {
            nulls = 1;
        } else if (type == kObjectNullMultiple256) {
            nulls = m_in.u8();
        } else if (type == kObjectNullMultiple) {
            std::int32_t count = m_in.i32();
            // A negative count becomes the largest `size_t`, so the run check below refuses it.
            nulls = count < 0 ? std::size_t(-1) : static_cast<std::size_t>(count);
        } else {
            return fail("unexpected record in the name array");
        }
        if (m_in.failed()) return fail("name array truncated");
        if (element.form != StringElement::Null) {
            elements.push_back(std::move(element));
        } else {
            // Compared with the free slots rather than by adding, which could wrap. With length 5
            // and 3 elements filled, a run of 2 fits and a run of 3 fails.
            if (nulls == 0 || nulls > static_cast<std::size_t>(length) - elements.size())
                return fail("null run overflows the name array");
            elements.resize(elements.size() + nulls);
        }
    }
    m_stringArrays[id] = std::move(elements);
    return true;
}

bool Parser::primitiveArray() {
    std::int32_t id = m_in.i32();
    std::int32_t length = m_in.i32();
    std::uint8_t type = m_in.u8();
    if (m_in.failed()) return fail("primitive array truncated");
    if (!claimId(id)) return false;
    if (type != kInt32) return fail("primitive array is not Int32");
    // Dividing the bytes left avoids overflow in `length * 4`: 10 bytes left allow at most 2
    // values. The check precedes the allocation.
    if (length < 0 || static_cast<std::size_t>(length) > m_in.remaining() / 4)
        return fail("primitive array runs past the end");
    std::vector<std::int32_t> values(static_cast<std::size_t>(length));
    for (auto& value : values) value = m_in.i32();
    m_intArrays[id] = std::move(values);
    return true;
}

// Handles records that define an object, both at the top level and, for arrays, inside a member
// value. The type byte has already been consumed. Nulls and references have no meaning at the top
// level and end in the default case.
bool Parser::objectRecord(std::uint8_t type) {
    switch (type) {
        case kArraySingleString:
            return stringArray();
        case kArraySinglePrimitive:
            return primitiveArray();
        case kObjectString: {
            std::int32_t id = m_in.i32();
            std::string value;
            if (m_in.failed() || !claimId(id) || !text(value)) return fail("string record truncated");
            m_strings[id] = std::move(value);
            return true;
        }
        default:
            return fail("record type " + std::to_string(type) + " is not part of a version list");
    }
}

// Runs only after the whole stream has been read, when every id that can be resolved is in the
// maps.
std::optional<std::vector<VersionRecord>> Parser::assemble() {
    if (!m_haveClass || m_classId != m_rootId) {
        fail("the root object is not a " + std::string(kVersionDataClass));
        return std::nullopt;
    }
    const Member& nameMember = m_members[0];
    auto names = m_stringArrays.find(nameMember.id);
    if (!nameMember.present || names == m_stringArrays.end()) {
        fail("member 'name' does not point to a string array");
        return std::nullopt;
    }
    std::array<const std::vector<std::int32_t>*, 3> numbers{};
    for (int i = 0; i < 3; ++i) {
        const Member& member = m_members[i + 1];
        auto it = m_intArrays.find(member.id);
        if (member.present && it != m_intArrays.end()) numbers[i] = &it->second;
        bool optional = i == 2;  // a missing hash array is carried as zeros
        // Only a null hash member is accepted as missing. A hash that points to no Int32 array
        // fails, as do `ver` and `size` in either case.
        if (!numbers[i] && (member.present || !optional)) {
            fail("member '" + std::string(kMembers[i + 1]) + "' does not point to an Int32 array");
            return std::nullopt;
        }
        // Null names count towards the length, so the numbers line up with the slots and not with
        // the records returned.
        if (numbers[i] && numbers[i]->size() != names->second.size()) {
            fail("arrays of the version list differ in length");
            return std::nullopt;
        }
    }
    std::vector<VersionRecord> records;
    records.reserve(names->second.size());
    for (std::size_t i = 0; i < names->second.size(); ++i) {
        const StringElement& element = names->second[i];
        VersionRecord record;
        // Skips the record but still advances `i`. Names {a, null, c} with versions {1, 2, 3} give
        // a = 1 and c = 3.
        if (element.form == StringElement::Null) continue;
        if (element.form == StringElement::Reference) {
            auto it = m_strings.find(element.id);
            if (it == m_strings.end()) {
                fail("name " + std::to_string(i) + " refers to no string");
                return std::nullopt;
            }
            record.name = it->second;
        } else {
            record.name = element.value;
        }
        record.ver = (*numbers[0])[i];
        record.size = (*numbers[1])[i];
        record.hash = numbers[2] ? (*numbers[2])[i] : 0;
        records.push_back(std::move(record));
    }
    return records;
}

std::optional<std::vector<VersionRecord>> Parser::run(std::string& error) {
    bool ok = header();
    while (ok) {
        std::uint8_t type = m_in.u8();
        if (m_in.failed()) {
            ok = fail("stream ends without a message end");
            break;
        }
        // Ends the pass; bytes after the message end are not looked at.
        if (type == kMessageEnd) break;
        if (type == kLibrary)
            ok = library();
        else if (type == kClassWithMembersAndTypes)
            ok = versionClass();
        else
            ok = objectRecord(type);
    }
    std::optional<std::vector<VersionRecord>> records;
    if (ok) records = assemble();
    // `error` is written only on failure and keeps its earlier content on success.
    if (!records) error = "version list: " + m_error;
    return records;
}

}  // namespace

std::optional<std::vector<VersionRecord>> readVersionList(std::span<const std::uint8_t> bytes,
                                                          std::string& error) {
    return Parser(bytes).run(error);
}

}  // namespace Braxo
