// Name tables of enumerations: value to name and back, exact or case-blind, with aliases, and the list
// of values in declaration order.
//
//   enum class eElement { None, Flame, Aqua };
//   BRAXO_ENUM(eElement, None, Flame, Aqua)
//
// The macro goes in the same namespace as the enumeration, right after it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Braxo {

class EnumInfo {
  public:
    struct Entry {
        std::string name;
        int64_t value;
    };

    // `names` is the stringised list of enumerators, as the macro passes it.
    EnumInfo(std::string_view typeName, std::string_view names, std::vector<int64_t> values);

    const std::string& name() const { return m_Name; }
    const std::vector<Entry>& entries() const { return m_Entries; }
    size_t count() const { return m_Entries.size(); }

    // The first name of a value; an unnamed value prints as its number.
    std::string nameOf(int64_t value) const;
    bool isDefined(int64_t value) const;
    // A name or an alias (an exact match first, then a case-blind one when asked), or integer text.
    std::optional<int64_t> parse(std::string_view text, bool ignoreCase = false) const;
    // Another name that parses to a value (old names kept by stored data). The tables are built
    // once and reached as const, so aliases are added through a const table.
    void addAlias(std::string alias, int64_t value) const;

  private:
    std::string m_Name;
    std::vector<Entry> m_Entries;
    mutable std::vector<Entry> m_Aliases;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { enumInfo(static_cast<E*>(nullptr)); };

template <NamedEnum E>
const EnumInfo& enumInfoOf() {
    return enumInfo(static_cast<E*>(nullptr));
}
template <NamedEnum E>
std::string enumName(E value) {
    return enumInfoOf<E>().nameOf(static_cast<int64_t>(value));
}
template <NamedEnum E>
std::optional<E> parseEnum(std::string_view text, bool ignoreCase = false) {
    auto v = enumInfoOf<E>().parse(text, ignoreCase);
    return v ? std::optional<E>(static_cast<E>(*v)) : std::nullopt;
}
template <NamedEnum E>
std::vector<E> enumValues() {
    std::vector<E> out;
    for (auto& e : enumInfoOf<E>().entries()) out.push_back(static_cast<E>(e.value));
    return out;
}

}  // namespace Braxo

#define BRAXO_ENUM(E, ...)                                                  \
    inline const ::Braxo::EnumInfo& enumInfo(E*) {                          \
        static const ::Braxo::EnumInfo info = [] {                          \
            using enum E;                                                   \
            const E values[] = {__VA_ARGS__};                               \
            std::vector<int64_t> numbers;                                   \
            for (E v : values) numbers.push_back(static_cast<int64_t>(v));  \
            return ::Braxo::EnumInfo(#E, #__VA_ARGS__, std::move(numbers)); \
        }();                                                                \
        return info;                                                        \
    }
