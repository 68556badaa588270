// The slot window's comparison of the skill in a slot with the one to set: it asks first only
// when the new skill of the same type is weaker (a smaller gain, or a larger loss).
#include <gtest/gtest.h>

#include "screens/units/window_slot_compose.h"

namespace Braxo::Testing {
namespace {

using GM::eCustomSkillType;
using View::mbWindow_SlotCompose;

Network::cCustomSkill skill(eCustomSkillType type, float value) {
    Network::cCustomSkill s;
    s.type = type;
    s.value = value;
    return s;
}

TEST(CustomSkillSlot, OnlyAWeakerSkillOfTheSameTypeAsksFirst) {
    struct Case {
        Network::cCustomSkill before, after;
        bool passes;
    };
    const Case cases[] = {
        {skill(eCustomSkillType::Attack, 0.2f), skill(eCustomSkillType::Attack, 0.1f), false},
        {skill(eCustomSkillType::Attack, 0.2f), skill(eCustomSkillType::Life, 0.1f), true},
        {skill(eCustomSkillType::Attack, 0.1f), skill(eCustomSkillType::Attack, 0.2f), true},
        {skill(eCustomSkillType::Attack, 0.1f), skill(eCustomSkillType::Attack, 0.1f), true},
        {skill(eCustomSkillType::Attack, -0.1f), skill(eCustomSkillType::Attack, -0.2f), true},
        {skill(eCustomSkillType::Attack, -0.2f), skill(eCustomSkillType::Attack, -0.1f), false},
        {skill(eCustomSkillType::Attack, 0.2f), skill(eCustomSkillType::Attack, -0.1f), true},
        {skill(eCustomSkillType::None, 0), skill(eCustomSkillType::Attack, 0.05f), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mbWindow_SlotCompose::CheckCustomSkillValue(c.before, c.after), c.passes)
            << c.before.value << " -> " << c.after.value;
}

}  // namespace
}  // namespace Braxo::Testing
