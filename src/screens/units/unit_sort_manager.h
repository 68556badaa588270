// The chosen sort key, order and narrow-down flags of the owned-unit grids, kept on the device per
// screen: the unit list view has its own set, every other screen shares the party set.
#pragma once

#include <vector>

#include "core/local_value.h"
#include "server/view_id.h"

namespace Braxo::Sys {

class cUnitSortManager {
  public:
    static cUnitSortManager& instance();

    eSortMode GetSortMode(View::eView view) const;
    void SetSortMode(View::eView view, eSortMode sortMode);
    void ResetSortMode(View::eView view, bool isUnitList);

    std::vector<bool> GetNarrowDownClass(View::eView view) const;
    std::vector<bool> GetNarrowDownElem(View::eView view) const;
    std::vector<bool> GetNarrowDownRarity(View::eView view) const;
    void SetNarrowDownClass(View::eView view, const std::vector<bool>& isUnitClass);
    void SetNarrowDownElem(View::eView view, const std::vector<bool>& isElem);
    void SetNarrowDownRarity(View::eView view, const std::vector<bool>& isRarity);

  private:
    static bool isUnitList(View::eView view) { return view == View::eView::UnitList; }
};

}  // namespace Braxo::Sys
