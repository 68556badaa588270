#include "text_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/mask.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "finder.h"
#include "framework/view_base.h"
#include "framework/window_base.h"

namespace Braxo::Drive {

namespace {

// Half a canvas unit of rounding, and for the height a quarter of the font size: a line box is
// taller than the glyphs in it, so a one-line label in a box of its font's size still reads whole.
constexpr float kWidthSlack = 1.0f;
constexpr float kHeightSlack = 0.25f;
// A line's glyphs reach this share of the font size above the baseline and below it.
constexpr float kAscent = 0.8f;
constexpr float kDescent = 0.2f;
// Buttons that share less than this share of the smaller one's shown area are only touching.
constexpr float kCrowdedShare = 0.25f;
// A button this many times the size of another that lies on it is what the small one is laid over
// (a sheet that closes its window, a picture with its arrows), not a neighbour.
constexpr float kBackdropShare = 4.0f;

bool isUnder(const GameObject& object, const GameObject* under) {
    if (!under) return true;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (&t->gameObject() == under) return true;
    return false;
}

std::string shortText(const std::string& text) {
    std::string out = text.size() > 40 ? text.substr(0, 40) + "..." : text;
    for (char& c : out)
        if (c == '\n') c = ' ';
    return out;
}

// The nearest object above this one whose mask cuts what lies below it, or none.
const GameObject* maskAbove(const GameObject& object) {
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        auto mask = t->gameObject().getComponent<Mask>();
        if (mask && mask->enabled()) return &t->gameObject();
    }
    return nullptr;
}

// Where the text's glyphs are pictureDrawn, in screen pixels from the lower left.
std::optional<Rect> glyphRect(const Text& text, const TextLayout& shown, Vector2 box) {
    auto* rect = text.gameObject().getComponent<RectTransform>().get();
    Canvas* canvas = Canvas::of(text.gameObject());
    if (!rect || !canvas || box.x <= 0 || box.y <= 0 || shown.lines.empty()) return std::nullopt;
    Vector3 corners[4];
    rect->worldCorners(corners);
    const Vector2 lowerLeft = canvas->worldToScreen(corners[0]);
    const Vector2 upperLeft = canvas->worldToScreen(corners[1]);
    const Vector2 upperRight = canvas->worldToScreen(corners[2]);
    const float sx = (upperRight.x - upperLeft.x) / box.x, sy = (upperLeft.y - lowerLeft.y) / box.y;
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    for (const PlacedGlyph& glyph : shown.glyphs) {
        left = std::min(left, glyph.origin.x);
        right = std::max(right, glyph.origin.x + glyph.advance);
    }
    const float size = static_cast<float>(shown.fontSize);
    // Baselines count up from the rectangle's top, as the screen's pixels do.
    const float top = shown.lines.front().baseline + kAscent * size;
    const float bottom = shown.lines.back().baseline - kDescent * size;
    return Rect::minMax(upperLeft.x + left * sx, upperLeft.y + bottom * sy, upperLeft.x + right * sx,
                        upperLeft.y + top * sy);
}

// How a text that shows in part runs past the screen's edges, or empty. Texts under a mask are
// the mask's to cut (a scrolled list), and one that lies wholly off the screen is not shown.
std::string offScreen(const Text& text, const TextLayout& shown, Vector2 box, Vector2 screen) {
    if (maskAbove(text.gameObject())) return {};
    std::string unseen;
    if (!seenRect(text.gameObject(), screen, unseen)) return {};
    std::optional<Rect> pictureDrawn = glyphRect(text, shown, box);
    if (!pictureDrawn) return {};
    auto by = [](float miss) { return std::to_string(static_cast<int>(std::ceil(miss))); };
    if (pictureDrawn->xMin() < -kWidthSlack)
        return "runs " + by(-pictureDrawn->xMin()) + " past the screen's left edge";
    if (pictureDrawn->xMax() > screen.x + kWidthSlack)
        return "runs " + by(pictureDrawn->xMax() - screen.x) + " past the screen's right edge";
    if (pictureDrawn->yMin() < -kWidthSlack)
        return "runs " + by(-pictureDrawn->yMin()) + " past the screen's foot";
    if (pictureDrawn->yMax() > screen.y + kWidthSlack)
        return "runs " + by(pictureDrawn->yMax() - screen.y) + " past the screen's top";
    return {};
}

// The window or view a UI object belongs to: the nearest one above it.
const GameObject* ownerOf(const GameObject& object) {
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        const GameObject& at = t->gameObject();
        if (at.getComponent<View::mbWindow_Base>() || at.getComponent<View::mbView_Base>()) return &at;
    }
    return nullptr;
}

bool isAbove(const GameObject& above, const GameObject& object) {
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        if (&t->gameObject() == &above) return true;
    return false;
}

float area(Rect r) {
    return std::max(0.0f, r.width) * std::max(0.0f, r.height);
}

bool isBackdropOf(Rect outer, Rect inner) {
    return area(outer) >= kBackdropShare * area(inner);
}

// A text on the rim of the box it sits in: its ink comes nearer the box's edge than the rim allows,
// or runs past it. The rim is a share of the box's size, at most kRim; the touch is how far ink may
// reach over a box it stands beside before it counts as on it.
constexpr float kRim = 6.0f;
constexpr float kTouch = 2.0f;
constexpr float kRimShare = 0.12f;

// The rectangle that the pictureDrawn glyphs of a text cover, in world units; none for a text that draws
// nothing.
std::optional<Rect> inkOf(Text& text) {
    RectTransform* rt = RectTransform::of(text.gameObject());
    if (!rt) return std::nullopt;
    const Rect r = rt->rect();
    auto& atlas = detail::GlyphAtlas::instance();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (const PlacedGlyph& g : text.layout().glyphs) {
        const Vector2 pen{r.xMin() + g.origin.x, r.yMax() + g.origin.y};
        float left, bottom, right, top;
        if (!g.face) {
            left = pen.x + g.advance * 0.1f, right = pen.x + g.advance * 0.9f;
            bottom = pen.y, top = pen.y + g.size * 0.72f;
        } else {
            const int pixelSize =
                std::min(static_cast<int>(g.size + 0.5f), detail::GlyphAtlas::kMaxPixelSize);
            detail::AtlasGlyph ag;
            if (pixelSize <= 0 || !atlas.find(*g.face, g.glyph, pixelSize, ag) || ag.width <= 0) continue;
            const float scale = g.size / static_cast<float>(pixelSize);
            left = pen.x + static_cast<float>(ag.left) * scale;
            top = pen.y + static_cast<float>(ag.top) * scale;
            right = left + static_cast<float>(ag.width) * scale;
            bottom = top - static_cast<float>(ag.height) * scale;
        }
        if (!any) x0 = left, y0 = bottom, x1 = right, y1 = top;
        x0 = std::min(x0, left), y0 = std::min(y0, bottom), x1 = std::max(x1, right), y1 = std::max(y1, top);
        any = true;
    }
    if (!any) return std::nullopt;
    const Transform& t = text.transform();
    const Vector3 a = t.transformPoint({x0, y0, 0}), b = t.transformPoint({x1, y1, 0});
    return Rect::minMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

bool pictureDrawn(const Picture* picture) {
    return picture && picture->isActiveAndEnabled() && picture->color().a > 0.05f;
}

Rect inset(Rect r, float by) {
    return Rect::minMax(r.xMin() + by, r.yMin() + by, r.xMax() - by, r.yMax() - by);
}

// Within, to half a unit of rounding.
bool within(Rect inner, Rect outer) {
    constexpr float e = 0.5f;
    return inner.xMin() + e >= outer.xMin() && inner.xMax() - e <= outer.xMax() &&
           inner.yMin() + e >= outer.yMin() && inner.yMax() - e <= outer.yMax();
}

// The backdrop pictureDrawn under an object: a picture of an earlier sibling whose rectangle holds the
// object's own, the nearest such; none when there is none.
const GameObject* backdropOf(const Transform& object) {
    const Transform* parent = object.parent();
    RectTransform* own = RectTransform::of(object.gameObject());
    if (!parent || !own) return nullptr;
    const Rect r = own->worldRect();
    if (r.width <= 0 || r.height <= 0) return nullptr;
    const GameObject* found = nullptr;
    for (size_t i = 0; i < parent->childCount(); ++i) {
        const Transform& sibling = parent->child(i);
        if (&sibling == &object) break;
        RectTransform* rect = RectTransform::of(sibling.gameObject());
        if (rect && pictureDrawn(sibling.gameObject().getComponent<Picture>().get()) &&
            within(r, rect->worldRect()))
            found = &sibling.gameObject();
    }
    return found;
}

// The box a text sits in: the nearest picture pictureDrawn under it, a backdrop beside it or an object
// above it, short of a mask (a list's viewport clips its rows by design) and of the canvas.
const GameObject* boxOf(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (t != &object.transform()) {
            const GameObject& above = t->gameObject();
            if (above.getComponent<Mask>() || above.getComponent<Canvas>()) return nullptr;
            if (pictureDrawn(above.getComponent<Picture>().get())) return &above;
        }
        if (const GameObject* backdrop = backdropOf(*t)) return backdrop;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> overflowingTexts(const GameObject* under, Vector2 screen) {
    std::vector<std::string> out;
    for (auto& found : findComponents(Text::staticType())) {
        auto* text = static_cast<Text*>(found.get());
        if (!text || !text->isActiveAndEnabled() || text->text().empty()) continue;
        if (!isUnder(text->gameObject(), under)) continue;
        if (text->color().a <= 0) continue;
        TextSettings settings = text->settings();
        const TextLayout& shown = text->layout();
        if (shown.glyphs.empty()) continue;
        const Vector2 box = settings.extents;
        std::string why;
        if (shown.width > box.x + kWidthSlack) {
            why = "is " + std::to_string(static_cast<int>(std::ceil(shown.width))) + " wide in a box of " +
                  std::to_string(static_cast<int>(box.x));
        } else if (shown.height > box.y + kHeightSlack * static_cast<float>(shown.fontSize)) {
            why = "is " + std::to_string(static_cast<int>(std::ceil(shown.height))) + " high in a box of " +
                  std::to_string(static_cast<int>(box.y));
        } else if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
            TextSettings whole = settings;
            whole.verticalOverflow = VerticalWrapMode::Overflow;
            whole.bestFit = false;
            whole.fontSize = shown.fontSize;
            TextLayout all = layoutText(text->text(), whole);
            if (all.lines.size() > shown.lines.size())
                why = "loses " + std::to_string(all.lines.size() - shown.lines.size()) + " of its " +
                      std::to_string(all.lines.size()) + " lines to a box " +
                      std::to_string(static_cast<int>(box.y)) + " high";
        }
        if (why.empty()) why = offScreen(*text, shown, box, screen);
        if (!why.empty())
            out.push_back(pathOf(text->gameObject()) + " \"" + shortText(text->text()) + "\" " + why);
    }
    return out;
}

namespace {

// How an object of a canvas runs past the screen's edges, or empty.
std::string pastScreenEdge(const GameObject& object, Vector2 screen) {
    RectTransform* rect = RectTransform::of(object);
    Canvas* canvas = Canvas::of(object);
    if (!rect || !canvas) return {};
    Vector3 corners[4];
    rect->worldCorners(corners);
    const Vector2 a = canvas->worldToScreen(corners[0]), b = canvas->worldToScreen(corners[2]);
    const Rect full =
        Rect::minMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    // A band or sheet as wide or as tall as the screen runs past its edges by design.
    if (full.width >= screen.x || full.height >= screen.y) return {};
    auto by = [](float v) { return std::to_string(static_cast<int>(std::ceil(v))); };
    if (full.xMin() < -kWidthSlack) return "runs " + by(-full.xMin()) + " past the screen's left edge";
    if (full.xMax() > screen.x + kWidthSlack)
        return "runs " + by(full.xMax() - screen.x) + " past the screen's right edge";
    if (full.yMin() < -kWidthSlack) return "runs " + by(-full.yMin()) + " past the screen's foot";
    if (full.yMax() > screen.y + kWidthSlack)
        return "runs " + by(full.yMax() - screen.y) + " past the screen's top";
    return {};
}

}  // namespace

std::vector<std::string> crowdedButtons(const GameObject* under, Vector2 screen) {
    struct Shown {
        const GameObject* object;
        const GameObject* owner;
        const GameObject* mask;
        Rect rect;
    };
    std::vector<Shown> shown;
    for (auto& found : findComponents(Button::staticType())) {
        auto* button = static_cast<Button*>(found.get());
        if (!button || !button->isActiveAndEnabled() || !button->isInteractable()) continue;
        const GameObject& object = button->gameObject();
        if (!isUnder(object, under)) continue;
        std::string unseen;
        std::optional<Rect> rect = seenRect(object, screen, unseen);
        if (!rect || area(*rect) <= 0) continue;
        shown.push_back({&object, ownerOf(object), maskAbove(object), *rect});
    }
    std::vector<std::string> out;
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Shown &a = shown[i], &b = shown[j];
            // What scrolls under a mask passes beneath the buttons laid over it (a pager's arrows).
            if (a.owner != b.owner || a.mask != b.mask) continue;
            if (isAbove(*a.object, *b.object) || isAbove(*b.object, *a.object)) continue;
            if (isBackdropOf(a.rect, b.rect) || isBackdropOf(b.rect, a.rect)) continue;
            const float x0 = std::max(a.rect.xMin(), b.rect.xMin()),
                        x1 = std::min(a.rect.xMax(), b.rect.xMax());
            const float y0 = std::max(a.rect.yMin(), b.rect.yMin()),
                        y1 = std::min(a.rect.yMax(), b.rect.yMax());
            if (x1 <= x0 || y1 <= y0) continue;
            const float shared = (x1 - x0) * (y1 - y0);
            if (shared < kCrowdedShare * std::min(area(a.rect), area(b.rect))) continue;
            out.push_back(pathOf(*a.object) + " and " + pathOf(*b.object) + " share " +
                          std::to_string(static_cast<int>(x1 - x0)) + " x " +
                          std::to_string(static_cast<int>(y1 - y0)) + " pixels");
        }
    }
    return out;
}

std::vector<std::string> buttonsPastScreenEdge(const GameObject* under, Vector2 screen) {
    std::vector<std::string> out;
    for (auto& found : findComponents(Button::staticType())) {
        auto* button = static_cast<Button*>(found.get());
        if (!button || !button->isActiveAndEnabled() || !button->isInteractable()) continue;
        const GameObject& object = button->gameObject();
        // A list's mask is what cuts the buttons that scroll under it.
        if (!isUnder(object, under) || maskAbove(object)) continue;
        std::string unseen;
        std::optional<Rect> rect = seenRect(object, screen, unseen);
        if (!rect || area(*rect) <= 0) continue;
        if (std::string edge = pastScreenEdge(object, screen); !edge.empty())
            out.push_back(pathOf(object) + " " + edge);
    }
    return out;
}

std::vector<std::string> textsOnRims(const GameObject* under) {
    std::vector<std::string> out;
    for (auto& found : findComponents(Text::staticType())) {
        auto* text = static_cast<Text*>(found.get());
        if (!text || !text->isActiveAndEnabled() || text->text().empty() || text->color().a <= 0) continue;
        if (!isUnder(text->gameObject(), under)) continue;
        const GameObject* box = boxOf(text->gameObject());
        if (!box) continue;
        std::optional<Rect> ink = inkOf(*text);
        if (!ink) continue;
        RectTransform* rt = RectTransform::of(*box);
        if (!rt) continue;
        const Rect area = rt->worldRect();
        // A text wholly clear of its box, as a caption under an icon, reads; one on the box must
        // keep off its rim.
        if (!ink->overlaps(inset(area, kTouch))) continue;
        const float rimX = std::min(kRim, kRimShare * area.width),
                    rimY = std::min(kRim, kRimShare * area.height);
        if (within(*ink, Rect::minMax(area.xMin() + rimX, area.yMin() + rimY, area.xMax() - rimX,
                                      area.yMax() - rimY)))
            continue;
        // How near its ink comes to the box's edges (less than 0: past them), left, right, bottom
        // and top, for the one who mends it.
        const int margins[4] = {static_cast<int>(std::floor(ink->xMin() - area.xMin())),
                                static_cast<int>(std::floor(area.xMax() - ink->xMax())),
                                static_cast<int>(std::floor(ink->yMin() - area.yMin())),
                                static_cast<int>(std::floor(area.yMax() - ink->yMax()))};
        std::string room;
        for (int m : margins) room += (room.empty() ? "" : " ") + std::to_string(m);
        out.push_back(pathOf(text->gameObject()) + " \"" + shortText(text->text()) +
                      "\" runs onto the rim of " + pathOf(*box) + " (its ink " + room +
                      " from the left, right, bottom and top)");
    }
    return out;
}

}  // namespace Braxo::Drive
