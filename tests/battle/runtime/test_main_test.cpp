/*
 * Checks the rules mbTestMain keeps around its status: which calls may change it, when a pause is
 * allowed, how the developer toggles reach the unit, and how treasure coins are scaled. The
 * fixture's helper returns the component in Play but disabled, so the status changes only when a
 * test writes it or calls a method. No test here steps the engine; results are read straight after
 * each call.
 */
#include <gtest/gtest.h>

#include "battle/controller/player_input.h"
#include "battle/runtime/test_main.h"
#include "content/master/master_records.h"
#include "engine/ui/selectable.h"
#include "runtime_fixture.h"
#include "server/records/stage_records.h"

namespace Braxo::Play::BattleTesting {
namespace {

using eStatus = mbTestMain::eStatus;

class TestMainTest : public RuntimeTest {};

TEST_F(TestMainTest, WinAndLossCountOnlyFromPlay) {
    mbTestMain& main = battleInPlay();
    EXPECT_EQ(mbTestMain::Instance(), &main);
    main.SetWin();
    EXPECT_EQ(main.m_status, eStatus::Win);
    main.SetLose();  // a fall after the win changes nothing
    EXPECT_EQ(main.m_status, eStatus::Win);

    main.m_status = eStatus::Play;
    // In the tutorial a loss is only recorded in TutorialLose and the battle stays in Play. The
    // flag has to be cleared before SetLose can end the battle.
    main.TutorialPlay = true;
    main.SetLose();
    EXPECT_EQ(main.m_status, eStatus::Play);
    EXPECT_TRUE(main.TutorialLose);
    main.TutorialPlay = false;
    main.SetLose();
    EXPECT_EQ(main.m_status, eStatus::Lose);
    // The first outcome stands in this order too: a win after the loss is ignored.
    main.SetWin();
    EXPECT_EQ(main.m_status, eStatus::Lose);

    main.m_status = eStatus::Play;
    // SetInitDone must not pull a running battle back; it takes effect below, from DownloadDone.
    main.SetInitDone();
    EXPECT_EQ(main.m_status, eStatus::Play);
    main.m_status = eStatus::DownloadDone;
    main.SetInitDone();
    EXPECT_EQ(main.m_status, eStatus::InitDone);
    main.EndTestRoom();
    EXPECT_TRUE(main.isEndTestRoom());
}

// The test room's developer toggles: the pivot and collider displays follow their toggles, and the
// relative-move toggle reaches the touch input of the unit.
TEST_F(TestMainTest, DeveloperTogglesSetTheDisplaysAndTheUnitsMoveMode) {
    mbTestMain& main = battleInPlay();
    auto toggle = [](const char* name, bool on) {
        auto obj = GameObject::create(name);
        // Setting the toggle without notifying fires no listener, so only the explicit
        // ToggleChange call can carry the value over.
        obj->addComponent<Toggle>()->setIsOnWithoutNotify(on);
        return obj;
    };
    main.m_DispPivotObj = toggle("Pivot", true);
    main.m_DispColliderObj = toggle("Collider", false);
    main.m_MoveRelativeObj = toggle("Relative", true);
    auto unit = GameObject::create("Unit");
    // The input sits on a child of the unit, so ToggleChange has to search below the object in
    // m_PlayerObj.
    auto input = GameObject::create("Input", &unit->transform())->addComponent<mbPlayerInput>();
    main.m_PlayerObj = unit;
    main.ToggleChange();
    EXPECT_TRUE(main.m_DispPivot);
    EXPECT_FALSE(main.m_DispCollider);
    EXPECT_TRUE(input->m_MoveRelative);

    // Both toggles are flipped against their first state, which shows that ToggleChange clears a
    // setting as well as sets it.
    main.m_MoveRelativeObj->getComponent<Toggle>()->setIsOnWithoutNotify(false);
    main.m_DispColliderObj->getComponent<Toggle>()->setIsOnWithoutNotify(true);
    main.ToggleChange();
    EXPECT_FALSE(input->m_MoveRelative);
    EXPECT_TRUE(main.m_DispCollider);
}

TEST_F(TestMainTest, PausesAreAllowedInPlayAndAfterTheWin) {
    mbTestMain& main = battleInPlay();
    struct Case {
        eStatus status;
        bool prohibit, noCountdown;
    };
    // Four statuses allow a pause. Of these, Play alone still needs the countdown afterwards; Win,
    // UIClear and PreStageClear resume without it.
    const Case cases[] = {
        {eStatus::None, true, false},        {eStatus::InitDone, true, false},
        {eStatus::UIStart, true, false},     {eStatus::Play, false, false},
        {eStatus::Win, false, true},         {eStatus::Lose, true, false},
        {eStatus::UIClear, false, true},     {eStatus::UIResult, true, false},
        {eStatus::UIContinue, true, false},  {eStatus::PreStageClear, false, true},
        {eStatus::EndTestRoom, true, false}, {eStatus::ExitTestRoom, true, false},
    };
    for (const Case& c : cases) {
        main.m_status = c.status;
        EXPECT_EQ(main.isProhibitPause(), c.prohibit) << static_cast<int>(c.status);
        EXPECT_EQ(main.NoNeedCountdownAfterPause(), c.noCountdown) << static_cast<int>(c.status);
    }
}

TEST(TestMain, TreasureCoinsAreCorrected) {
    GM::cSettingPlayData set;
    set.treasureCoinCorrect = 1.5f;
    set.supportCoinRate = 1.2f;
    std::vector<Network::cTreasureInfo> treasure(2);
    treasure[0].item_category = GM::eItemCategory::Coin;
    treasure[0].item_count = 101;
    treasure[1].item_category = GM::eItemCategory::Unit;
    treasure[1].item_count = 7;
    mbTestMain::correctTreasureCoin(&treasure, set, false);
    EXPECT_EQ(treasure[0].item_count, 152);  // 151.5 + 0.5, fraction cut
    EXPECT_EQ(treasure[1].item_count, 7);
    // The list is corrected in place, so this call starts from 152, not 101: 152 x 1.5 = 228.
    // Passing true brings in the support rate as well.
    mbTestMain::correctTreasureCoin(&treasure, set, true);
    EXPECT_EQ(treasure[0].item_count, 274);  // 228 x 1.2 = 273.6 + 0.5
    // A null list is accepted: the call only has to return.
    mbTestMain::correctTreasureCoin(nullptr, set, true);
}

}  // namespace
}  // namespace Braxo::Play::BattleTesting
