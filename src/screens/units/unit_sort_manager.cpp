/*
 * Routes reads and writes of the sort and filter choices to one of two groups of cLocalValue
 * entries. The singleton caches nothing: a getter asks cLocalValue at the moment of the call and a
 * setter writes straight through, so a change made for one view is seen at the next read by
 * another view of the same group. Getters and setters pick the group with the same isUnitList
 * test, and a pair that tested differently would read back the wrong group.
 */
#include "screens/units/unit_sort_manager.h"

namespace Braxo::Sys {

cUnitSortManager& cUnitSortManager::instance() {
    static cUnitSortManager s_instance;
    return s_instance;
}

eSortMode cUnitSortManager::GetSortMode(View::eView view) const {
    return isUnitList(view) ? cLocalValue::unitSortMode() : cLocalValue::partySortMode();
}

void cUnitSortManager::SetSortMode(View::eView view, eSortMode sortMode) {
    if (isUnitList(view))
        cLocalValue::setUnitSortMode(sortMode);
    else
        cLocalValue::setPartySortMode(sortMode);
}

// The flag is ignored, the view alone picks the group. The sort mode goes back to Level and the
// narrow-down flags stay as they are.
void cUnitSortManager::ResetSortMode(View::eView view, bool) {
    SetSortMode(view, eSortMode::Level);
}

std::vector<bool> cUnitSortManager::GetNarrowDownClass(View::eView view) const {
    return isUnitList(view) ? cLocalValue::isUnitNarrowDownClass() : cLocalValue::isPartyNarrowDownClass();
}

std::vector<bool> cUnitSortManager::GetNarrowDownElem(View::eView view) const {
    return isUnitList(view) ? cLocalValue::isUnitNarrowDownElem() : cLocalValue::isPartyNarrowDownElem();
}

std::vector<bool> cUnitSortManager::GetNarrowDownRarity(View::eView view) const {
    return isUnitList(view) ? cLocalValue::isUnitNarrowDownRarity() : cLocalValue::isPartyNarrowDownRarity();
}

void cUnitSortManager::SetNarrowDownClass(View::eView view, const std::vector<bool>& isUnitClass) {
    if (isUnitList(view))
        cLocalValue::setIsUnitNarrowDownClass(isUnitClass);
    else
        cLocalValue::setIsPartyNarrowDownClass(isUnitClass);
}

void cUnitSortManager::SetNarrowDownElem(View::eView view, const std::vector<bool>& isElem) {
    if (isUnitList(view))
        cLocalValue::setIsUnitNarrowDownElem(isElem);
    else
        cLocalValue::setIsPartyNarrowDownElem(isElem);
}

void cUnitSortManager::SetNarrowDownRarity(View::eView view, const std::vector<bool>& isRarity) {
    if (isUnitList(view))
        cLocalValue::setIsUnitNarrowDownRarity(isRarity);
    else
        cLocalValue::setIsPartyNarrowDownRarity(isRarity);
}

}  // namespace Braxo::Sys
