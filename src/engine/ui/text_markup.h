// Rich-text tags of UI texts: <b>, <i>, <color=#RRGGBBAA> (or a colour name) and <size=N>, each
// with its closing tag; colours as parseHtmlColor reads them. A tag that is malformed or never closed, and a
// closing tag with no opening one, are shown as the text they are.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace Braxo {

struct StyledChar {
    char32_t c = 0;
    bool bold = false;
    bool italic = false;
    bool hasColor = false;
    Color color;
    float size = 0;  // from a size tag; 0 keeps the text's own size
};

// The characters of a UTF-8 text with the style the tags give them (tags removed). With `rich`
// off every character is plain.
std::vector<StyledChar> parseMarkup(std::string_view text, bool rich);

}  // namespace Braxo
