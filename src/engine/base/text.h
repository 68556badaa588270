// Text helpers for UTF-8 strings, counting and comparing as the game's texts expect: lengths in
// UTF-16 units, splits that keep empty pieces, case-blind comparison by Unicode case folding.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace Braxo {

// Code points of the text; a malformed byte reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);
void appendUtf8(std::string& out, char32_t codePoint);
// Length in UTF-16 units: characters beyond U+FFFF count two.
size_t utf16Length(std::string_view text);
size_t codePointCount(std::string_view text);
// The first `units` UTF-16 units of the text, never splitting a character.
std::string utf16Prefix(std::string_view text, size_t units);

// Every piece between separators, empty ones included; nothing is trimmed. An empty separator
// gives the whole text.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& parts, std::string_view separator);
// Without Unicode white space at either end.
std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Unicode case mapping of every character.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
// Lowers A to Z only, for names, paths and keys that are ASCII by rule.
std::string lowerAscii(std::string_view text);
// Comparison of case-folded code points: below 0, 0 or above 0.
int compareIgnoreCase(std::string_view a, std::string_view b);
inline bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return compareIgnoreCase(a, b) == 0;
}

// Characters as a reader counts them: a base character with its combining marks, or a surrogate
// pair, is one.
size_t textElementCount(std::string_view text);

// How findText compares characters: exactly, or with one kind of difference ignored (full- and
// half-width forms, hiragana and katakana, or letter case).
enum class TextMatch : uint8_t { Exact, IgnoreWidth, IgnoreKanaType, IgnoreCase };
// Where `word` first occurs in `text`, in UTF-16 units from the start; -1 when it does not, 0 for
// an empty word.
int findText(std::string_view text, std::string_view word, TextMatch how);

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of the plain colour names ("red", "white", ...).
std::optional<Color> parseHtmlColor(std::string_view text);
// "RRGGBB" and "RRGGBBAA" in upper-case hexadecimal, without the number sign.
std::string toHtmlRGB(Color c);
std::string toHtmlRGBA(Color c);

}  // namespace Braxo
