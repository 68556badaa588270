/*
 * Checks a skill's named values: a read takes the first match, a write changes all matches, and an
 * unknown name reads as 0.
 */
#include <gtest/gtest.h>

#include "battle/skills/skill_info.h"
#include "engine/scene_fixture.h"

namespace Braxo::Play {
namespace {

class SkillInfo : public Testing::SceneTest {};

TEST_F(SkillInfo, NamedValuesReadTheFirstAndWriteEveryMatchButAddNone) {
    auto info = GameObject::create("Skill")->addComponent<mbSkillInfo>();
    // The repeated name, with two different values, tells a first match from a last one.
    info->m_Params = {{"DamageInterval", 0.2f}, {"Speed", 3}, {"DamageInterval", 0.5f}};
    EXPECT_FLOAT_EQ(info->GetParams("DamageInterval"), 0.2f);
    EXPECT_FLOAT_EQ(info->GetParams("Missing"), 0);
    info->SetParams("DamageInterval", 1);
    info->SetParams("Missing", 7);
    ASSERT_EQ(info->m_Params.size(), 3u);
    EXPECT_FLOAT_EQ(info->m_Params[0].m_Value, 1);
    EXPECT_FLOAT_EQ(info->m_Params[2].m_Value, 1);
    info->AddDamage();
    EXPECT_EQ(info->m_DamageCount, 1);
}

}  // namespace
}  // namespace Braxo::Play
