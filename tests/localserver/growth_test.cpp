// Unit growth on the server: sprites that add experience, skill experience and custom-skill slots,
// the accessories a unit wears, and over limit, rarity up and grade up. Every step takes what it
// costs or, refused, changes nothing.
#include "server/actions/tool_actions.h"
#include "server/actions/unit_actions.h"
#include "server/error_code.h"
#include "server/records/accessory_records.h"
#include "server/records/growth_records.h"
#include "server/records/sprite_records.h"
#include "server_fixture.h"
#include "store.h"

namespace Braxo::Local::Testing {
namespace {

namespace GrowthSprites = Network::Actions::Sprite;
namespace GrowthUnits = Network::Actions::Unit;
namespace GrowthAccessories = Network::Actions::Accessory;

class GrowthTest : public ServerTest {
  protected:
    static constexpr int64_t kKnight = 1;   // Flame Knight, rarity 3
    static constexpr int64_t kHunter = 17;  // Aqua Hunter, rarity 3

    void SetUp() override {
        ServerTest::SetUp();
        game = std::make_unique<Client>(m_Server->address(), "device-1");
        user = game->signIn();
    }
    Store store() { return Store(m_Folder.path() / "state" / "state.sqlite"); }
    int64_t count(int64_t category, int64_t item) {
        return store()
            .integer(
                "SELECT coalesce(sum(count), 0) FROM items WHERE user_id = ?1 AND category = ?2 AND item_id "
                "= ?3",
                {user, category, item})
            .value_or(0);
    }
    int64_t coins() {
        return store().integer("SELECT coin FROM users WHERE user_id = ?1", {user}).value_or(0);
    }
    void setCoins(int64_t coin) {
        store().run("UPDATE users SET coin = ?1 WHERE user_id = ?2", {coin, user});
    }
    Network::cUnitData unit(int64_t id) {
        return Client::read<Network::cUnitData>(
            game->send(GrowthUnits::getUserUnitInfo, Network::cSendUnitInfo(user, id)));
    }
    Network::cSpriteComposeParam use(int64_t unitId, int64_t sprite, int64_t n) {
        return Network::cSpriteComposeParam(user, unitId, sprite, n);
    }
    Network::cChangeUnitAccessoryParam wear(int64_t unitId, int32_t slot, int64_t piece, int64_t source = 0) {
        return Network::cChangeUnitAccessoryParam(user, unitId, slot, piece, source);
    }

    std::unique_ptr<Client> game;
    int64_t user = 0;
};

TEST_F(GrowthTest, ExperienceSpritesRaiseTheLevelForTheirCoins) {
    auto info = Client::read<Network::cExpSpriteComposeInfo>(
        game->send(GrowthSprites::getExpSpriteComposeInfo, Network::cSendUnitInfo(user, kKnight)));
    // Indexed by element, entry 0 empty, three sprites an element.
    ASSERT_EQ(info.exp_sprite_list.size(), 6u);
    EXPECT_TRUE(info.exp_sprite_list[0].element_sprite_list.empty());
    for (size_t e = 1; e < 6; ++e) EXPECT_EQ(info.exp_sprite_list[e].element_sprite_list.size(), 3u) << e;
    const auto& ember = info.exp_sprite_list[1].element_sprite_list[0];
    EXPECT_EQ(ember.sprite_id, 1);
    EXPECT_EQ(ember.has_count, 10);
    EXPECT_EQ(ember.coin, 100);
    EXPECT_EQ(ember.limitDate(), "");
    // The level table reaches one entry past the cap and rises at every entry.
    const Network::cUnitData before = unit(kKnight);
    ASSERT_EQ(info.exp_info.size(), static_cast<size_t>(before.max_level + 1));
    EXPECT_EQ(info.exp_info[0].exp, 0);
    EXPECT_EQ(info.exp_info[1].exp, before.next_level_exp);
    for (size_t i = 1; i < info.exp_info.size(); ++i)
        EXPECT_GT(info.exp_info[i].exp, info.exp_info[i - 1].exp);

    // Three fire sprites on a fire unit: 450 each, level 1 to 3 (level 3 begins at 900).
    const int64_t purse = coins();
    auto reply = game->send(GrowthSprites::addExpSpriteCompose, use(kKnight, 1, 3));
    ASSERT_EQ(reply.code, 0) << reply.payload;
    auto added = Client::read<Network::cUnitAddExpInfo>(reply);
    EXPECT_EQ(added.before_level, 1);
    EXPECT_EQ(added.level, 3);
    EXPECT_EQ(added.exp, 1350);
    EXPECT_EQ(coins(), purse - 300);
    EXPECT_EQ(count(10, 1), 7);
    EXPECT_EQ(unit(kKnight).level, 3);
    // A water sprite on the fire unit gives its plain value.
    ASSERT_EQ(game->send(GrowthSprites::addExpSpriteCompose, use(kKnight, 6, 1)).code, 0);
    EXPECT_EQ(unit(kKnight).exp, 1650);

    // Refusals spend nothing.
    struct Refusal {
        Network::cSpriteComposeParam request;
        int code;
    } refusals[] = {
        {use(kKnight, 1, 8), Network::cErrorCode::Error_ItemNotEnough},   // 7 owned
        {use(kKnight, 26, 1), Network::cErrorCode::Error_InvalidParams},  // a skill sprite
        {use(kKnight, 1, 0), Network::cErrorCode::Error_InvalidParams},
        {use(999, 1, 1), Network::cErrorCode::Error_UnitNotExist},
    };
    for (const auto& r : refusals)
        EXPECT_EQ(game->send(GrowthSprites::addExpSpriteCompose, r.request).code, r.code);
    setCoins(99);
    EXPECT_EQ(game->send(GrowthSprites::addExpSpriteCompose, use(kKnight, 1, 1)).code,
              Network::cErrorCode::Error_CoinNotWorth);
    EXPECT_EQ(count(10, 1), 7);
    EXPECT_EQ(coins(), 99);
    EXPECT_EQ(unit(kKnight).exp, 1650);
    // At the cap the unit takes no experience.
    setCoins(100000);
    store().run("UPDATE units SET level = 30 WHERE user_id = ?1 AND unit_id = ?2", {user, kKnight});
    EXPECT_EQ(game->send(GrowthSprites::addExpSpriteCompose, use(kKnight, 1, 1)).code,
              Network::cErrorCode::Error_LevelNotEnough);
}

TEST_F(GrowthTest, SkillSpritesAndSlotSprites) {
    auto info = Client::read<Network::cSkillExpSpriteComposeInfo>(
        game->send(GrowthSprites::getSkillSpriteComposeInfo, Network::cSendUnitInfo(user, kKnight)));
    ASSERT_EQ(info.sprite_list.size(), 3u);
    EXPECT_EQ(info.sprite_list[0].has_count, 6);
    // Five skill levels, the table one entry past them: 0, 100, 300, 600, 1000, 1500.
    ASSERT_EQ(info.exp_info.size(), 6u);
    EXPECT_EQ(info.exp_info[4].exp, 1000);
    EXPECT_EQ(unit(kKnight).max_skill_level, 5);
    auto reply = game->send(GrowthSprites::addSkillExpSpriteCompose, use(kKnight, 26, 4));
    ASSERT_EQ(reply.code, 0) << reply.payload;
    auto added = Client::read<Network::cUnitAddExpInfo>(reply);
    EXPECT_EQ(added.before_level, 1);
    EXPECT_EQ(added.level, 3);
    EXPECT_EQ(unit(kKnight).skill_level, 3);
    EXPECT_EQ(count(10, 26), 2);

    // A slot sprite opens the first custom-skill slot, empty; one sprite, one slot.
    auto slots = Client::read<Network::cSlotSpriteComposeInfo>(
        game->send(GrowthSprites::getSlotSpriteComposeInfo, Network::cSendUnitInfo(user, kKnight)));
    EXPECT_EQ(slots.slot_max, 3);
    EXPECT_EQ(slots.slot_info.size(), 3u);  // weapon, guard, one accessory
    EXPECT_TRUE(slots.skill_slot_info.empty());
    EXPECT_EQ(game->send(GrowthSprites::extendSlotSpriteCompose, use(kKnight, 29, 2)).code,
              Network::cErrorCode::Error_InvalidParams);
    ASSERT_EQ(game->send(GrowthSprites::extendSlotSpriteCompose, use(kKnight, 29, 1)).code, 0);
    auto grown = unit(kKnight);
    ASSERT_EQ(grown.custom_skills.size(), 1u);
    EXPECT_EQ(grown.custom_skills[0].slot, 1);
    EXPECT_EQ(static_cast<int>(grown.custom_skills[0].type), 0);
    EXPECT_EQ(game->send(GrowthSprites::extendSlotSpriteCompose, use(kKnight, 29, 1)).code,
              Network::cErrorCode::Error_ItemNotEnough);
    EXPECT_EQ(unit(kKnight).custom_skills.size(), 1u);
}

TEST_F(GrowthTest, AccessoriesAreWornTakenOffAndMovedByTheirRules) {
    // Piece 3 is a Knight's weapon (two owned), piece 6 a weapon of Aqua units, piece 2 another
    // accessory (two owned).
    ASSERT_EQ(game->send(GrowthAccessories::addUnitAccessory, wear(kKnight, 0, 3)).code, 0);
    auto knight = unit(kKnight);
    EXPECT_EQ(knight.equip_correct_attack, 60);
    EXPECT_EQ(knight.equip_correct_life, 300);
    struct Refusal {
        Network::cChangeUnitAccessoryParam request;
        int code;
    } refusals[] = {
        {wear(kHunter, 0, 3), Network::cErrorCode::Error_UnitClassLimitFailed},
        {wear(kKnight, 1, 6), Network::cErrorCode::Error_InvalidParams},  // a weapon in the guard slot
        {wear(kKnight, 0, 6), Network::cErrorCode::Error_UnitElementLimitFailed},
        {wear(kKnight, 9, 2), Network::cErrorCode::Error_InvalidParams},  // no such slot
        {wear(kKnight, 2, 5), Network::cErrorCode::Error_ItemNotEnough},  // not owned
    };
    for (const auto& r : refusals)
        EXPECT_EQ(game->send(GrowthAccessories::changeUnitAccessory, r.request).code, r.code)
            << r.request.accessory_id;
    ASSERT_EQ(game->send(GrowthAccessories::changeUnitAccessory, wear(kKnight, 2, 2)).code, 0);
    ASSERT_EQ(game->send(GrowthAccessories::changeUnitAccessory, wear(kHunter, 2, 2)).code, 0);
    EXPECT_EQ(game->send(GrowthAccessories::changeUnitAccessory, wear(34, 2, 2)).code,
              Network::cErrorCode::Error_ItemNotEnough);

    // The list for the Hunter's accessory slot: no free piece of 2, the Knight wearing one.
    auto list = Client::read<Network::cAbleEquipAccessoryList>(
        game->send(GrowthAccessories::getAbleEquipList, wear(kHunter, 2, 0)));
    const Network::cAbleEquipAccessory* two = nullptr;
    for (const auto& a : list.accessory_list) {
        EXPECT_EQ(a.category, 3);
        if (a.item_id == 2) two = &a;
    }
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->count, 0);
    EXPECT_EQ(two->equiping_unit_list, std::vector<int64_t>{kKnight});
    // The Knight-only weapon reads as a class set of Knight alone.
    auto weapons = Client::read<Network::cAbleEquipAccessoryList>(
        game->send(GrowthAccessories::getAbleEquipList, wear(kHunter, 0, 0)));
    for (const auto& a : weapons.accessory_list)
        if (a.item_id == 3) EXPECT_EQ(a.equip_class_flag, 2);

    // The third unit takes the Knight's piece: the Knight's slot empties.
    ASSERT_EQ(game->send(GrowthAccessories::swapUnitAccessory, wear(34, 2, 2, kKnight)).code, 0);
    EXPECT_EQ(store().integer(
                  "SELECT count(*) FROM unit_accessories WHERE user_id = ?1 AND unit_id = ?2 AND slot = 2",
                  {user, kKnight}),
              0);
    EXPECT_EQ(game->send(GrowthAccessories::swapUnitAccessory, wear(34, 2, 2, kKnight)).code,
              Network::cErrorCode::Error_ItemNotEnough);
    // Taking off frees the piece; the items keep both.
    ASSERT_EQ(game->send(GrowthAccessories::removeUnitAccessory, wear(kHunter, 2, -1)).code, 0);
    ASSERT_EQ(game->send(GrowthAccessories::changeUnitAccessory, wear(kKnight, 2, 2)).code, 0);
    EXPECT_EQ(count(5, 2), 2);
}

TEST_F(GrowthTest, OverLimitRarityUpAndGradeUp) {
    setCoins(1'000'000);
    auto cost = Client::read<Network::cOverLimitCostList>(
        game->send(GrowthUnits::getOverLimitItem, Network::cSendUnitInfo(user, kKnight)));
    ASSERT_EQ(cost.item_list.size(), 1u);
    EXPECT_EQ(cost.item_list[0].item_id, 1);
    EXPECT_EQ(cost.item_list[0].item_count, 3);
    EXPECT_EQ(cost.overlimit_level_max, 40);
    EXPECT_EQ(game->send(GrowthUnits::overLimit, Network::cSendUnitInfo(user, kKnight)).code,
              Network::cErrorCode::Error_LevelNotEnough);
    store().run("UPDATE units SET level = 30 WHERE user_id = ?1 AND unit_id = ?2", {user, kKnight});
    EXPECT_EQ(game->send(GrowthUnits::overLimit, Network::cSendUnitInfo(user, kKnight)).code,
              Network::cErrorCode::Error_ItemNotEnough);
    store().run("INSERT INTO items (user_id, category, item_id, count) VALUES (?1, 3, 1, 20)", {user});
    // A rarity up waits for every over limit of the rarity.
    EXPECT_EQ(game->send(GrowthUnits::rarityUp, Network::cSendUnitInfo(user, kKnight)).code,
              Network::cErrorCode::Error_LevelNotEnough);
    auto reply = game->send(GrowthUnits::overLimit, Network::cSendUnitInfo(user, kKnight));
    ASSERT_EQ(reply.code, 0) << reply.payload;
    auto limited = Client::read<Network::cUnitData>(reply);
    EXPECT_EQ(limited.overlimit_count, 1);
    EXPECT_EQ(limited.max_level, 40);
    EXPECT_EQ(limited.shot_level, 2);
    EXPECT_EQ(count(3, 1), 17);
    EXPECT_EQ(game->send(GrowthUnits::overLimit, Network::cSendUnitInfo(user, kKnight)).code,
              Network::cErrorCode::Error_OverLimitOver);
    store().run("UPDATE units SET level = 40 WHERE user_id = ?1 AND unit_id = ?2", {user, kKnight});

    auto preview = Client::read<Network::cRarityUpParam>(
        game->send(GrowthUnits::getRarityUpState, Network::cSendUnitInfo(user, kKnight)));
    EXPECT_EQ(static_cast<int>(preview.rarity), 4);
    EXPECT_EQ(preview.max_level, 40);
    EXPECT_GT(preview.attack, 0);
    // The preview says what the rarity up will take: six of material 1 and 1000 coins.
    ASSERT_EQ(preview.item_list.size(), 1u);
    EXPECT_EQ(preview.item_list[0].item_id, 1);
    EXPECT_EQ(preview.item_list[0].item_count, 6);
    EXPECT_EQ(preview.coin, 1000);
    const int64_t coinsBefore = coins();
    reply = game->send(GrowthUnits::rarityUp, Network::cSendUnitInfo(user, kKnight));
    ASSERT_EQ(reply.code, 0) << reply.payload;
    auto risen = Client::read<Network::cUnitData>(reply);
    EXPECT_EQ(risen.rarityup_count, 1);
    EXPECT_EQ(risen.overlimit_count, 0);
    EXPECT_EQ(risen.attack, limited.attack + preview.attack);
    EXPECT_EQ(count(3, 1), 17 - preview.item_list[0].item_count);
    EXPECT_EQ(coins(), coinsBefore - preview.coin);
    EXPECT_EQ(game->send(GrowthUnits::rarityUp, Network::cSendUnitInfo(user, kKnight)).code,
              Network::cErrorCode::Error_RarityUpOver);

    // Grade 1 costs five of material 2, of which a new account holds only three.
    EXPECT_EQ(game->send(GrowthUnits::gradeUp, Network::cSendUnitInfo(user, kKnight)).code,
              Network::cErrorCode::Error_ItemNotEnough);
    store().run(
        "INSERT INTO items (user_id, category, item_id, count) VALUES (?1, 3, 2, 5) "
        "ON CONFLICT (user_id, category, item_id) DO UPDATE SET count = excluded.count",
        {user});
    auto gain = Client::read<Network::cGradeUpParam>(
        game->send(GrowthUnits::getGradeUpParam, Network::cSendUnitInfo(user, kKnight)));
    EXPECT_EQ(gain.grade_up, 1);
    reply = game->send(GrowthUnits::gradeUp, Network::cSendUnitInfo(user, kKnight));
    ASSERT_EQ(reply.code, 0) << reply.payload;
    EXPECT_EQ(Client::read<Network::cUnitData>(reply).life, risen.life + gain.life);
    EXPECT_EQ(game->send(GrowthUnits::gradeUp, Network::cSendUnitInfo(user, kKnight)).code,
              Network::cErrorCode::Error_GradeUpLimitOver);
}

// The workshop's making takes the recipe's materials and the coins of the accessory's master row
// (the first armour: three of material 2, which a new account holds, and 500 coins), or nothing.
TEST_F(GrowthTest, TheWorkshopTakesItsMaterialsAndCoinsOrNothing) {
    namespace Items = Network::Actions::Item;
    const Network::cChangeUnitAccessoryParam make(user, 0, 0, 1, 0);
    ASSERT_EQ(count(3, 2), 3);
    const int64_t owned = count(5, 1);
    setCoins(499);
    EXPECT_EQ(game->send(Items::composeUnitAccessory, make).code, Network::cErrorCode::Error_CoinNotWorth);
    EXPECT_EQ(coins(), 499);
    EXPECT_EQ(count(3, 2), 3);
    EXPECT_EQ(count(5, 1), owned);

    setCoins(600);
    auto reply = game->send(Items::composeUnitAccessory, make);
    ASSERT_EQ(reply.code, 0) << reply.payload;
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(count(3, 2), 0);
    EXPECT_EQ(count(5, 1), owned + 1);
    // Short of materials now: refused, and no coin taken.
    setCoins(600);
    EXPECT_EQ(game->send(Items::composeUnitAccessory, make).code, Network::cErrorCode::Error_ItemNotEnough);
    EXPECT_EQ(coins(), 600);
}

// What a test starts from, given by the developer actions: coins, items (a bad entry gives nothing
// of the list), and a unit's over-limit count and level, never past what the unit can reach.
TEST_F(GrowthTest, DeveloperActionsGiveWhatAGrowthTestStartsFrom) {
    namespace Dev = Network::Actions::Debug;
    m_Developer = true;
    stopServer();
    ServerTest::start();
    game = std::make_unique<Client>(m_Server->address(), "device-1");
    ASSERT_EQ(game->signIn(), user);
    const int64_t before = coins();

    ASSERT_EQ(game->send(Dev::addCoin, Network::cCoinInfo(user, 1400)).code, 0);
    EXPECT_EQ(coins(), before + 1400);
    EXPECT_EQ(game->send(Dev::addCoin, Network::cCoinInfo(user, -5)).code,
              Network::cErrorCode::Error_InvalidParams);

    auto item = [](int64_t category, int64_t id, int32_t n) {
        Network::cItemInfo info;
        info.item_category = static_cast<GM::eItemCategory>(category);
        info.item_id = id;
        info.item_count = n;
        return info;
    };
    ASSERT_EQ(game->send(Dev::addItem, Network::cDebugAddItem(user, {item(3, 1, 9), item(3, 2, 2)})).code, 0);
    EXPECT_EQ(count(3, 1), 9);
    EXPECT_EQ(count(3, 2), 5);
    EXPECT_EQ(game->send(Dev::addItem, Network::cDebugAddItem(user, {item(3, 1, 1), item(3, 2, 0)})).code,
              Network::cErrorCode::Error_InvalidParams);
    EXPECT_EQ(count(3, 1), 9) << "a list with a bad entry gives nothing";

    auto set = [&](int64_t unitId, int32_t level, int32_t overLimit) {
        Network::cDebugSetUnitParam param;
        param.user_id = user;
        param.unit_info.unit_id = unitId;
        param.unit_info.level = level;
        param.unit_info.overlimit_count = overLimit;
        return game->send(Dev::setUnitParam, param).code;
    };
    // Past the cap of the rarity the level stops at it, with the experience that level begins at.
    ASSERT_EQ(set(kKnight, 99, 0), 0);
    Network::cUnitData knight = unit(kKnight);
    EXPECT_EQ(knight.level, 30);
    EXPECT_EQ(knight.exp, knight.current_level_exp);
    // The over limit first raises the cap that the level may then reach; more limits than the
    // rarity has stop at its last.
    ASSERT_EQ(set(kHunter, 40, 5), 0);
    Network::cUnitData hunter = unit(kHunter);
    EXPECT_EQ(hunter.overlimit_count, hunter.max_over_limit);
    EXPECT_EQ(hunter.level, 40);
    // Nothing goes down.
    ASSERT_EQ(set(kHunter, 10, 0), 0);
    EXPECT_EQ(unit(kHunter).level, 40);
    EXPECT_EQ(unit(kHunter).overlimit_count, 1);
    // The unit must be the account's own.
    EXPECT_EQ(set(2, 30, 0), Network::cErrorCode::Error_UnitNotExist);
    // ... and the hunter is now ready for her rarity up.
    setCoins(1000);
    ASSERT_EQ(game->send(GrowthUnits::rarityUp, Network::cSendUnitInfo(user, kHunter)).code, 0);
}

}  // namespace
}  // namespace Braxo::Local::Testing
