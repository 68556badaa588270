/*
 * Checks how localized text is read from CSV, looked up by key or typed id, composed from other
 * texts and put on labels. Most tests load a small table straight into cLocalization and read it
 * back through cLocalize; the last one gets its table as a bundle from the fixture's server. Many
 * checks lean on one rule: a plain key without an entry comes back as its own text. The table is
 * reached through static calls, so each test brings its own rows.
 */
#include <gtest/gtest.h>

#include "content/localization.h"
#include "content/localize.h"
#include "content/master/master_records.h"
#include "content/resources.h"
#include "content_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace Braxo::Testing {
namespace {

using GM::cLocalize;
using Sys::cLocalization;

class Localization : public ContentTest {
  protected:
    // A failed ASSERT returns from this helper and not from the test, which goes on with whatever
    // table is there.
    void load(const std::string& csv) { ASSERT_TRUE(cLocalization::table().load(csv)); }
};

TEST_F(Localization, ReadsQuotedCellsAndLineBreaksAndPicksTheLanguage) {
    // The header names the languages in order, so English is the first one. Quoted holds doubled
    // quotes and a real line break inside its cell and leaves Japanese empty. Escaped holds a
    // backslash and an n, two characters that must come out as one line break. In Self, KEY stands
    // for the row's own key, and the Japanese cell points back to the English one.
    load(
        "Key,English,Japanese\n"
        "Plain,Hello,こんにちは\n"
        "Quoted,\"One, \"\"two\"\"\nthree\",\n"
        "Escaped,first\\nsecond,一\\n二\n"
        "Self,KEY,English\n");
    cLocalization::setLanguage("English");
    EXPECT_EQ(cLocalize::Get("Quoted"), "One, \"two\"\nthree");
    EXPECT_EQ(cLocalize::Get("Escaped"), "first\nsecond");
    EXPECT_EQ(cLocalize::Get("Self"), "Self");
    cLocalization::setLanguage("Japanese");
    EXPECT_EQ(cLocalize::Get("Plain"), "こんにちは");
    EXPECT_EQ(cLocalize::Get("Quoted"), "One, \"two\"\nthree") << "an empty cell takes the first language";
    EXPECT_EQ(cLocalize::Get("Self"), "Self") << "a cell naming an earlier language takes its text";
    EXPECT_EQ(cLocalization::language(), "Japanese");
    // Four rows: the header is not counted, and the line break inside the quoted cell does not
    // start a new row.
    EXPECT_EQ(cLocalization::table().size(), 4u);
    // An unknown language is logged and lookups give the first language's text, so Plain reads
    // Hello again instead of staying Japanese.
    cLocalization::setLanguage("Klingon");
    EXPECT_EQ(cLocalize::Get("Plain"), "Hello");
    EXPECT_TRUE(m_Log.contains("Language not found: Klingon"));
    cLocalization::setLanguage("English");
    EXPECT_EQ(cLocalization::table().language(), "English");
}

TEST_F(Localization, AMissingKeyIsItsOwnTextAndNumberedKeysEndThere) {
    // Repeat appears twice on purpose: the later row wins and the clash is logged.
    load("Key,English\nNotice_1,First page\nNotice_2,Second page\nRepeat,old\nRepeat,new\n");
    std::vector<std::string> pages;
    // The loop has no upper bound of its own. It stops at Notice_3, which has no row, so Get()
    // hands back the key; that is how numbered pages are counted without storing a total.
    for (int i = 1;; ++i) {
        std::string key = "Notice_" + std::to_string(i);
        std::string text = cLocalize::Get(key);
        if (text == key) break;
        pages.push_back(text);
    }
    EXPECT_EQ(pages, (std::vector<std::string>{"First page", "Second page"}));
    EXPECT_EQ(cLocalize::Get("Repeat"), "new");
    EXPECT_TRUE(m_Log.contains("Localization key 'Repeat' is already present"));
    load("Key,English\nOther,x\n");
    EXPECT_EQ(cLocalize::Get("Notice_1"), "Notice_1") << "a load replaces the whole table";
    // A header with a key column and no language is refused. The table is called directly here
    // because the helper asserts success.
    EXPECT_FALSE(cLocalization::table().load("OnlyOneColumn\nx\n"));
}

TEST_F(Localization, KeysAreBuiltFromTypedIds) {
    // Rows are left out on purpose, such as a name for unit 3 or a slate text for 12002, so that
    // the fallbacks below are reached.
    load(
        "Key,English\nUnitName_0007,Seven\nSlateItemName_0002,Slate of {0}\nUnitName_0012,Twelve\n"
        "PlayerShotName_0001,Spark\nPlayerShotWithLevel,{0} Lv.{1}\nUnitCV_0001,*\nUnitCV_0002,Ada\n"
        "CustomSkillTypeName_0002,Life Up\nUnitSlateName_0012001,{0}'s own "
        "{1}\nUnitSlateNameSuffix_0001,stone\n");
    // Key() builds the name, with the id padded to four digits, and Get() looks that name up.
    EXPECT_EQ(cLocalize::Key(GM::eUnitId::_0007), "UnitName_0007");
    EXPECT_EQ(cLocalize::Get(GM::eUnitId::_0007), "Seven");
    // There is no such row, so the text is the key itself and shows that a longer id is written in
    // full.
    EXPECT_EQ(cLocalize::GetStageName(1002003001), "StageName_1002003001");
    EXPECT_EQ(cLocalize::Key(GM::ePassiveSkill::Heal, GM::eEffectPriority::Big), "PassiveSkillName_0001_03");
    // A stage condition is keyed by its name, unlike the numbered kinds.
    EXPECT_EQ(cLocalize::Key(GM::eStageCondition::EnemyAttackCorrect), "StageCondition_EnemyAttackCorrect");
    // The first number takes four digits and the second three: 5 and 2 give 0005002.
    EXPECT_EQ(cLocalize::GetUnitGradeName(5, 2), "UnitGradeName_0005002");
    // A slate id holds the unit in the thousands and the kind in the rest. 12002 is unit 12, kind
    // 2; it has no text of its own, so SlateItemName_0002 is filled with the unit's name. 12001
    // has its own UnitSlateName row, where {0} is the unit's name and {1} the suffix for kind 1.
    EXPECT_EQ(cLocalize::Get(GM::eSlateItem::_12002), "Slate of Twelve");
    EXPECT_EQ(cLocalize::Get(GM::eSlateItem::_12001), "Twelve's own stone");
    // A level of -1 leaves the name bare; with 3 the name and level go through the
    // PlayerShotWithLevel pattern.
    EXPECT_EQ(cLocalize::GetPlayerShotName(1, -1), "Spark");
    EXPECT_EQ(cLocalize::GetPlayerShotName(1, 3), "Spark Lv.3");
    // For a voice credit both a cell of * and a missing row mean no value, so a caller doesn't get
    // the raw key to show. The line message below treats a missing row the same way.
    EXPECT_EQ(cLocalize::GetCV(GM::eUnitId::_0001), std::nullopt);
    EXPECT_EQ(cLocalize::GetCV(GM::eUnitId::_0002), "Ada");
    EXPECT_EQ(cLocalize::GetCV(GM::eUnitId::_0003), std::nullopt);
    EXPECT_EQ(cLocalize::GetUnitLineMessage(1, 1), std::nullopt);
    // 2003 / 1000 = 2 picks the type's name, and the remaining 3 has no part in it.
    EXPECT_EQ(cLocalize::Get(GM::eCustomSkill(2003)), "Life Up");
    // This category has no name here: the result is empty, not a key, and the error is logged.
    EXPECT_EQ(cLocalize::GetItemName(GM::eItemCategory::Treasure, 1), "");
    EXPECT_TRUE(m_Log.contains("GetItemName-category Error:Treasure"));
}

// Every typed key and named builder is its prefix and the id in four digits; with no table entry a
// text is its own key, so the builders' keys can be read back through Get.
TEST_F(Localization, EachKindOfIdHasItsOwnKey) {
    using namespace GM;
    // These two rows serve the slate cases, where 12003 splits into unit 12 and kind 3. The other
    // cases have no row, so Get() gives back the key that was built.
    load("Key,English\nUnitName_0012,Twelve\nSlateItemDescription_0003,A slate of {0}\n");
    // The builders run while this array is filled, so the table must be loaded before it.
    const std::pair<std::string, std::string> cases[] = {
        {cLocalize::Key(eActionSkill(12)), "ActionSkillName_0012"},
        {cLocalize::Key(eEnemyId(3)), "EnemyName_0003"},
        {cLocalize::Key(eBossId(41)), "BossName_0041"},
        {cLocalize::Key(eRarity(5)), "RarityName_0005"},
        {cLocalize::Key(eDifficulty(2)), "DifficultyName_0002"},
        {cLocalize::Key(eElement(4)), "ElementName_0004"},
        {cLocalize::Key(eFamily(6)), "FamilyName_0006"},
        {cLocalize::Key(eResultRank(1)), "ResultRankName_0001"},
        {cLocalize::Key(eUnitClass(8)), "UnitClassName_0008"},
        {cLocalize::Key(eUnitAge(2)), "UnitAgeName_0002"},
        {cLocalize::Key(eStageCategory(1001)), "StageCategoryName_1001"},
        {cLocalize::Key(eRewardType(3)), "RewardTypeName_0003"},
        {cLocalize::Key(eUnitFlavor(1)), "UnitFlavorName_0001"},
        {cLocalize::Key(eUnitPersonality(2)), "UnitPersonalityName_0002"},
        {cLocalize::Key(eUnitGender(1)), "UnitGenderName_0001"},
        {cLocalize::Key(eMaterialItem(7)), "MaterialItemName_0007"},
        {cLocalize::Key(eConsumeItem(9)), "ConsumeItemName_0009"},
        {cLocalize::Key(eAccessoryId(101)), "AccessoryName_0101"},
        {cLocalize::Key(eSlateItem(2)), "SlateItemName_0002"},
        {cLocalize::Key(eSprite(21)), "SpriteName_0021"},
        {cLocalize::Key(eEventItem(4)), "EventItemName_0004"},
        {cLocalize::Key(eTreasureItem(5)), "TreasureItemName_0005"},
        {cLocalize::Key(eCustomSkillGrade(3)), "CustomSkillGradeName_0003"},
        {cLocalize::GetPassiveSkillType(7, eEffectPriority(2)), "PassiveSkillType_0007_02"},
        {cLocalize::GetPassiveSkillDescription(7), "PassiveSkillDescription_0007"},
        {cLocalize::GetSpecialSpecType(11), "SpecialSpecType_0011"},
        {cLocalize::GetSpriteDescription(21), "SpriteDescription_0021"},
        {cLocalize::GetSpriteItemDescription(21), "SpriteDescription_0021"},
        {cLocalize::GetEventItemName(4), "EventItemName_0004"},
        {cLocalize::GetEventItemEffect(4), "EventItemEffect_0004"},
        {cLocalize::GetTreasureItemName(5), "TreasureItemName_0005"},
        {cLocalize::GetPlayerShotDescription(2), "PlayerShotDescription_0002"},
        // a custom skill carries its type in the thousands
        {cLocalize::GetShortName(eCustomSkill(4002)), "CustomSkillTypeName_0004"},
        {cLocalize::GetCustomSkillDescription(4002), "CustomSkillTypeDescription_0004"},
        // a slate of unit 12 without a text of its own: the kind's text with the unit's name
        {cLocalize::GetSlateItemDescription(12003), "A slate of Twelve"},
        {cLocalize::GetItemInfo(eItemCategory::Material, 7), "MaterialItemDescription_0007"},
        {cLocalize::GetItemInfo(eItemCategory::ConsumerGoods, 9), "ConsumeItemDescription_0009"},
        {cLocalize::GetItemInfo(eItemCategory::Accessory, 101), "AccessoryDescription_0101"},
        {cLocalize::GetItemInfo(eItemCategory::Slate, 12003), "A slate of Twelve"},
        {cLocalize::GetItemInfo(eItemCategory::Unit, 12), "UnitFlavor_0012"},
        {cLocalize::GetItemInfo(eItemCategory::Sprite, 21), "SpriteDescription_0021"},
        {cLocalize::GetItemInfo(eItemCategory::CustomSkill, 4002), "CustomSkillTypeDescription_0004"},
        {cLocalize::GetItemInfo(eItemCategory::Gem, 1), ""},
        {cLocalize::GetItemInfo(eItemCategory::Follower, 3), ""},
    };
    for (const auto& [built, key] : cases) EXPECT_EQ(built, key);
    // The result is empty as for Gem and Follower above, but here the logged error is checked as
    // well.
    EXPECT_EQ(cLocalize::GetItemInfo(eItemCategory::EventItem, 4), "");
    EXPECT_TRUE(m_Log.contains("GetItemInfo-category Error:EventItem"));
}

TEST_F(Localization, TheConditionSummaryNamesWhoItConcerns) {
    // The patterns take who is concerned as {0}, the condition's name as {1} and the size of the
    // change as {2}. The Nega pattern carries the minus sign itself, so {2} is a positive number
    // there.
    load(
        "Key,English\nStageConditionTitleRestrictUnit,{0}: {1} "
        "+{2}%\nStageConditionTitleRestrictUnitNega,{0}: {1} -{2}%\n"
        "StageConditionTargetAll,All units\nStageConditionElement00011,Flame and Aqua\n"
        "StageCondition_ComboTimeCorrectForRestrictUnit,Combo time\nStageCondition_EnemyAttackCorrect,Enemy "
        "attack\n");
    GM::cStageConditionData combo;
    combo.condition = GM::eStageCondition::ComboTimeCorrectForRestrictUnit;
    // Values are percentages around 100: 120 reads as +20%, and the 80 below as -20% through the
    // Nega pattern.
    combo.value = 120;
    // 6 is 2 + 4, bits 1 and 2. The key writes bits 5 down to 1 as digits, which gives
    // StageConditionElement00011.
    combo.unitRestrict.elementFlag = 6;
    GM::cStageConditionData attack;
    attack.condition = GM::eStageCondition::EnemyAttackCorrect;
    attack.value = 80;
    std::vector<GM::cStageConditionData> list{combo, attack};
    // One line per condition, in list order. The second sets no restriction, so it is said to
    // concern all units.
    EXPECT_EQ(cLocalize::Get(&list), "Flame and Aqua: Combo time +20%\nAll units: Enemy attack -20%");
    // The condition that made the second line above gives no summary when it stands alone.
    std::vector<GM::cStageConditionData> low{attack};
    EXPECT_EQ(cLocalize::Get(&low), std::nullopt);
    GM::cRestrict all;
    // 62 is 2 + 4 + 8 + 16 + 32, so all five element bits are set and nothing is restricted.
    all.elementFlag = 62;
    EXPECT_EQ(cLocalize::Get(all), std::nullopt) << "every element allowed says nothing";
}

TEST_F(Localization, TheTextWidgetShowsItsKey) {
    load("Key,English\nHello,Hi there\n");
    Ref<GameObject> object = GameObject::create("Label");
    Ref<Text> text = object->addComponent<Text>();
    Ref<Sys::mbLocalize> localize = object->addComponent<Sys::mbLocalize>();
    localize->m_key = "Hello";
    // Called directly, so the text is filled without showing the object again or running a frame.
    localize->OnLocalize();
    EXPECT_EQ(text->text(), "Hi there");
}

// Shown again, a label still reading as its key is filled; one that its screen wrote since (a
// button that now says what it does) keeps what the screen wrote.
TEST_F(Localization, AShownLabelIsFilledOnlyWhileItReadsAsItsKey) {
    load("Key,English\nSet,Set a password\n");
    Ref<GameObject> object = GameObject::create("Label");
    Ref<Text> text = object->addComponent<Text>();
    text->setText("Set");
    // Hidden before the widget is added, so the key is in place by the time the object is shown
    // and the label is compared with it.
    object->setActive(false);
    Ref<Sys::mbLocalize> localize = object->addComponent<Sys::mbLocalize>();
    localize->m_key = "Set";
    object->setActive(true);
    EXPECT_EQ(text->text(), "Set a password");
    // The text no longer equals the key Set, so hiding and showing the object again must leave it
    // alone.
    text->setText("Change password");
    object->setActive(false);
    object->setActive(true);
    EXPECT_EQ(text->text(), "Change password");
}

// At its start a caption is filled only if it still reads as its key: one that its screen wrote
// before the first frame keeps that, and one whose key came with a later table is filled then.
TEST_F(Localization, AtItsStartACaptionIsFilledOnlyWhileItReadsAsItsKey) {
    // Held's text is the same as its key, so even once filled the caption still reads as its key
    // and could be filled again. Lead has no row yet.
    load("Key,English\nHeld,Held\n");
    // Builds a caption whose key is set while the object is hidden, then shows it. No frame runs
    // in here, so the widget's start is still to come when the caption is returned.
    auto caption = [](const std::string& key) {
        Ref<GameObject> object = GameObject::create(key);
        object->addComponent<Text>();
        object->setActive(false);
        object->addComponent<Sys::mbLocalize>()->m_key = key;
        object->setActive(true);
        return object->getComponent<Text>();
    };
    Ref<Text> written = caption("Held");
    Ref<Text> later = caption("Lead");
    EXPECT_EQ(written->text(), "Held");
    EXPECT_EQ(later->text(), "Lead") << "a key the table lacks is its own text";
    written->setText("3 held");
    // Must come before the first frame, so that the start finds Lead in the table. Lead still
    // reads as its key and is filled, while "3 held" differs from Held and is kept.
    load("Key,English\nHeld,Held\nLead,Choose a unit\n");
    frame();
    EXPECT_EQ(written->text(), "3 held");
    EXPECT_EQ(later->text(), "Choose a unit");
}

TEST_F(Localization, TheFullTableArrivesInItsBundle) {
    serve("localize",
          {{"assets/abresources/text/localize.txt", AssetKind::Table, "Key,English\nArrived,yes\n"}});
    // The registry is brought up before the localization startup; the fixture's loop then steps it
    // each frame.
    Sys::cResources::Instance();
    cLocalization::Startup();
    // Startup() just begins the work: the table arrives over later frames, so it can't be done
    // yet.
    EXPECT_FALSE(cLocalization::IsDoneStartup());
    ASSERT_TRUE(frameUntil([] { return cLocalization::IsDoneStartup(); }));
    EXPECT_EQ(cLocalize::Get("Arrived"), "yes");
}

}  // namespace
}  // namespace Braxo::Testing
