// The unit, party and item lists: what a new account owns, with its stats worked out from the
// game's master data, and parties changed only whole and valid.
#include <algorithm>

#include "server/actions/unit_actions.h"
#include "server/error_code.h"
#include "server_fixture.h"

namespace Braxo::Local::Testing {
namespace {

namespace U = Network::Actions::Unit;
using Network::cErrorCode;

using UnitTest = ServerTest;

// The account is made by the first sign-in, and what it owns is read back three ways: the unit
// list, a single unit, and the parties. The combined request at the end must then agree with the
// first and the last in size.
TEST_F(UnitTest, ANewAccountOwnsTheStartingUnitsInItsParties) {
    Client game = client();
    int64_t user = game.signIn();
    auto reply = game.send(U::getUserUnitList, Network::cUserIdParam(user));
    // A refusal stops the test here with its payload shown, before that payload is read as a unit
    // list.
    ASSERT_EQ(reply.code, 0) << reply.payload;
    auto units = Client::read<Network::cUserUnitList>(reply).unit_list;
    // Enough units that forming a party is a choice; the first four fill the parties.
    ASSERT_EQ(units.size(), 9u);
    std::vector<int64_t> ids;
    for (const auto& unit : units) ids.push_back(unit.unit_id);
    // The order is compared too, and the checks below rely on it: units[0] is the knight because
    // id 1 comes first.
    EXPECT_EQ(ids, (std::vector<int64_t>{1, 4, 9, 17, 21, 24, 30, 34, 36}));
    const Network::cUnitData& knight = units[0];
    // Level 1 of the unit table: attack 100, life 1200, cost 8; the cap is the table's top step.
    EXPECT_EQ(knight.level, 1);
    EXPECT_EQ(knight.attack, 100);
    EXPECT_EQ(knight.life, 1200);
    EXPECT_EQ(knight.cost, 8);
    EXPECT_EQ(knight.max_level, 30);
    EXPECT_EQ(knight.current_level_exp, 0);
    EXPECT_GT(knight.next_level_exp, 0);
    // Both sides become plain numbers, so a failure prints them as integers.
    EXPECT_EQ(static_cast<int>(knight.element), static_cast<int>(GM::eElement::Flame));
    // An assertion that ends the test, because skill[0] on an empty list would be undefined
    // behaviour.
    ASSERT_FALSE(knight.skill.empty());
    EXPECT_TRUE(knight.skill[0].is_action);
    EXPECT_EQ(knight.action_skill.level, 1);
    EXPECT_GT(knight.action_skill.cool_down_time, 0);
    EXPECT_EQ(knight.passive_skills.size(), 2u);

    auto one = game.send(U::getUserUnitInfo, Network::cSendUnitInfo(user, 17));
    EXPECT_EQ(Client::read<Network::cUnitData>(one).unit_id, 17);
    // Id 2 falls between the owned 1 and 4, so the server has to look at what the account owns,
    // not at the range of ids.
    EXPECT_EQ(game.send(U::getUserUnitInfo, Network::cSendUnitInfo(user, 2)).code,
              cErrorCode::Error_UnitNotExist);

    // The request names party 0, yet the answer holds all five: the number does not narrow the
    // list.
    auto parties = Client::read<Network::cPartyList>(game.send(U::getPartyList, Network::cPartyInfo(user, 0)))
                       .party_list;
    ASSERT_EQ(parties.size(), 5u);
    EXPECT_EQ(parties[0].member01, 1);
    EXPECT_EQ(parties[0].member03, 34);
    EXPECT_EQ(parties[0].member04, 9);
    auto all = Client::read<Network::cAllUserUnitInfo>(
        game.send(U::getUserAllUnitInfoList, Network::cUserIdParam(user)));
    EXPECT_EQ(all.unit_list.size(), 9u);
    EXPECT_EQ(all.party_list.size(), 5u);
}

TEST_F(UnitTest, APartyListIsStoredWholeOrNotAtAll) {
    Client game = client();
    int64_t user = game.signIn();
    // Parties are numbered from 0, and -1 marks an empty place.
    auto party = [&](int32_t number, int64_t a, int64_t b, int64_t c, int64_t d) {
        Network::cPartyInfo p(user, number);
        p.member01 = a;
        p.member02 = b;
        p.member03 = c;
        p.member04 = d;
        return p;
    };
    // The list is taken by value, so the move empties a copy and the cases below keep theirs for
    // the call.
    auto update = [&](std::vector<Network::cPartyInfo> parties) {
        Network::cPartyList list;
        list.party_list = std::move(parties);
        return game.send(U::updatePartyList, list).code;
    };
    // Only two of the five parties are sent, and the rest keep their units. The 0 given as the
    // second member of party 1 is accepted and reads back as -1 below. Repeated -1 places do not
    // count as a unit used twice.
    ASSERT_EQ(update({party(0, 34, 1, -1, -1), party(1, 17, 0, -1, -1)}), 0);

    struct Case {
        const char* what;
        std::vector<Network::cPartyInfo> parties;
        int code;
    };
    // Party 5 is the first number past the valid 0 to 4. In the list of two, party 2 is valid
    // alone and party 3 names unit 99, which is not owned: storing party by party would leave 17
    // in party 2, where the last check expects 1.
    const Case refused[] = {
        {"a unit not owned", {party(0, 1, 2, -1, -1)}, cErrorCode::Error_UnitNotExist},
        {"a unit twice", {party(0, 1, 1, -1, -1)}, cErrorCode::Error_InvalidParams},
        {"no unit at all", {party(0, -1, -1, -1, -1)}, cErrorCode::Error_InvalidParams},
        {"a party past the last", {party(5, 1, -1, -1, -1)}, cErrorCode::Error_InvalidParams},
        {"a good party before a bad one",
         {party(2, 17, -1, -1, -1), party(3, 99, -1, -1, -1)},
         cErrorCode::Error_UnitNotExist},
        {"another account's party", {Network::cPartyInfo(user + 1, 0)}, cErrorCode::Error_InvalidParams},
    };
    for (const Case& c : refused) EXPECT_EQ(update(c.parties), c.code) << c.what;

    // Read only after all the refused lists, so a trace left by one of them in these places shows
    // here.
    auto stored = Client::read<Network::cPartyList>(game.send(U::getPartyList, Network::cPartyInfo(user, 0)))
                      .party_list;
    EXPECT_EQ(stored[0].member01, 34);
    EXPECT_EQ(stored[0].member02, 1);
    EXPECT_EQ(stored[1].member01, 17);
    EXPECT_EQ(stored[1].member02, -1);
    EXPECT_EQ(stored[2].member01, 1);  // untouched by the refused list
}

TEST_F(UnitTest, TheItemListNamesEachItemWithItsMasterValues) {
    Client game = client();
    int64_t user = game.signIn();
    auto reply = game.send(Network::Actions::Item::getUserItemList, Network::cUserIdParam(user));
    ASSERT_EQ(reply.code, 0) << reply.payload;
    auto items = Client::read<Network::cItemInfoList>(reply).item_list;
    ASSERT_EQ(items.size(), 14u);
    // The item is matched by category and id together.
    auto potion = std::find_if(items.begin(), items.end(), [](const auto& item) {
        return item.item_category == GM::eItemCategory::ConsumerGoods && item.item_id == 6;
    });
    // The iterator is dereferenced next, which the end of the list does not allow.
    ASSERT_NE(potion, items.end());
    EXPECT_EQ(potion->item_count, 3);
    EXPECT_TRUE(potion->is_usable);
}

// The first read matters as much as the last: without it, a unit that was never marked new would
// pass.
TEST_F(UnitTest, ANewUnitIsSeenOnce) {
    Client game = client();
    int64_t user = game.signIn();
    EXPECT_TRUE(
        Client::read<Network::cUnitData>(game.send(U::getUserUnitInfo, Network::cSendUnitInfo(user, 1)))
            .is_new);
    // The reply is checked for its code alone; the cleared mark is confirmed by asking for the
    // unit again.
    EXPECT_EQ(game.send(U::lookNewUnit, Network::cSendUnitInfo(user, 1)).code, 0);
    EXPECT_FALSE(
        Client::read<Network::cUnitData>(game.send(U::getUserUnitInfo, Network::cSendUnitInfo(user, 1)))
            .is_new);
}

}  // namespace
}  // namespace Braxo::Local::Testing
