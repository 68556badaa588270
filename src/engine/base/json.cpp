/*
 * Reads JSON text into a tree of Json values, gives typed access to that tree and writes it back
 * as text. Parsing runs the nlohmann SAX parser over a Builder, which keeps the open containers on
 * a stack and attaches each finished value to the one above it. Reads through a const Json don't
 * fail: a wrong type or a missing entry gives the fallback, a shared empty value or a null. The
 * non-const elements() and members() instead turn the value into the container asked for. Objects
 * keep their members in insertion order, and lookup scans them from the front.
 */
#include "engine/base/json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <unordered_map>

namespace Braxo {

namespace {

// Lives for the whole run, so the const operator[] can return a reference to it. A lookup such as
// v["a"]["b"][0] thus ends in null when a step is missing, with no check between the steps.
const Json& nullJson() {
    static const Json value;
    return value;
}

const std::string& emptyString() {
    static const std::string value;
    return value;
}

// Builds our values straight from the parser's events, so that no second tree is made.
class Builder {
  public:
    using number_integer_t = int64_t;
    using number_unsigned_t = uint64_t;
    using number_float_t = double;
    using string_t = std::string;
    using binary_t = nlohmann::json::binary_t;

    explicit Builder(int maxDepth) : m_MaxDepth(maxDepth) {}

    // The parser calls these in text order and stops as soon as one returns false, so the result
    // of add(), open() or fail() is passed straight on.
    bool null() { return add(Json()); }
    bool boolean(bool v) { return add(Json(v)); }
    bool number_integer(int64_t v) { return add(Json(v)); }
    bool number_unsigned(uint64_t v) { return add(Json(v)); }
    bool number_float(double v, const std::string&) { return add(Json(v)); }
    bool string(std::string& v) { return add(Json(std::move(v))); }
    bool binary(binary_t&) { return fail("binary values are not JSON"); }

    bool start_object(std::size_t) { return open(Json::object()); }
    bool key(std::string& k) {
        // Kept in the frame of the object, not in the Builder, because the member's value may
        // itself be an object with keys of its own before it is complete.
        m_Stack.back().key = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
        // The first error wins, and returning false ends the parse.
        if (m_Error.empty()) {
            // The library's message, without its own prefix.
            std::string what = e.what();
            size_t cut = what.find("] ");
            m_Error = "at byte " + std::to_string(position) + ": " +
                      (cut == std::string::npos ? what : what.substr(cut + 2));
        }
        return false;
    }

    Json& result() { return m_Root; }
    const std::string& error() const { return m_Error; }

  private:
    // One container that is still open. The key is that of the member now being read; key and
    // index stay unused for arrays.
    struct Frame {
        Json value;
        std::string key;
        std::unordered_map<std::string, size_t> index;  // member positions, for repeated keys
    };

    bool fail(std::string message) {
        if (m_Error.empty()) m_Error = std::move(message);
        return false;
    }

    // Places a complete value: as the root when nothing is open, else at the end of the open array
    // or under the pending key of the open object.
    bool add(Json v) {
        if (m_Stack.empty()) {
            m_Root = std::move(v);
            return true;
        }
        Frame& top = m_Stack.back();
        if (top.value.isArray()) {
            top.value.elements().push_back(std::move(v));
            return true;
        }
        // A repeated key keeps its first place and takes the last value.
        auto& members = top.value.members();
        // The index copies the key, which leaves top.key free to be moved into the member list
        // below. For {"a":1,"b":2,"a":3} the third call finds position 0 and overwrites it, giving
        // a=3, b=2. The stored positions hold because members are only appended while the frame is
        // open.
        auto [it, inserted] = top.index.try_emplace(top.key, members.size());
        if (inserted)
            members.emplace_back(std::move(top.key), std::move(v));
        else
            members[it->second].second = std::move(v);
        return true;
    }

    bool open(Json container) {
        // The stack size is the number of containers already open, so a limit of 1 accepts [1] and
        // refuses [[1]].
        if (static_cast<int>(m_Stack.size()) >= m_MaxDepth)
            return fail("nesting deeper than " + std::to_string(m_MaxDepth) + " levels");
        m_Stack.push_back({std::move(container), {}, {}});
        return true;
    }

    bool close() {
        // The container must leave the stack before add() runs, since add() attaches to whatever
        // is on top: now the parent, or nothing for the root.
        Json done = std::move(m_Stack.back().value);
        m_Stack.pop_back();
        return add(std::move(done));
    }

    int m_MaxDepth;
    std::vector<Frame> m_Stack;
    Json m_Root;
    std::string m_Error;
};

void writeString(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static const char* hex = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[(c >> 4) & 0xF];
                    out += hex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void writeDouble(std::string& out, double v) {
    // JSON has no notation for infinity or NaN, so these are written as null and don't come back
    // as numbers.
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[32];
    // Without a precision, to_chars gives the shortest text that reads back as the same double,
    // and 32 bytes are enough for it. 3.0 comes out as "3" and gets ".0" below; 1e+20 already has
    // an exponent and stays.
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    std::string_view text(buf, end - buf);
    out += text;
    // Keep a whole double recognisable as one.
    if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

// A negative indent means compact output and adds nothing; zero still breaks the line but adds no
// spaces.
void newline(std::string& out, int indent, int depth) {
    if (indent < 0) return;
    out += '\n';
    out.append(static_cast<size_t>(indent) * depth, ' ');
}

// Appends v to out and calls itself for nested values. The depth counts the containers around v
// and only sets the indentation.
void write(std::string& out, const Json& v, int indent, int depth) {
    switch (v.type()) {
        case Json::Type::Null:
            out += "null";
            break;
        case Json::Type::Bool:
            out += v.asBool() ? "true" : "false";
            break;
        case Json::Type::Int:
            out += std::to_string(v.asInt());
            break;
        case Json::Type::UInt:
            out += std::to_string(v.asUInt());
            break;
        case Json::Type::Double:
            writeDouble(out, v.asDouble());
            break;
        case Json::Type::String:
            writeString(out, v.asString());
            break;
        case Json::Type::Array: {
            const auto& items = v.elements();
            out += '[';
            for (size_t i = 0; i < items.size(); ++i) {
                if (i) out += ',';
                newline(out, indent, depth + 1);
                write(out, items[i], indent, depth + 1);
            }
            // The closing bracket goes back to the container's own depth. An empty container skips
            // this and stays on one line as [].
            if (!items.empty()) newline(out, indent, depth);
            out += ']';
            break;
        }
        case Json::Type::Object: {
            const auto& members = v.members();
            out += '{';
            for (size_t i = 0; i < members.size(); ++i) {
                if (i) out += ',';
                newline(out, indent, depth + 1);
                writeString(out, members[i].first);
                out += indent < 0 ? ":" : ": ";
                write(out, members[i].second, indent, depth + 1);
            }
            if (!members.empty()) newline(out, indent, depth);
            out += '}';
            break;
        }
    }
}

}  // namespace

// Goes through the shortest decimal text of the float instead of widening it. 0.1f is thus stored
// as 0.1 and written that way, where a plain cast would give 0.10000000149011612.
Json::Json(float v) {
    if (!std::isfinite(v)) {
        m_Value = static_cast<double>(v);
        return;
    }
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    double d = 0;
    std::from_chars(buf, end, d);
    m_Value = d;
}

bool Json::asBool(bool fallback) const {
    return isBool() ? std::get<bool>(m_Value) : fallback;
}

// Converts only when the number is kept exactly: a double of 2.0 gives 2, while 2.5 gives the
// fallback, as does an unsigned value above INT64_MAX.
int64_t Json::asInt(int64_t fallback) const {
    switch (type()) {
        case Type::Int:
            return std::get<int64_t>(m_Value);
        case Type::UInt: {
            uint64_t u = std::get<uint64_t>(m_Value);
            return u <= static_cast<uint64_t>(INT64_MAX) ? static_cast<int64_t>(u) : fallback;
        }
        case Type::Double: {
            double d = std::get<double>(m_Value);
            // The upper bound is 2^63 and exclusive, because INT64_MAX has no exact double and the
            // cast is undefined outside the range. NaN fails the first comparison, infinity the
            // range.
            if (d == std::trunc(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
                return static_cast<int64_t>(d);
            return fallback;
        }
        default:
            return fallback;
    }
}

uint64_t Json::asUInt(uint64_t fallback) const {
    switch (type()) {
        case Type::UInt:
            return std::get<uint64_t>(m_Value);
        case Type::Int: {
            int64_t i = std::get<int64_t>(m_Value);
            return i >= 0 ? static_cast<uint64_t>(i) : fallback;
        }
        case Type::Double: {
            double d = std::get<double>(m_Value);
            if (d == std::trunc(d) && d >= 0 && d < 18446744073709551616.0) return static_cast<uint64_t>(d);
            return fallback;
        }
        default:
            return fallback;
    }
}

// Accepts integers too, but those beyond 2^53 in size may be rounded to the nearest double.
double Json::asDouble(double fallback) const {
    switch (type()) {
        case Type::Double:
            return std::get<double>(m_Value);
        case Type::Int:
            return static_cast<double>(std::get<int64_t>(m_Value));
        case Type::UInt:
            return static_cast<double>(std::get<uint64_t>(m_Value));
        default:
            return fallback;
    }
}

const std::string& Json::asString() const {
    return isString() ? std::get<std::string>(m_Value) : emptyString();
}

size_t Json::size() const {
    if (isArray()) return std::get<Array>(m_Value).size();
    if (isObject()) return std::get<Object>(m_Value).size();
    return 0;
}

const Json& Json::operator[](size_t index) const {
    if (!isArray()) return nullJson();
    const auto& items = std::get<Array>(m_Value);
    return index < items.size() ? items[index] : nullJson();
}

// Anything that isn't an array is first replaced by an empty one, so pushing to a null starts a
// new array and pushing to a string discards the string.
Json& Json::push(Json value) {
    auto& items = elements();
    items.push_back(std::move(value));
    return items.back();
}

const Json::Array& Json::elements() const {
    static const Array empty;
    return isArray() ? std::get<Array>(m_Value) : empty;
}

// Overload resolution picks this one for any non-const Json, even if the caller only wants to
// read; a value of another type is then lost. Read through a const reference to avoid that.
Json::Array& Json::elements() {
    if (!isArray()) m_Value = Array{};
    return std::get<Array>(m_Value);
}

const Json* Json::find(std::string_view key) const {
    if (!isObject()) return nullptr;
    for (const auto& [k, v] : std::get<Object>(m_Value))
        if (k == key) return &v;
    return nullptr;
}

Json* Json::find(std::string_view key) {
    // as_const selects the const overload; without it this function would call itself forever.
    // Casting the const away is allowed because this object is not const here.
    return const_cast<Json*>(std::as_const(*this).find(key));
}

const Json& Json::operator[](std::string_view key) const {
    const Json* v = find(key);
    return v ? *v : nullJson();
}

// An existing key keeps its place and gets the new value; a new key goes to the end. A value that
// isn't an object is replaced by an empty object first.
Json& Json::set(std::string_view key, Json value) {
    auto& list = members();
    for (auto& [k, v] : list) {
        if (k == key) {
            v = std::move(value);
            return v;
        }
    }
    list.emplace_back(std::string(key), std::move(value));
    return list.back().second;
}

bool Json::erase(std::string_view key) {
    if (!isObject()) return false;
    auto& list = std::get<Object>(m_Value);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->first == key) {
            // Erasing invalidates the iterator, so the loop must end here. The remaining members
            // keep their order.
            list.erase(it);
            return true;
        }
    }
    return false;
}

const Json::Object& Json::members() const {
    static const Object empty;
    return isObject() ? std::get<Object>(m_Value) : empty;
}

Json::Object& Json::members() {
    if (!isObject()) m_Value = Object{};
    return std::get<Object>(m_Value);
}

// Integers compare by value across the two types: signed 5 equals unsigned 5, but -1 doesn't equal
// 18446744073709551615. Everything else needs the same stored type, so integer 1 differs from
// double 1.0, and objects with the same members in another order differ.
bool Json::operator==(const Json& o) const {
    if (isInteger() && o.isInteger()) {
        if (type() == o.type()) return m_Value == o.m_Value;
        // Signed and unsigned hold the same number only when it is not negative.
        int64_t i = type() == Type::Int ? std::get<int64_t>(m_Value) : std::get<int64_t>(o.m_Value);
        uint64_t u = type() == Type::UInt ? std::get<uint64_t>(m_Value) : std::get<uint64_t>(o.m_Value);
        return i >= 0 && static_cast<uint64_t>(i) == u;
    }
    return m_Value == o.m_Value;
}

Json::ParseResult Json::parse(std::string_view text, int maxDepth) {
    ParseResult r;
    // A limit below 1 is raised to 1, so a single container can still be opened.
    Builder builder(maxDepth < 1 ? 1 : maxDepth);
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        r.error = e.what();
        return r;
    }
    if (!ok) {
        // The Builder's own message covers both syntax errors and refusals such as too deep
        // nesting; the general text is used only when it recorded none.
        r.error = builder.error().empty() ? "not valid JSON" : builder.error();
        return r;
    }
    r.value = std::move(builder.result());
    return r;
}

std::string Json::dump() const {
    std::string out;
    write(out, *this, -1, 0);
    return out;
}

std::string Json::dump(int indent) const {
    std::string out;
    // A negative indent would select the compact form, so it is raised to 0: line breaks without
    // leading spaces.
    write(out, *this, indent < 0 ? 0 : indent, 0);
    return out;
}

}  // namespace Braxo
