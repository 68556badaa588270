// The skill descriptions' value formatting, and the party skill's values by skill, worked by hand.
#include <gtest/gtest.h>

#include "battle/party/player_information.h"
#include "content/localization.h"
#include "screens/units/skill_util.h"
#include "server/records/unit_records.h"

namespace Braxo::Testing {
namespace {

using UI::cSkillUtil;

// The table's rows of a multiple and of no skill, in English and Japanese, in the language given.
void loadSkillWords(const char* language) {
    ASSERT_TRUE(Sys::cLocalization::table().load(
        "Key,English,Japanese\nSkill_Times,{0}x,{0}倍\nSkill_None,None,なし\n"));
    Sys::cLocalization::setLanguage(language);
}

TEST(SkillTexts, AFirstValueFromAThousandOnIsShownAsAMultiple) {
    loadSkillWords("English");
    EXPECT_EQ(cSkillUtil::GetSkillValueText("Attack {0}%", 1500, -1, -1, -1), "Attack 15x");
    EXPECT_EQ(cSkillUtil::GetSkillValueText("{0}% and {1}%", 1200, 3000, -1, -1), "12x and 30x");
    loadSkillWords("Japanese");
    EXPECT_EQ(cSkillUtil::GetSkillValueText("Attack {0}%", 1500, -1, -1, -1), "Attack 15倍");
    // Only the first value decides: a second of 2000 behind a first of 50 stays a percentage.
    EXPECT_EQ(cSkillUtil::GetSkillValueText("{0}% then {1}%", 50, 2000, -1, -1), "50% then 2000%");
    EXPECT_EQ(cSkillUtil::GetSkillValueText("{0}% and {1}%", 1200, 3000, -1, -1), "12倍 and 30倍");
    EXPECT_EQ(cSkillUtil::GetSkillValueText("{0}/{1}/{2}/{3}", 1.5f, 3, 4.5f, 7.5f), "1.5/3/4.5/7.5");
    Sys::cLocalization::setLanguage("English");
}

TEST(SkillTexts, RoundingGoesHalfAwayFromZeroAndTheRateFollowsTheSkill) {
    EXPECT_FLOAT_EQ(cSkillUtil::RoundingNum(2.5f, 0), 3);
    EXPECT_FLOAT_EQ(cSkillUtil::RoundingNum(-2.5f, 0), -3);
    EXPECT_FLOAT_EQ(cSkillUtil::RoundingNum(1.234f, 2), 1.23f);
    EXPECT_EQ(cSkillUtil::GetSkillValueRate(GM::eActionSkill::RollingShield), 1);
    EXPECT_EQ(cSkillUtil::GetSkillValueRate(GM::eActionSkill::Resurrection), 1);
    EXPECT_EQ(cSkillUtil::GetSkillValueRate(GM::eActionSkill::ShiningSpear), 100);
    loadSkillWords("Japanese");
    EXPECT_EQ(cSkillUtil::getName(false, "x"), "なし");
    EXPECT_EQ(cSkillUtil::getName(true, "x"), "x");
    Sys::cLocalization::setLanguage("English");
    EXPECT_EQ(cSkillUtil::getName(false, "x"), "None");
}

// The party skill's description fills the values its skill asks for, from the effect at the
// unit's level; a special spec's description has no values.
TEST(SkillTexts, ThePartySkillDescriptionFillsTheValuesOfItsSkill) {
    ASSERT_TRUE(
        Sys::cLocalization::table().load("Key,English\n"
                                         "PassiveSkillDescription_0062,{0}/{1}/{2}/{3}\n"
                                         "PassiveSkillDescription_0063,{0} up\n"
                                         "PassiveSkillDescription_0065,{0} or {1}\n"
                                         "PassiveSkillDescription_0081,{0} then {1}\n"
                                         "PassiveSkillDescription_0082,{0} then {1}\n"
                                         "SpecialSpecDescription_0002,Breaks gates\n"));
    struct Case {
        int passive;
        float befv, mefv;
        int level;
        const char* text;
    };
    const Case cases[] = {
        {62, 1.5f, 1.5f, 1, "1.5/3/4.5/7.5"},
        {65, 1.5f, 1.5f, 1, "1.5 or 3.75"},
        {81, 1.5f, 1.5f, 1, "1.5 then 4.5"},
        {82, 1.5f, 1.5f, 1, "1.5 then 7.5"},
        {63, 10, 30, 3, "20 up"},  // halfway from level 1 to level 5
        {63, 1, 2, 2, "1.25 up"},
    };
    auto unit = std::make_shared<Network::cUnitData>();
    unit->skill = {{7, 1, true}, {0, 1, false}};
    auto info = std::make_shared<Play::cPlayerInformation>();
    cSkillUtil::m_Unit = unit;
    cSkillUtil::m_PlayerInfo = info;
    cSkillUtil::m_Special = GM::eSpecialSpec::None;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passive);
        unit->skill[1].skill = c.passive;
        info->passiveSkills.front().befv = c.befv;
        info->passiveSkills.front().mefv = c.mefv;
        info->passiveSkills.front().pslv = c.level;
        EXPECT_EQ(cSkillUtil::GetPartySkillInfo().value_or("none"), c.text);
    }
    unit->spec = GM::eSpecialSpec::BreakGate;
    cSkillUtil::m_Special = unit->spec;
    EXPECT_EQ(cSkillUtil::GetPartySkillInfo().value_or("none"), "Breaks gates");
    cSkillUtil::m_PlayerInfo = nullptr;
    EXPECT_FALSE(cSkillUtil::GetPartySkillInfo());  // not ready yet
    cSkillUtil::m_Unit = nullptr;
    cSkillUtil::m_Special = GM::eSpecialSpec::None;
    Sys::cLocalization::table().load("Key,English\n");
}

}  // namespace
}  // namespace Braxo::Testing
