/*
 * Turns a string into positioned glyphs in two stages. The text is first split into styled items
 * and shaped once, in ems; those items are then scaled to a font size, broken into lines, placed
 * downward from the top edge and shifted by the anchor. Because the shaped items do not depend on
 * the font size, best fit reuses them for each size it tries and repeats only the second stage.
 * The preferred width and height take the same path with altered settings. Items, advances and
 * line spans share one index, so an item must keep its position once it is made.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/font_face.h"
#include "engine/ui/text_markup.h"

namespace Braxo {

namespace {

// A character box is this wide, in ems.
constexpr float kMissingAdvance = 0.6f;
// Slack in canvas units, so that rounding in the summed advances does not wrap or drop text that
// fits its rectangle exactly.
constexpr float kTolerance = 0.01f;

// One decoded character with its shaping result. An item without a face is a line break, a skipped
// character, or one that is drawn as a box kMissingAdvance wide.
struct Item {
    StyledChar style;
    std::shared_ptr<detail::FontFace> face;
    std::vector<detail::ShapedGlyph> glyphs;
    float em = 0;  // advance in ems
    bool skip = false;
};

bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0;
}

bool isLineBreak(char32_t c) {
    return c == '\n';
}

// Asked only about characters that no face has a glyph for: these vanish with no width instead of
// showing a box, such as the carriage return of a CR LF pair.
bool isIgnorable(char32_t c) {
    return c == '\r' || (c < 0x20 && c != '\t' && c != '\n') || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool inList(char32_t c, std::u32string_view list) {
    return list.find(c) != std::u32string_view::npos;
}

// Japanese and Chinese line-breaking rules: these never start a line...
constexpr std::u32string_view kNoBreakBefore =
    U"、。，．・：；？！ー」』）】〕〉》”’ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々…‥,.!?)]}%:;";
// ...and these never end one.
constexpr std::u32string_view kNoBreakAfter = U"「『（【〔〈《“‘([{";

// The order of the tests matters. A break falls after the last space of a run, so spaces stay at
// the end of the line above, and the Japanese and Chinese lists must be asked before the general
// rule that allows a break on either side of such a character. "a-b" may break after the hyphen,
// "--" may not break inside.
bool canBreakBetween(char32_t prev, char32_t next) {
    if (isSpace(prev)) return !isSpace(next);
    if (isSpace(next)) return false;
    if (inList(next, kNoBreakBefore) || inList(prev, kNoBreakAfter)) return false;
    if (isCjk(prev) || isCjk(next)) return true;
    return prev == '-' && next != '-';
}

// Tags can only add to the base style: a bold text stays bold where no tag says so, and an italic
// tag in it gives BoldAndItalic.
FontStyle combine(FontStyle base, const StyledChar& c) {
    bool bold = c.bold || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
    bool italic = c.italic || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
    return bold ? (italic ? FontStyle::BoldAndItalic : FontStyle::Bold)
                : (italic ? FontStyle::Italic : FontStyle::Normal);
}

std::vector<Item> shapeText(std::string_view text, const Font& font, const TextSettings& settings) {
    std::vector<StyledChar> chars = parseMarkup(text, settings.richText);
    std::vector<Item> items(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) {
        Item& item = items[i];
        item.style = chars[i];
        char32_t c = chars[i].c == '\t' ? U' ' : chars[i].c;
        if (isLineBreak(c)) continue;
        const auto& faces = font.faces(combine(settings.fontStyle, chars[i]));
        for (auto& f : faces)
            if (f->glyphIndex(c) != 0) {
                item.face = f;
                break;
            }
        if (!item.face) {
            if (isIgnorable(c)) {
                item.skip = true;
            } else if (isSpace(c) && !faces.empty()) {
                item.face = faces.front();  // a face without this space still has U+0020
                item.style.c = U' ';
            } else {
                item.em = kMissingAdvance;
            }
        }
    }
    // Shape runs of characters that share a face and a style.
    std::u32string run;
    std::vector<detail::ShapedGlyph> shaped;
    for (size_t start = 0; start < items.size();) {
        if (!items[start].face) {
            ++start;
            continue;
        }
        // Runs are split by face and style but not by size or colour, since advances are kept in
        // ems and scaled later by each item's own size.
        FontStyle style = combine(settings.fontStyle, items[start].style);
        size_t end = start + 1;
        while (end < items.size() && items[end].face == items[start].face &&
               combine(settings.fontStyle, items[end].style) == style)
            ++end;
        run.clear();
        for (size_t i = start; i < end; ++i)
            run.push_back(items[i].style.c == '\t' ? U' ' : items[i].style.c);
        items[start].face->shape(run, shaped);
        for (auto& g : shaped) {
            // The cluster is counted from the start of the run, and the clamp keeps it inside.
            // With a run over items 3 to 5, cluster 1 belongs to item 4. Several glyphs may land
            // on one item and add up there, while an item that gets none keeps a zero advance.
            size_t owner = start + std::min<size_t>(g.cluster, end - start - 1);
            items[owner].glyphs.push_back(g);
            items[owner].em += g.advance;
        }
        start = end;
    }
    return items;
}

struct Span {
    size_t begin = 0, end = 0;  // items, end exclusive
};

// A size tag is written relative to the text's nominal size, so it is scaled along with it: with a
// nominal size of 14 tried at 28, a tag of 10 gives 20.
float itemSize(const Item& item, float baseSize, float tagScale) {
    return item.style.size > 0 ? item.style.size * tagScale : baseSize;
}

std::vector<Span> breakLines(const std::vector<Item>& items, const std::vector<float>& advance, bool wrap,
                             float width) {
    std::vector<Span> lines;
    if (items.empty()) return lines;
    size_t lineStart = 0;
    float x = 0;
    size_t lastBreak = 0;  // 0: none on this line
    // Begins a new line at `from` and measures again the items already passed, up to but not
    // including `upTo`, so that x and lastBreak describe the new line when the main loop goes on.
    auto restart = [&](size_t from, size_t upTo) {
        lineStart = from;
        x = 0;
        lastBreak = 0;
        for (size_t j = from; j < upTo; ++j) {
            if (j > from && canBreakBetween(items[j - 1].style.c, items[j].style.c)) lastBreak = j;
            x += advance[j];
        }
    };
    for (size_t i = 0; i < items.size(); ++i) {
        char32_t c = items[i].style.c;
        if (isLineBreak(c)) {
            // The span leaves out the line break itself. Since the last span is added after the
            // loop, "a\n" yields two lines, the second one empty.
            lines.push_back({lineStart, i});
            restart(i + 1, i + 1);
            continue;
        }
        if (items[i].skip) continue;
        if (wrap && i > lineStart && canBreakBetween(items[i - 1].style.c, c)) lastBreak = i;
        // Spaces never cause a wrap; they may hang past the edge. The test on lineStart keeps at
        // least one character on a line, so a character wider than the rectangle cannot produce
        // empty lines without end.
        if (wrap && !isSpace(c) && i > lineStart && x + advance[i] > width + kTolerance) {
            // With no break opportunity on this line the word is cut right before the character
            // that does not fit.
            size_t at = lastBreak > lineStart ? lastBreak : i;
            lines.push_back({lineStart, at});
            size_t next = at;
            while (next < i && isSpace(items[next].style.c)) ++next;
            restart(next, i);
        }
        x += advance[i];
    }
    lines.push_back({lineStart, items.size()});
    return lines;
}

TextLayout build(const std::vector<Item>& items, const Font& font, const TextSettings& settings, int size,
                 bool wrap, bool truncate) {
    TextLayout out;
    out.fontSize = size;
    if (items.empty()) return out;
    float base = static_cast<float>(size);
    float tagScale = settings.fontSize > 0 ? base / static_cast<float>(settings.fontSize) : 1.0f;
    std::vector<float> advance(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        advance[i] = items[i].skip ? 0 : items[i].em * itemSize(items[i], base, tagScale);

    float width = settings.extents.x, height = settings.extents.y;
    std::vector<Span> spans = breakLines(items, advance, wrap, width);

    float top = 0;
    for (size_t l = 0; l < spans.size(); ++l) {
        const Span& span = spans[l];
        float lineSize = 0;
        for (size_t i = span.begin; i < span.end; ++i)
            if (!items[i].skip) lineSize = std::max(lineSize, itemSize(items[i], base, tagScale));
        // An empty line, or one with only skipped characters, takes the height of the text's own
        // size.
        if (lineSize <= 0) lineSize = base;
        TextLine line;
        line.height = font.lineHeight(lineSize);
        float lineTop = top;
        line.baseline = lineTop - font.ascent(lineSize);
        float bottom = lineTop - line.height;
        if (truncate && l > 0 && -bottom > height + kTolerance) break;
        // Trailing spaces do not count towards the width, otherwise centred and right-aligned
        // lines would look shifted to the left.
        size_t last = span.end;
        while (last > span.begin && (isSpace(items[last - 1].style.c) || items[last - 1].skip)) --last;
        for (size_t i = span.begin; i < last; ++i) line.width += advance[i];
        line.firstGlyph = out.glyphs.size();
        float pen = 0;
        for (size_t i = span.begin; i < last; ++i) {
            const Item& item = items[i];
            if (item.skip) continue;
            float s = itemSize(item, base, tagScale);
            if (!isSpace(item.style.c)) {
                if (!item.face) {
                    PlacedGlyph box;
                    box.size = s;
                    box.origin = {pen, line.baseline};
                    box.advance = advance[i];
                    box.hasColor = item.style.hasColor;
                    box.color = item.style.color;
                    out.glyphs.push_back(box);
                } else {
                    float gx = pen;
                    for (auto& g : item.glyphs) {
                        PlacedGlyph pg;
                        pg.face = item.face;
                        pg.glyph = g.glyph;
                        pg.size = s;
                        pg.origin = {gx + g.offsetX * s, line.baseline + g.offsetY * s};
                        pg.advance = g.advance * s;
                        pg.hasColor = item.style.hasColor;
                        pg.color = item.style.color;
                        out.glyphs.push_back(pg);
                        gx += g.advance * s;
                    }
                }
            }
            pen += advance[i];
        }
        line.glyphCount = out.glyphs.size() - line.firstGlyph;
        out.lines.push_back(line);
        out.width = std::max(out.width, line.width);
        top -= line.height * settings.lineSpacing;
        out.height = -(lineTop - line.height);
    }

    // Alignment inside the rectangle.
    int anchor = static_cast<int>(settings.alignment);
    // This relies on TextAnchor listing its values row by row, three to a row. MiddleRight is 5,
    // so 5 % 3 = 2 gives the right edge (1.0) and 5 / 3 = 1 the middle (0.5). The offsets turn
    // negative when the text is larger than the rectangle, and it then spills over on the side
    // away from the anchor.
    float hx = static_cast<float>(anchor % 3) * 0.5f;
    float vy = static_cast<float>(anchor / 3) * 0.5f;
    float dy = (height - out.height) * vy;
    for (auto& line : out.lines) {
        float dx = (width - line.width) * hx;
        line.baseline -= dy;
        for (size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
            out.glyphs[g].origin.x += dx;
            out.glyphs[g].origin.y -= dy;
        }
    }
    return out;
}

const Font* fontOf(const TextSettings& settings) {
    if (settings.font) return settings.font;
    static Ref<Font> fallback = Font::defaultFont();
    return fallback.get();
}

// When wrapping is on, only the height decides, as the lines are already broken to the width.
bool fits(const TextLayout& layout, const TextSettings& settings, bool wrap) {
    return layout.height <= settings.extents.y + kTolerance &&
           (wrap || layout.width <= settings.extents.x + kTolerance);
}

}  // namespace

TextLayout layoutText(std::string_view text, const TextSettings& settings) {
    const Font* font = fontOf(settings);
    if (!font) return {};
    std::vector<Item> items = shapeText(text, *font, settings);
    bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    bool truncate = settings.verticalOverflow == VerticalWrapMode::Truncate;
    int size = settings.fontSize;
    if (settings.bestFit) {
        int lo = std::max(1, std::min(settings.minSize, settings.maxSize));
        int hi = std::max(lo, settings.maxSize);
        // Starts from the smallest size, which is therefore used even when no size fits. The
        // search halves the range and keeps the largest size that fitted: for 10 to 40 it tries 25
        // first, then 33 or 17.
        size = lo;
        while (lo <= hi) {
            int mid = lo + (hi - lo) / 2;
            // Truncation is off for the trial, because a layout with its surplus lines dropped
            // would seem to fit.
            if (fits(build(items, *font, settings, mid, wrap, false), settings, wrap)) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    if (size <= 0) return {};
    return build(items, *font, settings, size, wrap, truncate);
}

float preferredTextWidth(std::string_view text, const TextSettings& settings) {
    TextSettings s = settings;
    // Without wrapping, the extents no longer affect where lines end, so the result does not
    // depend on the current rectangle.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.bestFit = false;
    return layoutText(text, s).width;
}

float preferredTextHeight(std::string_view text, const TextSettings& settings) {
    TextSettings s = settings;
    // Truncation would cap the height at the rectangle's; the horizontal mode stays as set, since
    // wrapping decides the number of lines.
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.bestFit = false;
    return layoutText(text, s).height;
}

}  // namespace Braxo
