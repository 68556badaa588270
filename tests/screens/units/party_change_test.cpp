// The party change of the unit detail window worked by hand: the party a change, an addition or a
// removal sends, and the cost it is checked against.
#include <gtest/gtest.h>

#include "screens/units/party_cost.h"
#include "screens/units/window_unit_detail2.h"
#include "server/records/unit_records.h"

namespace Braxo::Testing {
namespace {

using Party = std::array<int64_t, 4>;
using View::mbWindow_UnitDetail2;

TEST(PartyChange, TheSentPartyReplacesAddsOrCloses) {
    // A member changed keeps its slot; a unit already elsewhere in the party is not moved.
    EXPECT_EQ(mbWindow_UnitDetail2::ChangedParty({1, 2, -1, -1}, 2, 5, false), (Party{1, 5, -1, -1}));
    EXPECT_EQ(mbWindow_UnitDetail2::ChangedParty({1, 2, 3, 4}, 1, 3, false), (Party{3, 2, 3, 4}));
    // From an empty slot the unit fills the first empty one, and what follows it stays empty.
    EXPECT_EQ(mbWindow_UnitDetail2::ChangedParty({1, 2, -1, -1}, 0, 5, true), (Party{1, 2, 5, -1}));
    EXPECT_EQ(mbWindow_UnitDetail2::ChangedParty({1, -1, 3, -1}, 0, 5, true), (Party{1, 5, -1, -1}));
    // A removal closes the gap.
    EXPECT_EQ(mbWindow_UnitDetail2::PartyWithout({1, 2, 3, -1}, 2), (Party{1, 3, -1, -1}));
    EXPECT_EQ(mbWindow_UnitDetail2::PartyWithout({1, 2, 3, 4}, 9), (Party{1, 2, 3, 4}));
}

TEST(PartyChange, TheCostAfterAChangeCountsTheNewMemberInTheOldOnesPlace) {
    Network::cUserUnitList units;
    for (auto [id, cost] : {std::pair{1, 10}, {2, 8}}) {
        Network::cUnitData unit;
        unit.unit_id = id;
        unit.cost = cost;
        units.unit_list.push_back(unit);
    }
    const Party party{1, 2, -1, -1};
    const int limit = 20;
    // B (8) gives way to a unit of cost 13: 23 over 20; to one of cost 9: 19, accepted.
    EXPECT_GT(UI::cPartyCost::Sum(party, &units, 2, 13), limit);
    EXPECT_LE(UI::cPartyCost::Sum(party, &units, 2, 9), limit);
    // Added from an empty slot, the unit's cost comes on top of the party's.
    EXPECT_EQ(UI::cPartyCost::Sum(party, &units) + 3, 21);
}

}  // namespace
}  // namespace Braxo::Testing
