// A JSON value: null, bool, 64-bit signed or unsigned integer, double, string, array, or object with
// its keys in insertion order. A missing member, a null one and an empty one are three different
// things. Integers keep every bit; parsing never throws.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Braxo {

class Json {
  public:
    enum class Type : uint8_t { Null, Bool, Int, UInt, Double, String, Array, Object };
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool v) : m_Value(v) {}
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    Json(T v) {
        if constexpr (std::is_signed_v<T>)
            m_Value = static_cast<int64_t>(v);
        else
            m_Value = static_cast<uint64_t>(v);
    }
    // A float is kept as the double nearest to its shortest decimal text, so that 0.1f writes "0.1".
    Json(float v);
    Json(double v) : m_Value(v) {}
    Json(const char* v) : m_Value(std::string(v ? v : "")) {}
    Json(std::string_view v) : m_Value(std::string(v)) {}
    Json(std::string v) : m_Value(std::move(v)) {}
    Json(Array v) : m_Value(std::move(v)) {}
    Json(Object v) : m_Value(std::move(v)) {}
    static Json array() { return Json(Array{}); }
    static Json object() { return Json(Object{}); }

    Type type() const { return static_cast<Type>(m_Value.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Int || type() == Type::UInt || type() == Type::Double; }
    bool isInteger() const { return type() == Type::Int || type() == Type::UInt; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // Reads with a fallback for a value of another type. Integers convert between signed and
    // unsigned only when the value fits; a double converts to an integer only when it is whole and
    // in range.
    bool asBool(bool fallback = false) const;
    int64_t asInt(int64_t fallback = 0) const;
    uint64_t asUInt(uint64_t fallback = 0) const;
    double asDouble(double fallback = 0) const;
    const std::string& asString() const;  // empty for a value that is not a string

    // Arrays. Reading past the end gives a null value.
    size_t size() const;  // elements of an array, members of an object, else 0
    const Json& operator[](size_t index) const;
    Json& push(Json value);  // turns a null value into an array first
    const Array& elements() const;
    Array& elements();  // turns a null value into an array first

    // Objects. Reading a missing key gives a null value; find tells missing from null.
    const Json* find(std::string_view key) const;
    Json* find(std::string_view key);
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    const Json& operator[](std::string_view key) const;
    const Json& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    // Replaces the member in place, or adds it at the end; turns a null value into an object first.
    Json& set(std::string_view key, Json value);
    bool erase(std::string_view key);
    const Object& members() const;
    Object& members();  // turns a null value into an object first

    bool operator==(const Json& o) const;

    struct ParseResult;
    // Never throws. Nesting deeper than `maxDepth` is an error.
    static ParseResult parse(std::string_view text, int maxDepth = 256);

    // Compact text, or with `indent` spaces a level. NaN and infinities are written as null.
    std::string dump() const;
    std::string dump(int indent) const;

  private:
    std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, Array, Object> m_Value;
};

struct Json::ParseResult {
    Json value;
    std::string error;  // empty when the text parsed
    bool ok() const { return error.empty(); }
};

}  // namespace Braxo
