/*
 * Turns values into text through numbered brace items, standard letter specifiers or custom digit
 * patterns, and reads numbers and booleans back from text. A list is scanned once; each item is
 * parsed, its argument formatted and the result padded, and an item that cannot be filled stays in
 * the output as written. Apart from hexadecimal output and non-finite values, numbers in the
 * formatter go through one decimal digit form, so rounding happens on decimal digits and not on
 * binary fractions. The parsers accept surrounding blanks but otherwise need the whole text to
 * match, and report failure as an empty optional.
 */
#include "engine/base/format.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace Braxo {

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// Upper bound for both item indexes and widths; stopping there also keeps the digit-by-digit sums
// far from overflow.
constexpr int kMaxWidth = 1000000;

// A decimal number: value = 0.digits x 10^scale. Digits carry no leading or trailing zeros; no
// digits means zero.
struct Decimal {
    // 12.5 is held as "125" with scale 2, 1200 as "12" with scale 4 and 0.05 as "5" with scale -1.
    std::string digits;
    int scale = 0;
    bool negative = false;

    bool isZero() const { return digits.empty(); }
    // Positions outside the stored digits read as '0'. This supplies the zeros that trim() removed
    // and those between the point and the first digit: with 0.05, positions -1 and 0 give "05".
    char at(int position) const {
        return position >= 0 && position < static_cast<int>(digits.size()) ? digits[position] : '0';
    }
    // Restores the form without trailing zeros; zero gets scale 0, so that it has a single
    // representation apart from the sign.
    void trim() {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        if (digits.empty()) scale = 0;
    }
    // Keeps `count` significant digits, rounding half away from zero.
    void roundToDigits(int count) {
        if (count < 0) count = 0;
        // Nothing to cut, and no padding is needed because at() supplies the missing zeros.
        if (count >= static_cast<int>(digits.size())) return;
        bool up = digits[count] >= '5';
        digits.resize(count);
        if (up) {
            // The carry runs left through the nines. 0.996 cut to two digits becomes "99" plus a
            // carry, then "00", then "100" with the scale raised from 0 to 1; trimmed to "1", that
            // is 1.
            int i = count - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++scale;
            } else {
                ++digits[i];
            }
        }
        trim();
    }
    // `scale` digits stand before the point, so 12.345 at two decimals keeps 2 + 2 digits and
    // becomes 12.35.
    void roundToDecimals(int decimals) { roundToDigits(scale + decimals); }
};

Decimal fromUnsigned(uint64_t v, bool negative) {
    Decimal d;
    char buf[24];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    d.digits.assign(buf, end);
    if (d.digits == "0") d.digits.clear();
    // The scale must be taken before trim() drops trailing zeros, or 1200 would turn into 12.
    d.scale = static_cast<int>(d.digits.size());
    d.negative = negative;
    d.trim();
    return d;
}

// Subtracting in unsigned arithmetic also works for INT64_MIN, whose magnitude 2^63 does not fit
// in int64_t.
uint64_t magnitude(int64_t v) {
    return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

// The decimal digits of a finite value, cut to `significant` digits.
Decimal fromReal(double v, int significant) {
    Decimal d;
    d.negative = std::signbit(v);
    if (v == 0) return d;
    // Enough exact digits to round correctly at 15.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 40);
    std::string_view text(buf, res.ptr - buf);
    size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') d.digits += c;
    int exponent = 0;
    // from_chars refuses a leading '+', so it is skipped by hand.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    // Scientific form has one digit before the point while this form has none, hence the extra 1:
    // 1.25e1 becomes 0.125 x 10^2.
    d.scale = exponent + 1;
    d.trim();
    // Dropping the digits beyond the type's precision removes the binary tail: 0.1 becomes the
    // single digit "1". Decimals asked for beyond that come out as zeros.
    d.roundToDigits(significant);
    return d;
}

bool isReal(const FormatArg& a) {
    return a.kind() == FormatArg::Kind::Float || a.kind() == FormatArg::Kind::Double;
}

// Widening a float is exact, but shows digits the float never meant; defaultDigits() cuts them at
// seven.
double realValue(const FormatArg& a) {
    return a.kind() == FormatArg::Kind::Float ? static_cast<double>(a.asFloat()) : a.asDouble();
}

int defaultDigits(const FormatArg& a) {
    return a.kind() == FormatArg::Kind::Float ? kFloatDigits : kDoubleDigits;
}

// Expects a number: text and booleans are answered earlier, and infinities and NaN must be
// filtered out by the caller, because fromReal() needs a finite value.
Decimal decimalOf(const FormatArg& a) {
    switch (a.kind()) {
        case FormatArg::Kind::Signed:
            return fromUnsigned(magnitude(a.asSigned()), a.asSigned() < 0);
        case FormatArg::Kind::Unsigned:
            return fromUnsigned(a.asUnsigned(), false);
        default:
            return fromReal(realValue(a), defaultDigits(a));
    }
}

std::string nonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

std::string groupThousands(const std::string& integer) {
    std::string out;
    int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i) {
        out += integer[i];
        // Counts the digits still to come, so groups are formed from the right: 1234567 becomes
        // 1,234,567.
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

// Values below 1 have a scale of 0 or less and give "0"; for 1200 the loop reads past the two
// stored digits and gets zeros from at().
std::string integerPart(const Decimal& d) {
    std::string s;
    for (int i = 0; i < d.scale; ++i) s += d.at(i);
    return s.empty() ? "0" : s;
}

// Fixed-point text with `decimals` places, optionally grouped; the sign only when not zero.
std::string fixed(Decimal d, int decimals, bool grouped) {
    // Rounding comes before the integer part is taken, because a carry can lengthen it: 999.995 at
    // two decimals becomes 1,000.00 when grouped.
    d.roundToDecimals(decimals);
    std::string s = (d.negative && !d.isZero()) ? "-" : "";
    std::string integer = integerPart(d);
    s += grouped ? groupThousands(integer) : integer;
    if (decimals > 0) {
        s += '.';
        for (int j = 0; j < decimals; ++j) s += d.at(d.scale + j);
    }
    return s;
}

// Writes up to `precision` significant digits, plainly or in scientific form depending on the size
// of the number.
std::string general(Decimal d, int precision) {
    d.roundToDigits(precision);
    if (d.isZero()) return "0";
    std::string s = d.negative ? "-" : "";
    int exponent = d.scale - 1;
    int count = static_cast<int>(d.digits.size());
    // Plain notation covers exponents from -4 up to precision - 1: 0.0001 stays as it is, while
    // 0.00001 becomes 1E-05 and 1e15 at 15 digits becomes 1E+15.
    if (exponent > -5 && exponent < precision) {
        s += integerPart(d);
        if (count > d.scale) {
            s += '.';
            for (int p = d.scale; p < count; ++p) s += d.at(p);
        }
        return s;
    }
    s += d.digits[0];
    if (count > 1) s += '.' + d.digits.substr(1);
    s += exponent < 0 ? "E-" : "E+";
    std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
    // The exponent has at least two digits.
    if (e.size() < 2) e.insert(e.begin(), '0');
    return s + e;
}

std::string hex(const FormatArg& a, bool upper, int width) {
    uint64_t bits =
        a.kind() == FormatArg::Kind::Signed ? static_cast<uint64_t>(a.asSigned()) : a.asUnsigned();
    // A negative value is sign-extended to 64 bits, so it is cut back to the argument's own width:
    // -1 with 32 bits gives FFFFFFFF. Full width is left out because shifting by 64 is undefined.
    if (a.bits() < 64) bits &= (uint64_t{1} << a.bits()) - 1;
    char buf[24];
    auto end = std::to_chars(buf, buf + sizeof buf, bits, 16).ptr;
    std::string s(buf, end);
    if (upper)
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A missing precision arrives as -1 and adds no zeros.
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
    return s;
}

// ---- Custom patterns ("00.00", "#,0", "0.##", "0;-0;zero")

struct Pattern {
    // A view into the caller's specifier, which must outlive the pattern.
    std::string_view text;
    int intPlaces = 0;   // digit placeholders before the point
    int fracPlaces = 0;  // digit placeholders after it
    int forcedInt = 0;   // integer digits always shown (from the first '0' to the point)
    int forcedFrac = 0;  // decimals always shown (up to the last '0')
    int scaleShift = 0;  // powers of ten: % adds 2, a comma just before the point takes 3
    bool grouped = false;
};

// Splits at ';' outside quotes and escapes.
std::vector<std::string_view> sections(std::string_view specifier) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 0; i < specifier.size(); ++i) {
        char c = specifier[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            size_t close = specifier.find(c, i + 1);
            // An unclosed quote runs to the end of the text, so no later ';' splits it; scan() and
            // applyPattern() read quotes the same way.
            i = close == std::string_view::npos ? specifier.size() : close;
        } else if (c == ';') {
            out.push_back(specifier.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last section is added even when empty, so the result has at least one entry, and "0;"
    // gives "0" and an empty section.
    out.push_back(specifier.substr(start < specifier.size() ? start : specifier.size()));
    return out;
}

// Collects what applyPattern() has to know before its first output character: how many places
// there are, how many are forced, and how the value is scaled.
Pattern scan(std::string_view text) {
    Pattern p;
    p.text = text;
    bool afterPoint = false;
    int firstZero = -1;
    int commaRun = 0;  // commas since the last placeholder, before the point
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        switch (c) {
            case '0':
            case '#':
                // A comma between two integer placeholders asks for grouping, as in "#,0"; one
                // directly before the point or at the end of the integer places scales instead.
                if (commaRun > 0 && p.intPlaces > 0 && !afterPoint) p.grouped = true;
                commaRun = 0;
                if (afterPoint) {
                    ++p.fracPlaces;
                    // Moves on with each '0', so "0.0#0#" forces three decimals although one of
                    // them is a '#'.
                    if (c == '0') p.forcedFrac = p.fracPlaces;
                } else {
                    if (c == '0' && firstZero < 0) firstZero = p.intPlaces;
                    ++p.intPlaces;
                }
                break;
            case '.':
                if (!afterPoint) {
                    // Each such comma divides by 1000: "0,.0" shows 1234567 as 1234.6.
                    p.scaleShift -= 3 * commaRun;
                    commaRun = 0;
                    afterPoint = true;
                }
                break;
            case ',':
                // Commas before the first placeholder or after the point have no effect.
                if (!afterPoint && p.intPlaces > 0) ++commaRun;
                break;
            case '%':
                p.scaleShift += 2;
                break;
            case '\\':
                ++i;
                break;
            case '\'':
            case '"': {
                size_t close = text.find(c, i + 1);
                i = close == std::string_view::npos ? text.size() : close;
                break;
            }
            default:
                break;
        }
    }
    // Without a point the trailing commas are still pending here: "0,," divides by a million.
    if (!afterPoint) p.scaleShift -= 3 * commaRun;
    // Every integer place from the first '0' on is forced: "#00" forces two digits, and "0#" shows
    // 5 as 05.
    p.forcedInt = firstZero < 0 ? 0 : p.intPlaces - firstZero;
    return p;
}

// Rounds the value for the pattern, then walks the pattern a second time and puts the digits in
// place of the placeholders, with literals in between.
std::string applyPattern(const Pattern& p, Decimal d, bool withSign) {
    // Scaling comes before rounding: 0.256 under "0%" becomes 25.6 and then 26%, where rounding
    // first would leave 0.
    if (!d.isZero()) d.scale += p.scaleShift;
    d.roundToDecimals(p.fracPlaces);
    // A value below 1 has no integer digits here, so "#.##" shows 0.5 as .5; only forced places
    // bring in a zero.
    std::string integer = d.scale > 0 ? integerPart(d) : "";
    if (static_cast<int>(integer.size()) < p.forcedInt) integer.insert(0, p.forcedInt - integer.size(), '0');
    std::string fraction;
    for (int j = 0; j < p.fracPlaces; ++j) fraction += d.at(d.scale + j);
    while (static_cast<int>(fraction.size()) > p.forcedFrac && fraction.back() == '0') fraction.pop_back();

    const int length = static_cast<int>(integer.size());
    std::string out;
    // Takes the digit's distance from the units place, which also decides where a group separator
    // follows.
    auto emitDigit = [&](int fromRight) {
        out += integer[length - 1 - fromRight];
        if (p.grouped && fromRight > 0 && fromRight % 3 == 0) out += ',';
    };
    int intSeen = 0, fracSeen = 0;
    bool afterPoint = false;
    const std::string_view t = p.text;
    for (size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if ((c == '0' || c == '#') && !afterPoint) {
            int fromRight = p.intPlaces - 1 - intSeen;
            // The first placeholder also prints the digits the pattern has no places for: 12345
            // under "0-00" gives 123-45.
            if (intSeen == 0)
                for (int r = length - 1; r > fromRight; --r) emitDigit(r);
            // Places to the left of the number's first digit print nothing, as with 5 under "##0".
            if (fromRight < length) emitDigit(fromRight);
            ++intSeen;
        } else if (c == '0' || c == '#') {
            if (fracSeen < static_cast<int>(fraction.size())) out += fraction[fracSeen];
            ++fracSeen;
        } else if (c == '.') {
            if (afterPoint) continue;
            // With no integer placeholder the integer digits go right before the point: 12.5 under
            // ".00" gives 12.50.
            if (p.intPlaces == 0) out += integer;
            afterPoint = true;
            // The point shows only when decimals follow it, so 3 under "0.##" is just 3.
            if (!fraction.empty()) out += '.';
        } else if (c == ',') {
            // Commas have already taken effect in scan() and are not printed.
            continue;
        } else if (c == '\\') {
            // A backslash at the very end has nothing to escape and prints nothing.
            if (i + 1 < t.size()) out += t[++i];
        } else if (c == '\'' || c == '"') {
            size_t close = t.find(c, i + 1);
            size_t end = close == std::string_view::npos ? t.size() : close;
            out.append(t.substr(i + 1, end - i - 1));
            i = end;
        } else {
            out += c;
        }
    }
    if (!afterPoint && p.intPlaces == 0) out.insert(0, integer);
    bool shownZero = d.isZero();
    // The sign goes before everything, literals included: -5 under "$0" gives -$5.
    if (withSign && d.negative && !shownZero) out.insert(0, "-");
    return out;
}

// Picks the section for positive, negative or zero values. Sections after the third are ignored,
// and an empty second or third section counts as absent.
std::string customFormat(std::string_view specifier, Decimal d) {
    auto parts = sections(specifier);
    if (parts.size() > 3) parts.resize(3);
    std::string_view chosen = parts[0];
    bool withSign = true;
    if (d.negative && parts.size() >= 2 && !parts[1].empty()) {
        // The negative section carries its own sign, if any; it is used only when the rounded
        // value under it is not zero.
        Decimal test = d;
        Pattern np = scan(parts[1]);
        if (!test.isZero()) test.scale += np.scaleShift;
        test.roundToDecimals(np.fracPlaces);
        if (!test.isZero()) {
            chosen = parts[1];
            withSign = false;
        }
    }
    Pattern p = scan(chosen);
    // Zero is judged after the chosen section's scaling and rounding: 0.4 under "0;-0;zero" gives
    // "zero".
    if (parts.size() >= 3 && !parts[2].empty()) {
        Decimal test = d;
        if (!test.isZero()) test.scale += p.scaleShift;
        test.roundToDecimals(p.fracPlaces);
        if (test.isZero()) return applyPattern(scan(parts[2]), d, false);
    }
    return applyPattern(p, d, withSign);
}

// A standard specifier is one letter and up to two digits of precision.
bool standardSpecifier(std::string_view specifier, char& letter, int& precision) {
    // Text that does not fit this form is taken as a custom pattern by formatNumber(): "F2" is
    // standard, while "0.00" and "F123" are not.
    if (specifier.empty() || !std::isalpha(static_cast<unsigned char>(specifier[0]))) return false;
    std::string_view rest = specifier.substr(1);
    if (rest.size() > 2) return false;
    for (char c : rest)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    letter = specifier[0];
    // -1 marks a missing precision; each letter then applies its own default.
    precision = -1;
    if (!rest.empty()) std::from_chars(rest.data(), rest.data() + rest.size(), precision);
    return true;
}

bool isInteger(const FormatArg& a) {
    return a.kind() == FormatArg::Kind::Signed || a.kind() == FormatArg::Kind::Unsigned;
}

// Nothing is returned for an unknown letter, or for D and X on a real number; formatList() then
// leaves the item as written.
std::optional<std::string> formatNumber(const FormatArg& a, std::string_view specifier) {
    // Checked before the specifier, so infinities and NaN read the same under each of them and
    // never reach fromReal().
    if (isReal(a) && !std::isfinite(realValue(a))) return nonFinite(realValue(a));
    char letter;
    int precision;
    if (!standardSpecifier(specifier, letter, precision)) return customFormat(specifier, decimalOf(a));
    switch (letter) {
        case 'D':
        case 'd': {
            if (!isInteger(a)) return std::nullopt;
            Decimal d = decimalOf(a);
            std::string digits = d.isZero() ? "0" : integerPart(d);
            // Zeros are added before the sign is put in front: -42 with D5 gives -00042.
            if (static_cast<int>(digits.size()) < precision) digits.insert(0, precision - digits.size(), '0');
            return (d.negative ? "-" : "") + digits;
        }
        case 'X':
        case 'x':
            if (!isInteger(a)) return std::nullopt;
            return hex(a, letter == 'X', precision);
        case 'F':
        case 'f':
            return fixed(decimalOf(a), precision < 0 ? 2 : precision, false);
        case 'N':
        case 'n':
            return fixed(decimalOf(a), precision < 0 ? 2 : precision, true);
        case 'G':
        case 'g': {
            Decimal d = decimalOf(a);
            // An integer needs at most 20 digits, so 1000 keeps all of them and rules out
            // scientific form. G0 counts as G without a precision.
            if (isInteger(a) && precision <= 0) return general(d, 1000);
            int p = precision <= 0 ? defaultDigits(a) : precision;
            std::string s = general(d, p);
            if (letter == 'g')
                for (char& c : s)
                    if (c == 'E') c = 'e';
            return s;
        }
        default:
            return std::nullopt;
    }
}

// A positive width aligns right and a negative one left; longer text is not cut. The width counts
// bytes, so characters that take several bytes in UTF-8 get less padding.
void appendAligned(std::string& out, const std::string& text, int width) {
    int pad = (width < 0 ? -width : width) - static_cast<int>(text.size());
    if (pad > 0 && width > 0) out.append(pad, ' ');
    out += text;
    if (pad > 0 && width < 0) out.append(pad, ' ');
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Reads one item starting just after '{'. On success sets `end` to the index after its '}'.
bool readItem(std::string_view f, size_t start, std::span<const FormatArg> args, std::string& out,
              size_t& end) {
    // `out` and `end` are touched only once the whole item has been read and formatted, so after a
    // failure formatList() can copy the original text instead.
    size_t i = start;
    auto skipSpaces = [&] {
        while (i < f.size() && f[i] == ' ') ++i;
    };
    if (i >= f.size() || !std::isdigit(static_cast<unsigned char>(f[i]))) return false;
    size_t index = 0;
    while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i]))) {
        index = index * 10 + static_cast<size_t>(f[i] - '0');
        if (index >= kMaxWidth) return false;
        ++i;
    }
    skipSpaces();
    int width = 0;
    if (i < f.size() && f[i] == ',') {
        ++i;
        skipSpaces();
        bool left = false;
        if (i < f.size() && f[i] == '-') {
            left = true;
            ++i;
        }
        if (i >= f.size() || !std::isdigit(static_cast<unsigned char>(f[i]))) return false;
        while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i]))) {
            width = width * 10 + (f[i] - '0');
            if (width >= kMaxWidth) return false;
            ++i;
        }
        if (left) width = -width;
        skipSpaces();
    }
    std::string specifier;
    if (i < f.size() && f[i] == ':') {
        ++i;
        for (;;) {
            if (i >= f.size()) return false;
            char c = f[i];
            // A doubled brace inside the specifier stands for one literal brace and is tested
            // before the closing one. In "{0:F2}}" the pair is therefore taken as a literal and
            // the item has no end, so reading fails.
            if (c == '}' && i + 1 < f.size() && f[i + 1] == '}') {
                specifier += '}';
                i += 2;
            } else if (c == '{' && i + 1 < f.size() && f[i + 1] == '{') {
                specifier += '{';
                i += 2;
            } else if (c == '}') {
                break;
            } else if (c == '{') {
                return false;
            } else {
                specifier += c;
                ++i;
            }
        }
    }
    if (i >= f.size() || f[i] != '}') return false;
    // An index without an argument is a failure too, so "{5}" with two arguments stays visible in
    // the output.
    if (index >= args.size()) return false;
    const FormatArg& a = args[index];
    std::string text;
    // Text and booleans ignore the specifier, but the width still applies.
    if (a.kind() == FormatArg::Kind::Text) {
        text = std::string(a.asText());
    } else if (a.kind() == FormatArg::Kind::Bool) {
        text = a.asBool() ? "True" : "False";
    } else {
        auto formatted = formatValue(a, specifier);
        if (!formatted) return false;
        text = std::move(*formatted);
    }
    appendAligned(out, text, width);
    end = i + 1;
    return true;
}

template <class Int>
std::optional<Int> parseInteger(std::string_view text) {
    std::string_view s = trimBlanks(text);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    using Wide = std::make_unsigned_t<Int>;
    // Digits are gathered as an unsigned magnitude, whose limit for negative numbers is one
    // higher, so that the smallest value can be read as well.
    Wide value = 0;
    const Wide limit =
        negative ? Wide(std::numeric_limits<Int>::max()) + 1 : Wide(std::numeric_limits<Int>::max());
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        Wide digit = static_cast<Wide>(c - '0');
        // Tests before multiplying, so nothing wraps. For int32_t, "2147483648" stops at its last
        // digit: 214748364 exceeds (2147483647 - 8) / 10 = 214748363. With a minus sign the limit
        // is 2147483648 and the digit passes.
        if (value > (limit - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return negative ? static_cast<Int>(Wide(0) - value) : static_cast<Int>(value);
}

// Roughly where the first significant digit of a plain decimal text lies: above 0 for values of 1
// and more, far below 0 for tiny ones.
long decimalExponent(std::string_view text) {
    // "1234" gives 4, "0.001" gives -2 and "1e400" gives 1 + 400 = 401.
    long position = 0;
    bool seenPoint = false, found = false;
    size_t i = 0;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        char c = text[i];
        if (c == '.') {
            seenPoint = true;
        } else if (!found && c == '0') {
            if (seenPoint) --position;
        } else if (!found) {
            found = true;
            if (!seenPoint) ++position;
        } else if (!seenPoint) {
            ++position;
        }
    }
    long exponent = 0;
    if (i < text.size()) {
        std::string_view e = text.substr(i + 1);
        bool negative = !e.empty() && e[0] == '-';
        if (!e.empty() && (e[0] == '-' || e[0] == '+')) e.remove_prefix(1);
        // Stops growing once it reaches 100000, so a long row of exponent digits cannot overflow.
        for (char c : e) exponent = exponent < 100000 ? exponent * 10 + (c - '0') : exponent;
        if (negative) exponent = -exponent;
    }
    return position + exponent;
}

std::optional<double> parseReal(std::string_view text) {
    std::string_view s = trimBlanks(text);
    // These names must match exactly, letter case included; NaN takes no sign.
    if (s == "Infinity" || s == "+Infinity") return std::numeric_limits<double>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
    if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
    bool negative = false;
    // The sign is taken off here and applied at the end, because from_chars accepts no '+'.
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // Digits with group separators, an optional point and fraction, an optional exponent.
    std::string clean;
    size_t i = 0;
    bool digits = false;
    // Separators are allowed once a digit has been seen and are dropped without a check of the
    // group sizes: "1,234" and "12,34" both read as 1234.
    while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || (s[i] == ',' && digits))) {
        if (s[i] != ',') {
            clean += s[i];
            digits = true;
        }
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        clean += s[i++];
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            clean += s[i++];
            digits = true;
        }
    }
    // One digit on either side of the point is enough: ".5" and "5." are read, "." is not.
    if (!digits) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        clean += s[i++];
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean += s[i++];
        bool exponentDigits = false;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            clean += s[i++];
            exponentDigits = true;
        }
        if (!exponentDigits) return std::nullopt;
    }
    // Leftover characters refuse the whole text, as in "12abc".
    if (i != s.size()) return std::nullopt;
    double value = 0;
    auto res = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // from_chars reports too large and too small with the same error, so the position of the first
    // digit decides: "1e400" is refused and "1e-400" becomes 0.
    if (res.ec == std::errc::result_out_of_range) {
        // Too small reads as zero; too large is refused.
        if (decimalExponent(clean) > 0) return std::nullopt;
        value = 0;
    } else if (res.ec != std::errc() || res.ptr != clean.data() + clean.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace

std::optional<std::string> formatValue(const FormatArg& value, std::string_view specifier) {
    switch (value.kind()) {
        case FormatArg::Kind::Text:
            return std::string(value.asText());
        case FormatArg::Kind::Bool:
            return std::string(value.asBool() ? "True" : "False");
        default:
            break;
    }
    // Without a specifier, integers print all their digits and real numbers as many as their type
    // holds reliably, 7 or 15.
    if (specifier.empty()) {
        if (isReal(value)) {
            double v = realValue(value);
            if (!std::isfinite(v)) return nonFinite(v);
            return general(decimalOf(value), defaultDigits(value));
        }
        return formatNumber(value, "D");
    }
    return formatNumber(value, specifier);
}

std::string formatList(std::string_view f, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(f.size() + 16);
    size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        if (c == '{') {
            if (i + 1 < f.size() && f[i + 1] == '{') {
                out += '{';
                i += 2;
                continue;
            }
            size_t end = 0;
            // On success `end` lies just after the item's closing brace, and the scan resumes
            // there.
            if (readItem(f, i + 1, args, out, end)) {
                i = end;
                continue;
            }
            // Not an item we can fill: keep it as written, up to its closing brace if any.
            size_t close = f.find('}', i + 1);
            size_t stop = close == std::string_view::npos ? f.size() : close + 1;
            out.append(f.substr(i, stop - i));
            i = stop;
        } else if (c == '}') {
            out += '}';
            // A doubled closing brace prints one brace; a single one is printed too instead of
            // being treated as an error.
            i += (i + 1 < f.size() && f[i + 1] == '}') ? 2 : 1;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::string toString(int32_t v) {
    return std::to_string(v);
}
std::string toString(int64_t v) {
    return std::to_string(v);
}
std::string toString(uint32_t v) {
    return std::to_string(v);
}
std::string toString(uint64_t v) {
    return std::to_string(v);
}
std::string toString(float v) {
    // The dereference holds because a real number with an empty specifier gets text on every path,
    // infinities and NaN included.
    return *formatValue(FormatArg(v), {});
}
std::string toString(double v) {
    return *formatValue(FormatArg(v), {});
}
std::string toString(bool v) {
    return v ? "True" : "False";
}

std::optional<int32_t> parseInt(std::string_view text) {
    return parseInteger<int32_t>(text);
}
std::optional<int64_t> parseLong(std::string_view text) {
    return parseInteger<int64_t>(text);
}
std::optional<double> parseDouble(std::string_view text) {
    return parseReal(text);
}
std::optional<float> parseFloat(std::string_view text) {
    auto v = parseReal(text);
    if (!v) return std::nullopt;
    float f = static_cast<float>(*v);
    // A finite double can exceed the range of float: "1e39" is refused, while a written "Infinity"
    // is kept.
    if (std::isinf(f) && std::isfinite(*v)) return std::nullopt;
    return f;
}

std::optional<bool> parseBool(std::string_view text) {
    std::string_view s = trimBlanks(text);
    // Only the first argument is lowered, so the second must be given in lower case.
    auto equalsBlind = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
        return true;
    };
    if (equalsBlind(s, "true")) return true;
    if (equalsBlind(s, "false")) return false;
    return std::nullopt;
}

}  // namespace Braxo
