/*
 * Handles UTF-8 text by code points: lengths, cutting, case changes, search and colour parsing.
 * The character-level loops share one decoder, next, which replaces malformed input and moves on
 * by at least one byte, so they end on arbitrary bytes. Splitting, joining and replacing compare
 * raw bytes instead. ICU supplies case mapping, compatibility decomposition and character
 * boundaries. Search folds the text and the word alike, then maps the match back to a UTF-16
 * offset in the unfolded text.
 */
#include "engine/base/text.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <cstdio>

namespace Braxo {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `pos` and moves past it; malformed input gives U+FFFD for one byte.
char32_t next(std::string_view s, size_t& pos) {
    // The read is unchecked: callers must pass a pos below s.size().
    unsigned char c = static_cast<unsigned char>(s[pos]);
    // The high bits of the lead byte give the sequence length; 0 marks a stray continuation byte
    // or a byte that cannot start a sequence.
    int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || pos + length > s.size()) {
        ++pos;
        return kReplacement;
    }
    // The shifted mask keeps the payload bits of the lead byte: for two bytes 0x7F >> 2 is 0x1F,
    // so C3 A9 starts with 3 and ends as (3 << 6) | 0x29, U+00E9.
    char32_t cp = length == 1 ? c : c & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        unsigned char cc = static_cast<unsigned char>(s[pos + i]);
        // Only the lead byte is dropped, so a good character inside a broken sequence survives: E2
        // 41 42 gives U+FFFD, "A", "B".
        if ((cc & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Indexed by length, the smallest code point that needs that many bytes. Anything lower is an
    // overlong form, such as C0 80 for zero, and is refused like surrogates and values past
    // U+10FFFF.
    static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += length;
    return cp;
}

bool isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    const char* name;
    Color color;
};

// Channels are byte values over 255, 0.501961 being 128 / 255. Some colours have two entries, such
// as cyan and aqua, so a change to one must be repeated in the other.
const NamedColor kNamedColors[] = {
    {"red", {1, 0, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 0.627451f, 1}},
    {"lightblue", {0.678431f, 0.847059f, 0.901961f, 1}},
    {"purple", {0.501961f, 0, 0.501961f, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"silver", {0.752941f, 0.752941f, 0.752941f, 1}},
    {"grey", {0.501961f, 0.501961f, 0.501961f, 1}},
    {"gray", {0.501961f, 0.501961f, 0.501961f, 1}},
    {"black", {0, 0, 0, 1}},
    {"orange", {1, 0.647059f, 0, 1}},
    {"brown", {0.647059f, 0.164706f, 0.164706f, 1}},
    {"maroon", {0.501961f, 0, 0, 1}},
    {"green", {0, 0.501961f, 0, 1}},
    {"olive", {0.501961f, 0.501961f, 0, 1}},
    {"navy", {0, 0, 0.501961f, 1}},
    {"teal", {0, 0.501961f, 0.501961f, 1}},
    {"aqua", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
};

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point uses up at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) out += next(text, pos);
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    // Surrogates and values past U+10FFFF have no valid UTF-8 form; they are written as EF BF BD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) appendUtf8(out, cp);
    return out;
}

size_t utf16Length(std::string_view text) {
    size_t units = 0;
    // Code points above U+FFFF take a surrogate pair, hence two units.
    for (size_t pos = 0; pos < text.size();) units += next(text, pos) > 0xFFFF ? 2 : 1;
    return units;
}

size_t codePointCount(std::string_view text) {
    size_t count = 0;
    // A malformed byte counts as one, in step with the length of decodeUtf8's result.
    for (size_t pos = 0; pos < text.size(); ++count) next(text, pos);
    return count;
}

std::string utf16Prefix(std::string_view text, size_t units) {
    size_t used = 0, pos = 0;
    while (pos < text.size()) {
        size_t start = pos;
        size_t width = next(text, pos) > 0xFFFF ? 2 : 1;
        // A character that would cross the limit is left out whole: with units = 1, a text
        // starting with an emoji above U+FFFF gives an empty string, not half a pair.
        if (used + width > units) {
            pos = start;
            break;
        }
        used += width;
    }
    return std::string(text.substr(0, pos));
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> out;
    // An empty separator is found at every position without moving start on, so the loop below
    // would not end.
    if (separator.empty()) {
        out.emplace_back(text);
        return out;
    }
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) break;
        out.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The tail is added even when empty: "a,," split at commas gives "a", "" and "", and an empty
    // text gives one empty part.
    out.emplace_back(text.substr(start));
    return out;
}

std::vector<std::string> split(std::string_view text, char separator) {
    return split(text, std::string_view(&separator, 1));
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

std::string_view trim(std::string_view text) {
    size_t begin = 0;
    while (begin < text.size()) {
        size_t pos = begin;
        if (!isWhiteSpace(next(text, pos))) break;
        begin = pos;
    }
    size_t end = text.size();
    while (end > begin) {
        // Step back to the start of the last character.
        size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        size_t pos = start;
        char32_t cp = next(text, pos);
        // If the last character does not decode exactly up to end, as with an extra continuation
        // byte, trimming stops there and leaves the bytes in place.
        if (pos != end || !isWhiteSpace(cp)) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern would match without advancing, so the text is returned as it is.
    if (from.empty()) return std::string(text);
    std::string out;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(from, start);
        if (at == std::string_view::npos) break;
        out.append(text.substr(start, at - start));
        out.append(to);
        // The search resumes in the source after the match, so inserted text is not scanned again:
        // "a" to "aa" turns "aba" into "aabaa".
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

// Bytes of multi-byte characters are 0x80 or higher, so UTF-8 text passes through with just its
// ASCII letters changed.
std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string toLower(std::string_view text) {
    std::string out;
    for (size_t pos = 0; pos < text.size();)
        appendUtf8(out, static_cast<char32_t>(u_tolower(next(text, pos))));
    return out;
}

// The mapping is one code point to one, without a locale: U+00DF stays as it is and does not
// become "SS". Malformed bytes come out as U+FFFD.
std::string toUpper(std::string_view text) {
    std::string out;
    for (size_t pos = 0; pos < text.size();)
        appendUtf8(out, static_cast<char32_t>(u_toupper(next(text, pos))));
    return out;
}

// Orders by folded code point value, not by any language's collation. When one text runs out
// first, the shorter goes before: "ab" against "ABC" gives -1.
int compareIgnoreCase(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        UChar32 x = u_foldCase(static_cast<UChar32>(next(a, i)), U_FOLD_CASE_DEFAULT);
        UChar32 y = u_foldCase(static_cast<UChar32>(next(b, j)), U_FOLD_CASE_DEFAULT);
        if (x != y) return x < y ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

size_t textElementCount(std::string_view text) {
    if (text.empty()) return 0;
    UErrorCode status = U_ZERO_ERROR;
    // The extra unit leaves room for the terminating zero that ICU writes.
    std::u16string units(utf16Length(text) + 1, u'\0');
    int32_t length = 0;
    u_strFromUTF8WithSub(units.data(), static_cast<int32_t>(units.size()), &length, text.data(),
                         static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    // When ICU fails, the code point count stands in; it counts combining marks separately.
    if (U_FAILURE(status)) return codePointCount(text);
    // The iterator reads units in place, so the buffer must outlive it.
    UBreakIterator* it = ubrk_open(UBRK_CHARACTER, "", units.data(), length, &status);
    if (U_FAILURE(status)) return codePointCount(text);
    size_t count = 0;
    // From the first boundary on, each further one closes one element, so "e" followed by a
    // combining acute counts once.
    ubrk_first(it);
    while (ubrk_next(it) != UBRK_DONE) ++count;
    ubrk_close(it);
    return count;
}

namespace {

// A text as compared: the code points after folding, each with the UTF-16 offset of the original
// character it came from.
struct Folded {
    std::u32string points;
    // Runs parallel to points: both grow together, and findText indexes it with a position found
    // in points.
    std::vector<int> origin;
};

void foldInto(Folded& out, char32_t c, int offset, TextMatch how) {
    switch (how) {
        case TextMatch::IgnoreWidth: {
            // The compatibility decomposition joins full- and half-width forms (and splits a voiced
            // kana the same way on both sides).
            UErrorCode status = U_ZERO_ERROR;
            // ICU owns this shared instance, so it is not closed here.
            const UNormalizer2* nfkd = unorm2_getNFKDInstance(&status);
            UChar buffer[32];
            int32_t n = U_SUCCESS(status)
                            ? unorm2_getDecomposition(nfkd, static_cast<UChar32>(c), buffer, 32, &status)
                            : -1;
            // A negative length also means that the character has no decomposition; it is then
            // appended unchanged after the switch.
            if (n < 0 || U_FAILURE(status)) break;
            // One character can yield several points, which share its offset: the ligature U+FB01
            // becomes "f" and "i", both at the ligature's position.
            for (int32_t i = 0; i < n;) {
                UChar32 d;
                U16_NEXT(buffer, i, n, d);
                out.points += static_cast<char32_t>(d);
                out.origin.push_back(offset);
            }
            return;
        }
        case TextMatch::IgnoreKanaType:
            // These katakana lie 0x60 above their hiragana: U+30AB becomes U+304B. The long vowel
            // mark U+30FC is outside the ranges and stays.
            if ((c >= 0x30A1 && c <= 0x30F6) || c == 0x30FD || c == 0x30FE) c -= 0x60;
            break;
        case TextMatch::IgnoreCase:
            c = static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
            break;
        case TextMatch::Exact:
            break;
    }
    out.points += c;
    out.origin.push_back(offset);
}

Folded fold(std::string_view text, TextMatch how) {
    Folded out;
    int offset = 0;
    for (size_t pos = 0; pos < text.size();) {
        char32_t c = next(text, pos);
        foldInto(out, c, offset, how);
        // The width comes from the unfolded character, however many points it was folded into, so
        // offsets stay valid for the source text.
        offset += c > 0xFFFF ? 2 : 1;
    }
    return out;
}

}  // namespace

int findText(std::string_view text, std::string_view word, TextMatch how) {
    // Without this, an empty word in an empty text would match at 0 and index an empty origin.
    if (word.empty()) return 0;
    Folded t = fold(text, how);
    Folded w = fold(word, how);
    size_t at = t.points.find(w.points);
    // Ignoring width, "x" in U+FB01 followed by "x" is found at folded index 2, whose origin is 1.
    return at == std::u32string::npos ? -1 : t.origin[at];
}

std::optional<Color> parseHtmlColor(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Without a leading '#' only names count, so "ff0000" is refused.
    if (text[0] != '#') {
        for (const NamedColor& named : kNamedColors)
            if (equalsIgnoreCase(text, named.name)) return named.color;
        return std::nullopt;
    }
    std::string_view hex = text.substr(1);
    // Checking the digits first means the sums below cannot pick up the -1 of a bad one.
    for (char c : hex)
        if (hexDigit(c) < 0) return std::nullopt;
    // Alpha stays 1 when the text has only three or six digits.
    float channels[4] = {1, 1, 1, 1};
    if (hex.size() == 3 || hex.size() == 4) {
        // Multiplying by 17 doubles the digit as the short form requires: 8 becomes 136, which is
        // 0x88.
        for (size_t i = 0; i < hex.size(); ++i)
            channels[i] = static_cast<float>(hexDigit(hex[i]) * 17) / 255.0f;
    } else if (hex.size() == 6 || hex.size() == 8) {
        for (size_t i = 0; i < hex.size() / 2; ++i)
            channels[i] = static_cast<float>(hexDigit(hex[2 * i]) * 16 + hexDigit(hex[2 * i + 1])) / 255.0f;
    } else {
        return std::nullopt;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// The result has no leading '#', which parseHtmlColor needs to read it back.
std::string toHtmlRGB(Color c) {
    Color32 b(c);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", b.r, b.g, b.b);
    return buf;
}

std::string toHtmlRGBA(Color c) {
    Color32 b(c);
    char buf[10];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", b.r, b.g, b.b, b.a);
    return buf;
}

}  // namespace Braxo
