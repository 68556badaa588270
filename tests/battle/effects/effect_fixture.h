// What the effect tests share: an engine, a toon-lit renderer to flash and fade, and a HUD whose
// flag board the effects read.
#pragma once

#include <gtest/gtest.h>

#include "battle/hud/ui_man.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play::Testing {

class EffectTest : public ::testing::Test {
  protected:
    Engine engine;
    Ref<GameObject> hudObject;
    Ref<mbUIMan> hud;

    void TearDown() override { mbUIMan::SetInstance(nullptr); }

    // A HUD on the flag board, without its start-up.
    mbUIMan& Hud() {
        if (!hud) {
            hudObject = GameObject::create("HUD");
            hud = hudObject->addComponent<mbUIMan>();
            mbUIMan::SetInstance(hud.get());
        }
        return *hud;
    }

    // A cube whose one material has the toon shader's colour, rim and flash properties.
    static Ref<GameObject> ToonCube(const char* name = "Body") {
        auto cube = createPrimitive(PrimitiveKind::Cube, name, nullptr,
                                    Ref<Material>(Material::create("Braxo/Toon")));
        auto m = cube->getComponent<MeshRenderer>()->material();
        m->setColor("_Color", Color(0.2f, 0.4f, 0.6f, 1));
        m->setColor("_RimColor", Color(0.1f, 0.1f, 0.1f, 1));
        m->setColor("_FlashColor", Color(0, 0, 0, 1));
        return cube;
    }
    static Ref<Material> MaterialOf(const Ref<GameObject>& obj) {
        return obj->getComponent<MeshRenderer>()->material();
    }
};

}  // namespace Braxo::Play::Testing
