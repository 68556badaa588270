// The owned-unit grids' use of the recycled grid: its cells, and ending it so that a new list can
// be laid out in the same frame.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "screens/framework/grid_scroll_control.h"

namespace Braxo::View {

// The object that holds the grid's cells, or none.
inline GameObject* gridContent(mbGridScrollControl* grid) {
    return grid && grid->m_Transform ? &grid->m_Transform->gameObject() : nullptr;
}

// Back to the top with no cells. The old cells go at the end of the frame; they leave the content
// now, so that the grid makes a fresh pool if it is laid out again before then.
inline void resetGrid(mbGridScrollControl& grid) {
    grid.ScrollReset();
    grid.ScrollEnd();
    if (GameObject* content = gridContent(&grid))
        for (Transform* cell : content->transform().children()) cell->setParent(nullptr, false);
}

}  // namespace Braxo::View
