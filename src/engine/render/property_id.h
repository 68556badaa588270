// Material property names as numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Braxo {

// A property's name as a small number: the same name gives the same number everywhere, so that
// code that sets or reads a property every frame can turn the name into its number once and then
// compare numbers. Made from a name implicitly; the numbers of the engine's own properties are
// constants (see MaterialProperty).
class PropertyId {
  public:
    PropertyId() = default;  // the empty name
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& name() const;
    uint32_t index() const { return m_Index; }
    bool operator==(const PropertyId&) const = default;

    // The engine's own names, numbered in this order before any other.
    static constexpr PropertyId known(uint32_t index) { return PropertyId(index, 0); }
    static constexpr uint32_t kKnown = 6;  // the empty name and the five below

  private:
    constexpr PropertyId(uint32_t index, int) : m_Index(index) {}
    uint32_t m_Index = 0;
};

namespace MaterialProperty {
inline constexpr PropertyId Color = PropertyId::known(1);       // "_Color"
inline constexpr PropertyId MainTex = PropertyId::known(2);     // "_MainTex"
inline constexpr PropertyId FlashColor = PropertyId::known(3);  // "_FlashColor"
inline constexpr PropertyId FlashPower = PropertyId::known(4);  // "_FlashPower"
inline constexpr PropertyId Outline = PropertyId::known(5);     // "_Outline"
}  // namespace MaterialProperty

}  // namespace Braxo
