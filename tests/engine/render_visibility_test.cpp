#include <gtest/gtest.h>

#include "engine/reflect/record.h"
#include "engine/render/camera.h"
#include "engine/render/culling.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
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

// When it hears that its object is about to be drawn, switches the objects of one list off and on
// again, and destroys those of the other at once.
class VisibilityWrecker final : public Component, public WillRenderListener {
    BRAXO_OBJECT(VisibilityWrecker, Component)
  public:
    void onWillRender(Camera&) override {
        for (auto& object : std::exchange(flick, {})) {
            object->setActive(false);
            object->setActive(true);
        }
        for (auto& object : std::exchange(destroy, {})) destroyImmediate(object);
    }
    static void describe(Type<VisibilityWrecker>&) {}

    std::vector<Ref<GameObject>> destroy;
    std::vector<Ref<GameObject>> flick;
};

namespace {

struct VisibilityScene {
    Testing::RenderWorld world;
    Ref<Camera> camera;
    Ref<GameObject> cube;
    Ref<VisibilityProbe> probe;

    VisibilityScene() {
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
    VisibilityScene s;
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
    VisibilityScene s;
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
    VisibilityScene s;
    s.renderer()->material()->setColor(Color(1, 1, 1, 0));
    s.step();
    EXPECT_EQ(s.probe->visible, 1);
}

TEST(RenderVisibility, SwitchingARendererOffMakesItInvisibleOnce) {
    VisibilityScene s;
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
    VisibilityScene s;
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
    VisibilityScene s;
    s.cube->addComponent<VisibilityThrower>();
    s.step();
    EXPECT_EQ(s.probe->visible, 1);
}

// Culling walks the renderers without holding each: the ones a callback destroys, before or after
// the one it runs for, itself included, must drop out of the pass and leave the rest whole.
TEST(RenderVisibility, RenderersDestroyedOrSwitchedByACallbackLeaveTheRestOfThePassWhole) {
    VisibilityScene s;
    auto second = createPrimitive(PrimitiveKind::Cube, "Second");
    auto secondProbe = second->addComponent<VisibilityProbe>();
    auto third = createPrimitive(PrimitiveKind::Cube, "Third");
    auto thirdProbe = third->addComponent<VisibilityProbe>();
    auto fourth = createPrimitive(PrimitiveKind::Cube, "Fourth");
    auto fourthProbe = fourth->addComponent<VisibilityProbe>();
    s.step();
    ASSERT_EQ(secondProbe->visible, 1);

    // The first renderer's listener destroys itself and the third, and flicks the fourth.
    auto wrecker = s.cube->addComponent<VisibilityWrecker>();
    wrecker->destroy = {third, s.cube};
    wrecker->flick = {fourth};
    s.step();
    EXPECT_FALSE(s.cube);
    EXPECT_FALSE(third);
    EXPECT_EQ(secondProbe->cameras.size(), 2u);
    EXPECT_TRUE(second->getComponent<MeshRenderer>()->isVisible());
    // Switched off and on inside the pass: in the list again, at its end, and told on the next pass.
    ASSERT_TRUE(fourth);
    const auto all = Renderer::all();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], second->getComponent<MeshRenderer>());
    EXPECT_EQ(all[1], fourth->getComponent<MeshRenderer>());
    s.step();
    EXPECT_TRUE(fourth->getComponent<MeshRenderer>()->isVisible());
    EXPECT_EQ(fourthProbe->invisible, 0);
    EXPECT_EQ(fourthProbe->cameras.size(), 3u);

    // A listener on a later renderer destroys an earlier one, already seen this pass.
    auto late = fourth->addComponent<VisibilityWrecker>();
    late->destroy = {second};
    s.step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Renderer::all().size(), 1u);
    s.step();
    EXPECT_TRUE(fourth->getComponent<MeshRenderer>()->isVisible());
}

// Seen by two cameras, a renderer whose listener destroys its own object for the first is done
// with; the renderers after it are still culled and told.
TEST(RenderVisibility, AListenerThatDestroysItsOwnObjectEndsOnlyThatRenderer) {
    VisibilityScene s;
    auto other = GameObject::create("Other");
    other->transform().setPosition({0, 0, -20});
    other->addComponent<Camera>();
    auto later = createPrimitive(PrimitiveKind::Cube, "Later");
    auto laterProbe = later->addComponent<VisibilityProbe>();
    s.cube->addComponent<VisibilityWrecker>()->destroy = {s.cube};
    s.step();
    EXPECT_FALSE(s.cube);
    EXPECT_EQ(laterProbe->visible, 1);
    EXPECT_EQ(laterProbe->cameras.size(), 2u);
}

// The lists of what each camera saw hold renderers by address until the next pass: one destroyed
// in between must not be handed to the drawing, and one freed must leave no address behind.
TEST(RenderVisibility, TheSeenListsLetGoOfRenderersDestroyedBeforeTheyAreDrawn) {
    VisibilityScene s;
    auto kept = createPrimitive(PrimitiveKind::Cube, "Kept");
    auto other = createPrimitive(PrimitiveKind::Cube, "Other");
    detail::SeenLists seen;
    detail::Culling::run(1000, seen);
    ASSERT_EQ(seen.size(), 1u);
    ASSERT_EQ(seen[0].second.size(), 3u);
    EXPECT_EQ(seen[0].second[1].lock().get(), kept->getComponent<MeshRenderer>().get());

    std::shared_ptr<Renderer> held = seen[0].second[1].lock();
    destroyImmediate(kept);
    EXPECT_EQ(seen[0].second[1].lock(), nullptr);  // destroyed, its memory still held here
    destroyImmediate(other);
    EXPECT_EQ(seen[0].second[2].renderer, nullptr);  // freed
    EXPECT_NE(seen[0].second[0].lock(), nullptr);
    held.reset();
    EXPECT_EQ(seen[0].second[1].renderer, nullptr);

    // A set of lists that is gone is not told any more.
    auto later = createPrimitive(PrimitiveKind::Cube, "Later");
    {
        detail::SeenLists passing;
        detail::Culling::run(1001, passing);
    }
    destroyImmediate(later);
    EXPECT_EQ(seen[0].second[0].lock().get(), s.renderer().get());
}

// A trail takes a point once a frame as its object moves on by at least its spacing, lets each go
// after its time, and its bounds take in every point kept, widened by half its widest end.
TEST(RenderVisibility, ATrailKeepsThePointsOfItsTimeAndItsBoundsHoldThem) {
    VisibilityScene s;
    auto mover = GameObject::create("Mover");
    auto trail = mover->addComponent<TrailRenderer>();
    // As a template writes it: points kept for three frames, one every half unit.
    ASSERT_TRUE(fromJson(Json::parse(R"({"time": 0.05, "minVertexDistance": 0.5})").value, *trail));
    trail->setWidth(2, 0.5f);
    trail->setColors(Color::white(), Color(1, 1, 1, 0));
    for (int i = 0; i < 3; ++i) {
        mover->transform().setPosition({float(i), 0, 0});
        s.step();
    }
    EXPECT_EQ(trail->position(0), Vector3(0, 0, 0));
    EXPECT_EQ(trail->position(2), Vector3(2, 0, 0));
    EXPECT_EQ(trail->position(3), Vector3());  // past the last point
    // Bounds in the object's own space: from the oldest point to the object, a unit of width on
    // every side.
    const Bounds local = trail->localBounds();
    EXPECT_NEAR(local.min().x, -3, 1e-5f);
    EXPECT_NEAR(local.max().x, 1, 1e-5f);
    EXPECT_NEAR(local.extents.y, 1, 1e-5f);
    // A move shorter than the spacing adds nothing; at rest the old points age out, and the trail
    // keeps only the point where its object stands.
    mover->transform().setPosition({2.2f, 0, 0});
    s.step();
    EXPECT_EQ(trail->position(3), Vector3());
    s.step(6);
    EXPECT_EQ(trail->position(0), Vector3(2.2f, 0, 0));
    EXPECT_EQ(trail->position(1), Vector3());
    EXPECT_NEAR(trail->localBounds().extents.x, 1, 1e-5f);
}

TEST(RenderVisibility, LayerNamesOutOfRangeAreEmpty) {
    Layers::setName(7, "Probe");
    EXPECT_EQ(Layers::name(7), "Probe");
    EXPECT_EQ(Layers::fromName("Probe"), 7);
    for (int layer : {-1, Layers::kCount, 1000}) {
        EXPECT_EQ(Layers::name(layer), "") << layer;
        Layers::setName(layer, "Nowhere");
    }
    EXPECT_EQ(Layers::fromName("Nowhere"), -1);
}

// A mesh renderer keeps the holder it found until its object's components change: its bounds must
// follow a new mesh in the holder, an edit of that mesh, and a holder that goes or comes.
TEST(RenderVisibility, TheBoundsFollowTheMeshOfTheHolder) {
    VisibilityScene s;
    auto renderer = s.renderer();
    auto holder = s.cube->getComponent<MeshHolder>();
    s.step();
    ASSERT_TRUE(renderer->isVisible());
    auto far = Mesh::create();
    far->setVertices({{100, 0, 0}, {101, 0, 0}, {100, 1, 0}});
    far->setTriangles({0, 1, 2});
    holder->setSharedMesh(far);
    EXPECT_NEAR(renderer->worldBounds().center.x, 100.5f, 1e-4f);
    s.step();
    EXPECT_FALSE(renderer->isVisible());

    far->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    s.step();
    EXPECT_TRUE(renderer->isVisible());

    // A second holder is not the one drawn while the first lives.
    s.cube->addComponent<MeshHolder>()->setSharedMesh(Mesh::primitive(PrimitiveKind::Cube));
    far->setVertices({{100, 0, 0}, {101, 0, 0}, {100, 1, 0}});
    s.step();
    EXPECT_FALSE(renderer->isVisible());
    destroyImmediate(holder);
    EXPECT_NEAR(renderer->worldBounds().center.x, 0, 1e-4f);
    s.step();
    EXPECT_TRUE(renderer->isVisible());
    destroyImmediate(s.cube->getComponent<MeshHolder>());
    EXPECT_EQ(renderer->localBounds().extents, Vector3());
}

}  // namespace
}  // namespace Braxo
