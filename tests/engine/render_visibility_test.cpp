#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "render_fixture.h"

namespace Braxo {

// Counts what culling tells the object it sits on.
class VisibilityProbe final : public Component, public WillRenderListener {
    BRAXO_OBJECT(VisibilityProbe, Component)
  public:
    void onBecameVisible() override { ++visible; }
    void onBecameInvisible() override { ++invisible; }
    void onWillRender(Camera& camera) override { cameras.push_back(camera.gameObject().name()); }
    static void describe(Type<VisibilityProbe>&) {}

    int visible = 0;
    int invisible = 0;
    std::vector<std::string> cameras;
};

class VisibilityThrower final : public Component {
    BRAXO_OBJECT(VisibilityThrower, Component)
  public:
    void onBecameVisible() override { throw std::runtime_error("boom"); }
    static void describe(Type<VisibilityThrower>&) {}
};

namespace {

struct Scene {
    Testing::RenderWorld world;
    Ref<Camera> camera;
    Ref<GameObject> cube;
    Ref<VisibilityProbe> probe;

    Scene() {
        world.engine.setDrawing(false);
        auto eye = GameObject::create("Eye");
        eye->transform().setPosition({0, 0, -10});
        camera = eye->addComponent<Camera>();
        cube = createPrimitive(PrimitiveKind::Cube, "Cube");
        probe = cube->addComponent<VisibilityProbe>();
    }
    void step(int frames = 1) { world.engine.run(uint64_t(frames)); }
    Ref<MeshRenderer> renderer() const { return cube->getComponent<MeshRenderer>(); }
};

TEST(RenderVisibility, EnteringAndLeavingTheViewCallsEachCallbackOnceWithNothingDrawn) {
    Scene s;
    s.cube->transform().setPosition({100, 0, 0});  // far to the right, outside the view
    s.step();
    EXPECT_EQ(s.probe->visible, 0);
    EXPECT_FALSE(s.renderer()->isVisible());

    s.cube->transform().setPosition({0, 0, 0});
    s.step(3);
    EXPECT_EQ(s.probe->visible, 1);
    EXPECT_EQ(s.probe->invisible, 0);
    EXPECT_TRUE(s.renderer()->isVisible());
    EXPECT_EQ(s.probe->cameras.size(), 3u);  // told once a frame by the one camera

    s.cube->transform().setPosition({0, 0, -50});  // behind the camera
    s.step();
    EXPECT_FALSE(s.renderer()->isVisible());
    EXPECT_TRUE(s.renderer()->drawnRecently());  // seen the frame before
    s.step();
    EXPECT_FALSE(s.renderer()->drawnRecently());
    s.step(3);
    EXPECT_EQ(s.probe->visible, 1);
    EXPECT_EQ(s.probe->invisible, 1);
    EXPECT_EQ(s.world.graphics.drawCalls(), 0);
}

TEST(RenderVisibility, OnlyCamerasWhoseMaskHasTheLayerSeeIt) {
    Scene s;
    s.cube->setLayer(8);
    s.camera->setCullingMask(1u << 0);
    auto other = GameObject::create("Other");
    other->transform().setPosition({0, 0, -20});
    auto second = other->addComponent<Camera>();
    second->setCullingMask(1u << 8);
    s.step();
    EXPECT_EQ(s.probe->cameras, std::vector<std::string>{"Other"});
    second->setCullingMask(0);
    s.step();
    EXPECT_EQ(s.probe->invisible, 1);
}

TEST(RenderVisibility, FullyTransparentRenderersStillCountAsSeen) {
    Scene s;
    s.renderer()->material()->setColor(Color(1, 1, 1, 0));
    s.step();
    EXPECT_EQ(s.probe->visible, 1);
}

TEST(RenderVisibility, SwitchingARendererOffMakesItInvisibleOnce) {
    Scene s;
    s.step();
    ASSERT_EQ(s.probe->visible, 1);
    s.renderer()->setEnabled(false);
    s.step(2);
    EXPECT_EQ(s.probe->invisible, 1);
    s.renderer()->setEnabled(true);
    s.step();
    EXPECT_EQ(s.probe->visible, 2);
}

TEST(RenderVisibility, APlacementThatIsNotANumberIsNeverSeen) {
    Scene s;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    s.cube->transform().setPosition({nan, 0, 0});
    s.step(2);
    EXPECT_EQ(s.probe->visible, 0);
    s.cube->transform().setLocalScale({std::numeric_limits<float>::infinity(), 1, 1});
    s.cube->transform().setPosition({0, 0, 0});
    s.step();
    EXPECT_EQ(s.probe->visible, 0);
}

TEST(RenderVisibility, ACallbackThatThrowsEndsOnlyItsOwnCall) {
    Scene s;
    s.cube->addComponent<VisibilityThrower>();
    s.step();
    EXPECT_EQ(s.probe->visible, 1);
}

}  // namespace
}  // namespace Braxo
