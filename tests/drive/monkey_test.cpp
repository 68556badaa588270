// The monkey over the driver's fixture scene: a game that quits in the middle of one of its acts
// is started again on the same save, and the run goes on.
#include <gtest/gtest.h>

#include "drive_fixture.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Testing {
namespace {

// Quits the game on going to the background or on coming back from it: a frame inside a trip
// away, where the game's quit dialog may also end its closing and quit.
class Door final : public Component {
    BRAXO_OBJECT(Door, Component)
  public:
    static void describe(Type<Door>&) {}

    bool onComingBack = false;

    void onApplicationFocus(bool focused) override {
        if (!focused && !onComingBack) Engine::current().quit();
    }
    void onApplicationPause(bool paused) override {
        if (!paused && onComingBack) Engine::current().quit();
    }
};

TEST(DriveMonkeyTest, AGameThatQuitsInsideAnActIsStartedAgain) {
    for (bool onComingBack : {false, true}) {
        SCOPED_TRACE(onComingBack ? "quits on coming back" : "quits on going away");
        driveRecord() = {};
        std::ostringstream report;
        auto result = driveFixture("monkey 300 seed 5\n", report, {}, {}, [onComingBack](App::GameApp&) {
            GameObject::create("Door")->addComponent<Door>()->onComingBack = onComingBack;
        });
        ASSERT_TRUE(result.passed) << result.message << "\n" << report.str();
        EXPECT_NE(report.str().find("the game quit; started again"), std::string::npos) << report.str();
        // Each boot after the first finds the save that the one before it left.
        const std::vector<int>& boots = driveRecord().boots;
        ASSERT_GT(boots.size(), 2u);
        for (size_t i = 0; i < boots.size(); ++i) EXPECT_EQ(boots[i], static_cast<int>(i));
    }
}

}  // namespace
}  // namespace Braxo::Testing
