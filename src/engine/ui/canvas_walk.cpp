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

// `above` is what the groups above the object make of it; with the object's own it gives what they
// make of the object and of what lies below (GroupEffect::over). Groups and masks are final
// classes: a component is one exactly when its type is theirs.
void walk(GameObject& object, std::optional<Rect> clip, const GroupEffect& above,
          std::vector<CanvasItem>& out) {
    Mask* mask = nullptr;
    GroupEffect own;
    for (auto& c : object.components()) {
        if (c->isDestroyed()) continue;
        const TypeInfo& type = c->type();
        if (&type == &typeOf<CanvasGroup>()) {
            own.add(static_cast<CanvasGroup&>(*c));
        } else if (&type == &typeOf<Mask>()) {
            if (c->enabled()) mask = static_cast<Mask*>(c.get());
        }
    }
    const GroupEffect groups = own.over(above);
    for (auto& c : object.components()) {
        if (c->isDestroyed() || !c->enabled()) continue;
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g) continue;
        CanvasItem item;
        item.graphic = g;
        item.clip = clip;
        item.drawn = !mask || mask->showMaskGraphic();
        item.blocksRaycasts = groups.blocksRaycasts;
        out.push_back(item);
    }
    if (mask)
        if (RectTransform* rt = RectTransform::of(object)) clip = intersect(clip, rt->worldRect());
    // The walk only reads, so the children are visited in place rather than from a snapshot.
    const Transform& t = object.transform();
    for (size_t i = 0; i < t.childCount(); ++i) {
        GameObject& go = t.child(i).gameObject();
        if (go.activeSelf()) walk(go, clip, groups, out);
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
    const Transform* parent = root.transform().parent();
    walk(root, std::nullopt, parent ? groupEffectAt(parent->gameObject()) : GroupEffect{}, out);
}

}  // namespace Braxo::detail
