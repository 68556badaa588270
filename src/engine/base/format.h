// Composite formats ("{0:D4} {1,5} {2:0.00}") and number text, as every text of the game is built.
// Numbers follow the classic rules: a float shows at most 7 significant digits and a double 15,
// rounding is half away from zero on those digits, and a result that rounds to zero has no sign.
// A bad format never throws: the item that cannot be read is copied to the output as it stands.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Braxo {

// One argument of a composite format. Texts are viewed, not copied: an argument lives only for
// the call that formats it.
class FormatArg {
  public:
    enum class Kind : uint8_t { Signed, Unsigned, Float, Double, Text, Bool };

    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    FormatArg(T v) : m_Bits(sizeof(T) * 8) {
        if constexpr (std::is_signed_v<T>) {
            m_Kind = Kind::Signed;
            m_Signed = v;
        } else {
            m_Kind = Kind::Unsigned;
            m_Unsigned = v;
        }
    }
    FormatArg(float v) : m_Kind(Kind::Float), m_Float(v) {}
    FormatArg(double v) : m_Kind(Kind::Double), m_Double(v) {}
    FormatArg(bool v) : m_Kind(Kind::Bool), m_Bool(v) {}
    FormatArg(const char* v) : m_Kind(Kind::Text), m_Text(v ? v : "") {}
    FormatArg(std::string_view v) : m_Kind(Kind::Text), m_Text(v) {}
    FormatArg(const std::string& v) : m_Kind(Kind::Text), m_Text(v) {}

    Kind kind() const { return m_Kind; }
    int bits() const { return m_Bits; }  // width of an integer argument
    int64_t asSigned() const { return m_Signed; }
    uint64_t asUnsigned() const { return m_Unsigned; }
    float asFloat() const { return m_Float; }
    double asDouble() const { return m_Double; }
    bool asBool() const { return m_Bool; }
    std::string_view asText() const { return m_Text; }

  private:
    Kind m_Kind = Kind::Signed;
    uint8_t m_Bits = 64;
    union {
        int64_t m_Signed = 0;
        uint64_t m_Unsigned;
        float m_Float;
        double m_Double;
        bool m_Bool;
    };
    std::string_view m_Text;
};

// Fills the items {index[,width][:specifier]} of `format` from `args`; "{{" and "}}" give braces.
std::string formatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string format(std::string_view fmt, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return formatList(fmt, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return formatList(fmt, list);
    }
}

// One value by one specifier: D, X, F, N, G (each with an optional precision) or a custom
// pattern ("0000", "#,0", "0.##"). Empty when the specifier does not apply to the value.
std::optional<std::string> formatValue(const FormatArg& value, std::string_view specifier);

// Plain text of a value, as "{0}" shows it.
std::string toString(int32_t v);
std::string toString(int64_t v);
std::string toString(uint32_t v);
std::string toString(uint64_t v);
std::string toString(float v);
std::string toString(double v);
std::string toString(bool v);  // "True" or "False"

// Number parsing: blanks around the text and a leading sign are allowed; anything else that is
// not part of the number, or a value out of range, gives nothing.
std::optional<int32_t> parseInt(std::string_view text);
std::optional<int64_t> parseLong(std::string_view text);
// Also accepts a decimal point, an exponent, group separators and "Infinity", "-Infinity", "NaN".
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
// "True" or "False" in any case, with blanks around.
std::optional<bool> parseBool(std::string_view text);

}  // namespace Braxo
