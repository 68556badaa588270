// A body's flash: one flash colouring every part gives the colours, frame by frame, that a flash
// of each part's own would.
#include "battle/effects/flash_color.h"
#include "effect_fixture.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {
namespace {

using BattleTesting::EffectTest;

class SharedFlash : public EffectTest {
  protected:
    // A body of four parts below its root, one of them a nested one and one the shadow.
    static Ref<GameObject> Body() {
        auto root = ToonCube("Enemy");
        for (const char* name : {"Arm", "Head", "Shadow"})
            ToonCube(name)->transform().setParent(&root->transform());
        ToonCube("Hat")->transform().setParent(&root->transform().child(1));
        return root;
    }
    // Every colour the flash sets, of every part, in the order of the parts.
    static std::vector<float> Colours(const GameObject& root) {
        std::vector<float> out;
        for (auto& renderer : root.getComponentsInChildren<Renderer>(true))
            for (const auto& material : renderer->sharedMaterials()) {
                for (const char* name : {"_Color", "_RimColor", "_FlashColor"}) {
                    const Color c = material->color(name);
                    out.insert(out.end(), {c.r, c.g, c.b, c.a});
                }
                out.push_back(material->getFloat("_FlashPower"));
            }
        return out;
    }
    static size_t Flashes(const GameObject& root) {
        return root.getComponentsInChildren<mbFlashColor>(true).size();
    }
};

TEST_F(SharedFlash, GivesTheColoursOfAFlashPerPartAtEveryFrame) {
    auto shared = Body(), own = Body();
    const mbFlashColor::cSetting damage{
        .color = Color(1, 0.9f, 0.8f, 1), .use3 = true, .lifeTime = 0.3f, .blinkCycle = 0.1f};
    const mbFlashColor::cSetting attack{
        .color = Color(1, 0, 0, 1), .use1 = true, .use2 = true, .lifeTime = 0.25f, .blinkCycle = 0.2f};
    auto both = [&](const mbFlashColor::cSetting& setting) {
        mbFlashColor::FlashRenderers(*shared, setting);
        auto alone = setting;
        alone.shared = false;
        mbFlashColor::FlashRenderers(*own, alone);
    };
    both(damage);
    EXPECT_EQ(Flashes(*shared), 1u);
    EXPECT_EQ(Flashes(*own), 4u);  // the shadow flashes in neither
    bool flashed = false;
    for (int frame = 0; frame < 60; ++frame) {
        // A second flash over the first, and a hit that finds the body still flashing.
        if (frame == 5) both(attack);
        if (frame == 8) ASSERT_TRUE(mbFlashColor::FirstRendererFlashes(*shared));
        engine.step();
        ASSERT_EQ(Colours(*shared), Colours(*own)) << "frame " << frame;
        ASSERT_EQ(mbFlashColor::FirstRendererFlashes(*shared), mbFlashColor::FirstRendererFlashes(*own))
            << "frame " << frame;
        flashed =
            flashed || shared->getComponent<MeshRenderer>()->sharedMaterial()->getFloat("_FlashPower") > 0;
    }
    EXPECT_TRUE(flashed);
    EXPECT_EQ(Flashes(*shared), 0u);
    EXPECT_EQ(Flashes(*own), 0u);
    // Flashed again once the base colours are captured, it still matches.
    both(damage);
    for (int frame = 0; frame < 30; ++frame) {
        engine.step();
        ASSERT_EQ(Colours(*shared), Colours(*own)) << "again, frame " << frame;
    }
}

TEST_F(SharedFlash, EachPartHasItsOwnWhenThePartsWouldNotStartAlike) {
    const mbFlashColor::cSetting damage{.color = Color::white(), .use3 = true, .lifeTime = 0.2f};
    // A part switched off keeps its flash waiting until it is on again.
    auto body = Body();
    body->transform().child(0).gameObject().setActive(false);
    mbFlashColor::FlashRenderers(*body, damage);
    EXPECT_EQ(Flashes(*body), 4u);
    EXPECT_TRUE(body->transform().child(0).gameObject().getComponent<mbFlashColor>());
    // Base colours captured on one part only.
    auto other = Body();
    other->transform().child(1).gameObject().addComponent<mbColors>();
    engine.step();
    mbFlashColor::FlashRenderers(*other, damage);
    EXPECT_EQ(Flashes(*other), 4u);
}

}  // namespace
}  // namespace Braxo::Play
