// The alter ego fades in on its own copies of the materials: drawn with the transparent character
// shader while it is not fully there, back on the opaque one once it is; the host stays as it was.
#include <gtest/gtest.h>

#include "battle/effects/markers.h"
#include "battle/enemies/character_fade.h"
#include "battle/enemies/enemy_action005.h"
#include "battle/enemies/enemy_action006.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/party_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace Braxo::Play::BattleTesting {
namespace {

class AlterEgoFade : public PartyFixture {};

// A chest mimic hops onto the floor point under its target, coming down from wherever it stood.
TEST_F(AlterEgoFade, AMimicHopsDownOntoTheFloor) {
    auto cameraObj = GameObject::create("Main Camera");
    cameraObj->setTag("MainCamera");
    cameraObj->transform().setPosition(Vector3(0, 40, -48.5283f));
    cameraObj->transform().setLocalEulerAngles(Vector3(44.0417f, 0, 0));
    auto camera = cameraObj->addComponent<Camera>();
    camera->setFieldOfView(31.0022f);
    camera->setFarClip(1000);
    auto mimic = GameObject::create("Mimic");
    mimic->transform().setPosition({-5, 2, 5});  // raised, as a chest standing on a plinth
    auto hop = mimic->addComponent<mbEnemyAction005>();
    hop->SetParams({0.2f, 40, -1, 1, 0});
    hop->m_c1 = camera;
    for (int i = 0; i < 120; ++i) engine.step();
    EXPECT_NEAR(mimic->transform().position().y, 0, 0.1f);
}

TEST_F(AlterEgoFade, TheCopyFadesInThroughTheTransparentShaderAndTheHostStaysOpaque) {
    mbEnemyAction006 names;
    Ref<Shader> opaque = Shader::find(names.SHADER_OPA);
    Ref<Shader> transparent = Shader::find(names.SHADER_TRA);
    ASSERT_TRUE(opaque && transparent);
    auto pairObj = GameObject::create("Shaders");
    auto pair = pairObj->addComponent<mbShader>();
    pair->m_Shader1 = opaque;
    pair->m_Shader2 = transparent;

    // Host and copy share one material, as copies of one template do.
    std::shared_ptr<Material> shared = Material::create(opaque);
    auto hostBody = GameObject::create("HostBody");
    auto hostRenderer = hostBody->addComponent<MeshRenderer>();
    hostRenderer->setSharedMaterial(Ref<Material>(shared));
    auto ego = GameObject::create("Ego");
    auto body = GameObject::create("Body", &ego->transform());
    auto renderer = body->addComponent<MeshRenderer>();
    renderer->setSharedMaterial(Ref<Material>(shared));
    auto pattern = ego->addComponent<mbEnemyAction006>();

    pattern->Setup(pair);
    const float speed = man->gimmick()->ALTEREGO_FADE_SPEED;
    EXPECT_EQ(pattern->m_FadeSpeed, speed);
    auto material = renderer->material();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shader(), transparent);
    EXPECT_EQ(material->color("_Color").a, 0);

    for (int i = 0; i < 3; ++i) engine.step();  // past the short start wait, partly faded in
    EXPECT_GT(pattern->m_Alpha1, 0);
    EXPECT_LT(pattern->m_Alpha1, 1);
    EXPECT_EQ(material->shader(), transparent);
    EXPECT_FLOAT_EQ(material->color("_Color").a, pattern->m_Alpha1);

    for (int i = 0; i < static_cast<int>(60 / speed) + 5; ++i) engine.step();
    EXPECT_EQ(pattern->m_Alpha1, 1);
    EXPECT_EQ(material->shader(), opaque);
    EXPECT_EQ(material->color("_Color").a, 1);

    // The host's material was never touched.
    EXPECT_EQ(hostRenderer->sharedMaterial()->shader(), opaque);
    EXPECT_EQ(hostRenderer->sharedMaterial()->color("_Color").a, 1);
}

}  // namespace
}  // namespace Braxo::Play::BattleTesting
