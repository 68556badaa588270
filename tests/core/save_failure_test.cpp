// A preference store that can no longer reach its file, as in a data folder gone full or read-only:
// the game manager tells the player once a run, however many saves fail after the first.
#include <fstream>

#include "core/game_manager.h"
#include "core_fixture.h"
#include "engine/scene/game_object.h"

namespace Braxo::Testing {
namespace {

class SaveFailure : public CoreTest {
  protected:
    SaveFailure() {
        std::ofstream(folder / "blocked") << "a file where the save folder should be";
        blocked = std::make_unique<Prefs>(folder / "blocked" / "prefs.json");
        install(blocked.get());
        alerts.hold(true);
    }
    ~SaveFailure() override { install(prefs.get()); }

    void install(Prefs* store) {
        Sys::PlatformServices services;
        services.prefs = store;
        services.settings = &settings;
        services.alerts = &alerts;
        services.dataFolder = folder;
        Sys::Platform::install(services);
    }
    // A change to the store and its save, which fails.
    void failASave(int value) {
        blocked->setInt("Tries", value);
        EXPECT_FALSE(blocked->save());
    }

    std::unique_ptr<Prefs> blocked;
};

TEST_F(SaveFailure, ThePlayerIsToldOnceARun) {
    GameObject::create("GameManager")->addComponent<Sys::mbGameManager>();
    step(3);
    EXPECT_FALSE(alerts.waiting()) << "nothing has failed yet";
    failASave(1);
    step(2);
    ASSERT_TRUE(alerts.waiting());
    EXPECT_EQ(alerts.waiting()->buttons.size(), 1u);
    ASSERT_TRUE(alerts.answer(0));
    for (int i = 2; i < 6; ++i) {
        failASave(i);
        step(2);
    }
    EXPECT_FALSE(alerts.waiting()) << "said once";
}

}  // namespace
}  // namespace Braxo::Testing
