#include <gtest/gtest.h>

#include <bit>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "render_fixture.h"

namespace Braxo {
namespace {

Ref<Camera> makeCamera(std::string name, Vector3 position, Vector3 euler, float depth = 0) {
    auto object = GameObject::create(std::move(name));
    object->transform().setPosition(position);
    object->transform().setEulerAngles(euler);
    auto camera = object->addComponent<Camera>();
    camera->setDepth(depth);
    return camera;
}

void expectNearVector(Vector3 a, Vector3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(RenderCamera, ViewportHasItsOriginLowerLeftAndDepthAlongTheViewAxis) {
    Testing::RenderWorld world;
    auto camera = makeCamera("Main Camera", {0, 0, -10}, {0, 0, 0});
    // Straight ahead, 10 units away: the middle of the viewport at depth 10.
    expectNearVector(camera->worldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10}, 1e-5f);
    // Up on screen is +y, right is +x; y 0 is the bottom edge.
    EXPECT_GT(camera->worldToViewportPoint({0, 1, 0}).y, 0.5f);
    EXPECT_GT(camera->worldToViewportPoint({1, 0, 0}).x, 0.5f);
    const Vector3 bottomLeft = camera->viewportToWorldPoint({0, 0, 10});
    EXPECT_LT(bottomLeft.x, 0);
    EXPECT_LT(bottomLeft.y, 0);
    EXPECT_FLOAT_EQ(bottomLeft.z, 0);
    // Depth is along the axis, not the distance to the point.
    EXPECT_NEAR(camera->worldToViewportPoint(bottomLeft).z, 10, 1e-4f);
    // Screen points are pixels from the bottom left of the 576 x 1024 screen.
    expectNearVector(camera->viewportToScreenPoint({0.5f, 0.25f, 3}), {288, 256, 3}, 1e-4f);
}

TEST(RenderCamera, WorldViewportAndScreenRoundTrips) {
    Testing::RenderWorld world;
    world.graphics.setScreenSize(576, 1024);
    auto perspective = makeCamera("P", {3, 25, -18}, {52, 17, 4});
    perspective->setFieldOfView(40);
    auto ortho = makeCamera("O", {-2, 5, 1}, {90, 0, 0});
    ortho->setOrthographic(true);
    ortho->setOrthographicSize(7);
    ortho->setRect(Rect(0.25f, 0.1f, 0.5f, 0.8f));
    const Vector3 points[] = {{0, 0, 0}, {4, 0, 12}, {-7, 2, 30}, {1.5f, -0.5f, 6}};
    for (auto& camera : {perspective, ortho})
        for (Vector3 p : points) {
            SCOPED_TRACE(camera->gameObject().name());
            expectNearVector(camera->viewportToWorldPoint(camera->worldToViewportPoint(p)), p, 2e-3f);
            expectNearVector(camera->screenToWorldPoint(camera->worldToScreenPoint(p)), p, 2e-3f);
        }
}

// The battle places its start line from the floor under the bottom edge of the view; the corner and
// the middle of that edge must give the same floor z to the bit.
TEST(RenderCamera, BottomCornerAndBottomMiddleGiveTheSameFloorZ) {
    Testing::RenderWorld world;
    const float pitches[] = {35.0f, 48.5f, 60.0f, 72.25f};
    for (float pitch : pitches) {
        auto camera = makeCamera("Battle", {0, 28.3f, -17.1f}, {pitch, 0, 0});
        camera->setFieldOfView(37.5f);
        camera->setFarClip(220);
        const Vector3 p = camera->transform().position();
        auto floorZ = [&](float x) {
            const Vector3 w = camera->viewportToWorldPoint({x, 0, camera->farClip()});
            return (p + (w - p) * (p.y / (p.y - w.y))).z;
        };
        EXPECT_EQ(std::bit_cast<uint32_t>(floorZ(0)), std::bit_cast<uint32_t>(floorZ(0.5f)))
            << "pitch " << pitch;
        EXPECT_EQ(std::bit_cast<uint32_t>(floorZ(1)), std::bit_cast<uint32_t>(floorZ(0.5f)))
            << "pitch " << pitch;
    }
}

TEST(RenderCamera, ScreenRayMeetsTheFloorUnderThePoint) {
    Testing::RenderWorld world;
    auto camera = makeCamera("Main", {0, 20, -15}, {50, 0, 0});
    const Vector3 target{3, 0, 8};
    const Vector3 screen = camera->worldToScreenPoint(target);
    const Ray ray = camera->screenPointToRay({screen.x, screen.y});
    auto floor = ray.toPlaneY(0);
    ASSERT_TRUE(floor.has_value());
    expectNearVector(*floor, target, 1e-3f);
    // Upward rays never reach the floor.
    EXPECT_FALSE((Ray{{0, 1, 0}, {0, 1, 0}}).toPlaneY(0).has_value());
}

TEST(RenderCamera, CamerasAreFoundByDepthNameAndTag) {
    Testing::RenderWorld world;
    auto ui = makeCamera("Camera-UICanvas", {}, {}, 10);
    auto bg = makeCamera("Camera-BGCanvas", {}, {}, -5);
    auto unit = makeCamera("Camera-HomeUnit", {}, {}, 2.5f);
    auto late = makeCamera("Late", {}, {}, 2.5f);
    late->gameObject().setTag("MainCamera");
    auto order = Camera::all();
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0], bg);
    EXPECT_EQ(order[1], unit);  // equal depths keep the order they were enabled in
    EXPECT_EQ(order[2], late);
    EXPECT_EQ(order[3], ui);
    EXPECT_EQ(Camera::find("Camera-HomeUnit"), unit);
    EXPECT_EQ(Camera::main(), late);
    unit->setEnabled(false);
    EXPECT_EQ(Camera::all().size(), 3u);
    EXPECT_FALSE(Camera::find("Camera-HomeUnit"));
    late->gameObject().setActive(false);
    EXPECT_FALSE(Camera::main());
}

TEST(RenderCamera, LayerMasksSayWhatACameraSees) {
    Testing::RenderWorld world;
    auto camera = makeCamera("C", {}, {});
    camera->setCullingMask(1u << 8 | 1u << 0);
    EXPECT_TRUE(camera->seesLayer(0));
    EXPECT_TRUE(camera->seesLayer(8));
    EXPECT_FALSE(camera->seesLayer(3));
    EXPECT_FALSE(camera->seesLayer(32));
    EXPECT_FALSE(camera->seesLayer(-1));
}

}  // namespace
}  // namespace Braxo
