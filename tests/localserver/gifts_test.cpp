// The present box and the login bonus through the wire: the welcome presents, a login bonus day
// given once per calendar day and sent to the box, and receipts into the inventory, once each.
#include "server/actions/shop_actions.h"
#include "server/error_code.h"
#include "server/records/gift_records.h"
#include "server_fixture.h"
#include "store.h"

namespace Braxo::Local::Testing {
namespace {

namespace A = Network::Actions;
using GM::eGiftState;
using GM::eLoginBonusState;

// Each test starts from a newly signed-in account, whose box holds ten welcome presents. The tests
// address these by position, so a change in their number or order shifts the indexes used below.
// The helpers read through the wire or straight from the server's database, so a reply can be
// checked against what was really stored.
class GiftTest : public ServerTest {
  protected:
    // Opens the server's own state file anew on each call and hands the store over by value, so a
    // test keeps no connection between steps.
    Store store() { return Store(m_Folder.path() / "state" / "state.sqlite"); }
    std::vector<Network::cGiftItem> list(Client& game, int64_t user) {
        return Client::readList<Network::cGiftItem>(
            game.send(A::Gift::getGiftList, Network::cUserIdParam(user)));
    }
    // Asking is also claiming: the first call of a calendar day grants that day's rewards and
    // returns the board, and further calls that day return an empty list. Call it once where the
    // board is needed and keep the result.
    std::vector<Network::cLoginBonusItem> bonus(Client& game, int64_t user) {
        return Client::readList<Network::cLoginBonusItem>(
            game.send(A::LoginBonus::checkLoginBonus, Network::cUserIdParam(user)));
    }
    // Adds up the matching rows, and gives 0 instead of null when the user has none, so callers
    // can compare before and after without a special case for an item never held.
    int64_t held(int64_t user, int64_t category, int64_t item) {
        return store()
            .integer(
                "SELECT coalesce(sum(count), 0) FROM items WHERE user_id = ?1 AND category = ?2 AND item_id "
                "= ?3",
                {user, category, item})
            .value_or(0);
    }
};

TEST_F(GiftTest, TheLoginBonusGivesOneDayPerCalendarDayIntoTheBox) {
    Client game = client();
    int64_t user = game.signIn();
    // Each of the seven days, then tomorrow's once more as the next login's.
    auto day1 = bonus(game, user);
    ASSERT_EQ(day1.size(), 8u);
    EXPECT_EQ(day1[0].bonus_state, eLoginBonusState::Current);
    EXPECT_EQ(day1[0].login_index, 1);
    EXPECT_EQ(day1[0].priority, 1);
    EXPECT_EQ(day1[1].bonus_state, eLoginBonusState::None);
    EXPECT_EQ(day1[6].login_index, 7);
    EXPECT_TRUE(day1[6].is_last);
    EXPECT_EQ(day1[7].bonus_state, eLoginBonusState::Next);
    EXPECT_EQ(day1[7].login_index, 2);
    EXPECT_FALSE(day1[0].is_last);
    // The first call above already took day 1, so this one grants nothing. The gift count further
    // down would show a second grant.
    EXPECT_TRUE(bonus(game, user).empty());  // once a day

    m_Now += 6 * 3600;  // later the same day (10:00 to 16:00)
    EXPECT_TRUE(bonus(game, user).empty());
    // 16:00 plus 12 hours is 04:00 of the next date, only 18 hours after the first claim. The
    // bonus is due again because the date changed, not because a full day passed.
    m_Now += 12 * 3600;  // the next morning
    auto day2 = bonus(game, user);
    ASSERT_EQ(day2.size(), 8u);
    EXPECT_EQ(day2[0].bonus_state, eLoginBonusState::Past);
    EXPECT_EQ(day2[1].bonus_state, eLoginBonusState::Current);
    EXPECT_EQ(day2[2].bonus_state, eLoginBonusState::None);
    EXPECT_EQ(day2[7].bonus_state, eLoginBonusState::Next);
    EXPECT_EQ(day2[7].login_index, 3);

    // Both days' rewards wait in the box, after the welcome presents, oldest first.
    auto gifts = list(game, user);
    // Ten welcome presents, then two rewards for each claimed day: day 1 at indexes 10 and 11, day
    // 2 at 12 and 13. The messages are therefore checked at 10 and 12.
    ASSERT_EQ(gifts.size(), 10u + 2u + 2u);
    EXPECT_EQ(gifts[10].message, "$Present_LoginBonus:1");
    EXPECT_EQ(gifts[12].message, "$Present_LoginBonus:2");
    for (size_t i = 1; i < gifts.size(); ++i) EXPECT_LT(gifts[i - 1].id, gifts[i].id);
    EXPECT_EQ(gifts[0].limit_date, "9999-12-31 23:59:59");
    EXPECT_FALSE(gifts[0].create_date.empty());
}

TEST_F(GiftTest, APresentIsReceivedOnceAndOnlyByItsOwner) {
    Client game = client();
    int64_t user = game.signIn();
    auto gifts = list(game, user);
    // Refers into the local list fetched before the receipt, so its id and count can still be used
    // once the present has left the box.
    const Network::cGiftItem& drinks = gifts[2];
    ASSERT_EQ(drinks.item_id, 6);
    int64_t before = held(user, 4, 6);

    Network::cReceiveGiftParam one(user, {drinks.id});
    auto first = Client::read<Network::cReceiveGiftResultSet>(game.send(A::Gift::receiveGift, one));
    ASSERT_EQ(first.result.size(), 1u);
    EXPECT_EQ(first.result[0].gift_state, eGiftState::Successful);
    EXPECT_EQ(held(user, 4, 6), before + drinks.item_count);
    // The same request again (a double tap) answers as the first did and gives nothing more; a
    // fresh request for the same present finds it received.
    game.send(A::Gift::receiveGift, one);
    EXPECT_EQ(held(user, 4, 6), before + drinks.item_count);
    // Pairs a received id with one that is not in the box. Results come in the order of the ids
    // asked for, and an unusable id gets its own state while the request as a whole still answers.
    Network::cReceiveGiftParam again(user, {drinks.id, 999});
    auto second = Client::read<Network::cReceiveGiftResultSet>(game.send(A::Gift::receiveGift, again));
    ASSERT_EQ(second.result.size(), 2u);
    EXPECT_EQ(second.result[0].gift_state, eGiftState::AlreadyReceived);
    EXPECT_EQ(second.result[1].gift_state, eGiftState::NotFound);

    Client other = client("device-2");
    int64_t stranger = other.signIn();
    // The fourth present is still unreceived, so NotFound here comes from the ownership alone. The
    // owner's list, shorter by just the drinks, shows the attempt took nothing.
    auto theirs = Client::read<Network::cReceiveGiftResultSet>(
        other.send(A::Gift::receiveGift, Network::cReceiveGiftParam(stranger, {gifts[3].id})));
    EXPECT_EQ(theirs.result[0].gift_state, eGiftState::NotFound);
    EXPECT_EQ(list(game, user).size(), gifts.size() - 1);
}

TEST_F(GiftTest, ReceivingAllTakesEveryPresentAndPresentsTheNewUnit) {
    Client game = client();
    int64_t user = game.signIn();
    auto gifts = list(game, user);
    int64_t coins = store().integer("SELECT coin FROM users WHERE user_id = ?1", {user}).value_or(0);
    // One present has run out.
    store().run("UPDATE gifts SET expires = ?1 WHERE gift_id = ?2", {m_Now.load() - 1, gifts[5].id});
    auto all = Client::read<Network::cReceiveGiftResultSet>(
        game.send(A::Gift::receiveGiftAll, Network::cUserIdParam(user)));
    // The custom skill and the exchange card, the last welcome presents, wait for their own steps.
    ASSERT_TRUE(gifts.back().is_card);
    ASSERT_EQ(gifts[gifts.size() - 2].item_category, GM::eItemCategory::CustomSkill);
    // Of ten presents, two are left out, which gives eight results. The expired one is among them
    // but is not received, so seven succeed, which is the list size less three.
    ASSERT_EQ(all.result.size(), gifts.size() - 2);
    int received = 0;
    for (const auto& r : all.result) received += r.gift_state == eGiftState::Successful;
    EXPECT_EQ(received, static_cast<int>(gifts.size()) - 3);
    // The results keep the order of the box, so the present expired above, at index 5, is found at
    // the same index.
    EXPECT_EQ(all.result[5].gift_state, eGiftState::Expiration);
    ASSERT_EQ(all.unit.size(), 1u);
    ASSERT_TRUE(all.unit[0].unit_level1_param);
    EXPECT_EQ(all.unit[0].unit_level1_param->unit_id, 2);
    EXPECT_FALSE(all.unit[0].unit_composed_param);  // a unit not owned before
    EXPECT_EQ(store().integer("SELECT coin FROM users WHERE user_id = ?1", {user}), coins + 3000);
    auto left = list(game, user);
    // Only the skill and the card remain. The expired present is no longer listed either, or there
    // would be three.
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE(left[1].is_card);
}

TEST_F(GiftTest, AnExchangeCardBecomesOneUnitOfItsListOnce) {
    Client game = client();
    int64_t user = game.signIn();
    // Taken by value because the list is a temporary; a reference to its last element would dangle
    // after this line.
    const Network::cGiftItem card = list(game, user).back();
    ASSERT_TRUE(card.is_card);
    auto offered = Client::read<Network::cItemInfoList>(
        game.send(A::Gift::getAbleExchangeList, Network::cGiftExchangeParam(user, card.id)));
    ASSERT_EQ(offered.item_list.size(), 4u);
    for (const auto& item : offered.item_list) {
        ASSERT_TRUE(item.unit_info);
        EXPECT_EQ(item.unit_info->unit_id, item.item_id);
    }
    const auto& chosen = offered.item_list[3];
    // The chosen unit must not be held yet. No matching row gives an empty optional, which reads
    // as false, and the same query after the exchange must find one.
    ASSERT_FALSE(
        store().integer("SELECT 1 FROM units WHERE user_id = ?1 AND unit_id = ?2", {user, chosen.item_id}));

    // Refused and nothing spent: a unit the card does not offer, and a present that is no card.
    Network::cGiftExchangeParam wrong(user, card.id, GM::eItemCategory::Unit, 1);
    EXPECT_EQ(game.send(A::Gift::exchangeCard, wrong).code, Network::cErrorCode::Error_ItemNotExist);
    const Network::cGiftItem coins = list(game, user).front();
    // Names a unit that the card does offer, so the refusal can only come from the present not
    // being a card.
    Network::cGiftExchangeParam notCard(user, coins.id, GM::eItemCategory::Unit, chosen.item_id);
    EXPECT_EQ(game.send(A::Gift::exchangeCard, notCard).code, Network::cErrorCode::Error_ItemNotExist);
    EXPECT_EQ(list(game, user).size(), 10u);

    Network::cGiftExchangeParam take(user, card.id, chosen.item_category, chosen.item_id);
    auto got = Client::read<Network::cReceiveGiftResultSet>(game.send(A::Gift::exchangeCard, take));
    ASSERT_EQ(got.unit.size(), 1u);
    ASSERT_TRUE(got.unit[0].unit_level1_param);
    EXPECT_EQ(got.unit[0].unit_level1_param->unit_id, chosen.item_id);
    EXPECT_TRUE(
        store().integer("SELECT 1 FROM units WHERE user_id = ?1 AND unit_id = ?2", {user, chosen.item_id}));
    EXPECT_EQ(list(game, user).size(), 9u);
    // A second exchange of the spent card is refused.
    EXPECT_EQ(game.send(A::Gift::exchangeCard, take).code, Network::cErrorCode::Error_ItemNotExist);
}

TEST_F(GiftTest, ACustomSkillPresentIsExchangedForItsRunesOnce) {
    Client game = client();
    int64_t user = game.signIn();
    auto gifts = list(game, user);
    const Network::cGiftItem skill = gifts[gifts.size() - 2];
    ASSERT_EQ(skill.item_category, GM::eItemCategory::CustomSkill);
    auto info = Client::read<Network::cCustomSkill>(
        game.send(A::Gift::getGiftCustomSkillParam, Network::cGiftExchangeParam(user, skill.id)));
    EXPECT_EQ(info.id, skill.id);
    EXPECT_EQ(info.type, GM::eCustomSkillType::Attack);
    EXPECT_EQ(info.grade, GM::eCustomSkillGrade::B1);
    EXPECT_GT(info.value, 0);
    // The amount must be above zero, or the later check of the rune count would pass even if
    // nothing were given.
    ASSERT_GT(info.unuse_item.item_count, 0);
    // A present that is no custom skill is refused, and so is one of another account.
    EXPECT_EQ(
        game.send(A::Gift::getGiftCustomSkillParam, Network::cGiftExchangeParam(user, gifts[0].id)).code,
        Network::cErrorCode::Error_ItemNotExist);
    Client other = client("device-2");
    // The stranger's refused conversion must leave the skill in place: the owner's conversion of
    // the same present below still succeeds.
    int64_t stranger = other.signIn();
    EXPECT_EQ(
        other.send(A::Gift::convertCustomSkillToItem, Network::cGiftExchangeParam(stranger, skill.id)).code,
        Network::cErrorCode::Error_ItemNotExist);

    // The rune's item id comes from the skill's own info, and the count before the exchange is the
    // base for both checks that follow.
    const int64_t runes = held(user, 4, info.unuse_item.item_id);
    EXPECT_EQ(game.send(A::Gift::convertCustomSkillToItem, Network::cGiftExchangeParam(user, skill.id)).code,
              0);
    EXPECT_EQ(held(user, 4, info.unuse_item.item_id), runes + info.unuse_item.item_count);
    EXPECT_EQ(list(game, user).size(), gifts.size() - 1);
    EXPECT_EQ(game.send(A::Gift::convertCustomSkillToItem, Network::cGiftExchangeParam(user, skill.id)).code,
              Network::cErrorCode::Error_ItemNotExist);
    // Still one gain above the base, so the refused repeat added no runes.
    EXPECT_EQ(held(user, 4, info.unuse_item.item_id), runes + info.unuse_item.item_count);
}

}  // namespace
}  // namespace Braxo::Local::Testing
