// The gem shop's packs as the shop list gives them: a pack without a limit says so as an item
// entry without one does, and a limited pack says what is left of it.
#include "server/actions/shop_actions.h"
#include "server/user_actions.h"
#include "server_fixture.h"

namespace Braxo::Local::Testing {
namespace {

namespace A = Network::Actions;

TEST_F(ServerTest, AGemPackWithoutALimitIsListedAsHavingNone) {
    Client game = client();
    int64_t user = game.signIn();
    auto list =
        Client::readList<Network::cShopInfo>(game.send(A::Shop::shopInfo, Network::cUserIdParam(user)));
    struct Case {
        int32_t store;
        int32_t remain;
    };
    // From the store table: 7 and 12 have no limit, 13 is sold once a week, 101 once.
    for (Case c : {Case{7, -1}, Case{12, -1}, Case{13, 1}, Case{101, 1}}) {
        const Network::cShopInfo* pack = nullptr;
        for (const auto& entry : list)
            if (entry.shop_id == GM::eShop::Accounting && entry.store_id() == c.store) pack = &entry;
        ASSERT_NE(pack, nullptr) << c.store;
        EXPECT_EQ(pack->item_remain, c.remain) << c.store;
    }
}

}  // namespace
}  // namespace Braxo::Local::Testing
