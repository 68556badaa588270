/*
 * Resolves rich tags in two passes over the decoded code points. The first pass collects
 * everything that reads as a known tag and pairs closing tags with opening ones through a stack;
 * the second walks the text again, steps over the paired tags while updating the current style,
 * and copies every other character with that style. Pairing must be finished first, because
 * whether an opening tag is markup or plain text depends on what follows it.
 */
#include "engine/ui/text_markup.h"

#include <cstdlib>

#include "engine/base/text.h"

namespace Braxo {

namespace {

enum class TagKind { Bold, Italic, Color, Size };

// Positions count code points of the decoded text, not UTF-8 bytes. A tag counts as markup only
// once `valid` is set; until then its characters are ordinary text.
struct Tag {
    size_t begin = 0, end = 0;  // code point range of the tag's text, end exclusive
    TagKind kind = TagKind::Bold;
    bool closing = false;
    bool valid = false;  // matched with its partner
    Color color;
    float size = 0;
};

std::optional<float> parseSize(std::string_view v) {
    if (v.empty() || v.size() > 12) return std::nullopt;
    std::string s(v);
    char* end = nullptr;
    float f = std::strtof(s.c_str(), &end);
    // The whole value must be a number, so "12px" is refused. Writing the test as !(f > 0) also
    // refuses NaN, and the upper bound refuses infinity.
    if (end != s.c_str() + s.size() || !(f > 0) || f > 10000) return std::nullopt;
    return f;
}

// Reads a tag starting at `open` ('<'); none when the text there is not a tag we know.
std::optional<Tag> readTag(const std::u32string& text, size_t open) {
    size_t close = open + 1;
    while (close < text.size() && text[close] != '>' && text[close] != '<' && close - open < 64) ++close;
    // The scan gives up at another '<', at the end of the text or after 64 characters. In "<<b>"
    // the first '<' is therefore plain text and the tag is found from the second.
    if (close >= text.size() || text[close] != '>') return std::nullopt;
    std::string body;
    for (size_t i = open + 1; i < close; ++i) {
        // Tag names and values are plain ASCII, so the narrowing cast below loses nothing.
        if (text[i] >= 0x80) return std::nullopt;
        body.push_back(static_cast<char>(text[i]));
    }
    Tag tag;
    tag.begin = open;
    tag.end = close + 1;
    std::string_view b = body;
    if (!b.empty() && b[0] == '/') {
        tag.closing = true;
        b.remove_prefix(1);
    }
    std::string_view name = b, value;
    bool hasValue = false;
    if (auto eq = b.find('='); eq != std::string_view::npos) {
        name = b.substr(0, eq);
        value = b.substr(eq + 1);
        hasValue = true;
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
    }
    // A closing tag carries a name only: "</color=red>" is not a tag.
    if (tag.closing && hasValue) return std::nullopt;
    if (equalsIgnoreCase(name, "b")) {
        tag.kind = TagKind::Bold;
        if (hasValue) return std::nullopt;
    } else if (equalsIgnoreCase(name, "i")) {
        tag.kind = TagKind::Italic;
        if (hasValue) return std::nullopt;
    } else if (equalsIgnoreCase(name, "color")) {
        tag.kind = TagKind::Color;
        if (!tag.closing) {
            auto c = hasValue ? parseHtmlColor(value) : std::nullopt;
            if (!c) return std::nullopt;
            tag.color = *c;
        }
    } else if (equalsIgnoreCase(name, "size")) {
        tag.kind = TagKind::Size;
        if (!tag.closing) {
            auto s = hasValue ? parseSize(value) : std::nullopt;
            if (!s) return std::nullopt;
            tag.size = *s;
        }
    } else {
        return std::nullopt;
    }
    return tag;
}

}  // namespace

std::vector<StyledChar> parseMarkup(std::string_view utf8, bool rich) {
    std::u32string text = decodeUtf8(utf8);
    std::vector<StyledChar> out;
    out.reserve(text.size());
    if (!rich) {
        for (char32_t c : text) {
            StyledChar sc;
            sc.c = c;
            out.push_back(sc);
        }
        return out;
    }

    std::vector<Tag> tags;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        if (auto tag = readTag(text, i)) {
            tags.push_back(*tag);
            // The loop's own increment then lands on the first character after the tag.
            i = tag->end - 1;
        }
    }
    // Pair each closing tag with the nearest open tag of its kind; tags left open in between, and
    // closing tags with no partner, stay text.
    std::vector<size_t> open;
    for (size_t t = 0; t < tags.size(); ++t) {
        if (!tags[t].closing) {
            open.push_back(t);
            continue;
        }
        // In "<b><i>x</b>" the closing tag passes over the open italic tag and matches the bold
        // one. The resize drops both from the stack, so "<i>" stays visible, and a later "</i>"
        // cannot pair with it across the bold tag's end.
        for (size_t k = open.size(); k-- > 0;) {
            if (tags[open[k]].kind != tags[t].kind) continue;
            tags[open[k]].valid = tags[t].valid = true;
            open.resize(k);
            break;
        }
    }

    // Counters rather than flags, so that in nested bold tags the inner closing tag does not end
    // the outer one. Colours and sizes need stacks, because closing one brings back the value
    // around it.
    int bold = 0, italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
    size_t next = 0;
    for (size_t i = 0; i < text.size();) {
        while (next < tags.size() && (tags[next].begin < i || !tags[next].valid)) ++next;
        // Unpaired tags were passed over above without moving i, so their characters go through
        // the plain path below and take the surrounding style.
        if (next < tags.size() && tags[next].begin == i) {
            const Tag& tag = tags[next];
            int step = tag.closing ? -1 : 1;
            switch (tag.kind) {
                case TagKind::Bold:
                    bold += step;
                    break;
                case TagKind::Italic:
                    italic += step;
                    break;
                case TagKind::Color:
                    // The stack cannot be empty at a closing tag: only paired tags get here, and
                    // pairing leaves them properly nested. The same holds for sizes.
                    if (tag.closing)
                        colors.pop_back();
                    else
                        colors.push_back(tag.color);
                    break;
                case TagKind::Size:
                    if (tag.closing)
                        sizes.pop_back();
                    else
                        sizes.push_back(tag.size);
                    break;
            }
            i = tag.end;
            ++next;
            continue;
        }
        StyledChar sc;
        sc.c = text[i];
        sc.bold = bold > 0;
        sc.italic = italic > 0;
        if (!colors.empty()) {
            sc.hasColor = true;
            sc.color = colors.back();
        }
        if (!sizes.empty()) sc.size = sizes.back();
        out.push_back(sc);
        ++i;
    }
    return out;
}

}  // namespace Braxo
