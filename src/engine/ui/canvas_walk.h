// The order in which canvases and their graphics draw, which is also the reverse of the order in
// which they take touches. Engine-internal.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace Braxo {
class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
}  // namespace Braxo

namespace Braxo::detail {

struct CanvasItem {
    Graphic* graphic = nullptr;
    std::optional<Rect> clip;  // world rectangle of the masks above it
    bool drawn = true;         // false for a mask's hidden graphic
    bool blocksRaycasts = true;
};

// What canvas groups make of an object: their alphas multiplied, whether they all let its widgets
// respond and let touches stop there, and whether one of them ignores the groups above it.
struct GroupEffect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoresParents = false;

    // Another group of the same object, in component order; a disabled one changes nothing.
    void add(const CanvasGroup& group);
    // The effect at an object from its own groups' (this) and the one at its parent: the parent's
    // counts unless one of the object's own ignores its parents. This is the one place that rule is
    // written; the walk up from an object and the canvas walk down from its root both use it.
    GroupEffect over(const GroupEffect& parent) const {
        if (ignoresParents) return *this;
        return {alpha * parent.alpha, interactable && parent.interactable,
                blocksRaycasts && parent.blocksRaycasts, parent.ignoresParents};
    }
};
// The effect of the enabled groups at and above an object, up to a group that ignores its parents.
GroupEffect groupEffectAt(const GameObject& object);

// Camera canvases by camera depth, then overlay canvases, each by sorting order.
std::vector<Canvas*> canvasesInDrawOrder();
// The enabled graphics of a canvas's active objects, parents before children, in sibling order.
void collectGraphics(Canvas& canvas, std::vector<CanvasItem>& out);

}  // namespace Braxo::detail
