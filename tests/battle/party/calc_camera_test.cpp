#include <gtest/gtest.h>

#include <array>

#include "battle/bullets/bullet_launch_pattern.h"
#include "battle/bullets/launch_position.h"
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

// Special points 200 to 203 from the unit (at the origin here, with no bullet manager) and the
// outline: an offset, a share across the outline at a depth, a share of the outline's depth, or both.
TEST_F(CalcCamera, SpecialPointsMixTheUnitAndTheOutline) {
    setOutline();
    struct Case {
        int id;
        Vector3 ofs, expected;
    };
    for (const Case& c : {Case{200, {1, 2, 3}, {1, 2, 3}}, Case{201, {0.25f, 0, 10}, {-5, 0, 10}},
                          Case{201, {0.25f, 0, 0}, {-3.75f, 0, 0}}, Case{202, {2, 0, 0.5f}, {2, 0, 0}},
                          Case{203, {1, 0, 0}, {5, 0, -10}}, Case{203, {0.5f, 0, 1}, {0, 0, 10}},
                          Case{7, {4, 4, 4}, {0, 0, 0}}})
        EXPECT_EQ(cCalc::GetExtraPos(c.id, c.ofs), c.expected) << c.id;

    // The launch transform is made once under its parent and moved on later calls.
    Ref<GameObject> parent = GameObject::create("Launcher");
    Ref<GameObject> first = cCalc::GetExtraTransform(202, {2, 0, 0.5f}, parent, "launchPos");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform().position(), (Vector3{2, 0, 0}));
    Ref<GameObject> again = cCalc::GetExtraTransform(200, {1, 0, 1}, parent, "launchPos");
    EXPECT_EQ(again, first);
    EXPECT_EQ(parent->transform().childCount(), 1u);
    EXPECT_EQ(first->transform().position(), (Vector3{1, 0, 1}));
}

// Launch lines start at a launch point plus the pattern's offset and spread the firing range over
// their shots; 300s lie along the floor's axes, 400s turn toward the unit.
TEST_F(CalcCamera, LaunchLinesSpreadFromTheirPoint) {
    Ref<Camera> cam = makeCamera("Main Camera");
    cam->gameObject().transform().setPosition({0, 10, 0});
    Ref<GameObject> host = GameObject::create("Enemy");
    Ref<mbLaunchPosition> lpos = host->addComponent<mbLaunchPosition>();
    Ref<GameObject> point = GameObject::create("Point", &host->transform());
    point->transform().setPosition({2, 0, 4});
    lpos->m_PositionObject = {point};
    lpos->m_Vel = {{0, 0, -5}};

    cBulletLaunchPattern pat;
    pat.m_LaunchPoint = 300;
    pat.m_SpecialPos = {1, 7, -1};  // the height is not taken
    pat.m_FiringRange = {6, 3};
    std::array<Vector3, 4> pos{};
    float angle = 99;
    EXPECT_EQ(cCalc::GetLaunchLine(*lpos, pat, 3, 0.5f, pos, angle), (Vector3{0, 0, -5}));
    EXPECT_EQ(angle, 0);
    EXPECT_EQ(pos[0], (Vector3{3, 0, 0.5f}));
    EXPECT_EQ(pos[1], (Vector3{5, 0, 1.5f}));
    EXPECT_EQ(pos[2], (Vector3{7, 0, 2.5f}));
    EXPECT_EQ(pos[3], (Vector3{}));  // only as many as asked

    point->transform().setPosition({5, 0, 0});
    pat.m_LaunchPoint = 400;
    pat.m_SpecialPos = {2, 0, 1};
    pat.m_FiringRange = {4, 0};
    cCalc::GetLaunchLine(*lpos, pat, 2, 0, pos, angle);
    EXPECT_FLOAT_EQ(angle, -90);  // facing +x, away from the unit at the origin
    EXPECT_EQ(pos[0], (Vector3{6, 0, -2}));
    EXPECT_EQ(pos[1], (Vector3{6, 0, -4}));

    // A line whose point is missing starts at the origin and does not move.
    pat.m_LaunchPoint = 305;
    pat.m_SpecialPos = {0.004f, 0, 2};
    pat.m_FiringRange = {0, 0};
    EXPECT_EQ(cCalc::GetLaunchLine(*lpos, pat, 1, 1, pos, angle), (Vector3{}));
    EXPECT_EQ(pos[0], (Vector3{0, 0, 2}));  // a sliver off zero snaps to it
}

}  // namespace
}  // namespace Braxo::Play
