/*
 * Checks the two kinds of invincibility an mbInfo holds, a single timed state with a cause and a
 * list of intervals per attacker and part, and its static lookups up the object tree. Each test
 * gets a fresh engine and one object carrying the component. The timed tests set durations, step
 * the engine by frames and read the state back.
 */
#include <gtest/gtest.h>

#include "battle/collision/info.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play {
namespace {

class InfoTest : public ::testing::Test {
  protected:
    // Members are built in declaration order: the engine stands before the object, and the object
    // before info, whose initializer uses it.
    Engine engine;
    Ref<GameObject> object = GameObject::create("target");
    Ref<mbInfo> info = object->addComponent<mbInfo>();
};

TEST_F(InfoTest, BombInvincibilityAddsUpAndOthersWaitTheirTurn) {
    info->SetInvincible(0.5f, eCauseInvincible::BOMB);
    info->SetInvincible(3, eCauseInvincible::REVIVE);  // ignored while one runs
    EXPECT_EQ(info->CauseInvincible(), eCauseInvincible::BOMB);
    info->SetInvincible(0.5f, eCauseInvincible::BOMB);
    EXPECT_NEAR(info->InvincibleTime(), 1.0f, 1e-5f);
    // At 1/60 s a frame this is 0.5 s, so a second bomb that replaced the first instead of adding
    // to it would leave nothing over.
    engine.run(30);
    EXPECT_TRUE(info->Invincible());
    engine.run(40);
    EXPECT_FALSE(info->Invincible());
    EXPECT_EQ(info->CauseInvincible(), eCauseInvincible::NONE);
    EXPECT_FALSE(info->m_InvincibleBusy);
}

TEST_F(InfoTest, HitIntervalsMatchAttackerAndPartAndRunOut) {
    EXPECT_FALSE(info->IsInvincible(7, 0));  // nothing recorded
    info->SetIntervalInvincible(0.2f, 7, 0);
    info->SetIntervalInvincible(1.0f, 8, 3);
    EXPECT_TRUE(info->IsInvincible(7, 0));
    EXPECT_FALSE(info->IsInvincible(7, 1));
    EXPECT_TRUE(info->IsInvincible(8, 3));
    // 15 frames are 0.25 s: past the 0.2 s record, well short of the 1 s one.
    engine.run(15);
    EXPECT_FALSE(info->IsInvincible(7, 0));
    EXPECT_TRUE(info->IsInvincible(8, 3));
    engine.run(60);
    EXPECT_FALSE(info->IsInvincible(8, 3));
    EXPECT_TRUE(info->m_InvLife.empty());  // no live record left: the list is dropped
}

TEST_F(InfoTest, TheSeventeenthRecordGrowsTheListBySixteen) {
    for (int i = 1; i <= 16; ++i) info->SetIntervalInvincible(1, i, 0);
    EXPECT_EQ(info->m_InvLife.size(), 16u);
    info->SetIntervalInvincible(1, 17, 0);
    // The size counts slots, not live records: 17 are in use here and 15 are spare.
    EXPECT_EQ(info->m_InvLife.size(), 32u);
    EXPECT_TRUE(info->IsInvincible(17, 0));
}

TEST_F(InfoTest, RootObjectAndActiveWalkUpToTheInfoCarrier) {
    auto part = GameObject::create("part", &object->transform());
    auto leaf = GameObject::create("leaf", &part->transform());
    EXPECT_EQ(mbInfo::GetRootObject(leaf.get()), object);
    EXPECT_FALSE(mbInfo::GetRootObject(static_cast<const GameObject*>(nullptr)));
    EXPECT_TRUE(mbInfo::GetActive(leaf.get()));
    object->setActive(false);
    EXPECT_FALSE(mbInfo::GetActive(leaf.get()));  // the carrier is inactive, the leaf itself is not
    auto loose = GameObject::create("loose");
    EXPECT_FALSE(mbInfo::GetActive(loose.get()));  // no carrier above
}

}  // namespace
}  // namespace Braxo::Play
