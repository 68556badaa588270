/*
 * Keeps the names and values of one enumeration in a table and answers lookups both ways by
 * scanning it in order. The constructor splits the enumerator list into entries, nameOf and
 * isDefined search those by value, and parse searches entries and aliases by text before trying
 * the text as a number. Aliases are the only state that changes after construction, and only parse
 * looks at them.
 */
#include "engine/reflect/enum.h"

#include <charconv>

namespace Braxo {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b, bool ignoreCase) {
    if (a.size() != b.size()) return false;
    if (!ignoreCase) return a == b;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// Integer text, as stored data and printed unnamed values use it.
std::optional<int64_t> parseNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // from_chars accepts a minus but no plus, so "+5" drops its sign first.
    if (text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12abc" and a lone "+" both give none.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Pairs names and values by position: "None, Flame" with {0, 1} gives None 0 and Flame 1. It stops
// when either list runs out.
EnumInfo::EnumInfo(std::string_view typeName, std::string_view names, std::vector<int64_t> values)
    : m_Name(typeName) {
    size_t index = 0;
    while (!names.empty() && index < values.size()) {
        size_t comma = names.find(',');
        std::string_view piece = trim(names.substr(0, comma));
        m_Entries.push_back({std::string(piece), values[index++]});
        names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    }
}

std::string EnumInfo::nameOf(int64_t value) const {
    for (const Entry& e : m_Entries)
        if (e.value == value) return e.name;
    return std::to_string(value);
}

bool EnumInfo::isDefined(int64_t value) const {
    for (const Entry& e : m_Entries)
        if (e.value == value) return true;
    return false;
}

std::optional<int64_t> EnumInfo::parse(std::string_view text, bool ignoreCase) const {
    text = trim(text);
    if (text.empty()) return std::nullopt;
    // An exact match wins over a case-blind one.
    for (bool blind : {false, true}) {
        if (blind && !ignoreCase) break;
        for (const Entry& e : m_Entries)
            if (sameName(e.name, text, blind)) return e.value;
        // Both tables are searched in each pass, so an exact alias beats a case-blind name.
        for (const Entry& e : m_Aliases)
            if (sameName(e.name, text, blind)) return e.value;
    }
    // The number need not belong to any entry.
    return parseNumber(text);
}

void EnumInfo::addAlias(std::string alias, int64_t value) const {
    m_Aliases.push_back({std::move(alias), value});
}

}  // namespace Braxo
