/*
 * Loads the baked master tables the way the game does and checks the records and look-ups built on
 * them. The fixture serves the baked bundles, starts cResources and waits for the preload; the
 * tests then go through static look-ups such as GetData, findBase and findCondition. A
 * cSettingPlayData carries multipliers between records: a stage writes its conditions into it, and
 * enemy and boss parameters read their factors from it. Tests that use no fixture build their
 * records by hand and need no content. Many expected numbers are the sample data's own, so a
 * change to that data shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "content/asset_names.h"
#include "content/icon_atlas.h"
#include "content/icon_classes.h"
#include "content/master/enemy_data.h"
#include "content/master/master_data.h"
#include "content/master/stage_data.h"
#include "content/master/unit_param.h"
#include "content/resources.h"
#include "content_fixture.h"
#include "engine/assets/asset_types.h"
#include "engine/base/md5.h"
#include "engine/render/sprite.h"

namespace Braxo::Testing {
namespace {

using namespace GM;
using Sys::cResources;

// The sample game's baked master data, served as the game gets it.
class MasterData : public ContentTest {
  protected:
    void SetUp() override {
        // An ASSERT inside serveBaked returns from that call only, so the loop goes on to the next
        // bundle. The recorded failure still makes gtest skip the test body once SetUp ends.
        for (const auto& kind : Sys::cAssetNameManager::masterKinds()) serveBaked(std::string(kind.bundle));
        cResources::Startup();
        // Startup and preloading finish over later frames, not inside the call, so each is pumped
        // to its end before the next step relies on it.
        ASSERT_TRUE(frameUntil([] { return cResources::IsDoneStartup(); }));
        std::vector<std::string> names;
        for (const auto& kind : Sys::cAssetNameManager::masterKinds()) names.emplace_back(kind.bundle);
        cResources::PreloadAssetBundles(names);
        ASSERT_TRUE(frameUntil([] { return !cResources::IsLoading(); }));
    }
    // Puts one baked bundle on the test server and lists it with its size. The baked file is found
    // by the hash of the bundle name; a file that is missing leaves the stream empty, which the
    // ASSERT reports by the readable name.
    void serveBaked(const std::string& name) {
        std::ifstream in(std::string(BRAXO_BINARY_DIR) + "/content/server/" + md5(name), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        ASSERT_FALSE(bytes.str().empty()) << "the bake made no " << name;
        serveRaw(name, bytes.str());
        // Naming the key is enough to create an entry with an empty dependency list when there is
        // none yet.
        m_Dependencies[name];
        m_Sizes[name] = static_cast<int32_t>(bytes.str().size());
        // Published last, so that what goes out already holds this bundle's dependencies and size.
        // Doing it per bundle also lets a test serve more after SetUp.
        publish();
    }
    static std::string md5(const std::string& name);
};

// Hashes the bundle's name, not its bytes, so a bundle keeps its file name when its contents
// change.
std::string MasterData::md5(const std::string& name) {
    return md5Hex(name);
}

// A loaded asset alone does not pass: it must also know the type of its records, and the log must
// hold no error, which catches a table that loads with some of its rows rejected.
TEST_F(MasterData, EveryKindLoadsWithoutAMistake) {
    for (const auto& kind : Sys::cAssetNameManager::masterKinds()) {
        Ref<DataAsset> asset = cResources::Load<DataAsset>(kind.path);
        ASSERT_TRUE(asset) << kind.path;
        EXPECT_TRUE(asset->recordType()) << kind.path;
    }
    EXPECT_FALSE(m_Log.contains("error:")) << m_Log.text();
}

// The stage start names each of the thirteen stage-wide gimmicks by its icon: none may be missing.
TEST_F(MasterData, EveryStageGimmickHasItsOwnIcon) {
    // SetUp preloads the master kinds only, so this test serves the atlas bundle and waits for its
    // preload before it loads from it.
    serveBaked(std::string(Sys::cAssetNameManager::UIATLAS4_ABNAME));
    cResources::PreloadAssetBundles({std::string(Sys::cAssetNameManager::UIATLAS4_ABNAME)});
    ASSERT_TRUE(frameUntil([] { return !cResources::IsLoading(); }));
    Ref<Common::soIconAtlas> atlas =
        cResources::Load<Common::soIconAtlas>(Sys::cAssetNameManager::STAGE_GIMMICK_ICON_PATH);
    ASSERT_TRUE(atlas);
    // EXPECT keeps the loop running, so one run lists all the missing icons.
    for (int id = 1; id <= 13; ++id) EXPECT_TRUE(atlas->GetSprite(id)) << "stage gimmick " << id;
}

// The factors are exact in binary, so the halves are true ties: 3 * 0.5 = 1.5 gives 2, 3 * 1.5 =
// 4.5 gives 5 and 10 * 0.25 = 2.5 gives 3. Cutting off would give 1, 4 and 2; rounding halves to
// even would give 2, 4 and 2.
TEST_F(MasterData, ScalingRoundsHalfUp) {
    cSettingPlayData settings;
    settings.enemyLifeCorrect = 1.25f;
    EXPECT_EQ(settings.GetEnemyLife(1000), 1250);
    settings.enemyLifeCorrect = 0.5f;
    EXPECT_EQ(settings.GetEnemyLife(3), 2);
    settings.gimmickCoinCorrect = 1.5f;
    EXPECT_EQ(settings.GetGimmickCoin(3), 5);
    settings.supportAttackRate = 0.25f;
    EXPECT_EQ(settings.GetUnitAttack(10), 3);
    // 8 * 0.25 is exactly 2 and must stay 2: rounding may not push up a whole result.
    EXPECT_EQ(settings.GetUnitAttack(8), 2);
    // Values on both sides of the rank range, 0 and 6, give a question mark instead of reading
    // past the names.
    EXPECT_EQ(cGM::GetResultRankStr(eResultRank(0)), "?");
    EXPECT_EQ(cGM::GetResultRankStr(eResultRank(6)), "?");
    // Empty text returns the fallback silently, while an unknown name returns the fallback and is
    // logged. The check that nothing was logged has to come before the unknown name is parsed,
    // because the log keeps its earlier lines.
    EXPECT_EQ(cGM::EnumParse("", eEnemyId::EN_0003), eEnemyId::EN_0003);
    EXPECT_FALSE(m_Log.contains("EnumParse"));
    EXPECT_EQ(cGM::EnumParse("EN_0008", eEnemyId::None), eEnemyId::EN_0008);
    EXPECT_EQ(cGM::EnumParse("Nobody", eBossId::None), eBossId::None);
    EXPECT_TRUE(m_Log.contains("Nobody"));
}

TEST_F(MasterData, TheFirstStageBuildsWithRanksRewardsAndConditions) {
    std::shared_ptr<cStageData> stage = cStageData::GetData(1001001001);
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->stageId, 1001001001);
    EXPECT_EQ(stage->difficulty, eDifficulty::Easy);
    EXPECT_TRUE(stage->reward[0].has_value()) << "S rank reward";
    EXPECT_EQ(stage->bgmStage, Sys::eBgmId::StageGrassLand) << "the music ids of the table";
    EXPECT_EQ(stage->bgmBoss, Sys::eBgmId::StageBoss);
    // Fixed thresholds and bases replace the table's, so the rank checks do not move with the
    // sample data. The index is the rank: 100 or more is rank 1, 80 is rank 2, down to 40 for rank
    // 4, and anything lower is rank 5.
    stage->thresholdRankValue = {0, 100, 80, 60, 40};
    stage->bossClearTimeBase = 9000;
    stage->getCoinBase = 100;
    stage->comboCountBase = 100;
    EXPECT_EQ(stage->GetRankOfBossClear(45), 1) << "half the base time scores 200";
    // The boss score is the base divided by the clear time, 9000 / 45 = 200, and the rank call
    // leaves it in this member. A time of 90 would score 100.
    EXPECT_FLOAT_EQ(stage->m_dtp, 200);
    // Thresholds are inclusive: 80 coins on a base of 100 just reaches rank 2, while a combo of 39
    // misses the 40 of rank 4 and falls to rank 5.
    EXPECT_EQ(stage->GetRankOfGetCoin(80), 2);
    EXPECT_EQ(stage->GetRankOfComboCount(39), 5);
    std::shared_ptr<cStageData> hard = cStageData::GetData(1001003003);
    ASSERT_TRUE(hard);
    cSettingPlayData settings;
    settings.enemyLifeCorrect = 1;
    // The stage writes into the settings passed in. The 1.5 expected for bosses below is the value
    // of this stage's BossLifeCorrect condition.
    hard->ApplyCondition(settings);
    EXPECT_FLOAT_EQ(settings.enemyLifeCorrect, 1.7f);
    EXPECT_FLOAT_EQ(settings.bossLifeCorrect, 1.5f);
    // An unknown id does not give null. A caller that must know whether the stage exists has to
    // compare stageId with the id it asked for.
    std::shared_ptr<cStageData> unknown = cStageData::GetData(999);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->stageId, 1001001001) << "the first stage stands in";
    EXPECT_TRUE(m_Log.contains("cannot find stage:999"));
}

// A condition's count is the integer part of its value, and a value that no count can hold (too
// large, or not a number) still gives a defined one; the coin flags read the same way.
TEST(StageConditions, CountsAreTheIntegerPartWhateverTheValue) {
    struct Case {
        double value;
        int32_t count;
    };
    // -2.5 gives -2, so the fraction is cut towards zero; rounding down would give -3. Converting
    // an out-of-range double or a NaN straight to int32_t is undefined in C++, so the large values
    // must be clamped and the NaN turned into 0 first.
    const Case cases[] = {{3.9, 3}, {-2.5, -2}, {1e12, INT32_MAX}, {-1e12, INT32_MIN}, {std::nan(""), 0}};
    for (const Case& c : cases) {
        // A new stage and new settings for each case, so no count carries over from the one
        // before.
        cStageData stage;
        cStageConditionData condition;
        condition.condition = eStageCondition::LifeOrbDefeatCount;
        condition.value = c.value;
        stage.condition.push_back(condition);
        cSettingPlayData settings;
        stage.ApplyCondition(settings);
        EXPECT_EQ(settings.lifeOrbDefeatCount, c.count) << c.value;
    }
    cStageConditionData coins;
    // The flags are separate bits, so adding them equals combining them with a bitwise or. The
    // arguments below are weak, same and skill in that order: the first call lacks the skill and
    // fails, the second has both causes asked for.
    coins.value = cStageConditionData::GenCoinBySkill + cStageConditionData::GenCoinBySameElement;
    EXPECT_FALSE(coins.coinFlagsAllow(true, true, false));
    EXPECT_TRUE(coins.coinFlagsAllow(false, true, true));
    // NaN reads as 0, which asks for no cause, so the coins are allowed even when no cause is
    // present.
    coins.value = std::nan("");
    EXPECT_TRUE(coins.coinFlagsAllow(false, false, false)) << "no flags";
}

TEST_F(MasterData, EnemiesAndBossesAtALevel) {
    cSettingPlayData settings;
    // All corrections are 1, so the parameters below must equal the raw table values. Only the
    // support coin rate differs, and it shows in the one enemy built with true as its last
    // argument.
    settings.enemyAttackCorrect = settings.enemyLifeCorrect = settings.enemyCoinCorrect = 1;
    settings.bossAttackCorrect = settings.bossLifeCorrect = settings.bossCoinCorrect = 1;
    settings.supportCoinRate = 2;
    std::shared_ptr<const cEnemyData> data = cEnemyData::GetData(3);
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->life && data->coin);
    // One entry per level, with level 1 at index 0 and level 250 at index 249.
    ASSERT_EQ(data->life->size(), 250u);
    EXPECT_EQ(cEnemyData::GetData(3), data) << "the look-up hands out the record of the data itself";
    // A shallow copy has single values of its own and shares the arrays with the data.
    std::shared_ptr<cEnemyData> copy = data->ShallowCopy();
    EXPECT_EQ(copy->enemyId, data->enemyId);
    EXPECT_EQ(copy->attack, data->attack);
    // The array members are compared as handles, not by content: equality means one shared array,
    // not two arrays with the same numbers.
    EXPECT_EQ(copy->life, data->life);
    EXPECT_EQ(copy->option, data->option);
    // Changing a single value of the copy must not reach the record that later look-ups hand out,
    // so the record is fetched again to check.
    copy->score = -1;
    EXPECT_NE(cEnemyData::GetData(3)->score, -1);
    // A new record starts with arrays of its own, of the sizes the data has.
    cEnemyData fresh;
    EXPECT_EQ(fresh.option->size(), 16u);
    EXPECT_EQ(fresh.coin->size(), 250u);
    EXPECT_NE(fresh.life, cEnemyData().life);
    // Levels are clamped to the table: 0 becomes 1 and reads index 0, and 300 becomes 250 and
    // reads index 249. Without the clamp both would index outside the arrays.
    cEnemyParam low(eEnemyId::EN_0003, 0, settings, false);
    EXPECT_EQ(low.level, 1);
    EXPECT_EQ(low.life, (*data->life)[0]);
    cEnemyParam high(eEnemyId::EN_0003, 300, settings, true);
    EXPECT_EQ(high.level, 250);
    EXPECT_EQ(high.coin, (*data->coin)[249] * 2);
    EXPECT_EQ(cEnemyData::GetData(9998)->enemyId, eEnemyId::EN_0001) << "an unknown kind is the first record";
    cBossParam boss(eBossId::Boss_0053, 10, settings, false);
    // The part count is asserted first because the sum below indexes three parts.
    ASSERT_EQ(boss.part.size(), 3u);
    EXPECT_EQ(boss.lifeSum, boss.part[0].life + boss.part[1].life + boss.part[2].life);
}

TEST_F(MasterData, GimmicksReadTheirValuesByRule) {
    // The look-up returns the base record type, and the values belong to the gimmick's own type,
    // so the cast checks both that a record was found and that it was built as the right type.
    auto record = cGimmickData::GetData(eGimmickId::SlowMagicCircle, 1);
    auto circle = std::dynamic_pointer_cast<cGimmickData_SlowMagicCircle>(record);
    ASSERT_TRUE(circle);
    EXPECT_FLOAT_EQ(circle->time, 2.5f);
    EXPECT_EQ(circle->score, 100);
    EXPECT_TRUE(std::dynamic_pointer_cast<cGimmickData_Mine>(cGimmickData::GetData(eGimmickId::Mine, 77)))
        << "an unknown variant is the first of its gimmick";
    // Only the variant has a fallback. A gimmick the data does not know gives null, so callers
    // have to test the result.
    EXPECT_FALSE(cGimmickData::GetData(eGimmickId(40), 1));

    // A record made in place: rates in hundredths, an index past its values reads as 0.
    cGimmickData made(eGimmickId::Mine, 2, 40);
    // Parameters are stored as whole hundredths: 125 / 100 = 1.25.
    made.param[1] = 125;
    EXPECT_EQ(made.score, 40);
    EXPECT_EQ(made.sno, 2);
    EXPECT_FLOAT_EQ(made.GetRate(1), 1.25f);
    EXPECT_FLOAT_EQ(made.GetRate(-1), 0);
    // PARAM_SIZE is the first index past the end, so this call and the one with -1 cover both
    // edges of the range.
    EXPECT_FLOAT_EQ(made.GetRate(cGimmickData::PARAM_SIZE), 0);
}

TEST_F(MasterData, UnitValuesBetweenLevelSteps) {
    // Level 15 lies midway between two level steps, so the value is interpolated: 190 + (320 -
    // 190) / 2 = 255.
    cUnitParameter mid = cUnitParam::getUnitParameter(eUnitId::_0001, eRarity::_3, 15);
    EXPECT_EQ(mid.attack, 255) << "halfway between 190 and 320";
    // A level above the steps gives zero, not the value of the last step. This differs from enemy
    // levels, which are clamped.
    cUnitParameter above = cUnitParam::getUnitParameter(eUnitId::_0001, eRarity::_3, 31);
    EXPECT_EQ(above.attack, 0);
}

// The shape of the server's owned-unit record, as far as the developer path fills it.
struct OwnedUnit {
    // One entry of the combined list, which holds the action skill and the passive skills
    // together; is_action tells them apart.
    struct Skill {
        int32_t skill = 0;
        int32_t level = 0;
        bool is_action = false;
    };
    struct Action {
        eActionSkill skill_id{};
        int32_t level = 0;
        // Starts with one value on purpose of the check below: the test can then see that building
        // a unit empties the list and does not just leave it alone.
        std::vector<float> param{1.f};
    };
    struct Passive {
        ePassiveSkill skill_id{};
        int32_t level = 0;
    };
    // GetUnitData is a template that fills this struct by member name, so a renamed or missing
    // member breaks the build. The trailing underscore in class_ avoids the C++ keyword.
    int32_t unit_id = 0, rarity = 0, element = 0, class_ = 0, gender = 0, family = 0, cost = 0;
    int32_t evolve_id = 0, bomb = 0, shot_type = 0, level = 0, max_level = 0, max_over_limit = 0;
    int32_t max_strengthen_composition = 0;
    int64_t id = 0, attack = 0, life = 0;
    float critical_rate = 0, critical_damage = 0, cool_down_time = 0, score_point = 0, bomb_recovery = 0;
    eSpecialSpec spec{};
    std::vector<Skill> skill;
    Action action_skill;
    std::vector<Passive> passive_skills;
};

TEST_F(MasterData, OwnedUnitFromMasterDataListsItsSkills) {
    ASSERT_TRUE(cUnitParam::load());
    const cUnitBaseData* base = cUnitParam::findBase(eUnitId::_0001);
    ASSERT_TRUE(base);
    auto first = cUnitParam::GetUnitData<OwnedUnit>(eUnitId::_0001, 1);
    auto second = cUnitParam::GetUnitData<OwnedUnit>(eUnitId::_0001, 1);
    ASSERT_TRUE(first && second);
    // Serial numbers run on across units built earlier in the same process, so only the difference
    // between the two can be checked.
    EXPECT_EQ(second->id, first->id + 1) << "each unit built gets the next serial number";
    EXPECT_EQ(first->cost, 3);
    // A unit with no special spec gets the value-initialised one, since front() on an empty list
    // is undefined.
    EXPECT_EQ(first->spec, base->specialSpec.empty() ? eSpecialSpec{} : base->specialSpec.front());
    EXPECT_EQ(first->action_skill.skill_id, base->actionSkill.skill);
    EXPECT_EQ(first->action_skill.level, 1);
    EXPECT_TRUE(first->action_skill.param.empty());
    // Both sizes are asserted before the loop, which indexes the two lists by the base record's
    // count.
    ASSERT_EQ(first->passive_skills.size(), base->passiveSkill.size());
    ASSERT_EQ(first->skill.size(), base->passiveSkill.size() + 1);
    EXPECT_EQ(first->skill[0].skill, static_cast<int32_t>(base->actionSkill.skill));
    EXPECT_TRUE(first->skill[0].is_action) << "the action skill comes first";
    for (size_t i = 0; i < base->passiveSkill.size(); ++i) {
        EXPECT_EQ(first->passive_skills[i].skill_id, base->passiveSkill[i].skill);
        EXPECT_EQ(first->passive_skills[i].level, 1);
        // The action skill takes index 0, so passive skill i sits at i + 1 in the combined list.
        EXPECT_EQ(first->skill[i + 1].skill, static_cast<int32_t>(base->passiveSkill[i].skill));
        EXPECT_FALSE(first->skill[i + 1].is_action);
    }
    // No fallback here: a missing unit gives null, whereas an unknown enemy gives the first
    // record.
    EXPECT_FALSE(cUnitParam::GetUnitData<OwnedUnit>(eUnitId(9999), 1)) << "a unit the data lacks";
}

TEST_F(MasterData, ItemsSkillsAndEventItems) {
    EXPECT_FALSE(cItemData::consumeItem().empty());
    // Passive skills are looked up by unit and skill together, so a valid skill that this unit
    // does not have gives nothing.
    EXPECT_TRUE(cPassiveSkill::GetData(eUnitId::_0001, ePassiveSkill::LifeBoost));
    EXPECT_FALSE(cPassiveSkill::GetData(eUnitId::_0001, ePassiveSkill::Heal));
    EXPECT_TRUE(cSpecialSpec::GetData(eSpecialSpec::BreakShield));
    // The event items are static and outlive a test, so they are cleared before the points are
    // read.
    cEventItem::Clear();
    EXPECT_EQ(cEventItem::GetPoint(eEventItem::_0003), 30);
    EXPECT_EQ(cEventItem::GetPoint(eEventItem(99)), 0);
    EXPECT_FALSE(cSettingData::purchaseData().empty());
    // The other item lists of the table are there, even when the sample holds none of a kind.
    EXPECT_EQ(&cItemData::materialItem(), &cItemData::materialItem());
    // Equal addresses show that repeated calls refer to one lasting list, so a reference to it may
    // be kept between calls.
    EXPECT_EQ(&cItemData::slateItem(), &cItemData::slateItem());
    EXPECT_EQ(&cItemData::eventItem(), &cItemData::eventItem());
    // A custom skill id is its kind in thousands and its grade below.
    EXPECT_EQ(cGM::GetCustomSkillType(3012), 3);
    // 3012 splits into 3012 / 1000 = 3 for the kind and 3012 % 1000 = 12 for the grade. An exact
    // thousand has grade 0.
    EXPECT_EQ(cGM::GetCustomSkillGrade(3012), 12);
    EXPECT_EQ(cGM::GetCustomSkillGrade(2000), 0);
}

// A stage's conditions by stage, and by stage and kind, from the table the last stage look-up read.
TEST_F(MasterData, StageConditionsByStageAndKind) {
    // This look-up has to come first, because findCondition searches the table it reads.
    ASSERT_TRUE(cStageData::GetData(1001003003));
    const auto all = cStageData::findCondition(1001003003);
    ASSERT_EQ(all.size(), 4u);
    const auto lives = cStageData::findCondition(1001003003, eStageCondition::BossLifeCorrect);
    ASSERT_EQ(lives.size(), 1u);
    EXPECT_DOUBLE_EQ(lives[0]->value, 1.5);
    EXPECT_TRUE(cStageData::findCondition(1001003003, eStageCondition::GimmickCoinCorrect).empty());
    // An unknown stage has no conditions. The first stage does not stand in here as it does in
    // GetData.
    EXPECT_TRUE(cStageData::findCondition(424242).empty());
}

// Coins made by a hit may ask for a skill, a weak element or the same element; each asked-for
// cause must be there.
TEST(MasterConditions, CoinFlagsAndShotRestrictions) {
    cStageConditionData condition;
    struct Case {
        int flags;
        bool weak, same, skill, allowed;
    };
    const Case cases[] = {
        {0, false, false, false, true},
        {cStageConditionData::GenCoinBySkill, false, false, false, false},
        {cStageConditionData::GenCoinBySkill, false, false, true, true},
        {cStageConditionData::GenCoinByWeakElement | cStageConditionData::GenCoinBySameElement, true, false,
         false, false},
        {cStageConditionData::GenCoinByWeakElement | cStageConditionData::GenCoinBySameElement, true, true,
         false, true},
    };
    // The last two cases ask for two causes at once: a weak element alone is refused, and both
    // together pass.
    for (const Case& c : cases) {
        condition.value = c.flags;
        EXPECT_EQ(condition.coinFlagsAllow(c.weak, c.same, c.skill), c.allowed) << c.flags;
    }
    cStageConditionUnitRestrict restrict;
    EXPECT_TRUE(restrict.IsShot(ePlayerShot(2))) << "no shots listed: every shot";
    restrict.shot = {ePlayerShot(1)};
    EXPECT_TRUE(restrict.IsShot(ePlayerShot(1)));
    EXPECT_FALSE(restrict.IsShot(ePlayerShot(2)));
    // A restriction with nothing filled in lets any unit through, 17 being an arbitrary one.
    EXPECT_TRUE(cEquipUnitRestrict().IsUnitId(17));

    cStageHoursData hours;
    hours.setStartTime(TimeSpan::fromSeconds(9 * 3600 + 30 * 60));
    // 9 * 3600 + 30 * 60 is 34200 seconds, written with two digits in each field; reading the text
    // back must give the same span.
    EXPECT_EQ(hours._startTime, "09:30:00");
    EXPECT_EQ(hours.startTime(), TimeSpan::fromSeconds(9 * 3600 + 30 * 60));
}

// The banner sets as the sample bakes them: a banner is there by its id, and an id the set lacks
// is not.
TEST_F(MasterData, BannerSetsKnowWhichBannersTheyHold) {
    for (const char* name : {"bonusbanner", "homebanner", "summonbanner"}) serveBaked(name);
    Common::cBonusBanner::Download();
    Common::cHomeBanner::Download();
    Common::cSummonBanner::Download();
    // The downloads run side by side, and a set can answer for its ids only once it is there, so
    // the test waits for all three.
    ASSERT_TRUE(frameUntil([] {
        return Common::cBonusBanner::IsDownloaded() && Common::cHomeBanner::IsDownloaded() &&
               Common::cSummonBanner::IsDownloaded();
    }));
    EXPECT_TRUE(Common::cBonusBanner::IsExistBannaer(1));
    EXPECT_FALSE(Common::cBonusBanner::IsExistBannaer(1000));
    EXPECT_TRUE(Common::cHomeBanner::IsExistBannaer(2));
    EXPECT_FALSE(Common::cHomeBanner::IsExistBannaer(9999));
    EXPECT_TRUE(Common::cSummonBanner::IsExistBannaer(1001));
    EXPECT_FALSE(Common::cSummonBanner::IsExistBannaer(9001));
    // The sets are static, so they are unloaded here and do not stay behind for later tests.
    Common::cBonusBanner::Unload();
    Common::cHomeBanner::Unload();
    Common::cSummonBanner::Unload();
}

// The typed views of the date and time texts: the timed-stage records read the stored form
// strictly and log what does not fit, the catalogues read any date text, and gacha reset times
// fill five slots.
TEST(MasterTimes, TypedViewsReadAndWriteTheirTexts) {
    // Has to exist before the first bad text is read, or the parse messages would be missed.
    LogCapture log;
    cStageHoursData hours;
    hours._startTime = "12:30:00";
    hours._endTime = "later";
    hours._startDate = "2024/05/03 04:05:06";
    EXPECT_EQ(hours.startTime(), TimeSpan::fromSeconds(12 * 3600 + 30 * 60));
    // Text that does not parse gives zero for a time and the minimum value for a date, so a caller
    // sees a plain value and only the log tells that the text was bad.
    EXPECT_EQ(hours.endTime(), TimeSpan::zero());
    EXPECT_TRUE(log.contains("TimeSpanParse:"));
    EXPECT_EQ(hours.startDate(), DateTime::minValue()) << "slashes are not the stored form";
    EXPECT_TRUE(log.contains("DateTimeParse:"));
    EXPECT_EQ(hours.endDate(), DateTime::minValue()) << "an empty date";
    hours.setEndDate(*DateTime::parse("2024-05-03 23:59:00"));
    EXPECT_EQ(hours._endDate, "2024-05-03 23:59:00");

    cHomeBannerData banner;
    banner._startDate = "2024/5/3 4:05:06";
    banner._endDate = "soon";
    // The catalogue reader accepts slashes and single-digit months and days, the form that the
    // stage hours above refuse.
    EXPECT_EQ(banner.startDate(), *DateTime::parse("2024-05-03 04:05:06"));
    EXPECT_EQ(banner.endDate(), DateTime::minValue());

    cGachaInfoData gacha;
    gacha._resetTime = {"12:00:00", "18:00:00"};
    std::vector<TimeSpan> reset = gacha.resetTime();
    // Two stored times still give five slots. An unused slot reads as zero, the same value as
    // midnight.
    ASSERT_EQ(reset.size(), 5u);
    EXPECT_EQ(reset[0], TimeSpan::fromSeconds(12 * 3600));
    EXPECT_EQ(reset[1], TimeSpan::fromSeconds(18 * 3600));
    EXPECT_EQ(reset[4], TimeSpan::zero());
    gacha.setResetTime({TimeSpan::fromSeconds(3600), TimeSpan::fromSeconds(7200)});
    // Writing pads a short list with empty texts up to five, so unused slots are stored as empty
    // and not as 00:00:00.
    EXPECT_EQ(gacha._resetTime, (std::vector<std::string>{"01:00:00", "02:00:00", "", "", ""}));
}

}  // namespace
}  // namespace Braxo::Testing
