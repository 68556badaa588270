/*
 * Packs glyph bitmaps into one square texture, left to right in rows that run from the top. find()
 * answers from the cache or rasterises, uploads and records the glyph, moving a pen held in State.
 * When a glyph no longer fits below the last row, the atlas is marked full and takes no new
 * glyphs, while cached ones are still found. beginFrame() then clears everything and tells the
 * font listeners, since texture coordinates handed out earlier no longer hold.
 */
#include "engine/ui/glyph_atlas.h"

#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/font_face.h"

namespace Braxo::detail {

namespace {

constexpr int kPadding = 1;
constexpr int kWhite = 4;  // the white block in the top left corner

// Size takes the bits below 12, the glyph those from 12 and the face those from 40, so sizes must
// stay under 4096. Glyph 3 at size 20 gives 3 * 4096 + 20 = 12308 in the low part.
uint64_t keyOf(uint32_t face, uint32_t glyph, int size) {
    return (uint64_t(face) << 40) ^ (uint64_t(glyph) << 12) ^ uint64_t(size);
}

}  // namespace

struct GlyphAtlas::State {
    std::shared_ptr<Texture> texture;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs;
    std::unordered_map<uint64_t, bool> empty;  // glyphs without pixels
    int x = 0, y = 0, rowHeight = 0;
    bool full = false;
};

GlyphAtlas& GlyphAtlas::instance() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() : m_State(std::make_shared<State>()) {
    m_State->texture = Texture::create(kSize, kSize, Color32(255, 255, 255, 0));
    reset();
}

void GlyphAtlas::reset() {
    State& s = *m_State;
    Image clear(kSize, kSize);
    // Empty texels are white too, so filtering at a glyph's edge fades alpha without darkening the
    // colour.
    for (size_t i = 0; i < clear.pixels.size(); i += 4)
        clear.pixels[i] = clear.pixels[i + 1] = clear.pixels[i + 2] = 255;
    Image white(kWhite, kWhite);
    std::fill(white.pixels.begin(), white.pixels.end(), uint8_t(255));
    s.texture->setImage(std::move(clear));
    s.texture->setPixels(0, 0, white);
    s.glyphs.clear();
    s.empty.clear();
    // The first row starts at x = 5, beside the white block, and its height of 4 keeps the second
    // row below that block.
    s.x = kWhite + kPadding;
    s.y = 0;
    s.rowHeight = kWhite;
    s.full = false;
    ++m_Generation;
}

void GlyphAtlas::beginFrame() {
    if (!m_State->full) return;
    // Reset comes first, so that listeners laying out their text again find room.
    reset();
    Font::notifyTextureRebuilt();
}

Texture& GlyphAtlas::texture() {
    return *m_State->texture;
}

Rect GlyphAtlas::whiteUv() const {
    // The centre of the white block, away from its filtered edges; v counts from the bottom.
    float texel = 1.0f / float(kSize);
    // Spans texels 1.5 to 2.5 of the 4 by 4 block on both axes.
    return Rect(1.5f * texel, 1.0f - 2.5f * texel, texel, texel);
}

bool GlyphAtlas::find(const FontFace& face, uint32_t glyph, int pixelSize, AtlasGlyph& out) {
    State& s = *m_State;
    uint64_t key = keyOf(face.id, glyph, pixelSize);
    if (auto it = s.glyphs.find(key); it != s.glyphs.end()) {
        out = it->second;
        return true;
    }
    if (s.empty.count(key) || s.full) return false;
    GlyphBitmap bitmap;
    if (!face.render(glyph, pixelSize, bitmap) || bitmap.width <= 0 || bitmap.height <= 0) {
        // Failed renders are remembered as well, so they are not repeated until the next reset.
        s.empty[key] = true;
        return false;
    }
    // Would not fit even an empty atlas, so it must not set full and force a reset.
    if (bitmap.width + kPadding > kSize || bitmap.height + kPadding > kSize) return false;
    if (s.x + bitmap.width + kPadding > kSize) {
        s.x = 0;
        s.y += s.rowHeight + kPadding;
        s.rowHeight = 0;
    }
    if (s.y + bitmap.height + kPadding > kSize) {
        s.full = true;  // a fresh atlas next frame; until then this glyph does not show
        return false;
    }
    Image block(bitmap.width, bitmap.height);
    for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
        block.pixels[i * 4 + 0] = 255;
        block.pixels[i * 4 + 1] = 255;
        block.pixels[i * 4 + 2] = 255;
        block.pixels[i * 4 + 3] = bitmap.pixels[i];
    }
    s.texture->setPixels(s.x, s.y, block);
    AtlasGlyph g;
    // A 10 by 12 glyph at x = 5, y = 0 gets u from 5/2048 to 15/2048 and v from 1 - 12/2048 to 1.
    float inv = 1.0f / float(kSize);
    // Texture v runs from the bottom; the atlas rows are placed from the top.
    g.uv = Rect(float(s.x) * inv, 1.0f - float(s.y + bitmap.height) * inv, float(bitmap.width) * inv,
                float(bitmap.height) * inv);
    g.width = bitmap.width;
    g.height = bitmap.height;
    g.left = bitmap.left;
    g.top = bitmap.top;
    s.glyphs[key] = g;
    s.x += bitmap.width + kPadding;
    s.rowHeight = std::max(s.rowHeight, bitmap.height);
    out = g;
    return true;
}

}  // namespace Braxo::detail
