// The accessory workshop's model against the real local server: the compose list grouped by
// category with the materials held, making an accessory (spending its materials once), the stages
// that drop a material, and the texts the workshop shows for an accessory.
#include "content/localization.h"
#include "content/master/master_records.h"
#include "core/game_manager.h"
#include "game_client_fixture.h"
#include "screens/shop/equip_manager.h"
#include "screens/shop/window_shop_equip_where.h"
#include "server/error_code.h"

namespace Braxo::Local::Testing {
namespace {

using GM::eAccessoryCategory;
using GM::eItemCategory;
using Network::cAbleEquipAccessory;
using Network::cEquipManager;

// These tests cover the workshop's model from two sides. EquipModel runs the manager's routines
// against the local server and compares what the manager then holds with the item rows in the
// database. EquipTexts needs no server: it loads its own strings, puts a made-up accessory into
// the manager and reads the texts back. Both work on the one shared cEquipManager, so a list or
// result stays until a later call replaces or clears it. The last test uses EquipModel again for
// the drop-stage row, which writes the choice into the session.
constexpr int64_t kMaterial = 3;
constexpr int64_t kAccessory = 5;
// The armour "_0001" takes three of material 2, which the first adventure stages drop.
constexpr int64_t kArmour = 1;
// The tests count in this material: with three needed for one armour, 2 held is short, 4 leaves
// one over and 6 makes exactly two.
constexpr int64_t kTideShard = 2;

class EquipModel : public GameClientTest {
  protected:
    // Materials and accessories the user starts with are deleted after the base has set up the
    // user, so the counts below come only from rows a test inserts or a compose writes.
    void SetUp() override {
        GameClientTest::SetUp();
        sql("DELETE FROM items WHERE user_id = ?1 AND category IN (3, 5)", {m_User});
    }
    // Routines still under way finish before the manager is cleaned up, and the second settle lets
    // anything the clean-up sets off end before the base takes the client down.
    void TearDown() override {
        settle();
        cEquipManager::CleanUp();
        settle();
        GameClientTest::TearDown();
    }
    // Steps the client until the routine ends, so the manager's state can be read on the next
    // line. A failed ASSERT here leaves only this helper; the calling test goes on and its own
    // checks have to catch the rest.
    void run(Routine routine) {
        auto task = m_Manager->getComponent<Sys::mbGameManager>()->startRoutine(std::move(routine));
        ASSERT_TRUE(stepUntil([&] { return !task.running(); }));
    }
    // Asks the database rather than the model, so a test can tell what the server really stored.
    // The sum covers several rows of one item, and no row at all counts as 0.
    int64_t held(int64_t category, int64_t item) {
        return sqlNumber(
                   "SELECT coalesce(sum(count), 0) FROM items WHERE user_id = ?1 AND category = ?2 AND "
                   "item_id = ?3",
                   {m_User, category, item})
            .value_or(0);
    }
    // Finds the armour in the group currently held, or null when there is no group or no such
    // entry. Call it again after a download, since that can replace the list the pointer reaches
    // into.
    const cAbleEquipAccessory* armour() {
        auto group = cEquipManager::GetAccessoryList(eAccessoryCategory::Armor);
        if (!group) return nullptr;
        for (const auto& acc : group->accessory_list)
            if (acc.item_id == kArmour) return &acc;
        return nullptr;
    }
};

TEST_F(EquipModel, TheListIsGroupedByCategoryAndCountsTheMaterialsHeld) {
    // Two shards against a recipe of three: has_count has to come back as 2 and CheckCompose has
    // to say no.
    sql("INSERT INTO items (user_id, category, item_id, count) VALUES (?1, 3, ?2, 2)", {m_User, kTideShard});
    run(cEquipManager::DownloadAccessoryInfoList());
    ASSERT_TRUE(cEquipManager::Accessorys());
    for (auto cat : {eAccessoryCategory::Weapon, eAccessoryCategory::Armor, eAccessoryCategory::Other}) {
        auto group = cEquipManager::GetAccessoryList(cat);
        ASSERT_TRUE(group) << static_cast<int>(cat);
        for (const auto& acc : group->accessory_list) EXPECT_EQ(acc.category, static_cast<int64_t>(cat));
    }
    const cAbleEquipAccessory* acc = armour();
    ASSERT_TRUE(acc);
    ASSERT_EQ(acc->create_materials.size(), 1u);
    EXPECT_EQ(acc->create_materials[0].item_id, kTideShard);
    EXPECT_EQ(acc->create_materials[0].item_count, 3);
    EXPECT_EQ(acc->create_materials[0].has_count, 2);
    EXPECT_FALSE(cEquipManager::CheckCompose(*acc));
    EXPECT_EQ(cEquipManager::GetAccessory(kArmour)->item_id, kArmour);

    // A failed list leaves no list and no groups.
    failNext("getUnitComposeAccessoryList", Network::cErrorCode::Error_Unknown);
    // A good list is already held at this point, so the empty answers below show that the failure
    // dropped it rather than that nothing was loaded.
    run(cEquipManager::DownloadAccessoryInfoList());
    EXPECT_FALSE(cEquipManager::Accessorys());
    EXPECT_FALSE(cEquipManager::GetAccessoryList(eAccessoryCategory::Armor));
    EXPECT_FALSE(cEquipManager::GetAccessory(kArmour));
}

TEST_F(EquipModel, ComposingSpendsTheMaterialsOnceAndAShortRecipeIsRefused) {
    sql("INSERT INTO items (user_id, category, item_id, count) VALUES (?1, 3, ?2, 4)", {m_User, kTideShard});
    // Four shards less the three of the recipe leave one, and one armour is added.
    run(cEquipManager::Compose(kArmour));
    ASSERT_TRUE(cEquipManager::Result());
    EXPECT_EQ(cEquipManager::Result()->item_category, eItemCategory::Accessory);
    EXPECT_EQ(cEquipManager::Result()->item_id, kArmour);
    EXPECT_EQ(cEquipManager::Result()->item_count, 1);
    EXPECT_EQ(held(kMaterial, kTideShard), 1);
    EXPECT_EQ(held(kAccessory, kArmour), 1);

    // One material short: refused, nothing spent, no result.
    run(cEquipManager::Compose(kArmour));
    // The first compose left a result behind; the refused one has to clear it, or a screen would
    // show the earlier armour as newly made.
    EXPECT_FALSE(cEquipManager::Result());
    EXPECT_EQ(held(kMaterial, kTideShard), 1);
    EXPECT_EQ(held(kAccessory, kArmour), 1);

    // An accessory with no recipe cannot be made.
    run(cEquipManager::Compose(9999));
    EXPECT_FALSE(cEquipManager::Result());

    // The compose list and the owned items follow.
    run(cEquipManager::DownloadAccessoryInfoList());
    // The manager's list shows the new counts after this fresh download: one armour owned and one
    // shard left.
    ASSERT_TRUE(armour());
    EXPECT_EQ(armour()->count, 1);
    EXPECT_EQ(armour()->create_materials[0].has_count, 1);
    // The same rule read from an item record: one shard of three is short.
    Network::cItemInfo asItem;
    asItem.item_category = eItemCategory::Accessory;
    asItem.item_id = kArmour;
    EXPECT_FALSE(cEquipManager::CheckCompose(asItem));
    asItem.item_id = 9999;
    EXPECT_FALSE(cEquipManager::CheckCompose(asItem));  // not in the list
    cEquipManager::ClearResult();
    EXPECT_FALSE(cEquipManager::Result());
    run(cEquipManager::DounloadItemList());
    ASSERT_TRUE(cEquipManager::ItemList());
    auto* item = cEquipManager::ItemList()->getItemInfo(eItemCategory::Accessory, kArmour);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->item_count, 1);
}

// Six shards pay for exactly two armours, so 0 shards and 2 armours at the end mean that both
// requests were served and each paid in full.
TEST_F(EquipModel, TwoComposesInOneFrameAreSentOneAfterTheOther) {
    sql("INSERT INTO items (user_id, category, item_id, count) VALUES (?1, 3, ?2, 6)", {m_User, kTideShard});
    auto manager = m_Manager->getComponent<Sys::mbGameManager>();
    auto first = manager->startRoutine(cEquipManager::Compose(kArmour));
    auto second = manager->startRoutine(cEquipManager::Compose(kArmour));
    // No frame has been stepped since the two starts, so the manager is busy from the moment a
    // compose is started.
    EXPECT_TRUE(cEquipManager::IsBusy());
    ASSERT_TRUE(stepUntil([&] { return !first.running() && !second.running(); }));
    EXPECT_EQ(held(kMaterial, kTideShard), 0);
    EXPECT_EQ(held(kAccessory, kArmour), 2);
}

TEST_F(EquipModel, DropStagesAreAskedOncePerMaterial) {
    run(cEquipManager::DownloadAccessoryDropStage(eItemCategory::Material, kTideShard));
    auto list = cEquipManager::AccessoryDropStageList();
    ASSERT_TRUE(list);
    ASSERT_FALSE(list->stage_list.empty());
    EXPECT_EQ(list->stage_list[0].stage_id, 1001001001);
    // The list was asked for as Material but is checked with None, and the answer is still yes for
    // this item id.
    EXPECT_TRUE(cEquipManager::CheckDropStage(eItemCategory::None, kTideShard));

    // The same material again: nothing is sent, the list held stays.
    failNext("getItemDropStageList", Network::cErrorCode::Error_Unknown);
    run(cEquipManager::DownloadAccessoryDropStage(eItemCategory::Material, kTideShard));
    // Had a request gone out, it would have met the armed failure and left no list. Equal pointers
    // show that it is the very same list, not an equal one fetched again.
    EXPECT_EQ(cEquipManager::AccessoryDropStageList(), list);

    // Another one takes the armed failure: no list, nothing held.
    run(cEquipManager::DownloadAccessoryDropStage(eItemCategory::Material, 3));
    EXPECT_FALSE(cEquipManager::AccessoryDropStageList());
    EXPECT_FALSE(cEquipManager::CheckDropStage(eItemCategory::None, 3));

    // An item no stage drops gives an empty list.
    run(cEquipManager::DownloadAccessoryDropStage(eItemCategory::Material, 777));
    // An answer without stages is a list with nothing in it, while a failed request above left no
    // list at all; a caller has to tell the two apart.
    ASSERT_TRUE(cEquipManager::AccessoryDropStageList());
    EXPECT_TRUE(cEquipManager::AccessoryDropStageList()->stage_list.empty());
}

// ---- texts, from records made here

class EquipTexts : public ::testing::Test {
  protected:
    // The table holds just the keys these tests expect to see, with ids padded to four digits, so
    // unit 12 is found as UnitName_0012. The record dat names accessory 1 in the Armor category,
    // the same pair the held accessory must carry to be found.
    void SetUp() override {
        ASSERT_TRUE(Sys::cLocalization::table().load(
            "Key,English\n"
            "AccessoryName_0001,Tide Mail\n"
            "AccessoryDescription_0001,A coat.\n"
            "AccessoryEffect_0008,Combo time\n"
            "AccessoryEffect_0001,Attack\n"
            "Other_ItemList_ParamTime,s\n"
            "Other_ItemList_ParamPercent,%\n"
            "Other_EquipLimit_Unit,Only {0}\n"
            "Other_EquipLimit_None,Any unit\n"
            "Other_EquipLimit_Only,Only {0} units\n"
            "Other_EquipLimit_Element,{0}-element\n"
            "Other_EquipLimit_Family,{0}-kin\n"
            "UnitDetail_NotEquipLimit,No limit\n"
            "UnitName_0012,Mira\n"
            "RarityName_0001,R1\nRarityName_0003,R3\nRarityName_0006,R6\n"
            "UnitClassName_0001,Knight\nUnitClassName_0002,Hunter\nUnitClassName_0005,Samurai\n"
            "ElementName_0004,Light\nElementName_0002,Aqua\n"
            "FamilyName_0003,Demon\nUnitGenderName_0002,Female\n"));
        Sys::cLocalization::setLanguage("English");
        dat.accessoryId = GM::eAccessoryId::_0001;
        dat.category = eAccessoryCategory::Armor;
    }
    // Puts one accessory with these restriction sets into the model's groups.
    void hold(const cAbleEquipAccessory& acc) {
        auto list = std::make_shared<Network::cAbleEquipAccessoryList>();
        list->accessory_list.push_back(acc);
        // The list has to be stored first, because the second call sorts the stored list into the
        // groups that the text lookup reads.
        cEquipManager::instance().onSuccessGetUnitComposeAccessoryList(list);
        cEquipManager::instance().SetUpListDictionary();
    }
    GM::cAccessoryBaseData dat;
};

// Value v is bit v, counted from 0, so {3, 4, 5} gives 8 + 16 + 32 = 56. The 1 is widened before
// the shift so that values above 30 would fit as well.
int64_t bits(std::initializer_list<int> values) {
    int64_t flag = 0;
    for (int v : values) flag |= int64_t{1} << v;
    return flag;
}

TEST_F(EquipTexts, TheRestrictionNamesTheLowestAllowedValueOfEverySet) {
    struct Case {
        const char* name;
        int64_t rarity, cls, element, family, gender, unit;
        std::string expected;
    };
    // For rarity 3 to 5 only the lowest, R3, is named. A set with all nine rarities restricts
    // nothing and reads like an empty one. Several sets are joined in the order rarity, class,
    // element, family, gender, and a bound unit replaces them all, as in the last case.
    const Case cases[] = {
        {"no restriction", 0, 0, 0, 0, 0, 0, "Any unit"},
        {"rarity 3 to 5", bits({3, 4, 5}), 0, 0, 0, 0, 0, "Only R3 units"},
        {"every rarity", bits({1, 2, 3, 4, 5, 6, 7, 8, 9}), 0, 0, 0, 0, 0, "Any unit"},
        // Rarities 1 to 5 used to count as every rarity; 6 to 9 exist too.
        {"rarity 1 to 5", bits({1, 2, 3, 4, 5}), 0, 0, 0, 0, 0, "Only R1 units"},
        {"rarity 6 only", bits({6}), 0, 0, 0, 0, 0, "Only R6 units"},
        {"Light only", 0, 0, bits({4}), 0, 0, 0, "Only Light-element units"},
        {"Samurai only", 0, bits({5}), 0, 0, 0, 0, "Only Samurai units"},
        {"Knight and Hunter", 0, bits({1, 2}), 0, 0, 0, 0, "Only Knight units"},
        {"several parts", bits({3}), bits({2}), bits({2}), bits({3}), bits({2}), 0,
         "Only R3 Hunter Aqua-element Demon-kin Female units"},
        {"bound to a unit", bits({3}), bits({2}), 0, 0, 0, 12, "Only Mira"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cAbleEquipAccessory acc;
        // Item id and category have to match dat, or the lookup finds no accessory and every case
        // would give an empty text.
        acc.item_id = kArmour;
        acc.category = static_cast<int64_t>(eAccessoryCategory::Armor);
        acc.equip_rarity_flag = c.rarity;
        acc.equip_class_flag = c.cls;
        acc.equip_element_flag = c.element;
        acc.equip_family_flag = c.family;
        acc.equip_gender_flag = c.gender;
        acc.equip_unit = c.unit;
        hold(acc);
        EXPECT_EQ(cEquipManager::GetEquipLimitText(&dat), c.expected);
    }
    // No record, or one the groups do not hold: no text.
    EXPECT_EQ(cEquipManager::GetEquipLimitText(nullptr), "");
    dat.accessoryId = GM::eAccessoryId::_0002;
    EXPECT_EQ(cEquipManager::GetEquipLimitText(&dat), "");
}

// Unlike the sentence form above, this one takes the accessory itself and needs no groups, so
// nothing is put into the manager first.
TEST_F(EquipTexts, TheListFormNamesOnlySetsWithAGap) {
    struct Case {
        const char* name;
        int64_t rarity, cls;
        std::string expected;
    };
    // A gap is a missing value below an allowed one, counted from 1. {1, 3} lacks 2, so both
    // members are named; {1, 2} lacks nothing below its top and counts as no limit; {2} alone
    // lacks 1 and is named. In the third case the class run adds nothing to the rarities.
    const Case cases[] = {
        {"rarity 1 and 3", bits({1, 3}), 0, "R1,R3"},
        {"rarity 1 and 2", bits({1, 2}), 0, "No limit"},
        {"rarity gap and class run", bits({1, 3}), bits({1, 2}), "R1,R3"},
        {"class 2 only", 0, bits({2}), "Hunter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cAbleEquipAccessory acc;
        acc.equip_rarity_flag = c.rarity;
        acc.equip_class_flag = c.cls;
        EXPECT_EQ(cEquipManager::GetEquipLimit(acc), c.expected);
    }
    cAbleEquipAccessory bound;
    // A bound unit gives its bare name here, where the sentence form says "Only Mira".
    bound.equip_unit = 12;
    EXPECT_EQ(cEquipManager::GetEquipLimit(bound), "Mira");
    // Bit 2 is set, yet with 1 as the first argument nothing is named.
    EXPECT_EQ(cEquipManager::CheckFlag(1, bits({2}), "RarityName_{0:D4}"), "");
}

TEST_F(EquipTexts, TheDescriptionAddsTheEffectWithItsUnit) {
    EXPECT_EQ(cEquipManager::GetEquipNameText(&dat), "Tide Mail");
    // With no effect set on the record, the description stands alone, without a second line.
    EXPECT_EQ(cEquipManager::GetEquipInfoText(&dat), "A coat.");
    dat.effect = GM::eAccessoryEffect::ComboTimeAdd;
    dat.effectValue = 1.5;
    // The number is written without padding, 1.5 and 5 rather than 1.50 and 5.0, and the unit
    // follows it directly.
    EXPECT_EQ(cEquipManager::GetEquipInfoText(&dat), "A coat.\nCombo time: 1.5s");
    dat.effect = GM::eAccessoryEffect::AttackAdd;
    dat.effectValue = 5;
    EXPECT_EQ(cEquipManager::GetEquipInfoText(&dat), "A coat.\nAttack: 5");
    // CheckEffect gives only the unit behind the number; an effect that has none gets an empty
    // string, so its value is shown bare, as with Attack: 5.
    EXPECT_EQ(cEquipManager::CheckEffect(GM::eAccessoryEffect::DamagePrevent), "%");
    EXPECT_EQ(cEquipManager::CheckEffect(GM::eAccessoryEffect::LifeValueAdd), "");
    EXPECT_EQ(cEquipManager::CheckEffect(GM::eAccessoryEffect::None), "");
    EXPECT_EQ(cEquipManager::CheckEffect(static_cast<GM::eAccessoryEffect>(46)), "");
    EXPECT_EQ(cEquipManager::GetEquipNameText(nullptr), "");

    cAbleEquipAccessory acc;
    EXPECT_TRUE(cEquipManager::CheckCompose(acc));  // an empty recipe can be made
    Network::cAccessoryMaterialItemInfo need;
    need.item_count = 3;
    // Holding exactly what is needed is enough: 3 of 3 passes, and 2 of 3 below fails.
    need.has_count = 3;
    acc.create_materials.push_back(need);
    EXPECT_TRUE(cEquipManager::CheckCompose(acc));
    acc.create_materials[0].has_count = 2;
    EXPECT_FALSE(cEquipManager::CheckCompose(acc));
}

}  // namespace
}  // namespace Braxo::Local::Testing

namespace Braxo::Local::Testing {
namespace {

// A row of the stages that drop a material: a tap makes its stage the session's, and a
// point-ranking stage hands on its first boss level, never 0, so that the sortie's stage id is whole.
TEST_F(EquipModel, ADropStageRowChoosesItsStageAndAPointRankingBossLevel) {
    auto row = GameObject::create("Row")->addComponent<UI::mbUI_EquipCreateDropStage>();
    auto& session = Sys::cGlobalValue::instance();
    struct Case {
        int64_t stage;
        std::vector<int64_t> levels;
        int64_t bossLevel;  // what the session holds after the tap
    };
    // The first level in the list is taken, so {30, 40} gives 30; a level of 0 and an empty list
    // both become 1.
    const Case cases[] = {
        {6001001001, {30, 40}, 30},
        {6001001001, {0}, 1},
        {6001001001, {}, 1},
        {1001002003, {}, 77},  // not a point-ranking stage: the level is left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // Set again in each round to a value none of the stages carries, so a level left alone
        // reads 77 and one written by an earlier case cannot pass for this one's.
        session.pointRankingBossLevel = 77;
        Network::cItemDropStageInfo stage;
        stage.stage_id = c.stage;
        stage.boss_level = c.levels;
        int tapped = 0;
        // The row gets the stage, the callback and the level before the tap; the tap then has to
        // call back once and write stage and level into the session.
        row->SetInfo(stage, [&] { ++tapped; }, UI::mbUI_EquipCreateDropStage::BossLevelOf(stage));
        row->OnClick();
        EXPECT_EQ(tapped, 1);
        EXPECT_EQ(session.getStageId(), c.stage);
        EXPECT_EQ(session.pointRankingBossLevel, c.bossLevel);
    }
    // A row given no stage takes no tap.
    auto empty = GameObject::create("Empty")->addComponent<UI::mbUI_EquipCreateDropStage>();
    // No SetInfo came before this tap, so there is neither a stage nor a callback to use; the test
    // passes if the call simply returns.
    empty->OnClick();
}

}  // namespace
}  // namespace Braxo::Local::Testing
