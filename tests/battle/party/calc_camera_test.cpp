#include <gtest/gtest.h>

#include "battle/party/calc.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play {
namespace {

class CalcCamera : public ::testing::Test {
  protected:
    Engine engine;
    void SetUp() override { cCalc::ResetStatics(); }
    void TearDown() override { cCalc::ResetStatics(); }

    // A camera above the floor looking down and forward, like the battle's.
    Ref<Camera> makeCamera(const char* name) {
        Ref<GameObject> obj = GameObject::create(name);
        obj->transform().setPosition({0, 30, -20});
        obj->transform().setEulerAngles({60, 0, 0});
        Ref<Camera> cam = obj->addComponent<Camera>();
        cam->setFarClip(200);
        return cam;
    }

    // A symmetric trapezoid: near edge z = -10 from x -5 to 5, far edge z = 10 from x -10 to 10.
    static void setOutline() {
        cCalc::m_wp00 = {-5, 0, -10};
        cCalc::m_wp10 = {5, 0, -10};
        cCalc::m_wp01 = {-10, 0, 10};
        cCalc::m_wp11 = {10, 0, 10};
        cCalc::m_movePos00 = {-4, 0, -8};
        cCalc::m_movePos10 = {4, 0, -8};
        cCalc::m_movePos01 = {-8, 0, 8};
        cCalc::m_movePos11 = {8, 0, 8};
    }
};

TEST_F(CalcCamera, ProjectionsAlongTheCameraRay) {
    Ref<Camera> cam = makeCamera("Main Camera");
    cam->gameObject().transform().setPosition({0, 10, 0});
    EXPECT_EQ(cCalc::GetPlaneYPos(cam, {3, 0, 5}, 2), (Vector3{3, 0, 5}));  // on the floor: unchanged
    EXPECT_EQ(cCalc::GetPlaneYPos(cam, {3, 1, 5}, 2), (Vector3{3 * 8.0f / 9, 2, 5 * 8.0f / 9}));
    EXPECT_EQ(cCalc::GetFloorPos(cam, {3, 0, 5}), (Vector3{3, 0, 5}));
    EXPECT_EQ(cCalc::GetFloorPos(cam, {1, 5, 2}), (Vector3{2, 0, 4}));
    EXPECT_EQ(cCalc::GetCeilingPos(cam, {3, 0, 5}), (Vector3{-3, 20, -5}));  // no shortcut on the floor
    EXPECT_FLOAT_EQ(cCalc::DistanceXZ({0, 7, 0}, {3, -2, 4}), 5);
}

TEST_F(CalcCamera, OutlineTestsAgainstTheTrapezoid) {
    setOutline();
    EXPECT_TRUE(cCalc::IsInCamera({0, -10}, 0));    // the near edge itself is inside
    EXPECT_FALSE(cCalc::IsInCamera({-5, -10}, 0));  // the left edge is outside
    EXPECT_TRUE(cCalc::IsInCamera({-7.4f, 0}, 0));  // at z 0 the outline spans -7.5 to 7.5
    EXPECT_FALSE(cCalc::IsInCamera({7.6f, 0}, 0));
    EXPECT_TRUE(cCalc::IsInCamera({7.6f, 0}, 0.5f));  // widened by the radius
    EXPECT_FALSE(cCalc::IsInCamera({0, 10.6f}, 0.5f));
    EXPECT_TRUE(cCalc::IsAllInCamera({0, 0}, 1));
    EXPECT_FALSE(cCalc::IsAllInCamera({5.5f, 0}, 1));  // inner span at z 0 is -6 to 6, shrunk to 5
    EXPECT_FALSE(cCalc::IsAllInCamera({0, 7.5f}, 1));
}

TEST_F(CalcCamera, MainCameraKeepsTheFloorOutline) {
    makeCamera("Other Camera");
    Ref<Camera> main = makeCamera("Main Camera");
    EXPECT_EQ(cCalc::GetMainCamera(true), main);
    EXPECT_EQ(cCalc::m_MainCamera, main);
    for (Vector3 corner : {cCalc::m_wp00, cCalc::m_wp10, cCalc::m_wp01, cCalc::m_wp11})
        EXPECT_NEAR(corner.y, 0, 1e-3f);
    EXPECT_LT(cCalc::m_wp00.z, cCalc::m_wp01.z);
    EXPECT_LT(cCalc::m_wp00.x, cCalc::m_wp10.x);
    EXPECT_NEAR(cCalc::m_wp00.x, -cCalc::m_wp10.x, 1e-3f);
    // The inner outline lies inside the visible one.
    EXPECT_GT(cCalc::m_movePos00.z, cCalc::m_wp00.z);
    EXPECT_LT(cCalc::m_movePos01.z, cCalc::m_wp01.z);
    EXPECT_TRUE(cCalc::IsInCamera({cCalc::m_movePos00.x + 0.01f, cCalc::m_movePos00.z}, 0));
    // The floor point under the view's centre is on screen.
    Vector3 centre = cCalc::GetWorldPoint(main->gameObject().transform().position(), {0.5f, 0.5f, 200});
    EXPECT_TRUE(cCalc::IsInCamera({centre.x, centre.z}, 0));
}

}  // namespace
}  // namespace Braxo::Play
