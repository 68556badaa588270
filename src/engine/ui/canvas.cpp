/*
 * Converts between screen pixels and canvas units, keeps the enabled canvases in drawing order,
 * and combines the groups that fade or block a subtree. onEnable and onDisable maintain a shared
 * registry, from which roots() picks and sorts. Size, scale and point conversions first go to the
 * root canvas, because its covered area, scaler and transform are the ones that count, even when a
 * nested canvas is asked. Group questions are answered by a fresh walk up the tree, with nothing
 * cached.
 */
#include "engine/ui/canvas.h"
#include "engine/base/sort.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace Braxo {

namespace {

std::vector<Ref<Canvas>>& canvasRegistry() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

uint64_t s_LastCanvasEnable = 0;

Vector2 screenSize() {
    return {static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())};
}

// The part of the screen a root canvas covers, in pixels: its camera's, or the whole screen.
Rect coveredPixels(const Canvas& root) {
    // Without a live camera a camera canvas falls through to the whole screen.
    if (root.renderMode() == CanvasMode::ScreenSpaceCamera)
        if (Camera* camera = root.worldCamera().get()) {
            // The camera's rect is in fractions of the screen: (0.5, 0, 0.5, 1) on 1000 x 800
            // pixels covers (500, 0, 500, 800).
            Rect r = camera->rect();
            Vector2 s = screenSize();
            return Rect(r.x * s.x, r.y * s.y, r.width * s.x, r.height * s.y);
        }
    Vector2 s = screenSize();
    return Rect(0, 0, s.x, s.y);
}

const Canvas& rootOf(const Canvas& canvas) {
    return canvas.isRootCanvas() ? canvas : const_cast<Canvas&>(canvas).rootCanvas();
}

}  // namespace

void Canvas::onCreate() {
    if (!getComponent<RectTransform>()) gameObject().addComponent<RectTransform>();
}

void Canvas::onEnable() {
    // A fresh number on each enable puts a canvas that was switched off and on after the others of
    // its sorting order.
    m_EnableOrder = ++s_LastCanvasEnable;
    auto& all = canvasRegistry();
    // Removes this canvas's own entry as well as dead ones, so that it is listed once.
    std::erase_if(all, [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
    all.push_back(Ref<Canvas>(this));
}

void Canvas::onDisable() {
    std::erase_if(canvasRegistry(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

Canvas* Canvas::of(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (auto& c : t->gameObject().getComponents<Canvas>())
            if (c->enabled()) return c.get();
    }
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    Transform* parent = transform().parent();
    // The search starts above this object and passes over disabled canvases, so a nested canvas
    // becomes a root while those above it are disabled.
    return !parent || !of(parent->gameObject());
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    // Goes on to the top of the tree, so the last hit, the highest enabled canvas, wins.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = of(t->gameObject())) root = c;
    return *root;
}

float Canvas::scaleFactor() const {
    const Canvas& root = rootOf(*this);
    auto scaler = root.getComponent<CanvasScaler>();
    float scale = scaler && scaler->enabled() ? scaler->scaleFor(coveredPixels(root).size()) : 1.0f;
    // A scale of 0, below 0, infinite or NaN becomes 1, as size() and screenToWorld divide by it.
    return std::isfinite(scale) && scale > 0 ? scale : 1.0f;
}

Vector2 Canvas::size() const {
    return coveredPixels(rootOf(*this)).size() / scaleFactor();
}

Vector3 Canvas::screenToWorld(Vector2 screen) const {
    const Canvas& root = rootOf(*this);
    Vector2 centre = coveredPixels(root).center();
    // Canvas units count from the centre of the covered area. On 1152 x 1536 pixels at scale 1.5
    // the centre is (576, 768), so the pixel (726, 768) becomes (100, 0).
    Vector2 local = (screen - centre) / scaleFactor();
    return root.transform().transformPoint({local.x, local.y, 0});
}

Vector2 Canvas::worldToScreen(Vector3 world) const {
    const Canvas& root = rootOf(*this);
    Vector3 local = root.transform().inverseTransformPoint(world);
    // The local z is dropped, so a point off the canvas plane maps as if moved straight onto it.
    return Vector2{local.x, local.y} * scaleFactor() + coveredPixels(root).center();
}

std::vector<Canvas*> Canvas::roots() {
    std::vector<Canvas*> out;
    for (auto& c : canvasRegistry())
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c.get());
    stableSort(std::span(out), [](const Canvas* a, const Canvas* b) {
        // Orders 0, 0 and -1, enabled in that turn, draw as the third, the first, then the second.
        if (a->m_SortingOrder != b->m_SortingOrder) return a->m_SortingOrder < b->m_SortingOrder;
        return a->m_EnableOrder < b->m_EnableOrder;
    });
    return out;
}

void Canvas::forceUpdateCanvases() {
    detail::layoutCanvases();
}

void Canvas::describe(Type<Canvas>& type) {
    type.field("renderMode", &Canvas::m_RenderMode);
    type.field("worldCamera", &Canvas::m_WorldCamera);
    type.field("planeDistance", &Canvas::m_PlaneDistance);
    type.field("sortingOrder", &Canvas::m_SortingOrder);
}

bool screenToLocal(const RectTransform& rect, Vector2 screen, Vector2& local) {
    Canvas* canvas = Canvas::of(rect.gameObject());
    if (!canvas) return false;
    local = rect.worldToLocal(canvas->screenToWorld(screen));
    return true;
}

bool rectContainsScreenPoint(const RectTransform& rect, Vector2 screen) {
    Vector2 local;
    // The order matters: `local` is filled only when screenToLocal returns true.
    return screenToLocal(rect, screen, local) && rect.rect().contains(local);
}

float CanvasScaler::scaleFor(Vector2 screen) const {
    if (m_ScaleMode == ScaleMode::ConstantPixelSize) return m_ScaleFactor;
    Vector2 ref = m_ReferenceResolution;
    // Keeps zero and negative sizes away from the divisions and logarithms below.
    if (ref.x <= 0 || ref.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float sx = screen.x / ref.x, sy = screen.y / ref.y;
    // For 1152 x 1536 pixels and a 576 x 1024 reference, sx is 2 and sy is 1.5. Expand takes 1.5,
    // giving a canvas of 768 x 1024 that holds the whole reference; Shrink takes 2, giving 576 x
    // 768, which lies within it.
    switch (m_MatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight: {
            float match = std::clamp(m_Match, 0.0f, 1.0f);
            // Blending logarithms lets opposite ratios cancel out: sx 2 and sy 0.5 at match 0.5
            // give logs 1 and -1, so the scale is 1, where a plain average would give 1.25.
            float logW = std::log2(sx), logH = std::log2(sy);
            return std::exp2(logW + (logH - logW) * match);
        }
    }
    return 1;
}

void CanvasScaler::describe(Type<CanvasScaler>& type) {
    type.field("uiScaleMode", &CanvasScaler::m_ScaleMode);
    type.field("referenceResolution", &CanvasScaler::m_ReferenceResolution);
    type.field("screenMatchMode", &CanvasScaler::m_MatchMode);
    type.field("matchWidthOrHeight", &CanvasScaler::m_Match);
    type.field("scaleFactor", &CanvasScaler::m_ScaleFactor);
}

namespace detail {

void GroupEffect::add(const CanvasGroup& group) {
    if (!group.enabled()) return;
    // Several groups on one object add up here: alphas multiply, one false flag is enough to
    // switch interaction or blocking off, and one group that ignores its parents is enough to end
    // the walk.
    alpha *= group.alpha();
    interactable = interactable && group.interactable();
    blocksRaycasts = blocksRaycasts && group.blocksRaycasts();
    ignoresParents = ignoresParents || group.ignoreParentGroups();
}

GroupEffect groupEffectAt(const GameObject& object) {
    GroupEffect effect;
    // Once a group that ignores its parents is met, the groups further up change nothing.
    for (const Transform* t = &object.transform(); t && !effect.ignoresParents; t = t->parent()) {
        // Read in place: every graphic asks this of each object above it every frame, and copies of
        // the lists cost more than the search. Groups are final, so a group's type is its own.
        GroupEffect own;
        // The type check is what makes the static_cast valid, and components already destroyed but
        // still listed are passed over.
        for (const auto& c : t->gameObject().components())
            if (!c->isDestroyed() && &c->type() == &typeOf<CanvasGroup>())
                own.add(static_cast<const CanvasGroup&>(*c));
        effect = effect.over(own);
    }
    return effect;
}

}  // namespace detail

float CanvasGroup::alphaOf(const GameObject& object) {
    // Each of these three queries walks the tree anew; code that needs several answers for one
    // object can call groupEffectAt once.
    return detail::groupEffectAt(object).alpha;
}

bool CanvasGroup::interactableAt(const GameObject& object) {
    return detail::groupEffectAt(object).interactable;
}

bool CanvasGroup::blocksRaycastsAt(const GameObject& object) {
    return detail::groupEffectAt(object).blocksRaycasts;
}

void CanvasGroup::describe(Type<CanvasGroup>& type) {
    type.field("alpha", &CanvasGroup::m_Alpha);
    type.field("interactable", &CanvasGroup::m_Interactable);
    type.field("blocksRaycasts", &CanvasGroup::m_BlocksRaycasts);
    type.field("ignoreParentGroups", &CanvasGroup::m_IgnoreParentGroups);
}

}  // namespace Braxo
