// The order in which canvases and their graphics draw, which is also the reverse of the order in
// which they take touches. Engine-internal.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace Braxo {
class Canvas;
class Graphic;
}  // namespace Braxo

namespace Braxo::detail {

struct CanvasItem {
    Graphic* graphic = nullptr;
    std::optional<Rect> clip;  // world rectangle of the masks above it
    bool drawn = true;         // false for a mask's hidden graphic
    bool blocksRaycasts = true;
};

// Camera canvases by camera depth, then overlay canvases, each by sorting order.
std::vector<Canvas*> canvasesInDrawOrder();
// The enabled graphics of a canvas's active objects, parents before children, in sibling order.
void collectGraphics(Canvas& canvas, std::vector<CanvasItem>& out);

}  // namespace Braxo::detail
