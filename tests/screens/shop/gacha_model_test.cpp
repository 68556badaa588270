// The gacha model against the real local server: the catalogue and prize lists it keeps, the
// prices by kind and first-time flag, the normal gacha's free draw of the day, and tickets.
#include "game_client_fixture.h"
#include "screens/gacha/gacha_manager.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/records/battle_params.h"
#include "server/records/gacha_records.h"

namespace Braxo::Local::Testing {
namespace {

using Cost = GM::eGachaCost;
using Err = View::cGachaManager::eErr;
using Flag = GM::eGachaFlag;
using View::cGachaManager;

constexpr uint32_t kNormal = 1001;
constexpr uint32_t kTicket = 4001;

class GachaModel : public GameClientTest {
  protected:
    void SetUp() override {
        GameClientTest::SetUp();
        cGachaManager::release();
        model = cGachaManager::instance();
        model->getInfo(false);
        EXPECT_TRUE(model->GettingInfo());
        ASSERT_TRUE(
            stepUntil([&] { return !model->GettingInfo() && !model->GettingList() && model->IsGachaOk(); }));
    }
    void TearDown() override {
        settle();
        cGachaManager::release();
        GameClientTest::TearDown();
    }
    // Waits for a draw to be answered and the catalogue that follows it.
    bool drawn() {
        return stepUntil([&] { return !model->Playing() && !model->GettingInfo() && !model->GettingList(); });
    }
    int64_t held(int64_t category, int64_t item) {
        return sqlNumber(
                   "SELECT coalesce(sum(count), 0) FROM items WHERE user_id = ?1 AND category = ?2 AND "
                   "item_id = ?3",
                   {m_User, category, item})
            .value_or(0);
    }
    std::shared_ptr<cGachaManager> model;
};

TEST_F(GachaModel, TheCatalogueIsSortedAndTheTicketPageReadsTheFirstTicketGacha) {
    const auto* list = model->GachaInfoList();
    ASSERT_TRUE(list);
    // Newcomer, event, unit, the tickets newest first, then the normal gacha.
    std::vector<uint32_t> ids;
    for (const auto& info : *list) ids.push_back(info.gacha_id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{3501, 3001, 2101, 4004, 4003, 4002, kTicket, kNormal}));
    ASSERT_TRUE(model->getGachaInfo(cGachaManager::TICKETGACHABASE));
    EXPECT_EQ(model->getGachaInfo(cGachaManager::TICKETGACHABASE)->gacha_id, kTicket);
    EXPECT_EQ(model->GetNormalGachaID(), kNormal);
    EXPECT_EQ(model->checkGacha(77), Err::NotExist);
    ASSERT_TRUE(model->getGachaList(kNormal));
    EXPECT_EQ(model->getGachaList(kNormal)->size(), 22u);
    // An unforced refresh within the hour sends nothing.
    model->getInfo(false);
    EXPECT_FALSE(model->GettingInfo());
}

TEST_F(GachaModel, PricesFollowTheKindAndTheFirstTimeFlags) {
    Network::cGachaInfo* entry = model->getGachaInfo(kTicket);
    ASSERT_TRUE(entry);
    struct Case {
        GM::eGachaType type;
        uint32_t flags;
        int price1, first1, price11, first11;
        int one, eleven;
        Err elevenError;
        bool discountOne, discount11;
    };
    const Case cases[] = {
        {GM::eGachaType::Unit, 0, 30, 15, 300, 250, 30, 300, Err::None, false, false},
        {GM::eGachaType::Unit, 2, 30, 15, 300, 250, 15, 300, Err::None, true, false},
        {GM::eGachaType::Unit, 4, 30, 15, 300, 250, 30, 250, Err::None, false, true},
        {GM::eGachaType::Event, 6, 30, 30, 300, 300, 30, 300, Err::None, false,
         false},  // same price: no discount
        {GM::eGachaType::Newcomer, 0, 50, 50, -1, -1, 50, -1, Err::Disable11, false, false},
        {GM::eGachaType::Normal, 6, 30, 15, 300, 250, -1, -1, Err::None, true, true},
    };
    for (const Case& c : cases) {
        entry->gacha_type = c.type;
        entry->gacha_flag = c.flags;
        entry->gacha_price_1 = c.price1;
        entry->first_discount_1 = c.first1;
        entry->gacha_price_11 = c.price11;
        entry->first_discount_11 = c.first11;
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + static_cast<int>(c.flags));
        EXPECT_EQ(model->CostOne(kTicket), c.one);
        EXPECT_EQ(model->Cost11(kTicket), c.eleven);
        if (c.elevenError != Err::None) {
            EXPECT_EQ(model->Error(), c.elevenError);
            EXPECT_EQ(model->check11(kTicket), Err::Disable11);
        }
        EXPECT_EQ(model->checkDiscountOne(kTicket), c.discountOne);
        EXPECT_EQ(model->checkDiscount11(kTicket), c.discount11);
    }
    EXPECT_EQ(model->CostOne(4321), -1);
    EXPECT_EQ(model->Error(), Err::NotExist);
}

TEST_F(GachaModel, TheNormalGachaDrawsFreeOnceADayAndNeverForCoins) {
    Network::cGachaInfo* normal = model->getGachaInfo(kNormal);
    ASSERT_TRUE(normal);
    EXPECT_TRUE(normal->CheckFlag(Flag::Daily));
    EXPECT_TRUE(normal->CheckFlag(Flag::First));
    EXPECT_EQ(model->checkFree(), 1);
    EXPECT_EQ(model->CostNomal(), 0);
    int64_t units = sqlNumber("SELECT count(*) FROM units WHERE user_id = ?1", {m_User}).value_or(0);

    ASSERT_TRUE(model->playGacha(kNormal, Cost::None));   // sent as a free draw
    EXPECT_FALSE(model->playGacha(kNormal, Cost::None));  // one draw at a time
    ASSERT_TRUE(drawn());
    EXPECT_TRUE(model->PlayOver());
    EXPECT_TRUE(model->PlaySuccess());
    ASSERT_EQ(model->Result().size(), 1u);
    EXPECT_EQ(model->Result()[0].category, GM::eItemCategory::Unit);
    EXPECT_GE(sqlNumber("SELECT count(*) FROM units WHERE user_id = ?1", {m_User}).value_or(0) +
                  sqlNumber("SELECT coalesce(sum(compose_count), 0) FROM units WHERE user_id = ?1", {m_User})
                      .value_or(0),
              units + 1);

    // The catalogue came again without the day's free draw: a coin draw is refused at once.
    normal = model->getGachaInfo(kNormal);
    ASSERT_TRUE(normal);
    EXPECT_FALSE(normal->CheckFlag(Flag::Daily));
    EXPECT_FALSE(normal->CheckFlag(Flag::First));
    EXPECT_EQ(model->checkFree(), 0);
    EXPECT_EQ(model->CostNomal(), -1);
    EXPECT_FALSE(model->playGacha(kNormal, Cost::None));
    EXPECT_FALSE(model->Playing());

    // The next calendar day brings it back.
    m_Now += 86400;
    model->getInfo(true);
    ASSERT_TRUE(stepUntil([&] { return !model->GettingInfo() && !model->GettingList(); }));
    EXPECT_TRUE(model->getGachaInfo(kNormal)->CheckFlag(Flag::Daily));
}

// The free draw of the normal gacha may be a double draw; either way it is the day's only one.
TEST_F(GachaModel, TheFreeDoubleDrawIsTheDaysFreeDrawAndNotAFirstDrawForEver) {
    // With the free draw open, a coin draw costs nothing by the model's reckoning and goes out;
    // the server never sells the normal gacha for coins.
    EXPECT_EQ(model->CostNomal(), 0);
    ASSERT_TRUE(model->playGacha(kNormal, Cost::Coin));
    ASSERT_TRUE(drawn());
    EXPECT_FALSE(model->PlaySuccess());
    EXPECT_TRUE(model->getGachaInfo(kNormal)->CheckFlag(Flag::Daily));

    ASSERT_TRUE(model->playGachaMulti(kNormal, Cost::None));
    EXPECT_EQ(model->GachaCount(), 2);
    ASSERT_TRUE(drawn());
    ASSERT_TRUE(model->PlaySuccess());
    EXPECT_EQ(model->Result().size(), 2u);
    const Network::cGachaInfo* normal = model->getGachaInfo(kNormal);
    ASSERT_TRUE(normal);
    EXPECT_FALSE(normal->CheckFlag(Flag::First));
    EXPECT_FALSE(normal->CheckFlag(Flag::Daily));
    EXPECT_FALSE(model->playGachaMulti(kNormal, Cost::None));
    // Sent as free regardless, the draw is refused.
    ASSERT_TRUE(model->playGacha(kNormal, Cost::Free));
    ASSERT_TRUE(drawn());
    EXPECT_FALSE(model->PlaySuccess());
    EXPECT_EQ(model->Result().size(), 2u);
}

// A catalogue or prize list that does not come does not hold the next request back for an hour, and
// the screen waiting for it can tell it failed; a draw the server refuses carries its code.
TEST_F(GachaModel, AFailedRequestIsMarkedAndAskedAgainAtOnce) {
    failNext("get_info", Network::cErrorCode::Error_Unknown);
    model->getInfo(true);
    ASSERT_TRUE(stepUntil([&] { return !model->GettingInfo(); }));
    EXPECT_TRUE(model->InfoFailed());
    model->getInfo(false);  // within the hour of the failed one
    EXPECT_TRUE(model->GettingInfo());
    EXPECT_FALSE(model->InfoFailed());
    ASSERT_TRUE(stepUntil([&] { return !model->GettingInfo() && !model->GettingList(); }));
    EXPECT_TRUE(model->GachaInfoList());

    failNext("get_list", Network::cErrorCode::Error_Unknown);
    model->getList(true);
    ASSERT_TRUE(stepUntil([&] { return !model->GettingList(); }));
    EXPECT_TRUE(model->ListFailed());
    EXPECT_FALSE(model->IsGachaOk());
    model->getInfo(false);  // the failed list lets the next entry ask for both again
    EXPECT_TRUE(model->GettingInfo());
    ASSERT_TRUE(
        stepUntil([&] { return !model->GettingInfo() && !model->GettingList() && model->IsGachaOk(); }));
    EXPECT_FALSE(model->ListFailed());

    failNext("play", Network::cErrorCode::Error_ComposeLimitOver);
    ASSERT_TRUE(model->playGacha(kNormal, Cost::None));
    ASSERT_TRUE(drawn());
    EXPECT_FALSE(model->PlaySuccess());
    EXPECT_EQ(model->PlayError(), Network::cErrorCode::Error_ComposeLimitOver);
}

// A reply naming what the gacha does not give is not shown.
TEST_F(GachaModel, AResultOutsideThePrizesIsNoResult) {
    const auto* prizes = model->getGachaList(kNormal);
    ASSERT_TRUE(prizes);
    Network::cGachaResult sound;
    sound.gacha_result.push_back(prizes->front());
    EXPECT_TRUE(cGachaManager::IsSoundResult(sound, prizes));
    Network::cGachaResult stranger = sound;
    stranger.gacha_result[0].item_id = 9999;
    if (stranger.gacha_result[0].unit_param.unit_level1_param) {
        auto level1 =
            std::make_shared<Network::cUnitData>(*stranger.gacha_result[0].unit_param.unit_level1_param);
        level1->unit_id = 9999;
        stranger.gacha_result[0].unit_param.unit_level1_param = level1;
    }
    EXPECT_FALSE(cGachaManager::IsSoundResult(stranger, prizes));
    Network::cGachaResult bare = sound;
    bare.gacha_result[0].unit_param.unit_level1_param.reset();
    EXPECT_FALSE(cGachaManager::IsSoundResult(bare, nullptr));
    Network::cGachaResult none = sound;
    none.gacha_result[0].item_count = 0;
    EXPECT_FALSE(cGachaManager::IsSoundResult(none, nullptr));
}

TEST_F(GachaModel, TheCatalogueSortsByKindThenNewestFirst) {
    auto reply = std::make_shared<std::vector<Network::cGachaInfo>>();
    auto add = [&](uint32_t id, GM::eGachaType type) {
        Network::cGachaInfo info;
        info.gacha_id = id;
        info.gacha_type = type;
        reply->push_back(info);
    };
    using T = GM::eGachaType;
    add(1001, T::Normal);
    add(2001, T::Unit);
    add(4001, T::Ticket);
    add(1002, T::Normal);
    add(3001, T::Event);
    add(2002, T::Unit);
    add(5001, T::Newcomer);
    model->onSuccessGetGachaInfo(reply);
    const auto* list = model->GachaInfoList();
    ASSERT_TRUE(list);
    std::vector<uint32_t> ids;
    for (const auto& info : *list) ids.push_back(info.gacha_id);
    ASSERT_EQ(ids.size(), 7u);
    EXPECT_EQ(std::vector<uint32_t>(ids.begin(), ids.begin() + 5),
              (std::vector<uint32_t>{5001, 3001, 2002, 2001, 4001}));
    EXPECT_EQ(model->GetNormalGachaID(), 1002u);  // the higher of the two
    EXPECT_EQ(model->GetUnitGachaID(), 2002u);
    EXPECT_EQ(model->getGachaInfo(cGachaManager::TICKETGACHABASE)->gacha_id, kTicket);
}

TEST_F(GachaModel, TicketsAreCountedOnceTheItemsAreThereAndSpentByTheDraw) {
    EXPECT_EQ(model->_checkTicket(kTicket), -1);  // fetches the items
    ASSERT_TRUE(stepUntil([&] { return model->ItemList != nullptr; }));
    EXPECT_EQ(model->getTicket(kTicket), 0);
    EXPECT_EQ(model->Error(), Err::Shortage);
    EXPECT_EQ(model->_checkTicket(kNormal), 0);  // no ticket for this gacha

    sql("INSERT INTO items (user_id, category, item_id, count) VALUES (?1, 4, 9, 3)", {m_User});
    model->ClearUserItemList();
    EXPECT_EQ(model->getTicket(kTicket), -1);
    ASSERT_TRUE(stepUntil([&] { return model->ItemList != nullptr; }));
    EXPECT_EQ(model->getTicket(kTicket), 3);

    model->setGachaCount(0);
    EXPECT_TRUE(model->playGachaMulti(kTicket, Cost::None));  // nothing to send
    EXPECT_FALSE(model->Playing());
    model->setGachaCount(2);
    ASSERT_TRUE(model->playGachaMulti(kTicket, Cost::None));
    ASSERT_TRUE(drawn());
    EXPECT_TRUE(model->PlaySuccess());
    EXPECT_EQ(model->Result().size(), 2u);
    EXPECT_EQ(held(4, 9), 1);

    // More tickets than held: the server refuses and the draw reports a failure.
    model->setGachaCount(5);
    ASSERT_TRUE(model->playGachaMulti(kTicket, Cost::None));
    ASSERT_TRUE(drawn());
    EXPECT_FALSE(model->PlaySuccess());
    EXPECT_EQ(model->Result().size(), 2u);  // the last draw's items are kept
    EXPECT_EQ(held(4, 9), 1);
}

// The draw rules' own checks, which no screen asks (the screen compares prices with gems itself):
// a gem draw the gems cover or not, an unknown gacha, the normal gacha's coin price, first-time
// prices of the unit gacha, tickets taken from the session's support items, and prizes of no weight.
TEST_F(GachaModel, TheDrawChecksTellShortagesUnknownGachasAndPrizesOfNoWeight) {
    auto& session = Sys::cGlobalValue::instance();
    ASSERT_TRUE(session.userInfo());
    const int gems = static_cast<int>(session.gem());
    EXPECT_EQ(model->_getcoin(), static_cast<int>(session.userInfo()->coin));
    Network::cGachaInfo* unit = model->getGachaInfo(model->GetUnitGachaID());
    ASSERT_TRUE(unit);
    unit->gacha_flag = 0;
    struct Case {
        int price;
        Err err;
    } prices[] = {{gems, Err::None}, {gems + 1, Err::Shortage}, {0, Err::None}};
    for (const Case& c : prices) {
        unit->gacha_price_1 = c.price;
        EXPECT_EQ(model->check(unit->gacha_id), c.err) << c.price;
        EXPECT_EQ(model->checkUnit(), c.err) << c.price;
    }
    EXPECT_EQ(model->check(77), Err::NotExist);
    EXPECT_EQ(model->check(kNormal), Err::None);  // no gem price: never short

    unit->gacha_price_1 = 30;
    unit->first_discount_1 = 15;
    unit->gacha_price_11 = 300;
    unit->first_discount_11 = 250;
    unit->gacha_flag = static_cast<uint32_t>(Flag::FirstMulti);
    EXPECT_FALSE(model->_checkDiscountOne(unit->gacha_id));
    EXPECT_TRUE(model->checkDiscountUnit11());
    unit->gacha_flag = static_cast<uint32_t>(Flag::First);
    EXPECT_TRUE(model->_checkDiscountOne(unit->gacha_id));
    EXPECT_FALSE(model->checkDiscountUnit11());

    Network::cGachaInfo* normal = model->getGachaInfo(kNormal);
    ASSERT_TRUE(normal);
    normal->coin = model->_getcoin() + 1;
    EXPECT_EQ(model->checkNormal(), Err::Shortage);
    normal->coin = model->_getcoin();
    EXPECT_EQ(model->checkNormal(), Err::None);

    // Tickets: what the server holds bounds what the session's support items give up.
    sql("INSERT INTO items (user_id, category, item_id, count) VALUES (?1, 4, 9, 3)", {m_User});
    model->ClearUserItemList();
    model->getTicket(kTicket);
    ASSERT_TRUE(stepUntil([&] { return model->ItemList != nullptr; }));
    session.consumeItemList =
        std::make_shared<std::vector<Network::cConsumeItemInfo>>(std::vector<Network::cConsumeItemInfo>{
            {GM::eItemCategory::ConsumerGoods, 9, 3}, {GM::eItemCategory::ConsumerGoods, 1, 2}});
    EXPECT_FALSE(model->_useTicket(kTicket, 4));  // more than held: nothing changes
    EXPECT_EQ((*session.consumeItemList)[0].item_count, 3);
    EXPECT_TRUE(model->_useTicket(kTicket, 2));
    EXPECT_EQ((*session.consumeItemList)[0].item_count, 1);
    EXPECT_EQ((*session.consumeItemList)[1].item_count, 2);
    EXPECT_FALSE(model->_useTicket(kNormal, 1));  // no ticket for it
    session.consumeItemList.reset();

    // Prizes that all weigh nothing are no prizes.
    auto prizes = std::make_shared<std::vector<Network::cGachaItem>>();
    Network::cGachaItem weightless;
    weightless.gacha_id = unit->gacha_id;
    weightless.weight = 0;
    prizes->push_back(weightless);
    model->onSuccessGetGachaList(prizes);
    unit->gacha_price_1 = 0;
    EXPECT_EQ(model->check(unit->gacha_id), Err::NoItem);
    EXPECT_EQ(model->checkNormal(), Err::NoItem);
}

TEST_F(GachaModel, OnlyTheDrawsOwnReplyReportsTheDraw) {
    failNext("play", Network::cErrorCode::Error_Unknown);
    ASSERT_TRUE(model->playGacha(kNormal, Cost::None));
    // A prize-list reply that comes in while the draw is in flight does not report the draw.
    model->onSuccessGetGachaList(std::make_shared<std::vector<Network::cGachaItem>>());
    EXPECT_FALSE(model->PlayOver());
    ASSERT_TRUE(drawn());
    EXPECT_TRUE(model->PlayOver());
    EXPECT_FALSE(model->PlaySuccess());  // the refused draw, not the list, is what was reported
}

// The model's own user refresh, which no screen asks for, brings the server's record into the
// session; a draw whose user and unit refreshes fail is still the draw it was.
TEST_F(GachaModel, TheUserRefreshesBringTheRecordAndTheirFailuresLeaveTheDrawAsItWas) {
    auto& session = Sys::cGlobalValue::instance();
    sql("UPDATE users SET coin = 4321 WHERE user_id = ?1", {m_User});
    model->SyncUserInfo();
    ASSERT_TRUE(stepUntil([&] { return session.userInfo() && session.userInfo()->coin == 4321; }));

    failNext("getUserInfo", Network::cErrorCode::Error_Unknown);
    failNext("getUserUnitList", Network::cErrorCode::Error_Unknown);
    ASSERT_TRUE(model->playGacha(kNormal, Cost::None));
    ASSERT_TRUE(drawn());
    settle();
    EXPECT_TRUE(model->PlaySuccess());
    EXPECT_EQ(model->Result().size(), 1u);
}

}  // namespace
}  // namespace Braxo::Local::Testing
