// A fresh engine for a battle runtime test: stepped by hand, with the battle's classes registered
// and its statics cleared, and the log kept off the terminal.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "battle/party/calc.h"
#include "battle/runtime/test_main.h"
#include "battle/types.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play::BattleTesting {

class RuntimeTest : public ::testing::Test {
  protected:
    RuntimeTest() {
        static bool registered = false;
        if (!registered) registerBattleTypes();
        registered = true;
        setLogToTerminal(false);
        cCalc::ResetStatics();
    }
    ~RuntimeTest() override {
        cCalc::ResetStatics();
        setLogToTerminal(true);
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step();
    }
    void seconds(float s) { step(static_cast<int>(s * 60 + 0.5f)); }

    // A battle main component in play, so that the stage script fires its blocks.
    mbTestMain& battleInPlay(GM::eStageType type = GM::eStageType::Normal) {
        auto main = GameObject::create("Main")->addComponent<mbTestMain>();
        main->m_UseThisStage = true;
        main->m_StageType = type;
        main->m_status = mbTestMain::eStatus::Play;
        main->setEnabled(false);  // its sequence stays out of the test
        return *main;
    }

    // The battle camera as the battle scene places it: high above the field, looking down along +z,
    // its view on the floor within x -12.584 to 12.584 and z -25.02 to 25.02.
    Camera& battleCamera();

    Engine engine;
};

inline Camera& RuntimeTest::battleCamera() {
    auto obj = GameObject::create("Main Camera");
    obj->setTag("MainCamera");
    obj->transform().setPosition(Vector3(0, 40, -48.5283f));
    obj->transform().setEulerAngles(Vector3(44.0417f, 0, 0));
    auto camera = obj->addComponent<Camera>();
    camera->setFieldOfView(31.0022f);
    camera->setTarget({});
    return *camera;
}

}  // namespace Braxo::Play::BattleTesting
