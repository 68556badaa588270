// A hit shared with the bench (the DamageLink custom skill): the unit on the field passes an equal
// share to each bench unit still standing, and a bench unit that its share fells counts as a unit
// down in the play's tally, as a unit felled on the field does.
#include <gtest/gtest.h>

#include "../party/party_fixture.h"
#include "battle/battle_types.h"
#include "battle/controller/player_action_001.h"
#include "battle/runtime/challenge.h"

namespace Braxo::Play {
namespace {

class SharedHit : public PartyFixture {
  protected:
    void SetUp() override {
        PartyFixture::SetUp();
        ::Braxo::Testing::registerBattleAndBelowTypes();
        mbPlayerMan::SetInstance(man);
        auto& field = addUnit();
        field.entryID = 1;
        addCustom(field, GM::eCustomSkillType::DamageLink, 1);
        auto& weak = addUnit();
        weak.entryID = 2;
        weak.hP = 100;
        auto& strong = addUnit();
        strong.entryID = 3;
        unit = GameObject::create("Player0001");
        action = unit->addComponent<mbPlayerAction001>();
        engine.step();
    }
    void TearDown() override {
        mbPlayerMan::SetInstance(nullptr);
        PartyFixture::TearDown();
    }

    Ref<GameObject> unit;
    Ref<mbPlayerAction001> action;
};

TEST_F(SharedHit, ABenchUnitFelledByItsShareCountsAsDown) {
    auto& tally = View::cChallenge::instance();
    const int64_t downsBefore = tally.getDownUnitCount();
    // 400 shared in full between the two bench units still standing: 200 each.
    action->DamageDirect(400, 0, false, false, false, true);
    EXPECT_EQ(man->m_PlayerInfo[1]->hP, 0) << "the weak bench unit falls to its share";
    EXPECT_EQ(man->m_PlayerInfo[2]->hP, 800);
    EXPECT_EQ(man->m_HP, 1000) << "nothing of the hit is left for the unit on the field";
    EXPECT_EQ(tally.getDownUnitCount(), downsBefore + 1);

    // A fallen bench unit takes no further share: the next hit goes half to the one still standing.
    action->DamageDirect(400, 0, false, false, false, true);
    EXPECT_EQ(man->m_PlayerInfo[1]->hP, 0);
    EXPECT_EQ(man->m_PlayerInfo[2]->hP, 400);
    EXPECT_EQ(tally.getDownUnitCount(), downsBefore + 1);
}

}  // namespace
}  // namespace Braxo::Play
