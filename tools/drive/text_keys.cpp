/*
 * Two separate scans over a string that share no state and copy no text. One decodes UTF-8 by hand
 * and returns the first character in the CJK ranges as a view into the caller's text, which must
 * therefore outlive the result. The other walks the bytes once and gives up at the first one that
 * a key cannot hold.
 */
#include "text_keys.h"

namespace Braxo::Drive {
namespace {

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Han (with its extensions and compatibility ideographs), kana, the CJK punctuation, and the
// half- and full-width forms.
bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3190 && c <= 0x31FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace

std::string_view firstCjkCharacter(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 0;
        if (length == 0 || i + length > text.size()) {
            ++i;
            continue;
        }
        // The shift gives a mask that drops the length bits of the lead byte. For the bytes E3 81
        // 82 the length is 3, the mask 0x0F leaves 3, and two steps of six bits give 0x3042, a
        // kana.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool whole = true;
        for (size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) whole = false;
            c = (c << 6) | (next & 0x3F);
        }
        // Step one byte, not the whole length, so that a good character starting inside a broken
        // sequence is still found.
        if (!whole) {
            ++i;
            continue;
        }
        if (isCjk(c)) return text.substr(i, length);
        i += length;
    }
    return {};
}

bool looksLikeTextKey(std::string_view text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return false;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    if (!isLetter(text.front())) return false;
    int parts = 1;
    char previous = 0;
    for (char c : text) {
        if (c == '_') {
            if (previous == '_') return false;
            ++parts;
        } else if (!isLetter(c) && !isDigit(c)) {
            return false;
        }
        previous = c;
    }
    // The loop refuses a doubled underscore, but a trailing one shows only here.
    return parts >= 2 && previous != '_';
}

}  // namespace Braxo::Drive
