/*
 * Counts the session's current party against the user's limit: CurrentSlots supplies the unit ids
 * that Sum adds up, and Limit gives the bound.
 */
#include "screens/units/party_cost.h"

#include "server/global_value.h"
#include "server/records/unit_records.h"
#include "server/user_records.h"

namespace Braxo::UI {

std::array<int64_t, 4> cPartyCost::CurrentSlots() {
    std::array<int64_t, 4> slots{-1, -1, -1, -1};
    auto& session = Sys::cGlobalValue::instance();
    if (!session.partyList) return slots;
    const auto& parties = session.partyList->party_list;
    const int index = session.PartyId();
    // An index outside the party list leaves all four slots at -1, which Sum counts as 0.
    if (index < 0 || static_cast<size_t>(index) >= parties.size()) return slots;
    for (int i = 0; i < 4; ++i)
        slots[static_cast<size_t>(i)] = parties[static_cast<size_t>(index)].GetUnitId(i);
    return slots;
}

int cPartyCost::Sum(const std::array<int64_t, 4>& slots, const Network::cUserUnitList* units,
                    int64_t replaceId, int replaceCost) {
    int sum = 0;
    for (int64_t id : slots) {
        // Slots {11, 12, -1, 14} count units 11 and 12; 14 stands after the gap and is left out.
        if (id < 1) break;
        // Tested before the list lookup, so the replacement cost counts even without a unit list.
        if (replaceId > 0 && id == replaceId) {
            sum += replaceCost;
        } else if (units) {
            if (const Network::cUnitData* unit = units->getUnitInfo(id)) sum += unit->cost;
        }
    }
    return sum;
}

int cPartyCost::Limit() {
    auto& session = Sys::cGlobalValue::instance();
    return session.userInfo() ? session.userInfo()->party_cost : 0;
}

}  // namespace Braxo::UI
