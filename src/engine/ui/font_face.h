// One installed face: character look-up, shaping and glyph rasterising. Engine-internal; the
// library types stay in font_face.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Braxo::detail {

// Distances are in ems: multiply by the font size.
struct ShapedGlyph {
    uint32_t glyph = 0;
    uint32_t cluster = 0;  // index of the first character of the input that made it
    float advance = 0;
    float offsetX = 0, offsetY = 0;
};

// A rasterised glyph: coverage bytes, rows from the top; `left` and `top` place the bitmap's top
// left corner relative to the pen on the baseline, in pixels, y up.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<uint8_t> pixels;
};

struct FontFace {
    FontFace();
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Opens face `index` of a font file; none when the file cannot be read as a font.
    static std::shared_ptr<FontFace> open(const std::string& path, int index);

    uint32_t glyphIndex(char32_t c) const;
    // Shapes a run of characters that all have glyphs in this face, left to right.
    void shape(std::u32string_view text, std::vector<ShapedGlyph>& out) const;
    // Rasterises a glyph at a pixel size (the em in pixels). False when it cannot.
    bool render(uint32_t glyph, int pixelSize, GlyphBitmap& out) const;

    std::string path;
    int index = 0;
    uint32_t id = 0;  // unique for the run; keys the glyph cache
    float ascender = 0, descender = 0, lineGap = 0;

  private:
    struct Library;
    std::unique_ptr<Library> m_Lib;
};

}  // namespace Braxo::detail
