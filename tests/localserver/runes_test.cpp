// Rune fusion and the accessory list: recipes from the master data, a fusion that takes its runes
// and coins or refuses whole, and the owned accessories.
#include "server/actions/tool_actions.h"
#include "server/actions/unit_actions.h"
#include "server/error_code.h"
#include "server/records/accessory_records.h"
#include "server/records/sprite_records.h"
#include "server_fixture.h"
#include "store.h"

namespace Braxo::Local::Testing {
namespace {

namespace R = Network::Actions::Rune;
using Network::cErrorCode;
class RuneTest : public ServerTest {
  protected:
    Store store() { return Store(m_Folder.path() / "state" / "state.sqlite"); }
};

Network::cItemInfoLightness fuse(int64_t user, int64_t result, int32_t count) {
    Network::cItemInfoLightness request(GM::eItemCategory::ConsumerGoods, result, count);
    request.user_id = user;
    return request;
}

TEST_F(RuneTest, AFusionTakesItsRunesAndCoinsOrChangesNothing) {
    Client game = client();
    int64_t user = game.signIn();
    auto list = Client::read<Network::cRuneComposeList>(
        game.send(R::getRuneComposeList, Network::cUserIdParam(user)));
    ASSERT_EQ(list.compose_list.size(), 2u);
    EXPECT_EQ(list.compose_list[0].source_item, 14);
    EXPECT_EQ(list.compose_list[0].source_count, 3);
    EXPECT_EQ(list.compose_list[0].result_item, 15);
    auto owned = [&](int64_t item) {
        return store()
            .integer(
                "SELECT coalesce(sum(count), 0) FROM items WHERE user_id = ?1 AND category = 4 AND item_id = "
                "?2",
                {user, item})
            .value_or(0);
    };
    auto coins = [&] {
        return store().integer("SELECT coin FROM users WHERE user_id = ?1", {user}).value_or(0);
    };
    // A new account starts with six shards: three fusions would need nine, refused whole.
    EXPECT_EQ(owned(14), 6);
    EXPECT_EQ(game.send(R::composeRune, fuse(user, 15, 3)).code, cErrorCode::Error_ItemNotEnough);
    EXPECT_EQ(owned(14), 6);
    int64_t before = coins();
    auto reply = game.send(R::composeRune, fuse(user, 15, 2));
    ASSERT_EQ(reply.code, 0) << reply.payload;
    EXPECT_EQ(owned(14), 0);
    EXPECT_EQ(owned(15), 2);
    EXPECT_EQ(coins(), before - 1000);
    // None left: refused, nothing taken.
    EXPECT_EQ(game.send(R::composeRune, fuse(user, 15, 1)).code, cErrorCode::Error_ItemNotEnough);
    EXPECT_EQ(owned(15), 2);
    EXPECT_EQ(game.send(R::composeRune, fuse(user, 99, 1)).code, cErrorCode::Error_InvalidParams);
}

TEST_F(RuneTest, TheAccessoryListHoldsTheOwnedAccessoriesAlone) {
    Client game = client();
    int64_t user = game.signIn();
    auto reply = game.send(Network::Actions::Accessory::getAccessory, Network::cUserIdParam(user));
    ASSERT_EQ(reply.code, 0) << reply.payload;
    // The starting pieces, and no other.
    EXPECT_NE(reply.payload.find("\"accessory_id\":3"), std::string::npos) << reply.payload;
    EXPECT_EQ(reply.payload.find("\"accessory_id\":12"), std::string::npos) << reply.payload;
    store().run("INSERT INTO items (user_id, category, item_id, count) VALUES (?1, 5, 12, 2)", {user});
    reply = game.send(Network::Actions::Accessory::getAccessory, Network::cUserIdParam(user));
    ASSERT_EQ(reply.code, 0) << reply.payload;
    EXPECT_NE(reply.payload.find("\"accessory_id\":12"), std::string::npos) << reply.payload;
}

}  // namespace
}  // namespace Braxo::Local::Testing
