/*
 * Lays out a component's text and turns the placed glyphs into textured quads. Each query gathers
 * the fields and the rect's size into a TextSettings, and a new layout is made only when the text
 * or those settings differ from the last ones in the same cache slot. populateMesh hands the drawn
 * layout to appendTextMesh, which takes the glyph bitmaps from one shared atlas.
 */
#include "engine/ui/text.h"

#include <cstdio>

#include "engine/render/texture.h"
#include "engine/ui/font_face.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/rect_transform.h"

namespace Braxo {

namespace {

// Indexes m_Cache. Drawing and the two measurements use different settings, so in a single slot
// they would keep pushing each other out.
enum Slot { kDrawn, kWidth, kHeight };

// Every setting that Text::settings fills in must appear here, or changing it would return a stale
// layout. %a writes floats exactly, so close values get different keys. The text goes last, so a |
// inside it cannot be taken for a separator.
std::string keyOf(std::string_view text, const TextSettings& s) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "%p|%d|%d|%a|%d|%d|%d|%d|%d|%d|%d|%a|%a|",
                  static_cast<const void*>(s.font), s.fontSize, static_cast<int>(s.fontStyle),
                  static_cast<double>(s.lineSpacing), s.richText ? 1 : 0, static_cast<int>(s.alignment),
                  static_cast<int>(s.horizontalOverflow), static_cast<int>(s.verticalOverflow),
                  s.bestFit ? 1 : 0, s.minSize, s.maxSize, static_cast<double>(s.extents.x),
                  static_cast<double>(s.extents.y));
    std::string key(buffer);
    key.append(text);
    return key;
}

}  // namespace

Ref<Font> Text::font() const {
    return m_Font ? m_Font : Font::defaultFont();
}

bool Text::fontHasCharacter(char32_t c) const {
    Ref<Font> f = font();
    return f && f->hasCharacter(c, m_FontStyle);
}

TextSettings Text::settings() const {
    TextSettings s;
    s.font = font().get();
    s.fontSize = m_FontSize;
    s.fontStyle = m_FontStyle;
    s.lineSpacing = m_LineSpacing;
    s.richText = m_RichText;
    s.alignment = m_Alignment;
    s.horizontalOverflow = m_HorizontalOverflow;
    s.verticalOverflow = m_VerticalOverflow;
    s.bestFit = m_BestFit;
    s.minSize = m_MinSize;
    s.maxSize = m_MaxSize;
    if (RectTransform* rt = RectTransform::of(gameObject())) s.extents = rt->rect().size();
    return s;
}

// The reference points into the slot: a later call for the same slot with other settings
// overwrites what it refers to.
const TextLayout& Text::cached(const TextSettings& s, int slot) const {
    Cache& cache = m_Cache[slot];
    std::string key = keyOf(m_Text, s);
    if (cache.key != key) {
        cache.layout = layoutText(m_Text, s);
        cache.key = std::move(key);
    }
    return cache.layout;
}

// The key holds only the font's address and does not show a change inside the font, so the slots
// are emptied by hand.
void Text::fontTextureChanged() {
    for (auto& c : m_Cache) c = Cache{};
}

const TextLayout& Text::layout() const {
    return cached(settings(), kDrawn);
}

// Measures the text unwrapped at its set font size. Clearing the extents and fixing the alignment
// also keeps the key the same when the rect is resized, so the cached width is reused.
float Text::preferredWidth() const {
    TextSettings s = settings();
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.bestFit = false;
    s.alignment = TextAnchor::UpperLeft;
    s.extents = {};
    return cached(s, kWidth).width;
}

// Keeps the rect's width and the horizontal mode, because wrapping decides the number of lines.
// Only the height is cleared, so a change of height alone needs no new layout.
float Text::preferredHeight() const {
    TextSettings s = settings();
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.bestFit = false;
    s.alignment = TextAnchor::UpperLeft;
    s.extents.y = 0;
    return cached(s, kHeight).height;
}

const Texture* Text::mainTexture() const {
    return &detail::GlyphAtlas::instance().texture();
}

void Text::populateMesh(UiMesh& mesh, float pixelsPerUnit) {
    // Cleared before the rect is looked up, so an object without one ends up with an empty mesh.
    mesh.clear();
    RectTransform* rt = RectTransform::of(gameObject());
    if (!rt) return;
    appendTextMesh(mesh, layout(), rt->rect(), drawColor(), tint(), pixelsPerUnit);
}

void appendTextMesh(UiMesh& mesh, const TextLayout& laid, Rect r, Color base, Color tint,
                    float pixelsPerUnit) {
    // What multiplies a colour tag's own colour: the tint and the fades, not the text's colour.
    Color effects = tint;
    effects.a = base.a;
    auto& atlas = detail::GlyphAtlas::instance();
    // Also used as a divisor below, so zero or less becomes 1.
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    for (const PlacedGlyph& g : laid.glyphs) {
        Color c = base;
        if (g.hasColor) {
            c = g.color * effects;
            c.a = g.color.a * base.a;
        }
        Color32 color(c);
        // Glyph origins are measured from the rect's top left corner, with y pointing up.
        Vector2 pen{r.xMin() + g.origin.x, r.yMax() + g.origin.y};
        if (!g.face) {
            // A character no font has: an outlined box the size of a capital.
            float w = g.advance * 0.8f, h = g.size * 0.72f, line = std::max(g.size * 0.06f, 1.0f / ppu);
            float x0 = pen.x + g.advance * 0.1f, y0 = pen.y;
            Rect white = atlas.whiteUv();
            mesh.addQuad(Rect(x0, y0, w, line), white, color);
            mesh.addQuad(Rect(x0, y0 + h - line, w, line), white, color);
            mesh.addQuad(Rect(x0, y0, line, h), white, color);
            mesh.addQuad(Rect(x0 + w - line, y0, line, h), white, color);
            continue;
        }
        // Rounds to a whole bitmap size: 14 units at 1.25 pixels each are 17.5, so 18 is used.
        int pixelSize = static_cast<int>(g.size * ppu + 0.5f);
        if (pixelSize <= 0) continue;
        pixelSize = std::min(pixelSize, detail::GlyphAtlas::kMaxPixelSize);
        detail::AtlasGlyph ag;
        if (!atlas.find(*g.face, g.glyph, pixelSize, ag)) continue;
        // Worked out after the rounding and the cap, so the quad still comes out at the size the
        // layout asked for; a capped glyph is just stretched more.
        float scale = g.size / static_cast<float>(pixelSize);  // canvas units per bitmap pixel
        float x0 = pen.x + static_cast<float>(ag.left) * scale;
        // `top` is the height of the bitmap's upper edge above the pen, so the quad hangs down
        // from y1.
        float y1 = pen.y + static_cast<float>(ag.top) * scale;
        mesh.addQuad(Rect(x0, y1 - static_cast<float>(ag.height) * scale,
                          static_cast<float>(ag.width) * scale, static_cast<float>(ag.height) * scale),
                     ag.uv, color);
    }
}

void Text::describe(Type<Text>& type) {
    type.field("text", &Text::m_Text);
    type.field("font", &Text::m_Font);
    type.field("fontSize", &Text::m_FontSize);
    type.field("fontStyle", &Text::m_FontStyle);
    type.field("lineSpacing", &Text::m_LineSpacing);
    type.field("supportRichText", &Text::m_RichText);
    type.field("alignment", &Text::m_Alignment);
    type.field("horizontalOverflow", &Text::m_HorizontalOverflow);
    type.field("verticalOverflow", &Text::m_VerticalOverflow);
    type.field("resizeTextForBestFit", &Text::m_BestFit);
    type.field("resizeTextMinSize", &Text::m_MinSize);
    type.field("resizeTextMaxSize", &Text::m_MaxSize);
}

}  // namespace Braxo
