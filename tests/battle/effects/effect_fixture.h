// What the effect tests share: an engine, a toon-lit renderer to flash and fade, and a HUD whose
// flag board the effects read.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/hud/ui_man.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play::BattleTesting {

class EffectTest : public ::testing::Test {
  protected:
    // Declared first, so it is destroyed last, after the references below have let go of their
    // objects.
    Engine engine;
    Ref<GameObject> hudObject;
    Ref<mbUIMan> hud;

    // Runs before the members are destroyed, so the static instance is cleared while the HUD it
    // points to still exists. It does so too when a test never asked for a HUD.
    void TearDown() override { mbUIMan::SetInstance(nullptr); }

    // A HUD on the flag board, without its start-up.
    mbUIMan& Hud() {
        // Built on the first call only; later calls in the same test return the same board, with
        // the flags already set on it.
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

// Every number a component holds (its own floats, vectors, rotations and colours, and lists of
// them) is finite.
inline bool AllNumbers(const Component& component, std::string& bad) {
    // The walk does not stop at a bad field: ok stays false once cleared, while bad is overwritten
    // and ends up naming the last offender.
    bool ok = true;
    // A dynamic_cast to void* gives the start of the complete object, whatever its class, which is
    // the address handed to the field walk. The const_cast is needed for that signature; the
    // fields are only read here.
    auto* self = dynamic_cast<void*>(const_cast<Component*>(&component));
    forEachField(component.type(), self, [&](const FieldInfo& info, void* at) {
        auto check = [&](std::initializer_list<float> values) {
            for (float v : values)
                if (!std::isfinite(v)) {
                    ok = false;
                    bad = std::string(component.type().shortName()) + "." + info.name;
                }
        };
        switch (info.type->kind) {
            case FieldKind::Float:
                check({*static_cast<float*>(at)});
                break;
            case FieldKind::Vector2: {
                auto v = *static_cast<Vector2*>(at);
                check({v.x, v.y});
                break;
            }
            case FieldKind::Vector3: {
                auto v = *static_cast<Vector3*>(at);
                check({v.x, v.y, v.z});
                break;
            }
            case FieldKind::Quaternion: {
                auto q = *static_cast<Quaternion*>(at);
                check({q.x, q.y, q.z, q.w});
                break;
            }
            case FieldKind::Color: {
                auto c = *static_cast<Color*>(at);
                check({c.r, c.g, c.b, c.a});
                break;
            }
            // Fields of other kinds, such as integers or references, cannot fail this check.
            default:
                break;
        }
    });
    return ok;
}

// Stops at the first component that fails, and leaves bad untouched when everything passes, so
// callers should read it only after a false result.
inline bool TreeAllNumbers(const GameObject& root, std::string& bad) {
    for (auto& c : root.getComponentsInChildren<Component>(true))
        if (c && !AllNumbers(*c, bad)) return false;
    // The list has one entry, the root's own transform. Its position is tested apart from the
    // fields, and a failure names the object instead of a component and field.
    for (Transform* t : std::vector<Transform*>{&const_cast<GameObject&>(root).transform()}) {
        const Vector3 p = t->position();
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            bad = root.name() + " position";
            return false;
        }
    }
    return true;
}

}  // namespace Braxo::Play::BattleTesting
