/*
 * Runs the UI's share of a frame and draws its canvases. installUi registers an input step, a
 * layout step and, when there are graphics, a drawing callback. Layout fits each root canvas's
 * rectangle to the canvas size and rebuilds its contents. Drawing then collects the graphics of
 * each canvas that belongs to the current pass, turns them into meshes in canvas space and hands
 * them to the quad batch one by one.
 */
#include "engine/ui/ui_system.h"

#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/quad_batch.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/overlay_gui.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Braxo {

namespace detail {

// The setters run only where a value differs, so a canvas already in place gets just the rebuild.
// The rebuild comes last because it must work from the size set here. A root without a
// RectTransform is skipped.
void layoutCanvases() {
    for (Canvas* canvas : Canvas::roots()) {
        RectTransform* rt = RectTransform::of(canvas->gameObject());
        if (!rt) continue;
        Vector2 size = canvas->size();
        if (rt->anchorMin() != Vector2(0.5f, 0.5f)) rt->setAnchorMin({0.5f, 0.5f});
        if (rt->anchorMax() != Vector2(0.5f, 0.5f)) rt->setAnchorMax({0.5f, 0.5f});
        if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->setPivot({0.5f, 0.5f});
        if (rt->sizeDelta() != size) rt->setSizeDelta(size);
        Layout::rebuild(*rt);
    }
}

namespace {

// What a canvas's drawing fills for each graphic, kept from canvas to canvas and frame to frame so
// that the lists keep their room; every use empties them first.
struct CanvasScratch {
    std::vector<CanvasItem> items;
    UiMesh mesh;
    std::vector<QuadVertex> vertices;
};

// The lists in `scratch` hold one canvas's items and one graphic's mesh at a time, so nothing in
// them may be relied on after the next graphic or canvas.
void drawCanvas(Canvas& canvas, QuadBatch& batch, CanvasScratch& scratch) {
    Vector2 size = canvas.size();
    if (size.x <= 0 || size.y <= 0) return;
    // The origin is the canvas's centre, which matches the centred anchors and pivot that layout
    // sets: a canvas of 1280 by 720 spans -640 to 640 across and -360 to 360 up.
    batch.setTransform(Matrix4x4::orthographic(-size.x / 2, size.x / 2, -size.y / 2, size.y / 2, -1, 1));
    std::vector<CanvasItem>& items = scratch.items;
    items.clear();
    collectGraphics(canvas, items);
    Matrix4x4 toCanvas = canvas.transform().worldToLocal();
    float pixelsPerUnit = canvas.scaleFactor();
    UiMesh& mesh = scratch.mesh;
    std::vector<QuadVertex>& vertices = scratch.vertices;
    for (const CanvasItem& item : items) {
        if (!item.drawn) continue;
        Graphic* g = item.graphic;
        if (g->drawColor().a <= 0) continue;
        mesh.clear();
        g->populateMesh(mesh, pixelsPerUnit);
        // Modifiers work on the same mesh in component order, so each one sees what those before
        // it left. The test for an empty mesh has to follow them, as they may change the indices.
        for (auto& c : g->gameObject().components())
            if (!c->isDestroyed() && c->enabled())
                if (auto* modifier = dynamic_cast<MeshModifier*>(c.get())) modifier->modifyMesh(mesh);
        if (mesh.indices.empty()) continue;
        // Going through world space and back into the canvas cancels the canvas's own placement,
        // leaving only where the graphic lies within it.
        Matrix4x4 m = toCanvas * g->transform().localToWorld();
        vertices.resize(mesh.vertices.size());
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            const UiVertex& v = mesh.vertices[i];
            Vector3 p = m.multiplyPoint3x4({v.position.x, v.position.y, 0});
            vertices[i] = QuadVertex{{p.x, p.y}, v.uv, v.color};
        }
        if (item.clip) {
            // Two opposite corners are converted, then sorted by min and max, because a negative
            // scale could swap them and give a rectangle of negative size.
            Vector3 a = toCanvas.multiplyPoint3x4({item.clip->xMin(), item.clip->yMin(), 0});
            Vector3 b = toCanvas.multiplyPoint3x4({item.clip->xMax(), item.clip->yMax(), 0});
            batch.setClip(
                Rect::minMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)));
        } else {
            // The clip set for an earlier graphic must not carry over to one that has none.
            batch.setClip(std::nullopt);
        }
        batch.triangles(g->mainTexture(), vertices, mesh.indices, g->material().get());
    }
    batch.setClip(std::nullopt);
}

}  // namespace

// A canvas in camera mode whose camera is missing or inactive counts as having no camera, so it is
// drawn in the overlay pass instead of vanishing. Glyph atlas frames begin only in that pass, not
// once for every camera.
void drawCanvases(Camera* camera, QuadBatch& batch) {
    static CanvasScratch scratch;
    if (!camera) GlyphAtlas::instance().beginFrame();
    for (Canvas* canvas : canvasesInDrawOrder()) {
        Camera* own =
            canvas->renderMode() == CanvasMode::ScreenSpaceCamera ? canvas->worldCamera().get() : nullptr;
        if (own && !own->isActiveAndEnabled()) own = nullptr;
        if (own != camera) continue;
        drawCanvas(*canvas, batch, scratch);
    }
    // Drawn after the canvases, so it lies over them.
    if (!camera) OverlayGui::draw(batch);
}

}  // namespace detail

void registerUiTypes() {
    registerType<RectTransform>();
    registerType<Canvas>();
    registerType<CanvasScaler>();
    registerType<CanvasGroup>();
    registerType<EventSystem>();
    registerType<Graphic>();
    registerType<Text>();
    registerType<Picture>();
    registerType<Shadow>();
    registerType<Outline>();
    registerType<Mask>();
    registerType<Button>();
    registerType<Toggle>();
    registerType<ToggleGroup>();
    registerType<Slider>();
    registerType<Scrollbar>();
    registerType<Dropdown>();
    registerType<InputField>();
    registerType<ScrollRect>();
    registerType<EventTrigger>();
    registerType<LayoutElement>();
    registerType<HorizontalLayoutGroup>();
    registerType<VerticalLayoutGroup>();
    registerType<GridLayoutGroup>();
    registerType<ContentSizeFitter>();
    registerType<Font>();
}

void installUi(Engine& engine, Graphics* graphics) {
    installInput(engine);
    engine.addSystem(
        FrameStage::Input,
        [] {
            // Events go first, so that the fades and the refresh of selectables in the same frame
            // already work with what the handlers changed. Fades advance by a constant step, not
            // by the measured frame time.
            if (EventSystem* events = EventSystem::current()) events->process();
            Graphic::stepFades(Time::kFrameSeconds);
            Selectable::refreshAll();
            OverlayGui::runFrame();
        },
        -900);
    engine.addSystem(FrameStage::Layout, [] { detail::layoutCanvases(); });
    // Without graphics the input and layout steps still run; only the drawing is left out.
    if (graphics)
        graphics->addOverlay([](Camera* camera, QuadBatch& batch) { detail::drawCanvases(camera, batch); });
}

}  // namespace Braxo
