/*
 * Makes scalar nodes, writes them back as text and edits the members of a map. Each factory sets
 * the type and the one field that goes with it while the others keep their defaults, so the type
 * has to be known before a plain accessor means anything. Members sit in a vector in the order
 * they were added, and lookups scan it.
 */
#include "bake/node.h"

#include <charconv>
#include <cmath>

namespace Braxo::Bake {

Node Node::boolean(bool v, Where where) {
    Node n(Type::Bool, std::move(where));
    n.m_bool = v;
    return n;
}

Node Node::integer(std::int64_t v, Where where) {
    Node n(Type::Int, std::move(where));
    n.m_int = v;
    return n;
}

Node Node::number(double v, Where where) {
    Node n(Type::Float, std::move(where));
    n.m_float = v;
    return n;
}

Node Node::string(std::string v, Where where) {
    Node n(Type::String, std::move(where));
    n.m_string = std::move(v);
    return n;
}

// Forms are tried in order and must take the whole text: "12" is an integer, "1.5" a number,
// "1.5x" text.
Node Node::scalar(std::string_view text, Where where) {
    if (text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL") return null(where);
    if (text == "true" || text == "True" || text == "TRUE") return boolean(true, where);
    if (text == "false" || text == "False" || text == "FALSE") return boolean(false, where);
    // from_chars does not accept a leading plus, so the number tests run without it; the text
    // fallback keeps it.
    std::string_view digits = text.front() == '+' ? text.substr(1) : text;
    std::int64_t i = 0;
    auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
    // An integer too large for 64 bits fails here and is tried as a floating number next.
    if (status == std::errc() && end == digits.data() + digits.size()) return integer(i, where);
    double d = 0;
    auto [fend, fstatus] = std::from_chars(digits.data(), digits.data() + digits.size(), d);
    // from_chars also reads words such as "inf" and "nan"; this test keeps them as text.
    bool plain = digits.find_first_not_of("0123456789.eE+-") == std::string_view::npos;
    if (fstatus == std::errc() && fend == digits.data() + digits.size() && plain && std::isfinite(d))
        return number(d, where);
    return string(std::string(text), where);
}

std::string Node::text() const {
    switch (m_type) {
        case Type::Null:
            return "";
        case Type::Bool:
            return m_bool ? "true" : "false";
        case Type::Int:
            return std::to_string(m_int);
        case Type::Float: {
            char buffer[32];
            // The shortest form of a double takes at most 24 characters, so the buffer cannot run
            // out.
            auto [end, status] = std::to_chars(buffer, buffer + sizeof buffer, m_float);
            return std::string(buffer, end);
        }
        case Type::String:
            return m_string;
        default:
            return "";
    }
}

// The pointer leads into the members vector, so adding or erasing a member may leave it dangling.
const Node* Node::find(std::string_view key) const {
    for (const auto& [name, value] : m_members)
        if (name == key) return &value;
    return nullptr;
}

Node* Node::find(std::string_view key) {
    for (auto& [name, value] : m_members)
        if (name == key) return &value;
    return nullptr;
}

void Node::set(std::string key, Node value) {
    if (Node* existing = find(key)) {
        *existing = std::move(value);
        return;
    }
    m_members.emplace_back(std::move(key), std::move(value));
}

void Node::erase(std::string_view key) {
    std::erase_if(m_members, [&](const auto& member) { return member.first == key; });
}

std::string_view Node::typeName() const {
    switch (m_type) {
        case Type::Null:
            return "nothing";
        case Type::Bool:
            return "true or false";
        case Type::Int:
            return "a whole number";
        case Type::Float:
            return "a number";
        case Type::String:
            return "text";
        case Type::List:
            return "a list";
        case Type::Map:
            return "a map";
    }
    return "?";
}

}  // namespace Braxo::Bake
