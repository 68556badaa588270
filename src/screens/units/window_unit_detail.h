// The growth window of an owned unit, as far as the unit screens reach it: which unit it shows
// next and which units it may page through. The window itself comes with unit growth; until it
// has a template, the screens leave the buttons that would open it without effect.
#pragma once

#include <cstdint>
#include <vector>

#include "screens/framework/window_base.h"

namespace Braxo::View {

class mbWindow_UnitDetail : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_UnitDetail, mbWindow_Base)
  public:
    // Chooses the owned unit the window shows when it is next opened and starts its downloads.
    static void SetUnit(int64_t unitId);
    void SetShowPartyList(const std::vector<int64_t>& unitIds, bool isOpenList);
    // The screens behind the window drawn again and the back key on, as when the window closes
    // for a battle.
    void CloseUnitDetail();

    std::vector<int64_t> m_ShowPartyList;
    bool m_IsOpenList = false;

    static void describe(Type<mbWindow_UnitDetail>&) {}
};

}  // namespace Braxo::View
