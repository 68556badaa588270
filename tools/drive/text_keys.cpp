#include "text_keys.h"

namespace Braxo::Drive {
namespace {

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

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
    return parts >= 2 && previous != '_';
}

}  // namespace Braxo::Drive
