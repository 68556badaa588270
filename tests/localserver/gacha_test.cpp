// The gacha's draw: each sample gacha, drawn many times from a seeded source, gives each rarity as
// often as its catalogue says; and the draw, paid and refused, through the server's actions.
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "accounts.h"
#include "controllers/gacha_draw.h"
#include "master.h"
#include "server.h"
#include "server/actions/gacha_actions.h"
#include "server/actions/tool_actions.h"
#include "server/actions/unit_actions.h"
#include "server/error_code.h"
#include "server/user_actions.h"
#include "server_fixture.h"

namespace Braxo::Local::Testing {
namespace {

namespace G = Network::Actions::Gacha;
using Network::cErrorCode;

struct SampleGacha {
    int64_t id = 0;
    bool ticket = false;
    std::array<float, kGachaRarities> percent{};
    std::vector<GachaPrize> prizes;
};

std::vector<SampleGacha> sampleGachas(const Master& master) {
    std::vector<SampleGacha> out;
    for (const auto& info : master.gacha.info) {
        SampleGacha g;
        g.id = info.gachaId;
        g.ticket = info.gachaType == GM::eGachaType::Ticket;
        for (size_t r = 0; r < info.rarityProbability.size() && r < g.percent.size(); ++r)
            g.percent[r] = info.rarityProbability[r];
        for (const auto& row : master.gacha.item) {
            if (row.gachaId != info.gachaId || row.weight <= 0) continue;
            GachaPrize prize;
            prize.weight = row.weight;
            if (row.item.category == GM::eItemCategory::Unit) {
                const auto* unit = master.unit(row.item.id);
                EXPECT_NE(unit, nullptr) << "gacha " << info.gachaId << " gives unknown unit " << row.item.id;
                if (unit) prize.group = static_cast<int>(unit->rarity) - 1;
            }
            g.prizes.push_back(prize);
        }
        out.push_back(std::move(g));
    }
    return out;
}

TEST(GachaDraw, EachSampleGachaGivesItsRaritiesAsOftenAsItsCatalogueSays) {
    auto master = Master::load(defaultContent());
    std::vector<SampleGacha> gachas = sampleGachas(*master);
    ASSERT_GE(gachas.size(), 8u);
    constexpr int kDraws = 100000;
    for (const SampleGacha& g : gachas) {
        SCOPED_TRACE("gacha " + std::to_string(g.id));
        auto rates = gachaGroupRates(g.percent, g.ticket, g.prizes);
        // What the catalogue shows is what the prizes can give: every rarity with a chance has a
        // prize, and the shown rates add up to 100.
        double sum = 0;
        for (int r = 0; r < kGachaRarities; ++r) {
            if (g.percent[r] > 0) EXPECT_NEAR(rates[r], g.percent[r], 1e-3) << "rarity " << r + 1;
            sum += rates[r];
        }
        sum += rates[kGachaItemGroup];
        EXPECT_NEAR(sum, 100.0, 1e-6);
        std::mt19937_64 random(static_cast<uint64_t>(g.id) * 7919u);
        std::array<int, kGachaGroups> counts{};
        for (int i = 0; i < kDraws; ++i) {
            size_t at = pickGachaPrize(g.prizes, rates, random);
            ASSERT_LT(at, g.prizes.size());
            ++counts[g.prizes[at].group];
        }
        for (int group = 0; group < kGachaGroups; ++group) {
            double p = rates[group] / 100;
            double sd = std::sqrt(kDraws * p * (1 - p));
            EXPECT_LE(std::abs(counts[group] - kDraws * p), 3 * sd + 1e-9)
                << "group " << group << ": " << counts[group] << " of " << kDraws << " for " << rates[group]
                << "%";
        }
    }
}

TEST(GachaDraw, GroupsWithoutPrizesGiveTheirShareToTheOthers) {
    // Rarities 5, 4 and 3 at 3, 12 and 85 percent and other items among the prizes: the items
    // take what is left, none here; without rarity 5 and without items the others are scaled.
    std::array<float, kGachaRarities> percent{0, 0, 85, 12, 3, 0, 0};
    std::vector<GachaPrize> all{{2, 1}, {3, 1}, {4, 1}, {kGachaItemGroup, 1}};
    auto rates = gachaGroupRates(percent, false, all);
    EXPECT_NEAR(rates[4], 3, 1e-4);
    EXPECT_NEAR(rates[kGachaItemGroup], 0, 1e-9);
    std::vector<GachaPrize> noTop{{2, 1}, {3, 1}};
    rates = gachaGroupRates(percent, false, noTop);
    EXPECT_NEAR(rates[3], 12.37, 0.01);
    EXPECT_NEAR(rates[2], 87.63, 0.01);
    std::vector<GachaPrize> noTopItems{{2, 1}, {3, 1}, {kGachaItemGroup, 1}};
    rates = gachaGroupRates(percent, false, noTopItems);
    EXPECT_NEAR(rates[kGachaItemGroup], 3, 1e-4);
    // A ticket gacha never gives the rest to items.
    rates = gachaGroupRates(percent, true, noTopItems);
    EXPECT_NEAR(rates[kGachaItemGroup], 0, 1e-9);
    std::mt19937_64 random(1);
    EXPECT_EQ(pickGachaPrize({}, rates, random), 0u);
}

using GachaTest = ServerTest;

// The catalogue as the game reads it: the records of the array before the reply's trailer.
std::map<uint32_t, Network::cGachaInfo> catalogueOf(const Reply& reply) {
    std::map<uint32_t, Network::cGachaInfo> byId;
    std::string text = reply.payload.substr(0, reply.payload.rfind(']') + 1);
    auto parsed = Json::parse(text);
    EXPECT_TRUE(parsed.ok() && parsed.value.isArray()) << reply.payload.substr(0, 200);
    if (!parsed.ok() || !parsed.value.isArray()) return byId;
    for (size_t i = 0; i < parsed.value.size(); ++i) {
        Network::cGachaInfo info;
        fromJson(parsed.value[i], info);
        byId[info.gacha_id] = info;
    }
    return byId;
}

TEST_F(GachaTest, ADrawIsPaidOnceAndARefusedOneTakesNothing) {
    Client game = client();
    int64_t user = game.signIn();
    auto gems = [&] {
        auto info = Client::read<Network::cUserInfo>(
            game.send(Network::Actions::getUserInfo, Network::cUserIdParam(user)));
        return info.free_gem + info.charge_gem;
    };
    int64_t before = gems();
    // The newcomer gacha's first multi draw at its first-time price; the counter starts.
    auto multi = game.send(G::gachaPlay, Network::cGachaPlayParam(user, 3501, -1, GM::eGachaCost::Gem));
    ASSERT_EQ(multi.code, 0) << multi.payload;
    EXPECT_EQ(Client::read<Network::cGachaResult>(multi).gacha_result.size(), 11u);
    EXPECT_EQ(gems(), before - 40);
    auto byId = catalogueOf(game.send(G::gachaInfo, Network::cUserIdParam(user)));
    EXPECT_EQ(byId[3501].count_11_norare, 1);
    EXPECT_FALSE(byId[3501].CheckFlag(GM::eGachaFlag::FirstMulti));
    EXPECT_FLOAT_EQ(byId[3501].rarity_probability_5, 10);
    EXPECT_FALSE(byId[3501].cm_unit.empty());
    // A cost kind the gacha does not take, a ticket not held, a gacha that is not on: nothing moves.
    int64_t held = gems();
    EXPECT_NE(game.send(G::gachaPlay, Network::cGachaPlayParam(user, 3501, 1, GM::eGachaCost::Ticket)).code,
              0);
    EXPECT_EQ(game.send(G::gachaPlay, Network::cGachaPlayParam(user, 4002, 1, GM::eGachaCost::Ticket)).code,
              cErrorCode::Error_ItemNotEnough);
    EXPECT_NE(game.send(G::gachaPlay, Network::cGachaPlayParam(user, 9999, 1, GM::eGachaCost::Gem)).code, 0);
    EXPECT_EQ(gems(), held);
}

// The first-time gem prices go once each, with the draw they are for: the single's with a single,
// the multi's with a multi. A gem draw of another count is refused, and free and ticket draws, of
// one or several, count as neither.
TEST_F(GachaTest, EachFirstTimePriceGoesWithItsOwnGemDraw) {
    namespace Dev = Network::Actions::Debug;
    m_Developer = true;
    stopServer();
    start();
    Client game = client();
    int64_t user = game.signIn();
    auto gems = [&] {
        auto info = Client::read<Network::cUserInfo>(
            game.send(Network::Actions::getUserInfo, Network::cUserIdParam(user)));
        return info.free_gem + info.charge_gem;
    };
    auto play = [&](uint32_t gacha, int count, GM::eGachaCost cost) {
        return game.send(G::gachaPlay, Network::cGachaPlayParam(user, gacha, count, cost)).code;
    };
    auto multis = [&] {
        return Client::read<Network::ResponseGetTotalGacha>(
                   game.send(G::getTotalGacha, Network::cUserIdParam(user)))
            .total_gacha_10;
    };
    Network::cItemInfo tickets;
    tickets.item_category = static_cast<GM::eItemCategory>(kCategoryConsumerGoods);
    tickets.item_id = 9;
    tickets.item_count = 5;
    ASSERT_EQ(game.send(Dev::addItem, Network::cDebugAddItem(user, {tickets})).code, 0);

    // Free and ticket draws of several count as no multi draw, and a ticket gacha keeps its flags.
    ASSERT_EQ(play(1001, 2, GM::eGachaCost::Free), 0);
    ASSERT_EQ(play(4001, 3, GM::eGachaCost::Ticket), 0);
    EXPECT_EQ(multis(), 0);
    auto byId = catalogueOf(game.send(G::gachaInfo, Network::cUserIdParam(user)));
    EXPECT_FALSE(byId[1001].CheckFlag(GM::eGachaFlag::First)) << "the free first draw was drawn";
    EXPECT_TRUE(byId[4001].CheckFlag(GM::eGachaFlag::First));
    EXPECT_TRUE(byId[4001].CheckFlag(GM::eGachaFlag::FirstMulti));

    // Gem draws: each price as the catalogue tells it, a count of neither kind taking nothing.
    struct Step {
        int count;
        int code;
        int64_t paid;
        bool first;
        bool firstMulti;
    };
    const Step steps[] = {
        {2, cErrorCode::Error_InvalidParams, 0, true, true},
        {0, cErrorCode::Error_InvalidParams, 0, true, true},
        {1, 0, 5, false, true},
        {1, 0, 10, false, true},
        {2, cErrorCode::Error_InvalidParams, 0, false, true},
        {-1, 0, 40, false, false},
        {-1, 0, 80, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("a gem draw of " + std::to_string(step.count));
        int64_t before = gems();
        EXPECT_EQ(play(3501, step.count, GM::eGachaCost::Gem), step.code);
        EXPECT_EQ(before - gems(), step.paid);
        byId = catalogueOf(game.send(G::gachaInfo, Network::cUserIdParam(user)));
        EXPECT_EQ(byId[3501].CheckFlag(GM::eGachaFlag::First), step.first);
        EXPECT_EQ(byId[3501].CheckFlag(GM::eGachaFlag::FirstMulti), step.firstMulti);
    }
    EXPECT_EQ(multis(), 2);
}

TEST_F(GachaTest, TheFourthMultiDrawHoldsARareAndTheCounterStartsAgain) {
    Client game = client();
    int64_t user = game.signIn();
    auto norare = [&] {
        auto byId = catalogueOf(game.send(G::gachaInfo, Network::cUserIdParam(user)));
        return byId.count(3501) ? byId[3501].count_11_norare : -1;
    };
    for (int draw = 1; draw <= 4; ++draw) {
        auto reply = game.send(G::gachaPlay, Network::cGachaPlayParam(user, 3501, -1, GM::eGachaCost::Gem));
        ASSERT_EQ(reply.code, 0) << "draw " << draw << ": " << reply.payload;
        if (draw == 4) {
            bool rare = false;
            for (const auto& item : Client::read<Network::cGachaResult>(reply).gacha_result)
                if (item.unit_param.unit_level1_param &&
                    static_cast<int>(item.unit_param.unit_level1_param->rarity) >= 5)
                    rare = true;
            EXPECT_TRUE(rare);
        }
        EXPECT_EQ(norare(), draw % 4) << "after draw " << draw;
    }
}

// A twin of a unit already held is composed into it: its skill grows by a twin's worth, a skill
// level up once the level's band is full, and a draw's record shows the unit so grown.
TEST_F(GachaTest, ATwinGrowsTheSkillOfTheUnitItJoins) {
    namespace Dev = Network::Actions::Debug;
    namespace U = Network::Actions::Unit;
    m_Developer = true;
    stopServer();
    start();
    Client game = client();
    int64_t user = game.signIn();
    auto unit = [&](int64_t id) {
        return Client::read<Network::cUnitData>(
            game.send(U::getUserUnitInfo, Network::cSendUnitInfo(user, id)));
    };
    auto give = [&](int64_t category, int64_t id, int64_t count) {
        Network::cItemInfo item;
        item.item_category = static_cast<GM::eItemCategory>(category);
        item.item_id = id;
        item.item_count = count;
        return game.send(Dev::addItem, Network::cDebugAddItem(user, {item})).code;
    };
    // Every prize of the ticket gacha is a unit of the starting account.
    ASSERT_EQ(give(kCategoryConsumerGoods, 9, 1), 0);
    auto reply = game.send(G::gachaPlay, Network::cGachaPlayParam(user, 4001, 1, GM::eGachaCost::Ticket));
    ASSERT_EQ(reply.code, 0) << reply.payload;
    auto result = Client::read<Network::cGachaResult>(reply).gacha_result;
    ASSERT_EQ(result.size(), 1u);
    const auto& shown = result[0].unit_param;
    ASSERT_TRUE(shown.unit_composed_param);
    EXPECT_EQ(shown.unit_compose_count, 1);
    const Network::cUnitData drawn = unit(shown.unit_composed_param->unit_id);
    EXPECT_EQ(drawn.skill_exp, 50);
    EXPECT_EQ(drawn.skill_level, 1);
    EXPECT_EQ(shown.unit_composed_param->skill_exp, drawn.skill_exp);
    EXPECT_EQ(shown.unit_composed_param->next_skill_level_exp, drawn.next_skill_level_exp);

    // Two twins at once fill the first band of a hundred and go on into the next level's.
    const Network::cUnitData before = unit(1);
    ASSERT_EQ(before.next_skill_level_exp - before.current_skill_level_exp, 100);
    ASSERT_EQ(give(kCategoryUnit, 1, 2), 0);
    const Network::cUnitData after = unit(1);
    EXPECT_EQ(after.skill_exp, before.skill_exp + 100);
    EXPECT_EQ(after.skill_level, before.skill_level + 1);
    EXPECT_EQ(after.compose_count, before.compose_count + 2);
}

}  // namespace
}  // namespace Braxo::Local::Testing
