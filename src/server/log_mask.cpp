/*
 * Masks secret values in one forward pass over the raw characters, without parsing JSON. Each
 * closed quoted string is copied out, then looked at as a possible member name: a colon must
 * follow and the name must be in the table. Values of other members go through the same loop,
 * which is how names inside nested records are reached.
 */
#include "server/log_mask.h"

#include <array>

namespace Braxo::Network {

namespace {

// The account key travels as the device identifier and the publisher's user id; the device token
// links accounts; passwords and the session token authorise.
constexpr std::array<std::string_view, 10> kSecretMembers = {
    "password",   "password_old", "uuid_token", "firebase_token", "device_unique_identifier",
    "ruvoUserId", "token",        "sign",       "userId",         "receipt",
};

bool isMaskSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The end of the string starting at `quote` (one past its closing quote), or npos.
size_t maskStringEnd(std::string_view text, size_t quote) {
    // Stepping over the character after a backslash keeps an escaped quote from ending the string.
    for (size_t i = quote + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return std::string_view::npos;
}

}  // namespace

bool isSecretMember(std::string_view name) {
    for (auto secret : kSecretMembers)
        if (secret == name) return true;
    return false;
}

std::string maskSecrets(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out += text[i++];
            continue;
        }
        size_t end = maskStringEnd(text, i);
        if (end == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        // Both quotes are left out: for "token" at 0, end is 7 and the name is the 5 characters
        // from 1.
        std::string_view name = text.substr(i + 1, end - i - 2);
        out.append(text.substr(i, end - i));
        i = end;
        size_t colon = i;
        while (colon < text.size() && isMaskSpace(text[colon])) ++colon;
        // Here i already stands after the string, so the loop goes on to copy any spaces and the
        // colon itself.
        if (colon >= text.size() || text[colon] != ':' || !isSecretMember(name)) continue;
        size_t value = colon + 1;
        while (value < text.size() && isMaskSpace(text[value])) ++value;
        out.append(text.substr(i, value - i));
        i = value;
        if (i < text.size() && text[i] == '"') {
            size_t valueEnd = maskStringEnd(text, i);
            // A value cut off before its closing quote is masked through to the end of the text.
            if (valueEnd == std::string_view::npos) valueEnd = text.size();
            out += "\"****\"";
            i = valueEnd;
        } else {
            // An unquoted value ends before a comma, bracket or space, which the main loop then
            // copies: "userId":42} becomes "userId":"****"}.
            size_t valueEnd = i;
            while (valueEnd < text.size() && text[valueEnd] != ',' && text[valueEnd] != '}' &&
                   text[valueEnd] != ']' && !isMaskSpace(text[valueEnd]))
                ++valueEnd;
            if (valueEnd > i) out += "\"****\"";
            i = valueEnd;
        }
    }
    return out;
}

}  // namespace Braxo::Network
