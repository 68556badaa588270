// The skill descriptions' value formatting worked by hand.
#include <gtest/gtest.h>

#include "screens/units/skill_util.h"

namespace Braxo::Testing {
namespace {

using UI::cSkillUtil;

TEST(SkillTexts, AFirstValueFromAThousandOnIsShownAsAMultiple) {
    EXPECT_EQ(cSkillUtil::GetSkillValueText("Attack {0}%", 1500, -1, -1, -1), "Attack 15倍");
    // Only the first value decides: a second of 2000 behind a first of 50 stays a percentage.
    EXPECT_EQ(cSkillUtil::GetSkillValueText("{0}% then {1}%", 50, 2000, -1, -1), "50% then 2000%");
    EXPECT_EQ(cSkillUtil::GetSkillValueText("{0}% and {1}%", 1200, 3000, -1, -1), "12倍 and 30倍");
    EXPECT_EQ(cSkillUtil::GetSkillValueText("{0}/{1}/{2}/{3}", 1.5f, 3, 4.5f, 7.5f), "1.5/3/4.5/7.5");
}

TEST(SkillTexts, RoundingGoesHalfAwayFromZeroAndTheRateFollowsTheSkill) {
    EXPECT_FLOAT_EQ(cSkillUtil::RoundingNum(2.5f, 0), 3);
    EXPECT_FLOAT_EQ(cSkillUtil::RoundingNum(-2.5f, 0), -3);
    EXPECT_FLOAT_EQ(cSkillUtil::RoundingNum(1.234f, 2), 1.23f);
    EXPECT_EQ(cSkillUtil::GetSkillValueRate(GM::eActionSkill::RollingShield), 1);
    EXPECT_EQ(cSkillUtil::GetSkillValueRate(GM::eActionSkill::Resurrection), 1);
    EXPECT_EQ(cSkillUtil::GetSkillValueRate(GM::eActionSkill::ShiningSpear), 100);
    EXPECT_EQ(cSkillUtil::getName(false, "x"), "なし");
    EXPECT_EQ(cSkillUtil::getName(true, "x"), "x");
}

}  // namespace
}  // namespace Braxo::Testing
