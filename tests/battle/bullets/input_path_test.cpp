// The unit on the field driven through the real input path: pointer events fed to the engine's
// input, read by the unit's touch input in its frame. A drag moves the unit by the finger's travel
// scaled by the move sensitivity, play slows while no finger is down, and with the double-tap option
// the action skill waits for a second tap, a tap on the unit bar asks for that unit, and a wall
// stops the unit while it slides along it, and a wind lane carries a unit that no finger holds.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "../pointer_feed.h"
#include "battle/collision/collider_event.h"
#include "battle/controller/player_action_001.h"
#include "battle/controller/player_input.h"
#include "battle/gimmicks/gimmick_action_019.h"
#include "battle/hud/ui_man.h"
#include "battle/runtime/entry_man.h"
#include "content_fixture.h"
#include "core/game_setting.h"
#include "core/layer_names.h"
#include "core/platform.h"
#include "engine/device/events.h"
#include "engine/device/prefs.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"

namespace Braxo::Play {
namespace {

class InputPath : public BattleContentFixture {
  protected:
    Ref<GameObject> unit;
    Ref<mbUIMan> ui;
    std::filesystem::path folder;
    std::unique_ptr<Prefs> prefs;  // the user's options: move sensitivity, slow play

    void SetUp() override {
        char pattern[] = "/tmp/braxo-input-test-XXXXXX";
        folder = mkdtemp(pattern);
        prefs = std::make_unique<Prefs>(folder / "prefs.json");
        Sys::PlatformServices services;
        services.prefs = prefs.get();
        services.dataFolder = folder;
        Sys::Platform::install(services);
        BattleContentFixture::SetUp();
        if (HasFatalFailure()) return;
        installInput(engine);
        Input::setScreenSize(576, 1024);
        Input::setTouchSupported(false);
        ui = GameObject::create("HUD")->addComponent<mbUIMan>();
        mbUIMan::SetInstance(ui.get());
        ui->m_PlayTimeScale = 1;
        unit = GameObject::create("Player0001", &layer(eCollisionLayer::PLAYER).transform());
        unit->transform().setPosition(Vector3(0, 0, -6));
        unit->addComponent<mbInfo>()->m_CollisionLayer = eCollisionLayer::PLAYER;
        unit->addComponent<mbPlayerInput>();
        unit->addComponent<mbPlayerAction001>();
        bman->m_PlayerObj = unit;
        bman->m_PlayerPos = unit->transform().position();
        mbPlayerInput::BeginStage(unit->transform().position());
        engine.run(3);
    }
    void TearDown() override {
        mbPlayerInput::EndStage();
        Input::reset();
        mbUIMan::SetInstance(nullptr);
        gameTime().setTimeScale(1);
        BattleContentFixture::TearDown();
        Sys::Platform::install({});
        prefs.reset();
        std::filesystem::remove_all(folder);
    }

    static void pointer(EventKind kind, Vector2 at) { ::Braxo::Test::feedPointer(kind, at); }

    // Drags from the middle of the lower half by `dx` pixels across over ten frames, holds, and
    // gives back how far the unit went along x.
    float dragAcross(float dx) {
        const Vector2 from(288, 300);
        const float before = unit->transform().position().x;
        pointer(EventKind::PointerDown, from);
        engine.step();
        for (int i = 1; i <= 10; ++i) {
            pointer(EventKind::PointerMove, from + Vector2(dx * float(i) / 10, 0));
            engine.step();
        }
        engine.run(30);  // the unit catches up with the finger
        const float moved = unit->transform().position().x - before;
        pointer(EventKind::PointerUp, from + Vector2(dx, 0));
        engine.run(2);
        return moved;
    }
};

TEST_F(InputPath, ADragMovesTheUnitByTheFingersTravelTimesTheSensitivity) {
    Sys::cGameSetting::setUnitMoveSensitivity(50);  // scale 1
    const float plain = dragAcross(60);
    EXPECT_GT(plain, 0.5f) << "a drag to the right moves the unit to the right";
    Sys::cGameSetting::setUnitMoveSensitivity(100);  // scale UNIT_SENSITIVITY_MAX
    const float quick = dragAcross(-60);
    EXPECT_NEAR(-quick / plain, man->ETC->UNIT_SENSITIVITY_MAX, 0.15f);
    Sys::cGameSetting::setUnitMoveSensitivity(50);
}

TEST_F(InputPath, PlaySlowsWhileNoFingerIsDown) {
    engine.run(2);
    EXPECT_FLOAT_EQ(gameTime().timeScale(), man->ETC->SLOW_TIME_SCALE) << "no finger: slow play";
    pointer(EventKind::PointerDown, Vector2(288, 300));
    engine.run(2);
    EXPECT_FLOAT_EQ(gameTime().timeScale(), 1) << "a finger down: full speed";
    pointer(EventKind::PointerUp, Vector2(288, 300));
    engine.run(2);
    EXPECT_FLOAT_EQ(gameTime().timeScale(), man->ETC->SLOW_TIME_SCALE);
}

TEST_F(InputPath, WithTheDoubleTapOptionOneTapArmsTheSkillAndASecondSoonAfterFiresIt) {
    Sys::cGameSetting::setIsDoubleTapSkill(true);
    const Vector2 at(288, 520);  // in the play area, clear of the buttons
    auto tap = [&] {
        pointer(EventKind::PointerDown, at);
        engine.step();
        pointer(EventKind::PointerUp, at);
        engine.step();
    };
    tap();
    EXPECT_GT(mbPlayerInput::m_DoubleTapTimer, 0) << "the first tap waits for a second";
    tap();
    EXPECT_EQ(mbPlayerInput::m_DoubleTapTimer, 0) << "the second tap used the skill";
    // A second tap after the interval only arms it again.
    tap();
    engine.run(static_cast<uint64_t>(man->ETC->DOUBLE_TAP_INTERVAL * 60 / man->ETC->SLOW_TIME_SCALE) + 5);
    EXPECT_EQ(mbPlayerInput::m_DoubleTapTimer, 0);
    tap();
    EXPECT_GT(mbPlayerInput::m_DoubleTapTimer, 0);
    Sys::cGameSetting::setIsDoubleTapSkill(false);
}

TEST_F(InputPath, ATapOnTheUnitBarAsksForThatSlotsUnit) {
    // The bar spans x 0.3 to 1 of the screen in four slots along its bottom; the second slot's middle.
    const Rect bar = man->m_PlayerChangeRect;
    const Vector2 at((bar.x + bar.width * 1.5f / 4) * 576, (bar.y + bar.height / 2) * 1024);
    pointer(EventKind::PointerDown, at);
    engine.step();
    pointer(EventKind::PointerUp, at);
    engine.step();
    EXPECT_EQ(ui->m_RequestChange, mbUIMan::eRequestChange::SLOT1);
}

TEST_F(InputPath, ADragIntoAWallSlidesTheUnitAlongIt) {
    // The unit's body and contacts, and a wall across the field 2 units ahead of it.
    ::Braxo::Sys::nameLayers();
    GameObject::create("EntryMan")->addComponent<mbEntryMan>();
    auto sphere = unit->addComponent<SphereCollider>();
    sphere->setRadius(0.3f);
    sphere->setCenter(Vector3(0, 0.5f, 0));
    unit->addComponent<Body>()->setCollidesWith({"Obstacle"});
    unit->addComponent<mbColliderEvent>();
    auto wall = GameObject::create("Wall");
    wall->setLayer(Layers::fromName("Obstacle"));
    wall->transform().setPosition(Vector3(0, 0.5f, -3.5f));
    wall->addComponent<BoxCollider>()->setSize(Vector3(30, 2, 1));
    engine.run(20);  // contacts count once the stage has run a little

    const Vector3 start = unit->transform().position();
    const Vector2 from(288, 300);
    pointer(EventKind::PointerDown, from);
    engine.step();
    for (int i = 1; i <= 20; ++i) {
        pointer(EventKind::PointerMove, from + Vector2(4.0f * float(i), 12.0f * float(i)));
        engine.step();
    }
    engine.run(30);
    const Vector3 end = unit->transform().position();
    pointer(EventKind::PointerUp, from);
    EXPECT_LT(end.z, -3.5f - 0.5f) << "the unit went through the wall";
    EXPECT_GT(end.z, start.z + 0.5f) << "the unit moved up to the wall";
    EXPECT_GT(end.x, start.x + 0.5f) << "the unit slid along the wall";
}

TEST_F(InputPath, AWindLaneCarriesTheUnitWhileNoFingerIsDown) {
    const float calm = unit->transform().position().z;
    engine.run(30);
    EXPECT_FLOAT_EQ(unit->transform().position().z, calm) << "no wind, no finger: the unit stays";
    // A fan at the field's centre blowing down the field over the unit, which stands in its lane.
    auto fan = GameObject::create("Windmill", &layer(eCollisionLayer::MAP_GIMMICK).transform());
    auto wind = fan->addComponent<mbGimmickAction019>();
    wind->m_Range = 30;
    engine.run(30);
    EXPECT_TRUE(wind->m_Hit);
    EXPECT_LT(unit->transform().position().z, calm - 0.5f) << "the wind pushed the unit down the field";
}

}  // namespace
}  // namespace Braxo::Play
