/*
 * Reads a font file through FreeType for character look-up, metrics and glyph bitmaps, and through
 * HarfBuzz for shaping. open() sets up both and converts the metrics to ems, so that callers can
 * scale them to a font size. shape() turns text into glyph indices with advances, and render()
 * turns one such index into coverage bytes at a pixel size. Both libraries read the same file and
 * face index, so glyph numbers from one are valid in the other.
 */
#include "engine/ui/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <atomic>

namespace Braxo::detail {

namespace {

FT_Library library() {
    // Made once; a failed start stays null and makes each open() fail.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return lib;
}

std::atomic<uint32_t> s_NextFaceId{1};

}  // namespace

struct FontFace::Library {
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;
    float unitsPerEm = 1000;
    int pixelSize = 0;  // the size the FreeType face is set to

    // open() can leave early with one or both handles still null.
    ~Library() {
        if (hb) hb_font_destroy(hb);
        if (ft) FT_Done_Face(ft);
    }
};

FontFace::FontFace() : m_Lib(std::make_unique<Library>()) {}
FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::open(const std::string& path, int index) {
    FT_Library lib = library();
    if (!lib) return nullptr;
    auto face = std::make_shared<FontFace>();
    if (FT_New_Face(lib, path.c_str(), index, &face->m_Lib->ft) != 0) return nullptr;
    FT_Face ft = face->m_Lib->ft;
    // Bitmap-only fonts have no outlines to scale, and a zero em would break the divisions below.
    if (!FT_IS_SCALABLE(ft) || ft->units_per_EM == 0) return nullptr;
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) return nullptr;
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(index));
    // The HarfBuzz face keeps its own reference to the blob, and the font one to the face, so the
    // local references are dropped at once.
    hb_blob_destroy(blob);
    face->m_Lib->hb = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    float upem = static_cast<float>(ft->units_per_EM);
    // One HarfBuzz unit equals one font unit, so shape() gets ems by dividing by unitsPerEm: 600
    // of 1000 is 0.6.
    hb_font_set_scale(face->m_Lib->hb, static_cast<int>(upem), static_cast<int>(upem));
    face->m_Lib->unitsPerEm = upem;
    face->path = path;
    face->index = index;
    face->id = s_NextFaceId++;
    face->ascender = static_cast<float>(ft->ascender) / upem;
    // FreeType gives the descender as negative below the baseline; it is stored positive.
    face->descender = static_cast<float>(-ft->descender) / upem;
    // FreeType's height is the full baseline distance: height 1200, ascender 800 and descender
    // -200 at 1000 units leave a gap of 0.2.
    face->lineGap = static_cast<float>(ft->height) / upem - face->ascender - face->descender;
    if (face->lineGap < 0) face->lineGap = 0;
    return face;
}

uint32_t FontFace::glyphIndex(char32_t c) const {
    return FT_Get_Char_Index(m_Lib->ft, static_cast<FT_ULong>(c));
}

void FontFace::shape(std::u32string_view text, std::vector<ShapedGlyph>& out) const {
    out.clear();
    if (text.empty()) return;
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        0, static_cast<int>(text.size()));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Fills in script and language from the text; the direction stays left to right whatever the
    // script.
    hb_buffer_guess_segment_properties(buffer);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_shape(m_Lib->hb, buffer, nullptr, 0);
    unsigned count = 0;
    hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    float em = m_Lib->unitsPerEm;
    out.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph g;
        g.glyph = info[i].codepoint;
        // Several characters can share a glyph: if "fi" at the start becomes one ligature, its
        // cluster is 0 and the next glyph's is 2.
        g.cluster = info[i].cluster;
        g.advance = static_cast<float>(pos[i].x_advance) / em;
        g.offsetX = static_cast<float>(pos[i].x_offset) / em;
        g.offsetY = static_cast<float>(pos[i].y_offset) / em;
        out.push_back(g);
    }
    // The info and position arrays belong to the buffer, so it is released after the copy.
    hb_buffer_destroy(buffer);
}

// Although const, this changes the FreeType face's size and glyph slot, so calls on one face must
// not overlap. A space succeeds with a 0 by 0 bitmap.
bool FontFace::render(uint32_t glyph, int pixelSize, GlyphBitmap& out) const {
    FT_Face ft = m_Lib->ft;
    if (pixelSize <= 0) return false;
    if (m_Lib->pixelSize != pixelSize) {
        if (FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
        m_Lib->pixelSize = pixelSize;
    }
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_TARGET_LIGHT) != 0) return false;
    if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bm = ft->glyph->bitmap;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.left = ft->glyph->bitmap_left;
    out.top = ft->glyph->bitmap_top;
    out.pixels.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
    for (int y = 0; y < out.height; ++y) {
        // Rows may be padded: with width 10 and pitch 12, row 2 starts at byte 24 and is packed to
        // offset 20.
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        std::copy(row, row + out.width, out.pixels.begin() + static_cast<ptrdiff_t>(y) * out.width);
    }
    return true;
}

}  // namespace Braxo::detail
