// The shop model against the real local server: the lists it keeps by kind and when it asks for
// them again, the periods by the server clock, buying, selling, reshuffling, and the draw that asks
// the shops to refresh. The server's shop table sells at fixed prices (see assets/server/shop.csv).
#include <ctime>

#include "game_client_fixture.h"
#include "screens/gacha/gacha_manager.h"
#include "screens/shop/shop_manager.h"
#include "server/error_code.h"
#include "server/records/shop_records.h"

namespace Braxo::Local::Testing {
namespace {

using GM::eShop;
using Network::cShopInfo;
using View::cShopManager;

constexpr int64_t kStaminaDrink = 3001;   // Stamina Drink S for 1000 coins, no limit
constexpr int64_t kGuerrillaNoon = 2001;  // open from 12:00 to 14:00, for gems
constexpr int64_t kEmberShard = 1;        // material 1, sold for 50 coins

class ShopModel : public GameClientTest {
  protected:
    void SetUp() override {
        GameClientTest::SetUp();
        cShopManager::release();
        model = cShopManager::instance();
    }
    void TearDown() override {
        settle();
        cShopManager::release();
        GameClientTest::TearDown();
    }
    // Local midnight of the server's day, as the server counts the guerrilla hours.
    int64_t midnight() const {
        std::time_t t = static_cast<std::time_t>(m_Now.load());
        std::tm local{};
        localtime_r(&t, &local);
        return m_Now - (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
    }
    // An unforced refresh: whether it went to the server, waited to its end.
    bool refreshed(bool force = false) {
        int64_t before = requests();
        model->UpdateShopInfo(force);
        settle();
        return requests() > before;
    }
    int64_t requests() {
        std::string log = logText();
        int64_t count = 0;
        for (size_t at = log.find("shop/get_info"); at != std::string::npos;
             at = log.find("shop/get_info", at + 1))
            ++count;
        return count;
    }
    // The client's server clock moves with the next reply.
    void moveClock(int64_t seconds) {
        m_Now += seconds;
        model->SyncUserInfo();
        settle();
    }
    int64_t coins() { return sqlNumber("SELECT coin FROM users WHERE user_id = ?1", {m_User}).value_or(-1); }
    int64_t gems() {
        return sqlNumber("SELECT free_gem + charge_gem FROM users WHERE user_id = ?1", {m_User}).value_or(-1);
    }
    int64_t held(int64_t category, int64_t item) {
        return sqlNumber(
                   "SELECT coalesce(sum(count), 0) FROM items WHERE user_id = ?1 AND category = ?2 AND "
                   "item_id = ?3",
                   {m_User, category, item})
            .value_or(0);
    }
    const cShopInfo* entry(eShop kind, int64_t id) {
        if (!model->ShopAll()) return nullptr;
        const auto& shop = (*model->ShopAll())[static_cast<size_t>(kind)];
        if (!shop) return nullptr;
        for (const cShopInfo& e : *shop)
            if (e.id == id) return &e;
        return nullptr;
    }
    std::shared_ptr<cShopManager> model;
};

TEST_F(ShopModel, TheListsArriveByKindAndAreAskedForAgainAtMostOnceAMinute) {
    // Before the first reply there are no lists at all, which the shop windows wait for; a failed
    // first request leaves it so.
    EXPECT_FALSE(model->ShopAll());
    EXPECT_FALSE(model->NormalShop());
    EXPECT_EQ(model->getGuerrillaTime(), -1);
    settle();
    model = (cShopManager::release(), cShopManager::instance());
    failNext("get_info", Network::cErrorCode::Error_Unknown);
    ASSERT_TRUE(refreshed());
    EXPECT_FALSE(model->ShopAll());
    model = (cShopManager::release(), cShopManager::instance());
    ASSERT_TRUE(refreshed());  // the first refresh needs no reason
    ASSERT_TRUE(model->ShopAll());
    EXPECT_EQ(model->ShopAll()->size(), 10u);
    EXPECT_FALSE((*model->ShopAll())[static_cast<size_t>(eShop::Guerrilla)]);  // not listed yet
    EXPECT_EQ(model->getGuerrillaTime(), 0);
    ASSERT_TRUE(model->NormalShop());
    EXPECT_EQ(model->NormalShop()->size(), 4u);
    EXPECT_EQ(model->lineupCost(), 10);  // the first normal entry carries the reshuffle price
    ASSERT_TRUE(model->ConsumptionShop());
    EXPECT_EQ(model->ConsumptionShop()->size(), 8u);
    ASSERT_TRUE(model->AccountingShop());
    EXPECT_FALSE(model->AccountingShop()->empty());
    EXPECT_EQ(model->AccountingShop()->front().store_id(), model->AccountingShop()->front().item_id);
    EXPECT_FALSE(model->GuerrillaShop());  // 10:00: the guerrilla shop opens at noon
    // The pawn shop buys what the start gives: accessories, and the three shards of the workshop.
    ASSERT_TRUE(model->PawunShop());
    for (const cShopInfo& e : *model->PawunShop())
        EXPECT_TRUE(e.item_category == GM::eItemCategory::Accessory ||
                    (e.item_category == GM::eItemCategory::Material && e.item_id == 2))
            << static_cast<int>(e.item_category) << "/" << e.item_id;
    ASSERT_TRUE(model->CampaignTop());  // the first campaign set of the paid list
    EXPECT_EQ(model->CampaignTop()->store_id(), 13);
    // The point exchange runs as long as the point-collection event it spends; the campaign sets to
    // the end of the week.
    int64_t week = 7 * 24 * 3600;
    ASSERT_TRUE(stepUntil([&] { return model->ExchangePointInfo().has_value(); }));  // asked after the lists
    EXPECT_GT(model->getShopTimeRemain(eShop::PointExchange), 0);
    EXPECT_GT(model->getShopTimeRemain(eShop::Accounting), 0);
    EXPECT_LE(model->getShopTimeRemain(eShop::Accounting), week);

    // Within the minute nothing is sent; a request, a force or a minute gone by sends again.
    EXPECT_FALSE(refreshed());
    model->requestUpdate();
    EXPECT_TRUE(refreshed());
    EXPECT_FALSE(refreshed());
    EXPECT_TRUE(refreshed(true));
    moveClock(59);
    EXPECT_FALSE(refreshed());
    moveClock(2);
    EXPECT_TRUE(refreshed());

    // A failed list still counts as a refresh: the next unforced one waits its minute, and the
    // lists held stay.
    moveClock(61);
    failNext("get_info", Network::cErrorCode::Error_Unknown);
    EXPECT_TRUE(refreshed());
    EXPECT_FALSE(refreshed());
    ASSERT_TRUE(model->NormalShop());
    EXPECT_FALSE(model->IsBusy());
}

TEST_F(ShopModel, TheGuerrillaShopCountsDownItsHoursAndKeepsItsListAfterThem) {
    int64_t day = midnight();
    m_Now = day + 12 * 3600 + 30 * 60;  // 12:30
    ASSERT_TRUE(refreshed());
    ASSERT_TRUE(model->GuerrillaShop());
    ASSERT_TRUE(model->GuerrillaTop());
    EXPECT_EQ(model->GuerrillaTop()->id, kGuerrillaNoon);
    int64_t left = model->getShopTimeRemain(eShop::Guerrilla);
    EXPECT_GE(left, 90 * 60 - 2);
    EXPECT_LE(left, 90 * 60);
    // The consumption shop has no end date: its period never ends.
    EXPECT_GT(model->getShopTimeRemain(eShop::Consumption), int64_t{100} * 365 * 86400);

    // At 14:30 the server lists no guerrilla entry: the old list stays, its time is up, and the
    // model asks again once, not on every look.
    moveClock(2 * 3600);
    int64_t before = requests();
    EXPECT_EQ(model->getShopTimeRemain(eShop::Guerrilla), 0);
    settle();
    EXPECT_EQ(requests(), before + 1);
    ASSERT_TRUE(model->GuerrillaShop());
    EXPECT_EQ(model->GuerrillaTop()->id, kGuerrillaNoon);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(model->getShopTimeRemain(eShop::Guerrilla), 0);
    settle();
    EXPECT_EQ(requests(), before + 1);

    // Bought after its hours, the entry is refused as expired and nothing is paid.
    int64_t gemsBefore = gems();
    model->setTarget(model->GuerrillaTop(), 1);
    ASSERT_TRUE(model->buyConsumption());
    settle();
    EXPECT_FALSE(model->BuyResult());
    EXPECT_FALSE(model->IsBusy());
    EXPECT_EQ(gems(), gemsBefore);
}

TEST_F(ShopModel, APurchaseIsPaidOnceAndTheListFollowsIt) {
    ASSERT_TRUE(refreshed());
    const cShopInfo* drink = entry(eShop::Consumption, kStaminaDrink);
    ASSERT_TRUE(drink);
    int64_t coinsBefore = coins();
    int64_t drinks = held(4, 6);

    EXPECT_FALSE(model->buyConsumption());  // no target
    model->setTarget(drink, 0);
    EXPECT_FALSE(model->buyConsumption());  // nothing to buy
    model->setTargetCount(3);
    model->restTarget();  // given up: neither the entry nor the count is left to buy
    EXPECT_FALSE(model->getTarget());
    EXPECT_EQ(model->getTargetCount(), 0);
    EXPECT_FALSE(model->buyConsumption());
    model->setTarget(drink, 1);
    model->setTargetCount(2);
    EXPECT_EQ(model->getTargetCount(), 2);
    ASSERT_TRUE(model->buyConsumption());
    EXPECT_FALSE(model->buyConsumption());  // one request at a time
    EXPECT_FALSE(model->getTarget());
    settle();
    ASSERT_TRUE(model->BuyResult());
    EXPECT_EQ(model->BuyResult()->item_count, 2);  // the number bought
    EXPECT_EQ(model->BuyResult()->item_possession, drinks + 2);
    EXPECT_EQ(coins(), coinsBefore - 2000);
    EXPECT_EQ(held(4, 6), drinks + 2);
    const cShopInfo* after = model->GetShopInfoByInfo(drink);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->item_possession, drinks + 2);
    EXPECT_EQ(after->item_count, 1);  // the list keeps the entry's own count
    EXPECT_EQ(Sys::cGlobalValue::instance().userInfo()->coin, coinsBefore - 2000);  // the session follows

    // A normal-shop entry sells once per lineup.
    const cShopInfo& first = model->NormalShop()->front();
    cShopInfo normal(&first);
    model->setTarget(&normal, 1);
    ASSERT_TRUE(model->buyConsumption());
    settle();
    ASSERT_TRUE(model->BuyResult());
    EXPECT_EQ(model->BuyResult()->item_remain, 0);
    model->setTarget(&normal, 1);
    ASSERT_TRUE(model->buyConsumption());
    settle();
    EXPECT_FALSE(model->BuyResult());  // refused: the failure forgets the last result
}

TEST_F(ShopModel, TheSaleListStopsAtWhatIsHeldAndTheSaleBringsItsCoins) {
    sql("INSERT INTO items (user_id, category, item_id, count) VALUES (?1, 3, ?2, 3)", {m_User, kEmberShard});
    ASSERT_TRUE(refreshed());
    ASSERT_TRUE(model->PawunShop());
    const cShopInfo* shard = model->PawunTop();
    ASSERT_TRUE(shard);
    EXPECT_EQ(shard->item_remain, 3);
    EXPECT_EQ(model->getListedCount(shard), 0);
    EXPECT_EQ(model->decSell(shard, 1), 0);  // not listed
    EXPECT_EQ(model->incSell(shard, 2), 2);
    EXPECT_EQ(model->incSell(shard, 5), 3);  // no more than is held
    EXPECT_EQ(model->incSell(shard, 1), 3);
    EXPECT_EQ(model->sellListedCost(), 150);
    EXPECT_EQ(model->decSell(shard, 1), 2);
    EXPECT_EQ(model->incSell(shard, 1), 3);

    int64_t coinsBefore = coins();
    ASSERT_TRUE(model->sellListed());
    EXPECT_TRUE(model->SellItems().empty());
    EXPECT_FALSE(model->sellListed());  // a sale in flight
    settle();
    ASSERT_TRUE(model->SellResult());
    EXPECT_EQ(model->SellResult()->coin, 150);  // the coins the sale brought in
    EXPECT_EQ(coins(), coinsBefore + 150);
    EXPECT_EQ(held(3, kEmberShard), 0);
    EXPECT_EQ(model->PawunTop()->item_remain, 0);

    // Selling what is no longer held is refused and changes nothing; the refusal leaves no result,
    // so no one announces the last sale's coins for it.
    model->setTarget(model->PawunTop(), 1);
    ASSERT_TRUE(model->sell());
    settle();
    EXPECT_EQ(coins(), coinsBefore + 150);
    EXPECT_FALSE(model->IsBusy());
    EXPECT_FALSE(model->SellResult());
}

// An accessory a unit wears is not for sale: the pawn shop lists only the free copies, and a sale
// of more than those is refused without taking anything.
TEST_F(ShopModel, AWornAccessoryIsNotForSale) {
    constexpr int64_t kTideMail = 2;  // the start gives two
    int64_t unit = sqlNumber("SELECT min(unit_id) FROM units WHERE user_id = ?1", {m_User}).value_or(0);
    sql("INSERT INTO unit_accessories (user_id, unit_id, slot, accessory_id) VALUES (?1, ?2, 0, ?3)",
        {m_User, unit, kTideMail});
    ASSERT_TRUE(refreshed());
    const cShopInfo* mail = nullptr;
    for (const cShopInfo& e : *model->PawunShop())
        if (e.item_category == GM::eItemCategory::Accessory && e.item_id == kTideMail) mail = &e;
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->item_remain, 1);
    cShopInfo wanted(mail);
    wanted.item_remain = 2;
    int64_t coinsBefore = coins();
    model->setTarget(&wanted, 2);
    ASSERT_TRUE(model->sell());
    settle();
    EXPECT_FALSE(model->SellResult());
    EXPECT_EQ(held(5, kTideMail), 2);
    EXPECT_EQ(coins(), coinsBefore);
    model->setTarget(&wanted, 1);
    ASSERT_TRUE(model->sell());
    settle();
    ASSERT_TRUE(model->SellResult());
    EXPECT_EQ(model->SellResult()->coin, 100);  // 200 at half price
    EXPECT_EQ(held(5, kTideMail), 1);
}

TEST_F(ShopModel, AReshufflePaysInGemsForAFreshLineup) {
    ASSERT_TRUE(refreshed());
    std::vector<int64_t> before;
    for (const cShopInfo& e : *model->NormalShop()) before.push_back(e.id);
    cShopInfo first(&model->NormalShop()->front());
    model->setTarget(&first, 1);
    ASSERT_TRUE(model->buyConsumption());
    settle();
    int64_t gemsBefore = gems();

    ASSERT_TRUE(model->shuffle());
    EXPECT_FALSE(model->shuffle());
    settle();
    EXPECT_EQ(gems(), gemsBefore - 10);
    ASSERT_TRUE(model->NormalShop());
    std::vector<int64_t> after;
    for (const cShopInfo& e : *model->NormalShop()) after.push_back(e.id);
    EXPECT_EQ(after.size(), 4u);
    EXPECT_NE(after, before);
    // What was bought from the last lineup may be bought again once it comes back.
    for (const cShopInfo& e : *model->NormalShop()) EXPECT_EQ(e.item_remain, e.limit);

    // Without the gems the reshuffle is refused and the lineup stays.
    sql("UPDATE users SET free_gem = 0, charge_gem = 0 WHERE user_id = ?1", {m_User});
    ASSERT_TRUE(model->shuffle());
    settle();
    std::vector<int64_t> kept;
    for (const cShopInfo& e : *model->NormalShop()) kept.push_back(e.id);
    EXPECT_EQ(kept, after);
    EXPECT_FALSE(model->IsBusy());
}

TEST_F(ShopModel, AGachaDrawAsksTheShopsToRefresh) {
    ASSERT_TRUE(refreshed());
    EXPECT_FALSE(refreshed());
    View::cGachaManager::release();
    auto gacha = View::cGachaManager::instance();
    gacha->getInfo(true);
    ASSERT_TRUE(
        stepUntil([&] { return !gacha->GettingInfo() && !gacha->GettingList() && gacha->IsGachaOk(); }));
    ASSERT_TRUE(gacha->playGacha(1001, GM::eGachaCost::None));
    ASSERT_TRUE(stepUntil([&] { return gacha->PlayOver(); }));
    ASSERT_TRUE(gacha->PlaySuccess());
    settle();
    EXPECT_TRUE(refreshed());  // within the minute, but asked for by the draw
    View::cGachaManager::release();
}

// The model's own rules, on lists it is handed.
// The exchange point list gives the term of the point exchange; a failed list forgets it, so that
// no term of an earlier list shows. The exchange itself answers its own window, not the model.
TEST_F(ShopModel, AFailedExchangePointListForgetsItsTerm) {
    auto list = std::make_shared<Network::cExchangeInfoList>();
    list->limit_date = "2029-01-01 00:00:00";
    model->onSuccessGetExchangeInfo(list);
    ASSERT_TRUE(model->ExchangePointInfo());
    EXPECT_EQ(model->ExchangePointInfo()->end_date, "2029-01-01 00:00:00");
    model->onSuccessExchangeItem(std::make_shared<Network::cExchangeResultInfo>());
    model->onFailedExchangeItem(35);
    model->onFailedGetUserInfo(35);
    model->onFailedGetUserUnitList(35);
    EXPECT_TRUE(model->ExchangePointInfo());
    model->onFailedGetExchangeInfo(35);
    EXPECT_FALSE(model->ExchangePointInfo());
}

TEST_F(ShopModel, GemCapSalePriceCampaignsAndTexts) {
    auto reply = std::make_shared<std::vector<cShopInfo>>();
    auto pack = [&](int64_t id, int32_t gems, int32_t bonus, int32_t campaign, int32_t set, std::string start,
                    std::string end) {
        cShopInfo e;
        e.id = id;
        e.shop_id = eShop::Accounting;
        e.item_id = id;
        e.item_count = gems;
        e.item_bonus = bonus;
        e.campaign_id = campaign;
        e.campaign_set_id = set;
        e.start_date = std::move(start);
        e.end_date = std::move(end);
        e.modify_date = "2024-03-0" + std::to_string(id % 9 + 1) + " 00:00:00";
        reply->push_back(e);
    };
    pack(1, 90, 10, 0, 0, "", "");
    pack(2, 90, 11, 0, 0, "", "");
    pack(3, 10, 0, 1500, 1, "", "2099-01-01 00:00:00");                  // over the counter only
    pack(4, 10, 0, 5, 2, "", "2030-01-01 00:00:00");                     // running, ends later
    pack(5, 10, 0, 5, 3, "", "2029-01-01 00:00:00");                     // running, ends first
    pack(6, 10, 0, 5, 4, "2098-01-01 00:00:00", "2098-06-01 00:00:00");  // not begun
    model->onSuccessShopInfo(reply);
    ASSERT_TRUE(model->CampaignTop());
    EXPECT_EQ(model->CampaignTop()->id, 3);
    ASSERT_TRUE(model->AccountingTop());
    EXPECT_EQ(model->AccountingTop()->id, 1);
    // A pack is offered only while its price fits in what may still be spent this month.
    const int64_t kept = model->PurchaseLimit();
    model->setPurchaseLimit(-1);
    EXPECT_TRUE(model->AccountingTop()->IsAvailProduct());  // no price in the settings: always
    model->setPurchaseLimit(kept);

    auto& user = Sys::cGlobalValue::instance().userInfo();
    ASSERT_TRUE(user);
    user->gem_limit = 1000;
    user->free_gem = 900;
    user->charge_gem = 0;
    EXPECT_TRUE(model->checkGemLimit(1));   // 900 + 90 + 10 is not above 1000
    EXPECT_FALSE(model->checkGemLimit(2));  // one gem too many
    EXPECT_TRUE(model->checkGemLimit(77));  // no such pack

    // The earliest end among the running sets; the one over the counter counts as well.
    int64_t left = model->getShopTimeRemain(eShop::Accounting);
    int64_t expected = cShopManager::longtime(*DateTime::make(2029, 1, 1)) - cShopManager::now();
    EXPECT_NEAR(static_cast<double>(left), static_cast<double>(expected), 2.0);
    // The newest change among the packs not sold over the counter only (id 6: March 7th).
    EXPECT_EQ(model->AccountingModfyDate(),
              static_cast<int64_t>((*DateTime::make(2024, 3, 7) - DateTime::minValue()).totalSeconds()));

    EXPECT_EQ(model->buyPurchase(77, 100), View::eShopError::NoItem);
    int64_t limit = model->PurchaseLimit();
    EXPECT_EQ(model->buyPurchase(1, 120), View::eShopError::None);
    EXPECT_EQ(model->PurchaseLimit(), limit - 120);
    settle();

    cShopInfo pawn;
    pawn.shop_id = eShop::Pawn;
    pawn.item_category = GM::eItemCategory::Material;
    pawn.item_id = 4;
    pawn.coin = 15;
    pawn.discount = 50;
    pawn.item_remain = 9;
    model->incSell(&pawn, 3);
    EXPECT_EQ(model->sellListedCost(), 21);  // 15 at half price is 7 a piece
    model->resetListed();

    EXPECT_EQ(cShopManager::getItemColor(GM::eItemCategory::ConsumerGoods, 3), "#F7285AFF");
    EXPECT_EQ(cShopManager::getItemColor(GM::eItemCategory::Material, 3), "#FFFFFFFF");
    EXPECT_EQ(cShopManager::getItemFlavor(GM::eItemCategory::Unit, 1),
              cShopManager::getItemName(GM::eItemCategory::Unit, 1) + ":infomation");
}

TEST_F(ShopModel, AnAgeBracketIsCheckedAgainstWhatWasPaidThisMonth) {
    using Check = cShopManager::eAgeCheck;
    struct Case {
        View::eOldType age;
        int32_t cost;
        Check expected;
    };
    // Monthly limits: 5000 under 16, 20000 from 16 to 19, none above; nothing was paid yet.
    const Case cases[] = {
        {View::eOldType::OVER_20, 999999, Check::Accept},
        {View::eOldType::UNDER_15, 5000, Check::Youth},
        {View::eOldType::UNDER_15, 5001, Check::Over},
        {View::eOldType::BETWEEN_16_19, 12000, Check::Youth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.age) * 1000000 + c.cost);
        std::optional<Check> reported;
        m_Manager->getComponent<Sys::mbGameManager>()->startRoutine(
            cShopManager::checkAge(c.age, [&](Check r) { reported = r; }, c.cost));
        ASSERT_TRUE(stepUntil([&] { return reported.has_value(); }));
        EXPECT_EQ(*reported, c.expected);
    }
    EXPECT_EQ(model->PurchaseLimit(), 20000);

    std::optional<int64_t> youngest;
    m_Manager->getComponent<Sys::mbGameManager>()->startRoutine(
        cShopManager::preCheckAge([&](int64_t limit) { youngest = limit; }));
    ASSERT_TRUE(stepUntil([&] { return youngest.has_value(); }));
    EXPECT_EQ(*youngest, 5000);
    EXPECT_EQ(model->PurchaseLimit(), 20000);  // left as the last check set it

    // A failed limit request reports nothing to the age window and 0 to the campaign check.
    failNext("getPurchaseLimitInfo", Network::cErrorCode::Error_Unknown);
    bool any = false;
    m_Manager->getComponent<Sys::mbGameManager>()->startRoutine(
        cShopManager::checkAge(View::eOldType::UNDER_15, [&](Check) { any = true; }, 1));
    settle();
    for (int i = 0; i < 10; ++i) m_Engine->step();
    EXPECT_FALSE(any);
    failNext("getPurchaseLimitInfo", Network::cErrorCode::Error_Unknown);
    youngest.reset();
    m_Manager->getComponent<Sys::mbGameManager>()->startRoutine(
        cShopManager::preCheckAge([&](int64_t limit) { youngest = limit; }));
    ASSERT_TRUE(stepUntil([&] { return youngest.has_value(); }));
    EXPECT_EQ(*youngest, 0);
}

// The plain purchase (shop/buy) is sent by no screen; its reply keeps the lists as a consumption
// purchase does: the bought entry replaced wherever it is listed, the lists it brings taken, the
// target and the busy flag let go, and a failure lets them go too.
TEST_F(ShopModel, APlainPurchaseReplyReplacesTheBoughtEntryAndTakesTheListsItBrings) {
    auto entry = [](int64_t id, eShop kind, int32_t remain) {
        cShopInfo e;
        e.id = id;
        e.shop_id = kind;
        e.item_category = GM::eItemCategory::Material;
        e.item_id = id % 100;
        e.item_count = 1;
        e.item_remain = remain;
        e.coin = 100;
        e.discount = 100;
        return e;
    };
    auto lists = std::make_shared<std::vector<cShopInfo>>();
    lists->push_back(entry(1001, eShop::Normal, 1));
    lists->push_back(entry(2001, eShop::Guerrilla, 2));
    model->onSuccessShopInfo(lists);

    cShopInfo target = (*lists)[1];
    model->setTarget(&target, 2);
    auto bought = std::make_shared<Network::cShopBuyInfo>();
    bought->buy_result = entry(2001, eShop::Guerrilla, 0);
    bought->count = 2;
    model->onSuccessShopBuy(bought);
    ASSERT_TRUE(model->GuerrillaShop());
    EXPECT_EQ(model->GuerrillaShop()->front().item_remain, 0);
    EXPECT_EQ(model->NormalShop()->front().item_remain, 1);  // another entry is left alone
    ASSERT_TRUE(model->BuyResult());
    EXPECT_EQ(model->BuyResult()->item_count, 2);  // the number bought
    EXPECT_FALSE(model->getTarget());
    EXPECT_FALSE(model->IsBusy());

    bought->buy_result = entry(1001, eShop::Normal, 0);
    bought->count = 1;
    bought->shop_list = {entry(2001, eShop::Guerrilla, 5), entry(2002, eShop::Guerrilla, 1)};
    model->onSuccessShopBuy(bought);
    EXPECT_EQ(model->NormalShop()->front().item_remain, 0);
    ASSERT_EQ(model->GuerrillaShop()->size(), 2u);
    EXPECT_EQ(model->GuerrillaShop()->front().item_remain, 5);

    model->setTarget(&target, 1);
    model->onFailedShopBuy(Network::cErrorCode::Error_Unknown);
    EXPECT_FALSE(model->getTarget());
    EXPECT_FALSE(model->IsBusy());
}

}  // namespace
}  // namespace Braxo::Local::Testing
