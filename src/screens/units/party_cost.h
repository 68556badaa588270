// The cost of the current party against the user's limit, as the growth window and the detail
// window's party change count it: slot by slot from the first, up to the first empty slot.
#pragma once

#include <array>
#include <cstdint>

namespace Braxo::Network {
class cUserUnitList;
struct cPartyInfo;
}  // namespace Braxo::Network

namespace Braxo::UI {

struct cPartyCost {
    // The four slots of the current party of the session, -1 for an empty one (also when there is
    // no party list yet).
    static std::array<int64_t, 4> CurrentSlots();
    // The summed cost of the slots up to the first whose id is below 1; the unit `replaceId` counts
    // `replaceCost` in place of the unit list's cost.
    static int Sum(const std::array<int64_t, 4>& slots, const Network::cUserUnitList* units,
                   int64_t replaceId = 0, int replaceCost = 0);
    // The user's party cost limit, 0 before the user record has come.
    static int Limit();
};

}  // namespace Braxo::UI
