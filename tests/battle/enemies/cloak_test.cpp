// The cloak: the host's figure swaps to the transparent character shader and stays unseen but for a
// faint flash every cycle; a party proof against it sees the host whole, on the opaque shader again.
#include <gtest/gtest.h>

#include "battle/effects/markers.h"
#include "battle/enemies/character_fade.h"
#include "battle/enemies/monster_gimmick_action008.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/party_fixture.h"
#include "battle/runtime/entry_man.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/shape.h"

namespace Braxo::Play::BattleTesting {
namespace {

class Cloak : public PartyFixture {
  protected:
    void SetUp() override {
        PartyFixture::SetUp();
        mbPlayerMan::SetInstance(man);
        opaque = Shader::find(CHARA_SHADER_OPAQUE);
        transparent = Shader::find(CHARA_SHADER_TRANSPARENT);
        entry = GameObject::create("EntryMan")->addComponent<mbEntryMan>();
        engine.step();  // the spawn manager sets up its template slots on its first frame
        auto pair = holder->addComponent<mbShader>();
        pair->m_Shader1 = opaque;
        pair->m_Shader2 = transparent;
        entry->m_MonsterGimmickOrgs[mbMonsterGimmickAction008::OBJ_ID] = holder;
        auto body = GameObject::create("Body", &hostObj->transform());
        renderer = body->addComponent<MeshRenderer>();
        renderer->setSharedMaterial(Ref<Material>(Material::create(opaque)));
        auto shadow = GameObject::create("Shadow", &hostObj->transform());
        shadowRenderer = shadow->addComponent<MeshRenderer>();
        shadowRenderer->setSharedMaterial(Ref<Material>(Material::create("Braxo/Unlit Transparent")));
        shadow->addComponent<Shape>()->setColor({0, 0, 0, 0.4f});  // the figure's disc
    }
    Ref<mbMonsterGimmickAction008> cloak() {
        auto rider = GameObject::create("Host_Cloak")->addComponent<mbMonsterGimmickAction008>();
        rider->m_TargetObj = hostObj;
        rider->SetParams({0});
        return rider;
    }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.step();
    }
    void TearDown() override {
        mbPlayerMan::SetInstance(nullptr);
        PartyFixture::TearDown();
    }
    Ref<Material> material() const { return renderer->sharedMaterial(); }

    Ref<Shader> opaque, transparent;
    Ref<mbEntryMan> entry;
    Ref<GameObject> holder = GameObject::create("MonsterGimmick008");
    Ref<GameObject> hostObj = GameObject::create("Host");
    Ref<MeshRenderer> renderer, shadowRenderer;
};

TEST_F(Cloak, TheHostTurnsTransparentAndShowsFaintlyOnceACycle) {
    ASSERT_TRUE(opaque && transparent);
    auto rider = cloak();
    ASSERT_TRUE(rider->m_ShaderObj);
    EXPECT_EQ(material()->shader(), transparent);
    EXPECT_EQ(material()->color("_Color").a, 0);
    // The figure's own shadow keeps its shader and goes unseen with it.
    EXPECT_EQ(shadowRenderer->sharedMaterial()->shader()->name(), "Braxo/Unlit Transparent");
    EXPECT_EQ(shadowRenderer->sharedMaterial()->color("_Color").a, 0);

    // Over one cycle the host stays unseen but for a flash of a few frames at the flash opacity,
    // drawn see-through all along.
    const cGimmickEigenvalue& g = *man->gimmick();
    float brightest = 0;
    int shown = 0;
    for (int frame = 0; frame < static_cast<int>(g.TRANSPARENCY_CYCLE * 60) + 6; ++frame) {
        engine.step();
        const float alpha = material()->color("_Color").a;
        brightest = std::max(brightest, alpha);
        if (alpha > 0) ++shown;
        EXPECT_EQ(material()->shader(), transparent) << "frame " << frame;
    }
    EXPECT_GT(brightest, 0);
    EXPECT_LE(brightest, g.TRANSPARENCY_ALPHA + 1e-5f);
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, 6);
}

TEST_F(Cloak, APartyProofAgainstItSeesTheHostWholeOnTheOpaqueShader) {
    auto rider = cloak();
    EXPECT_EQ(material()->shader(), transparent);
    addUnit().specialSpec = GM::eSpecialSpec::TransparencyInvalid;
    seconds(0.5f);  // at the fade speed the host is whole within a fifth of a second
    EXPECT_EQ(material()->color("_Color").a, 1);
    EXPECT_EQ(material()->shader(), opaque);
    EXPECT_EQ(rider->m_Alpha, 1);
    EXPECT_FLOAT_EQ(shadowRenderer->sharedMaterial()->color("_Color").a, 0.4f);
}

}  // namespace
}  // namespace Braxo::Play::BattleTesting
