/*
 * Checks and rewrites what the player types, working on plain strings with no state kept between
 * calls. The password checks return a message key, with an empty string for a pass, and
 * getErrorText tests the characters only once the length has passed. Text comes in as UTF-8 bytes,
 * while lengths and positions count UTF-16 units. checkString yields such a position, and markWord
 * takes one as its index and turns it back into byte offsets.
 */
#include "screens/title_home/account_rules.h"

#include <algorithm>
#include <charconv>

#include "engine/base/text.h"

namespace Braxo::View::AccountRules {
namespace {

// Each folding maps one character to one, so positions in the folded text are positions in the
// typed text.
char32_t foldWidth(char32_t c) {
    // The full-width forms stand in ASCII order, so one shift does for all: U+FF21 becomes 0x20 +
    // 0x21 = 0x41, the letter A.
    if (c >= 0xFF01 && c <= 0xFF5E) return c - 0xFF01 + 0x21;
    if (c == 0x3000) return U' ';
    return c;
}

char32_t foldKana(char32_t c) {
    // Katakana sit 0x60 above their hiragana, so U+30A2 becomes U+3042.
    if (c >= 0x30A1 && c <= 0x30F6) return c - 0x60;
    return c;
}

char32_t foldCase(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xFF21 && c <= 0xFF3A) return c + 32;  // full-width capitals
    // 0xD7 is the multiplication sign, which has no lower case.
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    return c;
}

std::u32string fold(std::u32string text, char32_t (*rule)(char32_t)) {
    for (char32_t& c : text) c = rule(c);
    return text;
}

size_t utf16Units(std::u32string_view text) {
    size_t units = 0;
    // Characters above 0xFFFF take a surrogate pair in UTF-16.
    for (char32_t c : text) units += c > 0xFFFF ? 2 : 1;
    return units;
}

// The byte offset of a UTF-16 position, clamped to the text.
size_t byteOffset(std::string_view text, size_t units) {
    return std::min(utf16Prefix(text, units).size(), text.size());
}

}  // namespace

size_t length(std::string_view text) {
    return utf16Length(text);
}

std::string selectKey(std::string_view text, size_t minLength, size_t limitLength, std::string_view nonKey,
                      std::string_view minKey, std::string_view overKey) {
    size_t count = length(text);
    if (text.empty()) return std::string(nonKey);
    // With the password limits, 3 units give the short message, 4 to 12 none and 13 the long one.
    if (count < minLength) return std::string(minKey);
    if (count <= limitLength) return {};
    return std::string(overKey);
}

std::string passwordLengthKey(std::string_view password) {
    return selectKey(password, PASSWORD_MIN, PASSWORD_MAX, "Other_Account_ErrorPassInput",
                     "Other_Account_ErrorPassLess", "Other_Account_ErrorPassOver");
}

std::string getErrorText(std::string_view password) {
    if (std::string key = passwordLengthKey(password); !key.empty()) return key;
    // The bytes of a non-ASCII character match none of these ranges, so full-width letters are
    // refused too.
    bool plain = std::all_of(password.begin(), password.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
    return plain ? std::string() : std::string("Other_Account_ErrorPassCharacter");
}

std::optional<int64_t> parseUserId(std::string_view text) {
    // The digit test keeps out a minus sign, which from_chars would accept for a signed type.
    // Leading zeros pass, so 007 gives 7.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int64_t id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // A number too large for int64_t sets the error and gives none.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

std::string escapeName(std::string_view name) {
    std::string sent;
    // A byte becomes two at most, so the string does not have to grow again.
    sent.reserve(name.size() * 2);
    for (char c : name) {
        switch (c) {
            case '\t':
                sent += "\\t";
                break;
            case '\n':
                sent += "\\n";
                break;
            case '\r':
                sent += "\\r";
                break;
            case '\f':
                sent += "\\f";
                break;
            case '\\':
            case '*':
            case '+':
            case '?':
            case '|':
            case '{':
            case '[':
            case '(':
            case ')':
            case '^':
            case '$':
            case '.':
            case '#':
            case ' ':
                sent += '\\';
                sent += c;
                break;
            default:
                sent += c;
                break;
        }
    }
    return sent;
}

std::optional<size_t> checkString(std::string_view text, std::string_view word) {
    // An empty word would otherwise be found at position 0.
    if (word.empty()) return std::nullopt;
    std::u32string haystack = decodeUtf8(text);
    std::u32string needle = decodeUtf8(word);
    // Each pass folds the typed text afresh, so the foldings do not add up, and the first pass
    // with a hit decides the position.
    for (auto rule : {foldWidth, foldKana, foldCase}) {
        std::u32string folded = fold(haystack, rule);
        size_t at = folded.find(fold(needle, rule));
        if (at != std::u32string::npos) return utf16Units(std::u32string_view(haystack).substr(0, at));
    }
    return std::nullopt;
}

std::string markWord(std::string_view name, size_t index, size_t wordLength) {
    size_t start = byteOffset(name, index);
    // The max keeps end from falling before start if index + wordLength wraps around, which would
    // make the substr count below huge.
    size_t end = std::max(start, byteOffset(name, index + wordLength));
    std::string marked(name.substr(0, start));
    marked += "<color=#FF0000FF>";
    marked += name.substr(start, end - start);
    marked += "</color>";
    marked += name.substr(end);
    return marked;
}

}  // namespace Braxo::View::AccountRules
