/*
 * Turns the calls made by drawers into a list of rectangles and texts for the frame, which is
 * painted later. runFrame empties that list, samples the pointer and calls the drawers in the
 * order they registered; draw and placedTexts read what was left, so they belong after it. All of
 * it shares one static State, where the last entries of the area and scroll stacks decide where a
 * row goes and how it is clipped. A button answers while it is being placed, from points sampled
 * before the drawers ran. Coordinates run down from the top left until draw flips them.
 */
#include "engine/ui/overlay_gui.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/quad_batch.h"
#include "engine/scene/component.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace Braxo {

namespace {

constexpr float kGap = 4;
// A press that moved this far (pixels) scrolled rather than tapped.
constexpr float kTapSlop = 10;

// List order is paint order, so a later command covers an earlier one. A text that starts with the
// byte \x01 is centred, and the mark is stripped before the text is shown.
struct Command {
    Rect rect;  // screen pixels from the top left
    Color color;
    std::string text;  // empty: a filled box
    std::optional<Rect> clip;
};

struct Scroll {
    Rect view;
    Vector2 position;
    float top = 0;  // of the content, before scrolling
    size_t index = 0;
};

struct Area {
    Rect rect;
    float cursor = 0;
};

struct State {
    std::vector<OverlayGuiDrawer*> drawers;
    std::vector<Command> commands;
    std::vector<Area> areas;
    std::vector<Scroll> scrolls;
    // Indexed by the order of beginScrollView calls within a frame, so a view finds its own height
    // only while that order stays the same.
    std::vector<float> contentHeights;  // of each scroll view, from the last frame
    size_t scrollCount = 0;
    float screenCursor = 0;
    Color content = Color::white();
    Vector2 pressAt, releaseAt, dragDelta;
    // Once set, slid holds until the next press, so dragging away and back to the start is still
    // no tap.
    bool released = false, held = false, slid = false;
};

State& state() {
    static State s;
    return s;
}

Vector2 topLeft(Vector2 screen) {
    // On a screen 1000 high, an input y of 900 becomes 100.
    return {screen.x, static_cast<float>(Input::screenHeight()) - screen.y};
}

std::optional<Rect> currentClip() {
    auto& s = state();
    if (s.scrolls.empty()) return std::nullopt;
    return s.scrolls.back().view;
}

// A rectangle given in the current area's flow, moved by the scroll view it lies in.
Rect placed(Rect r) {
    auto& s = state();
    // A row at 104 in a view scrolled by 60 lands at 44.
    if (!s.scrolls.empty()) r.y -= s.scrolls.back().position.y;
    return r;
}

bool inside(Rect r, Vector2 p) {
    // The right and bottom edges are excluded, so a point on the border of two touching rectangles
    // hits just one.
    return p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax();
}

// The next row of the current area (or of the whole screen), across its width.
Rect takeRow() {
    auto& s = state();
    Rect area = s.areas.empty() ? Rect(0, 0, float(Input::screenWidth()), float(Input::screenHeight()))
                                : s.areas.back().rect;
    // A reference, so that the advance below is kept. Rows start at 0, 52, 104 and so on, and do
    // not stop at the area's bottom.
    float& cursor = s.areas.empty() ? s.screenCursor : s.areas.back().cursor;
    Rect row(area.x, area.y + cursor, area.width, OverlayGui::kRowHeight);
    cursor += OverlayGui::kRowHeight + kGap;
    return row;
}

}  // namespace

OverlayGuiDrawer::OverlayGuiDrawer() {
    state().drawers.push_back(this);
}

OverlayGuiDrawer::~OverlayGuiDrawer() {
    std::erase(state().drawers, this);
}

void OverlayGui::setContentColor(Color color) {
    state().content = color;
}

void OverlayGui::label(Rect rect, std::string_view text) {
    if (text.empty()) return;  // an empty text would read as a filled box
    auto& s = state();
    s.commands.push_back({placed(rect), s.content, std::string(text), currentClip()});
}

void OverlayGui::box(Rect rect, Color color) {
    auto& s = state();
    s.commands.push_back({placed(rect), color, {}, currentClip()});
}

bool OverlayGui::button(Rect rect, std::string_view label) {
    auto& s = state();
    Rect r = placed(rect);
    std::optional<Rect> clip = currentClip();
    bool over = s.held && inside(r, s.pressAt) && (!clip || inside(*clip, s.pressAt));
    s.commands.push_back(
        {r, over ? Color(0.45f, 0.42f, 0.62f, 0.92f) : Color(0.16f, 0.14f, 0.28f, 0.85f), {}, clip});
    s.commands.push_back(
        {Rect(r.x + 1, r.y + 1, r.width - 2, r.height - 2), Color(1, 1, 1, 0.08f), {}, clip});
    // The label stays inside its button.
    Rect labelClip = r;
    if (clip) {
        float x0 = std::max(r.xMin(), clip->xMin()), y0 = std::max(r.yMin(), clip->yMin());
        // The outer max keeps the clip from getting a negative size when the button lies wholly
        // outside the view.
        labelClip = Rect::minMax(x0, y0, std::max(x0, std::min(r.xMax(), clip->xMax())),
                                 std::max(y0, std::min(r.yMax(), clip->yMax())));
    }
    // The leading mark also keeps an empty label from reading as a filled box.
    s.commands.push_back({r, s.content, "\x01" + std::string(label), labelClip});
    // pressAt may date from an earlier frame; both points are tested against where the button is
    // now.
    return s.released && !s.slid && inside(r, s.pressAt) && inside(r, s.releaseAt) &&
           (!clip || (inside(*clip, s.pressAt) && inside(*clip, s.releaseAt)));
}

void OverlayGui::beginArea(Rect area) {
    state().areas.push_back({area, 0});
}

void OverlayGui::endArea() {
    auto& s = state();
    if (!s.areas.empty()) s.areas.pop_back();
}

bool OverlayGui::button(std::string_view label) {
    return button(takeRow(), label);
}

void OverlayGui::label(std::string_view text) {
    label(takeRow(), text);
}

Rect OverlayGui::nextRow() {
    // The row is not yet moved by the scroll view; label, box and button do that when it is passed
    // to them.
    return takeRow();
}

Vector2 OverlayGui::beginScrollView(Vector2 position) {
    auto& s = state();
    Rect area = s.areas.empty() ? Rect(0, 0, float(Input::screenWidth()), float(Input::screenHeight()))
                                : s.areas.back().rect;
    float top = s.areas.empty() ? s.screenCursor : s.areas.back().cursor;
    Rect view(area.x, area.y + top, area.width, area.height - top);
    size_t index = s.scrollCount++;
    if (s.held && inside(view, s.pressAt)) position.y += s.dragDelta.y;
    float content = index < s.contentHeights.size() ? s.contentHeights[index] : 0;
    // The limit uses the height measured last frame: content of 520 in a view of 300 scrolls from
    // 0 to 220. With no height known yet, the position goes back to 0.
    position.y = std::clamp(position.y, 0.0f, std::max(0.0f, content - view.height));
    s.scrolls.push_back({view, position, top, index});
    // Rows inside the view flow in an area of their own, which endScrollView pops together with
    // the scroll.
    s.areas.push_back({Rect(view.x, view.y, view.width, view.height), 0});
    return position;
}

void OverlayGui::endScrollView() {
    auto& s = state();
    if (s.scrolls.empty()) return;
    Scroll scroll = s.scrolls.back();
    // The cursor counts the gap after the last row too, so three rows measure 156.
    float used = s.areas.empty() ? 0 : s.areas.back().cursor;
    s.scrolls.pop_back();
    if (!s.areas.empty()) s.areas.pop_back();
    if (s.contentHeights.size() <= scroll.index) s.contentHeights.resize(scroll.index + 1);
    s.contentHeights[scroll.index] = used;
    // The view took all the height that was left, so the enclosing area is now full.
    if (!s.areas.empty()) s.areas.back().cursor = s.areas.back().rect.height;
}

std::vector<OverlayGui::PlacedText> OverlayGui::placedTexts() {
    std::vector<PlacedText> out;
    for (const Command& c : state().commands) {
        if (c.text.empty()) continue;
        const bool centred = c.text[0] == '\x01';
        Rect shows = c.rect;
        if (c.clip) {
            float x0 = std::max(shows.xMin(), c.clip->xMin()), y0 = std::max(shows.yMin(), c.clip->yMin());
            float x1 = std::min(shows.xMax(), c.clip->xMax()), y1 = std::min(shows.yMax(), c.clip->yMax());
            if (x1 <= x0 || y1 <= y0) continue;
            shows = Rect::minMax(x0, y0, x1, y1);
        }
        out.push_back({centred ? c.text.substr(1) : c.text, shows, centred});
    }
    return out;
}

void OverlayGui::runFrame() {
    auto& s = state();
    s.commands.clear();
    s.areas.clear();
    s.scrolls.clear();
    s.scrollCount = 0;
    s.screenCursor = 0;
    s.content = Color::white();
    Vector2 at;
    if (Input::pointerPressed(&at)) {
        s.pressAt = topLeft(at);
        s.slid = false;
    }
    s.released = Input::pointerReleased(&at);
    if (s.released) s.releaseAt = topLeft(at);
    s.dragDelta = {};
    Vector2 holding;
    s.held = Input::pointerHeld(&holding);
    if (s.held) {
        // Scrolling comes from touches alone; another held pointer can set slid but moves nothing.
        if (Input::touchCount() > 0) s.dragDelta = {0, Input::touch(0).deltaPosition.y};
        if ((topLeft(holding) - s.pressAt).magnitude() > kTapSlop) s.slid = true;
    }
    s.held = s.held || Input::pointerPressed();

    // A copy, because a drawer may create or destroy others while it runs. New ones wait for the
    // next frame.
    auto drawers = s.drawers;
    for (OverlayGuiDrawer* d : drawers) {
        // Skips a drawer destroyed earlier in this loop, before its dangling pointer is used.
        if (std::find(s.drawers.begin(), s.drawers.end(), d) == s.drawers.end()) continue;
        auto* c = dynamic_cast<Component*>(d);
        if (!c || c->isDestroyed() || !c->isActiveAndEnabled()) continue;
        // An exception is logged here, so the remaining drawers still run.
        try {
            d->onOverlayGui();
        } catch (const std::exception& e) {
            logError("overlay of " + c->type().name() + ": " + e.what());
        } catch (...) {
            logError("overlay of " + c->type().name() + ": unknown exception");
        }
    }
}

void OverlayGui::draw(QuadBatch& batch) {
    auto& s = state();
    if (s.commands.empty()) return;
    float w = static_cast<float>(Input::screenWidth()), h = static_cast<float>(Input::screenHeight());
    batch.setTransform(QuadBatch::pixelTransform(w, h));
    // With a height of 1000, a rectangle at y 100 and 48 high moves to y 852.
    auto flip = [h](Rect r) { return Rect(r.x, h - r.y - r.height, r.width, r.height); };
    auto& atlas = detail::GlyphAtlas::instance();
    UiMesh mesh;
    std::vector<QuadVertex> vertices;
    for (const Command& c : s.commands) {
        batch.setClip(c.clip ? std::optional<Rect>(flip(*c.clip)) : std::nullopt);
        Rect r = flip(c.rect);
        if (c.text.empty()) {
            batch.quad(&atlas.texture(), r, atlas.whiteUv(), Color32(c.color));
            continue;
        }
        bool centred = c.text[0] == '\x01';
        TextSettings settings;
        settings.fontSize = static_cast<int>(kFontSize);
        settings.alignment = centred ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft;
        settings.horizontalOverflow = HorizontalWrapMode::Overflow;
        settings.verticalOverflow = VerticalWrapMode::Overflow;
        settings.richText = false;
        Rect inner(r.x + 8, r.y, r.width - 16, r.height);
        settings.extents = inner.size();
        const std::string_view text = centred ? std::string_view(c.text).substr(1) : std::string_view(c.text);
        TextLayout layout = layoutText(text, settings);
        // A text wider than its rectangle is drawn smaller, so that a narrow column cuts off none of it.
        if (layout.width > inner.width && inner.width > 0) {
            // A text 150 wide in 100 units goes from size 22 to 14, rounded down. One 300 wide
            // would need 7 but stops at 12, and its clip cuts the rest.
            settings.fontSize =
                std::max(kMinFontSize, static_cast<int>(kFontSize * inner.width / layout.width));
            layout = layoutText(text, settings);
        }
        mesh.clear();
        appendTextMesh(mesh, layout, inner, c.color, Color::white(), 1);
        vertices.resize(mesh.vertices.size());
        for (size_t i = 0; i < mesh.vertices.size(); ++i)
            vertices[i] = QuadVertex{mesh.vertices[i].position, mesh.vertices[i].uv, mesh.vertices[i].color};
        if (!mesh.indices.empty()) batch.triangles(&atlas.texture(), vertices, mesh.indices);
    }
    // Keeps the last command's clip from applying to whatever the batch draws next.
    batch.setClip(std::nullopt);
}

}  // namespace Braxo
