// The slot window's comparison of the skill in a slot with the one to set: it asks first only
// when the new skill of the same type is weaker (a smaller gain, or a larger loss); the growth
// window's page once a slot was opened; and the try-out, which must not cut the page's loading short.
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "screens/units/window_slot_compose.h"
#include "screens/units/window_unit_detail.h"
#include "server/records/sprite_records.h"
#include "server/session_fixture.h"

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

class CustomSkillPage : public SessionStateTest {};

// The slot sprite an opening used may have been the last time-limited one the player held: the
// page's sign for them follows the list the slot window hands back.
TEST_F(CustomSkillPage, AnOpenedSlotRefreshesTheTimeLimitedSign) {
    Ref<View::mbWindow_UnitDetail> window =
        GameObject::create("WINDOW_UnitDetail")->addComponent<View::mbWindow_UnitDetail>();
    Ref<GameObject> sign = GameObject::create("TimeSign", &window->gameObject().transform());
    window->m_SlotSignObj = sign;
    auto unit = std::make_shared<Network::cUnitData>();
    unit->unit_id = 7;
    unit->max_custom_skill = 2;
    unit->custom_skills.resize(1);

    auto info = std::make_shared<Network::cSlotSpriteComposeInfo>();
    info->sprite_list.resize(1);
    info->sprite_list[0].limit_date = "2027-01-31 00:00:00";
    info->sprite_list[0].has_count = 1;
    sign->setActive(false);
    window->UpdateUnit(unit, info);
    EXPECT_TRUE(sign->activeSelf());

    auto spent = std::make_shared<Network::cSlotSpriteComposeInfo>(*info);
    spent->sprite_list[0].has_count = 0;
    window->UpdateUnit(unit, spent);
    EXPECT_FALSE(sign->activeSelf());
    EXPECT_EQ(window->m_SlotInfo, spent);
    View::mbWindow_UnitDetail::m_Unit = nullptr;
}

// The try-out hides the window, ending its routines: chosen while the window is still busy (its
// opening, a unit switch), it would leave the custom-skill page waiting for slots never asked for.
// It starts, with its black cover, only once the window has settled, and holds the window busy.
TEST_F(CustomSkillPage, TheTryOutWaitsForTheWindowToSettle) {
    Ref<View::mbWindow_UnitDetail> window =
        GameObject::create("WINDOW_UnitDetail")->addComponent<View::mbWindow_UnitDetail>();
    Ref<GameObject> black = GameObject::create("Black", &window->gameObject().transform());
    black->setActive(false);
    window->m_BlackObj = black;

    window->m_BackButton = false;
    window->OnClick_TestRoom();
    EXPECT_FALSE(black->activeSelf()) << "a busy window was left for the try-out";

    window->m_BackButton = true;
    window->OnClick_TestRoom();
    EXPECT_TRUE(black->activeSelf()) << "a settled window did not start the try-out";
    EXPECT_FALSE(window->m_BackButton) << "the back key may close the window under the try-out's cover";
}

}  // namespace
}  // namespace Braxo::Testing
