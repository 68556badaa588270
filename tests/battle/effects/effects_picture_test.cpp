// A picture of a few effects in action, under the build tree's tests/battle/effects: a unit whose
// cape trails behind its movement, a unit caught at the height of its white hit flash, and the
// sweep ring of a turning blade, tinted toward its element.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/battle_types.h"
#include "battle/effects/auto_bone.h"
#include "battle/effects/flash_color.h"
#include "battle/effects/material_color.h"
#include "battle/effects/radius_rotation.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/asset_types.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "framing.h"
#include "kit_bundle.h"
#include "offscreen.h"

namespace Braxo::Play {
namespace {

// The run has two stretches: 40 frames that set the cape moving, then 15 that carry the flash to
// the moment of the picture. The checks on cape and ring need no graphics; only the picture does.
TEST(EffectsPicture, CapeFlashAndRingInAction) {
    ::Braxo::Testing::registerBattleAndBelowTypes();
    Shot::OffscreenWorld world;
    AssetStore store;
    std::string error;
    // Keeps the bundles open for the whole test. The loads below go by position: open[1] is
    // unit0012 and open[2] is unit0001, so a change to the order of names must be matched there.
    std::vector<Ref<LoadedBundle>> open;
    for (const char* bundle : {"kitfigure", "unit0012", "unit0001"}) {
        open.push_back(store.open(Shot::bakeBundle(BRAXO_SOURCE_DIR "/assets", bundle).bytes, error));
        ASSERT_TRUE(open.back()) << bundle << ": " << error;
    }
    auto caped = instantiate(*open[1]->load<GameObject>("Assets/ABResources/Play/Player/Player0012.prefab"));
    auto hit = instantiate(*open[2]->load<GameObject>("Assets/ABResources/Play/Player/Player0001.prefab"));
    caped->transform().setPosition(Vector3(-1.4f, 0, 0));
    caped->transform().setEulerAngles(Vector3(0, 150, 0));  // its back, and the cape, toward us
    hit->transform().setPosition(Vector3(1.4f, 0, 0));

    auto ringObj = GameObject::create("Ring");
    ringObj->transform().setPosition(Vector3(0, 0.05f, -0.6f));
    ringObj->transform().setEulerAngles(Vector3(180, 0, 0));  // its faces up, toward the camera
    auto centre = GameObject::create("Centre", &ringObj->transform());
    auto inner = GameObject::create("Inner", &ringObj->transform());
    auto outer = GameObject::create("Outer", &ringObj->transform());
    // The two points lie 0.6 and 1.3 from the centre along local y, which makes the blade's band
    // 0.7 wide.
    inner->transform().setLocalPosition(Vector3(0, 0.6f, 0));
    outer->transform().setLocalPosition(Vector3(0, 1.3f, 0));
    auto meshObj = GameObject::create("Mesh", &ringObj->transform());
    auto holder = meshObj->addComponent<MeshHolder>();
    meshObj->addComponent<MeshRenderer>()->setSharedMaterial(
        Ref<Material>(Material::create("Braxo/Unlit Transparent")));
    // The ring gets its tint through this component, which is handed over below as
    // _effMaterialColor.
    auto element = ringObj->addComponent<Eff_MaterialColor>();
    element->_attributeID = GM::eElement::Aqua;
    auto ring = ringObj->addComponent<Eff_Radius_Rotation>();
    ring->_point0 = centre;
    ring->_point1 = inner;
    ring->_point2 = outer;
    ring->_meshObj = holder;
    ring->_meshAngle = 240;
    ring->_effMaterialColor = element;

    const int width = 768, height = 512;
    auto target = RenderTexture::create(width, height, 4);
    // Without a graphics device the screen is left alone and the scene still runs, so the checks
    // further down hold on such machines too.
    if (world.ready) {
        world.graphics.setScreenSize(width, height);
        world.graphics.setScreenTarget(Ref<RenderTexture>(target));
    }
    auto camera = GameObject::create("Camera")->addComponent<Camera>();
    camera->setFieldOfView(30);
    camera->setBackgroundColor(Color(0.36f, 0.52f, 0.30f, 1));
    world.engine.step();
    // The caped unit runs to the right for a moment; the other one is hit.
    for (int i = 0; i < 40; ++i) {
        caped->transform().setPosition(caped->transform().position() +
                                       Vector3(i < 24 ? -0.03f : 0, 0, 0.02f));
        world.engine.step();
    }
    // Started only now, because the flash has to be at its height at the end of the 15 frames
    // below: at 60 frames a second they last 0.25 s, half of the 0.5 s cycle.
    mbFlashColor::FlashRenderers(
        *hit, {.color = Color(1, 1, 1, 1), .use3 = true, .lifeTime = 0.5f, .blinkCycle = 0.5f});
    auto bone = caped->getComponentInChildren<Velk::App::cAutoBone>();
    ASSERT_TRUE(bone);
    // Measured before the last stretch. The caped unit then moves 15 * 0.04 = 0.6 back toward the
    // other one, from -2.12 to -1.52, so it stays between the ends of this box.
    Bounds box = Shot::drawnBounds(*caped);
    box.encapsulate(Shot::drawnBounds(*hit));
    box.encapsulate(Shot::drawnBounds(*ringObj));
    Shot::frame(*camera, box, {0, -0.55f, 0.85f}, 0.04f);
    for (int i = 0; i < 15; ++i) {
        caped->transform().setPosition(caped->transform().position() + Vector3(0.04f, 0, 0));
        world.engine.step();
    }
    // The cape's bone must be turned away from its rest rotation by 1 or more, which shows that it
    // trails the movement.
    EXPECT_FALSE(Quaternion::angle(bone->transform().localRotation(), bone->m_OriginalRotation) < 1);
    EXPECT_EQ(ring->RingMesh()->vertexCount(), 34u);
    if (!world.ready) return;
    const std::string dir = std::string(BRAXO_BINARY_DIR) + "/tests/battle/effects";
    // Does nothing when the directory is already there, so repeated runs simply write the picture
    // again.
    std::filesystem::create_directories(dir);
    Image picture = world.graphics.capture();
    std::string problem;
    EXPECT_TRUE(savePng(picture, dir + "/effects_in_action.png", problem)) << problem;
}

}  // namespace
}  // namespace Braxo::Play
