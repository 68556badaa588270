// Lays a UI text out in a rectangle: rich tags, font fallback, shaping, wrapping, alignment, line
// spacing and best fit. Distances are canvas units; y points up from the rectangle's top edge.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/enum.h"
#include "engine/ui/font.h"

namespace Braxo {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
BRAXO_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight)

enum class HorizontalWrapMode { Wrap, Overflow };
BRAXO_ENUM(HorizontalWrapMode, Wrap, Overflow)
enum class VerticalWrapMode { Truncate, Overflow };
BRAXO_ENUM(VerticalWrapMode, Truncate, Overflow)

struct TextSettings {
    const Font* font = nullptr;  // none: the default font
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    Vector2 extents;  // the rectangle's width and height
};

struct PlacedGlyph {
    std::shared_ptr<detail::FontFace> face;  // none for a character no face has: draw a box
    uint32_t glyph = 0;
    float size = 0;     // the em, in canvas units
    Vector2 origin;     // the pen on the baseline, from the rectangle's top left corner
    float advance = 0;  // canvas units
    bool hasColor = false;
    Color color;  // from a colour tag, which replaces the text's own colour
};

struct TextLine {
    size_t firstGlyph = 0, glyphCount = 0;
    float width = 0;
    float height = 0;    // baseline to baseline
    float baseline = 0;  // y of the baseline, from the rectangle's top
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // visible ones only: no spaces, no line breaks
    std::vector<TextLine> lines;
    float width = 0;   // the widest line
    float height = 0;  // from the top of the first line to the bottom of the last
    int fontSize = 0;  // the size used (best fit may choose another)
};

TextLayout layoutText(std::string_view text, const TextSettings& settings);

// The width the text needs on one line per line break, and the height it needs when wrapped to
// `settings.extents.x` (or not wrapped at all when its overflow is set so). Best fit is not applied.
float preferredTextWidth(std::string_view text, const TextSettings& settings);
float preferredTextHeight(std::string_view text, const TextSettings& settings);

}  // namespace Braxo
