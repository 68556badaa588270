// The way from the gacha's results into the read-only unit detail window.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "server/records/unit_records.h"

namespace Braxo::View {

class mbView_Base;
class mbWindow_Base;

namespace GachaDetail {

// Whether the detail window can be opened from the gacha at all.
bool available();
// The detail of one drawn unit over the view; ends once the window has closed, after `onOver`.
Routine openFromView(Ref<mbView_Base> view, Network::cUnitData unit, std::function<void()> onOver);
// The detail over the result window at position `selectNumber` of the session's result list.
Routine openFromWindow(Ref<mbWindow_Base> window, Network::cUnitData unit, int selectNumber,
                       std::function<void()> onOver);

}  // namespace GachaDetail
}  // namespace Braxo::View
