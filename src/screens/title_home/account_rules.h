// The rules the account screens apply to what the player types before anything is sent: password
// and transfer-id limits, the escaping of a new name, the search for refused words and the red
// marking of the word found.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Braxo::View::AccountRules {

// Lengths count UTF-16 units, as the input fields do.
size_t length(std::string_view text);

// The message key of a typed value: `nonKey` when empty, `minKey` below `minLength`, none (empty)
// up to `limitLength`, else `overKey`.
std::string selectKey(std::string_view text, size_t minLength, size_t limitLength, std::string_view nonKey,
                      std::string_view minKey, std::string_view overKey);

// The length every transfer password keeps, set on one device and typed on the other.
inline constexpr size_t PASSWORD_MIN = 4, PASSWORD_MAX = 12;

// The message key for the length of a typed password, empty when it fits.
std::string passwordLengthKey(std::string_view password);

// The message key for a new password, empty when it passes: 4 to 12 ASCII letters and digits.
std::string getErrorText(std::string_view password);

// A typed user id as the number the server knows, none when it is not a plain decimal number.
std::optional<int64_t> parseUserId(std::string_view text);

// The name as it is sent: a backslash before each of \ * + ? | { [ ( ) ^ $ . # and space, and tab,
// newline, carriage return and form feed written as \t \n \r \f.
std::string escapeName(std::string_view name);

// The UTF-16 position of `word` in `text`, searching once ignoring character width, once ignoring
// the kana type and once ignoring case; none when no search finds it.
std::optional<size_t> checkString(std::string_view text, std::string_view word);

// The name with the found word in red: the colour tags go in at `index` and `index` + `wordLength`
// (UTF-16 units), each kept within the name.
std::string markWord(std::string_view name, size_t index, size_t wordLength);

}  // namespace Braxo::View::AccountRules
