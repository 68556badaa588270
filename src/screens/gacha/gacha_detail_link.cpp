/*
 * Opens the unit detail window over a view or a result window by awaiting that window's own
 * opening routine. The arguments are taken by value, so the coroutine's frame owns them until they
 * are moved on to that routine.
 */
#include "screens/gacha/gacha_detail_link.h"

#include "framework/view_base.h"
#include "framework/window_base.h"
#include "screens/units/window_unit_detail2.h"

namespace Braxo::View::GachaDetail {

bool available() {
    return true;
}

Routine openFromView(Ref<mbView_Base> view, Network::cUnitData unit, std::function<void()> onOver) {
    co_await mbWindow_UnitDetail2::CoOpenDetail(std::move(view), std::move(unit), {}, false,
                                                std::move(onOver));
}

Routine openFromWindow(Ref<mbWindow_Base> window, Network::cUnitData unit, int selectNumber,
                       std::function<void()> onOver) {
    co_await mbWindow_UnitDetail2::CoOpenDetail(std::move(window), std::move(unit), {}, false, selectNumber,
                                                std::move(onOver));
}

}  // namespace Braxo::View::GachaDetail
