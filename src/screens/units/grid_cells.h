// The owned-unit grids' use of the recycled grid: its cells, and ending it so that a new list can
// be laid out in the same frame.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/grid_scroll_control.h"
#include "screens/units/unit_info.h"
#include "server/records/unit_records.h"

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

// The card of a cell that the grid asks to show entry NUMBER of a list of COUNT units, with NUMBER
// turned into the list index the card shows; none when there is nothing to show, and a cell past
// the end is hidden. A row scrolled back arrives in reverse, which the cells not first in the
// content undo, so that the row reads left to right again.
inline UI::mbUI_UnitInfo* unitCardFor(GameObject* cell, int& number, int count) {
    if (!cell) return nullptr;
    if (number >= count) {
        cell->setActive(false);
        return nullptr;
    }
    Transform* parent = cell->transform().parent();
    if (parent && parent->childCount() > 0 && &parent->child(0).gameObject() != cell)
        number = number + 4 - 2 * (number % 5);
    if (number >= count) return nullptr;
    return cell->getComponent<UI::mbUI_UnitInfo>().get();
}

// A refilled cell takes up the phase of the cards already pulsing, so that all pulse together.
inline void syncCardAnimation(GameObject& cell, GameObject* content) {
    if (!content) return;
    for (auto& animator : content->getComponentsInChildren<Animator>(false))
        if (animator->normalizedTime() != 0) {
            if (auto own = cell.getComponent<Animator>())
                own->play(own->currentStateName(), animator->normalizedTime());
            break;
        }
}

// Re-sorts with RESORT, which replaces the list that LIST holds, and refills the cards on show
// with FILL(card, index), keeping the unit of the first card at the top. The first card's place is
// taken from the list before the re-sort and the cards are filled from the one after it.
template <class Resort, class Fill>
void refillSortedCards(mbGridScrollControl* grid, const std::shared_ptr<Network::cUserUnitList>& list,
                       Resort&& resort, Fill&& fill) {
    GameObject* content = gridContent(grid);
    int first = list ? static_cast<int>(list->unit_list.size()) : 0;
    if (content && content->transform().childCount() > 0 && list)
        if (auto card = content->transform().child(0).gameObject().getComponent<UI::mbUI_UnitInfo>()) {
            int at = list->getUnitInfoIndex(card->GetUnitId());
            if (at >= 0) first = at;
        }
    resort();
    const Network::cUserUnitList* sorted = list.get();
    if (!content || !sorted) return;
    for (size_t j = 0; j < content->transform().childCount(); ++j) {
        size_t index = static_cast<size_t>(first) + j;
        if (index >= sorted->unit_list.size()) continue;
        if (auto card = content->transform().child(j).gameObject().getComponent<UI::mbUI_UnitInfo>())
            fill(*card, static_cast<int>(index));
    }
}

}  // namespace Braxo::View
