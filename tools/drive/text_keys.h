// Which shown texts look like a text key left untranslated, and which hold Japanese or Chinese
// script where the screen's language has none.
#pragma once

#include <functional>
#include <string_view>

namespace Braxo::Drive {

// A key is one word of ASCII letters and digits in two or more parts joined by single underscores,
// the first part starting with a letter: "Error_Title", "Warning_Text1", "Unit_0001". Spaces, other
// characters, or an underscore at either end make it a text. Leading and trailing white space is
// ignored.
bool looksLikeTextKey(std::string_view text);

// The first Japanese or Chinese character of a UTF-8 text (Han ideographs, kana, and the CJK and
// full-width punctuation and forms: "、", "：", "【", "～", "％"), as its UTF-8 bytes; empty when
// there is none. Undecodable bytes are skipped.
std::string_view firstCjkCharacter(std::string_view text);

using TextKeyTest = std::function<bool(std::string_view text)>;

}  // namespace Braxo::Drive
