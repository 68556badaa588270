// The one texture every UI text draws from: glyphs rasterised at the size they show on screen,
// packed in rows, with a white corner for boxes and carets. Engine-internal.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/math.h"

namespace Braxo {
class Texture;
}

namespace Braxo::detail {

struct FontFace;

struct AtlasGlyph {
    Rect uv;                    // in the atlas texture
    int width = 0, height = 0;  // pixels
    int left = 0, top = 0;      // bitmap corner from the pen, pixels, y up
};

class GlyphAtlas {
  public:
    static GlyphAtlas& instance();

    // The glyph at a pixel size, rasterised on first use; false when it has no pixels (a space) or
    // the atlas is full this frame.
    bool find(const FontFace& face, uint32_t glyph, int pixelSize, AtlasGlyph& out);
    // Texture coordinates of a white block, for solid quads.
    Rect whiteUv() const;
    Texture& texture();

    // Starts a fresh atlas when the last one filled up; the UI calls it before drawing a frame.
    void beginFrame();

    static constexpr int kSize = 2048;
    static constexpr int kMaxPixelSize = 256;

  private:
    GlyphAtlas();
    void reset();

    struct State;
    std::shared_ptr<State> m_State;
    uint32_t m_Generation = 0;
};

}  // namespace Braxo::detail
