#include "engine/ui/canvas_walk.h"
#include "engine/base/sort.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

namespace Braxo::detail {

namespace {

std::optional<Rect> intersect(const std::optional<Rect>& a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect::minMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

void walk(GameObject& object, std::optional<Rect> clip, bool blocks, std::vector<CanvasItem>& out) {
    blocks = blocks && CanvasGroup::blocksRaycastsAt(object);
    Mask* mask = nullptr;
    for (auto& m : object.getComponents<Mask>())
        if (m->enabled()) mask = m.get();
    for (auto& c : object.components()) {
        if (c->isDestroyed() || !c->enabled()) continue;
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g) continue;
        CanvasItem item;
        item.graphic = g;
        item.clip = clip;
        item.drawn = !mask || mask->showMaskGraphic();
        item.blocksRaycasts = blocks;
        out.push_back(item);
    }
    if (mask)
        if (RectTransform* rt = RectTransform::of(object)) clip = intersect(clip, rt->worldRect());
    for (Transform* child : object.transform().children()) {
        GameObject& go = child->gameObject();
        if (go.activeSelf()) walk(go, clip, blocks, out);
    }
}

}  // namespace

std::vector<Canvas*> canvasesInDrawOrder() {
    std::vector<Canvas*> roots = Canvas::roots();
    std::vector<Canvas*> camera, overlay;
    for (Canvas* c : roots) {
        bool onCamera = c->renderMode() == CanvasMode::ScreenSpaceCamera && c->worldCamera();
        (onCamera ? camera : overlay).push_back(c);
    }
    stableSort(std::span(camera),
               [](Canvas* a, Canvas* b) { return a->worldCamera()->depth() < b->worldCamera()->depth(); });
    camera.insert(camera.end(), overlay.begin(), overlay.end());
    return camera;
}

void collectGraphics(Canvas& canvas, std::vector<CanvasItem>& out) {
    GameObject& root = canvas.gameObject();
    if (!root.activeInHierarchy()) return;
    walk(root, std::nullopt, true, out);
}

}  // namespace Braxo::detail
