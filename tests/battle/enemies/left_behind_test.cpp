// What monster gimmicks leave on the field ends: a floor of pain after its time, a mine that has
// drifted out of sight, and neither while it still has its time.
#include <gtest/gtest.h>

#include "battle/enemies/monster_gimmick_action004.h"
#include "battle/enemies/monster_gimmick_action011.h"
#include "battle/types.h"
#include "engine/log_capture.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play {
namespace {

class LeftBehind : public ::testing::Test {
  protected:
    LeftBehind() {
        static bool registered = false;
        if (!registered) registerBattleTypes();
        registered = true;
    }
    void seconds(float s) {
        for (int i = 0; i < int(s * 60 + 0.5f); ++i) engine.step();
    }
    Testing::LogCapture log;
    Engine engine;
};

TEST_F(LeftBehind, AFloorOfPainGoesAfterItsTime) {
    auto floor = GameObject::create("Trail")->addComponent<mbMonsterGimmickAction004>();
    seconds(4.9f);
    EXPECT_TRUE(floor);
    seconds(0.2f);
    EXPECT_FALSE(floor);
}

TEST_F(LeftBehind, AMineOutOfSightGoesAfterASecond) {
    auto mine = GameObject::create("Mine")->addComponent<mbMonsterGimmickAction011>();
    seconds(0.9f);
    EXPECT_TRUE(mine);
    seconds(0.3f);
    EXPECT_FALSE(mine);
}

}  // namespace
}  // namespace Braxo::Play
