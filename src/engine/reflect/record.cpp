// Records as JSON, walked through the reflection: one reader and one writer for every reflected type.
#include "engine/reflect/record.h"

#include <cmath>
#include <limits>

namespace Braxo {

namespace {

// State of one read. A failure is noted and the walk goes on, so a single read can report several
// bad members. The resolver is held by reference and must outlive the reader.
struct Reader {
    std::string* error;
    const LinkResolver& links;
    bool ok = true;

    void fail(const std::string& path, const char* expected) {
        // Set before the test for an error string, so a caller that passes none still learns of
        // the failure. Messages are appended to whatever the string already holds, as in "hp:
        // expected a 32-bit integer; pos.x: expected a number".
        ok = false;
        if (!error) return;
        if (!error->empty()) *error += "; ";
        *error += path + ": expected " + expected;
    }

    void readFields(const Json& json, const TypeInfo& type, void* object, const std::string& path);
    void readValue(const FieldInfo& field, const FieldType& type, const Json& json, void* at,
                   const std::string& path);
};

std::optional<int64_t> signedOf(const Json& j) {
    switch (j.type()) {
        case Json::Type::Int:
            return j.asInt();
        case Json::Type::UInt:
            if (j.asUInt() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
            return static_cast<int64_t>(j.asUInt());
        case Json::Type::Double: {
            double d = j.asDouble();
            // NaN fails the first test because it differs from itself, and infinity fails the
            // range test. The upper bound is exclusive because 2^63 is one more than int64_t can
            // hold, and converting a double outside the range would be undefined.
            if (d != std::trunc(d) || !(d >= -0x1p63 && d < 0x1p63)) return std::nullopt;
            return static_cast<int64_t>(d);
        }
        default:
            return std::nullopt;
    }
}

std::optional<uint64_t> unsignedOf(const Json& j) {
    switch (j.type()) {
        case Json::Type::UInt:
            return j.asUInt();
        case Json::Type::Int:
            // A negative number is refused here; the cast would turn -1 into the largest uint64_t.
            if (j.asInt() < 0) return std::nullopt;
            return static_cast<uint64_t>(j.asInt());
        case Json::Type::Double: {
            double d = j.asDouble();
            if (d != std::trunc(d) || !(d >= 0 && d < 0x1p64)) return std::nullopt;
            return static_cast<uint64_t>(d);
        }
        default:
            return std::nullopt;
    }
}

// Widens to 64 bits, checks the range of I, and only then narrows. Nothing is written on failure,
// so the field keeps its earlier value: 300 for a uint8_t returns false and leaves the byte alone.
template <class I>
bool storeInteger(const Json& j, void* at) {
    if constexpr (std::is_signed_v<I>) {
        auto v = signedOf(j);
        if (!v || *v < std::numeric_limits<I>::min() || *v > std::numeric_limits<I>::max()) return false;
        *static_cast<I*>(at) = static_cast<I>(*v);
    } else {
        auto v = unsignedOf(j);
        if (!v || *v > std::numeric_limits<I>::max()) return false;
        *static_cast<I*>(at) = static_cast<I>(*v);
    }
    return true;
}

// Writes through an unsigned type of the enumeration's width, which keeps the low bits: -1 in a
// one-byte enumeration is stored as 0xFF. A width other than 1, 2, 4 or 8 returns false, which
// readValue reports as a bad value.
bool storeEnum(const FieldType& type, int64_t value, void* at) {
    switch (type.enumSize) {
        case 1:
            *static_cast<uint8_t*>(at) = static_cast<uint8_t>(value);
            return true;
        case 2:
            *static_cast<uint16_t*>(at) = static_cast<uint16_t>(value);
            return true;
        case 4:
            *static_cast<uint32_t*>(at) = static_cast<uint32_t>(value);
            return true;
        case 8:
            *static_cast<uint64_t*>(at) = static_cast<uint64_t>(value);
            return true;
        default:
            return false;
    }
}

int64_t loadEnum(const FieldType& type, const void* at) {
    switch (type.enumSize) {
        case 1:
            // Both arms promote to int, so the byte 0xFF loads as -1 for a signed enumeration and
            // as 255 for an unsigned one.
            return type.enumSigned ? *static_cast<const int8_t*>(at) : *static_cast<const uint8_t*>(at);
        case 2:
            return type.enumSigned ? *static_cast<const int16_t*>(at) : *static_cast<const uint16_t*>(at);
        case 4:
            return type.enumSigned ? *static_cast<const int32_t*>(at) : *static_cast<const uint32_t*>(at);
        default:
            return *static_cast<const int64_t*>(at);
    }
}

// Fixed-size float groups (vectors, rotations, colours, rectangles) as objects with named members.
struct FloatGroup {
    // In the order the floats lie in memory, since reader and writer use the same index for the
    // name and the float. Slots from count onwards are null and must not be used.
    const char* names[4];
    int count;
};
// Returns null for a kind that is not a float group. The reader and the writer dereference the
// result unchecked, so a kind added to their group cases needs a case here too.
const FloatGroup* groupOf(FieldKind kind) {
    static const FloatGroup xy{{"x", "y"}, 2}, xyz{{"x", "y", "z"}, 3}, xyzw{{"x", "y", "z", "w"}, 4},
        rgba{{"r", "g", "b", "a"}, 4}, rect{{"x", "y", "width", "height"}, 4};
    switch (kind) {
        case FieldKind::Vector2:
            return &xy;
        case FieldKind::Vector3:
            return &xyz;
        case FieldKind::Vector4:
        case FieldKind::Quaternion:
            return &xyzw;
        case FieldKind::Color:
            return &rgba;
        case FieldKind::Rect:
            return &rect;
        default:
            return nullptr;
    }
}

void Reader::readFields(const Json& json, const TypeInfo& type, void* object, const std::string& path) {
    if (!json.isObject()) {
        fail(path.empty() ? type.name() : path, "an object");
        return;
    }
    // The walk follows the type's fields rather than the JSON's members, so a member that matches
    // no field is ignored without an error.
    forEachField(type, object, [&](const FieldInfo& field, void* at) {
        const Json* member = json.find(field.name);
        if (!member) return;  // a missing member keeps the default
        // Builds the dotted path used in messages: field "hp" inside "stats" becomes "stats.hp",
        // and a top-level field stands alone.
        readValue(field, *field.type, *member, at, path.empty() ? field.name : path + "." + field.name);
    });
}

// Reads one value into the storage at `at`, which must really hold what `type` describes. For list
// elements and optional contents it calls itself with the inner type but the same `field`, so a
// link resolver sees the declared field even for a link inside a list.
void Reader::readValue(const FieldInfo& field, const FieldType& type, const Json& json, void* at,
                       const std::string& path) {
    // Null is "absent" for optional and shared values, and keeps the default of anything else.
    if (json.isNull()) {
        if (type.kind == FieldKind::Optional || type.kind == FieldKind::Shared) type.resetValue(at);
        // A null link is cleared only when a resolver was given; without one, links stay
        // untouched.
        if (type.kind == FieldKind::Link && links) type.setLink(at, Ref<Object>());
        return;
    }
    switch (type.kind) {
        case FieldKind::Bool:
            if (json.isBool())
                *static_cast<bool*>(at) = json.asBool();
            else
                fail(path, "true or false");
            return;
        case FieldKind::Int8:
            if (!storeInteger<int8_t>(json, at)) fail(path, "an 8-bit integer");
            return;
        case FieldKind::Int16:
            if (!storeInteger<int16_t>(json, at)) fail(path, "a 16-bit integer");
            return;
        case FieldKind::Int32:
            if (!storeInteger<int32_t>(json, at)) fail(path, "a 32-bit integer");
            return;
        case FieldKind::Int64:
            if (!storeInteger<int64_t>(json, at)) fail(path, "a 64-bit integer");
            return;
        case FieldKind::UInt8:
            if (!storeInteger<uint8_t>(json, at)) fail(path, "an 8-bit unsigned integer");
            return;
        case FieldKind::UInt16:
            if (!storeInteger<uint16_t>(json, at)) fail(path, "a 16-bit unsigned integer");
            return;
        case FieldKind::UInt32:
            if (!storeInteger<uint32_t>(json, at)) fail(path, "a 32-bit unsigned integer");
            return;
        case FieldKind::UInt64:
            if (!storeInteger<uint64_t>(json, at)) fail(path, "a 64-bit unsigned integer");
            return;
        case FieldKind::Float:
            if (json.isNumber())
                *static_cast<float*>(at) = static_cast<float>(json.asDouble());
            else
                fail(path, "a number");
            return;
        case FieldKind::Double:
            if (json.isNumber())
                *static_cast<double*>(at) = json.asDouble();
            else
                fail(path, "a number");
            return;
        case FieldKind::String:
            if (json.isString())
                *static_cast<std::string*>(at) = json.asString();
            else
                fail(path, "a text");
            return;
        case FieldKind::Enum: {
            // Stored data has the number; content may name the value.
            std::optional<int64_t> value = signedOf(json);
            // Text is tried exactly first and then without regard to case, so "flame" still finds
            // Flame. Parse also takes integer text, so "2" works like 2. Without a name table,
            // text is refused.
            if (!value && json.isString() && type.enumInfo) {
                value = type.enumInfo->parse(json.asString());
                if (!value) value = type.enumInfo->parse(json.asString(), true);
            }
            // The value is not checked against the named entries, so a number without a name is
            // stored as it is.
            if (!value || !storeEnum(type, *value, at)) fail(path, "a value of the enumeration");
            return;
        }
        case FieldKind::Vector2:
        case FieldKind::Vector3:
        case FieldKind::Vector4:
        case FieldKind::Quaternion:
        case FieldKind::Color:
        case FieldKind::Rect: {
            const FloatGroup& group = *groupOf(type.kind);
            if (!json.isObject()) {
                fail(path, "an object of numbers");
                return;
            }
            // Treats the value as consecutive floats, so these types must keep their members in
            // the order groupOf lists them.
            auto* floats = static_cast<float*>(at);
            // Components are independent: {"y": 2} changes y alone, and a bad x is reported while
            // the others are still read.
            for (int i = 0; i < group.count; ++i)
                if (const Json* v = json.find(group.names[i])) {
                    if (v->isNumber())
                        floats[i] = static_cast<float>(v->asDouble());
                    else
                        fail(path + "." + group.names[i], "a number");
                }
            return;
        }
        case FieldKind::Color32: {
            if (!json.isObject()) {
                fail(path, "an object of bytes");
                return;
            }
            auto* bytes = static_cast<uint8_t*>(at);
            const char* names[] = {"r", "g", "b", "a"};
            // Each byte must be a whole number from 0 to 255. A refused or missing one keeps its
            // earlier value.
            for (int i = 0; i < 4; ++i)
                if (const Json* v = json.find(names[i]))
                    if (!storeInteger<uint8_t>(*v, bytes + i)) fail(path + "." + names[i], "a byte");
            return;
        }
        case FieldKind::Link:
            if (!links) return;  // plain records carry no links
            if (!type.setLink(at, links(field, json))) fail(path, "a link to an object of the right type");
            return;
        case FieldKind::Record:
            // Read in place, so members the JSON leaves out keep what the enclosing object gave
            // them.
            readFields(json, *type.target(), at, path);
            return;
        case FieldKind::Shared:
            if (!json.isObject()) {
                fail(path, "an object");
                return;
            }
            // Unlike an optional, the shared record stays in place when one of its members fails
            // to read.
            readFields(json, *type.target(), type.emplace(at), path);
            return;
        case FieldKind::Optional: {
            // The flag is set aside and raised again so that the test below sees only failures
            // from this value. Otherwise an error in an earlier field would wipe a good optional.
            bool before = ok;
            ok = true;
            readValue(field, *type.element, json, type.emplace(at), path);
            if (!ok) type.resetValue(at);  // a member of the wrong shape leaves it absent
            // Merges the two results: with an earlier failure and a good value here, the value
            // stays and the read as a whole still fails.
            ok = ok && before;
            return;
        }
        case FieldKind::List: {
            if (!json.isArray()) {
                fail(path, "a list");
                return;
            }
            size_t n = json.size();
            // Sized to the JSON array before any element is read, so a null or failed element
            // still takes its slot and the later ones keep their index.
            type.listResize(at, n);
            for (size_t i = 0; i < n; ++i)
                readValue(field, *type.element, json[i], type.listAt(at, i),
                          path + "[" + std::to_string(i) + "]");
            return;
        }
    }
}

// Declared ahead because writeFields and writeValue call each other for nested records.
Json writeValue(const FieldType& type, const void* at);

Json writeFields(const TypeInfo& type, const void* object) {
    Json out = Json::object();
    // The cast is needed because the field walk hands out mutable addresses; this callback only
    // reads the fields.
    forEachField(type, const_cast<void*>(object), [&](const FieldInfo& field, void* at) {
        if (field.type->kind == FieldKind::Link) return;  // an object's identity has no text
        if ((field.type->kind == FieldKind::Optional || field.type->kind == FieldKind::Shared) &&
            !field.type->hasValue(at))
            return;  // absent stays absent
        out.set(field.name, writeValue(*field.type, at));
    });
    return out;
}

// The counterpart of readValue: `type` alone decides how the bytes at `at` are interpreted, so a
// mismatched pair reads the wrong memory. Nothing here reports an error.
Json writeValue(const FieldType& type, const void* at) {
    switch (type.kind) {
        case FieldKind::Bool:
            return *static_cast<const bool*>(at);
        case FieldKind::Int8:
            return *static_cast<const int8_t*>(at);
        case FieldKind::Int16:
            return *static_cast<const int16_t*>(at);
        case FieldKind::Int32:
            return *static_cast<const int32_t*>(at);
        case FieldKind::Int64:
            return *static_cast<const int64_t*>(at);
        case FieldKind::UInt8:
            return *static_cast<const uint8_t*>(at);
        case FieldKind::UInt16:
            return *static_cast<const uint16_t*>(at);
        case FieldKind::UInt32:
            return *static_cast<const uint32_t*>(at);
        case FieldKind::UInt64:
            return *static_cast<const uint64_t*>(at);
        case FieldKind::Float:
            return Json(*static_cast<const float*>(at));
        case FieldKind::Double:
            return Json(*static_cast<const double*>(at));
        case FieldKind::String:
            return *static_cast<const std::string*>(at);
        case FieldKind::Enum:
            // Written as a number rather than a name, so renaming an enumerator does not affect
            // stored records.
            return loadEnum(type, at);
        case FieldKind::Vector2:
        case FieldKind::Vector3:
        case FieldKind::Vector4:
        case FieldKind::Quaternion:
        case FieldKind::Color:
        case FieldKind::Rect: {
            const FloatGroup& group = *groupOf(type.kind);
            Json out = Json::object();
            for (int i = 0; i < group.count; ++i)
                out.set(group.names[i], Json(static_cast<const float*>(at)[i]));
            return out;
        }
        case FieldKind::Color32: {
            auto* bytes = static_cast<const uint8_t*>(at);
            Json out = Json::object();
            const char* names[] = {"r", "g", "b", "a"};
            for (int i = 0; i < 4; ++i) out.set(names[i], bytes[i]);
            return out;
        }
        case FieldKind::Link:
            // Direct link fields are skipped by writeFields, so this is reached for links inside
            // lists or optionals. In a list, the null keeps the positions of the other elements.
            return nullptr;
        case FieldKind::Record:
            return writeFields(*type.target(), at);
        case FieldKind::Shared:
            // An empty pointer held directly by a field never gets here, but one inside a list
            // does, and is written as an empty value to keep its place.
            return type.hasValue(at) ? writeFields(*type.target(), type.valueOf(const_cast<void*>(at)))
                                     : Json();
        case FieldKind::Optional:
            return type.hasValue(at) ? writeValue(*type.element, type.valueOf(const_cast<void*>(at)))
                                     : Json();
        case FieldKind::List: {
            Json out = Json::array();
            void* list = const_cast<void*>(at);
            // Every element is written, absent ones included, so the array has the same length and
            // order as the list.
            for (size_t i = 0, n = type.listSize(at); i < n; ++i)
                out.push(writeValue(*type.element, type.listAt(list, i)));
            return out;
        }
    }
    // Each case above returns, so only a kind without a case ends up here.
    return {};
}

}  // namespace

// Returns true only if nothing failed. False does not mean the object is unchanged: members that
// read well have already been stored, so a caller that needs all or nothing should read into a
// scratch object. `error` may be null, and an empty `links` leaves link fields alone.
bool readRecord(const Json& json, const TypeInfo& type, void* object, std::string* error,
                const LinkResolver& links) {
    Reader reader{error, links};
    reader.readFields(json, type, object, "");
    return reader.ok;
}

// `object` must point to an instance of exactly the layout `type` describes, since the fields are
// reached through untyped addresses. Links and absent values are left out, so reading the result
// into a fresh object leaves those members at their defaults.
Json writeRecord(const TypeInfo& type, const void* object) {
    return writeFields(type, object);
}

}  // namespace Braxo
