#include "screens/gacha/gacha_detail_link.h"

#include "screens/framework/view_base.h"
#include "screens/framework/window_base.h"

namespace Braxo::View::GachaDetail {

// The read-only detail window is not part of the game yet: the results show their units, and a
// tap on a card does nothing.
bool available() {
    return false;
}

Routine openFromView(Ref<mbView_Base>, Network::cUnitData, std::function<void()> onOver) {
    if (onOver) onOver();
    co_return;
}

Routine openFromWindow(Ref<mbWindow_Base>, Network::cUnitData, int, std::function<void()> onOver) {
    if (onOver) onOver();
    co_return;
}

}  // namespace Braxo::View::GachaDetail
