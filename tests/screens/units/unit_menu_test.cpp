// The unit menu's arrows: the current party wraps at both ends, a page change that is still
// running takes no second tap, and a party list without parties keeps the first party.
#include "engine/scene/game_object.h"
#include "screens/units/view_unit.h"
#include "server/global_value.h"
#include "server/records/unit_records.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

using Sys::cGlobalValue;
using View::mbView_Unit;

class UnitMenu : public SessionStateTest {
  protected:
    UnitMenu() {
        auto parties = std::make_shared<Network::cPartyList>();
        parties->party_list.resize(3);
        cGlobalValue::instance().partyList = parties;
        cGlobalValue::instance().setPartyId(0);
        menu = GameObject::create("VIEW_Unit")->addComponent<mbView_Unit>();
    }
    ~UnitMenu() override { cGlobalValue::instance().partyList = nullptr; }

    Ref<mbView_Unit> menu;
};

TEST_F(UnitMenu, TheArrowsWrapRoundThePartiesAndARunningChangeTakesNoSecondTap) {
    menu->OnClick_SwitchParty(0);  // left of the first party is the last
    EXPECT_EQ(cGlobalValue::instance().PartyId(), 2);
    menu->OnClick_SwitchParty(1);
    EXPECT_EQ(cGlobalValue::instance().PartyId(), 0);

    menu->m_IsChange = true;  // a change still under way
    menu->OnClick_SwitchParty(1);
    EXPECT_EQ(cGlobalValue::instance().PartyId(), 0);
}

TEST_F(UnitMenu, AListWithoutPartiesKeepsTheFirstParty) {
    cGlobalValue::instance().partyList->party_list.clear();
    menu->OnClick_SwitchParty(1);
    EXPECT_EQ(cGlobalValue::instance().PartyId(), 0);
    menu->m_IsChange = false;
    menu->OnClick_SwitchParty(0);
    EXPECT_EQ(cGlobalValue::instance().PartyId(), 0);
}

}  // namespace
}  // namespace Braxo::Testing
