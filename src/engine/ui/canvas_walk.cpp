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

// `blocks` says whether the groups above the object let touches stop here. The groups at an object
// and above it are the parent's and its own, so below the root only its own are read; a group of its
// own that ignores its parents leaves only its own (as CanvasGroup::blocksRaycastsAt has it). Groups
// and masks are final classes: a component is one exactly when its type is theirs.
void walk(GameObject& object, std::optional<Rect> clip, bool blocks, std::vector<CanvasItem>& out) {
    Mask* mask = nullptr;
    bool own = true, ignoresParents = false;
    for (auto& c : object.components()) {
        if (c->isDestroyed()) continue;
        const TypeInfo& type = c->type();
        if (&type == &typeOf<CanvasGroup>()) {
            auto& group = static_cast<CanvasGroup&>(*c);
            if (!group.enabled()) continue;
            own = own && group.blocksRaycasts();
            ignoresParents = ignoresParents || group.ignoreParentGroups();
        } else if (&type == &typeOf<Mask>()) {
            if (c->enabled()) mask = static_cast<Mask*>(c.get());
        }
    }
    blocks = (blocks || ignoresParents) && own;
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
    // The walk only reads, so the children are visited in place rather than from a snapshot.
    const Transform& t = object.transform();
    for (size_t i = 0; i < t.childCount(); ++i) {
        GameObject& go = t.child(i).gameObject();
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
    // The root's groups and those above it; its own are read again by the walk, which changes nothing.
    walk(root, std::nullopt, CanvasGroup::blocksRaycastsAt(root), out);
}

}  // namespace Braxo::detail
