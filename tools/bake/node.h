// A parsed source value (YAML document or table cell) that remembers where it was written, so
// that a mistake found late can still be reported at its file and line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Braxo::Bake {

struct Where {
    std::string file;  // relative to the assets folder
    int line = 0;      // 1-based; 0 for the file as a whole
};

class Node {
  public:
    enum class Type { Null, Bool, Int, Float, String, List, Map };

    Node() = default;
    static Node null(Where where) { return Node(Type::Null, std::move(where)); }
    static Node boolean(bool v, Where where);
    static Node integer(std::int64_t v, Where where);
    static Node number(double v, Where where);
    static Node string(std::string v, Where where);
    static Node list(Where where) { return Node(Type::List, std::move(where)); }
    static Node map(Where where) { return Node(Type::Map, std::move(where)); }
    // A bare scalar typed as YAML would type it: null, true/false, integer, number or text.
    static Node scalar(std::string_view text, Where where);

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isMap() const { return m_type == Type::Map; }
    bool isList() const { return m_type == Type::List; }
    bool isString() const { return m_type == Type::String; }
    bool isScalar() const { return m_type != Type::List && m_type != Type::Map; }
    const Where& where() const { return m_where; }
    void setWhere(Where where) { m_where = std::move(where); }

    bool asBool() const { return m_bool; }
    std::int64_t asInt() const { return m_int; }
    double asFloat() const { return m_type == Type::Int ? static_cast<double>(m_int) : m_float; }
    const std::string& asString() const { return m_string; }
    // A scalar written as text (numbers in their shortest form).
    std::string text() const;

    std::vector<Node>& items() { return m_items; }
    const std::vector<Node>& items() const { return m_items; }
    std::vector<std::pair<std::string, Node>>& members() { return m_members; }
    const std::vector<std::pair<std::string, Node>>& members() const { return m_members; }

    const Node* find(std::string_view key) const;
    Node* find(std::string_view key);
    // Sets a member, keeping its place if it exists.
    void set(std::string key, Node value);
    void erase(std::string_view key);

    // A short name of the type for messages: "a map", "a list", "text"...
    std::string_view typeName() const;

  private:
    Node(Type type, Where where) : m_type(type), m_where(std::move(where)) {}

    Type m_type = Type::Null;
    Where m_where;
    bool m_bool = false;
    std::int64_t m_int = 0;
    double m_float = 0;
    std::string m_string;
    std::vector<Node> m_items;
    std::vector<std::pair<std::string, Node>> m_members;
};

}  // namespace Braxo::Bake
