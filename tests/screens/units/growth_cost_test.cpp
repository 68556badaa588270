// What a growth step lacks of its cost, as its refusal names it: the materials, then the coins, each
// only when fewer are held than needed; a material the account's list does not hold, or a list not
// yet come, counts as none held.
#include "screens/units/growth_cost.h"
#include "content/localize.h"
#include "server/global_value.h"
#include "server/session_fixture.h"
#include "server/user_records.h"

namespace Braxo::Testing {
namespace {

using Network::cItemInfo;

cItemInfo material(int64_t id, int32_t count) {
    cItemInfo item;
    item.item_category = GM::eItemCategory::Material;
    item.item_id = id;
    item.item_count = count;
    return item;
}

class GrowthCost : public SessionStateTest {};

TEST_F(GrowthCost, TheRefusalNamesOnlyWhatIsLacking) {
    auto user = std::make_shared<Network::cUserInfo>();
    user->coin = 500;
    Sys::cGlobalValue::instance().setUserInfo(user);
    Network::cItemInfoList owned;
    owned.item_list = {material(1, 2), material(2, 9)};
    auto name = [](int64_t id) { return GM::cLocalize::GetItemName(GM::eItemCategory::Material, id); };
    const std::string coins = GM::cLocalize::Get("UnitDetail_GradeUpCoin");
    struct Case {
        std::vector<cItemInfo> items;
        int64_t coin;
        const Network::cItemInfoList* owned;
        std::string lacking;
    };
    const Case cases[] = {
        {{material(1, 2)}, 500, &owned, ""},
        {{material(1, 6)}, 400, &owned, name(1) + "  2/6"},
        {{material(2, 9), material(1, 3)}, 1000, &owned, name(1) + "  2/3\n" + coins + "  500/1000"},
        {{}, 501, &owned, coins + "  500/501"},
        {{material(3, 1)}, 0, &owned, name(3) + "  0/1"},
        {{material(1, 1)}, 0, nullptr, name(1) + "  0/1"},
    };
    for (const Case& c : cases) {
        const UI::cGrowthCost cost{c.items, c.coin};
        EXPECT_EQ(UI::cGrowthCost::ShortOfText(cost, c.owned), c.lacking) << c.lacking;
    }
}

}  // namespace
}  // namespace Braxo::Testing
