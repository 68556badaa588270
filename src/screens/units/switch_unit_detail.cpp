/*
 * Turns a finished drag into a left or right callback, and works out which unit id lies next to a
 * given one. The release of a drag reaches SwipeEvent, which measures it and picks the callback.
 * The cUnitNeighbour functions keep no state: each finds the shown id among those passed in and
 * steps once, with its own rule for the ends and for empty slots.
 */
#include "screens/units/switch_unit_detail.h"

#include <algorithm>
#include <cmath>

#include "core/sound/se.h"

namespace Braxo::UI {

void mbUI_SwitchUnitDetail::describe(Type<mbUI_SwitchUnitDetail>& type) {
    type.field("m_Distance", &mbUI_SwitchUnitDetail::m_Distance);
    type.field("m_swaipeSeId", &mbUI_SwitchUnitDetail::m_swaipeSeId);
    type.field("m_Enable", &mbUI_SwitchUnitDetail::m_Enable);
}

bool mbUI_SwitchUnitDetail::SwipeEvent(Vector2 startPos, Vector2 endPos) {
    if (!m_Enable) return false;
    const float dx = startPos.x - endPos.x, dy = startPos.y - endPos.y;
    if (std::sqrt(dx * dx + dy * dy) <= m_Distance) return false;
    if (m_swaipeSeId != Sys::eSeId::None) Sys::cSe::PlayOneShot(m_swaipeSeId);
    // A press at x 300 released at x 150 gives dx 150, a left swipe; a dx of 0 or less goes right.
    const dFunction& callback = dx > 0 ? m_LeftSwipeEvent : m_RightSwipeEvent;
    if (callback) callback();
    return true;
}

void mbUI_SwitchUnitDetail::onEndDrag(PointerEventData& event) {
    SwipeEvent(event.pressPosition, event.position);
}

int64_t cUnitNeighbour::InList(const std::vector<int64_t>& ids, int64_t unitId, bool next) {
    if (ids.empty()) return unitId;
    auto at = std::find(ids.begin(), ids.end(), unitId);
    const int64_t n = static_cast<int64_t>(ids.size());
    // An id not in the list counts as the first entry, so its next is the second.
    int64_t a = at == ids.end() ? 0 : at - ids.begin();
    a = next ? (a + 1 >= n ? 0 : a + 1) : (a == 0 ? n - 1 : a - 1);
    return ids[static_cast<size_t>(a)];
}

int64_t cUnitNeighbour::InSlots(const std::vector<int64_t>& slots, int64_t unitId, bool next) {
    const int64_t n = static_cast<int64_t>(slots.size());
    // Without a filled slot the loop below would never end. With a single one it comes back round
    // to that slot.
    if (std::none_of(slots.begin(), slots.end(), [](int64_t id) { return id >= 1; })) return unitId;
    auto at = std::find(slots.begin(), slots.end(), unitId);
    int64_t a = at == slots.end() ? 0 : at - slots.begin();
    do {
        a = next ? (a + 1 >= n ? 0 : a + 1) : (a - 1 < 0 ? n - 1 : a - 1);
    } while (slots[static_cast<size_t>(a)] < 1);
    return slots[static_cast<size_t>(a)];
}

int64_t cUnitNeighbour::InParty(const std::vector<int64_t>& slots, int64_t unitId, bool next) {
    if (slots.size() < 4) return unitId;
    auto at = std::find(slots.begin(), slots.begin() + 4, unitId);
    int s = at == slots.begin() + 4 ? 0 : static_cast<int>(at - slots.begin());
    if (next) {
        s = s + 1;
        // With slots 11, 12, 0, 14 the next after 12 is 11.
        if (s > 3 || slots[static_cast<size_t>(s)] < 1) s = 0;
    } else {
        s = s - 1;
        if (s < 0)
            for (s = 3; s > 0 && slots[static_cast<size_t>(s)] < 1; --s) {
            }
    }
    return slots[static_cast<size_t>(s)] >= 1 ? slots[static_cast<size_t>(s)] : unitId;
}

}  // namespace Braxo::UI
