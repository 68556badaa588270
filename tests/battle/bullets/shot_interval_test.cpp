// The shooting loop of the unit on the field with the baked launch tables: the shot-interval
// accessory of the unit on the field shortens the time between its volleys.
#include <gtest/gtest.h>

#include "battle/bullets/bullet_base.h"
#include "battle/controller/player_action_base.h"
#include "content_fixture.h"

namespace Braxo::Play {
namespace {

// The unit component with only its shooting loop, started by the test.
class Shooter final : public mbPlayerActionBase {
    BRAXO_OBJECT(Shooter, mbPlayerActionBase)
  public:
    static void describe(Type<Shooter>&) {}
    void shoot(int pattern) { startRoutine(LaunchAction(-1, pattern, 1, 1, 0)); }

  protected:
    void onStart() override {}
    void onUpdate() override {}
};

class ShotInterval : public BattleContentFixture {
  protected:
    // Shots fired in two seconds by the unit on the field, the second unit of the party.
    int shotsInTwoSeconds(float reduce) {
        for (auto& l : layers)
            for (Transform* child : l->transform().children()) destroyImmediate(&child->gameObject());
        man->m_PlayerInfo.resize(1);
        cPlayerInformation& unit = addPlainUnit(*man);
        unit.shotKind = man->m_PlayerInfo[0]->shotKind;
        unit.shotInterval = 0.1f;  // ten volleys to a cycle, a tenth of a second apart
        unit.shotInterval2 = 0.1f;
        unit.shotNumLimit = 1000;  // no cap on the shots in flight
        if (reduce > 0) PartyFixture::addAccessory(unit, GM::eAccessoryEffect::ShotIntervalReduce, reduce);
        man->m_PlayIndex = 1;
        man->m_Param = man->m_PlayerInfo[1];
        man->m_HP = unit.boostLife;
        auto object = placeUnit("Unit", Vector3(0, 0, -10));
        auto shooter = object->addComponent<Shooter>();
        shooter->m_PlayerMan = Ref<mbPlayerMan>(man);
        shooter->m_BulletMan = bman;
        const int pattern = bman->m_PatIndex[0] + static_cast<int>(unit.shotKind) - 1;
        bman->m_BulletLaunchPattern[static_cast<size_t>(pattern)]->m_LaunchNumber = 10;
        shooter->shoot(pattern);
        // Every launch raises the manager's serial counter to the next group of 256.
        const uint32_t before = bman->m_SerialNo;
        for (int f = 0; f < 120; ++f) engine.step();
        const int fired = static_cast<int>((bman->m_SerialNo - before) / 256);
        destroyImmediate(object);
        return fired;
    }
};

TEST_F(ShotInterval, TheAccessoryOfTheUnitOnTheFieldShortensTheInterval) {
    man->m_PlayerInfo[0]->shotKind = GM::ePlayerShot::Knight001;
    const int plain = shotsInTwoSeconds(0);
    const int quick = shotsInTwoSeconds(50);
    ASSERT_GT(plain, 0);
    EXPECT_GT(quick, plain * 3 / 2) << plain << " shots without, " << quick << " with";
}

}  // namespace
}  // namespace Braxo::Play
